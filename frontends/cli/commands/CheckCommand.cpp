// kelvarin check: every package imported with every prompt answered OK, for build pipelines.
#include <algorithm>

#include "adapters/libxml2/Libxml2SchemaValidator.h"
#include "adapters/linux/NamedLocales.h"
#include "frontends/cli/ExitStatus.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/commands/CheckReport.h"
#include "frontends/cli/commands/CommandSupport.h"
#include "frontends/cli/commands/Commands.h"
#include "frontends/cli/commands/PackageSchema.h"
#include "pdsformat/PackageNotes.h"

namespace kelvarin::cli {
namespace {

// A locale as the command line names it ("de-DE", "de_DE", "fr_FR.UTF-8"): a built-in table, or
// ICU's data when the build has ICU.
LocaleInfo namedLocale(const std::string& name) {
    // Cuts the encoding or modifier and unifies the separator: "fr_FR.UTF-8" becomes "fr_FR" and
    // "de-DE" becomes "de_DE". Without "." or "@" the whole name is kept.
    std::string base = name.substr(0, name.find_first_of(".@"));
    std::replace(base.begin(), base.end(), '-', '_');
    if (base == "en_US" || base == "C" || base == "POSIX")
        return LocaleInfo::enUS();
    if (base == "de_DE")
        return LocaleInfo::deDE();
    // The lookup may itself be empty; that case and a name it does not know both reach the throw
    // below, which quotes the name as it was typed.
    if (const posix::NamedLocaleData data = namedLocaleData()) {
        if (std::optional<LocaleInfo> info = data(base))
            return *std::move(info);
    }
    throw UsageError("unknown locale '" + name + "' (a locale is named like en-US or fr_FR)");
}

// en-US and de-DE, the locales of --locales, and the one the check runs under, each once.
std::vector<LocaleInfo> noteLocales(const std::vector<LocaleInfo>& more, const LocaleInfo& used) {
    // Duplicates are found by name. With fr_FR and de_DE in `more` and en_US in use, the result is
    // en-US, de-DE, fr-FR.
    std::vector<LocaleInfo> locales = {LocaleInfo::enUS(), LocaleInfo::deDE()};
    const auto add = [&](const LocaleInfo& locale) {
        if (std::none_of(locales.begin(), locales.end(),
                         [&](const LocaleInfo& l) { return l.name == locale.name; }))
            locales.push_back(locale);
    };
    for (const LocaleInfo& locale : more)
        add(locale);
    add(used);
    return locales;
}

}  // namespace

int runCheck(const CheckOptions& options, const HostContext& host) {
    // File names and locale names are all converted before the first import, so an unknown locale
    // ends the run before any package is imported. names[i] belongs to options.files[i].
    std::vector<Text> names;
    for (const std::string& file : options.files)
        names.push_back(pathText(file, "package file name"));
    std::shared_ptr<LocaleProvider> pinned;
    if (!options.locale.empty())
        pinned = std::make_shared<FixedLocale>(namedLocale(options.locale));
    std::vector<LocaleInfo> more;
    for (std::size_t at = 0; at < options.locales.size();) {
        // std::min turns "not found" into the text's length. For "fr-FR,ja-JP" the commas are 5
        // and then 11, giving both names, and `at` ends at 12. Empty pieces are skipped.
        const std::size_t comma = std::min(options.locales.find(',', at), options.locales.size());
        if (comma > at)
            more.push_back(namedLocale(options.locales.substr(at, comma - at)));
        at = comma + 1;
    }

    std::vector<FileCheck> checks;
    std::string localeName;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& file = options.files[i];
        // Console boxes with no answers and no terminal: OK to everything.
        Session session({}, pinned);
        // Must be queued before LoadPDS runs, since the import gets its file by asking the file
        // dialog. Each file has a new session and dictionary, so no answer, record or "OK" carries
        // over from the previous one.
        session.choices->push(names[i]);
        const auto dictionary = std::make_shared<Dictionary>();
        const bool completed =
            runOperation(host, "LoadPDS", [&](clsWizDlgs& wizard) { wizard.LoadPDS(dictionary); });
        checks.push_back(summariseCheck(file, *session.transcript,
                                        completed && dictionary->exists(Variant(u"OK"))));
        // Asked while `session` is still alive, so that a locale pinned by --locale is the one
        // reported.
        const LocaleInfo used = localeProvider().userLocale();
        localeName = used.name;
        pds::NoteOptions noteOptions;
        noteOptions.locales = noteLocales(more, used);
        // This reference points into `checks` and would dangle after another push_back, so it is
        // taken anew for each file.
        FileCheck& check = checks.back();
        check.notes = pds::packageNotesOfFile(names[i], noteOptions);
        pds::settleStopNotes(check.notes, errorReportLines(check.transcript));
        if (options.schema && check.notes.loaded) {
            libxml2::Libxml2SchemaValidator validator;
            addSchemaFaults(check, validator.validate(names[i], packageSchema()));
        }
        // Text output appears file by file, whereas JSON is held back until the loop ends so that
        // it forms a single document.
        if (!options.json)
            printCheckMessages(host.out, check);
    }
    if (options.json) {
        host.out << checksToJson(checks, localeName).dump(2) << "\n";
    } else {
        printCheckSummary(host.out, checks, localeName, options.strict);
    }
    // Notes alone fail the run only under --strict: packages that all pass but carry one note exit
    // with 0 without it and 1 with it.
    return checksPassed(checks) && !(options.strict && anyNotes(checks)) ? kExitSuccess
                                                                         : kExitFailure;
}

}  // namespace kelvarin::cli
