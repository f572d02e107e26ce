// The four exports of an in-process server, DllInstall for per-user registration, and the
// module handle from DllMain. Nothing runs at
// process detach: per-thread state is ended by its owners on their threads (ThreadSession).
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ClassFactory.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/Registration.h"

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        kelvarin::com::setModuleHandle(instance);
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* out) {
    return kelvarin::com::classObjectFor(clsid, iid, out);
}

STDAPI DllCanUnloadNow() {
    return kelvarin::com::moduleInUse() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return kelvarin::com::registerServer();
}

STDAPI DllUnregisterServer() {
    return kelvarin::com::unregisterServer();
}

// regsvr32 /n /i:user registers for the current user alone, regsvr32 /u /n /i:user removes that.
STDAPI DllInstall(BOOL install, LPCWSTR commandLine) {
    return kelvarin::com::installServer(install != FALSE, commandLine);
}

}  // extern "C"
