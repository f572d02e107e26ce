// Builds and shows the skip-or-stop prompt.
#include "model/SkipPrompt.h"

#include "platform/MessageBoxService.h"

namespace kelvarin {
namespace {

// Joins a reason and the fixed closing sentence into the import's prompt, and can take that
// closing off again. Both directions use this same break, so they stay in step.
constexpr char16_t kReasonBreak[] = u"\r\n\r\n";

}  // namespace

void ShowSkipPrompt(const Text& reason, bool& bTerminateParsing) {
    const Text text =
        reason.empty() ? Text(kSkipPromptSentence) : reason + kReasonBreak + kSkipPromptSentence;
    if (showMessage(text, MsgButtons::OkCancel, MsgIcon::Exclamation, Text(kSkipPromptTitle)) ==
        MsgAnswer::Cancel) {
        bTerminateParsing = true;
    }
}

bool removeSkipPromptClosing(TextView& text) {
    const TextView sentence = kSkipPromptSentence;
    const TextView lineBreak = kReasonBreak;
    // The sentence is tested first, which keeps the size subtraction in the second test from
    // wrapping below zero.
    if (!text.ends_with(sentence) ||
        !text.substr(0, text.size() - sentence.size()).ends_with(lineBreak)) {
        return false;
    }
    text.remove_suffix(sentence.size() + lineBreak.size());
    return true;
}

}  // namespace kelvarin
