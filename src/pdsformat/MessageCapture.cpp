// A recording message box service swapped into this thread's bundle.
#include "pdsformat/MessageCapture.h"

#include "model/SkipPrompt.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

namespace kelvarin::pds {

class MessageCapture::Recorder final : public MessageBoxService {
  public:
    // Answering at once keeps a check from waiting for a user; the request is copied, so
    // takeReason can still read it later.
    MsgAnswer show(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        return MsgAnswer::Ok;
    }
    std::vector<MessageBoxRequest> boxes;
};

MessageCapture::MessageCapture()
    : m_recorder(std::make_shared<Recorder>()), m_previous(services().messageBox) {
    // The initializer list has already saved the old service when this line replaces it, so
    // captures can nest as long as they end in reverse order.
    services().messageBox = m_recorder;
}

MessageCapture::~MessageCapture() {
    services().messageBox = std::move(m_previous);
}

Text MessageCapture::takeReason() {
    Text reason;
    for (const MessageBoxRequest& box : m_recorder->boxes) {
        TextView part = box.text;
        if (part == kSkipPromptSentence)
            continue;
        if (!reason.empty())
            reason += u"\r\n";
        // The removal stands first in the condition so that it runs for each box that gets here;
        // only where it returns false can the title be added.
        if (!removeSkipPromptClosing(part) && box.title.starts_with(kErrorReportTitle)) {
            reason += box.title;
            reason += u": ";
        }
        reason += part;
    }
    m_recorder->boxes.clear();
    return reason;
}

}  // namespace kelvarin::pds
