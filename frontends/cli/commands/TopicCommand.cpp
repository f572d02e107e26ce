// kelvarin topic: OpenTopic on the help file found from the root, as a host tries its help.
#include <algorithm>

#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/OnScreen.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "frontends/cli/console/ReadableOutput.h"
#include "frontends/cli/json/DictionaryJson.h"

namespace kelvarin::cli {

int runTopic(const TopicOptions& options, const HostContext& host) {
    // On screen the topic opens in the desktop's viewer and "not available" is a Qt box.
    OnScreenToolkit* screen = host.screen;
    Session session(
        {screen ? screen->messageBoxes() : nullptr, nullptr, screen != nullptr, terminalOf(host)});
    const bool completed = runOperation(
        host, "OpenTopic", [&](clsWizDlgs& wizard) { wizard.OpenTopic(options.topic); });

    const Transcript& transcript = *session.transcript;
    if (options.json) {
        const Json result{{"transcript", transcriptToJson(transcript)}};
        host.out << result.dump(2) << "\n";
    } else {
        printTranscript(host.out, transcript);
    }
    const auto& entries = transcript.entries();
    const bool opened = std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return std::holds_alternative<HelpRecord>(entry);
    });
    return completed && opened ? kExitSuccess : kExitFailure;
}

}  // namespace kelvarin::cli
