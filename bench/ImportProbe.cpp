// A helper process for what a benchmark loop cannot measure: the peak memory of one import and
// its instruction count under callgrind. Prints one line of key=value pairs.
//
//   kelvarin_import_probe generate FUNCTIONS PARAMS PROPS FILE    a package of that shape
//   kelvarin_import_probe generate-size BYTES PARAMS PROPS FILE   the same, about BYTES long
//   kelvarin_import_probe import FILE                             LoadPDS, every prompt OK
//   kelvarin_import_probe read FILE                               the reader alone (clsPDS)
//   kelvarin_import_probe parse FILE                              libxml2's tree, our options
#include <libxml/parser.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "adapters/libxml2/SecureParse.h"
#include "automation/Dictionary.h"
#include "bench/support/PdsGenerator.h"
#include "component/ComponentState.h"
#include "fuzz/entries/HeadlessImport.h"
#include "pds/clsPDS.h"

namespace kelvarin::bench {
namespace {

long maxRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int usage() {
    std::cerr << "usage: kelvarin_import_probe generate FUNCTIONS PARAMS PROPS FILE\n"
                 "       kelvarin_import_probe generate-size BYTES PARAMS PROPS FILE\n"
                 "       kelvarin_import_probe import FILE | read FILE | parse FILE\n";
    return 2;
}

int generate(bool bySize, const char* amount, const char* params, const char* props,
             const char* file) {
    PackageShape shape;
    shape.params = std::atoi(params);
    shape.props = std::atoi(props);
    shape.functions =
        bySize ? functionsForSize(shape, std::strtoull(amount, nullptr, 10)) : std::atoi(amount);
    const std::string xml = generatePackage(shape);
    std::ofstream(file, std::ios::binary)
        .write(xml.data(), static_cast<std::streamsize>(xml.size()));
    std::cout << "functions=" << shape.functions << " bytes=" << xml.size() << "\n";
    return 0;
}

int import(const char* file) {
    const auto bytes = std::filesystem::file_size(file);
    auto oSD = std::make_shared<Dictionary>();
    int boxes = 0;
    {
        headless::HeadlessImport headless;
        boxes = headless.run(oSD, fromUtf8(file)).boxes;
    }
    const Variant count = oSD->exists(Text(u"FuncCount")) ? oSD->item(Text(u"FuncCount")) : 0;
    std::cout << "bytes=" << bytes << " functions=" << (count.is(VarType::I2) ? count.i2() : 0)
              << " entries=" << oSD->count() << " boxes=" << boxes << " maxrss_kib=" << maxRssKiB()
              << "\n";
    return 0;
}

int read(const char* file) {
    const auto bytes = std::filesystem::file_size(file);
    headless::HeadlessImport headless;
    goSD(std::make_shared<Dictionary>());
    clsPDS oPDS;
    oPDS.ParsePDS(fromUtf8(file));
    std::cout << "bytes=" << bytes << " functions=" << oPDS.funcCnt()
              << " maxrss_kib=" << maxRssKiB() << "\n";
    return 0;
}

int parse(const char* file) {
    const auto bytes = std::filesystem::file_size(file);
    xmlInitParser();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string xml(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0).read(xml.data(), static_cast<std::streamsize>(xml.size()));
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), file, nullptr,
                                  libxml2::kParseOptions);
    if (doc == nullptr) {
        std::cerr << "libxml2 refused " << file << "\n";
        return 1;
    }
    xmlFreeDoc(doc);
    std::cout << "bytes=" << bytes << " maxrss_kib=" << maxRssKiB() << "\n";
    return 0;
}

}  // namespace
}  // namespace kelvarin::bench

int main(int argc, char** argv) {
    using namespace kelvarin::bench;
    const std::string command = argc > 1 ? argv[1] : "";
    if ((command == "generate" || command == "generate-size") && argc == 6)
        return generate(command == "generate-size", argv[2], argv[3], argv[4], argv[5]);
    if (command == "import" && argc == 3)
        return import(argv[2]);
    if (command == "read" && argc == 3)
        return read(argv[2]);
    if (command == "parse" && argc == 3)
        return parse(argv[2]);
    return usage();
}
