// The default name of an added row: the first number from the counter that no name takes.
#include <gtest/gtest.h>

#include <vector>

#include "editor/GridRows.h"

namespace kelvarin {
namespace {

// Gives firstFreeName a prefix, the taken names through a 1-based lookup and a scripted counter,
// and checks the name it settles on. A number is skipped when a taken name equals prefix and
// number, ignoring case: with PARAM1 and Param2 the counter runs 1, 2, 3 and the result is param3.
// After a taken 32767 the counter supplies 5, so the next candidate comes from the counter, not
// from adding one.
TEST(DefaultName, SkipsExactlyTheNumbersThatSomeNameTakes) {
    struct Row {
        const char* name;
        std::vector<Text> names;
        std::vector<int32_t> counter;  // the numbers next() hands out, in turn
        Text expected;
    };
    const std::vector<Row> rows = {
        {"no names", {}, {1}, u"param1"},
        {"letter case is ignored", {u"PARAM1", u"Param2"}, {1, 2, 3}, u"param3"},
        {"a leading zero takes nothing", {u"param01"}, {1}, u"param1"},
        {"other text after the digits takes nothing", {u"param1x", u"param1 "}, {1}, u"param1"},
        {"the prefix alone takes nothing", {u"param"}, {1}, u"param1"},
        {"another prefix takes nothing", {u"par1", u"xparam1"}, {1}, u"param1"},
        {"the last candidate can be taken", {u"param32767"}, {32767, 5}, u"param5"},
        {"a number beyond the candidates takes nothing",
         {u"param99999", u"param32768"},
         {32767},
         u"param32767"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Counts the numbers handed out; at() throws when a run asks for more than its row
        // provides.
        std::size_t drawn = 0;
        const Text name = firstFreeName(
            u"param", static_cast<int16_t>(row.names.size()),
            [&](int16_t i) -> const Text& { return row.names[static_cast<std::size_t>(i - 1)]; },
            [&] { return row.counter.at(drawn++); });
        EXPECT_EQ(name, row.expected);
    }
}

}  // namespace
}  // namespace kelvarin
