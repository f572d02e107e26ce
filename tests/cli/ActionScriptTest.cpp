// The action-script grammar: what each line becomes, and the first bad line's report.
#include <gtest/gtest.h>

#include "frontends/cli/UsageError.h"
#include "frontends/cli/script/ActionScript.h"

namespace kelvarin::cli {
namespace {

// Returns the single action of a one-step script as type T. A wrong kind makes std::get throw and
// an empty list makes at(0) throw, so a call whose result is dropped, as for close and dump, still
// checks the kind.
template <class T>
T only(const std::vector<ScriptStep>& steps) {
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; at(0) then covers
    // the empty case.
    EXPECT_EQ(steps.size(), 1u);
    return std::get<T>(steps.at(0).action);
}

std::vector<ScriptStep> parse(std::string_view script) {
    // The name s.txt is what the error messages put ahead of the line number, as in "s.txt:2:".
    return parseActionScript(script, "s.txt");
}

TEST(ActionScript, EachActionAndItsArguments) {
    EXPECT_EQ(only<action::Click>(parse("click cmdAddParam")).name, u"cmdAddParam");
    // The number of arguments picks the action: click with a name alone is a Click, with row and
    // column a ClickCell.
    const auto cell = only<action::ClickCell>(parse("click grdParams 2 3"));
    EXPECT_EQ(cell.name, u"grdParams");
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.col, 3);
    EXPECT_EQ(only<action::Pick>(parse("pick cbxRFunc 0")).index, 0);
    EXPECT_TRUE(only<action::Spin>(parse("spin updRepeat up")).up);
    EXPECT_FALSE(only<action::Spin>(parse("spin updRepeat down")).up);
    EXPECT_EQ(only<action::Key>(parse("key 27")).code, 27);
    only<action::Close>(parse("close"));
    only<action::Dump>(parse("dump"));
    EXPECT_EQ(only<action::Answer>(parse("answer cancel")).answer, MsgAnswer::Cancel);
    EXPECT_EQ(only<action::Answer>(parse("answer ok")).answer, MsgAnswer::Ok);
    // file-cancel shares the File action and is told apart by its empty path, which works because
    // file without a path is refused.
    EXPECT_EQ(only<action::File>(parse("file-cancel")).path, u"");
}

TEST(ActionScript, KeysOnAControlByNameOrCharacter) {
    struct Row {
        const char* line;
        int16_t code;
        int16_t shift;
        char16_t typed;
    };
    // Shift is a bit mask: Shift 1, Ctrl 2, Alt 4, so Shift+Ctrl gives 3. Letters use the code of
    // the upper-case form, so x and X are both 88 with shift 0 and differ only in typed. typed
    // stays 0 for keys that enter no character; Enter counts among them, Space does not.
    const Row rows[] = {
        {"key grdParams Down", 40, 0, 0},
        {"key grdParams pageup", 33, 0, 0},
        {"key grdParams F2", 113, 0, 0},
        {"key grdParams Enter", 13, 0, 0},
        {"key grdParams Space", 32, 0, u' '},
        {"key grdParams Ctrl+Home", 36, 2, 0},
        {"key grdParams Shift+Ctrl+End", 35, 3, 0},
        {"key grdParams x", 88, 0, u'x'},
        {"key grdParams X", 88, 0, u'X'},
        {"key grdParams 7", 55, 0, u'7'},
        {"key grdParams Alt+g", 71, 4, u'g'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const auto key = only<action::KeyOn>(parse(row.line));
        EXPECT_EQ(key.name, u"grdParams");
        EXPECT_EQ(key.code, row.code);
        EXPECT_EQ(key.shift, row.shift);
        EXPECT_EQ(key.typed, row.typed);
    }
    const auto top = only<action::Scroll>(parse("scroll grdProps top 3"));
    EXPECT_EQ(top.name, u"grdProps");
    EXPECT_TRUE(top.vertical);
    EXPECT_EQ(top.position, 3);
    EXPECT_FALSE(only<action::Scroll>(parse("scroll grdProps left 2")).vertical);
}

TEST(ActionScript, TypeAndFileTakeTheRestOfTheLineAsItIs) {
    struct Row {
        const char* name;
        const char* line;
        const char16_t* text;
    };
    // Just one separator is consumed after the control name: two blanks before "indented" leave
    // one in the text. What follows is kept verbatim, so # starts no comment here, and a missing
    // text is the empty string rather than an error.
    const Row rows[] = {
        {"words", "type txtFuncDesc Adds two  numbers", u"Adds two  numbers"},
        {"leading blank kept", "type txtFuncDesc  indented", u" indented"},
        {"trailing blank kept", "type txtFuncDesc x ", u"x "},
        {"hash is text", "type txtFuncDesc count # of rows", u"count # of rows"},
        {"empty text", "type txtFuncDesc", u""},
        {"empty after blank", "type txtFuncDesc ", u""},
        {"tabs separate", "type\ttxtFuncDesc\tname", u"name"},
        {"non-ASCII", "type txtFuncDesc \xC3\xA9t\xC3\xA9", u"\u00e9t\u00e9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto type = only<action::Type>(parse(row.line));
        EXPECT_EQ(type.name, u"txtFuncDesc");
        EXPECT_EQ(type.text, row.text);
    }
    // Unlike type, file drops the whole run of blanks before its argument, yet blanks and # inside
    // the path stay.
    EXPECT_EQ(only<action::File>(parse("file   /tmp/my #1 package.pds")).path,
              u"/tmp/my #1 package.pds");
}

TEST(ActionScript, CommentsBlankLinesAndLineEnds) {
    const auto steps = parse(
        "# a whole-line comment\r\n"
        "\r\n"
        "   click cmdOK   # a trailing comment\r\n"
        "\t\n"
        "click cmd#2 # only a word that starts with # is a comment\n"
        "close");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(std::get<action::Click>(steps[0].action).name, u"cmdOK");
    EXPECT_EQ(std::get<action::Click>(steps[1].action).name, u"cmd#2");
    EXPECT_EQ(steps[2].line, 6);
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse("\n\n# only comments\n").empty());
}

TEST(ActionScript, EachLineEndAndAByteOrderMarkReadTheSame) {
    struct Row {
        const char* name;
        const char* script;
    };
    const Row rows[] = {
        {"LF", "type txtFuncName F\n\nclick OKButton\n"},
        {"CR LF", "type txtFuncName F\r\n\r\nclick OKButton\r\n"},
        {"CR alone", "type txtFuncName F\r\rclick OKButton\r"},
        {"mixed", "type txtFuncName F\r\n\rclick OKButton"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBFtype txtFuncName F\n\nclick OKButton\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto steps = parse(row.script);
        ASSERT_EQ(steps.size(), 2u);
        // type keeps the rest of its line verbatim, so a CR left behind by the line splitting
        // would show here as part of the text.
        EXPECT_EQ(std::get<action::Type>(steps[0].action).text, u"F")
            << "the text ends at the line";
        EXPECT_EQ(steps[1].line, 3);
        EXPECT_EQ(std::get<action::Click>(steps[1].action).name, u"OKButton");
    }
}

TEST(ActionScript, TheFirstBadLineStopsParsingWithItsNumber) {
    struct Row {
        const char* name;
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"unknown action", "click a\nclik b", "s.txt:2: unknown action \"clik\""},
        {"upper case", "Click a", "s.txt:1: unknown action \"Click\""},
        {"click without name", "click", "s.txt:1: expected a control name"},
        {"cell without column", "click grd 1", "s.txt:1: expected COL"},
        {"cell with extra", "click grd 1 2 3", "s.txt:1: unexpected \"3\""},
        {"button with extra", "click cmdOK now",
         "s.txt:1: unexpected \"now\" after the control name (a grid cell is clicked with click "
         "NAME ROW COL)"},
        {"row not a number", "click grd x 2",
         "s.txt:1: ROW must be a whole number from 0 to 32767, not \"x\""},
        {"negative column", "click grd 1 -2",
         "s.txt:1: COL must be a whole number from 0 to 32767, not \"-2\""},
        {"index too large", "pick cbx 32768",
         "s.txt:1: INDEX must be a whole number from 0 to 32767, not \"32768\""},
        {"pick without index", "pick cbx", "s.txt:1: expected INDEX"},
        {"spin sideways", "spin upd left", "s.txt:1: expected up or down, not \"left\""},
        {"key as name", "key Enter",
         "s.txt:1: CODE must be a whole number from 0 to 32767, not \"Enter\""},
        {"close with argument", "close now", "s.txt:1: unexpected \"now\""},
        {"answer yes", "\n\nanswer yes", "s.txt:3: expected ok or cancel, not \"yes\""},
        {"answer upper case", "answer OK", "s.txt:1: expected ok or cancel, not \"OK\""},
        {"file without path", "file  ", "s.txt:1: file needs a PATH"},
        {"file-cancel with path", "file-cancel x", "s.txt:1: unexpected \"x\""},
        {"dump with argument", "dump all", "s.txt:1: unexpected \"all\""},
        {"unknown key", "key grd Downward", "s.txt:1: unknown key \"Downward\""},
        {"punctuation key", "key grd ,", "s.txt:1: unknown key \",\""},
        {"key with extra", "key grd Down now", "s.txt:1: unexpected \"now\""},
        {"scroll sideways", "scroll grd right 2", "s.txt:1: expected top or left, not \"right\""},
        {"scroll without position", "scroll grd top", "s.txt:1: expected N"},
        {"invalid UTF-8", "type txt \xC3\x28", "s.txt:1: the line is not valid UTF-8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            parse(row.script);
            // Non-fatal, so the remaining rows still run after one script is wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            // Only a prefix is compared: the message is cut to the expected length, so it may go
            // on after that text, and the full message is printed on a mismatch.
            EXPECT_EQ(std::string(error.what()).substr(0, std::string(row.error).size()), row.error)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace kelvarin::cli
