// The tables InitGlobals fills, the display texts drawn from them and the locale snapshot.
#include <gtest/gtest.h>

#include <functional>

#include "automation/AutomationError.h"
#include "model/clsParameter.h"
#include "model/clsProperty.h"
#include "tests/model/ModelTesting.h"

namespace kelvarin {
namespace {

using test::ModelTest;
using Texts = std::vector<Text>;

// Checks the text tables that InitGlobals fills, the display methods that use an enum value as an
// index into them, and the locale that InitGlobals copies for later use. The fixture has already
// run InitGlobals once, so a test that calls it again is testing a repeated run. The order of
// entries matters, because an enum value selects its text by position.
class Tables : public ModelTest {};

// Compares whole vectors, so a second run that appended to the tables instead of rewriting them
// would fail on length.
void expectTables() {
    EXPECT_EQ(gDataTypeNames(), (Texts{u"numeric", u"date", u"string"}));
    EXPECT_EQ(gParamTypeNames(), (Texts{u"Scalar", u"Vector"}));
    EXPECT_EQ(gIOTypeNames(), (Texts{u"Input", u"Output"}));
    EXPECT_EQ(gPropTypeNames(), (Texts{u"byte", u"short", u"long", u"float", u"double", u"string",
                                       u"boolean", u"date"}));
    EXPECT_EQ(gBoolNames(), (Texts{u"false", u"true"}));
    EXPECT_EQ(gParamGridHeadings(),
              (Texts{u"Name", u"Parameter Type", u"Data Type", u"Input/Output"}));
    EXPECT_EQ(gPropGridHeadings(), (Texts{u"Name", u"Type", u"Default Value", u"Description"}));
}

TEST_F(Tables, HoldTheirFixedEntriesAndARepeatedRunWritesTheSame) {
    expectTables();
    InitGlobals();
    expectTables();
}

TEST_F(Tables, DisplayTextsFollowTheTables) {
    clsParameter p;
    p.paramType(ptVector);
    p.dataType(daBstr);
    p.ioType(ioOutput);
    EXPECT_EQ(p.ParamTypeStr(), u"Vector");
    EXPECT_EQ(p.DataTypeStr(), u"string");
    EXPECT_EQ(p.IOTypeStr(), u"Output");
    clsProperty q;
    EXPECT_EQ(q.PropTypeStr(), u"double") << "a new property is a double";
    q.propType(prBstr);
    EXPECT_EQ(q.PropTypeStr(), u"string");
    q.propType(prBool);
    EXPECT_EQ(q.PropTypeStr(), u"boolean");
}

// Each number lies just outside its table: 3 for three data types, -1 below the first parameter
// type, 2 for two directions and 8 for eight property types. The setters accept them; the error
// comes only when the text is asked for.
TEST_F(Tables, AValueOutsideItsTableIsAnIndexError) {
    clsParameter p;
    p.dataType(static_cast<enumDataType>(3));
    p.paramType(static_cast<enumParamType>(-1));
    p.ioType(static_cast<enumIOType>(2));
    clsProperty q;
    q.propType(static_cast<enumPropType>(8));
    for (const auto& call : std::vector<std::function<Text()>>{
             [&] { return p.DataTypeStr(); }, [&] { return p.ParamTypeStr(); },
             [&] { return p.IOTypeStr(); }, [&] { return q.PropTypeStr(); }}) {
        try {
            call();
            // Reached only if the call did not throw. It records the failure and lets the
            // remaining calls run.
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
    EXPECT_FALSE(p.inParam()) << "any ioType but ioInput is an output";
}

TEST_F(Tables, DisplayTextsBeforeInitGlobalsAreIndexErrorsToo) {
    // The fixture has filled the tables by now, so the throw shows that creating new fakes also
    // returns the model state to its unfilled start.
    const test::FakeServices fresh;
    EXPECT_THROW(clsParameter().DataTypeStr(), AutomationError);
}

TEST_F(Tables, TheUserLocaleIsReadOncePerRun) {
    EXPECT_EQ(userLocale().name, "en-US");
    // Changes what the service would answer, but the model sees it only at the next InitGlobals.
    fakes.pinLocale(LocaleInfo::deDE());
    EXPECT_EQ(userLocale().name, "en-US") << "a snapshot, not a live view";
    InitGlobals();
    EXPECT_EQ(userLocale().name, "de-DE");
}

TEST_F(Tables, NoLocaleServiceMeansEnUS) {
    fakes.pinLocale(LocaleInfo::deDE());
    // Loads the German locale first, so that en-US afterwards must be the fallback and not a
    // leftover.
    InitGlobals();
    services().locale.reset();
    InitGlobals();
    EXPECT_EQ(userLocale().name, "en-US");
}

}  // namespace
}  // namespace kelvarin
