// The example packages say what they do: every function of all-features.pds loads, and each
// function of typical-faults.pds but one gives its own prompt.
#include <fstream>
#include <set>
#include <sstream>

#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

std::string example(const char* name) {
    std::ifstream in(std::string(KELVARIN_SOURCE_DIR) + "/examples/packages/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_FALSE(bytes.str().empty()) << name;
    return bytes.str();
}

TEST_F(PdsTest, EveryFunctionOfTheFeaturePackageLoads) {
    const auto oPDS = parse(example("all-features.pds"));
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
    const auto oPDS = parse(example("typical-faults.pds"), okToAll);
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

}  // namespace
}  // namespace kelvarin::test
