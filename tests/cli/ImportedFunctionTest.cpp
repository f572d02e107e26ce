// One function of an import's output turned into the editor's single-function form.
#include <gtest/gtest.h>

#include "frontends/cli/UsageError.h"
#include "frontends/cli/commands/ImportedFunction.h"
#include "frontends/cli/json/DictionaryJson.h"
#include "tests/cli/WrittenDictionary.h"

namespace kelvarin::cli {
namespace {

// Builds a dictionary of numbered import entries and checks what importedFunctionForEditing makes
// of it. imported() mixes the keys of three functions with entries that belong to none of them.
// The first test takes function 2 and compares the whole written result, order and types included,
// while the second asks for function numbers the dictionary doesn't hold. Each call of imported()
// returns a new dictionary, so the tests share no state.
std::shared_ptr<Dictionary> imported() {
    auto d = std::make_shared<Dictionary>();
    const auto text = [&](const char16_t* key, const char16_t* value) {
        d->add(Variant(key), Variant(value));
    };
    const auto i2 = [&](const char16_t* key, int16_t value) {
        d->add(Variant(key), Variant(value));
    };
    text(u"FuncName1", u"First");
    i2(u"ParamCount1", 1);
    text(u"ParamName1_1", u"a");
    text(u"FuncName2", u"Second");
    text(u"FuncDesc2", u"the one");
    d->add(Variant(u"Mode2"), Variant(int32_t{1}));
    text(u"ParamName2_1", u"x");
    // A two-digit property number: it has to come out whole, as ParamName10.
    text(u"ParamName2_10", u"y");
    i2(u"ParamCount2", 10);
    text(u"PropName2_1", u"RScriptFile");
    i2(u"PropCount2", 1);
    text(u"FuncName3", u"Third");
    text(u"FuncName02", u"padded numbers are not function numbers");
    text(u"ParamName2_", u"no property number");
    i2(u"FuncCount", 3);
    text(u"LocOfRIncls", u"/usr/share/R/include");
    text(u"OK", u"OK");
    return d;
}

TEST(ImportedFunction, TakesOneFunctionAndListsTheOthers) {
    const auto function = importedFunctionForEditing(*imported(), 2);
    // The function's own number drops out of each key, so ParamName2_1 becomes ParamName1. The
    // functions left over are renumbered without a gap: Third moves from 3 to 2 and FuncCount
    // falls from 3 to 2.
    const Json expected = Json::parse(R"([
        {"key": "FuncName", "type": "bstr", "value": "Second"},
        {"key": "FuncDesc", "type": "bstr", "value": "the one"},
        {"key": "Mode", "type": "i4", "value": 1},
        {"key": "ParamName1", "type": "bstr", "value": "x"},
        {"key": "ParamName10", "type": "bstr", "value": "y"},
        {"key": "ParamCount", "type": "i2", "value": 10},
        {"key": "PropName1", "type": "bstr", "value": "RScriptFile"},
        {"key": "PropCount", "type": "i2", "value": 1},
        {"key": "Operation", "type": "i2", "value": 1},
        {"key": "FuncCount", "type": "i2", "value": 2},
        {"key": "FuncName1", "type": "bstr", "value": "First"},
        {"key": "FuncName2", "type": "bstr", "value": "Third"}])");
    EXPECT_EQ(writtenDictionary(*function), expected);
}

TEST(ImportedFunction, AMissingFunctionIsAUsageError) {
    // 4 is one past the last function.
    EXPECT_THROW(importedFunctionForEditing(*imported(), 4), UsageError);
    EXPECT_THROW(importedFunctionForEditing(Dictionary(), 1), UsageError);
}

}  // namespace
}  // namespace kelvarin::cli
