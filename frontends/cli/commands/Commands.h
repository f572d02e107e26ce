// The operations of the host program, each run to its exit status.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvarin::cli {

class OnScreenToolkit;

struct HostContext {
    std::string root;                   // passed to SetHelpFile
    OnScreenToolkit* screen = nullptr;  // null: headless
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool interactive = false;  // `in` is a terminal a person can answer boxes from
};

struct ImportOptions {
    std::string file;                    // empty: the file dialog decides
    std::string dict;                    // IN.json; empty: an empty dictionary
    std::optional<std::string> answers;  // --answers, as given
    bool json = false;
};

struct EditOptions {
    std::string dict;
    std::string script;    // empty: on screen when there is a screen, else closed at once
    int16_t function = 0;  // > 0: edit that function of an import's output
    bool json = false;
};

struct ExportOptions {
    std::string dict;
    std::string output;    // -o; empty: standard output
    int16_t function = 0;  // > 0: only that function
};

struct TopicOptions {
    int16_t topic = 0;  // the help context number
    bool json = false;
};

struct CheckOptions {
    std::vector<std::string> files;
    bool json = false;
    std::string locale;   // --locale; empty: the process locale
    std::string locales;  // --locales: more locales a DEFAULT is read under, separated by commas
    bool strict = false;  // notes count as faults
    bool schema = false;  // also validate against the published schema
};

// Each returns the exit status. Faults in the input raise UsageError before anything is shown
// (an action the dialog refuses raises it while the dialog runs); nothing else escapes.
int runImport(const ImportOptions& options, const HostContext& host);
int runEdit(const EditOptions& options, const HostContext& host);
int runCheck(const CheckOptions& options, const HostContext& host);
int runExport(const ExportOptions& options, const HostContext& host);
// 0 when the help topic was opened, 1 when help is not available or OpenTopic failed.
int runTopic(const TopicOptions& options, const HostContext& host);

}  // namespace kelvarin::cli
