// Function name and description checks, name checks and clashes, in editor and import form.
#include <gtest/gtest.h>

#include <optional>

#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "model/SkipPrompt.h"
#include "model/clsFunction.h"
#include "tests/model/ModelTesting.h"

namespace kelvarin {
namespace {

using test::MessageShown;
using test::okBox;
using test::skipPrompt;
using Shown = std::vector<MessageShown>;

// Checks the rules for names and descriptions of functions, parameters and properties by comparing
// both the answer and the exact boxes shown. The same rules appear in two forms: the editor gets a
// plain error box, while an import gets a prompt whose OK skips the function and whose Cancel sets
// the caller's terminate flag. Tests of the import form must queue an answer for each prompt
// before the call. Single names come first, then clashes within a function, then the loop over all
// its names, and last the message texts and the prompt itself.
class FunctionChecks : public test::ModelTest {};

// Ends every skip prompt; a prompt without a reason consists of this sentence alone.
const Text kSentence =
    u"Click OK to skip this function and continue parsing, or Cancel to terminate parsing.";

MessageShown skipWith(const Text& reason) {
    // The reason and the sentence are separated by one empty line. The recorded answer is part of
    // the comparison, so this fits only prompts that were answered with OK.
    return skipPrompt(reason + u"\r\n\r\n" + kSentence, MsgAnswer::Ok);
}

MessageShown badCharBox(const Text& name) {
    // Covers only the rule for the first character. A forbidden character elsewhere in a name
    // gives another text, "cannot contain any of", under the same title.
    return okBox(u"HasBadChar", u"The name '" + name +
                                    u"' cannot begin with any of the following characters:\r\n\r\n"
                                    u"0123456789");
}

TEST_F(FunctionChecks, NameAndDescriptionInTheEditor) {
    // Names may have 100 characters and descriptions 250; both values sit exactly on the limit and
    // one more character is refused.
    const Text name100(100, u'n');
    const Text desc250(250, u'd');
    struct Row {
        const char* name;
        Text funcName, funcDesc;
        Shown expected;  // empty: accepted
    };
    const auto box = [](msg::Code code) {
        // Takes the text from ErrorMessageText, so these rows test which code is chosen; the
        // wording is tested further down.
        return okBox(u"Error in CheckFuncNameDesc", ErrorMessageText(code));
    };
    // One box per refused row, since the check stops at the first rule broken: with name and
    // description both empty, only the name is reported. The bad character has a box of another
    // title, because the name check shows it itself.
    const std::vector<Row> rows = {
        {"valid at both limits", name100, desc250, {}},
        {"empty name", u"", u"d", {box(msg::kInvalidFuncName)}},
        {"name of 101", name100 + u"n", u"d", {box(msg::kFuncNameTooLong)}},
        {"bad character", u"2x", u"d", {badCharBox(u"2x")}},
        {"empty description", u"f", u"", {box(msg::kNoFuncDesc)}},
        {"description of 251", u"f", desc250 + u"d", {box(msg::kFuncDescTooLong)}},
        {"description with <", u"f", u"a<b", {box(msg::kBadDescChar)}},
        {"description with backslash", u"f", u"a\\b", {box(msg::kBadDescChar)}},
        {"name is tested first", u"", u"", {box(msg::kInvalidFuncName)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        clsFunction f;
        f.funcName(row.funcName);
        f.funcDesc(row.funcDesc);
        bool bTerminate = false;
        // The function is accepted exactly when no box is expected.
        EXPECT_EQ(CheckFuncNameDesc(f, false, bTerminate), row.expected.empty());
        EXPECT_EQ(shown(), row.expected);
        // The flag belongs to the import form; a refusal in the editor leaves it alone.
        EXPECT_FALSE(bTerminate);
    }
}

TEST_F(FunctionChecks, NameAndDescriptionInAnImport) {
    const Text name101(101, u'n');
    struct Row {
        const char* name;
        Text funcName, funcDesc;
        Shown expected;
    };
    // An import is more lenient in one point: an empty description is accepted. For "2x" two boxes
    // follow each other, the one of the name check and then a prompt without a reason, because the
    // first has already given it.
    const std::vector<Row> rows = {
        {"empty description accepted", u"f", u"", {}},
        {"empty name", u"", u"d", {skipWith(u"A function with an unspecified name was found.")}},
        {"long name",
         name101,
         u"d",
         {skipWith(u"The function name '" + name101 +
                   u"' exceeds the maximum length of 100 characters.")}},
        {"bad character", u"2x", u"d", {badCharBox(u"2x"), skipPrompt(kSentence, MsgAnswer::Ok)}},
        {"long description",
         u"f",
         Text(251, u'd'),
         {skipWith(u"The description of function 'f' exceeds the maximum length of 250 "
                   u"characters.")}},
        {"description with &",
         u"f",
         u"a&b",
         {skipWith(u"The description of function 'f' contains one of the following invalid "
                   u"characters: \"\\<&")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        for (const auto& box : row.expected) {
            // Only prompts with OK and Cancel need a queued answer. The row for "2x" expects two
            // boxes but queues one answer.
            if (box.buttons == MsgButtons::OkCancel)
                fakes.boxes->answer(MsgAnswer::Ok);
        }
        clsFunction f;
        f.funcName(row.funcName);
        f.funcDesc(row.funcDesc);
        bool bTerminate = false;
        EXPECT_EQ(CheckFuncNameDesc(f, true, bTerminate), row.expected.empty());
        EXPECT_EQ(shown(), row.expected);
        EXPECT_FALSE(bTerminate) << "OK skips the function only";
    }
}

TEST_F(FunctionChecks, CancelStopsTheImportAndOkNeverClearsTheFlag) {
    // The function is left without a name, so each of the two calls below is refused and prompts.
    clsFunction f;
    bool bTerminate = false;
    fakes.boxes->answer(MsgAnswer::Cancel);
    EXPECT_FALSE(CheckFuncNameDesc(f, true, bTerminate));
    EXPECT_TRUE(bTerminate);
    fakes.boxes->answer(MsgAnswer::Ok);
    // Called with the flag already set: OK skips this function but does not undo the earlier
    // Cancel, so a caller may keep one flag for the whole import.
    EXPECT_FALSE(CheckFuncNameDesc(f, true, bTerminate));
    EXPECT_TRUE(bTerminate);
}

TEST_F(FunctionChecks, ParameterAndPropertyNames) {
    const Text name100(100, u'n');
    struct Row {
        const char* name;
        Text input;
        // bIsParam picks between the parameter and property messages, bRFunc picks the rule set,
        // and bParsingPDS picks the prompt in place of the box.
        bool bIsParam, bRFunc, bParsingPDS;
        Shown expected;
    };
    const auto box = [](msg::Code code) {
        return okBox(u"Error in NameIsValid", ErrorMessageText(code));
    };
    // Shown by the R name check itself, under its own title, in the editor and in an import alike.
    const MessageShown rBox =
        okBox(u"IsInvalidForR",
              u"The name 'TRUE' is an invalid R name.  Please choose a different name.");
    // The two rule sets differ both ways: "a.b" is valid only in an R function, and "TRUE" only
    // outside one. The import texts say "parameter/property" for either kind and name the
    // function.
    const std::vector<Row> rows = {
        {"valid at the limit", name100, true, false, false, {}},
        {"empty parameter", u"", true, false, false, {box(msg::kInvalidParamName)}},
        {"empty property", u"", false, false, false, {box(msg::kInvalidPropName)}},
        {"long parameter", name100 + u"n", true, false, false, {box(msg::kParamNameTooLong)}},
        {"long property", name100 + u"n", false, false, false, {box(msg::kPropNameTooLong)}},
        {"R rules allow a full stop", u"a.b", true, true, false, {}},
        {"general rules do not",
         u"a.b",
         true,
         false,
         false,
         {okBox(u"HasBadChar",
                u"The name 'a.b' cannot contain any of the following characters:\r\n\r\n"
                u"/.;,:|\\{}[]+=-!@#$%^&*() ~?><'`\"")}},
        {"reserved word in an R function", u"TRUE", false, true, false, {rBox}},
        {"reserved word elsewhere", u"TRUE", false, false, false, {}},
        {"empty in an import",
         u"",
         true,
         false,
         true,
         {skipWith(u"The function 'f' contains a parameter/property with an unspecified name.")}},
        {"long in an import",
         name100 + u"n",
         false,
         false,
         true,
         {skipWith(u"The parameter/property name '" + name100 +
                   u"n' in function 'f' exceeds "
                   u"the maximum length of 100 characters.")}},
        {"R rule in an import",
         u"TRUE",
         true,
         true,
         true,
         {rBox, skipPrompt(kSentence, MsgAnswer::Ok)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        // Each import row here expects exactly one prompt, so one answer is queued. A row for a
        // name accepted in an import would leave its answer over for the next prompt.
        if (row.bParsingPDS)
            fakes.boxes->answer(MsgAnswer::Ok);
        clsFunction f;
        // The import messages quote this name.
        f.funcName(u"f");
        f.isRFunc(row.bRFunc);
        bool bTerminate = false;
        EXPECT_EQ(NameIsValid(row.input, row.bIsParam, f, row.bParsingPDS, bTerminate),
                  row.expected.empty());
        EXPECT_EQ(shown(), row.expected);
    }
}

std::shared_ptr<clsFunction> functionWith(std::initializer_list<const char16_t*> params,
                                          std::initializer_list<const char16_t*> props) {
    auto f = std::make_shared<clsFunction>();
    // Items are added in the order given, and that order fixes the positions counted from 1 that
    // NameConflict uses. Setting a name does not check it, so the tests can build functions with
    // bad or duplicate names.
    for (auto* n : params) {
        auto p = std::make_shared<clsParameter>();
        p->paramName(n);
        f->AddParam(p);
    }
    for (auto* n : props) {
        auto p = std::make_shared<clsProperty>();
        p->propName(n);
        f->AddProp(p);
    }
    return f;
}

TEST_F(FunctionChecks, NameConflictIsExactAndSpansBothLists) {
    const auto f = functionWith({u"x", u"y"}, {u"p"});
    struct Row {
        const char* name;
        Text input;
        // Position, counted from 1, of the item being named in its own list, so that it does not
        // clash with itself. With 0 nothing is skipped, as for an item not yet in the list.
        int16_t index;
        bool bIsParam;
        std::optional<msg::Code> code;  // none: no conflict
    };
    // The position applies only to the list bIsParam selects. Naming property 1 "x" still clashes
    // with parameter 1, which is not skipped although the numbers agree. The code tells in which
    // list the clash was found, not what kind of item was being named.
    const std::vector<Row> rows = {
        {"other case is no conflict", u"X", 0, true, std::nullopt},
        {"parameter clash", u"y", 0, true, msg::kParamNameConflict},
        {"own position skipped", u"y", 2, true, std::nullopt},
        {"other position not skipped", u"y", 1, true, msg::kParamNameConflict},
        {"property clash", u"p", 0, false, msg::kPropNameConflict},
        {"own property skipped", u"p", 1, false, std::nullopt},
        {"a property may not take a parameter's name", u"x", 1, false, msg::kParamNameConflict},
        {"a parameter may not take a property's name", u"p", 1, true, msg::kPropNameConflict},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        EXPECT_EQ(f->NameConflict(row.input, row.index, row.bIsParam, true), row.code.has_value());
        Shown expected;
        if (row.code)
            expected.push_back(okBox(u"Error in NameConflict", ErrorMessageText(*row.code)));
        EXPECT_EQ(shown(), expected);
    }
    fakes.transcript->clear();
    // The conflict is still returned; only the box is left out.
    EXPECT_TRUE(f->NameConflict(u"x", 0, true, false));
    EXPECT_TRUE(shown().empty()) << "bDispErr false shows nothing";
}

TEST_F(FunctionChecks, NamesAreValidStopsAtTheFirstBadName) {
    // Has two bad parameters and a bad property, yet one box naming 'a;b' is expected: parameters
    // are checked before properties, in list order, and the first bad name ends the loop.
    const auto f = functionWith({u"ok", u"a;b", u"2x"}, {u"c;d"});
    EXPECT_FALSE(f->NamesAreValid(false));
    // Fatal, because the next line indexes the first box.
    ASSERT_EQ(shown().size(), 1U);
    EXPECT_NE(shown()[0].text.find(u"'a;b'"), Text::npos);

    fakes.transcript->clear();
    const auto props = functionWith({u"ok"}, {u"fine", u"c;d"});
    bool bTerminate = false;
    // Answers the skip prompt that follows the box about the bad character; these are the two
    // boxes counted below, and Cancel reaches the caller through the pointer.
    fakes.boxes->answer(MsgAnswer::Cancel);
    EXPECT_FALSE(props->NamesAreValid(true, &bTerminate));
    EXPECT_TRUE(bTerminate);
    ASSERT_EQ(shown().size(), 2U);
    EXPECT_NE(shown()[0].text.find(u"'c;d'"), Text::npos);

    fakes.transcript->clear();
    // Outside an import the pointer to the flag can be left out.
    EXPECT_TRUE(functionWith({u"a", u"a"}, {u"b"})->NamesAreValid(false))
        << "duplicates are NameConflict's business";
    EXPECT_TRUE(shown().empty());
}

TEST_F(FunctionChecks, NamesAreValidReportsWhatReachesIt) {
    // "NULL" is reserved in R, so the check wants to show its IsInvalidForR box, which is made to
    // fail below.
    const auto f = functionWith({u"NULL"}, {});
    f->isRFunc(true);
    failBoxesTitled(u"IsInvalidForR");
    EXPECT_FALSE(f->NamesAreValid(false));
    // The error from the failed box is caught and reported by NamesAreValid under its own title,
    // and the names count as not valid.
    EXPECT_EQ(shown(), (Shown{okBox(u"Error in NamesAreValid(clsFunction)", u"0x5: box failed")}));
}

TEST_F(FunctionChecks, ErrorMessageBoxesAndComposedTexts) {
    // The second argument completes the title after "Error in ". Codes outside the table, at its
    // end or negative, give an empty text, but the box is still shown.
    ShowErrorMessage(msg::kFuncNameNotUnique, u"Add Function");
    ShowErrorMessage(msg::kCodeCount, u"Edit Function");
    ShowErrorMessage(static_cast<msg::Code>(-1), u"x");
    EXPECT_EQ(
        shown(),
        (Shown{okBox(u"Error in Add Function", u"Function name must be unique within package."),
               okBox(u"Error in Edit Function", u""), okBox(u"Error in x", u"")}));
    // The messages about default values open with this common line; the valid range, values or
    // formats follow on the next.
    const Text incompatible = u"Default value is not compatible with selected type.\r\n";
    EXPECT_EQ(ErrorMessageText(msg::kByteRange), incompatible + u"Valid range: 0 .. 255");
    EXPECT_EQ(ErrorMessageText(msg::kLongRange),
              incompatible + u"Valid range: -2,147,483,648 .. 2,147,483,647");
    EXPECT_EQ(ErrorMessageText(msg::kBoolValues),
              incompatible + u"Valid values: false\r\n" + u"                     true");
    EXPECT_EQ(ErrorMessageText(msg::kBadValueChar),
              u"The default value cannot contain the following characters: \"\\<&");
    EXPECT_EQ(ErrorMessageText(msg::kDateFormats),
              incompatible +
                  u"Valid formats:\r\n\t25 January 2001\r\n\t8:30:00\r\n\t20:30:00"
                  u"\r\n\tJanuary 25, 2001 8:30:00\r\n\t8:30:00 Jan. 25, 2001"
                  u"\r\n\t1/25/2001 8:30:00");
    EXPECT_EQ(ErrorMessageText(msg::kBadDescChar),
              u"The function description cannot contain the following characters: \"\\<&");
    EXPECT_EQ(ErrorMessageText(msg::kInvalidSelection),
              u"Invalid selection.  Please select from list.");
}

// An empty reason leaves out the empty line too, not just the reason.
TEST_F(FunctionChecks, SkipPromptForms) {
    bool bTerminate = false;
    // Answers are queued before the calls, one for each prompt; both are OK, so the flag stays
    // false.
    fakes.boxes->answer(MsgAnswer::Ok);
    fakes.boxes->answer(MsgAnswer::Ok);
    ShowSkipPrompt(u"", bTerminate);
    ShowSkipPrompt(u"Reason.", bTerminate);
    EXPECT_FALSE(bTerminate);
    EXPECT_EQ(shown(), (Shown{skipPrompt(kSentence, MsgAnswer::Ok),
                              skipPrompt(u"Reason.\r\n\r\n" + kSentence, MsgAnswer::Ok)}));
}

}  // namespace
}  // namespace kelvarin
