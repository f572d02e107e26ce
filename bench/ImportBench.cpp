// The whole package import (LoadPDS) against a bare libxml2 parse of the same bytes, for a
// generated package of N functions, in one run.
//
//   kelvarin_import_bench [N=10000] [--reps=R] [--only=parse|import|counting|read]
//
// Prints the median of R runs of each figure and the import's ratio to the bare parse:
//   parse     reading the file and xmlReadMemory with the adapter's options, then xmlFreeDoc;
//   import    LoadPDS into our Dictionary, the whole operation as a host runs it;
//   counting  LoadPDS into a dictionary that only counts its writes, so the host dictionary's
//             own cost is left out and what remains is the component's;
//   read      clsPDS::ParsePDS alone: load, walk and check, no key written.
// --only runs one of them, so that /usr/bin/time -v gives the peak memory of each alone.
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "adapters/posix/PosixFileSystem.h"
#include "automation/Dictionary.h"
#include "component/ComponentState.h"
#include "entry/clsWizDlgs.h"
#include "pds/clsPDS.h"
#include "platform/Services.h"

namespace kelvarin {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A function object per mode in turn: three inputs (one for an aggregation) and one output, a
// data type for each, and two properties; names are unique, as in a real package.
std::string generatePackage(int functions) {
    static const char* const kModes[] = {"1", "2", "3"};
    static const char* const kDataTypes[] = {"6", "6", "9", "14"};
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QORPACKAGE>\n";
    for (int i = 0; i < functions; ++i) {
        const bool aggregation = i % 3 == 2;
        const int inputs = aggregation ? 1 : 3;
        xml << "  <QOROBJECT TYPE=\"Function\" NAME=\"Function" << i
            << "\" DESCRIPTION=\"Generated function number " << i << "\">\n"
            << "    <FUNCTIONDEF A_TYPE=\"" << kModes[i % 3]
            << "\" ISORDERSIG=\"false\" INPARAMETERCOUNT=\"" << inputs
            << "\" OUTPARAMETERCOUNT=\"1\" REPEATEDPARAMETER=\"0\"/>\n";
        for (int j = 1; j <= inputs; ++j) {
            xml << "    <PARAMETERTYPE INDEX=\"" << j << "\" NAME=\"Input" << j << "\" TYPE=\""
                << (j == 1 ? 2 : 1) << "\" INPARAMETER=\"true\"/>\n";
        }
        xml << "    <PARAMETERTYPE INDEX=\"1\" NAME=\"Result\" TYPE=\"2\" INPARAMETER=\"false\"/>\n"
            << "    <FUNC_PATTERNS>\n      <FUNC_PATTERN>\n";
        for (int j = 1; j <= inputs; ++j) {
            xml << "        <DATATYPE INDEX=\"" << j << "\" TYPE=\"" << kDataTypes[(i + j) % 4]
                << "\" INPARAMETER=\"true\"/>\n";
        }
        xml << "        <DATATYPE INDEX=\"1\" TYPE=\"6\" INPARAMETER=\"false\"/>\n"
            << "      </FUNC_PATTERN>\n    </FUNC_PATTERNS>\n"
            << "    <FUNC_PROPERTYSET>\n"
            << "      <FUNC_PROPERTY NAME=\"Threshold\" TYPE=\"double\" DEFAULT=\"" << i % 100
            << ".5\" DESCRIPTION=\"Lower bound\"/>\n"
            << "      <FUNC_PROPERTY NAME=\"Label\" TYPE=\"string\" DEFAULT=\"item " << i
            << "\" DESCRIPTION=\"Text before the value\"/>\n"
            << "    </FUNC_PROPERTYSET>\n  </QOROBJECT>\n";
    }
    xml << "</QORPACKAGE>\n";
    return xml.str();
}

class AnswerOk final : public MessageBoxService {
  public:
    MsgAnswer show(const MessageBoxRequest& request) override {
        last = request.text;
        return MsgAnswer::Ok;
    }
    Text last;
};

class ChoosePath final : public FileDialogService {
  public:
    explicit ChoosePath(Text path) : m_path(std::move(path)) {}
    Text showOpen(const FileOpenRequest&) override { return m_path; }

  private:
    Text m_path;
};

// A host dictionary whose writes cost nothing: every key reads as missing.
class CountingDictionary final : public HostDictionary {
  public:
    Variant item(const Variant&) override { return {}; }
    void setItem(const Variant&, Variant) override { ++writes; }
    void add(const Variant&, Variant) override { ++writes; }
    void removeAll() override { writes = 0; }
    int32_t count() const override { return writes; }
    bool exists(const Variant&) const override { return writes > 0; }
    std::vector<Variant> keys() const override { return {}; }
    std::vector<Variant> items() const override { return {}; }
    int32_t writes = 0;
};

// Every run starts from fresh services and a fresh entry object, like a host's first call.
std::shared_ptr<AnswerOk> installBenchServices(const std::string& path) {
    auto boxes = std::make_shared<AnswerOk>();
    Services bundle;
    bundle.messageBox = boxes;
    bundle.fileDialog = std::make_shared<ChoosePath>(fromUtf8(path));
    bundle.fileSystem = std::make_shared<posix::PosixFileSystem>();
    bundle.locale = std::make_shared<FixedLocale>(LocaleInfo::enUS());
    bundle.xml = std::make_shared<libxml2::Libxml2DomFactory>();
    installServices(std::move(bundle));
    return boxes;
}

void requireEveryFunction(const AnswerOk& boxes, int functions) {
    const Text summary = u"Number of functions loaded: " + decimalText(functions) +
                         u"\r\nNumber of functions skipped: 0";
    if (boxes.last != summary) {
        std::cerr << "the import did not load every function: " << toUtf8(boxes.last) << "\n";
        std::exit(1);
    }
}

double bareParseMs(const std::string& path, int) {
    const auto start = Clock::now();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    xmlDocPtr doc =
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), path.c_str(), nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                          XML_PARSE_BIG_LINES | XML_PARSE_COMPACT);
    if (doc == nullptr) {
        std::cerr << "the generated package does not parse\n";
        std::exit(1);
    }
    xmlFreeDoc(doc);
    return msSince(start);
}

// The dictionary is made before and released after the timed call, as the host owns it.
double loadPdsMs(const std::string& path, int functions, std::shared_ptr<HostDictionary> oSD) {
    const auto boxes = installBenchServices(path);
    double ms = 0;
    {
        clsWizDlgs wiz;
        const auto start = Clock::now();
        wiz.LoadPDS(oSD);
        ms = msSince(start);
    }
    requireEveryFunction(*boxes, functions);
    goSD(nullptr);
    resetServices();
    return ms;
}

double importMs(const std::string& path, int functions) {
    return loadPdsMs(path, functions, std::make_shared<Dictionary>());
}

double countingMs(const std::string& path, int functions) {
    return loadPdsMs(path, functions, std::make_shared<CountingDictionary>());
}

double readMs(const std::string& path, int functions) {
    const auto boxes = installBenchServices(path);
    clsWizDlgs wiz;
    goSD(std::make_shared<CountingDictionary>());
    double ms = 0;
    {
        clsPDS oPDS;
        const auto start = Clock::now();
        oPDS.ParsePDS(fromUtf8(path));
        ms = msSince(start);
    }
    requireEveryFunction(*boxes, functions);
    goSD(nullptr);
    resetServices();
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int run(int argc, char** argv) {
    int functions = 10'000;
    int reps = 5;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--reps=", 0) == 0) {
            reps = std::max(1, std::atoi(arg.c_str() + 7));
        } else if (arg.rfind("--only=", 0) == 0) {
            only = arg.substr(7);
        } else {
            functions = std::max(1, std::atoi(arg.c_str()));
        }
    }
    const struct {
        const char* name;
        const char* label;
        double (*measure)(const std::string&, int);
    } figures[] = {
        {"parse", "bare libxml2 parse", bareParseMs},
        {"import", "whole import (LoadPDS into Dictionary)", importMs},
        {"counting", "whole import, host dictionary's cost left out", countingMs},
        {"read", "reading alone (ParsePDS)", readMs},
    };

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("kelvarin-import-bench-" + std::to_string(functions) + ".pds");
    const std::string package = generatePackage(functions);
    std::ofstream(path, std::ios::binary) << package;
    xmlInitParser();

    std::map<std::string, std::vector<double>> runs;
    for (int r = 0; r < reps; ++r) {
        for (const auto& figure : figures) {
            if (only.empty() || only == figure.name)
                runs[figure.name].push_back(figure.measure(path.string(), functions));
        }
    }
    std::filesystem::remove(path);

    std::printf("%d functions, %.1f MB, median of %d runs\n", functions,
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
}  // namespace kelvarin

int main(int argc, char** argv) {
    return kelvarin::run(argc, argv);
}
