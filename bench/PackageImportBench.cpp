// Import of generated packages through LoadPDS with every prompt answered OK, beside a bare
// libxml2 parse of the same file, from 100 to 100,000 functions.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <fstream>
#include <memory>
#include <string>

#include "adapters/libxml2/SecureParse.h"
#include "automation/Dictionary.h"
#include "bench/support/PackageFiles.h"
#include "fuzz/entries/HeadlessImport.h"

namespace kelvarin::bench {
namespace {

// Four parameters (three inputs) and two properties per function: a typical package.
PackageShape shapeOf(const benchmark::State& state) {
    PackageShape shape;
    shape.functions = static_cast<int>(state.range(0));
    shape.faultRate = static_cast<double>(state.range(1)) / 100.0;
    return shape;
}

void report(benchmark::State& state, const PackageShape& shape, const PackageFile& file) {
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.bytes));
    state.counters["functions"] = static_cast<double>(shape.functions);
    state.counters["file_bytes"] = static_cast<double>(file.bytes);
    state.counters["functions_per_second"] =
        benchmark::Counter(shape.functions * iterations, benchmark::Counter::kIsRate);
}

void Import(benchmark::State& state) {
    const PackageShape shape = shapeOf(state);
    const PackageFile& file = packageFile(shape);
    const Text path = fromUtf8(file.path.string());
    headless::HeadlessImport import;
    int16_t loaded = 0;
    for (auto _ : state) {
        auto oSD = std::make_shared<Dictionary>();
        import.run(oSD, path);
        state.PauseTiming();
        const Variant count = oSD->exists(Text(u"FuncCount")) ? oSD->item(Text(u"FuncCount")) : 0;
        loaded = count.is(VarType::I2) ? count.i2() : 0;
        oSD.reset();  // freeing a large dictionary is the host's cost, not the import's
        state.ResumeTiming();
    }
    // A package beyond the 16-bit function count stops with error 6 and loads nothing.
    const int expected = loadableFunctions(shape) <= INT16_MAX ? loadableFunctions(shape) : 0;
    if (loaded != expected)
        state.SkipWithError(("loaded " + std::to_string(loaded) + " functions, expected " +
                             std::to_string(expected))
                                .c_str());
    report(state, shape, file);
}

// Reading the file and parsing it into libxml2's tree with exactly the adapter's options, then
// freeing the tree: the yardstick the import is measured against.
void BareParse(benchmark::State& state) {
    const PackageShape shape = shapeOf(state);
    const PackageFile& file = packageFile(shape);
    xmlInitParser();
    for (auto _ : state) {
        std::ifstream in(file.path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()),
                                      file.path.c_str(), nullptr, libxml2::kParseOptions);
        if (doc == nullptr) {
            state.SkipWithError("libxml2 refused the package");
            break;
        }
        xmlFreeDoc(doc);  // the import frees its tree too
    }
    report(state, shape, file);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int64_t n : {100, 1'000, 10'000, 30'000, 100'000})
        b->Args({n, 0});
    b->Args({10'000, 10});  // one function in ten skipped at its prompt
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
}

BENCHMARK(Import)->Apply(sizes);
BENCHMARK(BareParse)->Apply(sizes);

}  // namespace
}  // namespace kelvarin::bench
