// Command-line parsing with CLI11 and the dispatch to the commands.
#include "frontends/cli/App.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "frontends/cli/ExecutableFolder.h"
#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/OnScreen.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "frontends/cli/console/PrintableText.h"
#include "frontends/cli/console/Terminal.h"

namespace kelvarin::cli {
namespace {

// Turns the argument list into one filled option record per subcommand and hands the chosen record
// to its command, whose return value becomes the exit status. define() ties the options to the
// fields of Options, parsing writes those fields, and runKelvarin() then asks which subcommand was
// matched. The commands export and check are tried first and get neither a screen nor an
// interactive input; topic, import and edit run after the on-screen toolkit has been tried.
// Exceptions from parsing and from the commands end here as exit statuses.
struct Options {
    std::string root;
    ImportOptions import;
    EditOptions edit;
    CheckOptions check;
    ExportOptions exportPackage;
    TopicOptions topic;
};

// CLI11 keeps references to the fields of `options` and writes them during parse(), so the struct
// must stay in place from this call until parsing is over.
void define(CLI::App& app, Options& options) {
    app.set_version_flag("--version", std::string("kelvarin ") + KELVARIN_VERSION);
    app.add_option("--root", options.root,
                   "Host tool path for SetHelpFile: a file, or a folder ending in '/' "
                   "(default: the folder of this program)");
    // Exactly one subcommand must be given. The last choice in runKelvarin() relies on this:
    // whatever is not export, check, topic or import has to be edit.
    app.require_subcommand(1);
    // Lets a parent option follow the subcommand, as in "check --root X a.pds". Subcommands
    // inherit this setting when they are created, so it has to come before the add_subcommand()
    // calls.
    app.fallthrough();

    CLI::App* import = app.add_subcommand("import", "Import a PDS package (LoadPDS)");
    import->add_option("FILE", options.import.file, "The .pds file the file dialog returns");
    import->add_option("--dict", options.import.dict, "IN.json: the host dictionary to start from");
    import->add_option("--answers", options.import.answers,
                       "Answers for the OK/Cancel boxes in order, e.g. ok,cancel");
    import->add_flag("--json", options.import.json, "Print one JSON object");

    CLI::App* edit = app.add_subcommand("edit", "Edit one function (DisplayDialog)");
    edit->add_option("--dict", options.edit.dict, "IN.json: the host dictionary to edit");
    edit->add_option("--script", options.edit.script, "Action script that drives the editor");
    // The range check runs while parsing, so "--function 0" ends with the usage status before any
    // command starts.
    edit->add_option("--function", options.edit.function,
                     "Edit function N of an import's output dictionary")
        ->check(CLI::Range(1, 32767));
    edit->add_flag("--json", options.edit.json, "Print one JSON object");

    CLI::App* check =
        app.add_subcommand("check", "Validate PDS packages, every prompt answered OK");
    check->add_option("FILE", options.check.files, "The .pds files")->required();
    check->add_flag("--json", options.check.json, "Print one JSON object");
    check->add_option("--locale", options.check.locale,
                      "Check as a user of this locale would import, e.g. de-DE (default: the "
                      "process locale)");
    check->add_option("--locales", options.check.locales,
                      "More locales to read DEFAULT values under, besides en-US and de-DE, "
                      "e.g. fr-FR,ja-JP");
    check->add_flag("--strict", options.check.strict,
                    "Fail (exit 1) when any note is printed, not only on skipped functions");
    check->add_flag("--schema", options.check.schema,
                    "Also validate against the published schema, every fault in one pass");

    CLI::App* exportPackage =
        app.add_subcommand("export", "Write the functions of a dictionary as a PDS package");
    exportPackage->add_option("--dict", options.exportPackage.dict, "IN.json: the functions")
        ->required();
    exportPackage->add_option("-o,--output", options.exportPackage.output,
                              "The .pds file to write (default: standard output)");
    exportPackage
        ->add_option("--function", options.exportPackage.function,
                     "Export only function N of an import's output dictionary")
        ->check(CLI::Range(1, 32767));

    CLI::App* topic = app.add_subcommand("topic", "Open a help topic (OpenTopic)");
    topic->add_option("N", options.topic.topic, "The help context number, e.g. 1010")
        ->required()
        ->check(CLI::Range(-32768, 32767));
    topic->add_flag("--json", options.topic.json, "Print one JSON object");
}

}  // namespace

int runKelvarin(int argc, char** argv) {
    CLI::App app("kelvarin: the host program of the function dialogs", "kelvarin");
    Options options;
    define(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as exceptions too, with the exit code Success;
        // app.exit() prints their text and returns 0.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(error);  // --help, --version
        }
        std::cerr << "kelvarin: " << printable(error.what())
                  << " (kelvarin --help lists the options)\n";
        return kExitUsage;
    }

    try {
        const bool interactive = stdinIsTerminal();
        if (app.count("--root"))
            pathText(options.root, "root path");
        // Tests whether the option was given, not whether its text is empty, so an explicit empty
        // --root is kept and does not fall back to the program's folder.
        const std::string root = app.count("--root") ? options.root : executableFolder(argv[0]);
        // Must stay ahead of openOnScreenToolkit(), which may replace this process with
        // kelvarin-qt when a display exists. export and check need no screen, so they run here and
        // behave the same with or without a display.
        if (app.got_subcommand("export")) {
            return runExport(options.exportPackage,
                             {root, nullptr, std::cin, std::cout, std::cerr, false});
        }
        if (app.got_subcommand("check")) {
            return runCheck(options.check, {root, nullptr, std::cin, std::cout, std::cerr, false});
        }
        // `host` only borrows the toolkit through a raw pointer, so `screen` has to outlive it and
        // the command. When this call starts kelvarin-qt it does not return, and the new process
        // parses the same arguments again; nothing with a lasting effect should therefore happen
        // before it.
        const auto screen = openOnScreenToolkit(argc, argv);
        const HostContext host{root, screen.get(), std::cin, std::cout, std::cerr, interactive};
        if (app.got_subcommand("topic"))
            return runTopic(options.topic, host);
        return app.got_subcommand("import") ? runImport(options.import, host)
                                            : runEdit(options.edit, host);
    } catch (const UsageError& error) {
        // UsageError derives from std::exception, so its handler has to come first; in the other
        // order a usage error would end with status 1 instead of 2.
        std::cerr << "kelvarin: " << printable(error.message()) << "\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        std::cerr << "kelvarin: internal error: " << printable(error.what()) << "\n";
        return kExitFailure;
    }
}

}  // namespace kelvarin::cli
