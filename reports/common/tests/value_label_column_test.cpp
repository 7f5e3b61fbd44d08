// A column of value labels: stacked in the order of their points, a line
// apart and a second line's room more after a two-line label, within the
// band where they fit.
#include "value_label_column.h"

#include <gtest/gtest.h>

#include <functional>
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

// A column at the frame's side: a run of labels whose points stand far in
// from it (the narrow top of a deep wall's diagram) comes in to the first
// clear place by its points; a run near its points, and one with no clear
// place nearer, keeps the column.
TEST(ValueLabelColumn, RunFarFromItsPointsComesInToTheFirstClearPlace) {
    FigureKit kit;
    kit.text_height = 60;
    kit.text_width = 60;
    const double w = kit.text_width;
    const std::string text = "139.579kN/m2";
    // Two points close together at the top, far in; one at the foot, out by
    // the column.
    const std::vector<ColumnValueLabel> labels{{{1000.0, 500.0}, text, text},
                                               {{1040.0, 520.0}, text, text},
                                               {{3100.0, 2000.0}, text, text}};
    const std::vector<double> depths = value_column_depths(kit, labels, 0.0, 5000.0);
    const std::vector<double> xs(labels.size(), 3350.0);
    const ColumnLeader column{3200.0, 3320.0};
    auto all_clear = [](const LabelBox&) { return true; };
    auto leaders_clear = [](const InkLine&) { return true; };
    // The run's upright a cell past its outermost point's leader start.
    const double near_upright = 1040.0 + 0.5 * w + w;
    struct Case {
        const char* name;
        std::function<bool(const LabelBox&)> clear;
        std::function<bool(const InkLine&)> leader_clear;
        double upright; // of the top run's leaders; the column's when it stays
    };
    const Case cases[] = {
        {"clear by its points", all_clear, leaders_clear, near_upright},
        {"a text in the way by its points",
         [&](const LabelBox& b) { return b.left > near_upright + 4.0 * w; }, leaders_clear,
         near_upright + 3.0 * w},
        {"no leader clear anywhere nearer", all_clear, [](const InkLine&) { return false; },
         column.upright_x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ValueLabelPlace> places = near_column_places(
            kit, labels, depths, xs, column, LabelSide::right, c.clear, c.leader_clear);
        ASSERT_EQ(places.size(), labels.size());
        for (std::size_t i : {0u, 1u}) {
            EXPECT_DOUBLE_EQ(places[i].leader.upright_x, c.upright);
            // The underline starts half a cell past the slants' end.
            EXPECT_DOUBLE_EQ(places[i].x, places[i].leader.edge_x + 0.5 * w);
        }
        if (c.upright == column.upright_x) {
            EXPECT_DOUBLE_EQ(places[0].x, xs[0]);
        }
        // The foot's label stands near its point: it keeps the column.
        EXPECT_DOUBLE_EQ(places[2].x, xs[2]);
        EXPECT_DOUBLE_EQ(places[2].leader.upright_x, column.upright_x);
    }
}

} // namespace
} // namespace wtn
