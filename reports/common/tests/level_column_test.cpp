// A column of level texts: in the order given, a pitch apart at least, each
// as near its line as the stacking allows, within the band where it fits.
#include "level_column.h"

#include "sheet_figure_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace wtn {
namespace {

constexpr double kPitch = 100.0;

TEST(LevelColumn, StacksCloseLevelsAboutTheirLines) {
    struct Case {
        const char* name;
        std::vector<double> wanted;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"apart: each on its line", {100.0, 300.0, 900.0}, {100.0, 300.0, 900.0}},
        {"two equal: pushed apart about their line", {500.0, 500.0}, {450.0, 550.0}},
        // Three levels 10 units apart: mean of 500, 510 - 100, 520 - 200 is
        // 410, so the block starts at 410.
        {"three close: one block", {500.0, 510.0, 520.0}, {410.0, 510.0, 610.0}},
        // The first two push apart (450, 550); the third at 560 then stands
        // under the second by 10 only, so all three pool: shifted wants 500,
        // 400, 360 average 420.
        {"a block that reaches the next", {500.0, 500.0, 560.0}, {420.0, 520.0, 620.0}},
        {"a block and a free text", {500.0, 500.0, 2000.0}, {450.0, 550.0, 2000.0}},
        {"one text", {1234.0}, {1234.0}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelColumn column = stack_level_column(c.wanted, kPitch, 0.0, 5000.0);
        EXPECT_TRUE(column.fits_band);
        ASSERT_EQ(column.depths.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(column.depths[i], c.expected[i], 1e-9);
    }
}

TEST(LevelColumn, KeepsWithinItsBand) {
    // Levels crowded at the band's top edge are pushed down, not out.
    const LevelColumn at_top = stack_level_column({0.0, 0.0, 0.0}, kPitch, 50.0, 5000.0);
    EXPECT_TRUE(at_top.fits_band);
    EXPECT_EQ(at_top.depths, (std::vector<double>{50.0, 150.0, 250.0}));
    // At the foot, pushed up.
    const LevelColumn at_foot = stack_level_column({990.0, 995.0}, kPitch, 0.0, 1000.0);
    EXPECT_EQ(at_foot.depths, (std::vector<double>{900.0, 1000.0}));
    // A band too short for the column: it starts at the top and says so.
    const LevelColumn over = stack_level_column({10.0, 20.0, 30.0}, kPitch, 0.0, 150.0);
    EXPECT_FALSE(over.fits_band);
    EXPECT_EQ(over.depths, (std::vector<double>{0.0, 100.0, 200.0}));
}

TEST(LevelColumn, ManyTextsKeepOrderAndPitch) {
    // Eighty lines a few units apart, then a gap, then more: whatever the
    // wants, the result is in order, a pitch apart, and no text moves
    // further than the column's own length.
    std::vector<double> wanted;
    for (int i = 0; i < 80; ++i)
        wanted.push_back(1000.0 + 3.0 * i + (i >= 40 ? 1500.0 : 0.0));
    const LevelColumn column = stack_level_column(wanted, kPitch, 0.0, 20000.0);
    ASSERT_EQ(column.depths.size(), wanted.size());
    for (std::size_t i = 1; i < wanted.size(); ++i)
        EXPECT_GE(column.depths[i] - column.depths[i - 1], kPitch - 1e-9);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_LE(std::abs(column.depths[i] - wanted[i]), 80.0 * kPitch);
}

// The leaders of a stacked column: levels apart end at the nearest feet;
// levels closer than the texts (pushed up and down about their lines) end
// in a staircase of feet, each leader a gap clear of every other over its
// whole course and across no other leader's line.
TEST(LevelColumn, LeadersOfCloseLevelsFanOutClearOfEachOther) {
    constexpr double kUpright = 2000.0;
    constexpr double kNearest = 1960.0;
    constexpr double kGap = 17.0;
    struct Case {
        const char* name;
        std::vector<double> lines;
        bool all_nearest;
    };
    const Case cases[] = {
        {"apart: every foot the nearest", {100.0, 400.0, 700.0}, true},
        {"a few units apart", {500.0, 505.0, 510.0, 515.0, 520.0, 525.0, 530.0, 535.0}, false},
        {"a turned figure's crowd",
         {300.0, 303.0, 306.0, 309.0, 312.0, 315.0, 318.0, 321.0, 324.0, 327.0, 330.0, 333.0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelColumn column = stack_level_column(c.lines, kPitch, 0.0, 5000.0);
        std::vector<FanLeader> leaders;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            leaders.push_back({{kUpright, column.depths[i]},
                               kUpright + 300.0,
                               c.lines[i],
                               kNearest,
                               100.0,
                               0.0,
                               std::nullopt});
        const std::vector<double> feet = fan_leader_feet(leaders, kGap, 5.0, {});
        ASSERT_EQ(feet.size(), c.lines.size());
        for (std::size_t i = 0; i < feet.size(); ++i) {
            if (c.all_nearest) {
                EXPECT_EQ(feet[i], kNearest);
            }
            const InkLine a{leaders[i].start, {feet[i], c.lines[i]}};
            for (std::size_t j = 0; j < feet.size(); ++j) {
                if (j == i) continue;
                const InkLine b{leaders[j].start, {feet[j], c.lines[j]}};
                const InkLine line_b{{0.0, c.lines[j]}, {feet[j], c.lines[j]}};
                EXPECT_FALSE(segments_cross(a, line_b)) << i << " across the line of " << j;
                EXPECT_GE(std::min({distance_to_segment(a.a, b), distance_to_segment(a.b, b),
                                    distance_to_segment(b.a, a), distance_to_segment(b.b, a)}),
                          kGap)
                    << i << " and " << j;
                EXPECT_FALSE(segments_cross(a, b)) << i << " and " << j;
            }
        }
    }
}

// A case lays each fan once and hands it back when asked again: the feet
// are those the fan gives laid afresh, for fans asked in turn and again,
// and two fans alike but for one line kept off (which moves a foot) are
// told apart.
TEST(LevelColumn, FansLaidOnceGiveTheFeetOfFansLaidAfresh) {
    constexpr double kUpright = 2000.0;
    constexpr double kGap = 17.0;
    std::vector<FanLeader> crowd;
    for (int i = 0; i < 6; ++i)
        crowd.push_back({{kUpright, 300.0 + 25.0 * i},
                         kUpright + 300.0,
                         300.0 + 4.0 * i,
                         1960.0,
                         100.0,
                         0.0,
                         std::nullopt});
    std::vector<FanLeader> stepped = crowd;
    stepped[2].line_to = 1500.0;
    // A line across the way to the nearest foot of the last leader.
    const std::vector<InkLine> across{{{1950.0, 290.0}, {1950.0, 400.0}}};
    const struct {
        const std::vector<FanLeader>& leaders;
        std::vector<InkLine> keep_off;
    } fans[] = {{crowd, {}}, {crowd, across}, {stepped, {}},
                {crowd, {}}, {stepped, {}},   {crowd, across}};
    FanFeetMemo memo;
    for (std::size_t k = 0; k < std::size(fans); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(memo.feet(fans[k].leaders, kGap, 5.0, fans[k].keep_off),
                  fan_leader_feet(fans[k].leaders, kGap, 5.0, fans[k].keep_off));
    }
    EXPECT_NE(fan_leader_feet(crowd, kGap, 5.0, {}), fan_leader_feet(crowd, kGap, 5.0, across));
}

// A sheet figure's ink holding the lines and the texts given, its blanks a
// surcharge figure's.
FigureInk runs_ink(const FigureKit& kit, std::vector<InkLine> lines, std::vector<LabelBox> boxes) {
    FigureInk ink;
    add_frame_ink(ink, kit, false);
    ink.text_gap = 24.75;
    ink.line_blank = 18.75;
    ink.lines = std::move(lines);
    ink.boxes = std::move(boxes);
    return ink;
}

// A run's level text (a ground's step drawn already) stands on its run two
// characters short of its far end where that is clear; where the run is
// covered, it is tied to the run by a short leader from the nearest clear
// place, the leader crossing no line of the figure; where no place is
// allowed it has none.
TEST(RunLevels, StandOnTheirRunOrTiedToItByAShortLeader) {
    const FigureKit kit = sheet_figure_kit();
    const RunLevel run{"+2.15", 2.15, 2000.0, 1000.0, 1600.0};
    const double cell = kit.text_width;
    const double w = printed_width(kit, run.text);
    // Texts lying on the run's far two thirds and past its ends, and a level
    // line over it close enough that a text between the two would be
    // struck: the text stands tied to the run's near third from under it.
    const std::vector<LabelBox> covering{
        {run.left + (run.right - run.left) / 3.0, run.right + 4.0 * cell + w, run.y,
         run.y - kit.text_height},
        {run.left - 4.0 * cell - w, run.left - cell, run.y, run.y - kit.text_height}};
    const InkLine over{{0.0, run.y - 1.8 * kit.text_height},
                       {3000.0, run.y - 1.8 * kit.text_height}};
    struct Case {
        const char* name;
        bool covered;
        bool allowed;
    };
    for (const Case& c : {Case{"a clear run", false, true}, Case{"a covered run", true, true},
                          Case{"no place allowed", true, false}}) {
        SCOPED_TRACE(c.name);
        const FigureInk ink = runs_ink(kit, {{{run.left, run.y}, {run.right, run.y}}, over},
                                       c.covered ? covering : std::vector<LabelBox>{});
        InkIndex index(ink, kit.text_height);
        const auto places = place_run_levels(
            kit, index, {run}, {},
            [&](const LabelBox&, const std::optional<InkLine>&) { return c.allowed; });
        ASSERT_EQ(places.size(), 1U);
        if (!c.allowed) {
            EXPECT_FALSE(places[0].has_value());
            continue;
        }
        ASSERT_TRUE(places[0].has_value());
        const RunLevelPlace& p = *places[0];
        if (!c.covered) {
            EXPECT_FALSE(p.tie.has_leader);
            EXPECT_DOUBLE_EQ(p.y, run.y);
            EXPECT_DOUBLE_EQ(p.x, run.right - 2.0 * cell - w);
            continue;
        }
        ASSERT_TRUE(p.tie.has_leader);
        // The leader meets the run inside its ends and starts at the text's
        // underline; it crosses the line over the run nowhere.
        EXPECT_DOUBLE_EQ(p.tie.leader.a.y, run.y);
        EXPECT_GT(p.tie.leader.a.x, run.left);
        EXPECT_LT(p.tie.leader.a.x, run.right);
        EXPECT_DOUBLE_EQ(p.tie.leader.b.y, p.y);
        EXPECT_TRUE(p.tie.leader.b.x == p.x - cell || p.tie.leader.b.x == p.x + w + cell);
        EXPECT_FALSE(segments_cross(p.tie.leader, over));
        EXPECT_GT(p.y, run.y);
        EXPECT_LE(
            std::hypot(p.tie.leader.b.x - p.tie.leader.a.x, p.tie.leader.b.y - p.tie.leader.a.y),
            3.0 * kit.text_height);
    }
}

// A covered run whose level lies between two texts placed elsewhere (a
// column's, beside the figure) that stand closer than the rows a line apart
// over and under the run: the text takes the row midway between them, which
// keeps the order of levels, rather than no place.
TEST(RunLevels, TakeTheRowTheOrderOfLevelsLeaves) {
    const FigureKit kit = sheet_figure_kit();
    const RunLevel run{"+2.15", 2.15, 2000.0, 1000.0, 1600.0};
    const double cell = kit.text_width;
    const double w = printed_width(kit, run.text);
    // Texts on the run's far two thirds and past its ends: no place on it.
    const FigureInk ink =
        runs_ink(kit, {{{run.left, run.y}, {run.right, run.y}}},
                 {{run.left + (run.right - run.left) / 3.0, run.right + 4.0 * cell + w, run.y,
                   run.y - kit.text_height},
                  {run.left - 4.0 * cell - w, run.left - cell, run.y, run.y - kit.text_height}});
    // Centres 145 and 222 below the run: the rows a line and a quarter apart
    // have their centres at 140 and 227.5.
    auto column_text = [&](double centre) {
        return LabelBox{2600.0, 2600.0 + w, run.y + centre + 0.5 * kit.text_height,
                        run.y + centre - 0.5 * kit.text_height};
    };
    const std::vector<PlacedLevelText> placed{{2.50, column_text(145.0)},
                                              {1.40, column_text(222.0)}};
    InkIndex index(ink, kit.text_height);
    const auto places =
        place_run_levels(kit, index, {run}, placed,
                         [](const LabelBox&, const std::optional<InkLine>&) { return true; });
    ASSERT_EQ(places.size(), 1U);
    ASSERT_TRUE(places[0].has_value());
    const RunLevelPlace& p = *places[0];
    EXPECT_TRUE(p.tie.has_leader);
    const LabelBox box = text_box(kit, p.x, p.y, run.text);
    EXPECT_TRUE(keeps_level_order(box, run.level, placed));
}

// Two levels a unit apart, a layer's line and a ground's run over it, whose
// texts have no room on their lines: each is tied to its line from a row
// over it, the lower level's placed first. The later leader crosses
// neither the earlier one nor its underline, which runs on past its text
// to the leader: across it, the two ties read as one knot.
TEST(RunLevels, TiedLaterCrossNoUnderlineTiedBefore) {
    const FigureKit kit = sheet_figure_kit();
    const RunLevel layer{"+1.87", 1.87, 2001.0, 1400.0, 2000.0};
    const RunLevel step{"+1.88", 1.88, 2000.0, 1560.0, 2000.0};
    const double cell = kit.text_width;
    const double w = printed_width(kit, layer.text);
    // Texts past the runs' ends at their height, and over the runs' far
    // ends up to the fifth row: the step's text finds no place over its run
    // but by the layer's underline run on to its leader, or in the fifth
    // row.
    const FigureInk ink = runs_ink(
        kit,
        {{{layer.left, layer.y}, {layer.right, layer.y}},
         {{step.left, step.y}, {step.right, step.y}}},
        {{layer.right + cell, layer.right + 6.0 * cell + w, layer.y, layer.y - kit.text_height},
         {layer.right, layer.right + 6.0 * cell, layer.y - cell, layer.y - 5.5 * kit.text_height},
         {layer.left - 6.0 * cell - w, layer.left - cell, layer.y, layer.y - kit.text_height}});
    InkIndex index(ink, kit.text_height);
    auto any = [](const LabelBox&, const std::optional<InkLine>&) { return true; };
    const auto first = place_run_levels(kit, index, {layer}, {}, any);
    ASSERT_TRUE(first[0].has_value());
    const RunLevelPlace& a = *first[0];
    ASSERT_TRUE(a.tie.has_leader);
    const std::vector<PlacedLevelText> placed{{layer.level, text_box(kit, a.x, a.y, layer.text)}};
    const auto second = place_run_levels(kit, index, {step}, placed, any);
    ASSERT_TRUE(second[0].has_value());
    const RunLevelPlace& b = *second[0];
    ASSERT_TRUE(b.tie.has_leader);
    EXPECT_FALSE(segments_cross(b.tie.leader, a.tie.underline));
    EXPECT_FALSE(segments_cross(b.tie.leader, a.tie.leader));
    EXPECT_FALSE(segments_cross(a.tie.leader, b.tie.underline));
}

} // namespace
} // namespace wtn
