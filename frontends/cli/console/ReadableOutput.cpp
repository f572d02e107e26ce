// Plain-text rendering of transcript entries and dictionary items.
#include "frontends/cli/console/ReadableOutput.h"

#include <algorithm>

#include "automation/Dictionary.h"
#include "frontends/cli/Overloaded.h"
#include "frontends/cli/console/PrintableText.h"
#include "frontends/cli/json/DictionaryJson.h"
#include "frontends/cli/json/ResultJson.h"

namespace kelvarin::cli {
namespace {

// Calls `line` for each line of the text, its control characters escaped; CR LF, CR and LF all
// end a line.
template <class LineHandler>
void forEachLine(const std::string& text, LineHandler&& line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        line(printable(std::string_view(text).substr(start, i - start)));
        // Stepping over the LF of a CR LF pair keeps it from ending a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The rest after the last break is passed on even when empty, so "a\n" gives "a" and "", and
    // an empty text gives one empty line.
    line(printable(std::string_view(text).substr(start)));
}

// The JSON string of the text, with what JSON leaves raw (C1 and bidirectional controls) escaped
// as JSON would escape it.
std::string quoted(const Text& text) {
    // The order matters: dump adds the quotes and escapes quotes, backslashes and C0 controls, and
    // printable then leaves those backslashes alone, so nothing is escaped twice.
    return printable(Json(toUtf8(text)).dump());
}

// A JSON value as JSON writes it, with the same escapes.
std::string shown(const Json& value) {
    return printable(value.dump());
}

// A control on one line: name, hidden/disabled when so, position and size, then what its kind has.
void printControl(std::ostream& out, const std::string& name, const Json& control) {
    out << "   " << printable(name);
    // A missing member counts as visible or enabled, so only an explicit false is printed.
    if (!control.value("visible", true))
        out << " hidden";
    if (!control.value("enabled", true))
        out << " disabled";
    out << " " << control.value("left", 0) << "," << control.value("top", 0) << " "
        << control.value("width", 0) << "x" << control.value("height", 0);
    // Whatever is left after the common members is printed by name, so a new member of a control
    // shows up here without a change to this function.
    for (const auto& [member, value] : control.items()) {
        if (member == "visible" || member == "enabled" || member == "left" || member == "top" ||
            member == "width" || member == "height") {
            continue;
        }
        out << " " << printable(member) << " " << shown(value);
    }
    out << "\n";
}

// A grid's position, then its cells row by row; bold cells between asterisks.
void printGrid(std::ostream& out, const std::string& name, const Json& grid) {
    out << "   grid " << printable(name) << ": " << grid.value("rows", 0) << " rows, current cell "
        << grid.value("row", 0) << "," << grid.value("col", 0) << ", top row "
        << grid.value("topRow", 0) << ", left column " << grid.value("leftCol", 0) << "\n";
    // Unlike value() above, operator[] on a const Json has no default for a missing key, so the
    // grid must hold both arrays.
    const Json& bold = grid["bold"];
    const Json& cells = grid["cells"];
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string line = "    ";
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            // The bold array lists [row, column] pairs counted from 0: [1,0] marks the first cell
            // of the second row. It is searched again for each cell.
            const bool isBold =
                std::find(bold.begin(), bold.end(), Json::array({r, c})) != bold.end();
            const std::string text = printable(cells[r][c].get<std::string>());
            // Cell text is escaped but not quoted, so a cell that itself contains " | " or
            // asterisks looks the same as the markup.
            line += (c == 0 ? " " : " | ") + (isBold ? "*" + text + "*" : text);
        }
        // Trailing spaces are dropped. In a row of one empty cell nothing but spaces is found,
        // npos + 1 wraps to 0, and an empty line is printed.
        out << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
    }
}

void printState(std::ostream& out, const Json& state) {
    // The state must have caption, focus, controls and grids, as each is read without a default.
    out << "== state " << shown(state["caption"]) << ", focus " << shown(state["focus"]) << "\n";
    for (const auto& [name, control] : state["controls"].items())
        printControl(out, name, control);
    for (const auto& [name, grid] : state["grids"].items())
        printGrid(out, name, grid);
}

void printEntry(std::ostream& out, const TranscriptEntry& entry) {
    // The visitor needs a handler for each alternative of TranscriptEntry; adding a record type
    // without one here stops the build.
    std::visit(Overloaded{
                   [&](const MessageRecord& m) { printMessage(out, m, true); },
                   [&](const FileDialogRecord& f) {
                       // An empty result is how a cancelled dialog is recorded, so it gets the
                       // bare word, while a chosen path is quoted and can't be mistaken for it.
                       out << "== file dialog " << quoted(f.title) << " ("
                           << printable(toUtf8(f.filter))
                           << "): " << (f.result.empty() ? "cancelled" : quoted(f.result)) << "\n";
                   },
                   [&](const HelpRecord& h) {
                       out << "== help " << quoted(h.file) << ", topic " << h.context << "\n";
                   },
                   [&](const StateRecord& s) { printState(out, s.state()); },
               },
               entry);
}

}  // namespace

std::string oneLine(const Text& text) {
    std::string result;
    bool first = true;
    forEachLine(toUtf8(text), [&](const std::string& line) {
        // A flag is used because result may still be empty after the first line: "\na" has to give
        // " / a".
        if (!first)
            result += " / ";
        result += line;
        first = false;
    });
    return result;
}

void printMessage(std::ostream& out, const MessageRecord& message, bool withAnswer) {
    out << "== message " << quoted(message.title) << " ("
        << (message.buttons == MsgButtons::OkCancel ? "OK, Cancel" : "OK");
    if (message.icon != MsgIcon::None)
        out << "; " << iconName(message.icon);
    out << ")";
    if (withAnswer)
        out << " answered " << answerName(message.answer);
    out << "\n";
    forEachLine(toUtf8(message.text), [&](const std::string& line) {
        // Blank lines get no indent, which keeps trailing spaces out of the output.
        out << (line.empty() ? "" : "   ") << line << "\n";
    });
}

void printTranscript(std::ostream& out, const Transcript& transcript) {
    for (const auto& entry : transcript.entries())
        printEntry(out, entry);
}

void printDictionary(std::ostream& out, const HostDictionary& dictionary) {
    const int32_t count = dictionary.count();
    out << "dictionary (" << count << (count == 1 ? " item" : " items") << "):\n";
    forEachTextKeyed(dictionary, [&](TextView key, const Variant& item) {
        // The key is escaped but not quoted. The value is already JSON text, so printable only has
        // to escape what JSON leaves raw.
        out << "  " << printable(toUtf8(key)) << " (" << varTypeName(item.type())
            << ") = " << printable(valueJsonText(item)) << "\n";
    });
}

}  // namespace kelvarin::cli
