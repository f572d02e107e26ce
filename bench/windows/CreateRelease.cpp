// Times creations and releases of a lone clsWizDlgs through Kelvarin.dll's own class factory,
// then as many beside a held object: the cost of beginning and ending a thread's session each
// time, without a script host's share.
//
//   wine build/win32/bench/windows/kelvarin_create_release.exe DLL [N]    (N: 10000)
//
// DLL as Wine sees it: $(winepath -w build/win32/frontends/com/Kelvarin.dll). It need not be
// registered.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/Kelvarin_h.h"

namespace {

using kelvarin::windows::ComRef;
using Clock = std::chrono::steady_clock;

// Seconds for n creations and releases; negative when one fails.
double timeCreations(IClassFactory& factory, long n) {
    const Clock::time_point started = Clock::now();
    for (long i = 0; i < n; ++i) {
        ComRef<IDispatch> object;
        if (FAILED(factory.CreateInstance(nullptr, IID_IDispatch, object.outVoid())))
            return -1;
    }
    return std::chrono::duration<double>(Clock::now() - started).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvarin_create_release DLL [N]\n");
        return 2;
    }
    const std::string dll = argv[1];
    const long n = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 10000;
    if (FAILED(CoInitialize(nullptr)))
        return 2;
    const HMODULE module = LoadLibraryA(dll.c_str());
    // GetProcAddress gives every export one type; through void* to the export's own.
    const auto getClassObject = module == nullptr
                                    ? nullptr
                                    : reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(
                                          GetProcAddress(module, "DllGetClassObject")));
    ComRef<IClassFactory> wizards;
    ComRef<IClassFactory> parameters;
    if (!getClassObject ||
        FAILED(getClassObject(CLSID_clsWizDlgs, IID_IClassFactory, wizards.outVoid())) ||
        FAILED(getClassObject(CLSID_clsParameter, IID_IClassFactory, parameters.outVoid()))) {
        std::fprintf(stderr, "cannot load the class objects of %s\n", dll.c_str());
        return 2;
    }
    const double lone = timeCreations(*wizards, n);
    ComRef<IDispatch> held;
    if (FAILED(parameters->CreateInstance(nullptr, IID_IDispatch, held.outVoid())))
        return 2;
    const double beside = timeCreations(*wizards, n);
    held.reset();
    if (lone < 0 || beside < 0) {
        std::fprintf(stderr, "a creation failed\n");
        return 2;
    }
    std::printf("%ld lone creations: %.2f s\n%ld creations beside a held object: %.2f s\n", n, lone,
                n, beside);
    return 0;
}
