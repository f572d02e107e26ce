// One row per rule of a function object: the fault, then exactly the prompt it must produce,
// after which the import goes on (OK) and the summary counts the function as skipped.
#include "model/ErrorMessages.h"
#include "model/TextRules.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// Builds one-function packages that break a single rule and compares the complete list of boxes
// shown with the expected one. String helpers assemble the XML from valid pieces, and a second
// group of helpers composes the prompt texts. The table joins the two, and the loop at the end
// parses each row, answers its prompt with OK and expects the prompt, then a summary of none
// loaded and one skipped. The rows follow the order of the validation, so a fault is seen only if
// everything checked before it is valid.
const std::string kIn = R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>)";
const std::string kOut = R"(<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>)";
// The valid pair that rows append when the fault lies elsewhere. Strings at namespace level are
// initialised from top to bottom within a file, so this has to stay below kIn and kOut.
const std::string kParams = kIn + kOut;

// Takes the attributes as raw XML, so a row can leave one out, which differs from giving it empty:
// without OUTPARAMETERCOUNT the declared count is 0, while INPARAMETERCOUNT="" is reported as
// missing.
std::string def(std::string_view attrs) {
    return "<FUNCTIONDEF " + std::string(attrs) + "/>";
}
// Declares one input and one output, which is what kParams supplies. A row that adds or drops a
// parameter needs its own definition, or the count check could answer in place of the fault under
// test.
const std::string kDef = def(R"(A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1")");

// Wraps the DATATYPE elements in exactly one FUNC_PATTERN, the number that is accepted. Even
// patterns("") contains that one element, so giving it twice breaks the rule on FUNC_PATTERNS and
// not the rule on FUNC_PATTERN. The rows for the latter write their XML out by hand.
std::string patterns(std::string_view dataTypes) {
    return "<FUNC_PATTERNS><FUNC_PATTERN>" + std::string(dataTypes) +
           "</FUNC_PATTERN></FUNC_PATTERNS>";
}
// A function may have one such set, so two properties go into a single call, as in the row with
// two properties of one name. Calling it twice gives the fault of multiple sets instead.
std::string properties(std::string_view props) {
    return "<FUNC_PROPERTYSET>" + std::string(props) + "</FUNC_PROPERTYSET>";
}
// The value is pasted into the XML as it is, so the caller must escape it: "a&lt;b" here becomes
// a<b in the prompt. The default name p is the one that badDefault expects, so a row that passes
// another name cannot use that helper.
std::string property(std::string_view type, std::string_view value, std::string_view name = "p") {
    return "<FUNC_PROPERTY NAME=\"" + std::string(name) + "\" TYPE=\"" + std::string(type) +
           "\" DEFAULT=\"" + std::string(value) + "\"/>";
}

// Covers an attribute that is absent, empty or made of blanks only: A_TYPE="   " loses its
// trailing blanks and ends up empty. The comparison is letter for letter, so the wording here,
// "attibute" included, has to match what the import shows.
Text missing(std::u16string_view attr) {
    return u"In the function 'F', the attibute '" + Text(attr) +
           u"' is either missing or defined to be any empty string.";
}
// The value is quoted after trailing blanks are removed but with leading ones kept, so A_TYPE=" x
// " is reported as ' x'. The hexadecimal 0x2 counts as not numeric, and so does a digit followed
// by a letter beyond ASCII.
Text notNumeric(std::u16string_view attr, std::u16string_view value) {
    return u"In the function 'F', the attibute '" + Text(attr) + u"' has an invalid value. '" +
           Text(value) + u"' is expected to be numeric.";
}
// The match is exact and in lower case: "True", "1" and "yes" all end here. The same text serves
// ISORDERSIG in the definition and INPARAMETER in a DATATYPE.
Text notBoolean(std::u16string_view attr, std::u16string_view value) {
    return u"In the function 'F', the attibute '" + Text(attr) + u"' has an invalid value. '" +
           Text(value) + u"' is expected to be 'true' or 'false'.";
}
// The second line comes from the message table through the code, so a row states which rule was
// broken and not its wording. A byte default of 300, for example, pairs with kByteRange. The line
// break here is \r\n, unlike the single \r in counts.
Text badDefault(std::u16string_view value, msg::Code code) {
    return u"The default property value '" + Text(value) +
           u"' for property 'p' was found in function 'F'.\r\n" + ErrorMessageText(code);
}
// Declared numbers come first, then those found. The check fails when the two differ, as in
// counts(2, 1, 3, 1), and also when they agree on a number of outputs other than one, as in
// counts(1, 2, 1, 2).
Text counts(int declaredIn, int declaredOut, int actualIn, int actualOut) {
    return u"Actual parameter counts must equal specified values, and output parameter count "
           u"must be exactly one.\rFunction 'F':  Specified(in=" +
           decimalText(declaredIn) + u",out=" + decimalText(declaredOut) + u"), Actual(in=" +
           decimalText(actualIn) + u",out=" + decimalText(actualOut) + u").";
}
// A box that the name check shows by itself before the import prompt appears. It names the whole
// forbidden set, not the character that was found, so the caller passes the set that applies.
MessageShown cannotContain(const Text& name, const Text& set) {
    return okBox(
        u"HasBadChar",
        u"The name '" + name + u"' cannot contain any of the following characters:\r\n\r\n" + set);
}
// The set depends on the kind of function: kGeneralFirstChars for ordinary names such as 2x,
// kRFirstChars for the parameter _x of an R function.
MessageShown cannotBegin(const Text& name, const Text& set) {
    return okBox(u"HasBadChar",
                 u"The name '" + name +
                     u"' cannot begin with any of the following characters:\r\n\r\n" + set);
}

// One fault and the boxes it leads to. A row has either a reason of its own or, where the
// validation already explained the problem in a box, an empty reason together with that box in
// before.
struct Row {
    const char* name;
    std::string object;
    Text reason;                            // of the prompt; empty: the bare sentence
    std::vector<MessageShown> before = {};  // boxes the validation showed first
};

// The name is fixed to F because the message helpers above have 'F' built into their texts. Rows
// that test the function's own name or description call function directly.
std::string fn(std::string_view body) {
    return function("F", body);
}

// Besides the wording, the rows pin down which fault wins. A REPEATEDPARAMETER of 3 with 2 inputs
// is reported as too great even in an aggregation, where any value of 1 would be refused as
// unsupported. A function named 2x with a broken PARAMETERTYPE gets the name box alone.
TEST_F(PdsTest, EachFaultOfAFunctionGivesItsOwnPrompt) {
    // A property of this name turns the function into an R function. It stands after the
    // parameters in the object, so their names can be judged by the R rules only once the
    // properties have been read, in the final name test.
    const std::string rScript = properties(R"(<FUNC_PROPERTY NAME="RScriptFile" TYPE="string"/>)");
    // One character over the limit of 100. The property name row builds its own string of the same
    // length.
    const std::string longName(101, 'n');
    // An input's INDEX is its position among all PARAMETERTYPE elements, outputs included, while
    // an output's INDEX is always 1. So in the row with input, output, input, the last one would
    // need INDEX 3 and its 2 is out of order. A_TYPE is rounded before its range is tested: 3.5
    // becomes 4, which is unsupported.
    const Row rows[] = {
        // Function name and description, before anything else is read.
        {"empty name", function("", simpleBody()),
         u"A function with an unspecified name was found."},
        {"name of 101 characters", function(longName, simpleBody()),
         u"The function name '" + fromUtf8(longName) +
             u"' exceeds the maximum length of 100 characters."},
        {"name beginning with a digit",
         function("2x", simpleBody()),
         u"",
         {cannotBegin(u"2x", kGeneralFirstChars)}},
        {"name with a full stop",
         function("a.b", simpleBody()),
         u"",
         {cannotContain(u"a.b", kGeneralForbiddenChars)}},
        {"description of 251 characters",
         function("F", simpleBody(), "DESCRIPTION=\"" + std::string(251, 'd') + "\""),
         u"The description of function 'F' exceeds the maximum length of 250 characters."},
        {"description with a forbidden character",
         function("F", simpleBody(), R"(DESCRIPTION="say &quot;hi&quot;")"),
         u"The description of function 'F' contains one of the following invalid characters: "
         u"\"\\<&"},
        {"a bad name hides every later fault",
         function("2x", "<PARAMETERTYPE/>"),
         u"",
         {cannotBegin(u"2x", kGeneralFirstChars)}},

        // FUNCTIONDEF structure and attributes.
        {"no FUNCTIONDEF", fn(kParams),
         u"The function 'F' contains multiple 'FUNCTIONDEF' elements (only one is allowed)."},
        {"two FUNCTIONDEF", fn(kDef + kDef + kParams),
         u"The function 'F' contains multiple 'FUNCTIONDEF' elements (only one is allowed)."},
        {"FUNCTIONDEF not a direct child", fn("<X>" + kDef + "</X>" + kParams),
         u"The function 'F' contains multiple 'FUNCTIONDEF' elements (only one is allowed)."},
        {"FUNCTIONDEF in a namespace", fn(R"(<FUNCTIONDEF xmlns="urn:x" A_TYPE="2"/>)" + kParams),
         u"The function 'F' contains multiple 'FUNCTIONDEF' elements (only one is allowed)."},
        {"A_TYPE absent", fn(def(R"(INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1")") + kParams),
         missing(u"A_TYPE")},
        {"A_TYPE empty", fn(def(R"(A_TYPE="")") + kParams), missing(u"A_TYPE")},
        {"A_TYPE blanks only", fn(def(R"(A_TYPE="   ")") + kParams), missing(u"A_TYPE")},
        {"A_TYPE letters", fn(def(R"(A_TYPE="two")") + kParams), notNumeric(u"A_TYPE", u"two")},
        {"A_TYPE keeps leading blanks in the message", fn(def(R"(A_TYPE=" x  ")") + kParams),
         notNumeric(u"A_TYPE", u" x")},
        {"A_TYPE hexadecimal", fn(def(R"(A_TYPE="0x2")") + kParams), notNumeric(u"A_TYPE", u"0x2")},
        {"A_TYPE beyond ASCII", fn(def("A_TYPE=\"2\xC3\xA9\"") + kParams),
         notNumeric(u"A_TYPE", u"2\u00E9")},
        {"A_TYPE letters beyond a short value",
         fn(def(R"(A_TYPE="one two three four five six")") + kParams),
         notNumeric(u"A_TYPE", u"one two three four five six")},
        {"A_TYPE 0", fn(def(R"(A_TYPE="0")") + kParams),
         u"Function 'F' defines an unsupported 'A_TYPE' in the 'FUNCTIONDEF'."},
        {"A_TYPE 4", fn(def(R"(A_TYPE="4")") + kParams),
         u"Function 'F' defines an unsupported 'A_TYPE' in the 'FUNCTIONDEF'."},
        {"A_TYPE 3.5 rounds to 4", fn(def(R"(A_TYPE="3.5")") + kParams),
         u"Function 'F' defines an unsupported 'A_TYPE' in the 'FUNCTIONDEF'."},
        {"ISORDERSIG empty", fn(def(R"(A_TYPE="2" ISORDERSIG="")") + kParams),
         missing(u"ISORDERSIG")},
        {"ISORDERSIG True", fn(def(R"(A_TYPE="2" ISORDERSIG="True")") + kParams),
         notBoolean(u"ISORDERSIG", u"True")},
        {"ISORDERSIG 1", fn(def(R"(A_TYPE="2" ISORDERSIG="1")") + kParams),
         notBoolean(u"ISORDERSIG", u"1")},
        {"INPARAMETERCOUNT empty takes no default",
         fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="")") + kParams), missing(u"INPARAMETERCOUNT")},
        {"OUTPARAMETERCOUNT letters",
         fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="one")") + kParams),
         notNumeric(u"OUTPARAMETERCOUNT", u"one")},
        {"REPEATEDPARAMETER above the inputs, even for aggregation",
         fn(def(R"(A_TYPE="3" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1" REPEATEDPARAMETER="3")") +
            kParams),
         u"Function 'F' specifies a 'REPEATEDPARAMETER' (3) greater than 'INPARAMETERCOUNT' (2)."},
        {"REPEATEDPARAMETER in an aggregation",
         fn(def(R"(A_TYPE="3" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1" REPEATEDPARAMETER="1")") +
            kParams),
         u"Function 'F' specifies a 'REPEATEDPARAMETER' (1), which is not supported by "
         u"aggregation functions."},

        // PARAMETERTYPE attributes, order and counts.
        {"INDEX absent", fn(kDef + R"(<PARAMETERTYPE NAME="x" TYPE="1" INPARAMETER="true"/>)"),
         missing(u"INDEX")},
        {"TYPE absent", fn(kDef + R"(<PARAMETERTYPE INDEX="1" NAME="x" INPARAMETER="true"/>)"),
         missing(u"TYPE")},
        {"INPARAMETER absent", fn(kDef + R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1"/>)"),
         missing(u"INPARAMETER")},
        {"parameter names clash exactly",
         fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1")") +
            R"(<PARAMETERTYPE INDEX="1" NAME="Value" TYPE="1" INPARAMETER="true"/>)"
            R"(<PARAMETERTYPE INDEX="2" NAME="Value" TYPE="1" INPARAMETER="true"/>)" +
            kOut),
         u"In function 'F' parameter name 'Value' conflicts with another parameter."},
        {"input numbered without the output before it",
         fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1")") + kIn + kOut +
            R"(<PARAMETERTYPE INDEX="2" NAME="z" TYPE="1" INPARAMETER="true"/>)"),
         u"'PARAMETERTYPE' elements for function 'F' do not appear to be in order."},
        {"output with index 2",
         fn(kDef + kIn + R"(<PARAMETERTYPE INDEX="2" NAME="y" TYPE="1" INPARAMETER="false"/>)"),
         u"Function 'F' defines a 'PARAMETERTYPE' element with an index other than 1 for output "
         u"'y'."},
        {"parameter TYPE 3",
         fn(kDef + R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="3" INPARAMETER="true"/>)" + kOut),
         u"Function 'F' defines an unsupported 'TYPE' for the 'PARAMETERTYPE' of parameter 'x'."},
        {"more inputs than declared",
         fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1")") + kIn +
            R"(<PARAMETERTYPE INDEX="2" NAME="b" TYPE="1" INPARAMETER="true"/>)"
            R"(<PARAMETERTYPE INDEX="3" NAME="c" TYPE="1" INPARAMETER="true"/>)" +
            kOut),
         counts(2, 1, 3, 1)},
        {"OUTPARAMETERCOUNT absent", fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="1")") + kParams),
         counts(1, 0, 1, 1)},
        {"two outputs declared and given",
         fn(def(R"(A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="2")") + kParams +
            R"(<PARAMETERTYPE INDEX="1" NAME="z" TYPE="1" INPARAMETER="false"/>)"),
         counts(1, 2, 1, 2)},

        // FUNC_PATTERNS, FUNC_PATTERN and DATATYPE.
        {"two FUNC_PATTERNS", fn(kDef + kParams + patterns("") + patterns("")),
         u"Function 'F' defines multiple 'FUNC_PATTERNS' elements (not supported by this tool)."},
        {"empty FUNC_PATTERNS", fn(kDef + kParams + "<FUNC_PATTERNS/>"),
         u"Function 'F' defines multiple 'FUNC_PATTERN' elements (not supported by this tool)."},
        {"two FUNC_PATTERN",
         fn(kDef + kParams + "<FUNC_PATTERNS><FUNC_PATTERN/><FUNC_PATTERN/></FUNC_PATTERNS>"),
         u"Function 'F' defines multiple 'FUNC_PATTERN' elements (not supported by this tool)."},
        {"input DATATYPE out of order",
         fn(kDef + kParams + patterns(R"(<DATATYPE INDEX="2" TYPE="6" INPARAMETER="true"/>)")),
         u"'DATATYPE' elements for function 'F' do not appear to be in order."},
        {"output DATATYPE with index 2",
         fn(kDef + kParams +
            patterns(R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="true"/>)"
                     R"(<DATATYPE INDEX="2" TYPE="6" INPARAMETER="false"/>)")),
         u"Function 'F' defines a 'DATATYPE' element with an index other than 1."},
        {"DATATYPE TYPE 7 names its parameter",
         fn(kDef + kParams +
            patterns(R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="true"/>)"
                     R"(<DATATYPE INDEX="1" TYPE="7" INPARAMETER="false"/>)")),
         u"Function 'F' defines a 'TYPE' for the 'DATATYPE' of parameter 'y' that is not "
         u"supported by the Vintrel."},
        {"DATATYPE INPARAMETER invalid",
         fn(kDef + kParams + patterns(R"(<DATATYPE INDEX="1" TYPE="6" INPARAMETER="yes"/>)")),
         notBoolean(u"INPARAMETER", u"yes")},

        // FUNC_PROPERTYSET and FUNC_PROPERTY.
        {"two FUNC_PROPERTYSET", fn(kDef + kParams + properties("") + properties("")),
         u"Function 'F' defines multiple 'FUNC_PROPERTYSET' elements (not supported by this "
         u"tool)."},
        {"property named like a parameter",
         fn(kDef + kParams + properties(property("double", "0", "x"))),
         u"In function 'F' property name 'x' conflicts with a parameter or another property."},
        {"two properties of one name",
         fn(kDef + kParams + properties(property("double", "0") + property("long", "1"))),
         u"In function 'F' property name 'p' conflicts with a parameter or another property."},
        {"property type with a leading blank",
         fn(kDef + kParams + properties(property(" int", "0"))),
         u"Function 'F' defines an unsupported 'TYPE' ( int) for the 'FUNC_PROPERTY' of property "
         u"'p'."},
        {"property type absent", fn(kDef + kParams + properties(R"(<FUNC_PROPERTY NAME="p"/>)")),
         u"Function 'F' defines an unsupported 'TYPE' () for the 'FUNC_PROPERTY' of property 'p'."},
        {"byte default 300", fn(kDef + kParams + properties(property("byte", "300"))),
         badDefault(u"300", msg::kByteRange)},
        {"double default empty", fn(kDef + kParams + properties(property("double", ""))),
         badDefault(u"", msg::kIncompatibleValue)},
        {"string default with a less-than sign",
         fn(kDef + kParams + properties(property("string", "a&lt;b"))),
         badDefault(u"a<b", msg::kBadValueChar)},
        {"boolean default 1", fn(kDef + kParams + properties(property("bool", "1"))),
         badDefault(u"1", msg::kBoolValues)},
        {"date default that is no date", fn(kDef + kParams + properties(property("date", "soon"))),
         badDefault(u"soon", msg::kDateFormats)},

        // The final test of every parameter and property name.
        {"parameter name empty",
         fn(kDef + R"(<PARAMETERTYPE INDEX="1" TYPE="1" INPARAMETER="true"/>)" + kOut),
         u"The function 'F' contains a parameter/property with an unspecified name."},
        {"property name of 101 characters",
         fn(kDef + kParams + properties(property("double", "0", std::string(101, 'p')))),
         u"The parameter/property name '" + Text(101, u'p') +
             u"' in function 'F' exceeds the maximum length of 100 characters."},
        {"parameter name with a blank",
         fn(kDef + R"(<PARAMETERTYPE INDEX="1" NAME="a b" TYPE="1" INPARAMETER="true"/>)" + kOut),
         u"",
         {cannotContain(u"a b", kGeneralForbiddenChars)}},
        {"R function: parameter under the R first-character rule",
         fn(kDef + R"(<PARAMETERTYPE INDEX="1" NAME="_x" TYPE="1" INPARAMETER="true"/>)" + kOut +
            rScript),
         u"",
         {cannotBegin(u"_x", kRFirstChars)}},
        {"R function: reserved word",
         fn(kDef + R"(<PARAMETERTYPE INDEX="1" NAME="TRUE" TYPE="1" INPARAMETER="true"/>)" + kOut +
            rScript),
         u"",
         {okBox(u"IsInvalidForR",
                u"The name 'TRUE' is an invalid R name.  Please choose a different name.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fakes live as long as the test, so without this a row would also see the boxes of
        // the rows before it.
        fakes.transcript->clear();
        // One OK is enough even for rows with a box in before: the answer is meant for the import
        // prompt, which comes once per faulty function.
        const auto oPDS = parse(package(row.object), {MsgAnswer::Ok});
        // The order matters: boxes from the validation, then the prompt, then the summary. For the
        // name 2x that makes three entries, for a missing A_TYPE two.
        std::vector<MessageShown> expected = row.before;
        expected.push_back(prompt(row.reason));
        expected.push_back(summary(0, 1));
        // Compares the whole transcript, so a second prompt for the same function fails the row
        // just as a wrong text does.
        EXPECT_EQ(shown(), expected);
        // Answering OK skips the faulty function; it must not stay in the list half filled.
        EXPECT_EQ(oPDS->funcCnt(), 0);
    }
}

}  // namespace
}  // namespace kelvarin::test
