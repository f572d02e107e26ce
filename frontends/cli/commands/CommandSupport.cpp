// The shared steps of the import and edit commands.
#include "frontends/cli/commands/CommandSupport.h"

#include <utility>
#include <vector>

#include "component/KeyScheme.h"
#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/InputFile.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/console/PrintableText.h"
#include "frontends/cli/console/ReadableOutput.h"
#include "frontends/cli/json/DictionaryJson.h"
#include "frontends/cli/json/ResultJson.h"
#include "platform/ErrorReport.h"

namespace kelvarin::cli {

// Frames a command run: arguments become component values first, one operation then runs on a
// fresh entry object, and its outcome becomes output and an exit status. The steps are tied
// together by the "OK" key: it is dropped from the input here, so that finish can take its
// presence as a sign of this run's success. runOperation supplies the other half of that verdict,
// the completed flag.
std::shared_ptr<Dictionary> inputDictionary(const std::string& path) {
    if (path.empty())
        return std::make_shared<Dictionary>();
    auto read = readDictionaryJson(readInputFile(path, "dictionary", kMaxDictionaryBytes), path);
    // An "OK" fed back from an earlier run's output would read as this run's success.
    if (!read->exists(Variant(Text(keys::kOK))))
        return read;
    auto withoutOk = std::make_shared<Dictionary>();
    const auto keys = read->keys();
    const auto items = read->items();
    // Keys and items are parallel lists, so item i belongs to key i; the copy keeps their order.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != Variant(Text(keys::kOK)))
            withoutOk->add(keys[i], items[i]);
    }
    return withoutOk;
}

// `what` names the kind of argument in the message, as in "the package file name is not valid
// UTF-8".
Text pathText(const std::string& path, const char* what) {
    if (!isUtf8(path)) {
        throw UsageError(printable(path) + ": the " + what +
                         " is not valid UTF-8, so it cannot be passed on as it was given");
    }
    return fromUtf8(path);
}

std::shared_ptr<Terminal> terminalOf(const HostContext& host) {
    if (!host.interactive)
        return nullptr;
    // Streams cannot be copied, so the terminal works on the host's own and must not outlive them.
    return std::make_shared<StreamTerminal>(host.in, host.err, true);
}

bool runOperation(const HostContext& host, const char* name,
                  const std::function<void(clsWizDlgs&)>& operation) {
    try {
        clsWizDlgs wizard;
        wizard.SetHelpFile(fromUtf8(host.root));
        operation(wizard);
        return true;
    } catch (const UsageError&) {
        // Has to stand before the catch-all, which would otherwise report a usage fault as a
        // failed operation and return false.
        throw;
    } catch (...) {
        const AutomationError error = toAutomationError(std::current_exception());
        host.err << "kelvarin: " << name << " failed: "
                 << printable(toUtf8(errorReportText(error.number(), error.description()))) << "\n";
        return false;
    }
}

int finish(const HostContext& host, bool json, const Transcript& transcript,
           const HostDictionary& dictionary, bool completed) {
    if (json) {
        const auto& entries = transcript.entries();
        writeResultJson(
            host.out, entries.size(),
            [&](std::size_t i) { return transcriptEntryToJson(entries[i]); }, dictionary);
    } else {
        printTranscript(host.out, transcript);
        printDictionary(host.out, dictionary);
    }
    // Only the presence of the key counts, not its value. An operation that wrote "OK" and then
    // raised an error still gives failure.
    return completed && dictionary.exists(Variant(u"OK")) ? kExitSuccess : kExitFailure;
}

void keepUntilExit(std::shared_ptr<const void> object) {
    // Never destroyed, and still reachable, so no leak checker counts it as lost.
    static auto* const kept = new std::vector<std::shared_ptr<const void>>();
    // Each call adds one more reference, even for an object already kept. The list has no lock, so
    // concurrent callers would need their own.
    kept->push_back(std::move(object));
}

}  // namespace kelvarin::cli
