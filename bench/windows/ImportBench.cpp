// LoadPDSFile through the COM server into a Scripting.Dictionary, beside a bare MSXML 6 load of
// the same file and the same keys and values added to a Scripting.Dictionary alone, on packages
// of the users' shape: one Markdown row per size, the medians of a few runs, per function. Under
// Wine the dictionary's own writes are most of the import.
//
//   kelvarin_windows_import_bench [RUNS [FUNCTIONS...]]      (default 3 runs of 1000 and 10000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/DispatchDictionary.h"
#include "adapters/windows/WindowsApi.h"
#include "bench/support/PackageFiles.h"
#include "frontends/com/ClassFactory.h"
#include "frontends/com/Kelvarin_h.h"
#include "platform/Services.h"

namespace kelvarin::bench {
namespace {

using windows::ComRef;
using Clock = std::chrono::steady_clock;

// The summary box answered at once: the row times the import, not a person.
class OkBoxes final : public MessageBoxService {
  public:
    MsgAnswer show(const MessageBoxRequest&) override { return MsgAnswer::Ok; }
};

[[noreturn]] void fail(const char* what, HRESULT status) {
    std::fprintf(stderr, "kelvarin_windows_import_bench: %s (0x%08lX)\n", what,
                 static_cast<unsigned long>(status));
    std::exit(1);
}

void check(HRESULT status, const char* what) {
    if (FAILED(status))
        fail(what, status);
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

ComRef<IDispatch> create(const wchar_t* progId) {
    CLSID id{};
    check(CLSIDFromProgID(progId, &id), "unknown class");
    ComRef<IDispatch> object;
    check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.outVoid()),
          "cannot create the class");
    return object;
}

DISPID dispid(IDispatch& object, const wchar_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    check(object.GetIDsOfNames(IID_NULL, names, 1, 0, &id), "no such member");
    return id;
}

// A DOM of its own, loading synchronously as a script host does; the load alone is timed.
double msxmlLoad(const std::wstring& path) {
    const ComRef<IDispatch> document = create(L"Msxml2.DOMDocument.6.0");
    VARIANT off;
    V_VT(&off) = VT_BOOL;
    V_BOOL(&off) = VARIANT_FALSE;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put{&off, &named, 1, 1};
    check(document->Invoke(dispid(*document, L"async"), IID_NULL, 0, DISPATCH_PROPERTYPUT, &put,
                           nullptr, nullptr, nullptr),
          "async");
    const DISPID load = dispid(*document, L"load");
    VARIANT file;
    V_VT(&file) = VT_BSTR;
    V_BSTR(&file) = SysAllocString(path.c_str());
    DISPPARAMS args{&file, nullptr, 1, 0};
    VARIANT loaded;
    VariantInit(&loaded);
    const auto start = Clock::now();
    const HRESULT status =
        document->Invoke(load, IID_NULL, 0, DISPATCH_METHOD, &args, &loaded, nullptr, nullptr);
    const double ms = msSince(start);
    VariantClear(&file);
    check(status, "load");
    if (V_VT(&loaded) != VT_BOOL || V_BOOL(&loaded) != VARIANT_TRUE)
        fail("MSXML did not load the package", S_OK);
    return ms;
}

// LoadPDSFile into a new dictionary, which it leaves filled in dictionary.
double import(_clsWizDlgs2& wizard, const std::wstring& path, ComRef<IDispatch>& dictionary) {
    dictionary = create(L"Scripting.Dictionary");
    IDispatch* oSD = dictionary.get();
    BSTR sPath = SysAllocString(path.c_str());
    VARIANT result;
    VariantInit(&result);
    const auto start = Clock::now();
    const HRESULT status = wizard.LoadPDSFile(&oSD, &sPath, &result);
    const double ms = msSince(start);
    SysFreeString(sPath);
    VariantClear(&result);
    check(status, "LoadPDSFile");
    if (!windows::DispatchDictionary(dictionary.get()).exists(Variant(Text(u"OK"))))
        fail("LoadPDSFile loaded nothing", S_OK);
    return ms;
}

// The keys and values of an import added to a new dictionary through the same adapter.
double addAlone(const std::vector<Variant>& keys, const std::vector<Variant>& values) {
    const ComRef<IDispatch> dictionary = create(L"Scripting.Dictionary");
    windows::DispatchDictionary target(dictionary.get());
    const auto start = Clock::now();
    for (std::size_t i = 0; i < keys.size(); ++i)
        target.add(keys[i], values[i]);
    return msSince(start);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "12.3 ms (45.6 µs a function)"
std::string cell(double ms, int functions) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.1f µs a function)", ms, ms * 1000.0 / functions);
    return text;
}

int run(int runs, const std::vector<int>& sizes) {
    ComRef<IClassFactory> factory;
    check(com::classObjectFor(CLSID_clsWizDlgs, IID_IClassFactory, factory.outVoid()),
          "no class object");
    ComRef<_clsWizDlgs2> wizard;
    check(factory->CreateInstance(nullptr, IID__clsWizDlgs2, wizard.outVoid()), "clsWizDlgs");
    // The object began the thread's session with the Windows services; only the boxes change.
    services().messageBox = std::make_shared<OkBoxes>();

    std::printf(
        "| functions | file | MSXML 6 load | LoadPDSFile into a Scripting.Dictionary | "
        "its keys added to a Scripting.Dictionary alone | the dictionary's share |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const int functions : sizes) {
        const PackageFile& file = packageFile(usersShape(functions));
        const std::wstring path = file.path.wstring();
        std::vector<double> loads;
        std::vector<double> imports;
        std::vector<double> adds;
        std::vector<Variant> keys;
        std::vector<Variant> values;
        for (int r = 0; r < runs; ++r) {
            loads.push_back(msxmlLoad(path));
            ComRef<IDispatch> filled;
            imports.push_back(import(*wizard, path, filled));
            if (keys.empty()) {
                const windows::DispatchDictionary read(filled.get());
                keys = read.keys();
                values = read.items();
            }
            adds.push_back(addAlone(keys, values));
        }
        const double load = median(loads);
        const double imported = median(imports);
        const double added = median(adds);
        std::printf("| %d | %.2f MB, %zu keys | %s | %s | %s | %.0f %% |\n", functions,
                    static_cast<double>(file.bytes) / 1e6, keys.size(),
                    cell(load, functions).c_str(), cell(imported, functions).c_str(),
                    cell(added, functions).c_str(), 100.0 * added / imported);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace kelvarin::bench

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 10000};
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const int status = kelvarin::bench::run(runs, sizes);
    CoUninitialize();
    return status;
}
