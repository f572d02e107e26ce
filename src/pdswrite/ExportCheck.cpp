// The reader's rules in the reader's order, then what only a writer has to ask: values outside
// the coded ranges, characters XML cannot hold, and trailing blanks, which the reader drops.
#include "pdswrite/ExportCheck.h"

#include <string>

#include "automation/AutomationError.h"
#include "model/CheckValue.h"
#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "pdsformat/MessageCapture.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Rules.h"
#include "pdswrite/XmlText.h"
#include "platform/ErrorReport.h"

namespace kelvarin::pdswrite {
namespace {

// Decides whether one function can be written to a package, and words the reason when it cannot.
// ExportCheck::refusal builds a temporary FunctionCheck, whose run() goes from the model's own
// name checks through the definition, the parameters and the properties to the characters of each
// text, stopping at the first reason. The steps share the set of member names and the message
// capture, so their order matters. Along the way the property defaults are rewritten in their
// checked form, and the last step examines that form. A name joins the taken set only after a
// function passes.
Text codePointText(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    // The size test pads to four digits, so 0x9 gives U+0009, while 0x1F600 keeps its five digits.
    // Each digit goes in at the front because the lowest one comes out first.
    for (; c != 0 || digits.size() < 4; c >>= 4)
        digits.insert(digits.begin(), kHex[c & 0xF]);
    return u"U+" + fromUtf8(digits);
}

using pds::Message;
using pds::messageText;

// One text of the function that the package must carry unchanged.
struct CarriedText {
    Text what;  // "the description of property 'P'"
    Text value;
    bool trailingBlankDropped;  // the reader removes trailing blanks from this one
};

// The order here decides which text is reported when several are at fault: name, description,
// parameters, then properties. The flag is set only for descriptions and default values; names are
// listed without it.
std::vector<CarriedText> carriedTexts(const clsFunction& oFunc) {
    std::vector<CarriedText> texts{
        {messageText(Message::kWhatName), oFunc.funcName(), false},
        {messageText(Message::kWhatDescription), oFunc.funcDesc(), true}};
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        // Parameters and properties are numbered from 1, and the same number goes into the message
        // for a name.
        const auto oParam = oFunc.GetParam(static_cast<int16_t>(j));
        texts.push_back(
            {messageText(Message::kWhatParamName, {decimalText(j)}), oParam->paramName(), false});
    }
    for (int32_t j = 1; j <= oFunc.propCnt(); ++j) {
        const auto oProp = oFunc.GetProp(static_cast<int16_t>(j));
        const Text prop = oProp->propName();
        texts.push_back(
            {messageText(Message::kWhatPropName, {decimalText(j)}), oProp->propName(), false});
        texts.push_back({messageText(Message::kWhatPropDefault, {prop}), oProp->defValue(), true});
        texts.push_back(
            {messageText(Message::kWhatPropDescription, {prop}), oProp->propDesc(), true});
    }
    return texts;
}

// Checks one function, once. The member set fills up during run() and is not cleared, so a second
// run() on the same object would see each name as a duplicate.
class FunctionCheck {
  public:
    FunctionCheck(clsFunction& oFunc, const std::unordered_set<Text>& taken)
        : m_func(oFunc), m_name(oFunc.funcName()), m_taken(taken) {}

    // The first reason the function cannot go into the package, or nullopt.
    std::optional<Text> run() {
        // Passed by reference because the model's checks ask for it; its value is not read here,
        // only their return values count.
        bool bTerminate = false;
        // A false result carries no text of its own; the reason is what the capture recorded
        // during the call.
        if (!CheckFuncNameDesc(m_func, true, bTerminate))
            return m_capture.takeReason();
        if (m_taken.contains(m_name))
            return messageText(Message::kFunctionRepeated, {m_name});
        // These three steps keep their order: parameters() fills m_members before properties()
        // tests against it.
        if (auto reason = definition())
            return reason;
        if (auto reason = parameters())
            return reason;
        if (auto reason = properties())
            return reason;
        if (!m_func.NamesAreValid(true, &bTerminate))
            return m_capture.takeReason();
        // Runs last so that it sees the default values as properties() left them, which are the
        // ones that will be written.
        return texts();
    }

  private:
    // The reason for a value outside the coded range: code takes the function, then the
    // member's name when there is one, then the value.
    std::optional<Text> notHeld(Message code, std::initializer_list<TextView> subject,
                                int32_t value) const {
        // The message takes two arguments when subject is empty and three otherwise. Only the
        // first element of subject is used.
        const Text shown = decimalText(value);
        if (subject.size() == 0)
            return messageText(code, {m_name, shown});
        return messageText(code, {m_name, *subject.begin(), shown});
    }

    std::optional<Text> definition() const {
        const int32_t mode = m_func.funcMode();
        // A range test, so it relies on fmSimple and fmAggregation being the lowest and highest
        // modes.
        if (mode < fmSimple || mode > fmAggregation)
            return notHeld(Message::kModeNotHeld, {}, mode);
        // The writer stores this option as a boolean that is true only for 1, so a value such as 2
        // would come out as false; it is refused instead.
        if (m_func.isOrderSig() != 0 && m_func.isOrderSig() != 1)
            return notHeld(Message::kOrderOptionNotHeld, {}, m_func.isOrderSig());
        int32_t inputs = 0;
        for (int32_t j = 1; j <= m_func.paramCnt(); ++j)
            inputs += m_func.GetParam(static_cast<int16_t>(j))->inParam() ? 1 : 0;
        // The rule needs the number of inputs, counted just above, and whether the function is an
        // aggregation. It hands back the message code, which is filled with the name, the repeat
        // count and the inputs.
        if (const auto fault =
                pds::repeatedParameterFault(m_func.repCnt(), inputs, mode == fmAggregation)) {
            return messageText(*fault, {m_name, decimalText(m_func.repCnt()), decimalText(inputs)});
        }
        return std::nullopt;
    }

    std::optional<Text> parameters() {
        int32_t inputs = 0;
        int32_t outputs = 0;
        for (int32_t j = 1; j <= m_func.paramCnt(); ++j) {
            const auto oParam = m_func.GetParam(static_cast<int16_t>(j));
            const Text name = oParam->paramName();
            // insert reports false when the name is already there, so the second of two equal
            // names is the one refused.
            if (!m_members.insert(name).second)
                return messageText(Message::kParamNameConflict, {m_name, name});
            if (oParam->paramType() != ptScalar && oParam->paramType() != ptVector)
                return notHeld(Message::kParamTypeNotHeld, {name}, oParam->paramType());
            if (oParam->ioType() != ioInput && oParam->ioType() != ioOutput)
                return notHeld(Message::kIoTypeNotHeld, {name}, oParam->ioType());
            const int32_t dataType = oParam->dataType();
            if (dataType < daDouble || dataType > daBstr)
                return notHeld(Message::kDataTypeNotHeld, {name}, dataType);
            // The conditional picks the counter itself, not its value, so one increment serves
            // both kinds.
            ++(oParam->inParam() ? inputs : outputs);
        }
        // The package declares the counts it has, so only the one-output rule can fail.
        if (!pds::countsHold(inputs, outputs, inputs, outputs)) {
            // Each count appears twice in the message, once as declared and once as found; here
            // the two are equal.
            const Text in = decimalText(inputs);
            const Text out = decimalText(outputs);
            return messageText(Message::kParamCounts, {m_name, in, out, in, out});
        }
        return std::nullopt;
    }

    // Properties are tested against the set that already holds the parameter names, so a property
    // named like a parameter is refused too.
    std::optional<Text> properties() {
        for (int32_t j = 1; j <= m_func.propCnt(); ++j) {
            const auto oProp = m_func.GetProp(static_cast<int16_t>(j));
            const Text name = oProp->propName();
            if (!m_members.insert(name).second)
                return messageText(Message::kPropNameConflict, {m_name, name});
            const int32_t type = oProp->propType();
            if (type < prByte || type > prDate)
                return notHeld(Message::kPropTypeNotHeld, {name}, type);
            // A working copy: CheckValue may change it, while the refusal below still quotes the
            // default as the property holds it.
            Text value = oProp->defValue();
            if (const int16_t code = CheckValue(value, *oProp); code != 0) {
                return messageText(Message::kBadDefaultValue,
                                   {oProp->defValue(), name, m_name,
                                    ErrorMessageText(static_cast<msg::Code>(code))});
            }
            // A code of 0 alone does not mean success, since CheckValue can also report an error
            // through a message box, which the capture holds.
            if (Text shown = m_capture.takeReason(); !shown.empty())
                return shown;  // CheckValue's own error report
            // Stored only once both tests have passed. If a later property is refused, the earlier
            // ones keep their rewritten defaults.
            oProp->defValue(std::move(value));
        }
        return std::nullopt;
    }

    std::optional<Text> texts() const {
        for (const CarriedText& text : carriedTexts(m_func)) {
            // Unwritable characters are looked for before trailing blanks, so a text with both is
            // reported for the character.
            if (const auto c = firstUnwritableChar(text.value)) {
                return messageText(Message::kUnwritableCharacter,
                                   {m_name, text.what, codePointText(*c)});
            }
            if (text.trailingBlankDropped && pds::endsInDroppedBlank(text.value))
                return messageText(Message::kTrailingBlankDropped, {m_name, text.what});
        }
        return std::nullopt;
    }

    pds::MessageCapture m_capture;
    clsFunction& m_func;
    const Text m_name;
    // Refers to the set owned by ExportCheck, which outlives this object because refusal() uses it
    // as a temporary.
    const std::unordered_set<Text>& m_taken;
    std::unordered_set<Text> m_members;
};

}  // namespace

std::optional<Text> ExportCheck::refusal(clsFunction& oFunc) {
    std::optional<Text> reason;
    try {
        reason = FunctionCheck(oFunc, m_names).run();
    } catch (...) {
        // An exception from the model counts as a refusal, worded like an error report: hex
        // number, colon, description.
        const AutomationError error = toAutomationError(std::current_exception());
        reason = errorReportText(error.number(), error.description());
    }
    // Refused functions leave the set untouched, so a later function may still use that name.
    if (!reason)
        m_names.insert(oFunc.funcName());
    return reason;
}

}  // namespace kelvarin::pdswrite
