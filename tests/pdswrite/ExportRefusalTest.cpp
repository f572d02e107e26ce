// A function the package reader would reject, or one whose values a package cannot carry, is
// refused with the reason, and no document is written.
#include "component/KeyScheme.h"
#include "entry/ExportPDS.h"
#include "model/clsFunction.h"
#include "tests/pdswrite/ExportTesting.h"

namespace kelvarin::test {
namespace {

// Checks that ExportPDS turns down faulty dictionaries by returning refusals, each with a function
// number, name and reason, and an empty document. The tests start from one valid function and
// damage it through Change entries, or store several functions the way an import does, or pass a
// dictionary or number that leads to no function. The valid function is also exported unchanged,
// which ties each refusal in the table to its row's changes.
struct Change {
    const char16_t* key;
    Variant value;
};

// The changes are applied on top of validFunction, so a row lists just the keys that differ;
// reason is the complete expected text, not a part of it.
struct Row {
    const char* name;
    std::vector<Change> changes;
    const char16_t* reason;
};

// F(x, y -> out) with one double property p, in the editor's single-function form.
std::unique_ptr<Dictionary> validFunction() {
    auto oSD = std::make_unique<Dictionary>();
    // ParamCount 2 covers x, the input with IOType 0, and out, the output with IOType 1. Rows that
    // depend on counts rely on this: with one input, a RepCnt of 2 is already too many.
    const std::vector<Change> items{
        {u"FuncName", Variant(Text(u"F"))},
        {u"FuncDesc", Variant(Text(u"d"))},
        {u"Mode", Variant(int32_t{1})},
        {u"RepCnt", Variant(int16_t{0})},
        {u"IsOrderSig", Variant(int16_t{0})},
        {u"ParamCount", Variant(int16_t{2})},
        {u"ParamName1", Variant(Text(u"x"))},
        {u"ParamType1", Variant(int32_t{0})},
        {u"DataType1", Variant(int32_t{0})},
        {u"IOType1", Variant(int32_t{0})},
        {u"ParamName2", Variant(Text(u"out"))},
        {u"ParamType2", Variant(int32_t{0})},
        {u"DataType2", Variant(int32_t{0})},
        {u"IOType2", Variant(int32_t{1})},
        {u"PropCount", Variant(int16_t{1})},
        {u"PropName1", Variant(Text(u"p"))},
        {u"PropType1", Variant(int32_t{4})},
        {u"DefValue1", Variant(Text(u"1.5"))},
        {u"PropDesc1", Variant(Text(u"a property"))},
    };
    for (const Change& item : items)
        oSD->setItem(Variant(Text(item.key)), item.value);
    return oSD;
}

// Adds nothing to ExportTest; the separate type gives these tests their own suite name.
class ExportRefusal : public ExportTest {};

// The baseline for the fault table: if this test fails, a refusal there may come from the shared
// function instead of the row's change.
TEST_F(ExportRefusal, TheValidFunctionIsExported) {
    const auto oSD = validFunction();
    const PackageExport result = ExportPDS(*oSD);
    EXPECT_TRUE(result.succeeded());
    // Success is not taken on the result's word: the document is read back, and the dictionary
    // that comes out must hold the key OK.
    EXPECT_TRUE(import(result.document)->exists(Variant(u"OK")));
}

// Every row must yield exactly one refusal, so its changes have to break one rule and satisfy the
// others.
TEST_F(ExportRefusal, EachFaultIsRefusedWithItsReason) {
    // Some rows need several changes to reach their rule. RepCnt 1 does not exceed the single
    // input, so together with Mode 2 it is the aggregation rule that answers. The default 300 is
    // tested with PropType1 set to 0, whose range ends at 255; the function starts with type 4.
    // Setting IOType2 to 0 turns out into a second input, hence in=2,out=0 in both halves of the
    // message. The name _x is refused here in a function that also has the string property
    // RScriptFile.
    const Row rows[] = {
        {"no name",
         {{u"FuncName", Variant(Text())}},
         u"A function with an unspecified name was found."},
        {"blank in the name",
         {{u"FuncName", Variant(Text(u"a b"))}},
         u"The name 'a b' cannot contain any of the following characters:\r\n\r\n"
         u"/.;,:|\\{}[]+=-!@#$%^&*() ~?><'`\""},
        {"description with an ampersand",
         {{u"FuncDesc", Variant(Text(u"this & that"))}},
         u"The description of function 'F' contains one of the following invalid characters: "
         u"\"\\<&"},
        {"mode outside the table",
         {{u"Mode", Variant(int32_t{5})}},
         u"Function 'F' has the mode 5, which a package cannot hold (0 simple, 1 table, 2 "
         u"aggregation)."},
        {"order option other than 0 and 1",
         {{u"IsOrderSig", Variant(int16_t{-1})}},
         u"Function 'F' has the order option -1, which a package cannot hold (0 or 1)."},
        {"more repeated parameters than inputs",
         {{u"RepCnt", Variant(int16_t{2})}},
         u"Function 'F' specifies a 'REPEATEDPARAMETER' (2) greater than 'INPARAMETERCOUNT' (1)."},
        {"repeated parameter in an aggregation",
         {{u"Mode", Variant(int32_t{2})}, {u"RepCnt", Variant(int16_t{1})}},
         u"Function 'F' specifies a 'REPEATEDPARAMETER' (1), which is not supported by "
         u"aggregation functions."},
        {"two parameters of one name",
         {{u"ParamName2", Variant(Text(u"x"))}},
         u"In function 'F' parameter name 'x' conflicts with another parameter."},
        {"parameter type outside the table",
         {{u"ParamType1", Variant(int32_t{2})}},
         u"Function 'F': parameter 'x' has the parameter type 2, which a package cannot hold (0 "
         u"or 1)."},
        {"input/output type outside the table",
         {{u"IOType1", Variant(int32_t{2})}},
         u"Function 'F': parameter 'x' has the input/output type 2, which a package cannot "
         u"hold (0 or 1)."},
        {"data type outside the table",
         {{u"DataType2", Variant(int32_t{3})}},
         u"Function 'F': parameter 'out' has the data type 3, which a package cannot hold (0 "
         u"to 2)."},
        {"no output",
         {{u"IOType2", Variant(int32_t{0})}},
         u"Actual parameter counts must equal specified values, and output parameter count must "
         u"be exactly one.\rFunction 'F':  Specified(in=2,out=0), Actual(in=2,out=0)."},
        {"property named like a parameter",
         {{u"PropName1", Variant(Text(u"x"))}},
         u"In function 'F' property name 'x' conflicts with a parameter or another property."},
        {"property type outside the table",
         {{u"PropType1", Variant(int32_t{8})}},
         u"Function 'F': property 'p' has the property type 8, which a package cannot hold (0 "
         u"to 7)."},
        {"default out of the byte range",
         {{u"PropType1", Variant(int32_t{0})}, {u"DefValue1", Variant(Text(u"300"))}},
         u"The default property value '300' for property 'p' was found in function 'F'.\r\n"
         u"Default value is not compatible with selected type.\r\nValid range: 0 .. 255"},
        {"R name rules in an R function",
         {{u"PropName1", Variant(Text(u"RScriptFile"))},
          {u"PropType1", Variant(int32_t{5})},
          {u"DefValue1", Variant(Text(u"s.R"))},
          {u"ParamName1", Variant(Text(u"_x"))}},
         u"The name '_x' cannot begin with any of the following characters:\r\n\r\n_0123456789"},
        {"control character in a property description",
         {{u"PropDesc1", Variant(Text(u"bell\u0007"))}},
         u"Function 'F': the description of property 'p' holds the character U+0007, which an "
         u"XML document cannot hold."},
        {"lone surrogate in the name of a parameter",
         {{u"ParamName1", Variant(Text(u"x\xD800"))}},
         u"Function 'F': the name of parameter 1 holds the character U+D800, which an XML "
         u"document cannot hold."},
        {"trailing blank in the description",
         {{u"FuncDesc", Variant(Text(u"d "))}},
         u"Function 'F': the description ends in a blank, which the package reader drops."},
        {"trailing blank in a string default",
         {{u"PropType1", Variant(int32_t{5})}, {u"DefValue1", Variant(Text(u"item "))}},
         u"Function 'F': the default value of property 'p' ends in a blank, which the package "
         u"reader drops."},
        {"count that is not a number",
         {{u"ParamCount", Variant(Text(u"two"))}},
         u"Its keys cannot be read: 0xD: Type mismatch"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new function for each row, so that the changes of one row do not carry over into the
        // next.
        auto oSD = validFunction();
        // Each key used in the table already exists in the valid function, so this replaces values
        // and leaves the set of keys as it was.
        for (const Change& change : row.changes)
            oSD->setItem(Variant(Text(change.key)), change.value);
        // Taken after the row's changes and before the export, so a difference found later can
        // come only from ExportPDS.
        const auto before = itemsOf(*oSD);
        const PackageExport result = ExportPDS(*oSD);
        EXPECT_TRUE(result.document.empty());
        // ASSERT, because the following lines index the first refusal; a wrong count ends the
        // whole test, including the rows still to come.
        ASSERT_EQ(result.refusals.size(), 1U);
        // A dictionary in the single-function form has no numbered keys, yet its function is
        // reported as number 1.
        EXPECT_EQ(result.refusals[0].function, 1);
        EXPECT_EQ(toUtf8(result.refusals[0].reason), toUtf8(row.reason));
        EXPECT_EQ(itemsOf(*oSD), before);  // only read, and no key added
    }
    EXPECT_TRUE(fakes.transcript->entries().empty());  // nothing was shown
}

// Of the four functions A, B, A and 9C, the last two are refused. The first A stays acceptable,
// since a repeated name is charged to the later function.
TEST_F(ExportRefusal, EveryRefusedFunctionOfAnImportIsListedAndNothingIsWritten) {
    auto oSD = std::make_unique<Dictionary>();
    std::vector<std::shared_ptr<clsFunction>> funcs;
    for (const char16_t* name : {u"A", u"B", u"A", u"9C"}) {
        // The temporary that owns the valid function lives until the end of this statement, long
        // enough for the copy to be made.
        Dictionary single = *validFunction();
        single.setItem(Variant(u"FuncName"), Variant(Text(name)));
        auto oFunc = std::make_shared<clsFunction>();
        // Passes through clsFunction because writeImportedFunctions takes such objects; it is what
        // stores the four functions together in one dictionary.
        readFunction(single, *oFunc);
        funcs.push_back(oFunc);
    }
    writeImportedFunctions(*oSD, funcs);
    // Without a number the export covers all functions, so two bad ones are enough to leave the
    // document empty although A and B are valid.
    const PackageExport result = ExportPDS(*oSD);
    EXPECT_TRUE(result.document.empty());
    ASSERT_EQ(result.refusals.size(), 2U);
    // The number is the position in the import counted from 1, not the position in the list of
    // refusals: the first refusal belongs to function 3.
    EXPECT_EQ(result.refusals[0].function, 3);
    EXPECT_EQ(result.refusals[0].reason,
              u"Function 'A' conflicts with an another function in the PDS file.");
    EXPECT_EQ(result.refusals[1].function, 4);
    EXPECT_EQ(result.refusals[1].name, u"9C");
    // What a host reads as the error's description: one line per refusal, number and name first.
    EXPECT_EQ(refusalsText(result.refusals), u"function 3 ('A'): " + result.refusals[0].reason +
                                                 u"\nfunction 4 ('9C'): " +
                                                 result.refusals[1].reason);
    // With a number only that function is exported: B succeeds although functions 3 and 4 of the
    // same dictionary are refused.
    EXPECT_TRUE(ExportPDS(*oSD, 2).succeeded());
}

TEST_F(ExportRefusal, ADictionaryWithoutAFunctionOrWithoutFunctionNIsRefusedAsAWhole) {
    // FuncCount and FuncName1 alone look like the start of an import, but without ParamCount1 they
    // are only a list of names and do not count as a function.
    Dictionary names;
    names.setItem(Variant(u"FuncCount"), Variant(int16_t{1}));
    names.setItem(Variant(u"FuncName1"), Variant(Text(u"Other")));
    const auto single = validFunction();
    struct Case {
        const char* name;
        // A reference, so the dictionaries must outlive the table; both are declared before it.
        const HostDictionary& oSD;
        int16_t function;
        const char16_t* reason;
    } cases[] = {
        {"a list of names", names, 0,
         u"The dictionary holds no function: neither \"FuncName\" (one function) nor "
         u"\"FuncName1\" with \"ParamCount1\" (the functions of an import)."},
        {"function 2 of one", *single, 2,
         u"The dictionary holds one function, so there is no function 2."},
        {"a negative number", *single, -1, u"There is no function -1: functions count from 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PackageExport result = ExportPDS(c.oSD, c.function);
        ASSERT_EQ(result.refusals.size(), 1U);
        // Functions count from 1, so 0 is free to mark a refusal that concerns the dictionary or
        // the requested number and no particular function.
        EXPECT_EQ(result.refusals[0].function, 0);
        EXPECT_EQ(result.refusals[0].reason, c.reason);
    }
}

}  // namespace
}  // namespace kelvarin::test
