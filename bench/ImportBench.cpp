// The import's cost as a multiple of a bare libxml2 parse of the same bytes, measured in one run,
// and how it divides between reading the package and writing the host dictionary.
//
//   kelvarin_import_ratio_bench [N=10000] [--reps=R] [--only=parse|import|counting|read]
//
// Prints the median of R runs of each figure and its ratio to the bare parse:
//   parse     reading the file and xmlReadMemory with the adapter's options, then xmlFreeDoc;
//   import    LoadPDS into our Dictionary, the whole operation as a host runs it;
//   counting  LoadPDS into a dictionary that only counts its writes, so what remains is the
//             component's own cost without the host dictionary's;
//   read      clsPDS::ParsePDS alone: load, walk and check, no key written.
// The package is bench/support's typical shape (three inputs, one output, two properties).
// --only runs one figure, so that /usr/bin/time -v gives the peak memory of each alone.
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "adapters/libxml2/SecureParse.h"
#include "automation/Dictionary.h"
#include "bench/support/PdsGenerator.h"
#include "component/ComponentState.h"
#include "fuzz/entries/HeadlessImport.h"
#include "pds/clsPDS.h"

namespace kelvarin::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A host dictionary whose writes cost nothing: every key reads as missing.
class CountingDictionary final : public HostDictionary {
  public:
    Variant item(const Variant&) override { return {}; }
    void setItem(const Variant&, Variant) override { ++m_writes; }
    void add(const Variant&, Variant) override { ++m_writes; }
    void removeAll() override { m_writes = 0; }
    int32_t count() const override { return m_writes; }
    bool exists(const Variant&) const override { return false; }
    std::vector<Variant> keys() const override { return {}; }
    std::vector<Variant> items() const override { return {}; }

  private:
    int32_t m_writes = 0;
};

// The same options as the adapter's parse; reading the file is part of every figure.
double bareParseMs(const std::string& path) {
    const auto start = Clock::now();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), path.c_str(),
                                  nullptr, libxml2::kParseOptions);
    if (doc == nullptr) {
        std::cerr << "libxml2 refused the generated package\n";
        std::exit(1);
    }
    xmlFreeDoc(doc);
    return msSince(start);
}

void requireClean(const headless::ImportTally& tally) {
    if (tally.prompts != 0 || tally.errorReports != 0) {
        std::cerr << "the import did not load every function (" << tally.prompts << " prompts, "
                  << tally.errorReports << " error boxes)\n";
        std::exit(1);
    }
}

// The dictionary is made before and released after the timed call: it is the host's.
double loadPdsMs(const std::string& path, std::shared_ptr<HostDictionary> oSD) {
    headless::HeadlessImport import;
    const auto start = Clock::now();
    const headless::ImportTally tally = import.run(oSD, fromUtf8(path));
    const double ms = msSince(start);
    requireClean(tally);
    goSD(nullptr);
    return ms;
}

double importMs(const std::string& path) {
    return loadPdsMs(path, std::make_shared<Dictionary>());
}

double countingMs(const std::string& path) {
    return loadPdsMs(path, std::make_shared<CountingDictionary>());
}

double readMs(const std::string& path) {
    const headless::HeadlessImport services;
    goSD(std::make_shared<CountingDictionary>());
    clsPDS oPDS;
    const auto start = Clock::now();
    oPDS.ParsePDS(fromUtf8(path));
    const double ms = msSince(start);
    goSD(nullptr);
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int run(int argc, char** argv) {
    PackageShape shape;
    shape.functions = 10'000;
    int reps = 5;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--reps=", 0) == 0) {
            reps = std::max(1, std::atoi(arg.c_str() + 7));
        } else if (arg.rfind("--only=", 0) == 0) {
            only = arg.substr(7);
        } else {
            shape.functions = std::max(1, std::atoi(arg.c_str()));
        }
    }
    const struct {
        const char* name;
        const char* label;
        double (*measure)(const std::string&);
    } figures[] = {
        {"parse", "bare libxml2 parse", bareParseMs},
        {"import", "whole import (LoadPDS into Dictionary)", importMs},
        {"counting", "whole import, host dictionary's cost left out", countingMs},
        {"read", "reading alone (ParsePDS)", readMs},
    };

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("kelvarin-import-ratio-" + std::to_string(shape.functions) + ".pds");
    const std::string package = generatePackage(shape);
    std::ofstream(path, std::ios::binary) << package;
    xmlInitParser();

    std::map<std::string, std::vector<double>> runs;
    for (int r = 0; r < reps; ++r) {
        for (const auto& figure : figures) {
            if (only.empty() || only == figure.name)
                runs[figure.name].push_back(figure.measure(path.string()));
        }
    }
    std::filesystem::remove(path);

    std::printf("%d functions, %.1f MB, median of %d runs\n", shape.functions,
                static_cast<double>(package.size()) / 1e6, reps);
    const double parse = runs.contains("parse") ? median(runs["parse"]) : 0.0;
    for (const auto& figure : figures) {
        if (!runs.contains(figure.name))
            continue;
        const double ms = median(runs[figure.name]);
        std::printf("  %-48s %8.1f ms", figure.label, ms);
        if (parse > 0.0 && figure.measure != bareParseMs)
            std::printf("  %5.2f x parse", ms / parse);
        std::printf("\n");
    }
    return 0;
}

}  // namespace
}  // namespace kelvarin::bench

int main(int argc, char** argv) {
    return kelvarin::bench::run(argc, argv);
}
