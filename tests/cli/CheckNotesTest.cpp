// The notes that `kelvarin check` adds for package authors, through the binary: each typical
// mistake gets the import's message and a note that says what to change and where.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/RunKelvarin.h"

namespace kelvarin::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// Line numbers matter: each function object starts on the line its comment gives.
constexpr char kMistakes[] = R"(<?xml version="1.0"?>
<QORPACKAGE>
  <QOROBJECT TYPE="Function" NAME="CaseSlip" DESCRIPTION="line 3">
    <FunctionDef A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="NoCount" DESCRIPTION="line 8">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Twice" DESCRIPTION="line 13">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
    <FUNC_PROPERTYSET><FUNC_PROPERTY NAME="flag" TYPE="boolean" DEFAULT="1"/></FUNC_PROPERTYSET>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Twice" DESCRIPTION="line 19">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Twice" DESCRIPTION="line 24">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Order" DESCRIPTION="line 29">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="2" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="z" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
  <QOROBJECT Type="Function" NAME="Dropped" DESCRIPTION="line 35"/>
  <QOROBJECT TYPE="function" NAME="Lower" DESCRIPTION="line 36"/>
</QORPACKAGE>
)";

// Each of `expected` occurs in `out`, in this order.
void expectInOrder(const std::string& out, const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << out;
        at = found + line.size();
    }
}

// Every message and note line that the text output must hold, in this order.
TEST(CheckNotes, EachMistakeGetsItsMessageThenANoteAtItsLine) {
    const std::string package = writeTempFile("mistakes.pds", kMistakes);
    const RunResult run = runKelvarin({"check", package});
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> expected = {
        ":3: The function 'CaseSlip' contains multiple 'FUNCTIONDEF' elements",
        ":4: note: names are case-sensitive: did you mean 'FUNCTIONDEF'? (element 'FunctionDef')",
        ":8: Actual parameter counts must equal specified values",
        ":9: note: OUTPARAMETERCOUNT is missing: a function has exactly one output, so write "
        "OUTPARAMETERCOUNT=\"1\"",
        ":17: The default property value '1' for property 'flag' was found in function 'Twice'.",
        "Valid values: false /                      true",
        ":17: note: a boolean DEFAULT is \"true\" or \"false\" in any letter case, not '1'",
        ":24: Function 'Twice' conflicts with an another function in the PDS file.",
        ":24: note: 'Twice' is also the name of the functions at lines 13, 19",
        ":31: 'PARAMETERTYPE' elements for function 'Order' do not appear to be in order.",
        ":31: note: INDEX of this PARAMETERTYPE should be 1, not 2: an input's INDEX is its place "
        "among the PARAMETERTYPE elements",
        ":32: note: INDEX of this PARAMETERTYPE should be 2, not 1",
        ":35: note: QOROBJECT with no TYPE is not a function and is ignored",
        ":35: note: names are case-sensitive: did you mean 'TYPE'? (attribute 'Type' of QOROBJECT)",
        ":36: note: QOROBJECT with TYPE=\"function\" is not a function and is ignored; only "
        "TYPE=\"Function\" is read (the value is case-sensitive)",
        ":0: Number of functions loaded: 1 / Number of functions skipped: 5",
    };
    expectInOrder(run.out, expected);
}

TEST(CheckNotes, MessagesAndNotesAboutOneAttributeStandAtItsLine) {
    const std::string package = writeTempFile("lines.pds", R"(<QORPACKAGE>
  <QOROBJECT TYPE="Function" NAME="Counted"
             DESCRIPTION="line 2">
    <FUNCTIONDEF A_TYPE="2"
                 INPARAMETERCOUNT="x"
                 OUTPARAMETERCOUNT="1"/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Typed" DESCRIPTION="line 8">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x"
                   TYPE="7"
                   INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Short" DESCRIPTION="line 15">
    <FUNCTIONDEF A_TYPE="2"
                 INPARAMETERCOUNT="2"
                 OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
</QORPACKAGE>
)");
    const RunResult run = runKelvarin({"check", package});
    const std::vector<std::string> expected = {
        ":5: In the function 'Counted', the attibute 'INPARAMETERCOUNT' has an invalid value.",
        ":11: Function 'Typed' defines an unsupported 'TYPE' for the 'PARAMETERTYPE'",
        // A message about an element as a whole stands where its start tag begins.
        ":15: Actual parameter counts must equal specified values",
        ":17: note: INPARAMETERCOUNT is 2, but 1 PARAMETERTYPE element has INPARAMETER=\"true\"",
    };
    expectInOrder(run.out, expected);
}

TEST(CheckNotes, JsonListsTheNotesOfEachFile) {
    const std::string package = writeTempFile("ignored.pds", R"(<QORPACKAGE>
  <QOROBJECT TYPE="Function" NAME="F" AUTHOR="me" DESCRIPTION="d">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1" a_type="2"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
    <NOTES/>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="G" AUTHOR="you" DESCRIPTION="d">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
    <NOTES/>
  </QOROBJECT>
</QORPACKAGE>
)");
    const RunResult run = runKelvarin({"check", package, "--json"});
    EXPECT_EQ(run.status, 1) << run.err;
    const Json notes = Json::parse(run.out)["files"][0]["notes"];
    // Unknown names once per file; letter-case slips and the count rule each time.
    const Json expected = Json::parse(R"json([
      {"line": 2, "text": "attribute 'AUTHOR' of QOROBJECT is not part of the format and is ignored"},
      {"line": 3, "text": "names are case-sensitive: did you mean 'A_TYPE'? (attribute 'a_type' of FUNCTIONDEF)"
},
      {"line": 6, "text": "element 'NOTES' inside QOROBJECT is not part of the format and is ignored"},
      {"line": 9, "text": "INPARAMETERCOUNT is 2, but 1 PARAMETERTYPE element has INPARAMETER=\"true\""}
    ])json");
    EXPECT_EQ(notes, expected) << notes.dump(2);
}

TEST(CheckNotes, AFileThatIsNoPackageGetsANoteOnlyForALetterCaseSlip) {
    const std::string lower = writeTempFile("lower.pds", "<qorpackage/>\n");
    const std::string other = writeTempFile("other.pds", "<Functions/>\n");
    const Json out = Json::parse(runKelvarin({"check", lower, other, "--json"}).out);
    EXPECT_EQ(
        out["files"][0]["notes"],
        Json::parse(
            R"([{"line": 1, "text": "names are case-sensitive: did you mean 'QORPACKAGE'?"}])"));
    EXPECT_EQ(out["files"][1]["notes"], Json::array());
}

}  // namespace
}  // namespace kelvarin::cli::test
