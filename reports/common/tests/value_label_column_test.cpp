// A column of value labels: stacked in the order of their points, a line
// apart and a second line's room more after a two-line label, within the
// band where they fit.
#include "value_label_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wtn {
namespace {

constexpr double kTextHeight = 70.0;
constexpr double kPitch = 1.5 * kTextHeight;
constexpr double kSecondLine = 1.25 * kTextHeight;

ColumnValueLabel label_at(double y, bool two_lines) {
    return {{0.0, y}, "1.000", two_lines ? "2.000" : "1.000"};
}

TEST(ValueLabelColumn, StacksInTheOrderOfThePointsWithRoomForSecondLines) {
    FigureKit kit;
    kit.text_height = static_cast<std::int32_t>(kTextHeight);
    struct Case {
        const char* name;
        std::vector<ColumnValueLabel> labels;
        double bottom;
    };
    const Case cases[] = {
        {"points apart stay at their points",
         {label_at(500.0, false), label_at(1000.0, true), label_at(2000.0, false)},
         5000.0},
        {"equal points",
         {label_at(800.0, false), label_at(800.0, false), label_at(800.0, true)},
         5000.0},
        {"a two-line label among close points",
         {label_at(800.0, false), label_at(810.0, true), label_at(820.0, false),
          label_at(830.0, true), label_at(840.0, false)},
         5000.0},
        {"pushed up from the band's foot",
         {label_at(950.0, true), label_at(960.0, false), label_at(970.0, false)},
         1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> depths = value_column_depths(kit, c.labels, 0.0, c.bottom);
        ASSERT_EQ(depths.size(), c.labels.size());
        for (std::size_t i = 0; i < depths.size(); ++i) {
            const double room = c.labels[i].two_lines() ? kSecondLine : 0.0;
            EXPECT_LE(depths[i] + room, c.bottom + 1e-9);
            if (i + 1 < depths.size()) {
                EXPECT_GE(depths[i + 1] - depths[i], kPitch + room - 1e-9);
            }
        }
    }
    // Points a line apart or more keep their depths.
    const std::vector<double> apart = value_column_depths(kit, cases[0].labels, 0.0, 5000.0);
    EXPECT_DOUBLE_EQ(apart[0], 500.0);
    EXPECT_DOUBLE_EQ(apart[1], 1000.0);
    EXPECT_DOUBLE_EQ(apart[2], 2000.0);
}

} // namespace
} // namespace wtn
