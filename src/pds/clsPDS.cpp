// The reader object itself: its DOM document, the parse-error text, the prompt and the result.
#include "pds/clsPDS.h"

#include <utility>

#include "automation/AutomationError.h"
#include "model/SkipPrompt.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Vocabulary.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

namespace kelvarin {

// Holds the state of one import and the helpers its reading routines lean on. CreateDOM must come
// first, since resolveAttributeNames looks names up in that document; the attribute readers then
// fetch them through resolved. A refusal travels from rejectFunction through msParseErr to the
// prompt, which may set mbTerminateParsing. The function list starts present but empty, and
// GetFunc and TakeFuncs hand out its content.
clsPDS::clsPDS() : mcolFuncs(std::in_place) {}

clsPDS::~clsPDS() = default;

int16_t clsPDS::funcCnt() const {
    if (!mcolFuncs)
        return 0;
    // Raises an error above 32767, where the cast below would no longer keep the value.
    if (mcolFuncs->size() > INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    return static_cast<int16_t>(mcolFuncs->size());
}

std::shared_ptr<clsFunction> clsPDS::GetFunc(int16_t index) const {
    // With the list absent funcCnt is 0, so every index is refused here and the dereference below
    // is never reached.
    if (index < 1 || index > funcCnt())
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    return (*mcolFuncs)[static_cast<std::size_t>(index) - 1];
}

std::vector<std::shared_ptr<clsFunction>> clsPDS::TakeFuncs() {
    funcCnt();  // error 6 beyond the 16-bit count, as GetFunc raises it
    std::vector<std::shared_ptr<clsFunction>> taken;
    // Leaves an empty list in place, not an absent one.
    if (mcolFuncs)
        taken = std::exchange(*mcolFuncs, {});
    m_loadedNames = {};
    // These are views of names the functions hold, so they must not outlast the handover.
    m_memberNames.clear();
    return taken;
}

bool clsPDS::CreateDOM() {
    return runReported(u"CreateDOM", [&] {
        moDOM = xmlDomFactory().createDocument();
        // A null document is raised as an error so that it takes the same reporting path as a
        // factory that throws.
        if (!moDOM)
            throw AutomationError::standard(err::kObjectNotSet);
    });
}

Text clsPDS::GetDomError(const std::optional<XmlParseError>& parseError) {
    if (!parseError)
        return pds::messageText(pds::Message::kNoParseError);
    const XmlParseError& e = *parseError;
    return pds::messageText(pds::Message::kParseErrorReport,
                            {decimalText(e.errorCode), e.reason, decimalText(e.line),
                             decimalText(e.linepos), decimalText(e.filepos), e.srcText, e.url});
}

void clsPDS::ReportParseError() {
    ShowSkipPrompt(msParseErr, mbTerminateParsing);
    msParseErr.clear();
}

// The result is false even when the user chooses to go on: it drops this function, while
// mbTerminateParsing alone tells whether the import ends.
bool clsPDS::rejectFunction(Text reason) {
    msParseErr = std::move(reason);
    ReportParseError();
    return false;
}

namespace {

// Every attribute the reader asks for, by the vocabulary's own constants.
constexpr TextView kReadAttributes[] = {
    pds::kIndexAttr,        pds::kTypeAttr,          pds::kInParameterAttr,   pds::kNameAttr,
    pds::kDefaultAttr,      pds::kDescriptionAttr,   pds::kATypeAttr,         pds::kIsOrderSigAttr,
    pds::kInParamCountAttr, pds::kOutParamCountAttr, pds::kRepeatedParamAttr,
};

}  // namespace

void clsPDS::resolveAttributeNames() {
    // Keeps a repeated call from doubling the list.
    m_attributeNames.clear();
    for (const TextView name : kReadAttributes)
        m_attributeNames.push_back(moDOM->resolveName(name));
}

XmlName clsPDS::resolved(TextView attributeName) const {
    for (const XmlName& name : m_attributeNames) {
        // Equal characters at another address do not match here; such a name takes the by-text
        // return below, as does a constant left out of kReadAttributes.
        if (name.text.data() == attributeName.data() && name.text.size() == attributeName.size())
            return name;
    }
    return XmlName{attributeName};
}

void clsPDS::enterElement(XmlElement element) const {
    m_sourceLine = moDOM->lineOf(element);
}

void clsPDS::enterAttribute(XmlElement element, TextView name) const {
    const int32_t line = moDOM->lineOfAttribute(element, name);
    // A line of 0 counts as not found, so the box still points at the element.
    m_sourceLine = line != 0 ? line : moDOM->lineOf(element);
}

}  // namespace kelvarin
