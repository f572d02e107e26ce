// Twips to pixels, as every renderer places its windows.
#include <gtest/gtest.h>

#include <ostream>

#include "ui/TwipsScale.h"

namespace kelvarin::ui {

void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

TEST(TwipsScale, RoundsEveryEdgeInFormCoordinates) {
    struct Row {
        const char* name;
        double dpi;
        Rect formRect;
        Twips originLeft, originTop;
        PixelRect expected;
    };
    const Row rows[] = {
        {"96 dpi: 15 twips a pixel", 96, {240, 240, 8055, 2055}, 0, 0, {16, 16, 537, 137}},
        {"relative to the parent", 96, {360, 600, 1095, 315}, 240, 240, {8, 24, 73, 21}},
        {"negative positions", 96, {-30, 7, 22, 8}, 0, 0, {-2, 0, 1, 1}},
        // Edges 7 and 29 twips round to pixels 0 and 2; the length 22 alone would round to 1.
        {"the size is the distance of the rounded edges", 96, {7, 0, 22, 15}, 0, 0, {0, 0, 2, 1}},
        {"125% screen: 12 twips a pixel", 120, {240, 240, 1200, 300}, 120, 0, {10, 20, 100, 25}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TwipsScale(row.dpi).rect(row.formRect, row.originLeft, row.originTop),
                  row.expected);
    }
}

}  // namespace
}  // namespace kelvarin::ui
