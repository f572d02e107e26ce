// The largest 16-bit count, 32767, in the loops of the model and the editor: a loop counting in
// 16 bits up to it never ends. These run here rather than with the model's and the editor's own
// tests, which the memory checker runs too, because 32767 parameters take it minutes.
#include <gtest/gtest.h>

#include "model/clsFunction.h"
#include "tests/editor/EditorFixture.h"

namespace kelvarin::test {
namespace {

constexpr int32_t kLargest = 32767;

class SixteenBitCounts : public EditorTest {};

TEST_F(SixteenBitCounts, TheNameLoopsOfAFunctionReachItsLastItem) {
    const auto largest = [](bool bParams, const Text& sLast) {
        auto f = std::make_shared<clsFunction>();
        for (int32_t i = 1; i <= kLargest; ++i) {
            const Text sName = i == kLargest ? sLast : u"n" + decimalText(i);
            if (bParams) {
                auto p = std::make_shared<clsParameter>();
                p->paramName(sName);
                f->AddParam(p);
            } else {
                auto p = std::make_shared<clsProperty>();
                p->propName(sName);
                f->AddProp(p);
            }
        }
        return f;
    };
    struct Row {
        const char* name;
        bool bParams;
        Text sLast;
        bool bValid;  // the last name is "last", which NameConflict then finds
    };
    const Row rows[] = {
        {"parameters", true, u"last", true},
        {"properties", false, u"last", true},
        {"parameters, the last name bad", true, u"a;b", false},
        {"properties, the last name bad", false, u"a;b", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        const auto f = largest(row.bParams, row.sLast);
        EXPECT_EQ(f->NameConflict(u"last", 0, true, false), row.bValid);
        EXPECT_EQ(f->NamesAreValid(false), row.bValid);
        EXPECT_EQ(shown().size(), row.bValid ? 0U : 1U);
    }
}

TEST_F(SixteenBitCounts, OkChecksAndWritesEveryOneOf32767Parameters) {
    // The grid holds one row fewer, which the load reports; OK still checks every parameter and
    // the key scheme writes them all.
    FuncRow funcData = validFunction();
    funcData.mode = fmSimple;
    funcData.params.clear();
    for (int32_t j = 1; j < kLargest; ++j)
        funcData.params.push_back({u"p" + decimalText(j), ptScalar, daDouble, ioInput});
    funcData.params.push_back({u"result", ptScalar, daDouble, ioOutput});
    runDialog(funcData, [](ui::UserActionDriver& d) { d.click(u"OKButton"); });
    EXPECT_EQ(shown(), (std::vector<MessageShown>{okBox(u"Error in Form_Load", u"0x6: Overflow")}));
    ASSERT_TRUE(sd->exists(Text(keys::kOK)));
    EXPECT_EQ(sd->item(Text(keys::kParamCount)), Variant(int16_t{32767}));
    EXPECT_EQ(sd->item(Text(u"ParamName32767")), Variant(Text(u"result")));
}

}  // namespace
}  // namespace kelvarin::test
