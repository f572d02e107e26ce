// The walk over a package: skip and stop, errors that end the import, the function name
// rules against the host dictionary and the file, and what the host dictionary sees.
#include "component/ComponentState.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// A function object whose FUNCTIONDEF is missing: one prompt.
std::string faulty(std::string_view name) {
    return function(name, "");
}
Text noDefinition(std::u16string_view name) {
    return u"The function '" + Text(name) +
           u"' contains multiple 'FUNCTIONDEF' elements (only one is allowed).";
}
// The result is empty when the dictionary was only read, even if those reads added keys to it.
std::vector<std::string> writesIn(const RecordingDictionary& d) {
    std::vector<std::string> writes;
    for (const auto& entry : d.log) {
        if (entry.rfind("read ", 0) != 0)
            writes.push_back(entry);
    }
    return writes;
}

TEST_F(PdsTest, OkSkipsAFunctionAndTheSummaryCountsIt) {
    // A and C each cause one prompt, in document order, and the summary gives loaded and then
    // skipped: 1 and 2.
    const auto oPDS = parse(package(faulty("A") + function("B", simpleBody()) + faulty("C")),
                            {MsgAnswer::Ok, MsgAnswer::Ok});
    EXPECT_EQ(shown(),
              (std::vector{prompt(noDefinition(u"A")), prompt(noDefinition(u"C")), summary(1, 2)}));
    ASSERT_EQ(oPDS->funcCnt(), 1);
    // Functions are numbered from 1 by what was loaded, not by their place in the file, so B is
    // number 1 although it stands second.
    EXPECT_EQ(oPDS->GetFunc(1)->funcName(), u"B");
}

// A loads, B is skipped with OK, and Cancel at C ends the walk. D causes no prompt because it is
// never reached, there is no summary, and A is dropped too, so asking for function 1 throws.
TEST_F(PdsTest, CancelStopsTheImportAndDiscardsWhatLoaded) {
    const auto oPDS =
        parse(package(function("A", simpleBody()) + faulty("B") + faulty("C") + faulty("D")),
              {MsgAnswer::Ok, MsgAnswer::Cancel});
    EXPECT_EQ(shown(), (std::vector{prompt(noDefinition(u"B")),
                                    prompt(noDefinition(u"C"), MsgAnswer::Cancel)}));
    EXPECT_EQ(oPDS->funcCnt(), 0);
    EXPECT_THROW(oPDS->GetFunc(1), AutomationError);
}

TEST_F(PdsTest, UnexpectedErrorsEndTheImportWithNothingLoaded) {
    const std::string in = R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>)";
    const std::string out = R"(<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>)";
    const std::string def =
        R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>)";
    // The limits are those of a signed 16-bit integer, -32768 to 32767, so 40000 and -32769 both
    // overflow, and 1e999 is too large even for a double. The last row has one input and one
    // output but three DATATYPE elements, so the third has no parameter to go to.
    const struct {
        const char* name;
        std::string body;
        MessageShown box;
    } rows[] = {
        {"an integer beyond 16 bits",
         def + R"(<PARAMETERTYPE INDEX="40000" NAME="x" TYPE="1" INPARAMETER="true"/>)" + out,
         errorBox(u"GetXMLAttributeInt", u"0x6: Overflow")},
        {"a negative integer beyond 16 bits", R"(<FUNCTIONDEF A_TYPE="-32769"/>)" + in + out,
         errorBox(u"GetXMLAttributeInt", u"0x6: Overflow")},
        {"a number beyond the double range", R"(<FUNCTIONDEF A_TYPE="1e999"/>)" + in + out,
         errorBox(u"GetXMLAttributeInt", u"0x6: Overflow")},
        {"more DATATYPE than parameters",
         def + in + out +
             "<FUNC_PATTERNS><FUNC_PATTERN>"
             R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="true"/>)"
             R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="false"/>)"
             R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="false"/>)"
             "</FUNC_PATTERN></FUNC_PATTERNS>",
         errorBox(u"ParseDataObjType", u"0x9: Subscript out of range")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        // The bad function stands between two good ones. A single error box, with no summary and
        // no functions kept, shows that A was discarded and that the import did not carry on as it
        // does after a skip.
        const auto oPDS = parse(package(function("A", simpleBody()) + function("B", row.body) +
                                        function("C", simpleBody())));
        EXPECT_EQ(shown(), std::vector{row.box});
        EXPECT_EQ(oPDS->funcCnt(), 0);
    }
}

TEST_F(PdsTest, AFailingPromptEndsTheImportUnderTheRoutineThatShowedIt) {
    // Only boxes with OK and Cancel fail. The error box that reports the failure has other buttons
    // and is passed on to the recording fake, otherwise the test would have nothing to compare.
    struct FailingPrompt final : MessageBoxService {
        std::shared_ptr<MessageBoxService> inner;
        MsgAnswer show(const MessageBoxRequest& request) override {
            if (request.buttons == MsgButtons::OkCancel)
                throw AutomationError(err::kInvalidCall, u"box failed");
            return inner->show(request);
        }
    };
    auto failing = std::make_shared<FailingPrompt>();
    failing->inner = fakes.boxes;
    services().messageBox = failing;
    // A_TYPE 9 is refused while the definition is read, so the prompt is raised in ParseFuncDef
    // and the error carries that name. The loaded A is discarded as well.
    const auto oPDS =
        parse(package(function("A", simpleBody()) + function("B", R"(<FUNCTIONDEF A_TYPE="9"/>)")));
    EXPECT_EQ(shown(), std::vector{errorBox(u"ParseFuncDef", u"0x5: box failed")});
    EXPECT_EQ(oPDS->funcCnt(), 0);
}

TEST_F(PdsTest, FunctionNamesMustBeNewToTheHostAndToTheFile) {
    // FuncCount says how many numbered names the host holds, and those are the names that new
    // functions are compared with.
    dict->preset(u"FuncCount", int16_t{2});
    dict->preset(u"FuncName1", Text(u"Alpha"));
    dict->preset(u"FuncName2", Text(u"Beta"));
    // Names are compared with case: Alpha clashes with the host but alpha does not. The first
    // Gamma loads and the second clashes with it, under a different message. That makes two
    // loaded, alpha and Gamma, and three skipped.
    const auto oPDS =
        parse(package(function("Alpha", simpleBody()) + function("alpha", simpleBody()) +
                      function("Beta", simpleBody()) + function("Gamma", simpleBody()) +
                      function("Gamma", simpleBody())),
              {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok});
    EXPECT_EQ(shown(), (std::vector{
                           prompt(u"Function 'Alpha' conflicts with an existing function."),
                           prompt(u"Function 'Beta' conflicts with an existing function."),
                           prompt(u"Function 'Gamma' conflicts with an another function in "
                                  u"the PDS file."),
                           summary(2, 3),
                       }));
}

// Only functions that loaded hold their names. The first F was skipped for its missing definition,
// so the second F meets no conflict.
TEST_F(PdsTest, ANameIsFreeAgainWhenItsFirstHolderWasSkipped) {
    const auto oPDS = parse(package(faulty("F") + function("F", simpleBody())), {MsgAnswer::Ok});
    EXPECT_EQ(shown(), (std::vector{prompt(noDefinition(u"F")), summary(1, 1)}));
    EXPECT_EQ(oPDS->funcCnt(), 1);
}

TEST_F(PdsTest, HostNamesAreReadOnceAndOnlyAsFarAsAScanReachesThem) {
    // The count is text and is converted when read. FuncName2 is left out on purpose, to show what
    // happens when a scan reaches a missing name.
    dict->preset(u"FuncCount", Text(u"3"));
    dict->preset(u"FuncName1", Text(u"Alpha"));
    dict->preset(u"FuncName3", Text(u"Gamma"));
    parse(package(function("Alpha", simpleBody())), {MsgAnswer::Ok});
    // Alpha matches the first host name, so the scan stops there and names 2 and 3 are not read.
    EXPECT_EQ(dict->log, (std::vector<std::string>{"read FuncCount", "read FuncName1"}));

    dict->log.clear();
    fakes.transcript->clear();
    parse(package(function("Alpha", simpleBody()) + function("Delta", simpleBody()) +
                  function("Epsilon", simpleBody())),
          {MsgAnswer::Ok});
    // A new parse reads the host again, but within one parse each name is read once. Alpha stops
    // at name 1, Delta goes on to 2 and 3, and Epsilon is checked against the names already read,
    // so it adds no entry.
    EXPECT_EQ(dict->log, (std::vector<std::string>{"read FuncCount", "read FuncName1",
                                                   "read FuncName2", "read FuncName3"}));
    // Reading the missing FuncName2 adds it with an empty value, and it lands last because keys
    // keep the order in which they were added.
    EXPECT_EQ(dict->keyNames(),
              (std::vector<std::string>{"FuncCount", "FuncName1", "FuncName3", "FuncName2"}));
    EXPECT_TRUE(dict->value(u"FuncName2").isEmpty());
    EXPECT_EQ(shown().back(), summary(2, 1));
}

TEST_F(PdsTest, ImportedFunctionsStartEmptyWhateverTheHostHolds) {
    // These unnumbered keys describe a function the host already holds. Its parameter and property
    // names are chosen to look like those of a package function, so values carried over from it
    // would show up as wrong counts or conflicts.
    dict->preset(u"FuncName", Text(u"Host"));
    dict->preset(u"Mode", int32_t{1});
    dict->preset(u"ParamCount", int16_t{2});
    dict->preset(u"ParamName1", Text(u"x"));
    dict->preset(u"ParamName2", Text(u"y"));
    dict->preset(u"PropCount", int16_t{1});
    dict->preset(u"PropName1", Text(u"p"));
    // The snapshot has to be taken before parsing, since the name check adds FuncCount by reading
    // it.
    const auto before = dict->keyNames();
    const auto oPDS = parse(simplePackage(
        R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="p" TYPE="long" DEFAULT="1"/></FUNC_PROPERTYSET>)"));
    EXPECT_EQ(shown(), std::vector{summary(1, 0)});
    ASSERT_EQ(oPDS->funcCnt(), 1);
    const auto f = oPDS->GetFunc(1);
    EXPECT_EQ(f->funcName(), u"F");
    EXPECT_EQ(f->funcMode(), fmSimple);
    EXPECT_EQ(f->paramCnt(), 2);
    EXPECT_EQ(f->propCnt(), 1);
    EXPECT_EQ(dict->log, std::vector<std::string>{"read FuncCount"});
    auto expected = before;
    expected.push_back("FuncCount");
    EXPECT_EQ(dict->keyNames(), expected);
    EXPECT_TRUE(writesIn(*dict).empty());
}

TEST_F(PdsTest, AHostListThatCannotBeReadEndsTheImport) {
    // This text cannot be converted to a number, unlike the "3" used elsewhere, so the name check
    // fails with a type mismatch instead of prompting.
    dict->preset(u"FuncCount", Text(u"many"));
    const auto oPDS = parse(package(function("A", simpleBody())));
    EXPECT_EQ(shown(), std::vector{errorBox(u"ValidateFuncName", u"0xD: Type mismatch")});
    EXPECT_EQ(oPDS->funcCnt(), 0);

    fakes.transcript->clear();
    // With no shared dictionary the same check fails on the missing object. This comes last
    // because the first half needs the dictionary to be set.
    goSD(nullptr);
    parse(package(function("A", simpleBody())));
    EXPECT_EQ(shown(),
              std::vector{errorBox(u"ValidateFuncName",
                                   u"0x5B: Object variable or With block variable not set")});
}

}  // namespace
}  // namespace kelvarin::test
