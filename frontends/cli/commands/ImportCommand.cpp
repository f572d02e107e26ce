// kelvarin import: LoadPDS on a dictionary, the package from FILE or the file dialog.
#include "frontends/cli/OnScreen.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"

namespace kelvarin::cli {

int runImport(const ImportOptions& options, const HostContext& host) {
    AnswerQueue answers = options.answers ? parseAnswers(*options.answers) : AnswerQueue();
    const Text file = pathText(options.file, "package file name");
    const auto dictionary = inputDictionary(options.dict);
    keepUntilExit(dictionary);

    // Boxes go on screen only when no answers are given; the dialog only when FILE is not.
    OnScreenToolkit* screen = host.screen;
    Session session({screen && !options.answers ? screen->messageBoxes() : nullptr,
                     screen ? screen->fileDialog() : nullptr, screen != nullptr, terminalOf(host)});
    *session.answers = std::move(answers);
    if (!options.file.empty())
        session.choices->push(file);

    const bool completed =
        runOperation(host, "LoadPDS", [&](clsWizDlgs& wizard) { wizard.LoadPDS(dictionary); });
    return finish(host, options.json, *session.transcript, *dictionary, completed);
}

}  // namespace kelvarin::cli
