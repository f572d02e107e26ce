// Writes the package text directly, one function object after another.
#include "bench/support/PdsGenerator.h"

#include <algorithm>
#include <cmath>

namespace kelvarin::bench {
namespace {

// Faults the reader reports with a prompt, in turn.
enum class Fault { None, InputOrder, ParamType, BadBoolean, DuplicateName, kCount };

// Function i is faulty when the running total of i times the rate passes a whole number between i
// and i + 1. At 0.25, i = 3 goes from floor(0.75) = 0 to floor(1.0) = 1 and is faulty; i = 0 to 2
// are not. The result depends only on the shape and i, so the writer and loadableFunctions agree.
Fault faultOf(const PackageShape& shape, int i) {
    const auto before = static_cast<long long>(std::floor(i * shape.faultRate));
    const auto after = static_cast<long long>(std::floor((i + 1) * shape.faultRate));
    if (after == before)
        return Fault::None;
    constexpr int kKinds = static_cast<int>(Fault::kCount) - 1;
    // after is the running count of faults and picks the kind; adding 1 skips None. With four
    // kinds, count 1 gives ParamType, 2 BadBoolean, 3 DuplicateName, and 4 wraps to InputOrder.
    return static_cast<Fault>(1 + after % kKinds);
}

struct Property {
    const char* type;
    const char* value;
};
// The order matters: properties take entries from the front, so a shape with three gets the
// double, the long and the string.
constexpr Property kProperties[] = {
    {"double", "1.5"},     {"long", "42"},  {"string", "plain text"}, {"boolean", "true"},
    {"date", "1/25/2001"}, {"short", "-7"}, {"float", "2.25"},        {"byte", "200"},
};

// Indentation of each level; none in the terse layout.
struct Indent {
    bool terse;
    const char* operator()(int level) const {
        static constexpr const char* kLevels[] = {"", "  ", "    ", "      ", "        "};
        // Five entries allow levels 0 to 4; deeper nesting needs another entry first.
        return terse ? "" : kLevels[level];
    }
};

// Appends to xml instead of returning a string, so a whole package grows in one buffer. A fault
// changes one attribute and leaves the rest of the function as usual.
void appendFunction(std::string& xml, const PackageShape& shape, int i) {
    const Fault fault = faultOf(shape, i);
    const std::string n = std::to_string(i + 1);
    // params counts the single output too: 5 gives four inputs, and anything below 2 still gives
    // one.
    const int inputs = std::max(shape.params, 2) - 1;
    const Indent at{shape.terse};
    const std::string description =
        shape.terse ? "Function " + n : "Generated function " + n + " of the benchmark package";
    xml += std::string(at(1)) + "<QOROBJECT TYPE=\"Function\" NAME=\"Fn" + n + "\" DESCRIPTION=\"" +
           description + "\">\n";
    xml += at(2);
    // The terse layout leaves out what has a default: a false ISORDERSIG, no repeated
    // parameter, an empty property description.
    const bool orderDefault = shape.terse && fault != Fault::BadBoolean;
    xml += "<FUNCTIONDEF A_TYPE=\"1\"";
    // A bad boolean is written even in the terse layout, because the fault sits in this attribute.
    if (!orderDefault)
        xml +=
            std::string(" ISORDERSIG=\"") + (fault == Fault::BadBoolean ? "maybe" : "false") + "\"";
    xml += " INPARAMETERCOUNT=\"" + std::to_string(inputs) + "\" OUTPARAMETERCOUNT=\"1\"";
    xml += shape.terse ? "/>\n" : " REPEATEDPARAMETER=\"0\"/>\n";
    for (int j = 1; j <= inputs; ++j) {
        // The order fault raises only the last index: four inputs are numbered 1, 2, 3, 5.
        const int index = fault == Fault::InputOrder && j == inputs ? j + 1 : j;
        const std::string name = "in" + std::to_string(j);
        const char* type = fault == Fault::ParamType && j == 1 ? "3" : (j % 2 == 1 ? "2" : "1");
        xml += std::string(at(2)) + "<PARAMETERTYPE INDEX=\"" + std::to_string(index) +
               "\" NAME=\"" + name + "\" TYPE=\"" + type + "\" INPARAMETER=\"true\"/>\n";
    }
    // There is at least one input, so "in1" is certain to be a repeated name.
    const char* output = fault == Fault::DuplicateName ? "in1" : "result";
    xml += std::string(at(2)) + "<PARAMETERTYPE INDEX=\"1\" NAME=\"" + output +
           "\" TYPE=\"2\" INPARAMETER=\"false\"/>\n";
    xml += std::string(at(2)) + "<FUNC_PATTERNS>\n" + at(3) + "<FUNC_PATTERN>\n";
    for (int j = 1; j <= inputs; ++j) {
        xml += std::string(at(4)) + "<DATATYPE INDEX=\"" + std::to_string(j) + "\" TYPE=\"" +
               (j % 3 == 0 ? "9" : "6") + "\" INPARAMETER=\"true\"/>\n";
    }
    xml += std::string(at(4)) + "<DATATYPE INDEX=\"1\" TYPE=\"6\" INPARAMETER=\"false\"/>\n";
    xml += std::string(at(3)) + "</FUNC_PATTERN>\n" + at(2) + "</FUNC_PATTERNS>\n";
    if (shape.props > 0) {
        xml += std::string(at(2)) + "<FUNC_PROPERTYSET>\n";
        for (int j = 1; j <= shape.props; ++j) {
            // The table wraps after its eight entries, so prop9 is a double again.
            const Property& p = kProperties[(j - 1) % std::size(kProperties)];
            xml += std::string(at(3)) + "<FUNC_PROPERTY NAME=\"prop" + std::to_string(j) +
                   "\" TYPE=\"" + p.type + "\" DEFAULT=\"" + p.value + "\"" +
                   (shape.terse ? "" : " DESCRIPTION=\"Setting " + std::to_string(j) + "\"") +
                   "/>\n";
        }
        xml += std::string(at(2)) + "</FUNC_PROPERTYSET>\n";
    }
    xml += std::string(at(1)) + "</QOROBJECT>\n";
}

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QORPACKAGE>\n";
constexpr const char* kFooter = "</QORPACKAGE>\n";

}  // namespace

std::string generatePackage(const PackageShape& shape) {
    std::string xml = kHeader;
    std::string one;
    // One sample function gives the size estimate. The 16 spare bytes per function leave room for
    // longer numbers; a low estimate costs a reallocation, not correctness.
    appendFunction(one, shape, 0);
    xml.reserve(xml.size() + (one.size() + 16) * static_cast<std::size_t>(shape.functions) + 16);
    for (int i = 0; i < shape.functions; ++i)
        appendFunction(xml, shape, i);
    return xml + kFooter;
}

// The fault rate keeps its default of 0, so every function of this shape is loadable.
PackageShape usersShape(int functions) {
    PackageShape shape;
    shape.functions = functions;
    shape.params = 5;
    shape.props = 3;
    shape.terse = true;
    return shape;
}

int loadableFunctions(const PackageShape& shape) {
    int loadable = 0;
    // Asks faultOf for each index, so counting needs no package text.
    for (int i = 0; i < shape.functions; ++i)
        loadable += faultOf(shape, i) == Fault::None ? 1 : 0;
    return loadable;
}

int functionsForSize(PackageShape shape, std::size_t bytes) {
    // shape is a copy, so the caller's count stays as it was. A trial package of 1000 functions
    // averages out the varying number widths and the header.
    shape.functions = 1000;
    const std::size_t perThousand = generatePackage(shape).size();
    const double perFunction = static_cast<double>(perThousand) / 1000.0;
    // If the trial takes 860,000 bytes, a function averages 860, and a target of 8,600,000 gives
    // 10,000. A target under half a function would round to 0, hence the lower bound.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(bytes) / perFunction)));
}

}  // namespace kelvarin::bench
