// A C++ host of Kelvarin.dll, built from the SDK alone: it imports a package through the
// vtable's LoadPDSFile into the host's own Scripting.Dictionary, lists the functions from the
// dictionary's keys, and writes them back as a package with ExportPDS.
//
//   host.exe PACKAGE.pds [OUT.pds]
#include <windows.h>
// after windows.h, whose types they use
#include <oleauto.h>

#include <cstdio>
#include <string>

#include "Kelvarin.h"

namespace {

// One COM reference, released when it goes.
template <class T>
struct Ref {
    T* p = nullptr;
    Ref() = default;
    // A copy would hold the same pointer and release it a second time.
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (p)
            p->Release();
    }
    T* operator->() const { return p; }
    // Gives a creating call the raw slot to fill. Nothing held is released first, so use it only
    // on an empty Ref.
    void** out() { return reinterpret_cast<void**>(&p); }
};

// dictionary(key) through IDispatch, as a script host reads an item.
VARIANT item(IDispatch* dictionary, const std::wstring& key) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR name = const_cast<LPOLESTR>(L"Item");
    VARIANT result;
    // Starts as VT_EMPTY, which is what the caller gets when the name lookup fails. The caller
    // owns the returned VARIANT and must clear it. Reading a key that a Scripting.Dictionary lacks
    // adds it with an empty value.
    VariantInit(&result);
    if (FAILED(dictionary->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)))
        return result;
    VARIANT argument;
    V_VT(&argument) = VT_BSTR;
    V_BSTR(&argument) = SysAllocString(key.c_str());
    DISPPARAMS params{&argument, nullptr, 1, 0};
    dictionary->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr);
    // Frees the key's BSTR; the caller of Invoke keeps ownership of its arguments.
    VariantClear(&argument);
    return result;
}

// Accepts any type that VariantChangeType can turn into a VT_I4, so a 16-bit 3 and the text "3"
// both give 3. An empty or unconvertible value gives 0, which makes a loop over a missing count
// run zero times.
long number(IDispatch* dictionary, const std::wstring& key) {
    VARIANT value = item(dictionary, key);
    VARIANT converted;
    VariantInit(&converted);
    const long result =
        SUCCEEDED(VariantChangeType(&converted, &value, 0, VT_I4)) ? V_I4(&converted) : 0;
    VariantClear(&value);
    return result;
}

std::wstring text(IDispatch* dictionary, const std::wstring& key) {
    VARIANT value = item(dictionary, key);
    // The text is copied before VariantClear frees the BSTR. A value that isn't a string gives
    // empty text, not a conversion.
    const std::wstring result = V_VT(&value) == VT_BSTR && V_BSTR(&value) ? V_BSTR(&value) : L"";
    VariantClear(&value);
    return result;
}

// The description the failing call left, or the HRESULT.
std::wstring lastError(HRESULT status) {
    IErrorInfo* info = nullptr;
    std::wstring description;
    // GetErrorInfo hands over the thread's error object and clears it, so call this once, straight
    // after the failing call and before other COM work.
    if (GetErrorInfo(0, &info) == S_OK && info) {
        BSTR text = nullptr;
        info->GetDescription(&text);
        description = text ? text : L"";
        SysFreeString(text);
        info->Release();
    }
    // Ten characters such as 0x80004005 and the terminator fit in the 16.
    wchar_t code[16];
    swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(status));
    return description.empty() ? code : std::wstring(code) + L": " + description;
}

int run(const wchar_t* package, const wchar_t* output) {
    Ref<_clsWizDlgs2> wizard;
    HRESULT status = CoCreateInstance(CLSID_clsWizDlgs, nullptr, CLSCTX_INPROC_SERVER,
                                      IID__clsWizDlgs2, wizard.out());
    if (FAILED(status)) {
        std::fwprintf(stderr, L"host: cannot create Kelvarin.clsWizDlgs (0x%08lX)\n",
                      static_cast<unsigned long>(status));
        return 1;
    }
    CLSID dictionaryClass{};
    Ref<IDispatch> dictionary;
    if (FAILED(CLSIDFromProgID(L"Scripting.Dictionary", &dictionaryClass)) ||
        FAILED(CoCreateInstance(dictionaryClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                dictionary.out()))) {
        std::fputws(L"host: cannot create Scripting.Dictionary\n", stderr);
        return 1;
    }

    // Every argument is [in, out]: the host keeps owning what it passes and frees it after.
    IDispatch* oSD = dictionary.p;
    BSTR sPath = SysAllocString(package);
    VARIANT result;
    VariantInit(&result);
    status = wizard->LoadPDSFile(&oSD, &sPath, &result);
    SysFreeString(sPath);
    VariantClear(&result);
    if (FAILED(status)) {
        std::fwprintf(stderr, L"host: LoadPDSFile failed: %ls\n", lastError(status).c_str());
        return 1;
    }
    // A successful HRESULT alone doesn't prove an import; the dictionary must also hold the text
    // "OK" under the key "OK".
    if (text(dictionary.p, L"OK") != L"OK") {
        std::fputws(L"host: nothing was imported\n", stderr);
        return 1;
    }
    const long count = number(dictionary.p, L"FuncCount");
    // Function keys are a base name plus a number counted from 1, such as FuncName1 and
    // ParamCount1.
    for (long i = 1; i <= count; ++i) {
        const std::wstring n = std::to_wstring(i);
        std::wprintf(
            L"%ls: %ld parameters, %ld properties\n", text(dictionary.p, L"FuncName" + n).c_str(),
            number(dictionary.p, L"ParamCount" + n), number(dictionary.p, L"PropCount" + n));
    }

    short iFunction = 0;  // every function
    BSTR exported = nullptr;
    status = wizard->ExportPDS(&oSD, &iFunction, &exported);
    if (FAILED(status)) {
        std::fwprintf(stderr, L"host: ExportPDS refused:\n%ls\n", lastError(status).c_str());
        return 1;
    }
    // SysStringLen counts UTF-16 units, so this can differ from the number of bytes written to the
    // file.
    std::wprintf(L"ExportPDS: %u characters\n", SysStringLen(exported));
    bool written = false;
    if (output) {
        // The text is the package; written as UTF-8, as its declaration says.
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, exported, SysStringLen(exported), nullptr,
                                              0, nullptr, nullptr);
        std::string utf8(static_cast<size_t>(bytes), '\0');
        // The first call, given no buffer, returned the size needed; this one fills it. Passing
        // the BSTR's length keeps a terminating null out of the file.
        WideCharToMultiByte(CP_UTF8, 0, exported, SysStringLen(exported), utf8.data(), bytes,
                            nullptr, nullptr);
        // Binary mode keeps the line ends as exported. If the file can't be opened, written stays
        // false and the failure is reported below.
        if (FILE* file = _wfopen(output, L"wb")) {
            written = std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
            // fclose comes first in the condition so that it runs even after a short write. It
            // flushes buffered data, so its result also decides whether the file was written.
            written = std::fclose(file) == 0 && written;
        }
    }
    SysFreeString(exported);
    // Tested after the BSTR is freed, so success and failure share one release.
    if (output && !written) {
        std::fwprintf(stderr, L"host: cannot write %ls\n", output);
        return 1;
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputws(L"usage: host PACKAGE.pds [OUT.pds]\n", stderr);
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    // The work sits in its own function so that its Ref objects release their interfaces before
    // CoUninitialize runs.
    const int status = run(argv[1], argc > 2 ? argv[2] : nullptr);
    CoUninitialize();
    return status;
}
