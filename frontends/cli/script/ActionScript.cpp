// The action-script grammar.
#include "frontends/cli/script/ActionScript.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <utility>

#include "frontends/cli/UsageError.h"
#include "ui/Keys.h"

namespace kelvarin::cli {
namespace {

// Turns script text into ScriptAction values, one line at a time. forEachScriptStep cuts off a
// line, checks its encoding and gives it to a fresh LineParser, a cursor that hands out words or
// the rest of the line. parseAction chooses the action by the first word and pulls its operands in
// order, with parseKey for key names. A bad line is reported through LineParser::fail, which
// throws with the source name and line number, so the parse functions return no failure value.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads one line from left to right through m_pos, which only moves forward. The words it returns
// are views into the line and m_source is a reference, so the script text and the source name must
// outlive the parser.
class LineParser {
  public:
    LineParser(std::string_view line, long number, const std::string& source)
        : m_line(line), m_number(number), m_source(source) {}

    // The next word, or nullopt at the end of the line or at a comment.
    std::optional<std::string_view> word() {
        skipBlanks();
        // A # counts only at the start of a word: `click a#b` names a#b, while `click a #b` names
        // a. m_pos stays on the #, so later calls return nullopt too.
        if (m_pos == m_line.size() || m_line[m_pos] == '#')
            return std::nullopt;
        const std::size_t start = m_pos;
        while (m_pos < m_line.size() && !isBlank(m_line[m_pos]))
            ++m_pos;
        return m_line.substr(start, m_pos - start);
    }

    std::string_view required(const std::string& what) {
        const auto next = word();
        if (!next)
            fail("expected " + what);
        return *next;
    }

    int16_t number(std::string_view text, const std::string& what) const {
        int value = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The value is read as an int so that 40000 fails the range test instead of wrapping in
        // the cast below. Comparing end with the end of the text refuses 12x, where reading stops
        // at the x.
        if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
            value > INT16_MAX) {
            fail(what + " must be a whole number from 0 to 32767, not \"" + std::string(text) +
                 "\"");
        }
        return static_cast<int16_t>(value);
    }
    int16_t number(const std::string& what) { return number(required(what), what); }

    // Everything after the one blank that follows the last word read.
    std::string_view restAfterBlank() {
        // One blank is the separator and further ones belong to the text: with two blanks after
        // NAME, the text begins with a blank. At the end of the line the result is empty.
        if (m_pos < m_line.size() && isBlank(m_line[m_pos]))
            ++m_pos;
        return m_line.substr(m_pos);
    }

    // Everything after the blanks that follow the last word read.
    std::string_view restAfterBlanks() {
        skipBlanks();
        return m_line.substr(m_pos);
    }

    // Call this once an action has its operands. A trailing comment passes, because word() stops
    // at it.
    void end() {
        if (const auto extra = word())
            fail("unexpected \"" + std::string(*extra) + "\"");
    }

    // Being noreturn lets required() dereference its word after the check, and parseKey end
    // without a return value.
    [[noreturn]] void fail(const std::string& message) const {
        throw usageErrorAt(m_source, m_number, message);
    }

  private:
    void skipBlanks() {
        while (m_pos < m_line.size() && isBlank(m_line[m_pos]))
            ++m_pos;
    }

    std::string_view m_line;
    long m_number;
    const std::string& m_source;
    std::size_t m_pos = 0;
};

// Key names, with the platform's key codes; names compare ignoring letter case.
constexpr std::array<std::pair<std::string_view, int16_t>, 27> kKeyNames{{
    {"Backspace", 8},
    {"Tab", ui::keys::kTab},
    {"Enter", ui::keys::kReturn},
    {"Escape", ui::keys::kEscape},
    {"Space", ui::keys::kSpace},
    {"PageUp", ui::keys::kPageUp},
    {"PageDown", ui::keys::kPageDown},
    {"End", ui::keys::kEnd},
    {"Home", ui::keys::kHome},
    {"Left", ui::keys::kLeft},
    {"Up", ui::keys::kUp},
    {"Right", ui::keys::kRight},
    {"Down", ui::keys::kDown},
    {"Insert", 45},
    {"Delete", 46},
    {"F1", 112},
    {"F2", ui::keys::kF2},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
}};

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Strips the modifiers, then tries the remainder as a single letter or digit, and last as a name
// from kKeyNames.
action::KeyOn parseKey(Text control, std::string_view key, const LineParser& p) {
    action::KeyOn result{std::move(control)};
    constexpr std::array<std::pair<std::string_view, int16_t>, 3> kModifiers{{
        {"Shift+", ui::keys::kShiftMask},
        {"Ctrl+", ui::keys::kCtrlMask},
        {"Alt+", ui::keys::kAltMask},
    }};
    // A pass tests the prefixes in a fixed order, so Ctrl+Shift+F2 needs a second one: Shift+ was
    // tested before Ctrl+ was gone. Modifiers therefore combine in any order, and a repeated one
    // changes nothing.
    for (bool found = true; found && key.size() > 1;) {
        found = false;
        for (const auto& [prefix, mask] : kModifiers) {
            // The strict comparison makes a prefix leave at least one character, so "Shift+" alone
            // is kept whole and ends as an unknown key.
            if (key.size() > prefix.size() &&
                sameIgnoringCase(key.substr(0, prefix.size()), prefix)) {
                result.shift = static_cast<int16_t>(result.shift | mask);
                key.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    if (key.size() == 1) {
        const char c = key[0];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || (c >= '0' && c <= '9')) {
            // The code is that of the capital, so a and A both give 65, while typed keeps the case
            // written in the script.
            result.code = static_cast<int16_t>(letter && c >= 'a' ? c - 'a' + 'A' : c);
            result.typed = static_cast<char16_t>(c);
            return result;
        }
    }
    for (const auto& [keyName, code] : kKeyNames) {
        if (sameIgnoringCase(key, keyName)) {
            result.code = code;
            // Of the named keys only Space carries a character; Enter, Tab and the others go out
            // with 0.
            result.typed = code == ui::keys::kSpace ? u' ' : u'\0';
            return result;
        }
    }
    p.fail("unknown key \"" + std::string(key) +
           "\" (expected a letter, a digit or a key name such as Enter, F2, Down or PageUp)");
}

Text name(LineParser& p) {
    return fromUtf8(p.required("a control name"));
}

// Verbs match in exact case. The operands are read in the order they stand on the line, so the
// order of the p calls is part of the grammar.
ScriptAction parseAction(std::string_view verb, LineParser& p) {
    if (verb == "click") {
        Text control = name(p);
        const auto row = p.word();
        if (!row)
            return action::Click{std::move(control)};
        const auto col = p.word();
        // `click grid 2 3` is a cell click. With one extra word, digits as in `click grid 2` lead
        // to "expected COL" below, and anything else is reported here as a stray word.
        if (!col && row->find_first_not_of("0123456789") != std::string_view::npos) {
            p.fail("unexpected \"" + std::string(*row) +
                   "\" after the control name (a grid cell is clicked with click NAME ROW COL)");
        }
        const int16_t r = p.number(*row, "ROW");
        if (!col)
            p.fail("expected COL");
        const int16_t c = p.number(*col, "COL");
        p.end();
        return action::ClickCell{std::move(control), r, c};
    }
    if (verb == "type") {
        Text control = name(p);
        return action::Type{std::move(control), fromUtf8(p.restAfterBlank())};
    }
    if (verb == "file") {
        const std::string_view path = p.restAfterBlanks();
        // An empty path is how file-cancel is represented, so file must not produce one.
        if (path.empty())
            p.fail("file needs a PATH (file-cancel cancels the dialog)");
        return action::File{fromUtf8(path)};
    }
    ScriptAction result;
    if (verb == "pick") {
        Text control = name(p);
        result = action::Pick{std::move(control), p.number("INDEX")};
    } else if (verb == "spin") {
        Text control = name(p);
        const std::string_view direction = p.required("up or down");
        if (direction != "up" && direction != "down") {
            p.fail("expected up or down, not \"" + std::string(direction) + "\"");
        }
        result = action::Spin{std::move(control), direction == "up"};
    } else if (verb == "key") {
        const std::string_view first = p.required("CODE, or a control name and a KEY");
        // The word count decides the form: `key 13` is a code, but in `key 13 a` the 13 is a
        // control name.
        if (const auto key = p.word()) {
            result = parseKey(fromUtf8(first), *key, p);
        } else {
            result = action::Key{p.number(first, "CODE")};
        }
    } else if (verb == "scroll") {
        Text control = name(p);
        const std::string_view direction = p.required("top or left");
        if (direction != "top" && direction != "left") {
            p.fail("expected top or left, not \"" + std::string(direction) + "\"");
        }
        result = action::Scroll{std::move(control), direction == "top", p.number("N")};
    } else if (verb == "close") {
        result = action::Close{};
    } else if (verb == "answer") {
        const std::string_view answer = p.required("ok or cancel");
        if (answer != "ok" && answer != "cancel") {
            p.fail("expected ok or cancel, not \"" + std::string(answer) + "\"");
        }
        result = action::Answer{answer == "ok" ? MsgAnswer::Ok : MsgAnswer::Cancel};
    } else if (verb == "file-cancel") {
        result = action::File{};
    } else if (verb == "dump") {
        result = action::Dump{};
    } else {
        p.fail("unknown action \"" + std::string(verb) +
               "\" (expected click, type, pick, spin, key, scroll, close, answer, file, "
               "file-cancel or dump)");
    }
    // type and file never get here, since they have already taken the whole rest of the line.
    p.end();
    return result;
}

}  // namespace

// Exceptions thrown by step pass through and end the walk. The lines are views into script, which
// must stay unchanged until the call returns.
void forEachScriptStep(std::string_view script, const std::string& source,
                       const std::function<void(const ScriptStep&)>& step) {
    // Editors on Windows start UTF-8 files with a byte order mark; IN.json may have one too.
    if (script.starts_with("\xEF\xBB\xBF"))
        script.remove_prefix(3);
    long number = 0;
    // For "a\r\nb" the lines start at 0 and 3; the last has no line break, so start becomes 5,
    // past the size of 4, and the loop ends.
    for (std::size_t start = 0; start <= script.size(); ++number) {
        // LF, CR LF and CR alone each end a line.
        const auto newline = script.find_first_of("\r\n", start);
        // Without a further line break the count is huge, and substr cuts it to what is left.
        const std::string_view line = script.substr(start, newline - start);
        if (newline == std::string_view::npos)
            start = script.size() + 1;
        else if (script.compare(newline, 2, "\r\n") == 0)
            start = newline + 2;
        else
            start = newline + 1;

        LineParser p(line, number + 1, source);
        // A line must survive the trip to Text and back unchanged. This covers comments too, as it
        // comes before any word is read.
        if (toUtf8(fromUtf8(line)) != line)
            p.fail("the line is not valid UTF-8");
        // Blank and comment lines give no step but still count in the line number.
        if (const auto verb = p.word())
            step({number + 1, parseAction(*verb, p)});
    }
}

std::vector<ScriptStep> parseActionScript(std::string_view script, const std::string& source) {
    std::vector<ScriptStep> steps;
    forEachScriptStep(script, source, [&](const ScriptStep& step) { steps.push_back(step); });
    return steps;
}

}  // namespace kelvarin::cli
