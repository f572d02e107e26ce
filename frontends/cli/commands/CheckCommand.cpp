// kelvarin check: every package imported with every prompt answered OK, for build pipelines.
#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/commands/CheckReport.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "pdsformat/PackageNotes.h"
#include "platform/SourceLine.h"

namespace kelvarin::cli {

int runCheck(const CheckOptions& options, const HostContext& host) {
    std::vector<Text> names;
    for (const std::string& file : options.files)
        names.push_back(pathText(file, "package file name"));
    std::vector<FileCheck> checks;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& file = options.files[i];
        Session session({});  // console boxes with no answers and no terminal: OK to everything
        session.choices->push(names[i]);
        const auto dictionary = std::make_shared<Dictionary>();
        setCurrentSourceLine(0);
        const bool completed =
            runOperation(host, "LoadPDS", [&](clsWizDlgs& wizard) { wizard.LoadPDS(dictionary); });
        checks.push_back(summariseCheck(file, *session.transcript,
                                        completed && dictionary->exists(Variant(u"OK"))));
        checks.back().notes = pds::packageNotesOfFile(fromUtf8(file));
        if (!options.json)
            printCheckMessages(host.out, checks.back());
    }
    if (options.json) {
        host.out << checksToJson(checks).dump(2) << "\n";
    } else {
        printCheckSummary(host.out, checks);
    }
    return checksPassed(checks) ? kExitSuccess : kExitFailure;
}

}  // namespace kelvarin::cli
