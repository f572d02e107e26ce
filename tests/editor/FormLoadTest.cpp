// Loading the editor from the host dictionary, the keys it handles, and how it closes.
#include <gtest/gtest.h>

#include <optional>

#include "tests/editor/EditorFixture.h"
#include "ui/Keys.h"

namespace kelvarin::test {
namespace {

using Driver = ui::UserActionDriver;

// Puts functions into the host dictionary, opens the editor on them and compares the controls and
// the editor's state with what the dictionary asked for. Many checks run after the dialog has
// closed, because the controls keep their contents; what closing would change is read inside the
// script. The thread has one editor that serves display after display, so the cases also cover
// what must not survive from an earlier one. The last cases follow the ways out of the dialog and
// the Enter key.
class FormLoadTest : public EditorTest {};

// Includes column 0, so a comparison of a whole row also checks the marker of the current row.
std::vector<Text> rowTexts(const ui::Grid& grid, int16_t row) {
    std::vector<Text> texts;
    for (int16_t col = 0; col < grid.cols(); ++col)
        texts.push_back(grid.text(row, col));
    return texts;
}

// Loading reads Operation as a number that is zero or not: a missing key, 0 and the text "0" mean
// adding, while 1 and -1 both mean editing. Caption, help topic and bIsAdd must agree on the
// answer.
TEST_F(FormLoadTest, OperationDecidesBetweenAddingAndEditing) {
    struct Row {
        const char* name;
        std::optional<Variant> operation;
        const char16_t* caption;
        int32_t helpContext;
    };
    const Row rows[] = {
        {"absent", std::nullopt, u"Add Function", 1010},
        {"zero", Variant(int16_t{0}), u"Add Function", 1010},
        {"zero as text", Variant(u"0"), u"Add Function", 1010},
        {"one", Variant(int32_t{1}), u"Edit Function", 1011},
        {"minus one", Variant(int16_t{-1}), u"Edit Function", 1011},
    };
    gbHelpAvailable(true);
    gsHelpFile(u"/v/FunctionPluginHelp.chm");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        sd->removeAll();
        // Leaves the key out altogether for the first row; an absent entry is a different case
        // from a zero.
        if (row.operation)
            sd->setItem(Text(keys::kOperation), *row.operation);
        Text caption;
        runDialog(validFunction(), [&](Driver& d) {
            caption = d.form().caption();
            d.click(u"cmdHelp");
        });
        EXPECT_EQ(caption, row.caption);
        // The topic number doubles as the expected mode: 1010 belongs to adding, 1011 to editing.
        EXPECT_EQ(dlg().state().bIsAdd, row.helpContext == 1010);
        ASSERT_EQ(fakes.transcript->entries().size(), 1U);
        EXPECT_EQ(std::get<HelpShown>(fakes.transcript->entries()[0]),
                  (HelpShown{0, u"/v/FunctionPluginHelp.chm", 15, row.helpContext}));
    }
}

// Each parameter and property uses different types, so a grid that mixed up rows, columns or the
// texts of the enumerations would show it.
TEST_F(FormLoadTest, FillsTheBoxesAndBothGridsFromTheFunction) {
    FuncRow funcData;
    funcData.name = u"Spread";
    funcData.desc = u"Spread of values";
    funcData.mode = fmTable;
    funcData.repCnt = 1;
    funcData.params = {{u"values", ptVector, daDouble, ioInput},
                       {u"when", ptScalar, daDate, ioInput},
                       {u"result", ptScalar, daBstr, ioOutput}};
    funcData.props = {{u"limit", prLong, u"10", u"Upper limit"}, {u"flag", prBool, u"true", u""}};
    bool bLoadedWhileShown = false;
    runDialog(funcData, [&](Driver&) { bLoadedWhileShown = dlg().state().bFormLoaded; });

    const frmFuncDlg& f = dlg();
    EXPECT_TRUE(bLoadedWhileShown);
    EXPECT_EQ(f.txtFuncName.text(), u"Spread");
    EXPECT_EQ(f.txtFuncDesc.text(), u"Spread of values");
    EXPECT_EQ(f.txtRepCnt.text(), u"1");
    // The maximum is the number of parameters less one, 3 - 1 = 2. That it equals the number of
    // inputs here is due to the single output; the next test has two inputs, no output and a
    // maximum of 1.
    EXPECT_EQ(f.udRepCnt.max(), 2);
    EXPECT_TRUE(f.radTable.value());
    EXPECT_FALSE(f.radSimple.value() || f.radAgg.value());
    EXPECT_EQ(f.cbxIsOrderSig.value(), 0);
    EXPECT_EQ(f.cbxRFunc.value(), 0);

    using Cells = std::vector<Text>;
    EXPECT_EQ(rowTexts(f.grdParams, 0),
              (Cells{u"", u"Name", u"Parameter Type", u"Data Type", u"Input/Output"}));
    // Three parameters and the heading row.
    EXPECT_EQ(f.grdParams.rows(), 4);
    EXPECT_EQ(rowTexts(f.grdParams, 1), (Cells{u">>", u"values", u"Vector", u"numeric", u"Input"}));
    EXPECT_EQ(rowTexts(f.grdParams, 2), (Cells{u"", u"when", u"Scalar", u"date", u"Input"}));
    EXPECT_EQ(rowTexts(f.grdParams, 3), (Cells{u"", u"result", u"Scalar", u"string", u"Output"}));
    EXPECT_TRUE(f.grdParams.cellBold(1, 0));
    EXPECT_EQ(rowTexts(f.grdProps, 0),
              (Cells{u"", u"Name", u"Type", u"Default Value", u"Description"}));
    EXPECT_EQ(f.grdProps.rows(), 3);
    EXPECT_EQ(rowTexts(f.grdProps, 1), (Cells{u">>", u"limit", u"long", u"10", u"Upper limit"}));
    EXPECT_EQ(rowTexts(f.grdProps, 2), (Cells{u"", u"flag", u"boolean", u"true", u""}));
    EXPECT_TRUE(f.grdProps.cellBold(1, 0));

    const std::vector<int32_t> paramWidths{500, 2340, 1400, 1400, 1400};
    const std::vector<int32_t> propWidths{500, 1500, 1400, 1900, 4000};
    for (int16_t col = 0; col < 5; ++col) {
        EXPECT_EQ(f.grdParams.colWidth(col), paramWidths[static_cast<std::size_t>(col)]);
        EXPECT_EQ(f.grdProps.colWidth(col), propWidths[static_cast<std::size_t>(col)]);
    }
    // The current row counts grid rows and so starts at 1, below the headings, while iParamRows
    // leaves the headings out and is 3, not 4.
    EXPECT_EQ(f.state().iCurParamRow, 1);
    EXPECT_EQ(f.state().iParamRows, 3);
    EXPECT_EQ(f.state().iCurPropRow, 1);
    EXPECT_EQ(f.state().iPropRows, 2);
    EXPECT_TRUE(shown().empty());
}

// Deleting needs one row, moving needs two, since a single row has no place to go. The spinner's
// maximum is the count less one but does not fall below 0, so none and one both give 0.
TEST_F(FormLoadTest, ButtonsAndSpinnerFollowTheCounts) {
    struct Row {
        const char* name;
        std::size_t count;
        bool bDelete, bMove;
        int32_t spinMax;
        int16_t curRow;
    };
    const Row rows[] = {
        {"none", 0, false, false, 0, 0},
        {"one", 1, true, false, 0, 1},
        {"two", 2, true, true, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FuncRow funcData;
        for (std::size_t i = 0; i < row.count; ++i) {
            // Names alone are enough; the remaining members take their defaults, which makes each
            // parameter a scalar input.
            funcData.params.push_back({u"p" + decimalText(static_cast<long long>(i))});
            funcData.props.push_back(
                {u"q" + decimalText(static_cast<long long>(i)), prLong, u"1", u""});
        }
        sd->removeAll();
        runDialog(funcData, [](Driver&) {});
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.cmdDelParam.enabled(), row.bDelete);
        EXPECT_EQ(f.cmdMvParamUp.enabled(), row.bMove);
        EXPECT_EQ(f.cmdMvParamDwn.enabled(), row.bMove);
        EXPECT_EQ(f.cmdDelProp.enabled(), row.bDelete);
        EXPECT_EQ(f.cmdMvPropUp.enabled(), row.bMove);
        EXPECT_EQ(f.cmdMvPropDwn.enabled(), row.bMove);
        EXPECT_EQ(f.udRepCnt.max(), row.spinMax);
        EXPECT_EQ(f.state().iCurParamRow, row.curRow);
        EXPECT_EQ(f.state().iCurPropRow, row.curRow);
        // An empty list still shows one blank row under the headings, so the grid has 2 rows and
        // not 1. That row gets no marker, and the current row is 0.
        EXPECT_EQ(f.grdParams.rows(), row.count == 0 ? 2 : static_cast<int>(row.count) + 1);
        EXPECT_EQ(f.grdParams.text(1, 0), row.count == 0 ? u"" : u">>");
    }
}

// The rules act on loading, without a click on the mode. Simple makes input and output scalar and
// clears and disables the order flag. Aggregation keeps a vector input but makes the output
// scalar, turns date and string types into numeric, and resets and disables the repeat count.
TEST_F(FormLoadTest, LoadingAppliesTheModeRules) {
    FuncRow simple;
    simple.mode = fmSimple;
    simple.isOrderSig = 1;
    simple.params = {{u"a", ptVector, daDate, ioInput}, {u"b", ptVector, daBstr, ioOutput}};
    runDialog(simple, [](Driver&) {});
    EXPECT_EQ(dlg().cbxIsOrderSig.value(), 0);
    EXPECT_FALSE(dlg().cbxIsOrderSig.enabled());
    EXPECT_EQ(dlg().grdParams.text(1, 2), u"Scalar");
    EXPECT_EQ(dlg().grdParams.text(2, 2), u"Scalar");
    EXPECT_EQ(dlg().grdParams.text(1, 3), u"date") << "Simple mode keeps the data types";

    // Copies the row as it was written, not as the editor changed it, so both parameters are
    // vectors again and the order flag is 1.
    FuncRow aggregation = simple;
    aggregation.mode = fmAggregation;
    // Not 0, so that the reset to "0" can be seen.
    aggregation.repCnt = 3;
    sd->removeAll();
    runDialog(aggregation, [](Driver&) {});
    const frmFuncDlg& f = dlg();
    EXPECT_EQ(f.txtRepCnt.text(), u"0");
    EXPECT_FALSE(f.txtRepCnt.enabled() || f.udRepCnt.enabled() || f.lblRepeat.enabled());
    EXPECT_EQ(f.cbxIsOrderSig.value(), 1);
    EXPECT_TRUE(f.cbxIsOrderSig.enabled());
    EXPECT_EQ(rowTexts(f.grdParams, 1),
              (std::vector<Text>{u">>", u"a", u"Vector", u"numeric", u"Input"}));
    EXPECT_EQ(rowTexts(f.grdParams, 2),
              (std::vector<Text>{u"", u"b", u"Scalar", u"numeric", u"Output"}));
}

TEST_F(FormLoadTest, AModeOutsideTheEnumerationSelectsNoOption) {
    FuncRow funcData = validFunction();
    funcData.mode = static_cast<enumFuncMode>(7);
    // Simple mode would turn this into Scalar on loading, which makes a text of Vector evidence
    // that its rules did not run.
    funcData.params[0].type = ptVector;
    runDialog(funcData, [](Driver&) {});
    EXPECT_FALSE(dlg().radSimple.value() || dlg().radTable.value() || dlg().radAgg.value());
    EXPECT_EQ(dlg().grdParams.text(1, 2), u"Vector") << "no mode rules were applied";
}

// A text property named RScriptFile is what marks an R function on loading. The grid shows just
// the file name, fit.R, in place of the full path.
TEST_F(FormLoadTest, AnRFunctionLoadsWithTheBoxCheckedAndNoChooser) {
    FuncRow funcData = validFunction();
    funcData.props = {{u"RScriptFile", prBstr, u"C:\\\\scripts\\\\fit.R", u"R script"}};
    runDialog(funcData, [](Driver&) {});
    EXPECT_EQ(dlg().cbxRFunc.value(), 1);
    EXPECT_EQ(dlg().grdProps.text(1, 3), u"fit.R");
    // The check box was set by loading, not by a click, so nothing may be asked of the user; an
    // empty transcript shows that.
    EXPECT_TRUE(fakes.transcript->entries().empty());
}

TEST_F(FormLoadTest, ALoadErrorIsReportedAndTheDialogStillOpens) {
    FuncRow funcData = validFunction();
    // No parameter type has the number 5, so looking up its text fails in the middle of loading,
    // after the boxes at the top have been filled.
    funcData.params[1].type = static_cast<enumParamType>(5);
    funcData.mode = fmTable;
    bool bOpened = false;
    runDialog(funcData, [&](Driver& d) {
        bOpened = true;
        d.click(u"txtFuncDesc");
        EXPECT_TRUE(d.form().focused() == &dlg().txtFuncDesc) << "the user's click still focuses";
    });
    EXPECT_TRUE(bOpened);
    // Stays false because loading ended early, although the form was shown and could be used.
    EXPECT_FALSE(dlg().state().bFormLoaded);
    EXPECT_EQ(dlg().txtFuncName.text(), u"MyFunc") << "what was loaded before the error stays";
    EXPECT_EQ(
        shown(),
        (std::vector<MessageShown>{okBox(u"Error in Form_Load", u"0x9: Subscript out of range")}));
}

// The first display leaves traces in many places: the Edit caption, a property, an added parameter
// and its editing state. The second opens the same editor on a function without parameters or
// properties and must show none of them.
TEST_F(FormLoadTest, EveryDisplayStartsFromTheDesign) {
    sd->setItem(Text(keys::kOperation), int16_t{1});
    FuncRow funcData = validFunction();
    funcData.props = {{u"limit", prLong, u"10", u""}};
    runDialog(funcData, [](Driver& d) { d.click(u"cmdAddParam"); });
    // Makes sure that the first display really changed the caption; otherwise the comparison with
    // Add Function below would prove nothing.
    ASSERT_EQ(dlg().form().caption(), u"Edit Function");

    sd->removeAll();
    runDialog(FuncRow{}, [](Driver&) {});
    const frmFuncDlg& f = dlg();
    EXPECT_EQ(f.form().caption(), u"Add Function");
    EXPECT_EQ(f.grdParams.rows(), 2);
    // Five empty texts: the blank row has no marker either.
    EXPECT_EQ(rowTexts(f.grdParams, 1), (std::vector<Text>(5)));
    EXPECT_EQ(rowTexts(f.grdProps, 1), (std::vector<Text>(5)));
    EXPECT_FALSE(f.edtGrid.visible() || f.cbGrid.visible());
    EXPECT_EQ(f.state().iCurParamRow, 0);
    EXPECT_FALSE(f.state().bEditingParam);
    EXPECT_FALSE(f.cmdDelParam.enabled());
}

// Each way out is taken with a changed name in the text box and an uncommitted edit in the grid.
// Neither may reach the dictionary, and no key may be rewritten in another place or subtype, which
// is why whole entries are compared.
TEST_F(FormLoadTest, EscapeCancelAndTheCloseBoxWriteNothing) {
    struct Row {
        const char* name;
        Script script;
    };
    const Row rows[] = {
        {"Cancel", [](Driver& d) { d.click(u"CancelButton"); }},
        {"Escape", [](Driver& d) { d.key(ui::keys::kEscape); }},
        {"close box", [](Driver& d) { d.close(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        putFunction(*sd, validFunction());
        sd->setItem(Text(keys::kFuncCount), int16_t{1});
        sd->setItem(Text(u"FuncName1"), u"Other");
        // Taken before the dialog opens, as loading itself adds a key.
        const std::vector<std::string> before = entries(*sd);
        bool bClosedByScript = false;
        runDialog([&](Driver& d) {
            d.type(u"txtFuncName", u"Renamed");
            d.clickCell(u"grdParams", 1, 1);
            d.type(u"edtGrid", u"renamed");
            row.script(d);
            // Tells a form that the script closed from one that the host closes after the script
            // has ended.
            bClosedByScript = !d.form().isLoaded();
        });
        EXPECT_TRUE(bClosedByScript);
        std::vector<std::string> expected = before;
        expected.push_back("Operation=empty:");  // read on load; a missing key is added
        EXPECT_EQ(entries(*sd), expected);
        EXPECT_EQ(dlg().state().oFunc, nullptr) << "unloading releases the function";
    }
}

// Goes through the three cases of Enter in one dialog: nothing pending, an edit that is refused
// and an edit that is accepted. Focus moves to OK in the first and third; pressing OK remains a
// separate act of the user.
TEST_F(FormLoadTest, EnterCommitsAndMovesTheFocusToOk) {
    runDialog(validFunction(), [&](Driver& d) {
        d.click(u"txtFuncDesc");
        d.key(ui::keys::kReturn);
        EXPECT_TRUE(d.form().focused() == &dlg().OKButton);
        EXPECT_TRUE(d.form().isShown()) << "Enter does not close the dialog";

        d.clickCell(u"grdParams", 1, 1);
        d.type(u"edtGrid", u"");
        d.key(ui::keys::kReturn);
        // A refused name keeps the edit open with the focus in it, so the user can correct the
        // text at once, as the next step does.
        EXPECT_TRUE(d.form().focused() == &dlg().edtGrid);
        EXPECT_TRUE(dlg().edtGrid.visible());
        EXPECT_TRUE(dlg().state().bEditingParam);

        d.type(u"edtGrid", u"z");
        d.key(ui::keys::kReturn);
        EXPECT_TRUE(d.form().focused() == &dlg().OKButton);
        EXPECT_FALSE(dlg().edtGrid.visible());
        EXPECT_EQ(dlg().grdParams.text(1, 1), u"z");
    });
    // The one box belongs to the empty name; the other two presses of Enter stay silent.
    EXPECT_EQ(shown(), (std::vector<MessageShown>{okBox(u"Error in NameIsValid",
                                                        u"Please enter a valid parameter name.")}));
}

}  // namespace
}  // namespace kelvarin::test
