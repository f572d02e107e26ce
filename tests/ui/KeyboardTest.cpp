// The keyboard on the focused control after the form's KeyDown: push buttons pressed by Enter
// and Space, a grid's current cell moved and kept in view, and a grid cell opened as a click.
#include <gtest/gtest.h>

#include "tests/ui/SampleForm.h"
#include "ui/ActionError.h"
#include "ui/Keys.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::ui {
namespace {

using test::SampleForm;
using Log = std::vector<std::string>;

TEST(Keyboard, AFocusedButtonIsPressedByEnterOrSpaceAfterTheFormSawTheKey) {
    struct Row {
        const char* name;
        int16_t key;
        int16_t shift;
        bool formConsumes;
        // The whole log in order, so a row also proves that the form's handler ran before the
        // click.
        Log seen;
    };
    const Row rows[] = {
        {"Enter", keys::kReturn, 0, false, {"form 13", "cmdOK_Click"}},
        {"Space", keys::kSpace, 0, false, {"form 32", "cmdOK_Click"}},
        {"Shift+Enter", keys::kReturn, keys::kShiftMask, false, {"form 13", "cmdOK_Click"}},
        {"Alt+Enter is no press", keys::kReturn, keys::kAltMask, false, {"form 13"}},
        {"another key", keys::kDown, 0, false, {"form 40"}},
        {"consumed by the form", keys::kReturn, 0, true, {"form 13"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        s.form.onKeyDown([&](int16_t& key, int16_t) {
            // Logged before the key is cleared, so the consumed row still shows 13.
            s.log.push_back("form " + std::to_string(key));
            // The handler gets the key by reference, and setting it to 0 keeps it from the focused
            // control.
            if (row.formConsumes)
                key = 0;
        });
        s.open();
        s.cmdOK.setFocus();
        UserActionDriver driver(s.form);
        driver.key(row.key, row.shift);
        EXPECT_EQ(s.log, row.seen);
    }
}

TEST(Keyboard, AButtonTheFormDisabledMeanwhileIsNotPressed) {
    SampleForm s;
    // The button is enabled when the key goes down and disabled by the time the form's handler
    // returns, so the check has to come after KeyDown. The handler logs nothing, hence the empty
    // log.
    s.form.onKeyDown([&](int16_t&, int16_t) { s.cmdOK.setEnabled(false); });
    s.open();
    s.cmdOK.setFocus();
    UserActionDriver(s.form).key(keys::kReturn);
    EXPECT_EQ(s.log, Log{});
}

// Ten rows of which three fit wholly in view, and a last column that fits only alone, so both
// bars show.
struct GridCase {
    SampleForm s;
    // Holds on to the form inside s, so s must be declared first.
    UserActionDriver driver{s.form};
    GridCase() {
        // The heading and nine data rows, so the last row is 9 and the largest top row is 7.
        s.grd.setRows(10);
        s.grd.setColWidth(4, 3000);
        s.open();
        s.grd.setFocus();
        // Drops whatever opening the form and moving the focus logged, so that tests see only
        // their own events.
        s.log.clear();
    }
};

TEST(Keyboard, GridKeysMoveTheCurrentCellAndScrollItIntoView) {
    struct Row {
        const char* name;
        int16_t startRow;
        int16_t startCol;
        int16_t key;
        int16_t shift;
        int16_t row;
        int16_t col;
        Log seen;  // Scroll events, "top,left"
    };
    // The grid scrolls no further than it must to show the new row whole: from row 4 to 5 the top
    // becomes 3, giving rows 3 to 5. Neither the heading nor the marker column is entered by a
    // key, but Right leads out of the marker column. A jump in both directions, as with Ctrl+End,
    // raises one Scroll with both new positions.
    const Row rows[] = {
        {"down", 1, 1, keys::kDown, 0, 2, 1, {}},
        {"down past the last whole row", 4, 1, keys::kDown, 0, 5, 1, {"grd_Scroll 3,1"}},
        {"down to the last row", 8, 2, keys::kDown, 0, 9, 2, {"grd_Scroll 7,1"}},
        {"up on the first row stays", 1, 2, keys::kUp, 0, 1, 2, {}},
        {"right from the marker column", 1, 0, keys::kRight, 0, 1, 1, {}},
        {"left from column 1 stays", 1, 1, keys::kLeft, 0, 1, 1, {}},
        {"right into the wide column", 1, 3, keys::kRight, 0, 1, 4, {"grd_Scroll 1,4"}},
        {"home", 2, 3, keys::kHome, 0, 2, 1, {}},
        {"end", 2, 1, keys::kEnd, 0, 2, 4, {"grd_Scroll 1,4"}},
        {"ctrl+end", 1, 1, keys::kEnd, keys::kCtrlMask, 9, 4, {"grd_Scroll 7,4"}},
        {"ctrl+home", 9, 4, keys::kHome, keys::kCtrlMask, 1, 1, {"grd_Scroll 1,1"}},
        {"page down: three whole rows", 1, 1, keys::kPageDown, 0, 4, 1, {"grd_Scroll 2,1"}},
        {"page up: three whole rows", 9, 1, keys::kPageUp, 0, 6, 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GridCase g;
        // Where the cell is in view to start with, as a person would have brought it there.
        g.s.grd.setRow(row.startRow);
        g.s.grd.setCol(row.startCol);
        // Puts rows 6 to 8 whole in view with row 9 partly below. Page Up from 9 to 6 therefore
        // needs no scroll, while Down from 8 to 9 moves the top to 7.
        if (row.startRow >= 8)
            g.s.grd.setTopRow(6);
        // Column 4 fits whole only when it is the left column, so from column 3 it is in view only
        // in part.
        if (row.startCol == 4)
            g.s.grd.setLeftCol(3);
        // The calls above scroll the grid and may log it, so the log is emptied just before the
        // key.
        g.s.log.clear();
        // True also where the cell stays put, as for Up on the first row: the grid took the key
        // even though nothing moved.
        EXPECT_TRUE(g.driver.key(row.key, row.shift));
        EXPECT_EQ(g.s.grd.row(), row.row);
        EXPECT_EQ(g.s.grd.col(), row.col);
        EXPECT_TRUE(g.s.grd.rowIsVisible(row.row));
        EXPECT_TRUE(g.s.grd.colIsVisible(row.col));
        EXPECT_EQ(g.s.log, row.seen) << "moving raises no Click, only the Scroll of a code change";
    }
}

TEST(Keyboard, EnterF2AndATypedCharacterOpenTheCurrentCellAsAClick) {
    struct Row {
        const char* name;
        int16_t key;
        int16_t shift;
        // The character the key produces, or 0 when it produces none; the key code alone does not
        // tell x from X.
        char16_t typed;
        Log seen;
        Text editorText;  // what the box that the click focused holds afterwards
    };
    const Row rows[] = {
        {"Enter", keys::kReturn, 0, 0, {"grd_Click 3,2"}, u"old"},
        {"F2", keys::kF2, 0, 0, {"grd_Click 3,2"}, u"old"},
        {"a letter replaces the text", 'X', 0, u'x', {"grd_Click 3,2"}, u"x"},
        {"Shift and a letter", 'X', keys::kShiftMask, u'X', {"grd_Click 3,2"}, u"X"},
        {"Ctrl and a letter types nothing", 'X', keys::kCtrlMask, u'x', {}, u"old"},
        {"a key that types nothing", keys::kTab, 0, 0, {}, u"old"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GridCase g;
        g.s.txtName.setText(u"old");
        g.s.grd.setRow(3);
        g.s.grd.setCol(2);
        // The sample form logs grid clicks by itself, as the next test relies on. This handler
        // takes the place of that one, which is why a press leaves one entry.
        g.s.grd.onClick([&] {
            g.s.log.push_back("grd_Click " + std::to_string(g.s.grd.row()) + "," +
                              std::to_string(g.s.grd.col()));
            // The typed character goes to whatever has the focus after the click. Moving the focus
            // here is what lets "x" replace "old" in the box.
            g.s.txtName.setFocus();  // the form opens its editor over the cell
        });
        g.driver.key(row.key, row.shift, row.typed);
        // Ctrl with a letter and Tab open nothing, so their log is empty and the box keeps its
        // text.
        EXPECT_EQ(g.s.log, row.seen);
        EXPECT_EQ(g.s.txtName.text(), row.editorText);
    }
}

TEST(Keyboard, AFixedCurrentCellOpensTheDataCellBesideIt) {
    GridCase g;
    g.s.grd.setRow(2);
    g.s.grd.setCol(0);  // where the editor leaves it after loading
    // Column 0 holds no data, so the current cell moves to column 1 before the click is raised,
    // and the handler reads 2,1.
    g.driver.key(keys::kReturn);
    EXPECT_EQ(g.s.log, (Log{"grd_Click 2,1"}));
}

TEST(Keyboard, GridKeysScrollOnlyWhereABarShowsAndOpenACellWhereItIs) {
    struct Row {
        const char* name;
        ScrollBars bars;
        int16_t startRow;
        int16_t startCol;
        int16_t topRow;  // the scroll position before the key
        int16_t key;
        int16_t topAfter;
        int16_t leftAfter;
        Log seen;
    };
    // Moving into a cell and opening one treat the view differently. A move scrolls until the cell
    // is whole in view, while Enter and F2 leave a cell that shows in part where it is and scroll
    // only for one out of view. Without the bar for a direction that position stays as it was, and
    // the cell is opened even when out of sight.
    const Row rows[] = {
        {"a move raises RowColChange",
         ScrollBars::Both,
         1,
         1,
         1,
         keys::kDown,
         1,
         1,
         {"grd_RowColChange 2,1"}},
        {"a key that moves nothing raises nothing", ScrollBars::Both, 1, 1, 1, keys::kUp, 1, 1, {}},
        {"right without a horizontal bar",
         ScrollBars::Vertical,
         1,
         3,
         1,
         keys::kRight,
         1,
         1,
         {"grd_RowColChange 1,4"}},
        {"down without a vertical bar",
         ScrollBars::Horizontal,
         4,
         1,
         1,
         keys::kDown,
         1,
         1,
         {"grd_RowColChange 5,1"}},
        {"Enter on a cell in part of view",
         ScrollBars::Both,
         1,
         4,
         1,
         keys::kReturn,
         1,
         1,
         {"grd_Click 1,4"}},
        {"F2 on a row in part of view",
         ScrollBars::Both,
         4,
         1,
         1,
         keys::kF2,
         1,
         1,
         {"grd_Click 4,1"}},
        {"Enter on a row scrolled out of view",
         ScrollBars::Both,
         9,
         1,
         1,
         keys::kReturn,
         7,
         1,
         {"grd_Scroll 7,1", "grd_Click 9,1"}},
        {"Enter on a row out of view without a bar",
         ScrollBars::Horizontal,
         9,
         1,
         1,
         keys::kReturn,
         1,
         1,
         {"grd_Click 9,1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GridCase g;
        // Set before the positions, as the bars decide how much of the grid is in view.
        g.s.grd.setScrollBars(row.bars);
        g.s.grd.setRow(row.startRow);
        g.s.grd.setCol(row.startCol);
        // Comes after the current cell is chosen, so the position before the key is the one in the
        // table whatever choosing the cell did to it.
        g.s.grd.setTopRow(row.topRow);
        // Installed only after the starting cell is set, so that choosing it is not reported here.
        g.s.grd.onRowColChange([&] {
            g.s.log.push_back("grd_RowColChange " + std::to_string(g.s.grd.row()) + "," +
                              std::to_string(g.s.grd.col()));
        });
        g.s.log.clear();
        EXPECT_TRUE(g.driver.key(row.key));
        EXPECT_EQ(g.s.grd.topRow(), row.topAfter);
        EXPECT_EQ(g.s.grd.leftCol(), row.leftAfter);
        EXPECT_EQ(g.s.log, row.seen);
    }
}

TEST(Keyboard, ArrowsAmongOptionButtonsChooseTheOneTheFocusReaches) {
    struct Row {
        const char* name;
        const char* from;
        int16_t key;
        int16_t shift;
        bool optBDisabled;
        bool acted;
        const char* focusedAfter;
        Log seen;
    };
    // optA and optB share a container and the arrows go round within it, so Down from optB reaches
    // optA. optOther has no neighbour in its own container and stays. With optB disabled there is
    // nothing else for optA to go to, and the key reports that it did nothing.
    const Row rows[] = {
        {"down", "optA", keys::kDown, 0, false, true, "optB", {"optB_Click"}},
        {"right", "optA", keys::kRight, 0, false, true, "optB", {"optB_Click"}},
        {"down from the last wraps", "optB", keys::kDown, 0, false, true, "optA", {"optA_Click"}},
        {"up from the first wraps", "optA", keys::kUp, 0, false, true, "optB", {"optB_Click"}},
        {"left", "optB", keys::kLeft, 0, false, true, "optA", {"optA_Click"}},
        {"a disabled option is passed over", "optA", keys::kDown, 0, true, false, "optA", {}},
        {"alone in its container", "optOther", keys::kDown, 0, false, false, "optOther", {}},
        {"ctrl+down", "optA", keys::kDown, keys::kCtrlMask, false, false, "optA", {}},
        {"another key", "optA", keys::kHome, 0, false, false, "optA", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        s.open();
        UserActionDriver driver(s.form);
        s.optB.setEnabled(!row.optBDisabled);
        // The log is not cleared after this, so the expected entries also show that taking the
        // focus raises no Click.
        driver.focus(fromUtf8(row.from));
        EXPECT_EQ(driver.key(row.key, row.shift), row.acted);
        EXPECT_EQ(s.form.focused()->name(), fromUtf8(row.focusedAfter));
        EXPECT_EQ(s.log, row.seen);
        if (row.acted) {
            // The cast holds because an arrow that acted has put the focus on another option
            // button. Reaching it also selects it.
            EXPECT_TRUE(static_cast<const OptionButton*>(s.form.focused())->value());
        }
    }
}

TEST(Keyboard, FocusMovesWithoutAClickAndOnlyToWhatCanTakeIt) {
    SampleForm s;
    s.open();
    UserActionDriver driver(s.form);
    driver.focus(u"txtName");
    EXPECT_TRUE(s.txtName.hasFocus());
    EXPECT_EQ(s.log, Log{}) << "no Click";
    // A label cannot take the focus, and a disabled button cannot either; the driver throws
    // instead of ignoring the request.
    EXPECT_THROW(driver.focus(u"lblName"), ActionError);
    s.cmdOK.setEnabled(false);
    EXPECT_THROW(driver.focus(u"cmdOK"), ActionError);
    // The two refused requests left the focus where it was.
    EXPECT_TRUE(s.txtName.hasFocus());
}

}  // namespace
}  // namespace kelvarin::ui
