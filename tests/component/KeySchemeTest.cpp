// The host dictionary protocol: keys, the reader behind function creation, and both writers.
#include <gtest/gtest.h>

#include "component/KeyScheme.h"
#include "component/NewFunction.h"
#include "tests/component/ComponentTesting.h"
#include "tests/component/RecordingDictionary.h"

namespace kelvarin {
namespace {

using test::okBox;
using test::RecordingDictionary;
using Log = std::vector<std::string>;

// Checks the keys, their order and their value subtypes as functions travel through the host
// dictionary in both directions. NewFunction reads the dictionary stored through goSD, so the
// creation tests install one first and then inspect the function, the log and the messages shown.
// The writers and the small readers take the dictionary as an argument and work on a local one.
// NewFunction turns an error into a message and returns what it had loaded, while the other
// readers and the writers let it reach the caller.
class KeyScheme : public test::ComponentTest {
  protected:
    std::shared_ptr<RecordingDictionary> installDictionary() {
        auto d = std::make_shared<RecordingDictionary>();
        goSD(d);
        return d;
    }
};

// Without the optional arguments this is a double input, which keeps a function numeric. Passing
// daBstr or daDate is what makes it non-numeric.
std::shared_ptr<clsParameter> param(const char16_t* name, enumDataType type = daDouble,
                                    enumIOType io = ioInput) {
    auto p = std::make_shared<clsParameter>();
    p->paramName(name);
    p->dataType(type);
    p->ioType(io);
    return p;
}

std::shared_ptr<clsProperty> prop(const char16_t* name) {
    auto p = std::make_shared<clsProperty>();
    p->propName(name);
    return p;
}

TEST_F(KeyScheme, KeysAreNeverPadded) {
    EXPECT_EQ(numberedKey(keys::kParamName, 1), u"ParamName1");
    EXPECT_EQ(numberedKey(keys::kFuncName, 10), u"FuncName10");
    // The underscore keeps the two numbers apart: without it, function 1 with item 12 and function
    // 11 with item 2 would both end in 112.
    EXPECT_EQ(numberedKey(keys::kParamName, 2, 3), u"ParamName2_3");
    EXPECT_EQ(numberedKey(keys::kPropDesc, 1, 10), u"PropDesc1_10");
    // 32767 is the largest signed 16-bit value, the type in which the counts are stored.
    EXPECT_EQ(numberedKey(keys::kFuncName, 32767), u"FuncName32767");
}

TEST_F(KeyScheme, ObjectTypeRule) {
    struct Row {
        int32_t mode;
        enumFuncObjType numeric, nonNumeric;
    };
    // Only simple and table modes distinguish numeric from non-numeric. An unknown mode such as 7
    // gives the aggregation type, so it is not rejected.
    const Row rows[] = {{fmSimple, ftSimple, ftNNSimple},
                        {fmTable, ftGeneric, ftNNGeneric},
                        {fmAggregation, ftAggregation, ftAggregation},
                        {7, ftAggregation, ftAggregation}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        EXPECT_EQ(funcObjType(static_cast<enumFuncMode>(row.mode), true), row.numeric);
        EXPECT_EQ(funcObjType(static_cast<enumFuncMode>(row.mode), false), row.nonNumeric);
    }
    clsFunction f;
    // A function without parameters counts as all double, since nothing contradicts it. This is
    // why an empty function gets the plain simple type when written.
    EXPECT_TRUE(allParamsDouble(f));
    f.AddParam(param(u"in"));
    f.AddParam(param(u"out", daDate, ioOutput));
    EXPECT_FALSE(allParamsDouble(f)) << "outputs count too";
}

TEST_F(KeyScheme, CreationFromAnEmptyDictionaryAddsTheKeysItRead) {
    const auto d = installDictionary();
    const auto f = NewFunction();
    EXPECT_EQ(f->funcName(), u"");
    EXPECT_EQ(f->funcDesc(), u"");
    EXPECT_EQ(f->funcMode(), fmSimple);
    EXPECT_EQ(f->repCnt(), 0);
    EXPECT_EQ(f->isOrderSig(), 0);
    EXPECT_EQ(f->paramCnt(), 0);
    EXPECT_EQ(f->propCnt(), 0);
    EXPECT_TRUE(f->funcIsNumeric());
    EXPECT_FALSE(f->isRFunc());
    // Both counts are read even when there is nothing to loop over, and no numbered key is touched
    // when they are 0.
    const Log reads = {"read FuncName",   "read FuncDesc",   "read Mode",     "read RepCnt",
                       "read IsOrderSig", "read ParamCount", "read PropCount"};
    EXPECT_EQ(d->log, reads);
    // Reading a missing key adds it, as in the scripting dictionary, so the key order repeats the
    // read order.
    EXPECT_EQ(d->keyNames(), (Log{"FuncName", "FuncDesc", "Mode", "RepCnt", "IsOrderSig",
                                  "ParamCount", "PropCount"}));
    // The added items stay Empty: the 0 or empty text the function ends up with is a conversion on
    // its side and is not written back.
    for (const auto& item : d->items())
        EXPECT_TRUE(item.isEmpty());
    EXPECT_TRUE(shown().empty());
}

TEST_F(KeyScheme, CreationConvertsWhatItReads) {
    const auto d = installDictionary();
    d->preset(u"FuncName", u"f");
    d->preset(u"FuncDesc", u"d");
    // The presets mix 16-bit, 32-bit and text values on purpose, since the host may store a number
    // in any of these and each must convert.
    d->preset(u"Mode", int16_t{2});
    d->preset(u"RepCnt", u"1");
    d->preset(u"IsOrderSig", int32_t{1});
    d->preset(u"ParamCount", u"2");
    d->preset(u"ParamName1", u"a");
    d->preset(u"ParamType1", int32_t{1});
    d->preset(u"DataType1", u"2");
    d->preset(u"IOType1", int16_t{1});
    // Only the name of the second parameter is preset; its three other keys are missing and read
    // as 0, which gives a scalar parameter.
    d->preset(u"ParamName2", u"b");
    d->preset(u"PropCount", int16_t{1});
    d->preset(u"PropName1", u"rscriptfile");
    d->preset(u"PropType1", int32_t{5});
    d->preset(u"DefValue1", u"/s/f.R");
    d->preset(u"PropDesc1", u"script");

    const auto f = NewFunction();
    EXPECT_EQ(f->funcName(), u"f");
    EXPECT_EQ(f->funcMode(), fmAggregation);
    EXPECT_EQ(f->repCnt(), 1);
    EXPECT_EQ(f->isOrderSig(), 1);
    ASSERT_EQ(f->paramCnt(), 2);
    EXPECT_EQ(f->GetParam(1)->paramType(), ptVector);
    EXPECT_EQ(f->GetParam(1)->dataType(), daBstr);
    EXPECT_EQ(f->GetParam(1)->ioType(), ioOutput);
    EXPECT_EQ(f->GetParam(2)->paramName(), u"b");
    EXPECT_EQ(f->GetParam(2)->paramType(), ptScalar) << "a missing type key reads as 0";
    ASSERT_EQ(f->propCnt(), 1);
    EXPECT_EQ(f->GetProp(1)->defValue(), u"/s/f.R");
    EXPECT_EQ(f->GetProp(1)->propType(), prBstr);
    EXPECT_TRUE(f->isRFunc()) << "the reserved name in any case";
    // The order is part of the protocol: five function keys, ParamCount, four keys for each
    // parameter, PropCount, then four keys for each property. Here that makes 5 + 1 + 8 + 1 + 4 =
    // 19 reads.
    EXPECT_EQ(d->log,
              (Log{"read FuncName", "read FuncDesc", "read Mode", "read RepCnt", "read IsOrderSig",
                   "read ParamCount", "read ParamName1", "read ParamType1", "read DataType1",
                   "read IOType1", "read ParamName2", "read ParamType2", "read DataType2",
                   "read IOType2", "read PropCount", "read PropName1", "read PropType1",
                   "read DefValue1", "read PropDesc1"}));
    EXPECT_TRUE(shown().empty());
}

TEST_F(KeyScheme, ACreationFailureIsReportedAndKeepsWhatWasLoaded) {
    struct Row {
        const char* name;
        std::function<void(RecordingDictionary&)> arrange;
        Text report;
        // The number of parameters already added when the error struck; lastRead is the key at
        // which the reading stopped.
        int16_t params;
        std::string lastRead;
    };
    const std::vector<Row> rows = {
        {"non-numeric ParamCount", [](auto& d) { d.preset(u"ParamCount", u"two"); },
         u"0xD: Type mismatch", 0, "read ParamCount"},
        {"ParamCount too big for 16 bits", [](auto& d) { d.preset(u"ParamCount", int32_t{40000}); },
         u"0x6: Overflow", 0, "read ParamCount"},
        {"bad type of the second parameter",
         [](auto& d) {
             // The first parameter has just a name, and its missing types read as 0, so it is
             // added. The second fails at DataType2, before IOType2 is read, and is not added,
             // which leaves one parameter.
             d.preset(u"ParamCount", int16_t{2});
             d.preset(u"ParamName1", u"a");
             d.preset(u"DataType2", u"x");
         },
         u"0xD: Type mismatch", 1, "read DataType2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        // A new dictionary for each row, because keys and log entries of the previous row would
        // otherwise change what this one reads.
        const auto d = installDictionary();
        d->preset(u"FuncName", u"f");
        d->preset(u"Mode", int32_t{1});
        d->preset(u"RepCnt", int16_t{3});
        row.arrange(*d);
        const auto f = NewFunction();
        // The report is the error number in hex with its description: 13 is shown as 0xD. A count
        // of 40000 does not fit 16 bits, whose limit is 32767, and gives 6, Overflow.
        EXPECT_EQ(shown(), (std::vector<test::MessageShown>{
                               okBox(u"Error in Class_Initialize(clsFunction)", row.report)}));
        EXPECT_EQ(f->funcName(), u"f");
        EXPECT_EQ(f->funcMode(), fmTable);
        EXPECT_EQ(f->repCnt(), 3);
        EXPECT_EQ(f->paramCnt(), row.params);
        EXPECT_EQ(f->propCnt(), 0);
        // Nothing is read after the failing key, so PropCount is not reached and the property
        // count stays 0.
        EXPECT_EQ(d->log.back(), row.lastRead);
    }
}

TEST_F(KeyScheme, CreationWithoutAStoredDictionaryIsReported) {
    // No dictionary is installed here, so the very first read fails. The caller still gets a
    // function object, not null, and the error number 91 appears as 0x5B.
    const auto f = NewFunction();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->paramCnt(), 0);
    EXPECT_EQ(shown(), (std::vector<test::MessageShown>{
                           okBox(u"Error in Class_Initialize(clsFunction)",
                                 u"0x5B: Object variable or With block variable not set")}));
}

TEST_F(KeyScheme, OperationDecidesBetweenAddAndEdit) {
    struct Row {
        const char* name;
        // No value means that the key is absent, which differs from a key that is present with an
        // Empty value. Both mean add, as does 0 in any subtype; any other number, negative ones
        // included, means edit.
        std::optional<Variant> value;
        bool isAdd;
    };
    const std::vector<Row> rows = {
        {"missing", std::nullopt, true},   {"empty", Variant(), true},
        {"0", Variant(int16_t{0}), true},  {"text 0", Variant(u"0"), true},
        {"1", Variant(int32_t{1}), false}, {"-1", Variant(int16_t{-1}), false},
        {"text 2", Variant(u"2"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDictionary d;
        if (row.value)
            d.preset(u"Operation", *row.value);
        EXPECT_EQ(readIsAddOperation(d), row.isAdd);
        // Asking is not free of side effects: the key exists afterwards even when it was missing
        // before.
        EXPECT_TRUE(d.exists(Variant(u"Operation")));
    }
    RecordingDictionary d;
    d.preset(u"Operation", u"edit");
    // Text that is no number is neither add nor edit. The error reaches the caller here, with no
    // message in between.
    EXPECT_THROW(readIsAddOperation(d), AutomationError);
}

TEST_F(KeyScheme, FunctionNamesOfThePackage) {
    RecordingDictionary d;
    EXPECT_EQ(readFuncCount(d), 0);
    EXPECT_TRUE(d.exists(Variant(u"FuncCount"))) << "the read added it";
    d.preset(u"FuncCount", u"2");
    d.preset(u"FuncName1", u"Alpha");
    EXPECT_EQ(readFuncCount(d), 2);
    EXPECT_EQ(readFuncName(d, 1), u"Alpha");
    // FuncCount promises two names but only the first is stored, so the second reads as empty text
    // and raises no error.
    EXPECT_EQ(readFuncName(d, 2), u"");
}

// Two parameters (the output a string) and one property.
std::shared_ptr<clsFunction> editedFunction() {
    auto f = std::make_shared<clsFunction>();
    f->funcName(u"f");
    f->funcDesc(u"d");
    f->funcMode(fmTable);
    f->repCnt(1);
    // Set to the opposite of the check box argument that the editor tests pass, so that a writer
    // using the wrong source would be noticed.
    f->isOrderSig(1);
    f->AddParam(param(u"x"));
    f->AddParam(param(u"y", daBstr, ioOutput));
    f->AddProp(prop(u"p"));
    return f;
}

TEST_F(KeyScheme, EditorOutputOrderSubtypesAndItemOrAdd) {
    modelState().gsRIncludeDir = u"/opt/R/include";
    RecordingDictionary d;
    // The presets stand for what the host left behind. The writer clears all of it, so neither
    // Operation nor the old FuncCount survives into the output.
    d.preset(u"Operation", int16_t{1});
    d.preset(u"FuncCount", int16_t{1});
    d.preset(u"FuncName1", u"other");
    writeEditedFunction(d, *editedFunction(), 0);
    // The log is compared, not just the contents, because set and add can leave the same contents
    // behind. It also pins the subtypes: i2 for counts and the order flag, i4 for the
    // enumerations. Each count follows the items it counts, and OK comes last.
    EXPECT_EQ(d.log, (Log{"removeAll",         "set FuncName bstr",    "set FuncDesc bstr",
                          "add IsOrderSig i2", "add LocOfRIncls bstr", "set Mode i4",
                          "set FPType i4",     "add ParamName1 bstr",  "add ParamType1 i4",
                          "add DataType1 i4",  "add IOType1 i4",       "add ParamName2 bstr",
                          "add ParamType2 i4", "add DataType2 i4",     "add IOType2 i4",
                          "add ParamCount i2", "add RepCnt i2",        "add PropName1 bstr",
                          "add PropType1 i4",  "add DefValue1 bstr",   "add PropDesc1 bstr",
                          "add PropCount i2",  "add OK bstr"}));
    // The log has 23 entries, and removeAll is the one that leaves no key.
    EXPECT_EQ(d.count(), 22);
    EXPECT_EQ(d.value(u"IsOrderSig"), Variant(int16_t{0})) << "the check box, not the object";
    EXPECT_EQ(d.value(u"FPType"), Variant(int32_t{ftNNGeneric}))
        << "a string output makes the function non-numeric";
    EXPECT_EQ(d.value(u"LocOfRIncls"), Variant(u"/opt/R/include"));
    EXPECT_EQ(d.value(u"DataType2"), Variant(int32_t{daBstr}));
    EXPECT_EQ(d.value(u"DefValue1"), Variant(u"0"));
    EXPECT_EQ(d.value(u"OK"), Variant(u"OK"));
}

TEST_F(KeyScheme, EditorOutputWithoutPropertiesStillCountsThem) {
    RecordingDictionary d;
    clsFunction f;
    writeEditedFunction(d, f, 1);
    EXPECT_EQ(d.value(u"PropCount"), Variant(int16_t{0}));
    EXPECT_EQ(d.value(u"ParamCount"), Variant(int16_t{0}));
    EXPECT_EQ(d.value(u"LocOfRIncls"), Variant(u"")) << "written whether or not R was found";
    // A new function is in simple mode and has no parameters, so it counts as numeric.
    EXPECT_EQ(d.value(u"FPType"), Variant(int32_t{ftSimple}));
}

TEST_F(KeyScheme, AFailingWriteLeavesThePartAndNoOK) {
    RecordingDictionary d;
    // Counting from 1: removeAll, FuncName, FuncDesc, IsOrderSig, LocOfRIncls, Mode, FPType,
    // ParamName1, and then ParamType1 as the ninth. Eight writes succeed, and without removeAll
    // that leaves seven keys.
    d.failAtWrite = 9;  // "ParamType1"
    EXPECT_THROW(writeEditedFunction(d, *editedFunction(), 0), AutomationError);
    EXPECT_EQ(d.count(), 7);
    // OK is written last, so its absence tells a reader that the output is incomplete.
    EXPECT_FALSE(d.exists(Variant(u"OK")));
}

TEST_F(KeyScheme, ImportOutput) {
    auto first = std::make_shared<clsFunction>();
    first->funcName(u"A");
    first->isOrderSig(1);
    first->AddParam(param(u"a"));
    auto second = editedFunction();
    second->AddParam(param(u"z"));
    // The second function has a string output, so its data types alone would make it non-numeric.
    // The import writer goes by this flag, whereas the editor's writer goes by the parameters.
    second->funcIsNumeric(true);  // as the reader set it, whatever the data types say
    RecordingDictionary d;
    d.preset(u"Stale", u"x");
    writeImportedFunctions(d, {first, second});
    // Items carry the function number and their own number, while the counts carry just the
    // function number. FuncCount, LocOfRIncls and OK appear once, after the last function.
    EXPECT_EQ(d.keyNames(), (Log{"FuncName1",    "FuncDesc1",    "IsOrderSig1",
                                 "Mode1",        "FPType1",      "ParamName1_1",
                                 "ParamType1_1", "DataType1_1",  "IOType1_1",
                                 "ParamCount1",  "RepCnt1",      "PropCount1",
                                 "FuncName2",    "FuncDesc2",    "IsOrderSig2",
                                 "Mode2",        "FPType2",      "ParamName2_1",
                                 "ParamType2_1", "DataType2_1",  "IOType2_1",
                                 "ParamName2_2", "ParamType2_2", "DataType2_2",
                                 "IOType2_2",    "ParamName2_3", "ParamType2_3",
                                 "DataType2_3",  "IOType2_3",    "ParamCount2",
                                 "RepCnt2",      "PropName2_1",  "PropType2_1",
                                 "DefValue2_1",  "PropDesc2_1",  "PropCount2",
                                 "FuncCount",    "LocOfRIncls",  "OK"}));
    EXPECT_EQ(d.log[0], "removeAll");
    // Entry 0 is removeAll, so the index equals the key's position counted from 1. Unlike the
    // editor's output, Mode is added here and only FPType is assigned.
    EXPECT_EQ(d.log[5], "set FPType1 i4") << "assigned, not added";
    EXPECT_EQ(d.log[4], "add Mode1 i4");
    // The flag comes from the function itself, as an import has no check box to override it.
    EXPECT_EQ(d.value(u"IsOrderSig1"), Variant(int16_t{1}));
    EXPECT_EQ(d.value(u"FPType2"), Variant(int32_t{ftGeneric}));
    EXPECT_EQ(d.value(u"PropCount1"), Variant(int16_t{0}));
    EXPECT_EQ(d.value(u"FuncCount"), Variant(int16_t{2}));
    EXPECT_EQ(d.value(u"OK"), Variant(u"OK"));
}

TEST_F(KeyScheme, ImportKeysPastNineAreNotPadded) {
    auto f = std::make_shared<clsFunction>();
    for (int i = 0; i < 10; ++i)
        f->AddParam(param(u"p"));
    RecordingDictionary d;
    writeImportedFunctions(d, {f});
    // The tenth parameter of function 1 ends in _10, and the first nine keep a single digit.
    EXPECT_TRUE(d.exists(Variant(u"ParamName1_10")));
    EXPECT_EQ(d.value(u"ParamCount1"), Variant(int16_t{10}));
}

TEST_F(KeyScheme, ABadFunctionListLosesNothing) {
    RecordingDictionary d;
    d.preset(u"Keep", u"me");
    // The null follows a valid function, so the whole list has to be checked before the first
    // write. Checking along the way would already have cleared the dictionary.
    EXPECT_THROW(writeImportedFunctions(d, {std::make_shared<clsFunction>(), nullptr}),
                 AutomationError);
    // One more than a 16-bit FuncCount can hold. The vector repeats a single shared function, so
    // only one object is built.
    const std::vector<std::shared_ptr<clsFunction>> tooMany(32768, std::make_shared<clsFunction>());
    EXPECT_THROW(writeImportedFunctions(d, tooMany), AutomationError);
    // Not even removeAll was logged, which proves that both refusals came before any change. The
    // preset bypasses the log.
    EXPECT_TRUE(d.log.empty());
    EXPECT_EQ(d.value(u"Keep"), Variant(u"me"));
}

}  // namespace
}  // namespace kelvarin
