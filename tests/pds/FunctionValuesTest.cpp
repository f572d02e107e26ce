// What an accepted function object becomes: every field it sets, the accepted spellings and
// the normalised defaults, one row per variation of a small valid function.
#include <functional>

#include "model/InitGlobals.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// Parses small valid functions and checks the objects that come out. One test reads back every
// field of a full example; the table then varies one detail per row and carries its own check as a
// callable, which the loop runs on the single function loaded. The last tests look at the package
// around the functions: the user's locale, which objects count as functions, and how namespaces on
// the root affect the search. Apart from the locale test, they also require a summary without
// skipped functions.
const std::string kIn = R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>)";
// The output is a vector (TYPE 2) and the input a scalar. Its INDEX is 1 although it comes second,
// since outputs do not share the numbering of the inputs.
const std::string kOut = R"(<PARAMETERTYPE INDEX="1" NAME="y" TYPE="2" INPARAMETER="false"/>)";

// The attributes are passed as raw XML, so a row can leave out an optional one such as ISORDERSIG
// and see its default.
std::string def(std::string_view attrs) {
    return "<FUNCTIONDEF " + std::string(attrs) + "/>";
}
// A function with the input x and the output y whose A_TYPE is value.
std::string withAType(std::string_view value) {
    // The value goes in with its blanks, signs and zeros untouched, because the spelling is what
    // these rows test: " 1  ", "0003" and "+0.1e1" are all read as numbers.
    return def("A_TYPE=\"" + std::string(value) +
               "\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"") +
           kIn + kOut;
}
// Extra elements follow the parameters, the place where patterns and properties go. With an empty
// string this is the plain valid function, used for the rows on defaults.
std::string simple(std::string_view extra) {
    return withAType("2") + std::string(extra);
}
std::string patterns(std::string_view dataTypes) {
    return "<FUNC_PATTERNS><FUNC_PATTERN>" + std::string(dataTypes) +
           "</FUNC_PATTERN></FUNC_PATTERNS>";
}
// The rows use three types: 6 gives daDouble, 9 gives daBstr and 14 gives daDate. The input flag
// must be well formed, but it does not decide which parameter is meant.
std::string dataType(int index, int type, bool input) {
    return "<DATATYPE INDEX=\"" + std::to_string(index) + "\" TYPE=\"" + std::to_string(type) +
           "\" INPARAMETER=\"" + (input ? "true" : "false") + "\"/>";
}
// Includes the enclosing set, so a function can take this once; a second call would add a second
// FUNC_PROPERTYSET, which is not accepted.
std::string property(std::string_view type, std::string_view value, std::string_view name = "p") {
    return "<FUNC_PROPERTYSET><FUNC_PROPERTY NAME=\"" + std::string(name) + "\" TYPE=\"" +
           std::string(type) + "\" DEFAULT=\"" + std::string(value) + "\"/></FUNC_PROPERTYSET>";
}

using Check = std::function<void(const clsFunction&)>;

// Captures by value, here and in the next two helpers, because the check runs long after the
// helper has returned.
Check mode(enumFuncMode expected) {
    return [=](const clsFunction& f) { EXPECT_EQ(f.funcMode(), expected); };
}
// The expected text is the normalised default, not the one in the XML: "007" as an integer is
// stored as 7 and "1.50" as a float as 1.5, while a long keeps "1.5" and a boolean keeps its
// capitals.
Check propIs(enumPropType type, Text value) {
    return [=](const clsFunction& f) {
        // Guards the GetProp(1) calls below. Inside a lambda a failed ASSERT leaves only the
        // lambda, so the loop goes on to the next row.
        ASSERT_EQ(f.propCnt(), 1);
        EXPECT_EQ(f.GetProp(1)->propType(), type);
        EXPECT_EQ(f.GetProp(1)->defValue(), value);
    };
}
// Expects one entry per parameter in document order, outputs included. A single parameter that is
// not a double makes the function non-numeric for good: types 9 and then 6 give daBstr, daDouble
// and false.
Check dataTypes(std::vector<enumDataType> expected, bool numeric) {
    return [=](const clsFunction& f) {
        ASSERT_EQ(f.paramCnt(), static_cast<int16_t>(expected.size()));
        // The vector counts from 0 and GetParam from 1.
        for (std::size_t j = 0; j < expected.size(); ++j)
            EXPECT_EQ(f.GetParam(static_cast<int16_t>(j + 1))->dataType(), expected[j]) << j;
        EXPECT_EQ(f.funcIsNumeric(), numeric);
    };
}

// The members with defaults come last, so most rows give just a name, a body and a check. The
// attributes are those of the enclosing object, such as DESCRIPTION, not of the FUNCTIONDEF.
struct Row {
    const char* name;
    std::string body;
    Check check;
    std::string attrs = {};
    std::string funcName = "F";
};

// The values differ from the defaults where possible, for instance ISORDERSIG true and A_TYPE 1,
// so that a field left unset would show. The Metric object after the function must be passed over
// in silence.
TEST_F(PdsTest, AnAcceptedFunctionObjectSetsEveryField) {
    const std::string xml = package(
        function(
            "MovingSum",
            def(R"(A_TYPE="1" ISORDERSIG="true" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1" REPEATEDPARAMETER="0")") +
                R"(<PARAMETERTYPE INDEX="1" NAME="Values" TYPE="2" INPARAMETER="true"/>)"
                R"(<PARAMETERTYPE INDEX="2" NAME="Window" TYPE="1" INPARAMETER="true"/>)"
                R"(<PARAMETERTYPE INDEX="1" NAME="Result" TYPE="2" INPARAMETER="false"/>)" +
                patterns(dataType(1, 6, true) + dataType(2, 6, true) + dataType(1, 6, false)) +
                R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="Threshold" TYPE="double" DEFAULT="0" DESCRIPTION="Lower bound"/></FUNC_PROPERTYSET>)",
            R"(DESCRIPTION="Sum over a window")") +
        R"(<QOROBJECT TYPE="Metric"><anything/></QOROBJECT>)");
    const auto oPDS = parse(xml);
    // The Metric object counts neither as loaded nor as skipped.
    EXPECT_EQ(shown(), std::vector{summary(1, 0)});
    ASSERT_EQ(oPDS->funcCnt(), 1);
    const auto f = oPDS->GetFunc(1);
    EXPECT_EQ(f->funcName(), u"MovingSum");
    EXPECT_EQ(f->funcDesc(), u"Sum over a window");
    EXPECT_EQ(f->funcMode(), fmTable);
    EXPECT_EQ(f->isOrderSig(), 1);
    EXPECT_EQ(f->repCnt(), 0);
    EXPECT_TRUE(f->funcIsNumeric());
    EXPECT_FALSE(f->isRFunc());
    ASSERT_EQ(f->paramCnt(), 3);
    // The expected order is that of the elements in the XML. Result has INDEX 1 there, yet it is
    // the third parameter of the function.
    const struct {
        Text name;
        enumParamType type;
        enumIOType io;
    } params[] = {{u"Values", ptVector, ioInput},
                  {u"Window", ptScalar, ioInput},
                  {u"Result", ptVector, ioOutput}};
    for (int16_t j = 1; j <= 3; ++j) {
        const auto p = f->GetParam(j);
        EXPECT_EQ(p->paramName(), params[j - 1].name);
        EXPECT_EQ(p->paramType(), params[j - 1].type);
        EXPECT_EQ(p->ioType(), params[j - 1].io);
        EXPECT_EQ(p->dataType(), daDouble);
    }
    ASSERT_EQ(f->propCnt(), 1);
    const auto p = f->GetProp(1);
    EXPECT_EQ(p->propName(), u"Threshold");
    EXPECT_EQ(p->propType(), prDouble);
    EXPECT_EQ(p->defValue(), u"0");
    EXPECT_EQ(p->propDesc(), u"Lower bound");
}

// Rounding goes to the even neighbour at a half, so both 1.5 and 2.5 become 2, a simple function.
// The long values, 40 digits or 30 trailing blanks, show that the text is not cut before it is
// read: a cut after 30 characters would turn the 1 at the end into 0.
TEST_F(PdsTest, AcceptedVariationsOfAFunction) {
    const std::string in2 = R"(<PARAMETERTYPE INDEX="2" NAME="x2" TYPE="1" INPARAMETER="true"/>)";
    // Declares two inputs for the rows that supply their own parameter elements. The rows differ
    // in where the output stands and how the inputs are numbered.
    const std::string twoIn = def(R"(A_TYPE="1" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1")");
    const Row rows[] = {
        {"A_TYPE 1 is a table function", withAType("1"), mode(fmTable)},
        {"A_TYPE 2 is a simple function", simple(""), mode(fmSimple)},
        {"A_TYPE 3 is an aggregation", withAType("3"), mode(fmAggregation)},
        {"A_TYPE with blanks around it", withAType(" 1  "), mode(fmTable)},
        {"A_TYPE 2.5 rounds to even", withAType("2.5"), mode(fmSimple)},
        {"A_TYPE 1.5 rounds to even", withAType("1.5"), mode(fmSimple)},
        {"A_TYPE with leading zeros", withAType("0003"), mode(fmAggregation)},
        {"A_TYPE with a sign and an exponent", withAType("+0.1e1"), mode(fmTable)},
        // Longer than a number usually is: read whole all the same.
        {"A_TYPE of 40 characters", withAType("0000000000000000000000000000000000000001"),
         mode(fmTable)},
        {"A_TYPE with 30 trailing blanks", withAType("3" + std::string(30, ' ')),
         mode(fmAggregation)},
        {"ISORDERSIG absent is 0", simple(""),
         [](const clsFunction& f) { EXPECT_EQ(f.isOrderSig(), 0); }},
        {"ISORDERSIG true with 30 trailing blanks",
         def("A_TYPE=\"2\" ISORDERSIG=\"true" + std::string(30, ' ') +
             "\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"") +
             kIn + kOut,
         [](const clsFunction& f) { EXPECT_EQ(f.isOrderSig(), 1); }},
        {"ISORDERSIG false is 0",
         def(R"(A_TYPE="2" ISORDERSIG="false" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1")") + kIn +
             kOut,
         [](const clsFunction& f) { EXPECT_EQ(f.isOrderSig(), 0); }},
        {"a negative REPEATEDPARAMETER is stored",
         def(R"(A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1" REPEATEDPARAMETER="-3")") +
             kIn + kOut,
         [](const clsFunction& f) { EXPECT_EQ(f.repCnt(), -3); }},
        {"REPEATEDPARAMETER up to the inputs",
         def(R"(A_TYPE="1" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1" REPEATEDPARAMETER="2")") +
             kIn + in2 + kOut,
         [](const clsFunction& f) { EXPECT_EQ(f.repCnt(), 2); }},
        {"output first, inputs numbered after it",
         twoIn + kOut +
             R"(<PARAMETERTYPE INDEX="2" NAME="a" TYPE="1" INPARAMETER="true"/>)"
             R"(<PARAMETERTYPE INDEX="3" NAME="b" TYPE="1" INPARAMETER="true"/>)",
         [](const clsFunction& f) {
             // With the output in front, the inputs carry INDEX 2 and 3, their positions in the
             // whole list, and the stored order is the same as in the XML.
             ASSERT_EQ(f.paramCnt(), 3);
             EXPECT_EQ(f.GetParam(1)->ioType(), ioOutput);
             EXPECT_EQ(f.GetParam(3)->paramName(), u"b");
         }},
        {"names differing in case are two names",
         twoIn +
             R"(<PARAMETERTYPE INDEX="1" NAME="Value" TYPE="1" INPARAMETER="true"/>)"
             R"(<PARAMETERTYPE INDEX="2" NAME="value" TYPE="1" INPARAMETER="true"/>)" +
             kOut,
         [](const clsFunction& f) { EXPECT_EQ(f.paramCnt(), 3); }},
        {"no FUNC_PATTERNS keeps every parameter numeric", simple(""),
         dataTypes({daDouble, daDouble}, true)},
        {"an empty FUNC_PATTERN changes nothing",
         simple("<FUNC_PATTERNS><FUNC_PATTERN/></FUNC_PATTERNS>"),
         dataTypes({daDouble, daDouble}, true)},
        {"string and date data types",
         simple(patterns(dataType(1, 9, true) + dataType(1, 14, false))),
         dataTypes({daBstr, daDate}, false)},
        {"a later TYPE 6 does not make it numeric again",
         simple(patterns(dataType(1, 9, true) + dataType(1, 6, false))),
         dataTypes({daBstr, daDouble}, false)},
        {"fewer DATATYPE than parameters", simple(patterns(dataType(1, 14, true))),
         dataTypes({daDate, daDouble}, false)},
        {"the k-th DATATYPE applies to the k-th parameter whatever its INPARAMETER",
         twoIn + kIn + in2 + kOut + patterns(dataType(1, 6, true) + dataType(1, 9, false)),
         dataTypes({daDouble, daBstr, daDouble}, false)},
        {"no FUNC_PROPERTYSET, no properties", simple(""),
         [](const clsFunction& f) { EXPECT_EQ(f.propCnt(), 0); }},
        {"an empty FUNC_PROPERTYSET, no properties", simple("<FUNC_PROPERTYSET/>"),
         [](const clsFunction& f) { EXPECT_EQ(f.propCnt(), 0); }},
        {"byte", simple(property("byte", "255")), propIs(prByte, u"255")},
        {"short", simple(property("short", "-32768")), propIs(prShort, u"-32768")},
        {"long", simple(property("long", "1.5")), propIs(prLong, u"1.5")},
        {"int", simple(property("int", "7")), propIs(prLong, u"7")},
        {"Integer in any case", simple(property("Integer", "007")), propIs(prLong, u"7")},
        {"float", simple(property("FLOAT", "1.50")), propIs(prFloat, u"1.5")},
        {"Double", simple(property("Double", " 2 ")), propIs(prDouble, u"2")},
        {"string", simple(property("string", "plain text")), propIs(prBstr, u"plain text")},
        {"bstr", simple(property("BStr", "")), propIs(prBstr, u"")},
        {"boolean keeps its letter case", simple(property("boolean", "TRUE")),
         propIs(prBool, u"TRUE")},
        {"bool", simple(property("bool", "false")), propIs(prBool, u"false")},
        {"date", simple(property("date", "25 January 2001")), propIs(prDate, u"1/25/2001")},
        {"the R script property makes an R function",
         simple(property("string", "C:\\scripts\\f.R", "rscriptfile")),
         [](const clsFunction& f) {
             // The property name is matched without regard to letter case: the row spells it
             // rscriptfile.
             EXPECT_TRUE(f.isRFunc());
             EXPECT_EQ(f.GetProp(1)->defValue(), u"C:\\scripts\\f.R");
         }},
        {"an R function may use a full stop in names",
         def(R"(A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1")") +
             R"(<PARAMETERTYPE INDEX="1" NAME="a.b" TYPE="1" INPARAMETER="true"/>)" + kOut +
             property("string", "f.R", "RScriptFile"),
         [](const clsFunction& f) { EXPECT_EQ(f.paramName(1), u"a.b"); }},
        {"unknown elements, attributes and text are ignored",
         "text<!-- note --><EXTRA A=\"1\"/>" +
             def(R"(A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1" OTHER="x")") +
             R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true" COLOR="red"/>)" +
             kOut,
         [](const clsFunction& f) { EXPECT_EQ(f.paramCnt(), 2); }},
        {"trailing blanks leave the name, leading blanks stay in the description", simple(""),
         [](const clsFunction& f) {
             // The two attributes are trimmed alike, at the end only: the name "F   " becomes F,
             // and the description keeps its two leading blanks but loses the trailing ones.
             EXPECT_EQ(f.funcName(), u"F");
             EXPECT_EQ(f.funcDesc(), u"  two words");
         },
         R"(DESCRIPTION="  two words  ")", "F   "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        // No answers are supplied, since an accepted function raises no prompt.
        const auto oPDS = parse(package(function(row.funcName, row.body, row.attrs)));
        EXPECT_EQ(shown(), std::vector{summary(1, 0)});
        // Stops the test before GetFunc(1) can throw on an empty list.
        ASSERT_EQ(oPDS->funcCnt(), 1);
        row.check(*oPDS->GetFunc(1));
    }
}

// In the German locale the comma is the decimal sign and the full stop groups thousands, so
// "1.234,50" is 1234.5 and is stored as "1234,5", again with a comma.
TEST_F(PdsTest, NumbersAreReadInTheUserLocale) {
    const std::string xml =
        package(function("F", def(R"(A_TYPE="1,5" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1")") +
                                  kIn + kOut + property("double", "1.234,50")));
    fakes.pinLocale(LocaleInfo::deDE());
    // Has to follow pinLocale, so that the global state is set up under the German locale before
    // parse uses it.
    InitGlobals();
    const auto oPDS = parse(xml);
    ASSERT_EQ(oPDS->funcCnt(), 1);
    EXPECT_EQ(oPDS->GetFunc(1)->funcMode(), fmSimple) << "1,5 rounds to 2";
    EXPECT_EQ(oPDS->GetFunc(1)->GetProp(1)->defValue(), u"1234,5");
}

// The type must be "Function" in this letter case. A trailing blank is dropped, so G loads, but
// the leading blank before C's type is not, and H is left out because it is not a direct child of
// the root.
TEST_F(PdsTest, OnlyObjectsOfTypeFunctionAreRead) {
    const std::string body = simpleBody();
    const auto oPDS = parse(
        package(function("A", body) +
                R"(<QOROBJECT TYPE="function" NAME="B"/><QOROBJECT TYPE=" Function" NAME="C"/>)"
                R"(<QOROBJECT NAME="D"/><QOROBJECT TYPE="Metric" NAME="E"/>)" +
                "<QOROBJECT TYPE=\"Function \" NAME=\"G\">" + body + "</QOROBJECT>" + "<Nested>" +
                function("H", body) + "</Nested>"));
    // The objects passed over are not faults, so nothing is counted as skipped.
    EXPECT_EQ(shown(), std::vector{summary(2, 0)});
    const auto functions = loaded(*oPDS);
    ASSERT_EQ(functions.size(), 2U);
    EXPECT_EQ(functions[0]->funcName(), u"A");
    EXPECT_EQ(functions[1]->funcName(), u"G");
}

// In the third package the default namespace on the root also covers the QOROBJECT inside it, so
// the element no longer matches the plain name and its function is not found.
TEST_F(PdsTest, APackageWithoutFunctionsLoadsNothing) {
    for (const char* xml :
         {"<QORPACKAGE/>", "<QORPACKAGE VERSION=\"9\"><QOROBJECT TYPE=\"Data\"/></QORPACKAGE>",
          "<QORPACKAGE xmlns=\"urn:x\"><QOROBJECT TYPE=\"Function\" NAME=\"F\"/></QORPACKAGE>"}) {
        SCOPED_TRACE(xml);
        fakes.transcript->clear();
        const auto oPDS = parse(xml);
        EXPECT_EQ(shown(), std::vector{summary(0, 0)});
        EXPECT_EQ(oPDS->funcCnt(), 0);
    }
}

// The counterpart of the default namespace above: a prefix applies only to the names that carry
// it, so the objects inside stay without a namespace and are found, while the root is accepted by
// its local name.
TEST_F(PdsTest, ARootWithAPrefixIsAPackage) {
    const auto oPDS =
        parse("<p:QORPACKAGE xmlns:p=\"urn:x\">" + function("F", simpleBody()) + "</p:QORPACKAGE>");
    EXPECT_EQ(shown(), std::vector{summary(1, 0)});
    EXPECT_EQ(oPDS->funcCnt(), 1);
}

}  // namespace
}  // namespace kelvarin::test
