// Control behaviour the editor relies on: placement through containers, focus rules, events on
// code changes, exclusive options, combo selection, spinner limits and the design reload.
#include <gtest/gtest.h>

#include <functional>

#include "automation/AutomationError.h"
#include "tests/ui/SampleForm.h"
#include "ui/ControlErrors.h"

namespace kelvarin::ui {
namespace {

using test::SampleForm;
using Log = std::vector<std::string>;

// Checks control behaviour by changing properties from code and then reading back state, focus,
// raised errors and logged events. errorNumberOf turns an AutomationError into its number, with 0
// for no error, so a refusal can be compared like any value; other exceptions pass through and
// fail the test. Nearly every test works on a SampleForm of its own, and the table-driven ones
// make a new one per row where rows change state, so no row sees the effects of another.
int32_t errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

TEST(AccessKey, IsTheCharacterAfterTheFirstSingleAmpersand) {
    struct Row {
        const char* name;
        Text caption;
        char16_t key;
    };
    // A doubled ampersand stands for a literal one and is passed over as a pair: "Fish && &Chips"
    // gives C, and "R && D" gives no key. An ampersand at the very end has no character after it,
    // so it gives none either.
    const Row rows[] = {
        {"leading", u"&Name:", u'N'},   {"inside", u"D&escription:", u'e'},
        {"none", u"Cancel", 0},         {"escaped ampersand first", u"Fish && &Chips", u'C'},
        {"only escaped", u"R && D", 0}, {"trailing ampersand", u"Help&", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(accessKeyOf(row.caption), row.key);
    }
    SampleForm s;
    EXPECT_EQ(s.lblName.accessKey(), u'N');
}

TEST(Placement, FormRectAddsEveryContainer) {
    // The editor's mode options sit four containers deep, one of them at a negative top.
    Form form(u"f");
    auto& info = form.create<Frame>(u"frmFuncInfo", {240, 240, 8055, 2055});
    auto& modePanel = form.create<Panel>(u"picFunctionMode", info, {3690, 270, 4305, 1215});
    auto& modeFrame = form.create<Frame>(u"frmFuncMode", modePanel, {0, 0, 4215, 1095});
    auto& options = form.create<Panel>(u"picFunctionModeOptions", modeFrame, {90, 240, 4065, 765});
    auto& simple = form.create<OptionButton>(u"radSimple", options, {0, -30, 3975, 255});
    // Left is 240 + 3690 + 0 + 90 + 0 = 4020, and top is 240 + 270 + 0 + 240 - 30 = 720.
    EXPECT_EQ(simple.formRect(), (Rect{4020, 720, 3975, 255}));
    // rect() stays relative to the direct container, whatever the nesting.
    EXPECT_EQ(simple.rect(), (Rect{0, -30, 3975, 255}));

    // The containers add 4020 and 750, so the new place in the form is 4030, 770.
    simple.move(10, 20);
    EXPECT_EQ(simple.formRect(), (Rect{4030, 770, 3975, 255})) << "a move keeps the size";
    // A width of -1 is refused with an error and not clamped.
    EXPECT_EQ(errorNumberOf([&] { simple.move(0, 0, -1); }), kErrInvalidPropertyValue);
}

TEST(Placement, ContainersHideAndDisableTheirChildren) {
    SampleForm s;
    s.pnlModes.setEnabled(false);
    // enabled() is the control's own setting, which a disabled container leaves alone;
    // enabledInForm() takes the containers into account. visible() and visibleInForm() differ in
    // the same way.
    EXPECT_TRUE(s.optA.enabled());
    EXPECT_FALSE(s.optA.enabledInForm());
    EXPECT_TRUE(s.optOther.enabledInForm()) << "a sibling of the panel is not inside it";
    s.fraOptions.setVisible(false);
    EXPECT_FALSE(s.optOther.visibleInForm());
    EXPECT_TRUE(s.optOther.visible());
}

TEST(Focus, SetFocusRaisesError5WhereThePlatformRefuses) {
    struct Row {
        const char* name;
        std::function<void(SampleForm&)> prepare;
        std::function<Control&(SampleForm&)> target;
        bool accepted;
    };
    // Controls are reached through functions, not references, because each row runs on a
    // SampleForm that doesn't exist yet when the table is built.
    const Row rows[] = {
        {"visible and enabled", [](SampleForm&) {},
         [](SampleForm& s) -> Control& { return s.txtName; }, true},
        {"hidden", [](SampleForm& s) { s.txtName.setVisible(false); },
         [](SampleForm& s) -> Control& { return s.txtName; }, false},
        {"disabled", [](SampleForm& s) { s.txtName.setEnabled(false); },
         [](SampleForm& s) -> Control& { return s.txtName; }, false},
        {"inside a disabled panel", [](SampleForm& s) { s.pnlModes.setEnabled(false); },
         [](SampleForm& s) -> Control& { return s.optA; }, false},
        {"inside a hidden frame", [](SampleForm& s) { s.fraOptions.setVisible(false); },
         [](SampleForm& s) -> Control& { return s.optA; }, false},
        {"a label", [](SampleForm&) {}, [](SampleForm& s) -> Control& { return s.lblName; }, false},
        {"a frame", [](SampleForm&) {}, [](SampleForm& s) -> Control& { return s.fraOptions; },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        // The form is opened before prepare() runs, so a refusal comes from the row's own reason
        // and not from a form that isn't on the screen.
        s.open();
        row.prepare(s);
        Control& target = row.target(s);
        const int32_t number = errorNumberOf([&] { target.setFocus(); });
        EXPECT_EQ(number, row.accepted ? 0 : err::kInvalidCall);
        EXPECT_EQ(target.hasFocus(), row.accepted);
    }
}

TEST(Focus, IsRefusedWhileTheFormLoadsAndLostWhenTheControlGoes) {
    SampleForm s;
    int32_t duringLoad = 0;
    // The error is caught inside the handler, so Load ends normally and the form is still shown.
    s.form.onLoad([&] { duringLoad = errorNumberOf([&] { s.txtName.setFocus(); }); });
    s.form.show();
    EXPECT_EQ(duringLoad, err::kInvalidCall) << "Load runs before the form is on the screen";

    // The focus goes to a child of the panel, so that hiding the panel, and not the control
    // itself, is what takes it away.
    s.optA.setFocus();
    s.pnlModes.setVisible(false);
    EXPECT_EQ(s.form.focused(), nullptr) << "hiding a container takes the focus from its child";
    s.pnlModes.setVisible(true);
    EXPECT_EQ(s.form.focused(), nullptr) << "nothing gives it back";
}

TEST(ZOrder, BringToFrontPutsTheControlAboveAllOthers) {
    SampleForm s;
    EXPECT_LT(s.txtName.zOrder(), s.grd.zOrder()) << "later controls start on top";
    s.txtName.bringToFront();
    for (const Control* c : s.form.controls()) {
        if (c != &s.txtName) {
            EXPECT_LT(c->zOrder(), s.txtName.zOrder()) << toUtf8(c->name());
        }
    }
}

TEST(CodeChanges, RaiseClickExactlyWhenThePlatformDoes) {
    struct Row {
        const char* name;
        std::function<void(SampleForm&)> action;
        Log clicks;
    };
    // An empty list means the action must raise no event. Setting a value that is already there
    // raises none, and neither does clearing an option or a combo selection, though both change
    // the state.
    const Row rows[] = {
        {"check box set", [](SampleForm& s) { s.chkFlag.setValue(1); }, {"chkFlag_Click 1"}},
        {"check box set to its value", [](SampleForm& s) { s.chkFlag.setValue(0); }, {}},
        {"option selected", [](SampleForm& s) { s.optB.setValue(true); }, {"optB_Click"}},
        {"option cleared", [](SampleForm& s) { s.optA.setValue(false); }, {}},
        {"combo entry selected",
         [](SampleForm& s) { s.cboType.setListIndex(1); },
         {"cboType_Click Vector"}},
        {"combo selection cleared", [](SampleForm& s) { s.cboType.setListIndex(-1); }, {}},
        {"text box text", [](SampleForm& s) { s.txtName.setText(u"x"); }, {}},
        {"grid scrolled to where it is", [](SampleForm& s) { s.grd.setTopRow(1); }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SampleForm s;
        // optA is selected first so that clearing it in a later row is a real change. It also
        // shows that choosing optB clears optA without a Click for optA. The log is emptied
        // afterwards because the selection itself raises a Click.
        s.optA.setValue(true);
        s.log.clear();
        row.action(s);
        EXPECT_EQ(s.log, row.clicks);
    }
}

TEST(CodeChanges, AHandlerThatUndoesItsChangeRunsAgainInside) {
    // The R Function box clears itself from its own Click when the chooser is cancelled.
    SampleForm s;
    int depth = 0;
    int maxDepth = 0;
    // The outer run sees 1 and sets 0, which raises Click again before setValue returns. The inner
    // run sees 0 and changes nothing, so the nesting ends at depth 2. If events were queued
    // instead, maxDepth would stay at 1.
    s.chkFlag.onClick([&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (s.chkFlag.value() == 1)
            s.chkFlag.setValue(0);
        --depth;
    });
    s.chkFlag.setValue(1);
    EXPECT_EQ(s.chkFlag.value(), 0);
    EXPECT_EQ(maxDepth, 2);
    // The box takes 0 and 1 here; 2 raises an error.
    EXPECT_EQ(errorNumberOf([&] { s.chkFlag.setValue(2); }), kErrInvalidPropertyValue);
}

TEST(OptionButtons, AreExclusiveWithinTheirContainerOnly) {
    SampleForm s;
    s.optA.setValue(true);
    s.optOther.setValue(true);
    EXPECT_TRUE(s.optA.value()) << "optOther sits in the frame, not in the panel";
    bool sawB = false;
    bool sawAClear = false;
    // The states are captured inside the handler, since reading them after setValue couldn't tell
    // whether Click ran before or after optA was cleared.
    s.optB.onClick([&] {
        sawB = s.optB.value();
        sawAClear = !s.optA.value();
    });
    s.optB.setValue(true);
    EXPECT_TRUE(sawB && sawAClear) << "Click sees the exchange complete";
    EXPECT_FALSE(s.optA.value());
    EXPECT_TRUE(s.optOther.value());
}

TEST(ComboBox, TypedTextSelectsNothingAndPickingSelects) {
    SampleForm s;
    s.cboType.setListIndex(0);
    EXPECT_EQ(s.cboType.text(), u"Scalar");
    s.cboType.setText(u"Scalar");
    EXPECT_EQ(s.cboType.listIndex(), 0) << "code repeating the selected text keeps it";
    // The start of an entry is not a match, so the selection is dropped.
    s.cboType.setText(u"Vec");
    EXPECT_EQ(s.cboType.listIndex(), -1);

    // The list becomes First, Scalar, Vector and index 2 selects Vector. Removing entry 0 moves
    // Vector to index 1, and the selection moves along with it.
    s.cboType.addItem(u"First", 0);
    s.cboType.setListIndex(2);
    s.cboType.removeItem(0);
    EXPECT_EQ(s.cboType.listIndex(), 1) << "the selection follows its entry";
    EXPECT_EQ(s.cboType.text(), u"Vector");
    // Two entries are left, so 2 is the first index past the end.
    EXPECT_EQ(errorNumberOf([&] { s.cboType.setListIndex(2); }), kErrInvalidPropertyValue)
        << "selecting past the list is the error the editor reports for a missing date entry";
    EXPECT_EQ(errorNumberOf([&] { s.cboType.addItem(u"x", 5); }), kErrInvalidPropertyValue);

    s.cboType.clear();
    EXPECT_TRUE(s.cboType.list().empty());
    EXPECT_EQ(s.cboType.listIndex(), -1);
    EXPECT_EQ(s.cboType.text(), u"");
}

TEST(TextBox, SelectionStaysInsideTheText) {
    SampleForm s;
    s.txtName.setText(u"param1");
    s.txtName.selectAll();
    EXPECT_EQ(s.txtName.selectedText(), u"param1");
    s.txtName.setText(u"abc");
    EXPECT_EQ(s.txtName.selLength(), 0) << "new text drops the selection";
    // The text has three characters, so a start of 10 is pulled back to 3, the place after the
    // last one.
    s.txtName.setSelStart(10);
    EXPECT_EQ(s.txtName.selStart(), 3);
    s.txtName.setSelStart(1);
    // From position 1 only two characters remain, so a length of 10 is cut down to give "bc".
    s.txtName.setSelLength(10);
    EXPECT_EQ(s.txtName.selectedText(), u"bc");
    // Too large a length is cut, but a negative one raises an error.
    EXPECT_EQ(errorNumberOf([&] { s.txtName.setSelLength(-1); }), kErrInvalidPropertyValue);
}

TEST(UpDown, RangeAndValue) {
    SampleForm s;
    s.udCount.setValue(3);
    EXPECT_EQ(s.txtCount.text(), u"3") << "the buddy shows a value set by code";
    // The value 3 no longer fits and becomes 1. Lowering the range adjusts the value silently,
    // whereas setting a value outside the range raises an error, as the next checks show.
    s.udCount.setMax(1);
    EXPECT_EQ(s.udCount.value(), 1) << "a smaller range pulls the value in";
    EXPECT_EQ(s.txtCount.text(), u"3") << "but leaves the buddy's text";
    EXPECT_EQ(errorNumberOf([&] { s.udCount.setValue(2); }), kErrInvalidPropertyValue);
    EXPECT_EQ(errorNumberOf([&] { s.udCount.setMax(-1); }), kErrInvalidPropertyValue);
    // A range that holds just one value is allowed, and the value moves into it.
    s.udCount.setMax(0);
    EXPECT_EQ(s.udCount.value(), 0);
}

TEST(Design, EveryLoadAfterTheFirstStartsFromTheDesign) {
    SampleForm s;
    // Set before the first load, so it belongs to the design; the second load must bring the
    // control back hidden.
    s.txtName.setVisible(false);  // designed hidden, like the in-cell editors
    s.form.load();
    // From here on each change is made to a loaded form, so none of them may survive the next
    // load.
    s.form.setCaption(u"Edit Function");
    s.txtName.setVisible(true);
    s.txtName.setText(u"typed");
    s.cmdOK.setEnabled(false);
    s.cboType.clear();
    s.grd.addItem(u"\tparam1");
    s.grd.setTopRow(2);
    s.form.unload();
    EXPECT_EQ(s.txtName.text(), u"typed") << "state stays readable after the dialog closed";

    // This load has to undo changes of every kind made above: caption, visibility, text, enabled
    // state, list entries, grid rows and scroll position.
    s.form.load();
    EXPECT_EQ(s.form.caption(), u"Sample");
    EXPECT_FALSE(s.txtName.visible());
    EXPECT_EQ(s.txtName.text(), u"");
    EXPECT_TRUE(s.cmdOK.enabled());
    EXPECT_EQ(s.cboType.listCount(), 2);
    EXPECT_EQ(s.grd.rows(), 2);
    EXPECT_EQ(s.grd.topRow(), 1);
}

TEST(ChangeHook, SeesEachRealChangeBeforeTheEvent) {
    SampleForm s;
    std::vector<std::pair<Text, Change>> notices;
    // A notice without a control is about the form itself and is listed as <form>, so both kinds
    // fit into one list of names.
    s.form.setChangeHook([&](const ChangeNotice& n) {
        notices.emplace_back(n.control != nullptr ? n.control->name() : Text(u"<form>"), n.change);
    });
    int16_t valueSeenAtClick = -1;
    size_t noticesAtClick = 0;
    s.chkFlag.onClick([&] {
        valueSeenAtClick = s.chkFlag.value();
        // By the time Click runs the list must already hold Loaded and Value, hence the 2 expected
        // below; a hook called after the event would give 1.
        noticesAtClick = notices.size();
    });
    s.form.load();
    s.chkFlag.setValue(1);
    // Repeats the value on purpose: the expected list has a single Value entry for both calls.
    s.chkFlag.setValue(1);
    s.grd.setText(1, 2, u"x");
    // Sets the empty caption on the text box; the expected list has no entry for it.
    s.txtName.setCaption(u"");
    const std::vector<std::pair<Text, Change>> expected = {
        {u"<form>", Change::Loaded},
        {u"chkFlag", Change::Value},
        {u"grd", Change::Cell},
    };
    EXPECT_EQ(notices, expected) << "no notice for a value that did not change";
    EXPECT_EQ(valueSeenAtClick, 1);
    EXPECT_EQ(noticesAtClick, 2U);
}

}  // namespace
}  // namespace kelvarin::ui
