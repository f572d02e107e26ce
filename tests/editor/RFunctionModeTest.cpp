// R function mode: the R Function box on and off with its script row and type conversions,
// the include folder warning once per component object, and a rejected pending edit while
// the box changes, which leaves the box, isRFunc and the script property in agreement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentState.h"
#include "model/ErrorMessages.h"
#include "tests/editor/GridTesting.h"

namespace kelvarin::test {
namespace {

// Drives the function editor with scripted clicks and typing, then compares grid texts, dialog
// state, focus and the recorded boxes and choosers. The chooser runs inside the click that opens
// it, so its answers are queued before runDialog. Checks on the open dialog sit in the lambda
// passed to runDialog, and the transcript is compared after the dialog has closed. The transcript
// comparisons are of whole lists in order, so an extra box fails a test just as a missing one
// does.
const Text kAdvice =
    u"  After the function plug-in project is generated, the 'Additional Include Directories' in "
    u"the project properties will need to be updated.";

class RFunctionModeTest : public EditorTest {
  protected:
    // With the include folder already known, the folder warning stays out of the transcripts. The
    // warning test clears this value itself, and the OK test expects it back in the dictionary.
    RFunctionModeTest() { modelState().gsRIncludeDir = u"C:\\R\\include"; }

    // Every entry of the transcript in order; the R script chooser as "chooser -> <path>".
    std::vector<std::string> transcriptLines() const {
        std::vector<std::string> lines;
        for (const TranscriptEntry& entry : fakes.transcript->entries()) {
            // An entry is shortened only when title, filter, flags and empty initial name match
            // together. A chooser opened differently falls through to describe(), so comparing
            // with "chooser -> ..." also checks how it was opened. A cancelled chooser has an
            // empty result and gives "chooser -> " with nothing after it.
            const auto* dialog = std::get_if<FileDialogShown>(&entry);
            const bool bRChooser = dialog != nullptr && dialog->title == u"Select R Script file" &&
                                   dialog->filter == u"R Script Files (*.R)|*.R|" &&
                                   dialog->flags == 4 && dialog->initialFileName.empty();
            lines.push_back(bRChooser ? "chooser -> " + toUtf8(dialog->result) : describe(entry));
        }
        return lines;
    }

    // The three that must agree, read while the dialog is open.
    static void expectRMode(bool bOn) {
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.cbxRFunc.value(), bOn ? 1 : 0);
        EXPECT_EQ(f.state().oFunc->isRFunc(), bOn);
        // Properties are numbered from 1, so index 0 means that the function has no script
        // property.
        EXPECT_EQ(f.state().oFunc->GetRScriptPropIndex() != 0, bOn);
    }
};

// A date input, a numeric output, a date property and a long one.
FuncRow withDates() {
    // The first parameter and the first property are the dates whose conversion the tests look
    // for. With two properties present, an added script row lands in row 3.
    FuncRow funcData;
    funcData.params = {{u"a", ptScalar, daDate, ioInput}, {u"b", ptScalar, daDouble, ioOutput}};
    funcData.props = {{u"d", prDate, u"1/1/2008", u"day"}, {u"n", prLong, u"5", u"count"}};
    return funcData;
}

// An R function as a host hands it over: its script property in the middle.
FuncRow rFunction() {
    // The script path is in its stored form: four backslashes in the literal are two in the value.
    // Since the property is already there, the box is on when the dialog opens.
    FuncRow funcData;
    funcData.params = {{u"a", ptScalar, daBstr, ioInput}};
    funcData.props = {{u"n", prLong, u"5", u"count"},
                      {u"RScriptFile", prBstr, u"C:\\\\R\\\\fit.R", u"R script"},
                      {u"s", prBstr, u"abc", u""}};
    return funcData;
}

TEST_F(RFunctionModeTest, CancellingTheChooserClearsTheBoxAgain) {
    fakes.files->cancel();
    runDialog(withDates(), [&](Driver& d) {
        d.click(u"cbxRFunc");
        expectRMode(false);
        const frmFuncDlg& f = dlg();
        // A cancelled chooser must leave no trace: still two property rows, and both dates
        // unconverted. Focus goes to the OK button just as it does after a successful choice.
        EXPECT_EQ(f.state().iPropRows, 2);
        EXPECT_EQ(f.grdParams.text(1, 3), u"date");
        EXPECT_EQ(f.grdProps.text(1, 2), u"date");
        EXPECT_TRUE(d.form().focused() == &f.OKButton);
    });
    EXPECT_EQ(transcriptLines(), (std::vector<std::string>{"chooser -> "}));
}

TEST_F(RFunctionModeTest, ChoosingAScriptAppendsItsRowAndTurnsDatesIntoStrings) {
    fakes.files->choose(u"C:\\R\\fit.R");
    runDialog(withDates(), [&](Driver& d) {
        d.click(u"cbxRFunc");
        expectRMode(true);
        const frmFuncDlg& f = dlg();
        // The row shows only the file name, while the property behind it holds the full path. The
        // ">>" in column 0 marks the current row, which moves to the new one without opening an
        // editor there.
        EXPECT_EQ(rowTexts(f.grdProps, 3),
                  (std::vector<Text>{u">>", u"RScriptFile", u"string", u"fit.R", u"R script"}));
        EXPECT_EQ(columnTexts(f.grdProps, 0), (std::vector<Text>{u"", u"", u">>"}));
        EXPECT_EQ(f.state().iCurPropRow, 3);
        EXPECT_EQ(shownEditor(f), "none");
        EXPECT_FALSE(f.state().bEditingProp);
        EXPECT_TRUE(f.cmdDelProp.enabled() && f.cmdMvPropUp.enabled());

        const auto oScript = f.state().oFunc->GetProp(3);
        EXPECT_EQ(oScript->defValue(), u"C:\\\\R\\\\fit.R") << "every backslash doubled";
        EXPECT_EQ(oScript->propType(), prBstr);
        EXPECT_EQ(f.grdParams.text(1, 3), u"string");
        EXPECT_EQ(f.state().oFunc->GetParam(1)->dataType(), daBstr);
        EXPECT_EQ(f.grdProps.text(1, 2), u"string");
        EXPECT_EQ(f.state().oFunc->GetProp(1)->propType(), prBstr);
        // Only the type changes from date to string; the default text is carried over as it was.
        EXPECT_EQ(f.state().oFunc->GetProp(1)->defValue(), u"1/1/2008");
        EXPECT_TRUE(d.form().focused() == &f.OKButton);
    });
    EXPECT_EQ(transcriptLines(), (std::vector<std::string>{"chooser -> C:\\R\\fit.R"}));
}

TEST_F(RFunctionModeTest, AMissingIncludeFolderIsWarnedAboutOncePerComponentObject) {
    struct Row {
        std::string name;
        Text candidate;
        Text warning;
    };
    const Row rows[] = {
        {"no registry entry", u"",
         u"The R include folder location could not be determined from the R registry entries." +
             kAdvice},
        {"a folder that is not there", u"C:\\R\\include",
         u"The R include folder was not found at the expected location (C:\\R\\include)." +
             kAdvice},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting a new component object makes the warning due again, so the second table row
        // sees it as well.
        InitComponentGlobals();  // a new component object
        // This comes after the initialisation so that no folder is known, whatever was set before.
        // The candidate then selects the text: empty gives the registry message, a path gives the
        // message that names it.
        modelState().gsRIncludeDir.clear();
        modelState().gsRIncludeCandidate = row.candidate;
        fakes.transcript->clear();
        // The answers are used up in order: one.R by the box, two.R by the script cell, three.R by
        // the box in the second dialog.
        fakes.files->choose(u"C:\\scripts\\one.R");
        fakes.files->choose(u"C:\\scripts\\two.R");
        fakes.files->choose(u"C:\\scripts\\three.R");
        sd->removeAll();
        runDialog(withDates(), [&](Driver& d) {
            d.click(u"cbxRFunc");
            d.clickCell(u"grdProps", 3, 3);  // the script cell chooses again
            EXPECT_EQ(dlg().grdProps.text(3, 3), u"two.R");
        });
        // The second dialog belongs to the same component object, so its choice of three.R must
        // bring no further warning. The dictionary is emptied first because both runs share it.
        sd->removeAll();
        runDialog(withDates(), [&](Driver& d) { d.click(u"cbxRFunc"); });
        EXPECT_EQ(transcriptLines(),
                  (std::vector<std::string>{
                      "chooser -> C:\\scripts\\one.R", describe(okBox(u"Kelvarin", row.warning)),
                      "chooser -> C:\\scripts\\two.R", "chooser -> C:\\scripts\\three.R"}));
    }
}

TEST_F(RFunctionModeTest, ClearingTheBoxRemovesTheScriptRowAndKeepsTheStrings) {
    runDialog(rFunction(), [&](Driver& d) {
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.cbxRFunc.value(), 1);
        d.click(u"cbxRFunc");
        expectRMode(false);
        EXPECT_EQ(columnTexts(f.grdProps, 1), (std::vector<Text>{u"n", u"s"}));
        EXPECT_EQ(columnTexts(f.grdProps, 0), (std::vector<Text>{u"", u">>"}))
            << "the current row moves as for a deletion of the script row";
        // The script was row 2 of three. Once it is gone, "s" moves up from row 3 into row 2 and
        // becomes the current row.
        EXPECT_EQ(f.state().iCurPropRow, 2);
        EXPECT_EQ(f.grdParams.text(1, 3), u"string");
        EXPECT_TRUE(d.form().focused() == &f.cmdDelProp);
    });
    // Switching off asks nothing: neither a chooser nor a message box may appear.
    EXPECT_TRUE(fakes.transcript->entries().empty());
}

TEST_F(RFunctionModeTest, SwitchingOnOverARejectedEditChangesNothing) {
    // The chooser still runs, as the box's handler does the rest of its work; adding the
    // script row then fails on the same edit, and the box is put back without a third message.
    struct Row {
        std::string name;
        bool bChoose;
        std::vector<std::string> lines;
    };
    const std::string rejected =
        describe(okBox(u"Error in NameIsValid", u"Please enter a valid parameter name."));
    // With a script chosen, the edit is rejected twice, once before the chooser and once when the
    // row is added. Cancelling leaves no row to add, so the second rejection does not occur.
    const Row rows[] = {
        {"a script chosen", true, {rejected, "chooser -> C:\\R\\fit.R", rejected}},
        {"the chooser cancelled", false, {rejected, "chooser -> "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        if (row.bChoose)
            fakes.files->choose(u"C:\\R\\fit.R");
        else
            fakes.files->cancel();
        runDialog(withDates(), [&](Driver& d) {
            d.clickCell(u"grdParams", 1, 1);
            // An empty name is invalid, so the click on the box meets a pending edit that cannot
            // be committed.
            d.type(u"edtGrid", u"");
            d.click(u"cbxRFunc");
            expectRMode(false);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(f.state().iPropRows, 2);
            EXPECT_EQ(f.grdParams.text(1, 3), u"date") << "no type converted";
            EXPECT_EQ(f.grdProps.text(1, 2), u"date");
            // The rejected edit stays open and focused, so the user can correct the name at once.
            EXPECT_TRUE(f.state().bEditingParam);
            EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            EXPECT_TRUE(f.state().bCheckIdle);
        });
        EXPECT_EQ(transcriptLines(), row.lines);
    }
}

TEST_F(RFunctionModeTest, SwitchingOffOverARejectedEditKeepsTheScriptAndTheEdit) {
    // The rejected default value belongs to row 1; it must not be committed into the script
    // row that switching off makes current.
    runDialog(rFunction(), [&](Driver& d) {
        const frmFuncDlg& f = dlg();
        d.clickCell(u"grdProps", 1, 3);
        // Row 1 is the long property "n", so "many" cannot become its default value.
        d.type(u"edtGrid", u"many");
        d.click(u"cbxRFunc");
        expectRMode(true);
        // The current row must still be 1. Had it moved to the script in row 2, the open editor's
        // text would belong to the wrong property.
        EXPECT_EQ(f.state().iCurPropRow, 1);
        EXPECT_EQ(columnTexts(f.grdProps, 0), (std::vector<Text>{u">>", u"", u""}));
        EXPECT_TRUE(f.state().bEditingProp);
        EXPECT_EQ(f.edtGrid.text(), u"many");
        EXPECT_TRUE(d.form().focused() == &f.edtGrid);

        // With a value that fits a long, the same click now succeeds: 9 is committed to "n" first,
        // then the script row goes, leaving "9" and "abc".
        d.type(u"edtGrid", u"9");
        d.click(u"cbxRFunc");
        expectRMode(false);
        EXPECT_EQ(f.state().oFunc->GetProp(1)->defValue(), u"9");
        EXPECT_EQ(columnTexts(f.grdProps, 3), (std::vector<Text>{u"9", u"abc"}));
    });
    const std::string rejected =
        describe(okBox(u"Error in Add Function", ErrorMessageText(msg::kIncompatibleValue)));
    // Both boxes stem from the rejected "many"; the corrected value adds none.
    EXPECT_EQ(transcriptLines(), (std::vector<std::string>{rejected, rejected}));
}

TEST_F(RFunctionModeTest, OkWritesTheScriptPropertyAndTheIncludeFolder) {
    fakes.files->choose(u"C:\\R\\fit.R");
    runDialog(validFunction(), [&](Driver& d) {
        d.click(u"cbxRFunc");
        d.click(u"OKButton");
    });
    const std::vector<std::string> all = entries(*sd);
    EXPECT_EQ(all[3], "LocOfRIncls=bstr:C:\\R\\include");
    // The script is the function's only property, so it is written as number 1 with a count of 1.
    // "OK" must be the very last entry, after the properties. The script path keeps its doubled
    // backslashes, whereas the include folder above is written with single ones.
    const std::vector<std::string> props(all.end() - 6, all.end());
    EXPECT_EQ(props,
              (std::vector<std::string>{
                  "PropName1=bstr:RScriptFile", "PropType1=i4:5", "DefValue1=bstr:C:\\\\R\\\\fit.R",
                  "PropDesc1=bstr:R script", "PropCount=i2:1", "OK=bstr:OK"}));
}

}  // namespace
}  // namespace kelvarin::test
