// Builds and shows the skip-or-stop prompt.
#include "model/SkipPrompt.h"

#include "platform/MessageBoxService.h"

namespace kelvarin {

void ShowSkipPrompt(const Text& reason, bool& bTerminateParsing) {
    const Text text =
        reason.empty() ? Text(kSkipPromptSentence) : reason + u"\r\n\r\n" + kSkipPromptSentence;
    if (showMessage(text, MsgButtons::OkCancel, MsgIcon::Exclamation, Text(kSkipPromptTitle)) ==
        MsgAnswer::Cancel) {
        bTerminateParsing = true;
    }
}

}  // namespace kelvarin
