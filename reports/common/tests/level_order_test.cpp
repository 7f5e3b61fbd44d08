// The order of level texts on a side: a text of a higher level never stands
// deeper (larger page Y) than one of a lower level, whatever the gap between
// the levels; texts of one level stand in any order.
#include "level_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace wtn {
namespace {

// A text box 70 units high whose foot stands at y.
LabelBox box_at(double y) {
    LabelBox b;
    b.left = 100.0;
    b.right = 400.0;
    b.lower = y;
    b.upper = y - 70.0;
    return b;
}

TEST(LevelOrder, HigherLevelsStandAboveLowerOnes) {
    // The placed text: level +1.00 with its foot at Y 1000.
    const std::vector<PlacedLevelText> placed{{1.00, box_at(1000.0)}};
    struct Case {
        double level;
        double foot_y;
        bool in_order;
    };
    const Case cases[] = {
        {1.30, 900.0, true},    // 0.3 m higher, above it
        {1.10, 1000.0, true},   // 0.1 m higher, beside it on one line
        {1.01, 1001.0, false},  // 0.01 m higher, a unit under it
        {1.30, 1100.0, false},  // higher, under it
        {0.70, 1100.0, true},   // lower, under it
        {0.99, 999.0, false},   // 0.01 m lower, a unit above it
        {1.00, 800.0, true},    // the same level, above
        {1.00, 1200.0, true},   // the same level, under
        {1.0004, 1200.0, true}, // the same printed level
    };
    for (const Case& c : cases)
        EXPECT_EQ(keeps_level_order(box_at(c.foot_y), c.level, placed), c.in_order)
            << c.level << " at " << c.foot_y;
}

TEST(LevelOrder, EveryPlacedTextCounts) {
    const std::vector<PlacedLevelText> placed{{3.0, box_at(500.0)}, {-2.0, box_at(1500.0)}};
    EXPECT_TRUE(keeps_level_order(box_at(1000.0), 0.5, placed));
    EXPECT_FALSE(keeps_level_order(box_at(400.0), 0.5, placed));
    EXPECT_FALSE(keeps_level_order(box_at(1600.0), 0.5, placed));
    EXPECT_TRUE(keeps_level_order(box_at(1000.0), 0.5, {}));
}

} // namespace
} // namespace wtn
