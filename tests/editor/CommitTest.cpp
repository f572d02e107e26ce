// OK's checks in their order and what it writes, Cancel, and Help.
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"

namespace kelvarin::test {
namespace {

using Driver = ui::UserActionDriver;

// The tests put a function into the dictionary sd, open the editor on it and act on its controls
// from a script, as a person would. Afterwards they compare the message boxes that the fakes
// recorded with the keys that sd then holds. The OK key is the sign of a completed commit, so a
// refused OK must leave it absent and the form shown. Dictionary and transcript carry over from
// one dialog to the next within a test, so cases that open several dialogs clear whatever would
// distort the next comparison.
class CommitTest : public EditorTest {
  protected:
    // Opens the editor on funcData, lets edit change it, presses OK and says whether it closed.
    bool pressOk(
        const FuncRow& funcData, const Script& edit = [](Driver&) {}) {
        // Starts as true, so a script that the host never ran counts as a dialog that stayed open.
        bool bOpen = true;
        runDialog(funcData, [&](Driver& d) {
            edit(d);
            d.click(u"OKButton");
            // Has to be read inside the script: the host closes a form that is still open once the
            // script ends, so after runDialog a refused OK would look like an accepted one.
            bOpen = d.form().isShown();
        });
        return !bOpen;
    }
};

// The name stays empty because withParams numbers the parameters by position.
ParamRow in(enumParamType type = ptScalar, enumDataType data = daDouble) {
    return {u"", type, data, ioInput};
}
ParamRow out(enumParamType type = ptScalar, enumDataType data = daDouble) {
    return {u"", type, data, ioOutput};
}

// Takes the parameters by value so that it can write names into them. Name, description, repeat
// count and order flag keep the defaults of FuncRow, so a row of the table differs from a plain
// function just in what it passes here or sets afterwards.
FuncRow withParams(enumFuncMode mode, std::vector<ParamRow> params) {
    FuncRow funcData;
    funcData.mode = mode;
    // Three parameters become p1, p2 and p3. Distinct, well-formed names keep the name checks out
    // of rows that test something else.
    for (std::size_t i = 0; i < params.size(); ++i)
        params[i].name = u"p" + decimalText(static_cast<long long>(i + 1));
    funcData.params = std::move(params);
    return funcData;
}

// Failing rows come with near neighbours that must pass, so each limit is fixed from both sides: a
// repeat count of 2 fails with one input and passes with two. Some rows also break two rules at
// once to fix the order of the checks: two outputs and no input must report the missing input, not
// the surplus output.
TEST_F(CommitTest, ChecksStopAtTheFirstFailureWithItsMessage) {
    struct Row {
        const char* name;
        FuncRow funcData;
        Text title;
        Text text;  // empty: OK succeeds
    };
    FuncRow noName = validFunction();
    noName.name = u"";
    // validFunction has a single input, so 2 is the smallest count above the limit.
    FuncRow badRepeat = validFunction();
    badRepeat.repCnt = 2;
    FuncRow repeatAtLimit = withParams(fmTable, {in(), in(), out()});
    repeatAtLimit.repCnt = 2;
    // Just the upper limit is checked: -5 is below the input count of 1 and OK accepts it.
    FuncRow negativeRepeat = validFunction();
    negativeRepeat.repCnt = -5;
    // Table mode matters here, because loading in Simple mode clears the order flag and the check
    // would have nothing to refuse.
    FuncRow orderOnScalar = withParams(fmTable, {in(), in(ptVector), out()});
    orderOnScalar.isOrderSig = 1;
    // The same two inputs as in orderOnScalar, swapped. The outcome therefore depends on which
    // input comes first, not on whether there is a vector at all.
    FuncRow orderOnVector = withParams(fmTable, {in(ptVector), in(), out()});
    orderOnVector.isOrderSig = 1;
    // The bad name sits in the second parameter and comes from the dictionary, so it was never
    // typed into the grid. OK itself has to look at the names again, beyond the first one.
    FuncRow badLaterName = validFunction();
    badLaterName.params[1].name = u"9lives";
    const Text kCaption = u"Error in Add Function";
    const Row rows[] = {
        {"empty name", noName, u"Error in CheckFuncNameDesc",
         u"Please enter a valid function name."},
        {"no input", withParams(fmTable, {out()}), kCaption,
         u"Function must have at least one input parameter."},
        {"no input before two outputs", withParams(fmAggregation, {out(), out()}), kCaption,
         u"Function must have at least one input parameter."},
        {"aggregation with two inputs", withParams(fmAggregation, {in(), in(), out()}), kCaption,
         u"Aggregation functions are only allowed one input parameter."},
        {"no output", withParams(fmAggregation, {in()}), kCaption,
         u"Function must have exactly one output parameter."},
        {"two outputs", withParams(fmSimple, {in(), out(), out()}), kCaption,
         u"Function must have exactly one output parameter."},
        {"vector output from scalar inputs", withParams(fmTable, {in(), out(ptVector)}), kCaption,
         u"Vector output not allowed if there are no vector inputs."},
        {"repeat count above the inputs", badRepeat, kCaption,
         u"Invalid repeat count.  Must not exceed input count."},
        {"order flag on a scalar first input", orderOnScalar, kCaption,
         u"Invalid use of 'order is significant' option.  First input must be of type vector."},
        {"names checked again", badLaterName, u"HasBadChar", u""},
        {"one input and one output, simple", withParams(fmSimple, {in(), out()}), u"", u""},
        {"one input and one output, aggregation", withParams(fmAggregation, {in(), out()}), u"",
         u""},
        {"vector output with a vector input", withParams(fmTable, {in(ptVector), out(ptVector)}),
         u"", u""},
        {"repeat count equal to the inputs", repeatAtLimit, u"", u""},
        {"negative repeat count", negativeRepeat, u"", u""},
        {"order flag on a vector first input", orderOnVector, u"", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, boxes of earlier rows would add to the count below, and an OK key or a
        // third parameter left by an earlier row would still be in the dictionary.
        fakes.transcript->clear();
        sd->removeAll();
        const bool bClosed = pressOk(row.funcData);
        const std::vector<MessageShown> messages = shown();
        // An empty title marks a row in which OK succeeds, whatever its text is. The row for
        // HasBadChar has a title but no text, so it is a failure of which just the title is
        // compared.
        if (row.title.empty()) {
            EXPECT_TRUE(bClosed);
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(sd->exists(Text(keys::kOK)));
            continue;
        }
        EXPECT_FALSE(bClosed);
        EXPECT_FALSE(sd->exists(Text(keys::kOK)));
        // Exactly one box shows that the checks ended at the first failure. It is an ASSERT
        // because messages[0] is read next; when it fails, the remaining rows do not run.
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].title, row.title);
        if (!row.text.empty()) {
            EXPECT_EQ(messages[0], okBox(row.title, row.text));
        }
    }
}

// The matching name is the second of two, so the comparison has to go past FuncName1 and include
// the entry whose number equals FuncCount. MYFUNC against the default MyFunc shows that letter
// case does not count.
TEST_F(CommitTest, TheNameMustDifferFromEveryListedFunctionIgnoringCase) {
    sd->setItem(Text(keys::kFuncCount), int16_t{2});
    sd->setItem(Text(u"FuncName1"), u"Other");
    sd->setItem(Text(u"FuncName2"), u"MYFUNC");
    EXPECT_FALSE(pressOk(validFunction()));
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(u"Error in Add Function",
                                               u"Function name must be unique within package.")}));

    fakes.transcript->clear();
    // The list stays in sd from the first dialog. Operation 1 turns the dialog into an edit, which
    // changes the title of the box but not the outcome.
    sd->setItem(Text(keys::kOperation), int16_t{1});
    EXPECT_FALSE(pressOk(validFunction())) << "an edit is checked against the list as well";
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(u"Error in Edit Function",
                                               u"Function name must be unique within package.")}));

    fakes.transcript->clear();
    // The same dictionary with a name that is not listed: the refusals above came from the name
    // alone.
    EXPECT_TRUE(pressOk(validFunction(), [](Driver& d) { d.type(u"txtFuncName", u"Third"); }));
}

TEST_F(CommitTest, TheNameCheckReadsEveryOneOf32767ListedNamesAndEnds) {
    // The largest count a 16-bit counter reaches: a loop counting in 16 bits up to it never ends.
    // (The other loops at 32767 are in the hardening tests: too slow for the memory checker.)
    constexpr int16_t kLargest = 32767;
    struct Row {
        const char* name;
        Text lastListedName;  // under FuncName32767
        std::vector<MessageShown> boxes;
    };
    // The first row shows that the loop ends, the second that it really reaches number 32767,
    // since the only match is stored there and differs from MyFunc in case.
    const Row rows[] = {
        {"all different", u"Other", {}},
        {"the last is the edited one's",
         u"myfunc",
         {okBox(u"Error in Add Function", u"Function name must be unique within package.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        sd->removeAll();
        sd->setItem(Text(keys::kFuncCount), kLargest);
        // Fills FuncName1 to FuncName32766 with Other1 to Other32766; the last key is left for the
        // row's own name.
        for (int32_t b = 1; b < kLargest; ++b)
            sd->setItem(numberedKey(keys::kFuncName, b), u"Other" + decimalText(b));
        sd->setItem(numberedKey(keys::kFuncName, kLargest), row.lastListedName);
        // One flag answers both questions: a row without expected boxes must close the dialog and
        // write the OK key, a row with a box must do neither.
        EXPECT_EQ(pressOk(validFunction()), row.boxes.empty());
        EXPECT_EQ(shown(), row.boxes);
        EXPECT_EQ(sd->exists(Text(keys::kOK)), row.boxes.empty());
    }
}

// The box accepts any text while it is typed into; the conversion happens under OK. Its failure is
// therefore reported with the name of the click handler and the error number in hexadecimal, not
// as one of the checks' own messages.
TEST_F(CommitTest, ARepeatCountThatIsNoNumberIsAnErrorOfOk) {
    const bool bClosed = pressOk(validFunction(), [](Driver& d) { d.type(u"txtRepCnt", u"two"); });
    EXPECT_FALSE(bClosed);
    EXPECT_FALSE(sd->exists(Text(keys::kOK)));
    EXPECT_EQ(
        shown(),
        (std::vector<MessageShown>{okBox(u"Error in OKButton_Click", u"0xD: Type mismatch")}));
}

// A 16-bit number goes down to -32768, so -40000 does not fit. Being negative is not the reason
// for the refusal, as the check table accepts -5; it is the conversion that fails, before any
// limit is compared.
TEST_F(CommitTest, ARepeatCountBeyondSixteenBitsIsAnErrorOfOk) {
    const bool bClosed =
        pressOk(validFunction(), [](Driver& d) { d.type(u"txtRepCnt", u"-40000"); });
    EXPECT_FALSE(bClosed);
    EXPECT_FALSE(sd->exists(Text(keys::kOK)));
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(u"Error in OKButton_Click", u"0x6: Overflow")}));
}

// The expected list lacks Operation, FuncCount and FuncName1, which were in sd before, so after a
// commit the dictionary holds just what OK writes. The comparison covers order and subtype too:
// counts and flags are i2, enumerations i4. OK has to come last, so that its presence means that
// the other keys are complete.
TEST_F(CommitTest, OkWritesEveryKeyInOrderWithItsSubtypeAndOkLast) {
    modelState().gsRIncludeDir = u"/opt/R/include";
    sd->setItem(Text(keys::kOperation), int16_t{1});
    sd->setItem(Text(keys::kFuncCount), int16_t{1});
    sd->setItem(Text(u"FuncName1"), u"Other");
    // The vector input comes first because the order flag below requires it, and this one input is
    // also what allows a repeat count of 1.
    FuncRow funcData = withParams(fmTable, {in(ptVector), out(ptScalar, daBstr)});
    funcData.desc = u"Joins";
    funcData.repCnt = 1;
    funcData.isOrderSig = 1;
    funcData.props = {{u"sep", prBstr, u",", u"Separator"}};
    // The typed name differs from the MyFunc in the dictionary, which proves that OK takes it from
    // the text box, and from the listed Other, which would be refused.
    EXPECT_TRUE(pressOk(funcData, [](Driver& d) { d.type(u"txtFuncName", u"Join"); }));
    EXPECT_EQ(entries(*sd), (std::vector<std::string>{
                                "FuncName=bstr:Join", "FuncDesc=bstr:Joins",
                                "IsOrderSig=i2:1",    "LocOfRIncls=bstr:/opt/R/include",
                                "Mode=i4:1",          "FPType=i4:4",
                                "ParamName1=bstr:p1", "ParamType1=i4:1",
                                "DataType1=i4:0",     "IOType1=i4:0",
                                "ParamName2=bstr:p2", "ParamType2=i4:0",
                                "DataType2=i4:2",     "IOType2=i4:1",
                                "ParamCount=i2:2",    "RepCnt=i2:1",
                                "PropName1=bstr:sep", "PropType1=i4:5",
                                "DefValue1=bstr:,",   "PropDesc1=bstr:Separator",
                                "PropCount=i2:1",     "OK=bstr:OK",
                            }));
    EXPECT_TRUE(shown().empty());
}

// Row 0 of the grid holds the headings, so row 2, column 1 is the name of the second parameter, y.
// Typing x, the name of the first, leaves an edit that conflicts once OK tries to commit it. The
// single box shows that OK goes no further after that.
TEST_F(CommitTest, OkCommitsAPendingEditFirstAndStopsWhenItIsRejected) {
    const bool bClosed = pressOk(validFunction(), [](Driver& d) {
        d.clickCell(u"grdParams", 2, 1);
        d.type(u"edtGrid", u"x");
    });
    EXPECT_FALSE(bClosed);
    EXPECT_FALSE(sd->exists(Text(keys::kOK)));
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(
                  u"Error in NameConflict", u"Name conflicts with an existing parameter name.")}));

    fakes.transcript->clear();
    sd->removeAll();
    EXPECT_TRUE(pressOk(validFunction(), [](Driver& d) {
        d.clickCell(u"grdParams", 2, 1);
        d.type(u"edtGrid", u"result");
    }));
    EXPECT_EQ(sd->item(Text(u"ParamName2")), Variant(u"result"));
}

// Both presses of OK happen in one script, so the second works on what the first left in the form.
// The vector output without a vector input fails; choosing Simple mode turns it into a scalar, and
// the second press succeeds with the name typed before the first.
TEST_F(CommitTest, AFailedCheckKeepsEverythingForTheNextTry) {
    runDialog(withParams(fmTable, {in(), out(ptVector)}), [&](Driver& d) {
        d.type(u"txtFuncName", u"Edited");
        d.click(u"OKButton");
        EXPECT_TRUE(d.form().isShown());
        EXPECT_TRUE(d.form().focused() == &dlg().OKButton);
        EXPECT_EQ(dlg().txtFuncName.text(), u"Edited");
        d.click(u"radSimple");
        d.click(u"OKButton");
    });
    EXPECT_EQ(sd->item(Text(keys::kFuncName)), Variant(u"Edited"));
    EXPECT_EQ(sd->item(Text(u"ParamType2")), Variant(int32_t{ptScalar}));
    // The one box is from the first press.
    ASSERT_EQ(shown().size(), 1U);
}

TEST_F(CommitTest, HelpOpensTheTopicOrSaysItIsNotAvailable) {
    runDialog(validFunction(), [](Driver& d) { d.click(u"cmdHelp"); });
    EXPECT_EQ(
        shown(),
        (std::vector<MessageShown>{okBox(u"Kelvarin", u"Vintrel online help is not available.")}));

    fakes.transcript->clear();
    gbHelpAvailable(true);
    gsHelpFile(u"/v/FunctionPluginHelp.chm");
    fakes.help->failWith(AutomationError(err::kInvalidCall, u"no viewer"));
    // Opens on the function that the first dialog left in sd. With the help service set to fail,
    // the transcript must hold the attempt to show the topic and then the error box.
    runDialog([](Driver& d) {
        d.clickCell(u"grdParams", 1, 1);
        // An empty name would be refused on commit. Two transcript entries and an edit still in
        // progress show that Help did not even try.
        d.type(u"edtGrid", u"");
        d.click(u"cmdHelp");
        EXPECT_TRUE(dlg().state().bEditingParam) << "Help commits nothing";
        EXPECT_TRUE(d.form().isShown());
    });
    ASSERT_EQ(fakes.transcript->entries().size(), 2U);
    EXPECT_EQ(std::get<HelpShown>(fakes.transcript->entries()[0]),
              (HelpShown{0, u"/v/FunctionPluginHelp.chm", 15, 1010}));
    EXPECT_EQ(std::get<MessageShown>(fakes.transcript->entries()[1]),
              okBox(u"Error in cmdHelp_Click", u"0x5: no viewer"));
}

}  // namespace
}  // namespace kelvarin::test
