// kelvarin export: the functions of a dictionary written as a PDS package, or why they cannot be.
#include "adapters/posix/ReplaceFile.h"
#include "entry/ExportPDS.h"
#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "frontends/cli/console/PrintableText.h"
#include "frontends/cli/console/ReadableOutput.h"

namespace kelvarin::cli {
namespace {

// The package reaches its path whole or not at all, and never through a link or over a file
// that is not a regular one.
bool writePackageFile(const std::string& path, const std::string& document, std::ostream& err) {
    const std::string reason = posix::replaceFile(path, document);
    if (reason.empty())
        return true;
    err << "kelvarin: export: cannot write " << printable(path) << ": " << printable(reason)
        << "\n";
    return false;
}

}  // namespace

int runExport(const ExportOptions& options, const HostContext& host) {
    const auto dictionary = inputDictionary(options.dict);
    Session session({});  // the user's locale and R names, and no box shown
    const PackageExport result = ExportPDS(*dictionary, options.function);
    if (!result.succeeded()) {
        for (const ExportRefusal& refusal : result.refusals) {
            host.err << "kelvarin: export: ";
            if (refusal.function > 0) {
                host.err << "function " << refusal.function << " ('" << oneLine(refusal.name)
                         << "'): ";
            }
            host.err << oneLine(refusal.reason) << "\n";
        }
        host.err << "kelvarin: export: nothing written\n";
        return kExitFailure;
    }
    if (options.output.empty()) {
        host.out << result.document << std::flush;
        return host.out ? kExitSuccess : kExitFailure;
    }
    return writePackageFile(options.output, result.document, host.err) ? kExitSuccess
                                                                       : kExitFailure;
}

}  // namespace kelvarin::cli
