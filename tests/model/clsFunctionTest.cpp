// List operations, counters and the reserved-property rules of a function definition.
#include <gtest/gtest.h>

#include <functional>

#include "automation/AutomationError.h"
#include "model/clsFunction.h"
#include "tests/model/ModelTesting.h"

namespace kelvarin {
namespace {

// Tests clsFunction as an owner of two ordered lists, parameters and properties, whose positions
// run from 1 to the count. Small helpers build named objects, flatten a list into one text so that
// order and length are checked together, and turn a thrown AutomationError into its number. The
// later tests cover the index counters, which run separately from the lists, and the property name
// RScriptFile, which can turn a definition into an R function.
std::shared_ptr<clsParameter> param(const char16_t* name) {
    auto p = std::make_shared<clsParameter>();
    p->paramName(name);
    return p;
}

std::shared_ptr<clsProperty> prop(const char16_t* name) {
    auto p = std::make_shared<clsProperty>();
    p->propName(name);
    return p;
}

// A blank follows each name, the last one included, so expected texts end in a blank: "a b c ".
Text paramNames(const clsFunction& f) {
    Text names;
    for (int16_t i = 1; i <= f.paramCnt(); ++i)
        names += f.paramName(i) + u" ";
    return names;
}

Text propNames(const clsFunction& f) {
    Text names;
    for (int16_t i = 1; i <= f.propCnt(); ++i)
        names += f.propName(i) + u" ";
    return names;
}

// Gives 0 when nothing was thrown. Exceptions of other types are not caught here and fail the test
// by themselves.
int32_t errorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

TEST(clsFunction, StartsWithTheCreationValues) {
    clsFunction f;
    EXPECT_EQ(f.funcName(), u"");
    EXPECT_EQ(f.funcMode(), fmSimple);
    EXPECT_TRUE(f.funcIsNumeric());
    EXPECT_FALSE(f.isRFunc());
    EXPECT_EQ(f.paramCnt(), 0);
    EXPECT_EQ(f.propCnt(), 0);
    // Positions start at 1, which leaves 0 free to mean that there is no such property.
    EXPECT_EQ(f.GetRScriptPropIndex(), 0);
    clsProperty q;
    EXPECT_EQ(q.propType(), prDouble);
    EXPECT_EQ(q.defValue(), u"0");
}

TEST(clsFunction, InsertsAndDeletesAtBothEnds) {
    struct Row {
        const char* name;
        std::function<void(clsFunction&)> op;
        const char16_t* expected;
    };
    // Inserting after position 3 of three is allowed and equals an append, while inserting before
    // position 4 would be an error; a new last entry needs AddParam or AddParamAfter.
    const Row rows[] = {
        {"append", [](clsFunction& f) { f.AddParam(param(u"p")); }, u"a b c p "},
        {"before first", [](clsFunction& f) { f.AddParamBefore(param(u"p"), 1); }, u"p a b c "},
        {"before last", [](clsFunction& f) { f.AddParamBefore(param(u"p"), 3); }, u"a b p c "},
        {"after first", [](clsFunction& f) { f.AddParamAfter(param(u"p"), 1); }, u"a p b c "},
        {"after last appends", [](clsFunction& f) { f.AddParamAfter(param(u"p"), 3); },
         u"a b c p "},
        {"delete first", [](clsFunction& f) { f.DelParam(1); }, u"b c "},
        {"delete last", [](clsFunction& f) { f.DelParam(3); }, u"a b "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clsFunction f;
        // Each row starts from a new a b c, because the operations change the list and the
        // positions in the table assume three entries.
        for (auto* n : {u"a", u"b", u"c"})
            f.AddParam(param(n));
        row.op(f);
        EXPECT_EQ(paramNames(f), row.expected);
    }
}

TEST(clsFunction, PropertyListWorksTheSameWay) {
    clsFunction f;
    f.AddProp(prop(u"a"));
    f.AddPropBefore(prop(u"b"), 1);
    // The list is "b a" by now, as b went in before a, so position 2 is a and c lands at the end.
    f.AddPropAfter(prop(u"c"), 2);
    EXPECT_EQ(propNames(f), u"b a c ");
    f.DelProp(2);
    EXPECT_EQ(propNames(f), u"b c ");
}

TEST(clsFunction, PositionsOutsideOneToCountAreIndexErrorsAndChangeNothing) {
    clsFunction f;
    f.AddParam(param(u"a"));
    f.AddProp(prop(u"x"));
    struct Row {
        const char* name;
        std::function<void()> op;
    };
    // Each list holds one entry, so 2 is the first position past the end. The rows share one
    // object on purpose: an operation that threw after changing a list would show in the name
    // checks below the loop.
    const Row rows[] = {
        {"GetParam 0", [&] { f.GetParam(0); }},
        {"GetParam count+1", [&] { f.GetParam(2); }},
        {"paramName -1", [&] { f.paramName(-1); }},
        {"AddParamBefore 0", [&] { f.AddParamBefore(param(u"p"), 0); }},
        {"AddParamBefore count+1", [&] { f.AddParamBefore(param(u"p"), 2); }},
        {"AddParamAfter 0", [&] { f.AddParamAfter(param(u"p"), 0); }},
        {"AddParamAfter count+1", [&] { f.AddParamAfter(param(u"p"), 2); }},
        {"DelParam 0", [&] { f.DelParam(0); }},
        {"DelParam count+1", [&] { f.DelParam(2); }},
        {"GetProp 2", [&] { f.GetProp(2); }},
        {"propName 0", [&] { f.propName(0); }},
        {"AddPropBefore 2", [&] { f.AddPropBefore(prop(u"p"), 2); }},
        {"AddPropAfter 0", [&] { f.AddPropAfter(prop(u"p"), 0); }},
        {"DelProp 2", [&] { f.DelProp(2); }},
        {"IsRScriptProp 2", [&] { f.IsRScriptProp(2); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(errorOf(row.op), 9);
    }
    EXPECT_EQ(paramNames(f), u"a ");
    EXPECT_EQ(propNames(f), u"x ");
    clsFunction empty;
    EXPECT_EQ(errorOf([&] { empty.AddParamBefore(param(u"p"), 1); }), 9)
        << "an empty list has no position 1";
}

// A null object has its own error number, 91, distinct from the 9 of a bad position. The counts
// show that the check comes before anything is stored.
TEST(clsFunction, ANullObjectIsRejectedWithoutChangingTheList) {
    clsFunction f;
    EXPECT_EQ(errorOf([&] { f.AddParam(nullptr); }), 91);
    EXPECT_EQ(errorOf([&] { f.AddProp(nullptr); }), 91);
    EXPECT_EQ(f.paramCnt(), 0);
    EXPECT_EQ(f.propCnt(), 0);
}

TEST(clsFunction, ListsHoldTheCallersObjects) {
    clsFunction f;
    auto p = param(u"a");
    f.AddParam(p);
    EXPECT_EQ(f.GetParam(1), p);
    // The list keeps the shared pointer and makes no copy, so a rename through either handle is
    // seen by the other and by paramName.
    f.GetParam(1)->paramName(u"renamed");
    EXPECT_EQ(p->paramName(), u"renamed");
    EXPECT_EQ(f.paramName(1), u"renamed");
}

TEST(clsFunction, CountersCountFromZeroForEveryObjectAndStopAt32767) {
    clsFunction f;
    for (auto* n : {u"a", u"b", u"c"})
        f.AddParam(param(n));
    EXPECT_EQ(f.nextParamIndex(), 1) << "independent of the parameters present";
    EXPECT_EQ(f.nextParamIndex(), 2);
    EXPECT_EQ(f.nextPropIndex(), 1) << "each list has its own counter";
    // Two values are already taken, so the loop draws 3 to 32767, the last being the largest
    // int16_t. The next call must raise error 6, and repeating it shows that a failed call neither
    // wraps the counter nor moves it.
    for (int i = 3; i <= 32767; ++i)
        f.nextParamIndex();
    EXPECT_EQ(errorOf([&] { f.nextParamIndex(); }), 6);
    EXPECT_EQ(errorOf([&] { f.nextParamIndex(); }), 6) << "the counter stays at 32767";
    // A new object starts again at 1, so the counter belongs to the object and is not shared.
    EXPECT_EQ(clsFunction().nextParamIndex(), 1);
}

TEST(clsFunction, OnlyAppendingTheReservedPropertyMakesAnRFunction) {
    struct Row {
        const char* name;
        std::function<void(clsFunction&)> op;
        bool isRFunc;
        int16_t scriptIndex;
    };
    // With x already at position 1, an append lands at 2, an insert before 1 at 1 and an insert
    // after 1 at 2. The index is found by name however the property got there, but the flag is set
    // only by AddProp. The whole name has to match, so RScriptFile2 counts for neither.
    const Row rows[] = {
        {"append, any case", [](clsFunction& f) { f.AddProp(prop(u"rscriptFILE")); }, true, 2},
        {"insert before", [](clsFunction& f) { f.AddPropBefore(prop(u"RScriptFile"), 1); }, false,
         1},
        {"insert after", [](clsFunction& f) { f.AddPropAfter(prop(u"RScriptFile"), 1); }, false, 2},
        {"append another name", [](clsFunction& f) { f.AddProp(prop(u"RScriptFile2")); }, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clsFunction f;
        f.AddProp(prop(u"x"));
        row.op(f);
        EXPECT_EQ(f.isRFunc(), row.isRFunc);
        EXPECT_EQ(f.GetRScriptPropIndex(), row.scriptIndex);
        // 0 means not found and is no valid position, so IsRScriptProp is asked only about real
        // ones.
        if (row.scriptIndex != 0) {
            EXPECT_TRUE(f.IsRScriptProp(row.scriptIndex));
        }
    }
}

TEST(clsFunction, DeletingTheReservedPropertyKeepsTheFlag) {
    clsFunction f;
    f.AddProp(prop(u"x"));
    f.AddProp(prop(u"RScriptFile"));
    // A second property of the same name, differing only in case, is accepted; the list does not
    // enforce unique names.
    f.AddProp(prop(u"RSCRIPTFILE"));
    EXPECT_EQ(f.GetRScriptPropIndex(), 2) << "the lowest position";
    f.DelProp(2);
    // The first deletion moves the third property down to position 2, so the same call removes it
    // too and only x remains.
    f.DelProp(2);
    // The flag is not worked out again from the list, so it can be true with no script property
    // present. Here it takes an explicit isRFunc(false) to clear it.
    EXPECT_TRUE(f.isRFunc());
    EXPECT_EQ(f.GetRScriptPropIndex(), 0);
    f.isRFunc(false);
    EXPECT_FALSE(f.isRFunc());
}

}  // namespace
}  // namespace kelvarin
