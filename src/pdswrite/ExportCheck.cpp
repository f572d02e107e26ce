// The reader's rules in the reader's order, then what only a writer has to ask: values outside
// the coded ranges, characters XML cannot hold, and trailing blanks, which the reader drops.
#include "pdswrite/ExportCheck.h"

#include <string>

#include "automation/AutomationError.h"
#include "model/CheckValue.h"
#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "pdswrite/MessageCapture.h"
#include "pdswrite/XmlText.h"
#include "platform/ErrorReport.h"

namespace kelvarin::pdswrite {
namespace {

Text codePointText(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4)
        digits.insert(digits.begin(), kHex[c & 0xF]);
    return u"U+" + fromUtf8(digits);
}

Text quoted(const Text& name) {
    return u"'" + name + u"'";
}

// One text of the function that the package must carry unchanged.
struct CarriedText {
    Text what;  // "the description of property 'P'"
    Text value;
    bool trailingBlankDropped;  // the reader removes trailing blanks from this one
};

std::vector<CarriedText> carriedTexts(const clsFunction& oFunc) {
    std::vector<CarriedText> texts{{u"the name", oFunc.funcName(), false},
                                   {u"the description", oFunc.funcDesc(), true}};
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        const auto oParam = oFunc.GetParam(static_cast<int16_t>(j));
        texts.push_back({u"the name of parameter " + decimalText(j), oParam->paramName(), false});
    }
    for (int32_t j = 1; j <= oFunc.propCnt(); ++j) {
        const auto oProp = oFunc.GetProp(static_cast<int16_t>(j));
        const Text prop = quoted(oProp->propName());
        texts.push_back({u"the name of property " + decimalText(j), oProp->propName(), false});
        texts.push_back({u"the default value of property " + prop, oProp->defValue(), true});
        texts.push_back({u"the description of property " + prop, oProp->propDesc(), true});
    }
    return texts;
}

class FunctionCheck {
  public:
    FunctionCheck(clsFunction& oFunc, const std::unordered_set<Text>& taken)
        : m_func(oFunc), m_name(oFunc.funcName()), m_taken(taken) {}

    // The first reason the function cannot go into the package, or nullopt.
    std::optional<Text> run() {
        bool bTerminate = false;
        if (!CheckFuncNameDesc(m_func, true, bTerminate))
            return m_capture.takeReason();
        if (m_taken.contains(m_name))
            return u"Function " + quoted(m_name) +
                   u" conflicts with an another function in the "
                   u"PDS file.";
        if (auto reason = definition())
            return reason;
        if (auto reason = parameters())
            return reason;
        if (auto reason = properties())
            return reason;
        if (!m_func.NamesAreValid(true, &bTerminate))
            return m_capture.takeReason();
        return texts();
    }

  private:
    // subject: empty for the function itself, else ": parameter 'x'" and the like.
    Text notHeld(const Text& subject, const char16_t* what, int32_t value,
                 const char16_t* accepted) const {
        return u"Function " + quoted(m_name) + subject + u" has the " + what + u" " +
               decimalText(value) + u", which a package cannot hold (" + accepted + u").";
    }

    std::optional<Text> definition() const {
        const int32_t mode = m_func.funcMode();
        if (mode < fmSimple || mode > fmAggregation)
            return notHeld({}, u"mode", mode, u"0 simple, 1 table, 2 aggregation");
        if (m_func.isOrderSig() != 0 && m_func.isOrderSig() != 1)
            return notHeld({}, u"order option", m_func.isOrderSig(), u"0 or 1");
        int32_t inputs = 0;
        for (int32_t j = 1; j <= m_func.paramCnt(); ++j)
            inputs += m_func.GetParam(static_cast<int16_t>(j))->inParam() ? 1 : 0;
        const Text repeated = decimalText(m_func.repCnt());
        if (m_func.repCnt() > inputs) {
            return u"Function " + quoted(m_name) + u" specifies a 'REPEATEDPARAMETER' (" +
                   repeated + u") greater than 'INPARAMETERCOUNT' (" + decimalText(inputs) + u").";
        }
        if (mode == fmAggregation && m_func.repCnt() > 0) {
            return u"Function " + quoted(m_name) + u" specifies a 'REPEATEDPARAMETER' (" +
                   repeated + u"), which is not supported by aggregation functions.";
        }
        return std::nullopt;
    }

    std::optional<Text> parameters() {
        int32_t inputs = 0;
        int32_t outputs = 0;
        for (int32_t j = 1; j <= m_func.paramCnt(); ++j) {
            const auto oParam = m_func.GetParam(static_cast<int16_t>(j));
            const Text name = oParam->paramName();
            const Text subject = u": parameter " + quoted(name);
            if (!m_members.insert(name).second) {
                return u"In function " + quoted(m_name) + u" parameter name " + quoted(name) +
                       u" conflicts with another parameter.";
            }
            if (oParam->paramType() != ptScalar && oParam->paramType() != ptVector)
                return notHeld(subject, u"parameter type", oParam->paramType(), u"0 or 1");
            if (oParam->ioType() != ioInput && oParam->ioType() != ioOutput)
                return notHeld(subject, u"input/output type", oParam->ioType(), u"0 or 1");
            const int32_t dataType = oParam->dataType();
            if (dataType < daDouble || dataType > daBstr)
                return notHeld(subject, u"data type", dataType, u"0 to 2");
            ++(oParam->inParam() ? inputs : outputs);
        }
        if (outputs != 1) {
            const Text counts =
                u"(in=" + decimalText(inputs) + u",out=" + decimalText(outputs) + u")";
            return u"Actual parameter counts must equal specified values, and output parameter "
                   u"count must be exactly one.\rFunction " +
                   quoted(m_name) + u":  Specified" + counts + u", Actual" + counts + u".";
        }
        return std::nullopt;
    }

    std::optional<Text> properties() {
        for (int32_t j = 1; j <= m_func.propCnt(); ++j) {
            const auto oProp = m_func.GetProp(static_cast<int16_t>(j));
            const Text name = oProp->propName();
            if (!m_members.insert(name).second) {
                return u"In function " + quoted(m_name) + u" property name " + quoted(name) +
                       u" conflicts with a parameter or another property.";
            }
            const int32_t type = oProp->propType();
            if (type < prByte || type > prDate) {
                return notHeld(u": property " + quoted(name), u"property type", type, u"0 to 7");
            }
            Text value = oProp->defValue();
            if (const int16_t code = CheckValue(value, *oProp); code != 0) {
                return u"The default property value " + quoted(oProp->defValue()) +
                       u" for property " + quoted(name) + u" was found in function " +
                       quoted(m_name) + u".\r\n" + ErrorMessageText(static_cast<msg::Code>(code));
            }
            if (Text shown = m_capture.takeReason(); !shown.empty())
                return shown;  // CheckValue's own error report
            oProp->defValue(std::move(value));
        }
        return std::nullopt;
    }

    std::optional<Text> texts() const {
        for (const CarriedText& text : carriedTexts(m_func)) {
            if (const auto c = firstUnwritableChar(text.value)) {
                return u"Function " + quoted(m_name) + u": " + text.what +
                       u" holds the character " + codePointText(*c) +
                       u", which an XML document cannot hold.";
            }
            if (text.trailingBlankDropped && text.value.ends_with(u' ')) {
                return u"Function " + quoted(m_name) + u": " + text.what +
                       u" ends in a blank, which the package reader drops.";
            }
        }
        return std::nullopt;
    }

    MessageCapture m_capture;
    clsFunction& m_func;
    const Text m_name;
    const std::unordered_set<Text>& m_taken;
    std::unordered_set<Text> m_members;
};

}  // namespace

std::optional<Text> ExportCheck::refusal(clsFunction& oFunc) {
    std::optional<Text> reason;
    try {
        reason = FunctionCheck(oFunc, m_names).run();
    } catch (...) {
        const AutomationError error = toAutomationError(std::current_exception());
        reason = errorReportText(error.number(), error.description());
    }
    if (!reason)
        m_names.insert(oFunc.funcName());
    return reason;
}

}  // namespace kelvarin::pdswrite
