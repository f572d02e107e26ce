// Writing and removing the server's registry keys and its type library's registration.
#include "frontends/com/Registration.h"

#include <string>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/Kelvarin_h.h"

namespace kelvarin::com {
namespace {

struct ClassEntry {
    const CLSID& clsid;
    const wchar_t* name;
};

const ClassEntry kClasses[] = {
    {CLSID_clsWizDlgs, L"clsWizDlgs"},
    {CLSID_clsFunction, L"clsFunction"},
    {CLSID_clsParameter, L"clsParameter"},
    {CLSID_clsProperty, L"clsProperty"},
};

constexpr wchar_t kLibraryName[] = L"Kelvarin";
constexpr WORD kLibraryMajor = 1;
constexpr WORD kLibraryMinor = 0;
// The platform a library is registered for: its key under TypeLib\{LIBID}\1.0\0 is "win32" or
// "win64", as the DLL is.
constexpr SYSKIND kLibrarySystem = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;

std::wstring guidText(REFGUID guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

bool setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG status =
        RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

bool deleteTree(const std::wstring& key) {
    const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) {
        RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
        return true;
    }
    return false;
}

bool registerClass(const ClassEntry& entry, const std::wstring& path) {
    const std::wstring progId = std::wstring(kLibraryName) + L"." + entry.name;
    const std::wstring clsidKey = L"CLSID\\" + guidText(entry.clsid);
    return setValue(progId, nullptr, progId) &&
           setValue(progId + L"\\CLSID", nullptr, guidText(entry.clsid)) &&
           setValue(clsidKey, nullptr, progId) &&
           setValue(clsidKey + L"\\InprocServer32", nullptr, path) &&
           setValue(clsidKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
           setValue(clsidKey + L"\\ProgID", nullptr, progId) &&
           setValue(clsidKey + L"\\TypeLib", nullptr, guidText(LIBID_Kelvarin)) &&
           setValue(clsidKey + L"\\Version", nullptr, L"1.0");
}

}  // namespace

HRESULT registerServer() noexcept {
    return atBoundary(IID_NULL, [] {
        const std::wstring path = modulePath();
        if (path.empty())
            return SELFREG_E_CLASS;
        for (const ClassEntry& entry : kClasses) {
            if (!registerClass(entry, path)) {
                unregisterServer();
                return SELFREG_E_CLASS;
            }
        }
        windows::ComRef<ITypeLib> library;
        HRESULT status = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.out());
        if (SUCCEEDED(status))
            status = RegisterTypeLib(library.get(), const_cast<LPOLESTR>(path.c_str()), nullptr);
        if (FAILED(status)) {
            unregisterServer();
            return SELFREG_E_TYPELIB;
        }
        return S_OK;
    });
}

HRESULT unregisterServer() noexcept {
    return atBoundary(IID_NULL, [] {
        bool removed = true;
        for (const ClassEntry& entry : kClasses) {
            removed = deleteTree(std::wstring(kLibraryName) + L"." + entry.name) && removed;
            removed = deleteTree(L"CLSID\\" + guidText(entry.clsid)) && removed;
        }
        const HRESULT library = UnRegisterTypeLib(LIBID_Kelvarin, kLibraryMajor, kLibraryMinor,
                                                  LOCALE_NEUTRAL, kLibrarySystem);
        // Interfaces of a library that was never registered leave nothing to remove.
        if (FAILED(library) && library != TYPE_E_REGISTRYACCESS &&
            library != TYPE_E_LIBNOTREGISTERED)
            removed = false;
        return removed ? S_OK : SELFREG_E_CLASS;
    });
}

}  // namespace kelvarin::com
