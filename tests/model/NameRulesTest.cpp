// The character rules of names (general and R) and the R name rules, with their messages.
#include <gtest/gtest.h>

#include "model/NameRules.h"
#include "model/TextCompare.h"
#include "model/TextRules.h"
#include "tests/model/ModelTesting.h"

namespace kelvarin {
namespace {

using test::MessageShown;
using test::okBox;

// Feeds tables of names to HasBadChar, IsInvalidForR and equalsIgnoreCase, and compares both the
// verdict and the exact message boxes recorded by the fakes. The fixture runs InitGlobals before
// each of its tests, which the reserved-word checks rely on. Boxes pile up in one transcript, so
// loops that compare them row by row clear it first. The comparison tests at the end show no boxes
// and use no fixture.
class NameRules : public test::ModelTest {};

// Order matters as well as content, because the set is printed in the message and compared as
// text. The R set differs from this one only in lacking the full stop, and neither holds the
// underscore.
const Text kGeneralForbidden = u"/.;,:|\\{}[]+=-!@#$%^&*() ~?><'`\"";
const Text kRForbidden = u"/;,:|\\{}[]+=-!@#$%^&*() ~?><'`\"";

// Here the set is the digits, with an underscore in front of them under the R rules.
MessageShown beginBox(const Text& name, const Text& set) {
    return okBox(u"HasBadChar",
                 u"The name '" + name +
                     u"' cannot begin with any of the following characters:\r\n\r\n" + set);
}

MessageShown containBox(const Text& name, const Text& set) {
    return okBox(
        u"HasBadChar",
        u"The name '" + name + u"' cannot contain any of the following characters:\r\n\r\n" + set);
}

// An empty expected list stands for two things at once: HasBadChar returns false and no box is
// shown. "1a-b" breaks both rules, yet only the box about its first character is expected, so the
// check stops at the first finding.
TEST_F(NameRules, CharacterRulesWithTheirMessages) {
    struct Row {
        const char* name;
        Text input;
        bool rRules;
        std::vector<MessageShown> expected;  // empty: the name passes
    };
    const std::vector<Row> rows = {
        {"empty passes", u"", false, {}},
        {"empty passes R", u"", true, {}},
        {"digit first", u"2x", false, {beginBox(u"2x", u"0123456789")}},
        {"digit first R", u"9x", true, {beginBox(u"9x", u"_0123456789")}},
        {"underscore first, general", u"_x", false, {}},
        {"underscore first, R", u"_x", true, {beginBox(u"_x", u"_0123456789")}},
        {"digits later", u"x2", false, {}},
        {"full stop, general", u"a.b", false, {containBox(u"a.b", kGeneralForbidden)}},
        {"full stop, R", u"a.b", true, {}},
        {"blank", u"a b", false, {containBox(u"a b", kGeneralForbidden)}},
        {"blank R", u"a b", true, {containBox(u"a b", kRForbidden)}},
        {"first-character rule before the forbidden set",
         u"1a-b",
         false,
         {beginBox(u"1a-b", u"0123456789")}},
        {"tab allowed", u"a\tb", false, {}},
        {"other alphabets", u"\u00e4\u03a9\u0416", true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        EXPECT_EQ(HasBadChar(row.input, row.rRules), !row.expected.empty());
        EXPECT_EQ(shown(), row.expected);
    }
}

TEST_F(NameRules, EveryForbiddenCharacterIsFoundAnywhere) {
    for (bool rRules : {false, true}) {
        const Text& set = rRules ? kRForbidden : kGeneralForbidden;
        for (char16_t c : set) {
            // The character goes in the middle, as in "ab;c", so the rule on first characters
            // cannot answer in place of the forbidden set.
            const Text name = Text(u"ab") + c + u"c";
            SCOPED_TRACE(toUtf8(name));
            fakes.transcript->clear();
            EXPECT_TRUE(HasBadChar(name, rRules));
            EXPECT_EQ(shown(), (std::vector<MessageShown>{containBox(name, set)}));
        }
    }
    // Ties the model's own constants to the literals above, so a change to either side alone fails
    // here.
    EXPECT_EQ(Text(kGeneralForbiddenChars), kGeneralForbidden);
    EXPECT_EQ(Text(kRForbiddenChars), kRForbidden);
}

TEST_F(NameRules, HasBadCharReportsItsOwnFailureAndKeepsAFinding) {
    // Only the title "HasBadChar" fails. The error report is titled "Error in HasBadChar", so it
    // still reaches the inner service and is recorded.
    failBoxesTitled(u"HasBadChar");
    EXPECT_TRUE(HasBadChar(u"a;b", false)) << "the character was found before the box failed";
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(u"Error in HasBadChar", u"0x5: box failed")}));
}

TEST_F(NameRules, RNamesRules) {
    struct Row {
        Text input;
        bool invalid;
    };
    // Matching is case-sensitive and on the whole word: "TRUE" is reserved, "True" and "if2" are
    // not. After leading dots, a digit or nothing at all is invalid ("..1", ".."), while a letter
    // is fine ("..x").
    const std::vector<Row> rows = {
        {u"TRUE", true}, {u"NA_real_", true}, {u"...", true}, {u"function", true}, {u"True", false},
        {u".5x", true},  {u"..1", true},      {u".", true},   {u"..", true},       {u".x", false},
        {u"x.1", false}, {u"..x", false},     {u"x", false},  {u"if2", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(toUtf8(row.input));
        fakes.transcript->clear();
        EXPECT_EQ(IsInvalidForR(row.input, true), row.invalid);
        std::vector<MessageShown> expected;
        if (row.invalid) {
            expected.push_back(okBox(
                u"IsInvalidForR", u"The name '" + row.input +
                                      u"' is an invalid R name.  Please choose a different name."));
        }
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(NameRules, EveryReservedWordIsInvalidOnlyForAnRFunction) {
    // Pins the count first, since an empty list would let the loop below pass without testing
    // anything.
    ASSERT_EQ(gRReservedWords().size(), 20U);
    for (const auto& word : gRReservedWords()) {
        SCOPED_TRACE(toUtf8(word));
        EXPECT_FALSE(IsInvalidForR(word, false));
        EXPECT_TRUE(IsInvalidForR(word, true));
    }
    // The transcript is not cleared in this loop, so 20 boxes means one for each word from the
    // call with true and none from the call with false.
    EXPECT_EQ(shown().size(), 20U);
}

// Unlike HasBadChar, which turns a failed box into an error report, this function lets the
// exception out, so callers have to expect it.
TEST_F(NameRules, IsInvalidForRLetsABoxFailureReachItsCaller) {
    failBoxesTitled(u"IsInvalidForR");
    EXPECT_THROW(IsInvalidForR(u"NULL", true), AutomationError);
}

TEST(TextCompare, IgnoresLetterCaseOnly) {
    struct Row {
        Text a, b;
        bool equal;
    };
    const std::vector<Row> rows = {
        {u"RScriptFile", u"rscriptfile", true},
        {u"\u00c4rger", u"\u00e4RGER", true},
        {u"\u03a9mega", u"\u03c9MEGA", true},
        {u"\u0416", u"\u0436", true},
        {u"\u0100", u"\u0101", true},
        {u"\u0139", u"\u013a", true},
        {u"a", u"b", false},
        {u"ab", u"a", false},
        {u"\u00d7", u"\u00f7", false},
        {u"[", u"{", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(toUtf8(row.a));
        EXPECT_EQ(equalsIgnoreCase(row.a, row.b), row.equal);
    }
}

}  // namespace
}  // namespace kelvarin
