// The example packages say what they do: every function of all-features.pds loads, each
// function of typical-faults.pds but one gives its own prompt, and every package the examples
// ship loads alike in every locale but for locale-bound.pds, which is so on purpose.
#include <fstream>
#include <set>
#include <sstream>

#include "model/InitGlobals.h"
#include "pdsformat/NeutralValues.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// A package under examples/, by its path there.
std::string example(const char* path) {
    std::ifstream in(std::string(KELVARIN_SOURCE_DIR) + "/examples/" + path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_FALSE(bytes.str().empty()) << path;
    return bytes.str();
}

TEST_F(PdsTest, EveryFunctionOfTheFeaturePackageLoads) {
    const auto oPDS = parse(example("packages/all-features.pds"));
    EXPECT_EQ(shown(), std::vector{summary(5, 0)});
    const auto functions = loaded(*oPDS);
    ASSERT_EQ(functions.size(), 5U);
    std::set<enumFuncMode> modes;
    std::set<enumPropType> propTypes;
    std::set<enumDataType> dataTypes;
    bool rFunction = false;
    for (const auto& f : functions) {
        modes.insert(f->funcMode());
        rFunction = rFunction || f->isRFunc();
        for (int16_t j = 1; j <= f->paramCnt(); ++j)
            dataTypes.insert(f->GetParam(j)->dataType());
        for (int16_t j = 1; j <= f->propCnt(); ++j)
            propTypes.insert(f->GetProp(j)->propType());
    }
    EXPECT_EQ(modes.size(), 3U);
    EXPECT_EQ(dataTypes.size(), 3U);
    EXPECT_EQ(propTypes.size(), 8U);
    EXPECT_TRUE(rFunction);
}

TEST_F(PdsTest, EachFaultOfTheFaultPackageHasItsOwnPrompt) {
    const std::vector<MsgAnswer> okToAll(29, MsgAnswer::Ok);
    const auto oPDS = parse(example("packages/typical-faults.pds"), okToAll);
    std::set<Text> prompts;
    for (const auto& m : shown()) {
        if (m.buttons == MsgButtons::OkCancel && m.text != kSentence)
            prompts.insert(m.text);
    }
    EXPECT_EQ(shown().back(), summary(1, 29));
    EXPECT_EQ(prompts.size(), 26U) << "three faults show a box of their own, then the bare prompt";
    ASSERT_EQ(oPDS->funcCnt(), 1);
    EXPECT_EQ(oPDS->GetFunc(1)->funcName(), u"Twice");
}

// What a user of the thread's locale gets: the summary, then each loaded function's name and its
// property values in the spelling that every locale reads alike.
std::vector<Text> outcome(const std::vector<MessageShown>& shown,
                          const std::vector<std::shared_ptr<clsFunction>>& functions,
                          const LocaleInfo& locale) {
    std::vector<Text> result{shown.back().text};
    for (const auto& f : functions) {
        result.push_back(f->funcName());
        for (int16_t j = 1; j <= f->propCnt(); ++j) {
            const auto p = f->GetProp(j);
            result.push_back(p->propName() + u"=" +
                             pds::neutralDefault(p->propType(), p->defValue(), locale));
        }
    }
    return result;
}

TEST_F(PdsTest, TheShippedExamplesLoadAlikeUnderEnUsAndDeDe) {
    const struct Row {
        const char* file;
        int prompts[2];  // under en-US and de-DE, each answered OK
        bool alike;
    } rows[] = {
        {"packages/all-features.pds", {0, 0}, true},
        {"packages/typical-faults.pds", {29, 29}, true},
        {"packages/locale-bound.pds", {0, 1}, false},
        {"host-cpp/sample.pds", {1, 1}, true},
        {"dictionaries/clashing-names.pds", {0, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        std::vector<std::vector<Text>> outcomes;
        const LocaleInfo locales[] = {LocaleInfo::enUS(), LocaleInfo::deDE()};
        for (std::size_t k = 0; k < 2; ++k) {
            const LocaleInfo& locale = locales[k];
            fakes.pinLocale(locale);
            InitGlobals();
            fakes.transcript->clear();
            const auto oPDS = parse(
                example(row.file),
                std::vector<MsgAnswer>(static_cast<std::size_t>(row.prompts[k]), MsgAnswer::Ok));
            outcomes.push_back(outcome(shown(), loaded(*oPDS), locale));
        }
        EXPECT_EQ(outcomes[0] == outcomes[1], row.alike)
            << toUtf8(outcomes[0].front()) << " | " << toUtf8(outcomes[1].front());
    }
}

}  // namespace
}  // namespace kelvarin::test
