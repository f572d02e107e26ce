/* A host built from the installed SDK alone (Kelvarin.h, Kelvarin_i.c) and run with nothing
 * registered: its manifest names the assembly Kelvarin, whose manifest lies beside it with the
 * DLL. It creates every class, uses the vtable, and reads the DLL's version resource, which must
 * match the assembly's version (the first argument). Prints one line per check and exits with the
 * number of failed checks. */
#define COBJMACROS
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

#include "Kelvarin.h"

static int failures = 0;

static void check(int ok, const char* what, HRESULT status) {
    if (!ok)
        ++failures;
    printf("%s %s (0x%08lX)\n", ok ? "ok  " : "FAIL", what, (unsigned long)status);
}

/* The DLL's file version, "a.b.c.d", into text; 0 when it has none. */
static int fileVersion(HMODULE module, wchar_t* text, size_t size) {
    wchar_t path[MAX_PATH];
    DWORD handle = 0;
    if (!GetModuleFileNameW(module, path, MAX_PATH))
        return 0;
    DWORD length = GetFileVersionInfoSizeW(path, &handle);
    void* data = length ? malloc(length) : NULL;
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT fixedLength = 0;
    int found = data && GetFileVersionInfoW(path, 0, length, data) &&
                VerQueryValueW(data, L"\\", (void**)&fixed, &fixedLength) && fixed;
    if (found)
        swprintf(text, size, L"%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                 LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                 LOWORD(fixed->dwFileVersionLS));
    free(data);
    return found;
}

int wmain(int argc, wchar_t** argv) {
    static const CLSID* const classes[] = {&CLSID_clsWizDlgs, &CLSID_clsFunction,
                                           &CLSID_clsParameter, &CLSID_clsProperty};
    static const char* const names[] = {"clsWizDlgs", "clsFunction", "clsParameter", "clsProperty"};
    HRESULT status = CoInitialize(NULL);
    check(SUCCEEDED(status), "CoInitialize", status);
    for (int c = 0; c < 4; ++c) {
        IDispatch* object = NULL;
        char what[64];
        status = CoCreateInstance(classes[c], NULL, CLSCTX_INPROC_SERVER, &IID_IDispatch,
                                  (void**)&object);
        snprintf(what, sizeof what, "CoCreateInstance %s", names[c]);
        check(SUCCEEDED(status) && object, what, status);
        if (object)
            IDispatch_Release(object);
    }

    _clsParameter* parameter = NULL;
    status = CoCreateInstance(&CLSID_clsParameter, NULL, CLSCTX_INPROC_SERVER, &IID__clsParameter,
                              (void**)&parameter);
    check(SUCCEEDED(status) && parameter, "a _clsParameter through its vtable", status);
    if (parameter) {
        BSTR name = SysAllocString(L"rate");
        BSTR read = NULL;
        status = _clsParameter_put_paramName(parameter, &name);
        if (SUCCEEDED(status))
            status = _clsParameter_get_paramName(parameter, &read);
        check(SUCCEEDED(status) && read && wcscmp(read, L"rate") == 0,
              "paramName put and get through the vtable", status);
        SysFreeString(name);
        SysFreeString(read);
        _clsParameter_Release(parameter);
    }

    wchar_t version[64] = L"";
    int found = fileVersion(GetModuleHandleW(L"Kelvarin.dll"), version, 64);
    check(found && argc > 1 && wcscmp(version, argv[1]) == 0,
          "the DLL's file version is the assembly's", S_OK);
    if (found)
        printf("     Kelvarin.dll %ls\n", version);

    CoUninitialize();
    printf("%d failed\n", failures);
    return failures;
}
