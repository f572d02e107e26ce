// A helper process for what a benchmark loop cannot measure: the peak memory of one import and
// its instruction count under callgrind. Prints one line of key=value pairs.
//
//   kelvarin_import_probe generate FUNCTIONS PARAMS PROPS FILE    a package of that shape
//   kelvarin_import_probe generate-size BYTES PARAMS PROPS FILE   the same, about BYTES long
//   kelvarin_import_probe generate-users FUNCTIONS FILE           a package of users' shape
//   kelvarin_import_probe import FILE                             LoadPDS, every prompt OK
//   kelvarin_import_probe read FILE                               the reader alone (clsPDS)
//   kelvarin_import_probe parse FILE                              libxml2's tree, our options
//   kelvarin_import_probe sax FILE                                libxml2 with no-op handlers
//
// Each command prints its line before it frees what it built: the first output after freeing a
// large heap pays for the allocator's consolidation of it, which is no part of what is measured.
// The import leaves its dictionary, which is the host's, to the end of the process.
//   kelvarin_import_probe generate-dict PARAMS PROPS FILE         IN.json of one such function
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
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
                 "       kelvarin_import_probe generate-users FUNCTIONS FILE\n"
                 "       kelvarin_import_probe import FILE | read FILE | parse FILE | sax FILE\n"
                 "       kelvarin_import_probe generate-dict PARAMS PROPS FILE\n";
    return 2;
}

int write(const PackageShape& shape, const char* file) {
    const std::string xml = generatePackage(shape);
    std::ofstream(file, std::ios::binary)
        .write(xml.data(), static_cast<std::streamsize>(xml.size()));
    std::cout << "functions=" << shape.functions << " bytes=" << xml.size() << "\n";
    return 0;
}

int generate(bool bySize, const char* amount, const char* params, const char* props,
             const char* file) {
    PackageShape shape;
    shape.params = std::atoi(params);
    shape.props = std::atoi(props);
    shape.functions =
        bySize ? functionsForSize(shape, std::strtoull(amount, nullptr, 10)) : std::atoi(amount);
    return write(shape, file);
}

// The editor's single-function keys of a table function with params - 1 inputs, an output and
// props properties of type long, as the JSON contract writes a dictionary.
int generateDictionary(const char* params, const char* props, const char* file) {
    const int paramCount = std::atoi(params);
    const int propCount = std::atoi(props);
    std::string json = "{\"dictionary\": [";
    bool first = true;
    const auto item = [&](const std::string& key, const char* type, const std::string& value) {
        json += first ? "\n" : ",\n";
        first = false;
        json +=
            "  {\"key\": \"" + key + "\", \"type\": \"" + type + "\", \"value\": " + value + "}";
    };
    const auto text = [](const std::string& value) { return "\"" + value + "\""; };
    item("Operation", "i2", "1");
    item("FuncName", "bstr", text("Large"));
    item("FuncDesc", "bstr", text("A function with many rows"));
    item("Mode", "i4", "1");
    item("IsOrderSig", "i2", "0");
    item("RepCnt", "i2", "0");
    item("ParamCount", "i2", std::to_string(paramCount));
    for (int j = 1; j <= paramCount; ++j) {
        const std::string n = std::to_string(j);
        const bool output = j == paramCount;
        item("ParamName" + n, "bstr", text(output ? "result" : "p" + n));
        item("ParamType" + n, "i4", "1");
        item("DataType" + n, "i4", "0");
        item("IOType" + n, "i4", output ? "1" : "0");
    }
    item("PropCount", "i2", std::to_string(propCount));
    for (int j = 1; j <= propCount; ++j) {
        const std::string n = std::to_string(j);
        item("PropName" + n, "bstr", text("prop" + n));
        item("PropType" + n, "i4", "1");
        item("DefValue" + n, "bstr", text("1"));
        item("PropDesc" + n, "bstr", text("Setting"));
    }
    json += "\n]}\n";
    std::ofstream(file, std::ios::binary)
        .write(json.data(), static_cast<std::streamsize>(json.size()));
    std::cout << "bytes=" << json.size() << "\n";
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
              << std::endl;
    std::_Exit(0);
}

int read(const char* file) {
    const auto bytes = std::filesystem::file_size(file);
    headless::HeadlessImport headless;
    goSD(std::make_shared<Dictionary>());
    auto oPDS = std::make_unique<clsPDS>();
    oPDS->ParsePDS(fromUtf8(file));
    std::cout << "bytes=" << bytes << " functions=" << oPDS->funcCnt()
              << " maxrss_kib=" << maxRssKiB() << std::endl;
    oPDS.reset();
    return 0;
}

std::string contentsOf(const char* file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string xml(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0).read(xml.data(), static_cast<std::streamsize>(xml.size()));
    return xml;
}

// The tree, freed after the line is printed (an import frees its own tree too).
int parse(const char* file) {
    const auto bytes = std::filesystem::file_size(file);
    xmlInitParser();
    const std::string xml = contentsOf(file);
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), file, nullptr,
                                  libxml2::kParseOptions);
    if (doc == nullptr) {
        std::cerr << "libxml2 refused " << file << "\n";
        return 1;
    }
    std::cout << "bytes=" << bytes << " maxrss_kib=" << maxRssKiB() << std::endl;
    xmlFreeDoc(doc);
    return 0;
}

// libxml2's tokenizer with handlers that do nothing: the floor of any reader built on it.
void ignoreElementStart(void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**,
                        int, int, const xmlChar**) {}
void ignoreElementEnd(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void ignoreText(void*, const xmlChar*, int) {}
void ignoreError(void*, xmlErrorPtr) {}

int sax(const char* file) {
    const auto bytes = std::filesystem::file_size(file);
    xmlInitParser();
    const std::string xml = contentsOf(file);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt == nullptr || ctxt->sax == nullptr)
        return 1;
    xmlSAXHandler& handlers = *ctxt->sax;
    handlers.startDocument = nullptr;
    handlers.endDocument = nullptr;
    handlers.startElementNs = ignoreElementStart;
    handlers.endElementNs = ignoreElementEnd;
    handlers.characters = ignoreText;
    handlers.cdataBlock = ignoreText;
    handlers.comment = nullptr;
    handlers.processingInstruction = nullptr;
    handlers.reference = nullptr;
    handlers.setDocumentLocator = nullptr;
    handlers.serror = ignoreError;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, xml.data(), static_cast<int>(xml.size()), file, nullptr,
                                      libxml2::kParseOptions);
    const bool wellFormed = ctxt->wellFormed != 0;
    std::cout << "bytes=" << bytes << " maxrss_kib=" << maxRssKiB() << std::endl;
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    if (!wellFormed) {
        std::cerr << "libxml2 refused " << file << "\n";
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace kelvarin::bench

int main(int argc, char** argv) {
    using namespace kelvarin::bench;
    const std::string command = argc > 1 ? argv[1] : "";
    if ((command == "generate" || command == "generate-size") && argc == 6)
        return generate(command == "generate-size", argv[2], argv[3], argv[4], argv[5]);
    if (command == "generate-users" && argc == 4)
        return write(usersShape(std::atoi(argv[2])), argv[3]);
    if (command == "generate-dict" && argc == 5)
        return generateDictionary(argv[2], argv[3], argv[4]);
    if (command == "import" && argc == 3)
        return import(argv[2]);
    if (command == "read" && argc == 3)
        return read(argv[2]);
    if (command == "parse" && argc == 3)
        return parse(argv[2]);
    if (command == "sax" && argc == 3)
        return sax(argv[2]);
    return usage();
}
