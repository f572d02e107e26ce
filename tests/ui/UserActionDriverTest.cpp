// The driver does what a person can do, raises what the platform raises, and refuses the rest
// with an ActionError that changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/SampleForm.h"
#include "ui/ActionError.h"
#include "ui/Keys.h"
#include "ui/Snapshot.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::ui {
namespace {

using test::SampleForm;
using Log = std::vector<std::string>;

// Performs user actions on a sample form through UserActionDriver and checks the events raised,
// the state left behind and, for refused actions, that a snapshot taken before equals one taken
// after. The table tests hold each action as a function and build a new form for every row, so no
// row sees what another one did. Setup works on the controls directly; only then does the driver
// act. The snapshot test at the end checks the content that the refusal test's comparison rests
// on.
TEST(UserActionDriver, RefusesWhatAPersonCannotDo) {
    struct Row {
        const char* name;
        std::function<void(SampleForm&)> prepare;
        std::function<void(UserActionDriver&)> action;
        Text message;
    };
    // Rows without a setup still need a callable here: the loop calls prepare for each row, and an
    // empty std::function would throw.
    const auto nothing = [](SampleForm&) {};
    // The messages carry numbers that follow from the sample form. The combo box has entries 0 and
    // 1, so 2 is the first one missing, and its texts are matched with their case, so "scalar"
    // does not find "Scalar". With ten rows the grid has data rows 1 to 9 and can put at most row
    // 7 at the top, which leaves 7, 8 and 9 in view; 8 is therefore refused, and row 9 is out of
    // view before any scrolling.
    const Row rows[] = {
        {"unknown control", nothing, [](UserActionDriver& d) { d.click(u"cmdNone"); },
         u"no control named \"cmdNone\" on form \"frmSample\""},
        {"hidden", [](SampleForm& s) { s.txtName.setVisible(false); },
         [](UserActionDriver& d) { d.type(u"txtName", u"x"); }, u"text box \"txtName\" is hidden"},
        {"disabled", [](SampleForm& s) { s.cmdOK.setEnabled(false); },
         [](UserActionDriver& d) { d.click(u"cmdOK"); }, u"button \"cmdOK\" is disabled"},
        {"inside a disabled panel", [](SampleForm& s) { s.pnlModes.setEnabled(false); },
         [](UserActionDriver& d) { d.click(u"optA"); },
         u"option button \"optA\" is inside panel \"pnlModes\", which is disabled"},
        {"inside a hidden frame", [](SampleForm& s) { s.fraOptions.setVisible(false); },
         [](UserActionDriver& d) { d.click(u"optA"); },
         u"option button \"optA\" is inside frame \"fraOptions\", which is hidden"},
        {"click on a label", nothing, [](UserActionDriver& d) { d.click(u"lblName"); },
         u"label \"lblName\" does nothing when clicked"},
        {"click on a grid", nothing, [](UserActionDriver& d) { d.click(u"grd"); },
         u"grid \"grd\" is clicked by cell: use clickCell"},
        {"typing into a button", nothing, [](UserActionDriver& d) { d.type(u"cmdOK", u"x"); },
         u"button \"cmdOK\" takes no typing"},
        {"pick past the list", nothing, [](UserActionDriver& d) { d.pick(u"cboType", 2); },
         u"combo box \"cboType\" has no entry 2 (it has 2)"},
        {"pick a text not listed", nothing,
         [](UserActionDriver& d) { d.pickText(u"cboType", u"scalar"); },
         u"combo box \"cboType\" has no entry \"scalar\""},
        {"pick in a text box", nothing, [](UserActionDriver& d) { d.pick(u"txtName", 0); },
         u"text box \"txtName\" is not a combo box"},
        {"spin a button", nothing, [](UserActionDriver& d) { d.spin(u"cmdOK", SpinDirection::Up); },
         u"button \"cmdOK\" is not an up-down spinner"},
        {"cell out of view", [](SampleForm& s) { s.grd.setRows(10); },
         [](UserActionDriver& d) { d.clickCell(u"grd", 9, 1); },
         u"cell (9, 1) of grid \"grd\" is out of view"},
        {"cell outside the grid", nothing, [](UserActionDriver& d) { d.clickCell(u"grd", 1, 5); },
         u"cell (1, 5) of grid \"grd\" does not exist"},
        {"scroll without a bar", nothing,
         [](UserActionDriver& d) { d.scrollVertically(u"grd", 1); },
         u"grid \"grd\" shows no vertical scroll bar"},
        {"scroll past the end", [](SampleForm& s) { s.grd.setRows(10); },
         [](UserActionDriver& d) { d.scrollVertically(u"grd", 8); },
         u"grid \"grd\" scrolls to rows 1 to 7, not 8"},
        {"form closed", [](SampleForm& s) { s.form.unload(); },
         [](UserActionDriver& d) { d.click(u"cmdOK"); }, u"form \"frmSample\" is not open"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        s.open();
        // Runs on the open form, since one row closes it again and that needs a form that is
        // loaded.
        row.prepare(s);
        s.log.clear();
        // Taken after the row's setup, so the hidden, disabled or closed state is part of the
        // baseline and only the action can make a difference.
        const FormSnapshot before = snapshot(s.form);
        UserActionDriver driver(s.form);
        try {
            row.action(driver);
            // Reached only when the action returned normally. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "no ActionError";
        } catch (const ActionError& e) {
            EXPECT_EQ(toUtf8(e.message()), toUtf8(row.message));
        }
        EXPECT_TRUE(s.log.empty());
        EXPECT_TRUE(snapshot(s.form) == before) << "a refused action changes nothing";
    }
}

TEST(UserActionDriver, ClicksTypingAndPicking) {
    struct Row {
        const char* name;
        std::function<void(UserActionDriver&)> action;
        Log events;
        Text focused;
    };
    // The events column lists what the action raises, and an empty list means that none is
    // allowed. Selecting an option that is already selected and focusing a combo box are such
    // silent actions, yet both still move the focus.
    const Row rows[] = {
        {"button", [](UserActionDriver& d) { d.click(u"cmdOK"); }, {"cmdOK_Click"}, u"cmdOK"},
        {"check box twice",
         [](UserActionDriver& d) {
             // Each click flips the box, from 0 to 1 and back to 0, and the log shows the value
             // after each flip.
             d.click(u"chkFlag");
             d.click(u"chkFlag");
         },
         {"chkFlag_Click 1", "chkFlag_Click 0"},
         u"chkFlag"},
        {"option already selected", [](UserActionDriver& d) { d.click(u"optA"); }, {}, u"optA"},
        {"other option", [](UserActionDriver& d) { d.click(u"optB"); }, {"optB_Click"}, u"optB"},
        {"text box",
         [](UserActionDriver& d) { d.click(u"txtName"); },
         {"txtName_Click"},
         u"txtName"},
        {"typing takes no click",
         [](UserActionDriver& d) { d.type(u"txtName", u"param1"); },
         {},
         u"txtName"},
        {"combo box click only focuses",
         [](UserActionDriver& d) { d.click(u"cboType"); },
         {},
         u"cboType"},
        {"pick",
         [](UserActionDriver& d) { d.pickText(u"cboType", u"Vector"); },
         {"cboType_Click Vector"},
         u"cboType"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        // Selected before open(), which empties the log, so a click event from this call cannot be
        // mistaken for one from the driver.
        s.optA.setValue(true);
        s.open();
        UserActionDriver driver(s.form);
        row.action(driver);
        EXPECT_EQ(s.log, row.events);
        // Has to be an ASSERT: the next line dereferences the pointer.
        ASSERT_NE(s.form.focused(), nullptr);
        EXPECT_EQ(s.form.focused()->name(), row.focused);
    }
}

TEST(UserActionDriver, TypedTextIsTheUsersOwnEvenWhenItNamesAnEntry) {
    SampleForm s;
    s.open();
    UserActionDriver driver(s.form);
    // Entry 1 is selected first, so the -1 below is the work of typing and not the index the list
    // started with.
    driver.pick(u"cboType", 1);
    driver.type(u"cboType", u"Vector");
    EXPECT_EQ(s.cboType.text(), u"Vector");
    EXPECT_EQ(s.cboType.listIndex(), -1) << "even retyping the selected entry: a person must pick";

    // Typing replaces the whole text instead of adding to it: "old text" becomes "new", and the
    // caret stands at 3, its length.
    s.txtName.setText(u"old text");
    driver.type(u"txtName", u"new");
    EXPECT_EQ(s.txtName.text(), u"new");
    EXPECT_EQ(s.txtName.selStart(), 3) << "the caret ends behind the typed text";
    EXPECT_EQ(s.txtName.selLength(), 0);
}

TEST(UserActionDriver, ClickingACellMakesItCurrentThenRaisesClick) {
    struct Row {
        const char* name;
        int16_t row;
        int16_t col;
        std::string click;
    };
    // Scrolled to top row 3, left column 2.
    const Row rows[] = {
        {"data cell", 4, 3, "grd_Click 4,3"},
        {"heading cell: the top visible row of its column", 0, 3, "grd_Click 3,3"},
        {"marker cell: the first visible column of its row", 4, 0, "grd_Click 4,2"},
        {"corner", 0, 0, "grd_Click 3,2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        s.grd.setRows(10);
        // The grid is 5000 twips wide; one column of 3000 makes the columns too wide for it, so
        // that there is something to scroll sideways.
        s.grd.setColWidth(4, 3000);
        s.open();
        UserActionDriver driver(s.form);
        driver.scrollVertically(u"grd", 3);
        driver.scrollHorizontally(u"grd", 2);
        // Scrolling has logged grd_Scroll entries, which would break the comparison below.
        s.log.clear();
        bool focusedAtClick = false;
        // Takes the place of the sample form's handler, so a click still logs a single entry.
        s.grd.onClick([&] {
            // Focus is read inside the handler because its order matters: the grid must have it
            // before the click is raised, and a check after clickCell could not tell.
            focusedAtClick = s.grd.hasFocus();
            s.log.push_back("grd_Click " + std::to_string(s.grd.row()) + "," +
                            std::to_string(s.grd.col()));
        });
        driver.clickCell(u"grd", row.row, row.col);
        EXPECT_EQ(s.log, (Log{row.click}));
        EXPECT_TRUE(focusedAtClick);
    }
}

TEST(UserActionDriver, SpinningStepsWithinTheRangeAndWritesTheBuddy) {
    struct Row {
        const char* name;
        Text before;  // the buddy's text before the step, as loaded or typed
        int32_t value;
        SpinDirection direction;
        Text after;
    };
    // The step starts from the buddy's text if that is a number, otherwise from the spinner's own
    // value. "2" typed over value 0 gives 3, while "two" falls back to value 1 and gives 2. A
    // number outside the range is first brought to the nearest limit: 7 becomes 3, and one step
    // down gives 2.
    const Row rows[] = {
        {"up from the value", u"", 0, SpinDirection::Up, u"1"},
        {"up at the maximum stays", u"3", 3, SpinDirection::Up, u"3"},
        {"down at the minimum stays", u"0", 0, SpinDirection::Down, u"0"},
        {"from a typed number", u"2", 0, SpinDirection::Up, u"3"},
        {"typed number beyond the range", u"7", 0, SpinDirection::Down, u"2"},
        {"typed text that is no number", u"two", 1, SpinDirection::Up, u"2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        s.open();
        s.udCount.setValue(row.value);
        // Set after the value, so that nothing setValue may write to the buddy can replace the
        // text of this row.
        s.txtCount.setText(row.before);
        // The focus goes to a control that is neither the spinner nor its buddy, so a step that
        // took it for either of them would show.
        s.cmdOK.setFocus();
        UserActionDriver driver(s.form);
        driver.spin(u"udCount", row.direction);
        EXPECT_EQ(s.txtCount.text(), row.after);
        EXPECT_TRUE(s.cmdOK.hasFocus()) << "the arrows take no focus";
    }
}

TEST(UserActionDriver, KeysGoToTheFormFirstThenToTheFocusedControl) {
    struct Row {
        const char* name;
        bool keyPreview;
        // The key comes by reference: a handler that sets it to 0 consumes it, and the focused
        // control never receives it.
        std::function<void(SampleForm&, int16_t&)> formHandler;
        int16_t key;
        Log seen;
        bool stillOpen;
    };
    const auto passes = [](SampleForm&, int16_t&) {};
    // In the row that moves the focus to cmdOK, txtName still gets the key: it goes to the control
    // that had the focus when the key was pressed. In the row that closes the form, nothing
    // follows the form's own handler.
    const Row rows[] = {
        {"key preview", true, passes, keys::kReturn, {"form 13", "txtName 13"}, true},
        {"no key preview", false, passes, keys::kReturn, {"txtName 13"}, true},
        {"form moves the focus",
         true,
         [](SampleForm& s, int16_t&) { s.cmdOK.setFocus(); },
         keys::kReturn,
         {"form 13", "txtName 13"},
         true},
        {"form consumes the key",
         true,
         [](SampleForm&, int16_t& key) { key = 0; },
         keys::kEscape,
         {"form 27"},
         true},
        {"form closes",
         true,
         [](SampleForm& s, int16_t&) { s.form.unload(); },
         keys::kEscape,
         {"form 27"},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        s.form.setKeyPreview(row.keyPreview);
        s.form.onKeyDown([&](int16_t& key, int16_t) {
            // Logged before the row's handler runs, so the entry shows the key as it arrived even
            // if the handler then sets it to 0.
            s.log.push_back("form " + std::to_string(key));
            row.formHandler(s, key);
        });
        s.txtName.onKeyDown([&](int16_t& key, int16_t shift) {
            s.log.push_back("txtName " + std::to_string(key));
            EXPECT_EQ(shift, keys::kShiftMask);
        });
        s.open();
        // The focus is put on txtName explicitly, as it is the only control here whose key handler
        // writes to the log.
        s.txtName.setFocus();
        UserActionDriver driver(s.form);
        driver.key(row.key, keys::kShiftMask);
        EXPECT_EQ(s.log, row.seen);
        EXPECT_EQ(s.form.isLoaded(), row.stillOpen);
    }
}

TEST(UserActionDriver, TheCloseBoxUnloadsTheForm) {
    SampleForm s;
    std::vector<UnloadMode> modes;
    s.form.onUnload([&](UnloadMode mode) { modes.push_back(mode); });
    s.open();
    UserActionDriver driver(s.form);
    driver.close();
    EXPECT_EQ(modes, (std::vector<UnloadMode>{UnloadMode::CloseBox}));
    EXPECT_FALSE(s.form.isLoaded());
    // The form is no longer open, so a second close is refused like any other action and raises no
    // further unload.
    EXPECT_THROW(driver.close(), ActionError);
}

TEST(Snapshot, HoldsWhatTheDumpWrites) {
    SampleForm s;
    s.open();
    UserActionDriver driver(s.form);
    // Picking also gives the combo box the focus, which is where the focused name below comes
    // from.
    driver.pick(u"cboType", 1);
    s.grd.setText(1, 0, u">>");
    s.grd.setCellBold(1, 0, true);
    s.grd.setCellAlignment(1, 3, CellAlignment::LeftBottom);
    s.udCount.setValue(2);
    const FormSnapshot shot = snapshot(s.form);
    EXPECT_EQ(shot.caption, u"Sample");
    EXPECT_TRUE(shot.shown);
    EXPECT_EQ(shot.focused, u"cboType");
    ASSERT_EQ(shot.controls.size(), s.form.controls().size());

    const auto find = [&](TextView name) {
        for (const auto& c : shot.controls) {
            if (c.name == name)
                return c;
        }
        // An unknown name gives a default snapshot instead of a crash, so the comparisons that
        // follow report the failure.
        return ControlSnapshot{};
    };
    const ControlSnapshot combo = find(u"cboType");
    EXPECT_EQ(combo.text, Text(u"Vector"));
    EXPECT_EQ(combo.listIndex, 1);
    EXPECT_EQ(combo.list, (std::vector<Text>{u"Scalar", u"Vector"}));
    EXPECT_EQ(combo.rect, (Rect{1400, 2800, 1215, 315}));
    // Caption is optional, and a combo box has none; that differs from a caption that is present
    // but empty.
    EXPECT_FALSE(combo.caption.has_value());

    const ControlSnapshot spinner = find(u"udCount");
    EXPECT_EQ(spinner.value, 2);
    EXPECT_EQ(spinner.max, 3);
    EXPECT_EQ(find(u"optA").value, 0);
    EXPECT_EQ(find(u"lblName").caption, Text(u"&Name:"));

    const ControlSnapshot grid = find(u"grd");
    // Only a grid fills this part, and the lines below dereference it, so its absence has to end
    // the test.
    ASSERT_TRUE(grid.grid.has_value());
    EXPECT_EQ(grid.grid->rows, 2);
    // Cells are indexed by row first, then by column.
    EXPECT_EQ(grid.grid->cells[1][0], u">>");
    // Bold and aligned cells are lists of the exceptions only, so one call to setCellBold gives
    // one entry.
    EXPECT_EQ(grid.grid->boldCells, (std::vector<CellRef>{{1, 0}}));
    EXPECT_EQ(grid.grid->alignedCells,
              (std::vector<AlignedCell>{{{1, 3}, CellAlignment::LeftBottom}}));
}

}  // namespace
}  // namespace kelvarin::ui
