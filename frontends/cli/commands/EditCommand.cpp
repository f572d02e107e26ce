// kelvarin edit: DisplayDialog on a dictionary, on screen or driven by an action script.
#include "frontends/cli/InputFile.h"
#include "frontends/cli/OnScreen.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "frontends/cli/commands/ImportedFunction.h"
#include "frontends/cli/console/ReadableOutput.h"
#include "frontends/cli/script/ScriptRunner.h"
#include "ui/HeadlessModalHost.h"

namespace kelvarin::cli {
namespace {

// This thread's modal host for the length of the command.
class ModalHostScope {
  public:
    explicit ModalHostScope(std::shared_ptr<ui::ModalHost> host)
        : m_previous(ui::installModalHost(std::move(host))) {}
    ~ModalHostScope() { ui::installModalHost(std::move(m_previous)); }
    ModalHostScope(const ModalHostScope&) = delete;
    ModalHostScope& operator=(const ModalHostScope&) = delete;

  private:
    std::shared_ptr<ui::ModalHost> m_previous;
};

}  // namespace

int runEdit(const EditOptions& options, const HostContext& host) {
    auto dictionary = inputDictionary(options.dict);
    if (options.function > 0)
        dictionary = importedFunctionForEditing(*dictionary, options.function);
    std::string script;
    if (!options.script.empty()) {
        script = readInputFile(options.script, "script", kMaxScriptBytes);
        forEachScriptStep(script, options.script, [](const ScriptStep&) {});  // checked up front
    }

    // A script means headless; without one the editor goes on screen when there is a screen.
    OnScreenToolkit* screen = options.script.empty() ? host.screen : nullptr;
    Session session({screen ? screen->messageBoxes() : nullptr,
                     screen ? screen->fileDialog() : nullptr, screen != nullptr, terminalOf(host)});
    ModalHostScope modal(screen ? screen->modalHost()
                                : std::make_shared<ui::HeadlessModalHost>(ScriptRunner(
                                      std::move(script), options.script, session.answers,
                                      session.choices, session.transcript)));

    bool completed = false;
    try {
        completed = runOperation(host, "DisplayDialog",
                                 [&](clsWizDlgs& wizard) { wizard.DisplayDialog(dictionary); });
    } catch (const TranscriptLimitError&) {
        throw;
    } catch (const UsageError&) {
        // A refused action stops the script: what the user was shown up to it explains why.
        printTranscript(host.err, *session.transcript);
        throw;
    }
    return finish(host, options.json, *session.transcript, *dictionary, completed);
}

}  // namespace kelvarin::cli
