// Plain-text rendering of transcript entries and dictionary items.
#include "frontends/cli/ReadableOutput.h"

#include "frontends/cli/DictionaryJson.h"
#include "frontends/cli/Overloaded.h"

namespace kelvarin::cli {
namespace {

// Calls `line` for each line of the text; CR LF, CR and LF all end a line.
template <class LineHandler>
void forEachLine(const std::string& text, LineHandler&& line) {
    // `start` is the first byte of the current line. For "a\r\nb" the CR at 1 yields "a", the LF
    // at 2 is skipped, `start` becomes 3 and the call after the loop yields "b".
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        line(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Runs even when nothing is left, so an empty text gives one empty line and a text ending in a
    // break gives an empty last line.
    line(text.substr(start));
}

// The JSON string form escapes quotes and line breaks, so a title or path stays on one output
// line.
std::string quoted(const Text& text) { return Json(toUtf8(text)).dump(); }

}  // namespace

std::string oneLine(const Text& text) {
    std::string result;
    bool first = true;
    // "A\r\nB" becomes "A / B". The `first` flag, rather than a test for an empty result, keeps
    // the separator when the text starts with a line break: "\nB" gives " / B".
    forEachLine(toUtf8(text), [&](const std::string& line) {
        if (!first) result += " / ";
        result += line;
        first = false;
    });
    return result;
}

void printMessage(std::ostream& out, const MessageRecord& message, bool withAnswer) {
    out << "== message " << quoted(message.title) << " ("
        << (message.buttons == MsgButtons::OkCancel ? "OK, Cancel" : "OK");
    if (message.icon != MsgIcon::None) out << "; " << iconName(message.icon);
    out << ")";
    if (withAnswer) out << " answered " << answerName(message.answer);
    out << "\n";
    forEachLine(toUtf8(message.text), [&](const std::string& line) {
        // Empty lines get no indent, which avoids trailing blanks in the output.
        out << (line.empty() ? "" : "   ") << line << "\n";
    });
}

void printTranscriptEntry(std::ostream& out, const TranscriptEntry& entry) {
    // There is no catch-all handler, so a new entry type without a handler of its own fails to
    // compile here.
    std::visit(Overloaded{
                   [&](const MessageRecord& m) { printMessage(out, m, true); },
                   [&](const FileDialogRecord& f) {
                       out << "== file dialog " << quoted(f.title) << " (" << toUtf8(f.filter)
                           << "): " << (f.result.empty() ? "cancelled" : quoted(f.result))
                           << "\n";
                   },
                   [&](const HelpRecord& h) {
                       out << "== help " << quoted(h.file) << ", topic " << h.context << "\n";
                   },
                   [&](const StateRecord& s) { out << "== state " << s.state.dump(2) << "\n"; },
               },
               entry);
}

void printTranscript(std::ostream& out, const Transcript& transcript) {
    for (const auto& entry : transcript.entries()) printTranscriptEntry(out, entry);
}

void printDictionary(std::ostream& out, const HostDictionary& dictionary) {
    const auto keys = dictionary.keys();
    const auto items = dictionary.items();
    out << "dictionary (" << keys.size() << (keys.size() == 1 ? " item" : " items") << "):\n";
    // Keys and items are matched by position: items[i] must be the value stored under keys[i].
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out << "  " << toUtf8(keys[i].bstr()) << " (" << varTypeName(items[i].type())
            << ") = " << valueToJson(items[i]).dump() << "\n";
    }
}

}  // namespace kelvarin::cli
