// The editor's controls as designed: kind, container, place, caption and initial state.
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"
#include "ui/AccessibleName.h"

namespace kelvarin::test {
namespace {

// Compares a newly constructed editor with a table of its design: the controls with their
// containers, places and captions, then the form and its grids, and last the names read out for
// the controls. The dialogs are constructed directly and never shown, so no host or dictionary
// takes part and what is checked is the state before loading. Anyone who adds, moves or renames a
// control has to change the table with it.
struct Designed {
    const char16_t* name;
    ui::ControlKind kind;
    const char16_t* container;  // empty: the form
    const char16_t* caption;
    ui::Rect rect;
    bool visible;
};

using K = ui::ControlKind;

// Places count from the container, not from the form: picParameterList is at 240, 330 inside a
// frame that itself starts at 240, 2520. Three controls start hidden: the order check box and the
// two editors, edtGrid and cbGrid.
const Designed kLayout[] = {
    {u"frmFuncInfo", K::Frame, u"", u"Function Information", {240, 240, 8055, 2055}, true},
    {u"lblFuncName", K::Label, u"frmFuncInfo", u"&Name:", {120, 360, 1095, 315}, true},
    {u"txtFuncName", K::TextBox, u"frmFuncInfo", u"", {1320, 360, 2175, 315}, true},
    {u"cbxIsOrderSig",
     K::CheckBox,
     u"frmFuncInfo",
     u"Order is significant",
     {1320, 840, 1695, 375},
     false},
    {u"cbxRFunc", K::CheckBox, u"frmFuncInfo", u"R Function", {1320, 1200, 1335, 195}, true},
    {u"lblFuncDesc", K::Label, u"frmFuncInfo", u"D&escription:", {120, 1560, 1095, 315}, true},
    {u"txtFuncDesc", K::TextBox, u"frmFuncInfo", u"", {1320, 1560, 6615, 315}, true},
    {u"picFunctionMode", K::Panel, u"frmFuncInfo", u"", {3690, 270, 4305, 1215}, true},
    {u"frmFuncMode", K::Frame, u"picFunctionMode", u"Function Mode", {0, 0, 4215, 1095}, true},
    {u"picFunctionModeOptions", K::Panel, u"frmFuncMode", u"", {90, 240, 4065, 765}, true},
    {u"radSimple",
     K::OptionButton,
     u"picFunctionModeOptions",
     u"&Simple: Process data one record at a time",
     {0, -30, 3975, 255},
     true},
    {u"radTable",
     K::OptionButton,
     u"picFunctionModeOptions",
     u"Ta&ble: Process entire table",
     {0, 240, 3975, 255},
     true},
    {u"radAgg",
     K::OptionButton,
     u"picFunctionModeOptions",
     u"A&ggregation: Process table with dimensionality",
     {0, 510, 3975, 255},
     true},
    {u"frmParamList", K::Frame, u"", u"Parameter List", {240, 2520, 9855, 2000}, true},
    {u"picParameterList", K::Panel, u"frmParamList", u"", {240, 330, 2325, 1125}, true},
    {u"cmdAddParam", K::Button, u"picParameterList", u"&Add", {0, 60, 735, 375}, true},
    {u"cmdDelParam", K::Button, u"picParameterList", u"De&lete", {0, 540, 735, 375}, true},
    {u"cmdMvParamUp", K::Button, u"picParameterList", u"&Move Up", {960, 60, 1095, 375}, true},
    {u"cmdMvParamDwn", K::Button, u"picParameterList", u"Mo&ve Down", {960, 540, 1095, 375}, true},
    {u"grdParams", K::Grid, u"frmParamList", u"", {2640, 360, 7125, 1500}, true},
    {u"lblRepeat", K::Label, u"frmParamList", u"Repeat Count:", {240, 1440, 1335, 255}, true},
    {u"txtRepCnt", K::TextBox, u"frmParamList", u"", {1560, 1440, 480, 285}, true},
    {u"udRepCnt", K::UpDown, u"frmParamList", u"", {2040, 1440, 255, 285}, true},
    {u"frmPropList", K::Frame, u"", u"Property List", {240, 4680, 9855, 2000}, true},
    {u"picPropertyList", K::Panel, u"frmPropList", u"", {240, 390, 2355, 975}, true},
    {u"cmdAddProp", K::Button, u"picPropertyList", u"A&dd", {0, 0, 735, 375}, true},
    {u"cmdDelProp", K::Button, u"picPropertyList", u"Dele&te", {0, 480, 735, 375}, true},
    {u"cmdMvPropUp", K::Button, u"picPropertyList", u"Move &Up", {960, 0, 1095, 375}, true},
    {u"cmdMvPropDwn", K::Button, u"picPropertyList", u"Move Do&wn", {960, 480, 1095, 375}, true},
    {u"grdProps", K::Grid, u"frmPropList", u"", {2640, 360, 7125, 1500}, true},
    {u"OKButton", K::Button, u"", u"&OK", {8880, 360, 1215, 375}, true},
    {u"CancelButton", K::Button, u"", u"Cancel", {8880, 840, 1215, 375}, true},
    {u"cmdHelp", K::Button, u"", u"Hel&p", {8880, 1320, 1215, 375}, true},
    {u"edtGrid", K::TextBox, u"", u"", {8880, 1800, 1215, 285}, false},
    {u"cbGrid", K::ComboBox, u"", u"", {8880, 2040, 1215, 315}, false},
};

// Looks each row up by name instead of by position, so the order of the table does not matter.
TEST(FormLayoutTest, EveryControlSitsWhereItIsDesigned) {
    frmFuncDlg dlg;
    const ui::Form& form = dlg.form();
    // The lookups below would not notice a control that the table lacks; comparing the counts
    // does. It stops the test because the rows are of little use when the numbers differ.
    ASSERT_EQ(form.controls().size(), std::size(kLayout));
    for (const Designed& row : kLayout) {
        SCOPED_TRACE(toUtf8(row.name));
        const ui::Control* control = form.find(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind(), row.kind);
        // A control that sits directly on the form has no container, which is turned into an empty
        // text to match the table's empty name.
        EXPECT_EQ(control->container() == nullptr ? Text() : control->container()->name(),
                  Text(row.container));
        EXPECT_EQ(control->caption(), Text(row.caption));
        EXPECT_EQ(control->rect(), row.rect);
        EXPECT_EQ(control->visible(), row.visible);
        // Each control starts enabled, even those that loading disables later, such as the move
        // buttons when there is nothing to move.
        EXPECT_TRUE(control->enabled());
    }
}

TEST(FormLayoutTest, FormGridsAndEditorsStartAsDesigned) {
    frmFuncDlg dlg;
    EXPECT_EQ(dlg.form().caption(), u"Add Function");
    EXPECT_EQ(dlg.form().clientWidth(), 10320);
    EXPECT_EQ(dlg.form().clientHeight(), 6900);
    EXPECT_TRUE(dlg.form().keyPreview());
    // The spinner is tied to the repeat count box. The accessible name of the spinner below relies
    // on this link.
    EXPECT_EQ(dlg.udRepCnt.buddy(), &dlg.txtRepCnt);
    EXPECT_EQ(dlg.cbGrid.text(), u"Combo1");
    for (const ui::Grid* grid : {&dlg.grdParams, &dlg.grdProps}) {
        SCOPED_TRACE(toUtf8(grid->name()));
        // Five columns are one for the row marker and four for data.
        EXPECT_EQ(grid->cols(), 5);
        // A heading row and one blank row: a grid with an empty list keeps this size after loading
        // as well.
        EXPECT_EQ(grid->rows(), 2);
    }
}

// What a screen reader calls each control, on every renderer: controls without a caption take
// the label before them, the spinner its text box's, the grids their frames' captions.
TEST(FormLayoutTest, EveryControlANameCanReadIsNamed) {
    frmFuncDlg dlg;
    const ui::Form& form = dlg.form();
    // The rows cover the different sources of a name. A caption loses its access mark even within
    // a word, so Ta&ble becomes Table. The spinner has no caption and gets its name in two steps:
    // from its text box, which in turn takes it from the label Repeat Count. A panel such as
    // picFunctionMode has nothing to read and gets an empty name.
    const struct {
        const char16_t* control;
        const char16_t* name;
    } rows[] = {
        {u"txtFuncName", u"Name:"},
        {u"cbxRFunc", u"R Function"},
        {u"radTable", u"Table: Process entire table"},
        {u"txtFuncDesc", u"Description:"},
        {u"cmdDelParam", u"Delete"},
        {u"grdParams", u"Parameter List"},
        {u"txtRepCnt", u"Repeat Count:"},
        {u"udRepCnt", u"Repeat Count:"},
        {u"grdProps", u"Property List"},
        {u"picFunctionMode", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(toUtf8(row.control));
        const ui::Control* control = form.find(row.control);
        // Ends the test on a missing control, because the next line dereferences the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ui::accessibleName(form, *control), row.name);
    }
    // A doubled mark stands for a literal ampersand and keeps one, while a single mark disappears.
    EXPECT_EQ(ui::withoutAccessMarks(u"Fish && &Chips"), u"Fish & Chips");
}

}  // namespace
}  // namespace kelvarin::test
