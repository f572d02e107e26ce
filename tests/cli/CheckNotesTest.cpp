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
    // End of the last match, where the next search begins. Starting there is what enforces the
    // order and makes a text listed twice need two separate occurrences.
    std::size_t at = 0;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const std::size_t found = out.find(line, at);
        // ASSERT returns from this helper only. The calling test goes on, so checks after the call
        // still run, while the texts after the missing one are not searched for.
        ASSERT_NE(found, std::string::npos) << out;
        at = found + line.size();
    }
}

// Every message and note line that the text output must hold, in this order.
TEST(CheckNotes, EachMistakeGetsItsMessageThenANoteAtItsLine) {
    const std::string package = writeTempFile("mistakes.pds", kMistakes);
    const RunResult run = runKelvarin({"check", package});
    // Status 1 comes from the skipped functions; a note alone leaves it at 0, as a later test
    // shows.
    EXPECT_EQ(run.status, 1) << run.err;
    // Texts start at the colon before the line number, which leaves the path of the temporary file
    // out of the comparison. The three functions named Twice depend on each other: the one at 13
    // is skipped for its DEFAULT, so 19 loads and 24 conflicts, yet the note lists 13 and 19
    // alike. The totals follow: 1 loaded (19), 5 skipped (3, 8, 13, 24, 29). The objects at 35 and
    // 36 are not functions and enter neither count.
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
  <QOROBJECT TYPE="Function"
             NAME="Quoted"
             DESCRIPTION="say &quot;hi&quot;"/>
  <QOROBJECT TYPE="Function"
             NAME="Bad Name"/>
</QORPACKAGE>
)");
    const RunResult run = runKelvarin({"check", package});
    const std::vector<std::string> expected = {
        ":5: In the function 'Counted', the attibute 'INPARAMETERCOUNT' has an invalid value.",
        ":11: Function 'Typed' defines an unsupported 'TYPE' for the 'PARAMETERTYPE'",
        // A message about an element as a whole stands where its start tag begins.
        ":15: Actual parameter counts must equal specified values",
        ":17: note: INPARAMETERCOUNT is 2, but 1 PARAMETERTYPE element has INPARAMETER=\"true\"",
        // The function's own name and text rules, at NAME and at DESCRIPTION.
        ":24: The description of function 'Quoted' contains one of the following invalid",
        ":26: The name 'Bad Name' cannot contain any of the following characters:",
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
    // The option follows the path here and goes before it in other tests; both orders have to
    // work.
    const RunResult run = runKelvarin({"check", package, "--json"});
    // G's wrong count is what fails the run; an ignored element alone leaves the status at 0.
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
    // The whole array is compared, so a surplus note fails here, whereas expectInOrder passes over
    // extra lines. The dump shows the actual notes on failure.
    EXPECT_EQ(notes, expected) << notes.dump(2);
}

TEST(CheckNotes, AFileThatIsNoPackageGetsANoteOnlyForALetterCaseSlip) {
    const std::string lower = writeTempFile("lower.pds", "<qorpackage/>\n");
    const std::string other = writeTempFile("other.pds", "<Functions/>\n");
    // Entries in "files" follow the order of the arguments, so index 0 is lower.pds and index 1 is
    // other.pds. The exit status is not looked at.
    const Json out = Json::parse(runKelvarin({"check", lower, other, "--json"}).out);
    EXPECT_EQ(
        out["files"][0]["notes"],
        Json::parse(
            R"([{"line": 1, "text": "names are case-sensitive: did you mean 'QORPACKAGE'?"}])"));
    // The list has to be present and empty; a null would not compare equal to an empty array.
    EXPECT_EQ(out["files"][1]["notes"], Json::array());
}

// A one-function package: the object starts on line 2, `body` goes inside it from line 3.
std::string trapPackage(const std::string& body) {
    // Exactly two newlines precede body, which fixes its first line at 3. The line numbers in the
    // table below rest on that, so a line added to this header shifts the ones inside body.
    return "<QORPACKAGE>\n<QOROBJECT TYPE=\"Function\" NAME=\"F\" DESCRIPTION=\"d\">\n" + body +
           "</QOROBJECT>\n</QORPACKAGE>\n";
}

// A valid definition and parameters x (input) and y (output) on lines 3 to 5.
constexpr char kSimple[] = R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
)";

// A package file of kSimple's function with one property p.
std::string onePropertyPackage(const std::string& file, const std::string& type,
                               const std::string& value) {
    return writeTempFile(
        file,
        trapPackage(std::string(kSimple) + "<FUNC_PROPERTYSET><FUNC_PROPERTY NAME=\"p\" TYPE=\"" +
                    type + "\" DEFAULT=\"" + value + "\"/></FUNC_PROPERTYSET>\n"));
}

// kSimple's data types as they should be, then `more` past its two parameters.
std::string surplus(const std::string& more) {
    return "<FUNC_PATTERNS><FUNC_PATTERN>\n<DATATYPE INDEX=\"1\" TYPE=\"6\" "
           "INPARAMETER=\"true\"/>\n"
           "<DATATYPE INDEX=\"1\" TYPE=\"6\" INPARAMETER=\"false\"/>\n" +
           more + "</FUNC_PATTERN></FUNC_PATTERNS>\n";
}

// One package per trap, checked under en-US: the lines it prints, messages and notes, in order.
TEST(CheckNotes, EachTrapGetsItsNotesInOrder) {
    struct Row {
        const char* name;
        std::string body;
        std::vector<std::string> expected;
        // Guards against wording that would be false for the row. For the surplus DATATYPE with
        // INDEX 1, the word "stop" must be missing, because the order check skips just function F
        // before the reader looks for a third parameter. The empty default lets rows without such
        // a text omit it.
        std::vector<std::string> absent = {};  // nowhere in the output
    };
    // A std::string, because adding a raw literal to the char array kSimple does not compile.
    const std::string simple = kSimple;
    // In the locale rows one text gives two values: the point is the decimal sign in en-US but a
    // separator in de-DE, so "0.5" is 0.5 or 5; "1,000" is 1000 or 1; "12/1/2001" is 1 December or
    // 12 January. Rewritten forms such as 5E-1 avoid both signs. In the stop rows only the first
    // fault the reader reaches stops it: with INDEX 40000 and TYPE 50000 on one element, INDEX
    // gets the error, and TYPE a note that it will stop the file once the earlier fault is gone.
    const Row rows[] = {
        {"a fraction with a decimal point",
         simple + R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="p" TYPE="double" DEFAULT="0.5"/>
</FUNC_PROPERTYSET>
)",
         {":6: note: DEFAULT '0.5' of property 'p' reads differently by locale: en-US 0.5, de-DE "
          "5; written as '5E-1' (the en-US value) or '5' (the de-DE value), it reads alike in "
          "every locale",
          ":0: Number of functions loaded: 1"}},
        {"a month name",
         simple +
             R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="d" TYPE="date" DEFAULT="January 25, 2001"/>
</FUNC_PROPERTYSET>
)",
         {":6: note: DEFAULT 'January 25, 2001' of property 'd' reads differently by locale: "
          "en-US 1/25/2001, de-DE refuses it; written as '2001-01-25' (the en-US value)"}},
        {"a day-first date and a time",
         simple + R"(<FUNC_PROPERTYSET>
<FUNC_PROPERTY NAME="d" TYPE="date" DEFAULT="12/1/2001 8:30:00"/>
</FUNC_PROPERTYSET>
)",
         {":7: note: DEFAULT '12/1/2001 8:30:00' of property 'd' reads differently by locale: "
          "en-US 12/1/2001 8:30:00 AM, de-DE 12.01.2001 08:30:00; written as '2001-12-01 "
          "08:30:00' (the en-US value) or '2001-01-12 08:30:00' (the de-DE value), it reads "
          "alike in every locale"}},
        {"a thousands separator in a whole number",
         simple + R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="n" TYPE="long" DEFAULT="1,000"/>
</FUNC_PROPERTYSET>
)",
         {":6: note: DEFAULT '1,000' of property 'n' reads differently by locale: en-US 1000, "
          "de-DE 1; written as '1000' (the en-US value) or '1' (the de-DE value)"}},
        {"values that read alike get no note",
         simple + R"(<FUNC_PROPERTYSET>
<FUNC_PROPERTY NAME="p" TYPE="double" DEFAULT="5E-1"/>
<FUNC_PROPERTY NAME="d" TYPE="date" DEFAULT="2001-01-25 08:30:00"/>
<FUNC_PROPERTY NAME="n" TYPE="long" DEFAULT="-300"/>
</FUNC_PROPERTYSET>
)",
         {":0: Number of functions loaded: 1 / Number of functions skipped: 0\n"},
         {"note:"}},
        {"an unknown A_TYPE",
         R"(<FUNCTIONDEF A_TYPE="4" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
)",
         {":3: Function 'F' defines an unsupported 'A_TYPE' in the 'FUNCTIONDEF'.\n",
          ":3: note: A_TYPE '4' is not one of the allowed values: 1 (table function), 2 (simple "
          "function), 3 (aggregation function)"}},
        {"an unknown parameter TYPE",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="1" NAME="x" TYPE="0" INPARAMETER="true"/>
)",
         {":4: Function 'F' defines an unsupported 'TYPE' for the 'PARAMETERTYPE'",
          ":4: note: TYPE '0' of PARAMETERTYPE is not one of the allowed values: 1 (scalar), 2 "
          "(vector)"}},
        {"an unknown DATATYPE",
         simple + R"(<FUNC_PATTERNS><FUNC_PATTERN>
<DATATYPE INDEX="1" TYPE="8" INPARAMETER="true"/>
</FUNC_PATTERN></FUNC_PATTERNS>
)",
         {":7: Function 'F' defines a 'TYPE' for the 'DATATYPE' of parameter 'x'",
          ":7: note: TYPE '8' of DATATYPE is not one of the allowed values: 6 (number), 9 "
          "(string), 14 (date)"}},
        {"an unknown property type",
         simple + R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="p" TYPE="text" DEFAULT=""/>
</FUNC_PROPERTYSET>
)",
         {":6: Function 'F' defines an unsupported 'TYPE' (text) for the 'FUNC_PROPERTY'",
          ":6: note: TYPE 'text' of FUNC_PROPERTY is not one of the allowed names, in any letter "
          "case: byte, short, long (or int, integer), float, double, string (or bstr), boolean "
          "(or bool), date"}},
        {"a property without a type",
         simple + R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="p" DEFAULT="1"/>
</FUNC_PROPERTYSET>
)",
         {":6: Function 'F' defines an unsupported 'TYPE' () for the 'FUNC_PROPERTY'",
          ":6: note: FUNC_PROPERTY has no TYPE: write one of the allowed names, in any letter "
          "case: byte, short, long (or int, integer), float, double, string (or bstr), boolean "
          "(or bool), date"}},
        {"a surplus DATATYPE whose INDEX passes stops the file",
         simple + surplus(R"(<DATATYPE INDEX="3" TYPE="6" INPARAMETER="true"/>
)"),
         {":9: note: the reader stops the whole file here, not only function 'F': DATATYPE 3 "
          "describes no parameter (0x9: Subscript out of range)",
          ":9: 0x9: Subscript out of range",
          ":9: note: DATATYPE 3 is surplus: function 'F' has 2 parameters, and the k-th DATATYPE "
          "describes the k-th parameter; remove this one"}},
        {"a surplus DATATYPE gets no INDEX past the parameters",
         simple + surplus(R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="true"/>
)"),
         {":9: 'DATATYPE' elements for function 'F' do not appear to be in order.\n",
          ":9: note: DATATYPE 3 is surplus: function 'F' has 2 parameters",
          ":0: Number of functions loaded: 0 / Number of functions skipped: 1"},
         {"INDEX of this DATATYPE should be", "stop"}},
        {"the reader stops at the first surplus DATATYPE, never at a later one",
         simple + surplus(R"(<DATATYPE INDEX="3" TYPE="6" INPARAMETER="true"/>
<DATATYPE INDEX="4" TYPE="6" INPARAMETER="true"/>
)"),
         {":9: note: the reader stops the whole file here", ":9: 0x9: Subscript out of range",
          ":10: note: DATATYPE 4 is surplus: function 'F' has 2 parameters"},
         {":10: note: the reader", ":10: note: once"}},
        {"a surplus DATATYPE in a function skipped before it",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>
<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
)" + surplus(R"(<DATATYPE INDEX="3" TYPE="6" INPARAMETER="true"/>
)"),
         {":2: Actual parameter counts must equal specified values",
          ":9: note: DATATYPE 3 is surplus: function 'F' has 2 parameters",
          ":9: note: once the faults before it are gone, the reader will stop the whole file "
          "here, not only function 'F': DATATYPE 3 describes no parameter (0x9: Subscript out of "
          "range)",
          ":0: Number of functions loaded: 0 / Number of functions skipped: 1"},
         {"the reader stops the whole file here"}},
        {"an INDEX outside 16 bits stops the file",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="40000" NAME="x" TYPE="1" INPARAMETER="true"/>
)",
         {":4: note: the reader stops the whole file here, not only function 'F': INDEX '40000' "
          "is outside -32768 to 32767 (0x6: Overflow)",
          ":4: 0x6: Overflow"}},
        {"an overflow on a line of its own: the note and the error both stand there",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE NAME="x" TYPE="1"
 INDEX="1E6"
 INPARAMETER="true"/>
)",
         {":5: note: the reader stops the whole file here, not only function 'F': INDEX '1E6' is "
          "outside -32768 to 32767 (0x6: Overflow)",
          ":5: 0x6: Overflow"},
         {":4: 0x6"}},
        {"two overflows in one line: the reader stops at the first it reads",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="40000" NAME="x" TYPE="50000" INPARAMETER="true"/>
)",
         {":4: note: the reader stops the whole file here, not only function 'F': INDEX '40000'",
          ":4: 0x6: Overflow",
          ":4: note: once the faults before it are gone, the reader will stop the whole file "
          "here, not only function 'F': TYPE '50000'"}},
        {"an overflow past a fault that skips the function",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="1" NAME="x" TYPE="9" INPARAMETER="true"/>
<PARAMETERTYPE INDEX="40000" NAME="y" TYPE="1" INPARAMETER="false"/>
)",
         {":4: Function 'F' defines an unsupported 'TYPE' for the 'PARAMETERTYPE'",
          ":4: note: TYPE '9' of PARAMETERTYPE is not one of the allowed values",
          ":5: note: once the faults before it are gone, the reader will stop the whole file "
          "here, not only function 'F': INDEX '40000' is outside -32768 to 32767 (0x6: Overflow)",
          ":0: Number of functions loaded: 0 / Number of functions skipped: 1"},
         {"the reader stops the whole file here"}},
        {"a parameter name with a blank",
         R"(<FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="1"
 NAME="a b" TYPE="1" INPARAMETER="true"/>
<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
)",
         {":5: The name 'a b' cannot contain any of the following characters:",
          ":5: note: NAME 'a b' of parameter 1 of function 'F' breaks a name rule: The name 'a b' "
          "cannot contain any of the following characters: /.;,:|"}},
        {"a property name R reserves",
         simple + R"(<FUNC_PROPERTYSET>
<FUNC_PROPERTY NAME="RScriptFile" TYPE="string" DEFAULT="s.R"/>
<FUNC_PROPERTY NAME="if" TYPE="string" DEFAULT=""/>
</FUNC_PROPERTYSET>
)",
         {":8: The name 'if' is an invalid R name.",
          ":8: note: NAME 'if' of property 2 of function 'F' breaks a name rule: The name 'if' is "
          "an invalid R name."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string package = writeTempFile("trap.pds", trapPackage(row.body));
        // A fixed --locale keeps the import's own reading the same on machines with other process
        // locales. The notes still give the de-DE reading beside it. The exit status is left
        // unchecked, since the rows mix passing and failing packages.
        const RunResult run = runKelvarin({"check", "--locale", "en-US", package});
        expectInOrder(run.out, row.expected);
        // Searches the whole output from its start, so an absent text fails the row wherever it
        // occurs. This runs even if expectInOrder stopped early.
        for (const std::string& text : row.absent)
            EXPECT_EQ(run.out.find(text), std::string::npos) << text << "\n" << run.out;
    }
}

// A locale note carries what each locale makes of the value; --locales adds locales to ask,
// and --locale is the one the import and the summary use.
TEST(CheckNotes, JsonGivesTheReadingsOfEachLocale) {
    // "1,5" is readable in both locales with different values: en-US takes the comma for a
    // separator and reads 15, de-DE reads one and a half, whose locale-free form is 15E-1.
    const std::string package = onePropertyPackage("readings.pds", "double", "1,5");
    const RunResult run =
        runKelvarin({"check", "--locale", "de-DE", "--locales", "en-GB", package, "--json"});
    // Fatal, because Json::parse throws on output that is not JSON. Status 0 also shows that a
    // locale note does not fail the run without --strict.
    ASSERT_EQ(run.status, 0) << run.err;
    const Json out = Json::parse(run.out);
    EXPECT_EQ(out["locale"], "de-DE");
    const Json readings = out["files"][0]["notes"][0]["readings"];
    // en-US comes first although de-DE is the chosen locale, and en-GB from --locales is added at
    // the end. Fatal, because indexing a const array past its end is undefined.
    ASSERT_EQ(readings.size(), 3U) << readings.dump(2);
    EXPECT_EQ(readings[0], Json::parse(R"({"locale": "en-US", "value": "15", "neutral": "15"})"));
    EXPECT_EQ(readings[1],
              Json::parse(R"({"locale": "de-DE", "value": "1,5", "neutral": "15E-1"})"));
    // Only the presence of the added locale is checked, not its reading.
    EXPECT_EQ(readings[2]["locale"], "en-GB");
}

// The import reads as a user of the chosen locale would, and the summary says which it was:
// 25.01.2001 is a date under de-DE only.
TEST(CheckNotes, TheSummaryNamesTheLocaleHoweverItWasChosen) {
    const std::string package = onePropertyPackage("dotted-date.pds", "date", "25.01.2001");
    // A locale that cannot read the date turns the DEFAULT into a fault and the function is
    // skipped, so the loaded count tells which locale the import really used, apart from the name
    // printed. The spelling de_DE.UTF-8 is accepted both from the environment and from --locale,
    // and LC_ALL=C counts as en-US.
    struct Row {
        const char* name;
        std::vector<std::string> options;
        std::vector<std::string> environment;
        std::string summary;
    } rows[] = {
        {"the process locale", {}, {"LC_ALL=de_DE.UTF-8"}, "under de-DE: 1 function loaded"},
        {"the C locale", {}, {"LC_ALL=C"}, "under en-US: 0 functions loaded, 1 skipped"},
        {"--locale over the process locale",
         {"--locale", "en-US"},
         {"LC_ALL=de_DE.UTF-8"},
         "under en-US: 0 functions loaded, 1 skipped"},
        {"--locale in the process's spelling",
         {"--locale", "de_DE.UTF-8"},
         {"LC_ALL=C"},
         "under de-DE: 1 function loaded"},
        {"--locale from ICU's data", {"--locale", "fr-FR"}, {}, "under fr-FR: 0 functions loaded"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"check"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back(package);
        const RunResult run = runKelvarin(args, {}, row.environment);
        // The leading newline ties the match to the start of a line, while its end is open: the
        // fr-FR row stops before the skipped count.
        EXPECT_NE(run.out.find("\n1 file checked " + row.summary), std::string::npos) << run.out;
    }
}

TEST(CheckNotes, StrictMakesANoteAFailureAndAnUnknownLocaleIsAUsageError) {
    // EXTRA is unknown to the format, so this package gets one note while its function still
    // loads.
    const std::string noted =
        writeTempFile("noted.pds", trapPackage(std::string(kSimple) + "<EXTRA/>\n"));
    const std::string clean = writeTempFile("clean.pds", trapPackage(kSimple));
    // "0.5" is 0.5 in en-US and 5 in de-DE. Both are readable, so the function loads under either
    // and the file carries just a locale note.
    const std::string localeBound = onePropertyPackage("half.pds", "double", "0.5");
    struct Row {
        const char* name;
        std::vector<std::string> args;
        // Exit status: 0 when the check passes, 1 when a file fails it, 2 when the command line
        // itself is refused.
        int status;
    } rows[] = {
        {"a note alone passes", {"check", noted}, 0},
        {"a note fails under --strict", {"check", "--strict", noted}, 1},
        {"a locale note passes", {"check", "--locale", "de-DE", localeBound}, 0},
        {"a locale note fails under --strict", {"check", "--strict", localeBound}, 1},
        {"--strict in JSON too", {"check", "--strict", "--json", localeBound}, 1},
        {"no note passes under --strict", {"check", "--strict", clean}, 0},
        {"an unknown locale", {"check", "--locale", "xx-QQ", clean}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult run = runKelvarin(row.args);
        EXPECT_EQ(run.status, row.status) << run.out << run.err;
    }
    // The summary says why a file without skipped functions fails.
    const std::string summary =
        runKelvarin({"check", "--strict", "--locale", "en-US", noted, clean}).out;
    // The single note comes from noted.pds, as clean.pds has none, and the (--strict) mark after
    // it explains the failure although nothing was skipped. The newline at the end checks that the
    // line stops there.
    EXPECT_NE(summary.find("2 files checked under en-US: 2 functions loaded, 0 skipped, 0 files "
                           "rejected, 1 note (--strict)\n"),
              std::string::npos)
        << summary;
}

// The schema's faults all in one run, each at its line, beside the reader's first one.
TEST(CheckNotes, SchemaGivesEveryFaultInOnePass) {
    const std::string package = writeTempFile(
        "schema.pds",
        trapPackage(R"(<FUNCTIONDEF A_TYPE="7" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
<PARAMETERTYPE INDEX="1" NAME="x" TYPE="5" INPARAMETER="true"/>
<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="yes"/>
)"));
    const RunResult run = runKelvarin({"check", "--schema", package});
    expectInOrder(run.out, {":3: Function 'F' defines an unsupported 'A_TYPE'",
                            ":3: note: schema: Element 'FUNCTIONDEF', attribute 'A_TYPE'",
                            ":4: note: schema: Element 'PARAMETERTYPE', attribute 'TYPE'",
                            ":5: note: schema: Element 'PARAMETERTYPE', attribute 'INPARAMETER'"});
    // Schema notes are opt-in: the same package checked without --schema must print none.
    EXPECT_EQ(runKelvarin({"check", package}).out.find("schema:"), std::string::npos);
}

}  // namespace
}  // namespace kelvarin::cli::test
