// Reads the results of one bench/run (Google Benchmark JSON files and the probe's key=value
// lines) and prints them as one Markdown table, each figure beside its target.
//
//   kelvarin_bench_table IMPORT.json EDITOR.json CONVERSIONS.json PROBE.txt
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kelvarin::bench {
namespace {

using nlohmann::json;

// The import and editor targets the table checks each run against.
constexpr double kMaxImportRatio = 1.3;
// Only the clean import of exactly this many functions is judged against kMaxImportRatio. Rows of
// other sizes show their ratio with the target and status left blank.
constexpr int kRatioFunctions = 10'000;
constexpr double kMaxBytesPerInputByte = 12.0;
constexpr double kMaxEditorOpMicros = 1'000.0;
// Opening the editor and its OK at 1,000 + 1,000 rows, each; about 4 million instructions.
constexpr double kMaxEditorLoadOkMicros = 500.0;
// The program end to end: import --json against a bare parse in its own process, its peak
// memory per input byte, and an edit of 2,000 + 2,000 rows.
constexpr double kMaxProgramRatio = 1.3;
// Measured as the max RSS of the whole process divided by the package's bytes. programRows judges
// it at 10,000 functions, usersRows at each size that was probed.
constexpr double kMaxProgramBytesPerInputByte = 8.0;
// An exclusive limit, unlike the ratios: an edit of exactly 0.1 s is a miss. duration writes it in
// the table as "100.0 ms".
constexpr double kMaxEditSeconds = 0.1;
// Peak memory of any action script: a small multiple of the 16 MiB script limit.
constexpr double kMaxScriptPeakMiB = 64.0;
// Five million a second leaves 200 ns for one conversion.
constexpr double kMinConversionsPerSecond = 5e6;
// LoadPDS in a process of its own: its instructions against the tree parse's.
constexpr double kMaxLoadPdsInstructionRatio = 1.0;
// Cost per function "flat": the largest full import within this factor of the smallest.
constexpr double kFlatFactor = 1.5;
// Instructions per function "linear": within this factor from 1,000 to 10,000 functions.
constexpr double kLinearFactor = 1.05;

// The runs by name; with repetitions, their medians under the plain run name.
std::map<std::string, json> benchmarksIn(const std::string& file) {
    // A file that cannot be opened reads as empty input. json::parse throws on that, and main
    // turns the exception into exit code 1.
    std::ifstream in(file);
    const json document = json::parse(in);
    std::map<std::string, json> byName;
    for (const json& b : document.at("benchmarks")) {
        // An entry without run_type counts as a plain iteration. Aggregates other than the median,
        // such as the mean or the deviation, match the outer test but not the inner one and are
        // dropped.
        if (b.value("run_type", "iteration") == "aggregate") {
            if (b.value("aggregate_name", "") == "median")
                byName[b.at("run_name").get<std::string>()] = b;
        } else if (!byName.contains(b.at("name").get<std::string>())) {
            // The first plain entry under a name is kept and never replaces a stored median, while
            // a median that comes later overwrites it. So the median wins whichever order the file
            // has.
            byName[b.at("name").get<std::string>()] = b;
        }
    }
    return byName;
}

// Splits at white space, so several key=value words may share a line. Words without '=' are
// skipped and a repeated key keeps its last value. A value that does not start with a number makes
// std::stod throw. A file that cannot be opened gives an empty map, and the first p.at in
// probeRows then throws.
std::map<std::string, double> probeValues(const std::string& file) {
    std::map<std::string, double> values;
    std::ifstream in(file);
    std::string word;
    while (in >> word) {
        const auto equals = word.find('=');
        if (equals != std::string::npos)
            values[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
    }
    return values;
}

// The time of one iteration in seconds, whatever unit the benchmark reported.
double seconds(const json& b) {
    // A unit other than "ms", "us" or "s" is scaled as nanoseconds. A real_time of 250 in "us"
    // becomes 0.00025.
    const std::string unit = b.value("time_unit", "ns");
    const double scale = unit == "ms" ? 1e-3 : unit == "us" ? 1e-6 : unit == "s" ? 1.0 : 1e-9;
    return b.at("real_time").get<double>() * scale;
}

// snprintf writes at most 63 characters and the terminator, so a very long number is cut short and
// cannot run past the buffer.
std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// 12345678 as "12,345,678".
std::string grouped(double value) {
    // The sign is taken off first so that it does not count as a digit when the commas are placed.
    // Rounding comes before formatting because std::round takes halves away from zero: 1234.5
    // gives "1,235".
    const std::string digits = fixed(std::round(std::fabs(value)), 0);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three. For the
        // eight digits of 12345678 that is before index 2 (six left) and index 5 (three left). The
        // test i > 0 keeps "123" from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string duration(double s) {
    if (s >= 1.0)
        return fixed(s, 2) + " s";
    if (s >= 1e-3)
        return fixed(s * 1e3, 1) + " ms";
    return fixed(s * 1e6, 1) + " µs";
}

// A missed target shows only as bold text in the table; it does not change the exit code, which
// stays 0.
std::string verdict(bool met) {
    return met ? "met" : "**missed**";
}

// The fields stand in the column order of Table::print, with baseline under "Beside" and status
// under the empty heading. Rows are built by position from strings, so swapping two fields would
// still compile and put text under the wrong heading.
struct Row {
    std::string what, measured, perUnit, baseline, target, status;
};

// Collects the rows in the order they are added and writes nothing until print. As main prints
// last, a missing key or a bad file leaves standard output empty instead of holding half a table.
class Table {
  public:
    void add(Row row) { m_rows.push_back(std::move(row)); }
    void print() const {
        std::cout << "| What | Measured | Per unit | Beside | Target | |\n"
                     "|---|---|---|---|---|---|\n";
        for (const Row& r : m_rows) {
            std::cout << "| " << r.what << " | " << r.measured << " | " << r.perUnit << " | "
                      << r.baseline << " | " << r.target << " | " << r.status << " |\n";
        }
    }

  private:
    std::vector<Row> m_rows;
};

// An import run joined to the bare parse with the same arguments. The function count comes from
// the benchmark's own counter, not from its name.
struct ImportRun {
    double functions;
    bool faulty;
    json import;
    json parse;
};

// The import runs with their bare parse, by size, the faulty package after the clean one.
std::vector<ImportRun> importRuns(const std::map<std::string, json>& runs) {
    // Runs without a "functions" counter and imports with no matching parse are left out, so
    // importRows can divide the two times without checking again.
    std::vector<ImportRun> found;
    for (const auto& [name, import] : runs) {
        if (name.rfind("Import/", 0) != 0 || !import.contains("functions"))
            continue;
        // All that follows the prefix must agree, not just the size: Import/1000/10/x is paired
        // with BareParse/1000/10/x.
        const std::string args = name.substr(std::string("Import/").size());
        const auto parse = runs.find("BareParse/" + args);
        if (parse == runs.end() || !parse->second.contains("functions"))
            continue;
        // The slashes on both sides matter: they keep sizes such as 1000 or 10000 from being taken
        // for the argument 10 that marks a faulty package.
        found.push_back({import.at("functions").get<double>(),
                         args.find("/10/") != std::string::npos, import, parse->second});
    }
    // The map is ordered by text, where "10000" comes before "3000", so the runs are sorted again
    // by number. importRows depends on this order to find the smallest and the largest size.
    std::sort(found.begin(), found.end(), [](const ImportRun& a, const ImportRun& b) {
        return a.functions != b.functions ? a.functions < b.functions : !a.faulty && b.faulty;
    });
    return found;
}

void importRows(Table& table, const std::map<std::string, json>& runs) {
    // These hold the time per function at the smallest and at the largest size, not the lowest and
    // highest times.
    std::optional<double> smallest, largest;
    for (const ImportRun& run : importRuns(runs)) {
        const double n = run.functions;
        const double bytes = run.import.at("file_bytes").get<double>();
        // Such a run gets the note about the 16-bit count and stays out of the scaling check,
        // since its time divided by n is not the cost of loading n functions.
        const bool beyondCount = n > 32'767;
        const double importSeconds = seconds(run.import);
        const double parseSeconds = seconds(run.parse);
        const double ratio = importSeconds / parseSeconds;
        std::string what =
            "Import, " + grouped(n) + " functions (" + fixed(bytes / 1e6, 1) + " MB)";
        if (run.faulty)
            what += ", one in ten skipped";
        if (beyondCount)
            what += ": stops at the 32,768th (16-bit count, error 6), nothing loaded";
        // Whole numbers of this size are exact in a double, so == picks out the run. The faulty
        // package of the same size is shown without a verdict.
        const bool ratioRow = n == kRatioFunctions && !run.faulty;
        table.add({what,
                   duration(importSeconds) + "; " + fixed(bytes / 1e6 / importSeconds, 1) +
                       " MB/s; " + grouped(n / importSeconds) + " functions/s",
                   duration(importSeconds / n) + " per function",
                   "bare parse " + duration(parseSeconds) + " (" +
                       fixed(bytes / 1e6 / parseSeconds, 1) + " MB/s): **" + fixed(ratio, 2) +
                       "×**",
                   ratioRow ? "≤ " + fixed(kMaxImportRatio, 1) + "× bare parse" : "",
                   ratioRow ? verdict(ratio <= kMaxImportRatio) : ""});
        // From 1,000 on: at 100 functions the fixed cost of an import (the chooser, the
        // document, the summary) is still a visible part of each function's share.
        if (!run.faulty && !beyondCount && n >= 1'000) {
            // The runs arrive in order of size, so the first one that qualifies stays in smallest
            // and the last one remains in largest.
            if (!smallest)
                smallest = importSeconds / n;
            largest = importSeconds / n;
        }
    }
    // No row is added when no run qualified. With a single run both values are equal and the
    // growth is 1. As an example, 2.0 µs per function at the small end and 2.6 µs at the large end
    // give 1.30, within the factor of 1.5. The sizes in the label are fixed text and must be
    // changed along with the benchmark's sizes.
    if (smallest && largest) {
        const double growth = *largest / *smallest;
        table.add({"Import scaling, 1,000 to 30,000 functions (time)",
                   fixed(growth, 2) + "× the time per function", "", "",
                   "flat (within " + fixed(kFlatFactor, 1) + "×)", verdict(growth <= kFlatFactor)});
    }
}

// Every key read here is required: p.at throws on a missing one and no table is printed.
// programRows and usersRows instead skip a group whose leading key is absent.
void probeRows(Table& table, const std::map<std::string, double>& p) {
    const double bytes = p.at("peak_bytes");
    // The probe reports KiB, while the table shows decimal GB. For a package of 100,000,000 bytes,
    // a peak of 976,563 KiB is 1,000,000,512 bytes, shown as "1.00 GB" and 10.0 bytes per input
    // byte.
    const double importPeak = p.at("peak_import_kib") * 1024.0;
    const double parsePeak = p.at("peak_parse_kib") * 1024.0;
    table.add({"Peak memory, import of a " + fixed(bytes / 1e6, 0) + " MB package (" +
                   grouped(p.at("peak_functions")) + " functions)",
               fixed(importPeak / 1e9, 2) + " GB max RSS",
               fixed(importPeak / bytes, 1) + " bytes per input byte",
               "bare parse " + fixed(parsePeak / bytes, 1) + " bytes per input byte",
               "≤ " + fixed(kMaxBytesPerInputByte, 0) + " bytes per input byte",
               verdict(importPeak / bytes <= kMaxBytesPerInputByte)});
    // cg_functions is the size behind cg_import, cg_read and cg_parse, and also the base for the
    // growth in the next row. This row has no target.
    const double n = p.at("cg_functions");
    table.add({"Instructions (callgrind), import of " + grouped(n) + " functions",
               grouped(p.at("cg_import")) + " (reading alone " + grouped(p.at("cg_read")) + ")",
               grouped(p.at("cg_import") / n) + " per function",
               "bare parse " + grouped(p.at("cg_parse")) + ": " +
                   fixed(p.at("cg_import") / p.at("cg_parse"), 2) + "× (reading " +
                   fixed(p.at("cg_read") / p.at("cg_parse"), 2) + "×)",
               "", ""});
    const double large = p.at("cg_large_functions");
    // Compares costs per function, so a strictly linear import gives 1.000. With 50,000,000
    // instructions for 1,000 functions and 510,000,000 for 10,000, the costs are 50,000 and 51,000
    // and the growth is 1.020, within 1.05.
    const double growth = (p.at("cg_large_import") / large) / (p.at("cg_import") / n);
    table.add({"Instructions (callgrind), import of " + grouped(large) + " functions",
               grouped(p.at("cg_large_import")),
               grouped(p.at("cg_large_import") / large) + " per function",
               fixed(growth, 3) + "× the instructions per function of " + grouped(n), "linear",
               verdict(growth <= kLinearFactor)});
}

// The program rows, from kelvarin_program_bench and callgrind: NAME_wall_s, NAME_ratio_wall ...
void programRows(Table& table, const std::map<std::string, double>& p) {
    // A size is skipped when its json_N_wall_s is absent. Once that key is there, the json, text
    // and callgrind keys of the same size must all be there too, or p.at throws.
    for (const int n : {1'000, 10'000}) {
        const std::string size = std::to_string(n);
        if (!p.contains("json_" + size + "_wall_s"))
            continue;
        const double bytes = p.at("program_" + size + "_bytes");
        // Builds its keys as kind, size and measure, such as json_1000_ratio_wall. target only
        // decides whether the row is judged; the CPU ratio is shown but never judged.
        const auto importRow = [&](const std::string& kind, const std::string& what, bool target) {
            const double ratio = p.at(kind + "_" + size + "_ratio_wall");
            const double cpuRatio = p.at(kind + "_" + size + "_ratio_cpu");
            table.add({what + ", " + grouped(n) + " functions (" + fixed(bytes / 1e6, 1) +
                           " MB), whole process",
                       duration(p.at(kind + "_" + size + "_wall_s")) + " (CPU " +
                           duration(p.at(kind + "_" + size + "_cpu_s")) + ")",
                       fixed(p.at(kind + "_" + size + "_maxrss_kib") * 1024.0 / bytes, 1) +
                           " bytes per input byte",
                       "bare parse " + duration(p.at(kind + "_" + size + "_base_wall_s")) + ": **" +
                           fixed(ratio, 2) + "×** (CPU " + fixed(cpuRatio, 2) + "×)",
                       target ? "≤ " + fixed(kMaxProgramRatio, 1) + "× bare parse" : "",
                       target ? verdict(ratio <= kMaxProgramRatio) : ""});
        };
        importRow("json", "`kelvarin import F --json`", true);
        importRow("text", "`kelvarin import F` (output for people)", false);
        // The same limit is applied to the instructions as to the wall time above, in a row of its
        // own, so one can be met while the other is missed.
        const double instructions = p.at("cg_json_" + size);
        const double bare = p.at("cg_bare_" + size);
        table.add(
            {"Instructions (callgrind), `kelvarin import F --json`, " + grouped(n) + " functions",
             grouped(instructions), grouped(instructions / n) + " per function",
             "bare parse " + grouped(bare) + ": **" + fixed(instructions / bare, 2) + "×**",
             "≤ " + fixed(kMaxProgramRatio, 1) + "× bare parse",
             verdict(instructions / bare <= kMaxProgramRatio)});
        // importRow already shows the bytes per input byte for both sizes; only the larger one
        // gets a row with a verdict.
        if (n == 10'000) {
            const double perByte = p.at("json_" + size + "_maxrss_kib") * 1024.0 / bytes;
            table.add({"Peak memory, `kelvarin import F --json`, " + grouped(n) + " functions",
                       fixed(p.at("json_" + size + "_maxrss_kib") / 1024.0, 1) + " MiB max RSS",
                       fixed(perByte, 1) + " bytes per input byte",
                       "bare parse " +
                           fixed(p.at("json_" + size + "_base_maxrss_kib") * 1024.0 / bytes, 1) +
                           " bytes per input byte",
                       "≤ " + fixed(kMaxProgramBytesPerInputByte, 0) + " bytes per input byte",
                       verdict(perByte <= kMaxProgramBytesPerInputByte)});
        }
    }
    if (p.contains("edit_2000_wall_s")) {
        const double wall = p.at("edit_2000_wall_s");
        table.add(
            {"`kelvarin edit --dict D --script S --json`, 2,000 parameters + 2,000 "
             "properties, OK (whole process)",
             duration(wall) + " (CPU " + duration(p.at("edit_2000_cpu_s")) + ")", "", "",
             "< " + duration(kMaxEditSeconds), verdict(wall < kMaxEditSeconds)});
    }
    // 1,024 KiB make one MiB, so a peak of 65,536 KiB is exactly 64 and still met. There is no
    // bare parse to compare with, so the wall time fills the "Beside" column.
    if (p.contains("dumps_200000_maxrss_kib")) {
        const double peakMiB = p.at("dumps_200000_maxrss_kib") / 1024.0;
        table.add(
            {"`kelvarin edit --script S --json`, S 200,000 `dump` lines (1 MB), stopped "
             "at the transcript's limit (whole process)",
             fixed(peakMiB, 1) + " MiB max RSS", "",
             duration(p.at("dumps_200000_wall_s")) + " wall",
             "≤ " + fixed(kMaxScriptPeakMiB, 0) + " MiB", verdict(peakMiB <= kMaxScriptPeakMiB)});
    }
}

// The users' package shape, from kelvarin_program_bench and callgrind: users_json_N_wall_s,
// cg_users_json_N ... Every row gives the time and the instruction count beside the tree parse's.
void usersRows(Table& table, const std::map<std::string, double>& p) {
    // As in programRows, one key decides whether a size is present, and the other keys of that
    // size are then required.
    for (const int n : {1'000, 10'000, 30'000}) {
        const std::string size = std::to_string(n);
        if (!p.contains("users_json_" + size + "_wall_s"))
            continue;
        // The callgrind keys end with the size, as in cg_users_parse_1000, while the timed keys
        // have it before the measure, as in users_json_1000_wall_s. This helper serves only the
        // first form.
        const auto at = [&](const std::string& name) { return p.at(name + "_" + size); };
        const double bytes = p.at("users_" + size + "_bytes");
        const std::string package =
            grouped(n) + " functions of users' shape (" + fixed(bytes / 1e6, 1) + " MB)";
        // The divisor for the instruction ratio of each row below, so those rows can be compared
        // with one another within a size.
        const double parseInstructions = at("cg_users_parse");
        // One row of a process timed beside the tree parse, its instructions beside the parse's.
        const auto row = [&](const std::string& what, const std::string& kind,
                             const std::string& instructions, double maxTimeRatio,
                             double maxInstructionRatio) {
            // kind selects the timed keys and instructions the callgrind key. They are passed
            // separately and must name the same process, or the row would mix two measurements.
            const std::string timed = "users_" + kind + "_" + size;
            const double ratio = p.at(timed + "_ratio_wall");
            const double count = at(instructions);
            const double countRatio = count / parseInstructions;
            std::string target, status;
            // A limit of 0 means none. With a time limit both ratios must hold: 1.2 in time and
            // 1.4 in instructions against 1.3 is a miss. With only an instruction limit the time
            // is shown but not judged. With neither, target and status stay blank.
            if (maxTimeRatio > 0) {
                // The text quotes maxTimeRatio for both measures, so a caller that sets a time
                // limit must pass the same number twice.
                target = "≤ " + fixed(maxTimeRatio, 1) + "× in time and instructions";
                status = verdict(ratio <= maxTimeRatio && countRatio <= maxInstructionRatio);
            } else if (maxInstructionRatio > 0) {
                target = "≤ " + fixed(maxInstructionRatio, 1) + "× in instructions";
                status = verdict(countRatio <= maxInstructionRatio);
            }
            table.add({what + ", " + package,
                       duration(p.at(timed + "_wall_s")) + " (CPU " +
                           duration(p.at(timed + "_cpu_s")) + "); " + grouped(count) +
                           " instructions",
                       grouped(count / n) + " instructions per function",
                       "tree parse " + duration(p.at(timed + "_base_wall_s")) + ", " +
                           grouped(parseInstructions) + " instructions: **" + fixed(ratio, 2) +
                           "×** in time, **" + fixed(countRatio, 2) + "×** in instructions",
                       target, status});
        };
        row("`kelvarin import F --answers \"\" --json`", "json", "cg_users_json", kMaxProgramRatio,
            kMaxProgramRatio);
        // Bytes, so that the same value serves the MiB figure and the ratio to the input size.
        const double peak = p.at("users_json_" + size + "_maxrss_kib") * 1024.0;
        table.add({"Peak memory, `kelvarin import F --json`, " + package,
                   fixed(peak / 1048576.0, 1) + " MiB max RSS",
                   fixed(peak / bytes, 1) + " bytes per input byte",
                   "tree parse " +
                       fixed(p.at("users_json_" + size + "_base_maxrss_kib") * 1024.0 / bytes, 1) +
                       " bytes per input byte",
                   "≤ " + fixed(kMaxProgramBytesPerInputByte, 0) + " bytes per input byte",
                   verdict(peak / bytes <= kMaxProgramBytesPerInputByte)});
        // Judged by instructions alone: at a limit of 1.0, LoadPDS may execute no more of them
        // than the tree parse does.
        row("LoadPDS in a process of its own (reading alone " + grouped(at("cg_users_read")) +
                " instructions)",
            "import", "cg_users_import", 0, kMaxLoadPdsInstructionRatio);
        // A reference row without a target, showing how much of the parse is tokenizing.
        row("No-op SAX parse (libxml2's tokenizer alone)", "sax", "cg_users_sax", 0, 0);
    }
}

void editorRows(Table& table, const std::map<std::string, json>& runs,
                const std::map<std::string, double>& probe) {
    // The order here is the order of the groups in the table. Within a group the rows follow the
    // text order of the benchmark names, not the number of rows.
    const std::pair<const char*, const char*> ops[] = {
        {"Load/", "load (open the editor)"},
        {"Add/param/", "Add a parameter"},
        {"Add/prop/", "Add a property"},
        {"CommitName/param/", "commit a parameter name"},
        {"CommitName/prop/", "commit a property name"},
        {"Move/param/", "Move a parameter"},
        {"Move/prop/", "Move a property"},
        {"Ok/", "OK (checks, writes the function)"},
    };
    for (const auto& [prefix, label] : ops) {
        for (const auto& [name, b] : runs) {
            // Google Benchmark adds "manual_time" to the name of a run that sets its own times,
            // and real_time then holds those times. std::stod below stops at the next slash, so
            // "Load/1000/manual_time" gives 1,000 rows.
            if (name.rfind(prefix, 0) != 0 || name.find("manual_time") == std::string::npos)
                continue;
            // The benchmark's argument, after the prefix, is the number of rows of each grid.
            const std::string rows = grouped(std::stod(name.substr(std::strlen(prefix))));
            const double micros = seconds(b) * 1e6;
            // Load and OK carry their instruction counts and the tighter target.
            const std::string counted = prefix == std::string("Load/") ? "cg_editor_load"
                                        : prefix == std::string("Ok/") ? "cg_editor_ok"
                                                                       : "";
            // When the probe has no instruction count, a Load or OK run falls through to the
            // general row and its limit of 1 ms.
            if (!counted.empty() && probe.contains(counted)) {
                table.add(
                    {"Editor, " + rows + " parameters + " + rows + " properties: " + label,
                     duration(seconds(b)) + "; " + grouped(probe.at(counted)) + " instructions", "",
                     "", "≤ " + duration(kMaxEditorLoadOkMicros * 1e-6),
                     verdict(micros <= kMaxEditorLoadOkMicros)});
                // Without this the run would get a second row with the looser target.
                continue;
            }
            // "< 1 ms" is fixed text and must be changed together with kMaxEditorOpMicros. The
            // limit is exclusive here but inclusive for Load and OK above.
            table.add({"Editor, " + rows + " parameters + " + rows + " properties: " + label,
                       duration(seconds(b)), "", "", "< 1 ms",
                       verdict(micros < kMaxEditorOpMicros)});
        }
    }
}

// Takes every run in the file without a filter on the name, so each must report items_per_second
// or at throws. The locale is the run's label, and the operation is the name up to the first
// slash: "ParseDate/1" gives "ParseDate".
void conversionRows(Table& table, const std::map<std::string, json>& runs) {
    for (const auto& [name, b] : runs) {
        const std::string locale = b.value("label", "");
        const std::string op = name.substr(0, name.find('/'));
        const double perSecond = b.at("items_per_second").get<double>();
        table.add({"Conversions: " + op + ", " + locale, grouped(perSecond) + " per second",
                   duration(seconds(b)) + " each", "",
                   "≥ " + grouped(kMinConversionsPerSecond) + " per second",
                   verdict(perSecond >= kMinConversionsPerSecond)});
    }
}

}  // namespace
}  // namespace kelvarin::bench

int main(int argc, char** argv) {
    using namespace kelvarin::bench;
    // Exit code 2 stands for a wrong call and 1 for a file that cannot be read or lacks a value.
    if (argc != 5) {
        std::cerr
            << "usage: kelvarin_bench_table IMPORT.json EDITOR.json CONVERSIONS.json PROBE.txt\n";
        return 2;
    }
    try {
        Table table;
        // The order of these calls is the order of the table, which differs from the order of the
        // arguments: the probe's file comes fourth but fills the rows after the imports.
        importRows(table, benchmarksIn(argv[1]));
        probeRows(table, probeValues(argv[4]));
        programRows(table, probeValues(argv[4]));
        usersRows(table, probeValues(argv[4]));
        editorRows(table, benchmarksIn(argv[2]), probeValues(argv[4]));
        conversionRows(table, benchmarksIn(argv[3]));
        table.print();
    } catch (const std::exception& e) {
        std::cerr << "kelvarin_bench_table: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
