// The reader object itself: its DOM document, the parse-error text, the prompt and the result.
#include "pds/clsPDS.h"

#include "automation/AutomationError.h"
#include "model/SkipPrompt.h"
#include "pdsformat/Messages.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"
#include "platform/SourceLine.h"

namespace kelvarin {

clsPDS::clsPDS() : mcolFuncs(std::in_place) {}

clsPDS::~clsPDS() = default;

int16_t clsPDS::funcCnt() const {
    if (!mcolFuncs)
        return 0;
    if (mcolFuncs->size() > INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    return static_cast<int16_t>(mcolFuncs->size());
}

std::shared_ptr<clsFunction> clsPDS::GetFunc(int16_t index) const {
    if (index < 1 || index > funcCnt())
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    return (*mcolFuncs)[static_cast<std::size_t>(index) - 1];
}

bool clsPDS::CreateDOM() {
    return runReported(u"CreateDOM", [&] {
        moDOM = xmlDomFactory().createDocument();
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

bool clsPDS::rejectFunction(Text reason) {
    msParseErr = std::move(reason);
    ReportParseError();
    return false;
}

void clsPDS::enterElement(XmlElement element) const {
    setCurrentSourceLine(moDOM->lineOf(element));
}

void clsPDS::enterAttribute(XmlElement element, TextView name) const {
    const int32_t line = moDOM->lineOfAttribute(element, name);
    setCurrentSourceLine(line != 0 ? line : moDOM->lineOf(element));
}

}  // namespace kelvarin
