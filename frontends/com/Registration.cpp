// Writing and removing the server's registry keys and its type library's registration.
#include "frontends/com/Registration.h"

#include <string>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/Kelvarin_h.h"

// oleaut32 exports these (Windows Vista and later); mingw-w64's headers do not declare them.
extern "C" HRESULT WINAPI RegisterTypeLibForUser(ITypeLib* library, OLECHAR* path, OLECHAR* help);
// C linkage and WINAPI must match the oleaut32 export, or the name would not link.
extern "C" HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID library, WORD major, WORD minor,
                                                   LCID locale, SYSKIND system);

namespace kelvarin::com {
namespace {

struct ClassEntry {
    const CLSID& clsid;
    const wchar_t* name;
};

// Both registering and unregistering walk this table, so a row taken out leaves its keys behind on
// machines where it was registered. Each name becomes a ProgID such as Kelvarin.clsFunction.
const ClassEntry kClasses[] = {
    {CLSID_clsWizDlgs, L"clsWizDlgs"},
    {CLSID_clsFunction, L"clsFunction"},
    {CLSID_clsParameter, L"clsParameter"},
    {CLSID_clsProperty, L"clsProperty"},
};

constexpr wchar_t kLibraryName[] = L"Kelvarin";
// registerClass writes the version as its own text "1.0", which must change together with these
// two numbers.
constexpr WORD kLibraryMajor = 1;
constexpr WORD kLibraryMinor = 0;
// The platform a library is registered for: its key under TypeLib\{LIBID}\1.0\0 is "win32" or
// "win64", as the DLL is.
constexpr SYSKIND kLibrarySystem = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;

// The braced form has 38 characters (32 digits, 4 hyphens, 2 braces) and a terminating null, 39 in
// all, so 40 is enough.
std::wstring guidText(REFGUID guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

// Where a scope's class keys live: HKEY_CLASSES_ROOT (machine-wide, the administrator's) or the
// user's own HKEY_CURRENT_USER\Software\Classes.
struct Keys {
    HKEY root;
    // Ends in a backslash or is empty, because key names are appended to it directly.
    std::wstring prefix;
};

Keys keysOf(RegistrationScope scope) {
    if (scope == RegistrationScope::User)
        return {HKEY_CURRENT_USER, L"Software\\Classes\\"};
    return {HKEY_CLASSES_ROOT, L""};
}

// Creates the key with any missing parents, or opens the existing one, and writes one text value.
// A null name sets the key's default value.
bool setValue(const Keys& keys, const std::wstring& key, const wchar_t* name,
              const std::wstring& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(keys.root, (keys.prefix + key).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    // The size is in bytes and counts the terminating null: "1.0" gives (3 + 1) * 2 = 8.
    const LONG status =
        RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    // Closed before the status is looked at, so a failed write releases the handle too.
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

// The key must not be empty, or the deletion would be aimed at the scope's whole class root.
bool deleteTree(const Keys& keys, const std::wstring& key) {
    const std::wstring path = keys.prefix + key;
    const LONG status = RegDeleteTreeW(keys.root, path.c_str());
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) {
        // A further try at the key itself; its status is ignored because the key may already have
        // gone with its tree.
        RegDeleteKeyW(keys.root, path.c_str());
        return true;
    }
    return false;
}

// Links both ways: the ProgID key leads to the CLSID and the CLSID key back to the ProgID. The
// chain stops at the first failed write and leaves the earlier keys, which registerServer then
// removes. Apartment keeps an object's calls on the thread that made it, as the per-thread session
// needs.
bool registerClass(const Keys& keys, const ClassEntry& entry, const std::wstring& path) {
    const std::wstring progId = std::wstring(kLibraryName) + L"." + entry.name;
    const std::wstring clsidKey = L"CLSID\\" + guidText(entry.clsid);
    return setValue(keys, progId, nullptr, progId) &&
           setValue(keys, progId + L"\\CLSID", nullptr, guidText(entry.clsid)) &&
           setValue(keys, clsidKey, nullptr, progId) &&
           setValue(keys, clsidKey + L"\\InprocServer32", nullptr, path) &&
           setValue(keys, clsidKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
           setValue(keys, clsidKey + L"\\ProgID", nullptr, progId) &&
           setValue(keys, clsidKey + L"\\TypeLib", nullptr, guidText(LIBID_Kelvarin)) &&
           setValue(keys, clsidKey + L"\\Version", nullptr, L"1.0");
}

HRESULT registerLibrary(RegistrationScope scope, ITypeLib* library, const std::wstring& path) {
    auto* file = const_cast<LPOLESTR>(path.c_str());
    return scope == RegistrationScope::User ? RegisterTypeLibForUser(library, file, nullptr)
                                            : RegisterTypeLib(library, file, nullptr);
}

// Version, locale and system kind together select the registration, so a 64-bit DLL does not
// remove the 32-bit one.
HRESULT unregisterLibrary(RegistrationScope scope) {
    return scope == RegistrationScope::User
               ? UnRegisterTypeLibForUser(LIBID_Kelvarin, kLibraryMajor, kLibraryMinor,
                                          LOCALE_NEUTRAL, kLibrarySystem)
               : UnRegisterTypeLib(LIBID_Kelvarin, kLibraryMajor, kLibraryMinor, LOCALE_NEUTRAL,
                                   kLibrarySystem);
}

}  // namespace

// Writes the class keys first and the type library last. A failure at either stage undoes the
// whole scope, including keys from an earlier registration, and the result of that cleanup is
// dropped in favour of the self-registration error. An unknown module path fails before anything
// is written.
HRESULT registerServer(RegistrationScope scope) noexcept {
    return atBoundary(IID_NULL, [scope] {
        const Keys keys = keysOf(scope);
        const std::wstring path = modulePath();
        if (path.empty())
            return SELFREG_E_CLASS;
        for (const ClassEntry& entry : kClasses) {
            if (!registerClass(keys, entry, path)) {
                unregisterServer(scope);
                return SELFREG_E_CLASS;
            }
        }
        windows::ComRef<ITypeLib> library;
        // REGKIND_NONE only loads the library; registering is left to registerLibrary, which knows
        // the scope.
        HRESULT status = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.out());
        if (SUCCEEDED(status))
            status = registerLibrary(scope, library.get(), path);
        if (FAILED(status)) {
            unregisterServer(scope);
            return SELFREG_E_TYPELIB;
        }
        return S_OK;
    });
}

HRESULT unregisterServer(RegistrationScope scope) noexcept {
    return atBoundary(IID_NULL, [scope] {
        const Keys keys = keysOf(scope);
        bool removed = true;
        for (const ClassEntry& entry : kClasses) {
            // deleteTree stands to the left of &&, so it runs even after an earlier failure: if
            // the first key fails, the other seven are still tried and the result stays false.
            removed = deleteTree(keys, std::wstring(kLibraryName) + L"." + entry.name) && removed;
            removed = deleteTree(keys, L"CLSID\\" + guidText(entry.clsid)) && removed;
        }
        const HRESULT library = unregisterLibrary(scope);
        // Interfaces of a library that was never registered leave nothing to remove.
        if (FAILED(library) && library != TYPE_E_REGISTRYACCESS &&
            library != TYPE_E_LIBNOTREGISTERED)
            removed = false;
        return removed ? S_OK : SELFREG_E_CLASS;
    });
}

HRESULT installServer(bool install, const wchar_t* commandLine) noexcept {
    const std::wstring scope = commandLine ? commandLine : L"";
    RegistrationScope chosen = RegistrationScope::Machine;
    // The ordinal comparison ignores case without regard to the user's language, so "MACHINE"
    // matches "machine" even under Turkish rules for the letter i. The length -1 means
    // null-terminated text.
    if (CompareStringOrdinal(scope.c_str(), -1, L"user", -1, TRUE) == CSTR_EQUAL)
        chosen = RegistrationScope::User;
    else if (!scope.empty() &&
             CompareStringOrdinal(scope.c_str(), -1, L"machine", -1, TRUE) != CSTR_EQUAL)
        return E_INVALIDARG;
    return install ? registerServer(chosen) : unregisterServer(chosen);
}

}  // namespace kelvarin::com
