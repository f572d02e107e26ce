// One element per line, two blanks of indent per level, attributes in the order the reader
// reads them.
#include "pdswrite/PackageWriter.h"

#include "model/ModelState.h"
#include "pdsformat/NeutralValues.h"
#include "pdsformat/Rules.h"
#include "pdsformat/Vocabulary.h"
#include "pdswrite/XmlText.h"

namespace kelvarin::pdswrite {
namespace {

using namespace pds;

// Turns functions into the text of a package by appending to a single string. WritePackage puts
// down the declaration and the root element, and writeFunction adds one object element per
// function through ElementWriter, which knows indentation and escaping but keeps no record of open
// elements. Callers must therefore pair each open() with an end() of the same depth and name.
// Nothing is validated here beyond what the lookup calls do themselves.
class ElementWriter {
  public:
    explicit ElementWriter(std::string& out) : m_out(out) {}

    // <name, then attributes; close() or open() ends the tag.
    ElementWriter& start(int depth, TextView name) {
        // Two blanks per level, so depth 3 gives six.
        m_out.append(static_cast<std::size_t>(depth) * 2, ' ');
        m_out += '<';
        m_out += toUtf8(name);
        return *this;
    }
    // Only the value is escaped. The name goes out as it is, so it must already be a valid XML
    // name; the callers pass constants.
    ElementWriter& attr(TextView name, TextView value) {
        m_out += ' ';
        m_out += toUtf8(name);
        m_out += "=\"";
        appendAttributeValue(m_out, value);
        m_out += '"';
        return *this;
    }
    ElementWriter& number(TextView name, int32_t value) { return attr(name, decimalText(value)); }
    ElementWriter& boolean(TextView name, bool value) { return attr(name, value ? kTrue : kFalse); }
    void close() { m_out += "/>\n"; }
    void open() { m_out += ">\n"; }
    void end(int depth, TextView name) {
        m_out.append(static_cast<std::size_t>(depth) * 2, ' ');
        m_out += "</" + toUtf8(name) + ">\n";
    }

  private:
    // The caller's string, appended to directly; it must outlive the writer.
    std::string& m_out;
};

// Inputs carry their place among all parameters, outputs 1: the reader's INDEX rule.
int32_t indexOf(const clsParameter& oParam, int32_t position) {
    // An input in third place gets 3, while an output gets 1 wherever it stands.
    return expectedIndex(oParam.inParam(), position);
}

void writeFunction(ElementWriter& w, const clsFunction& oFunc) {
    // Counted in a pass of its own because the totals are attributes of the definition element,
    // which precedes the parameters.
    int32_t inputs = 0;
    int32_t outputs = 0;
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j)
        ++(oFunc.GetParam(static_cast<int16_t>(j))->inParam() ? inputs : outputs);

    w.start(1, kObjectElement)
        .attr(kTypeAttr, kFunctionObjectType)
        .attr(kNameAttr, oFunc.funcName())
        .attr(kDescriptionAttr, oFunc.funcDesc())
        .open();
    w.start(2, kFuncDefElement)
        .number(kATypeAttr, int32_t{aTypeOfFuncMode(oFunc.funcMode())})
        .boolean(kIsOrderSigAttr, oFunc.isOrderSig() == 1)
        .number(kInParamCountAttr, inputs)
        .number(kOutParamCountAttr, outputs)
        .number(kRepeatedParamAttr, int32_t{oFunc.repCnt()})
        .close();
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        const auto oParam = oFunc.GetParam(static_cast<int16_t>(j));
        w.start(2, kParamTypeElement)
            .number(kIndexAttr, indexOf(*oParam, j))
            .attr(kNameAttr, oParam->paramName())
            .number(kTypeAttr, int32_t{codeOfParamType(oParam->paramType())})
            .boolean(kInParameterAttr, oParam->inParam())
            .close();
    }
    w.start(2, kPatternsElement).open();
    w.start(3, kPatternElement).open();
    // A second pass over the same parameters in the same order, with the same index rule, so each
    // data type carries the INDEX and direction of its parameter element.
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        const auto oParam = oFunc.GetParam(static_cast<int16_t>(j));
        w.start(4, kDataTypeElement)
            .number(kIndexAttr, indexOf(*oParam, j))
            .number(kTypeAttr, int32_t{codeOfDataType(oParam->dataType())})
            .boolean(kInParameterAttr, oParam->inParam())
            .close();
    }
    w.end(3, kPatternElement);
    w.end(2, kPatternsElement);
    // Without properties the set is still written, as a single self-closed element.
    if (oFunc.propCnt() == 0) {
        w.start(2, kPropertySetElement).close();
    } else {
        w.start(2, kPropertySetElement).open();
        for (int32_t j = 1; j <= oFunc.propCnt(); ++j) {
            const auto oProp = oFunc.GetProp(static_cast<int16_t>(j));
            w.start(3, kPropertyElement)
                .attr(kNameAttr, oProp->propName())
                .attr(kTypeAttr, displayText(gPropTypeNames(), oProp->propType()))
                .attr(kDefaultAttr,
                      pds::neutralDefault(oProp->propType(), oProp->defValue(), userLocale()))
                .attr(kDescriptionAttr, oProp->propDesc())
                .close();
        }
        w.end(2, kPropertySetElement);
    }
    w.end(1, kObjectElement);
}

}  // namespace

std::string WritePackage(const std::vector<std::shared_ptr<clsFunction>>& colFuncs) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    ElementWriter w(out);
    w.start(0, kPackageElement).open();
    // Pointers are dereferenced without a test, so each must be non-null. An empty list gives a
    // root element with nothing in it.
    for (const auto& oFunc : colFuncs)
        writeFunction(w, *oFunc);
    w.end(0, kPackageElement);
    return out;
}

}  // namespace kelvarin::pdswrite
