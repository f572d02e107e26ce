// kelvarin export: the functions of a dictionary written as a PDS package, or why they cannot be.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "entry/ExportPDS.h"
#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "frontends/cli/console/ReadableOutput.h"

namespace kelvarin::cli {
namespace {

// The package reaches its path whole or not at all: it is written beside it and renamed.
bool writePackageFile(const std::string& path, const std::string& document, std::ostream& err) {
    const std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document;
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            err << "kelvarin: export: cannot write " << path << "\n";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        err << "kelvarin: export: cannot write " << path << ": " << ec.message() << "\n";
        return false;
    }
    return true;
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
