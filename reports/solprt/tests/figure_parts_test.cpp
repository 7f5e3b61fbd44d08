// The figure layouts and parts over hand-made records, one fixture for each
// room or placement the figures must get right.
#include "condition_parts.h"
#include "diagram_figure_fits.h"
#include "embankment_fixture.h"
#include "figure_layouts.h"
#include "figure_placement.h"
#include "ground_figure_fits.h"
#include "load_figure_parts.h"
#include "model_extent.h"
#include "report_figures.h"
#include "surcharge_blocks.h"
#include "surcharge_figure_parts.h"
#include "wedge_angle_table.h"

#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace wtn {
namespace {

using test::EmbankmentFixture;
using test::file_lines;
using test::ReportFixture;

std::vector<std::string> drawing(ReportFixture& f, const std::function<void(DrawingFile&)>& draw) {
    {
        DrawingFile file("T.PZK", "test", 46, 67);
        draw(file);
        file.close();
    }
    return file_lines(f.folder.read("T.PZK"));
}

// Every coordinate of the L, Y, Q and P commands of a drawing.
std::vector<int> coordinates(const std::vector<std::string>& lines) {
    std::vector<int> values;
    for (const std::string& line : lines) {
        if (line.empty() || std::string("LYQP").find(line[0]) == std::string::npos) continue;
        const int count = line[0] == 'P' ? 6 : 4;
        int v[6] = {};
        std::sscanf(line.c_str() + 1, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5]);
        values.insert(values.end(), v, v + count);
    }
    return values;
}

// Labels of ten zones half a metre wide, 100 page units to the metre: each
// "0.5000m" label (262.5 units) runs into the six before it, so they climb
// seven tiers; the eighth stands a full blank (two cells, 75 units) after the
// first and takes the first tier again. No two labels of a tier overlap or
// stand closer than the blank (they read as one entry, "0.5000m 0.5000m").
TEST(SurchargeFigure, TenZoneLabelsClimbTheTiers) {
    ReportFixture f;
    FigureKit& kit = f.report->kit;
    set_surcharge_layout(kit);
    kit.page_scale = 100.0;
    DimensionTiers tiers;
    std::vector<int> got;
    std::vector<double> ys;
    for (int k = 0; k < kMaxSurchargeRows; ++k) {
        const PagePoint p =
            check_dimension_labels(kit, k, tiers, "0.5000m", 0.5, 1000 + 50 * k, 600);
        got.push_back(tiers.entries[static_cast<std::size_t>(k)].tier);
        ys.push_back(p.y);
    }
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3}));
    for (std::size_t a = 0; a < got.size(); ++a)
        for (std::size_t b = a + 1; b < got.size(); ++b)
            if (got[a] == got[b]) {
                SCOPED_TRACE("labels " + std::to_string(a) + " and " + std::to_string(b));
                EXPECT_GE(tiers.entries[b].x - (tiers.entries[a].x + 262.5), 75.0 - 1.0);
            }
    // Tier 1 just above the line, each further tier 1.25 text heights higher.
    EXPECT_DOUBLE_EQ(ys[0], 600 - 0.25 * 70);
    EXPECT_DOUBLE_EQ(ys[3], 600 - 0.25 * 70 - 3 * 1.25 * 70);
}

TEST(SurchargeFigure, TenZonesInsideOneWedgeAreAllDimensioned) {
    EmbankmentFixture f;
    InputRecord& in = f.report->input;
    in.surcharge_count = kMaxSurchargeRows;
    for (int j = 0; j < kMaxSurchargeRows; ++j)
        in.surcharges[static_cast<std::size_t>(j)] = {0.2 * j, 0.2 * j + 0.2, 10.0, 5.0};
    f.report->model.land_calc[1].crossing_x_bottom = 2.8868;
    set_surcharge_layout(f.report->kit);
    f.report->kit.page_scale = 100.0;
    const auto lines = drawing(f, [&](DrawingFile& d) { draw_zone_dimensions(d, *f.report, 1); });
    int arrows = 0;
    for (const std::string& l : lines)
        arrows += l.rfind("Y ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(arrows, kMaxSurchargeRows);
}

// Two land layers above the ground level (7.0..5.0 and 5.0..3.0 over the
// ground-surface top +3.0) are not drawn: no line at the page origin, no level
// of theirs, and the bottom line runs from the wall to the window's edge.
TEST(ConditionFigure, LayersAboveTheGroundLevelAreLeftOut) {
    ReportFixture f;
    InputRecord& in = f.report->input;
    in.joken.ground_crown = 3.0;
    in.joken.soil_bottom = -30.0;
    in.joken.hwl = 1.0;
    in.land_layer_count = 3;
    in.land_layers[0].top = 7.0;
    in.land_layers[1].top = 5.0;
    in.land_layers[2].top = 3.0;
    in.sea_layer_count = 1;
    in.sea_layers[0].top = -6.0;
    for (auto& row : in.land_layers)
        row.friction_angle = 30.0;
    f.report->kit.max_surcharge = -999.99;
    load_condition_profile(*f.report);
    set_condition_layout(f.report->kit);
    fit_figure_scale(*f.report, "T.PZK");
    const ConditionFigure& c = f.report->figures.condition;
    EXPECT_EQ(c.first_land, 2);
    const auto lines = drawing(f, [&](DrawingFile& d) { draw_land_layers(d, *f.report); });
    for (int v : coordinates(lines)) {
        EXPECT_GT(v, 0);
        EXPECT_LE(v, 5900);
    }
    EXPECT_EQ(test::count_of(lines, "+7.00"), 0);
    EXPECT_EQ(test::count_of(lines, "+5.00"), 0);
    EXPECT_EQ(test::count_of(lines, "+3.00"), 0); // the first drawn layer has no top line
    EXPECT_TRUE(test::in_order(lines, {"L 1875 5700 3800 5700 0 2", "-30.00"}));
    // One soil label, for the layer below the ground level.
    int labels = 0;
    for (const std::string& l : lines)
        labels += l.rfind("γ =", 0) == 0 ? 1 : 0;
    EXPECT_EQ(labels, 1);
}

// 25 land layers fill 26 lines: every top and the bottom line, each at its
// own level, none written over another.
TEST(ConditionFigure, TwentyFiveLayersGetTwentySixLines) {
    ReportFixture f;
    InputRecord& in = f.report->input;
    in.joken.ground_crown = 3.0;
    in.joken.soil_bottom = -30.0;
    in.land_layer_count = kMaxSoilLayerRows;
    for (int i = 0; i < kMaxSoilLayerRows; ++i)
        in.land_layers[static_cast<std::size_t>(i)].top = 3.0 - i;
    f.report->kit.max_surcharge = -999.99;
    load_condition_profile(*f.report);
    set_condition_layout(f.report->kit);
    fit_figure_scale(*f.report, "T.PZK");
    const ConditionFigure& c = f.report->figures.condition;
    for (int i = 0; i <= kMaxSoilLayerRows; ++i) {
        const double level = i < kMaxSoilLayerRows ? 3.0 - i : -30.0;
        const FigurePoint p = store_model_point(f.report->kit, 0.0, level, "T.PZK");
        EXPECT_EQ(c.land[static_cast<std::size_t>(i)].y1, p.y) << i;
        EXPECT_EQ(c.land[static_cast<std::size_t>(i)].x2, 3800) << i;
    }
}

// A section 40 m long and 33 m deep (crown +3.0, soil bottom -30.0) in the
// window 2000 units wide and 5000 high under the title: the widths bind at
// 2000 / 40 = 50 units a metre, and the levels take 5000 / 33 = 151.5 units
// a metre, 3.03 times the widths' scale. Stretched further than the bound (a
// section four times deeper than its window holds at the widths' scale: the
// levels at 200 units a metre, 4 times). A seabed falling 20 degrees away
// from the wall falls 3.03 x tan 20 = 1.103 units a unit on the page
// (47.8 degrees), its far end that much under its start.
TEST(ConditionFigure, ASlopingSeabedIsDrawnAtItsAngleOnThePage) {
    struct Case {
        double soil_bottom;
        double page_scale;
        double level_scale;
    };
    for (const Case& c : {Case{-30.0, 50.0, 5000.0 / 33.0}, Case{-6.0, 50.0, 200.0}}) {
        ReportFixture f;
        EarthPressureReport& r = *f.report;
        InputRecord& in = r.input;
        in.swdat.ground_shape = GroundShape::Embankment;
        in.joken.ground_crown = 3.0;
        in.joken.soil_bottom = c.soil_bottom;
        in.joken.design_seabed = 0.5 * (3.0 + c.soil_bottom);
        in.joken.seabed_angle = 20.0;
        in.ground_point_count = 2;
        in.ground_points[0] = {0.0, 3.0};
        in.ground_points[1] = {40.0, 3.0};
        in.land_layer_count = 1;
        in.land_layers[0].top = 3.0;
        in.sea_layer_count = 1;
        in.sea_layers[0].top = in.joken.design_seabed;
        r.kit.max_surcharge = -999.99;
        load_condition_profile(r);
        set_condition_layout(r.kit);
        fit_figure_scale(r, "T.PZK");
        EXPECT_NEAR(r.kit.page_scale, c.page_scale, 1e-9) << c.soil_bottom;
        EXPECT_NEAR(level_page_scale(r.kit), c.level_scale, 1e-9) << c.soil_bottom;
        const double slope = c.level_scale / c.page_scale * std::tan(20.0 * std::numbers::pi / 180);
        EXPECT_NEAR(std::tan(seabed_page_angle(r.kit, 20.0)), slope, 1e-9);
        // The seabed's line as drawn: from the wall at its level, out and
        // down at that slope.
        const FigureLine& seabed = r.figures.condition.seabed;
        const auto lines = drawing(f, [&](DrawingFile& d) { draw_sea_layers(d, r); });
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool found = false;
        for (const std::string& l : lines)
            if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
                x1 == seabed.x1 && y1 == seabed.y1 && y2 != y1) {
                found = true;
                break;
            }
        ASSERT_TRUE(found) << c.soil_bottom;
        EXPECT_NEAR(1.0 * (y2 - y1) / (x1 - x2), slope, 2.0 / (x1 - x2)) << c.soil_bottom;
    }
}

// The same 40 m by 33 m section, its layers thick enough for their labels,
// under soil tables drawn taller than the room first kept for them: at the
// widths' scale it needs 33 x 50 units and 200 units' foot room of the
// window's 5200-unit fit height. Tables up to the height the section does
// not need (5200 - 1850 = 3350, more than half) get their room over it and
// the levels stretch into the rest, (5200 - 2000 - 200) / 33 and
// (5200 - 3000 - 200) / 33 units a metre; only taller tables leave it at
// the widths' scale (their parts then stand beside and under it).
TEST(ConditionFigure, LongSoilTablesLeaveTheSectionTheHeightItDoesNotNeed) {
    struct Case {
        double tables_took;
        double room;
        double level_scale;
    };
    for (const Case& c : {Case{2000.0, 2000.0, 3000.0 / 33.0}, Case{3000.0, 3000.0, 2000.0 / 33.0},
                          Case{4000.0, 3350.0, 50.0}}) {
        ReportFixture f;
        EarthPressureReport& r = *f.report;
        InputRecord& in = r.input;
        in.swdat.ground_shape = GroundShape::Embankment;
        in.joken.ground_crown = 3.0;
        in.joken.soil_bottom = -30.0;
        in.joken.design_seabed = -10.0;
        in.ground_point_count = 2;
        in.ground_points[0] = {0.0, 3.0};
        in.ground_points[1] = {40.0, 3.0};
        in.land_layer_count = 1;
        in.land_layers[0].top = 3.0;
        in.sea_layer_count = 1;
        in.sea_layers[0].top = -10.0;
        r.kit.max_surcharge = -999.99;
        load_condition_profile(r);
        set_condition_layout(r.kit);
        EXPECT_NEAR(fit_condition_figure(r, "T.PZK", 1.0, c.tables_took), c.room, 1e-6)
            << c.tables_took;
        EXPECT_NEAR(r.kit.page_scale, 50.0, 1e-9) << c.tables_took;
        EXPECT_NEAR(level_page_scale(r.kit), c.level_scale, 1e-9) << c.tables_took;
    }
}

// The K command written just before a label text.
std::string k_line_of(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == text) return lines[i - 1];
    return "";
}

// A layer boundary is ground: a seabed falling 20 degrees away from the wall
// falls through the boundary 2 m under it at the wall, whose line ends
// where it meets the seabed's line, with its level printed.
TEST(ConditionFigure, ASeaLayerLineEndsWhereTheSeabedMeetsIt) {
    const double angle = 20.0;
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    InputRecord& in = r.input;
    in.swdat.ground_shape = GroundShape::Embankment;
    in.joken.ground_crown = 3.0;
    in.joken.soil_bottom = -30.0;
    in.joken.design_seabed = -5.0;
    in.joken.seabed_angle = angle;
    in.ground_point_count = 2;
    in.ground_points[0] = {0.0, 3.0};
    in.ground_points[1] = {40.0, 3.0};
    in.land_layer_count = 1;
    in.land_layers[0].top = 3.0;
    in.sea_layer_count = 2;
    in.sea_layers[0].top = -5.0;
    in.sea_layers[1].top = -7.0;
    r.kit.max_surcharge = -999.99;
    load_condition_profile(r);
    set_condition_layout(r.kit);
    fit_figure_scale(r, "T.PZK");
    const ConditionFigure& fig = r.figures.condition;
    const FigureLine& layer = fig.sea[1];
    const FigureLine& seabed = fig.seabed;
    const double slope = std::tan(seabed_page_angle(r.kit, angle));
    const auto lines = drawing(f, [&](DrawingFile& d) {
        const FigureInkScope ink(r.kit, false, TextsOnALine::values);
        draw_sea_layers(d, r);
    });
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool found = false;
    for (const std::string& l : lines)
        if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == layer.x1 &&
            y1 == layer.y1 && y2 == y1) {
            found = true;
            break;
        }
    ASSERT_TRUE(found);
    // No ink of it over the seabed's line: its far end is under it.
    const double seabed_y = seabed.y1 + slope * (seabed.x1 - x2);
    EXPECT_NEAR(seabed_y, y1, 1.0);
    EXPECT_GT(x2, layer.x2 + 100);
    EXPECT_NE(k_line_of(lines, "-7.00"), "");
}

// Under a seabed falling 20 degrees from -5.0, the boundary 1.5 m under it
// at the wall runs short of a text's width before it meets the seabed; the
// layer under it holds its text with a leader up to the line where it is
// thick, but not where the next boundary lies 0.8 m lower (too thick for
// the soil table to print its range). Its level is printed either way, and
// no stroke runs from its line down across the next one.
TEST(ConditionFigure, ALevelTheSeabedCutsShortCrossesNoLineBelow) {
    for (const double next : {-12.0, -7.3}) {
        SCOPED_TRACE(next);
        ReportFixture f;
        EarthPressureReport& r = *f.report;
        InputRecord& in = r.input;
        in.swdat.ground_shape = GroundShape::Embankment;
        in.joken.ground_crown = 3.0;
        in.joken.soil_bottom = -30.0;
        in.joken.design_seabed = -5.0;
        in.joken.seabed_angle = 20.0;
        in.ground_point_count = 2;
        in.ground_points[0] = {0.0, 3.0};
        in.ground_points[1] = {40.0, 3.0};
        in.land_layer_count = 1;
        in.land_layers[0].top = 3.0;
        in.sea_layer_count = 3;
        in.sea_layers[0].top = -5.0;
        in.sea_layers[1].top = -6.5;
        in.sea_layers[2].top = next;
        for (int i = 0; i < 3; ++i)
            in.sea_layers[static_cast<std::size_t>(i)].friction_angle = 30.0;
        r.kit.max_surcharge = -999.99;
        load_condition_profile(r);
        set_condition_layout(r.kit);
        fit_figure_scale(r, "T.PZK");
        const ConditionFigure& fig = r.figures.condition;
        const int cut_y = fig.sea[1].y2;
        const int next_y = fig.sea[2].y2;
        const auto lines = drawing(f, [&](DrawingFile& d) {
            const FigureInkScope ink(r.kit, false, TextsOnALine::values);
            draw_sea_layers(d, r);
        });
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("-6.50") != std::string::npos;
        }));
        for (const std::string& l : lines) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) != 4) continue;
            if (std::min(y1, y2) == cut_y) {
                EXPECT_LT(std::max(y1, y2), next_y) << l;
            }
        }
    }
}

// A flat ground +3.0 out to 40 m with its surcharge rows: zone A [0, 2],
// zone B [2, 6] unloaded in the normal case (8 kN/m2 in the seismic case),
// zone C [6, 10] of 20 kN/m2, then zone D [10, 14] of 20 kN/m2 too.
struct ZoneBlocksFixture : ReportFixture {
    ZoneBlocksFixture() {
        EarthPressureReport& r = *report;
        InputRecord& in = r.input;
        in.swdat.ground_shape = GroundShape::Embankment;
        in.joken.ground_crown = 3.0;
        in.joken.soil_bottom = -30.0;
        in.ground_point_count = 2;
        in.ground_points[0] = {0.0, 3.0};
        in.ground_points[1] = {40.0, 3.0};
        in.surcharge_count = 4;
        in.surcharges[0] = {0.0, 2.0, 10.0, 5.0};
        in.surcharges[1] = {2.0, 6.0, 0.0, 8.0};
        in.surcharges[2] = {6.0, 10.0, 20.0, 10.0};
        in.surcharges[3] = {10.0, 14.0, 20.0, 10.0};
        LoadModel& m = r.model;
        const double rows[][4] = {{0, 3, 10, 5}, {2, 3, 0, 8},  {6, 3, 20, 10}, {10, 3, 20, 10},
                                  {14, 3, 0, 0}, {40, 3, 0, 0}, {45, 3, 0, 0}};
        for (const auto& g : rows)
            m.ground[static_cast<std::size_t>(m.ground_count++)] = {g[0], g[1], g[2], g[3]};
        find_max_surcharge(r);
        load_condition_profile(r);
        set_condition_layout(r.kit);
        fit_figure_scale(r, "T.PZK");
    }

    // The page box of a zone label written by the K command before it.
    LabelBox label_box(const std::vector<std::string>& lines, const std::string& text) {
        int x = 0, y = 0;
        EXPECT_EQ(std::sscanf(k_line_of(lines, text).c_str(), "K %d %d", &x, &y), 2) << text;
        return text_box(report->kit, x, y, text);
    }
    // The page X at distance d and the page Y of the top of a block of q
    // kN/m2 on the flat ground +3.0.
    double x_at(double d) { return store_model_point(report->kit, d, 3.0, "T.PZK").x; }
    double top_of(double q) {
        return store_model_point(report->kit, 0.0, 3.0, "T.PZK").y - q * report->kit.load_scale;
    }
};

// True when the label at box stands by the block from distance a to b of
// top y: over it, its foot within a text line of the top, and not over the
// higher blocks (from distance `higher` on), where it would read as theirs.
bool stands_by(ZoneBlocksFixture& f, const LabelBox& box, double a, double b, double top,
               double higher) {
    const double h = f.report->kit.text_height;
    return box.right > f.x_at(a) && box.left < f.x_at(b) && box.lower <= top &&
           box.lower >= top - 1.25 * h && box.right <= f.x_at(higher);
}

// Each zone label stands by the block it closes: the normal case's second
// label over zones C and D (one block of equal intensity), not over the
// unloaded zone B; the seismic case's labels count every loaded block. The
// first block is narrower than its label and the second is higher: the
// first label does not reach over the higher block, where it would read as
// its label.
TEST(SurchargeBlocks, EachLabelStandsByItsBlock) {
    ZoneBlocksFixture f;
    const auto normal = drawing(f, [&](DrawingFile& d) { draw_surcharge_blocks(d, *f.report, 0); });
    const std::string w1 = "ｗ\\D1 =   10.00 kN/m\\U2";
    const std::string w2 = "ｗ\\D2 =   20.00 kN/m\\U2";
    EXPECT_TRUE(stands_by(f, f.label_box(normal, w1), 0.0, 2.0, f.top_of(10.0), 6.0));
    EXPECT_TRUE(stands_by(f, f.label_box(normal, w2), 6.0, 14.0, f.top_of(20.0), 40.0));
    EXPECT_EQ(test::count_of(normal, "ｗ\\D3 =   20.00 kN/m\\U2"), 0);

    const auto seismic =
        drawing(f, [&](DrawingFile& d) { draw_surcharge_blocks(d, *f.report, kSeismicCase); });
    const std::string s2 = "ｗ\\D2'=    8.00 kN/m\\U2";
    const std::string s3 = "ｗ\\D3'=   10.00 kN/m\\U2";
    EXPECT_TRUE(stands_by(f, f.label_box(seismic, s2), 2.0, 6.0, f.top_of(8.0), 6.0));
    EXPECT_TRUE(stands_by(f, f.label_box(seismic, s3), 6.0, 14.0, f.top_of(10.0), 40.0));
}

// Zones close together, equal intensities or a low zone beside a high one:
// the two labels stand apart, each by its block or tied to it by a leader
// that starts on its block's top.
TEST(SurchargeBlocks, LabelsOfZonesCloseTogetherStandApartEachTiedToItsBlock) {
    for (const double second : {10.0, 20.0}) {
        SCOPED_TRACE(second);
        ZoneBlocksFixture f;
        LoadModel& m = f.report->model;
        m.ground_count = 0;
        const double rows[][4] = {{0, 3, 10, 5}, {2, 3, 0, 0},  {3, 3, second, 5},
                                  {5, 3, 0, 0},  {40, 3, 0, 0}, {45, 3, 0, 0}};
        for (const auto& g : rows)
            m.ground[static_cast<std::size_t>(m.ground_count++)] = {g[0], g[1], g[2], g[3]};
        load_condition_profile(*f.report);
        const auto lines =
            drawing(f, [&](DrawingFile& d) { draw_surcharge_blocks(d, *f.report, 0); });
        const std::string w1 = "ｗ\\D1 =   10.00 kN/m\\U2";
        const std::string w2 = format_text("ｗ\\D2 =%8.2lf kN/m\\U2", second);
        const LabelBox b1 = f.label_box(lines, w1);
        const LabelBox b2 = f.label_box(lines, w2);
        EXPECT_FALSE(boxes_overlap(b1, b2));
        // A leader of a label: an upright or sloping line from its block's
        // top up to a blank under the label's foot.
        auto tied = [&](const LabelBox& box, double a, double b, double top) {
            for (const std::string& l : lines) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (std::sscanf(l.c_str(), "L %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) continue;
                if (std::fabs(y1 - top) <= 1.0 && x1 >= f.x_at(a) && x1 <= f.x_at(b) &&
                    y2 > box.lower && y2 < box.lower + f.report->kit.text_height && x2 > box.left &&
                    x2 < box.right)
                    return true;
            }
            return false;
        };
        const double higher = second > 10.0 ? 3.0 : 40.0;
        EXPECT_TRUE(stands_by(f, b1, 0.0, 2.0, f.top_of(10.0), higher) ||
                    tied(b1, 0.0, 2.0, f.top_of(10.0)));
        EXPECT_TRUE(stands_by(f, b2, 3.0, 5.0, f.top_of(second), 40.0) ||
                    tied(b2, 3.0, 5.0, f.top_of(second)));
    }
}

// A ground table at its full room of 80 rows with a layer's failure plane
// reaching the ground between every two of the first 24: all 79 rows and the
// 24 slip points are drawn.
TEST(SurchargeFigure, FullGroundTableWithSlipPointsIsDrawnWhole) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    r.input.swdat.ground_shape = GroundShape::Embankment;
    r.input.swdat.surcharge_mode = SurchargeMode::PerLayer;
    LoadModel& m = r.model;
    m.ground_count = kGroundRoom;
    for (int g = 0; g < kGroundRoom; ++g)
        m.ground[static_cast<std::size_t>(g)] = {1.0 * g, 3.0 + 0.01 * g, 0.0, 0.0};
    m.index.ground_crown = 0;
    m.land_count = kLayerRoom;
    for (int a = 0; a < kLayerRoom; ++a) {
        LandLayerCalc& layer = m.land_calc[static_cast<std::size_t>(a)];
        layer.top = 3.0 - a;
        layer.thickness = 1.0;
        layer.crossing_x_bottom = a + 0.5;
        layer.crossing_z_bottom = 3.0 + 0.01 * (a + 0.5);
    }
    load_surcharge_profile(r);
    ASSERT_EQ(r.figures.profile.count, (kGroundRoom - 1) + (kLayerRoom - 1));
    for (int i = 1; i < r.figures.profile.count; ++i)
        EXPECT_LT(r.figures.profile.points[static_cast<std::size_t>(i) - 1].x,
                  r.figures.profile.points[static_cast<std::size_t>(i)].x);
    set_surcharge_layout(r.kit);
    fit_surcharge_scale(r);
    map_surcharge_figure(r, "T.PZK");
    const auto lines = drawing(f, [&](DrawingFile& d) { draw_profile_line(d, r); });
    EXPECT_EQ(static_cast<int>(lines.size()) - 2, r.figures.profile.count - 1);
}

// The K command's X and Y of the line before the first text starting with
// prefix.
bool text_at(const std::vector<std::string>& lines, const std::string& prefix, int& x, int& y) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return std::sscanf(lines[i - 1].c_str(), "K %d %d", &x, &y) == 2;
    return false;
}

// The R.W.L. in the middle of the one land layer: its text and water mark
// (the mark 150 wide and 80 high about its tip, 1.5 characters before the
// text) stand where the layer's label runs to its "φ". Drawn as the figure
// draws it, with its ink kept, the label moves clear of both: wholly below
// the mark or wholly left of it. Without the ink it stays where it was.
TEST(ConditionFigure, AWaterMarkInALayerMovesTheLayerLabelClear) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    InputRecord& in = r.input;
    in.joken.ground_crown = 3.0;
    in.joken.soil_bottom = -30.0;
    in.joken.residual_level = -13.5; // the layer's middle
    in.land_layer_count = 1;
    in.land_layers[0].top = 3.0;
    in.land_layers[0].friction_angle = 30.0;
    in.sea_layer_count = 1;
    in.sea_layers[0].top = -6.0;
    r.kit.max_surcharge = -999.99;
    load_condition_profile(r);
    set_condition_layout(r.kit);
    fit_figure_scale(r, "T.PZK");
    const FigureLine& rwl = r.figures.condition.rwl;
    auto label_and_water = [&](bool keep_ink) {
        FigureInk ink;
        if (keep_ink) r.kit.ink = &ink;
        // The land side draws the R.W.L.'s line, mark and text with its
        // levels, before its labels.
        note_line(r.kit, rwl.x1, rwl.y1, rwl.x2, rwl.y2);
        const auto lines = drawing(f, [&](DrawingFile& d) { draw_land_layers(d, r); });
        r.kit.ink = nullptr;
        return lines;
    };
    const double w = r.kit.text_width;
    const double h = r.kit.text_height;
    int rx = 0, ry = 0;
    const auto kept = label_and_water(true);
    ASSERT_TRUE(text_at(kept, "R.W.L.", rx, ry));
    const double mark_left = rx - 1.5 * w - 75.0;
    const double mark_bottom = ry + 30.0;
    const std::string label = "γ =  18.000,γ'=  10.000,φ =30.0ﾟ";
    const double label_width = label_cells(label) * w * 0.5;
    int lx = 0, ly = 0;
    ASSERT_TRUE(text_at(kept, "γ =", lx, ly));
    EXPECT_TRUE(ly - h >= mark_bottom || lx + label_width <= mark_left)
        << "label at " << lx << " " << ly << ", mark from " << mark_left << " down to "
        << mark_bottom;

    const auto plain = label_and_water(false);
    int px = 0, py = 0;
    ASSERT_TRUE(text_at(plain, "γ =", px, py));
    EXPECT_FALSE(py - h >= mark_bottom || px + label_width <= mark_left);
}

// Ground rows (distance, level, normal and seismic intensity) on a flat
// ground at +3.00, and a wedge leaving the ground at 5 m, mapped as a
// surcharge figure.
using GroundRow = std::array<double, 4>;
void map_ground_and_wedge_exit(EarthPressureReport& r, const std::vector<GroundRow>& rows) {
    r.input.swdat.ground_shape = GroundShape::Embankment;
    r.input.swdat.surcharge_mode = SurchargeMode::PerLayer;
    LoadModel& m = r.model;
    m.ground_count = 0;
    for (const GroundRow& g : rows)
        m.ground[static_cast<std::size_t>(m.ground_count++)] = {g[0], g[1], g[2], g[3]};
    m.index.ground_crown = 0;
    m.land_count = 2;
    m.land_calc[0] = {};
    m.land_calc[0].top = 3.0;
    m.land_calc[0].thickness = 5.0;
    m.land_calc[0].crossing_x_bottom = 5.0;
    m.land_calc[0].crossing_z_bottom = 3.0;
    find_max_surcharge(r);
    load_surcharge_profile(r);
    set_surcharge_layout(r.kit);
    fit_surcharge_scale(r);
    map_surcharge_figure(r, "T.PZK");
}

// A zone of 10 kN/m2 from the wall out to 14 m and the wedge's exit at 5 m.
void map_zone_cut_by_the_wedge_exit(EarthPressureReport& r) {
    map_ground_and_wedge_exit(r, {{0, 3, 10, 0}, {14, 3, 0, 0}, {40, 3, 0, 0}});
}

// A zone of 10 kN/m2 from the wall out to 14 m, and a wedge leaving the
// ground at 5 m: the surcharge figure cuts the block at the exit and closes
// it there with its far edge.
TEST(SurchargeBlocks, AZoneCutByTheWedgeExitIsClosed) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    map_zone_cut_by_the_wedge_exit(r);
    const auto lines = drawing(f, [&](DrawingFile& d) { draw_surcharge_figure_blocks(d, r, 0); });
    const FigurePoint wall = store_model_point(r.kit, 0.0, 3.0, "T.PZK");
    const FigurePoint exit = store_model_point(r.kit, 5.0, 3.0, "T.PZK");
    const int top = wall.y - static_cast<int>(10.0 * r.kit.load_scale);
    auto edge = [](int x, int y1, int y2) {
        return format_text("L %4d %4d %4d %4d 0 1", x, y1, x, y2);
    };
    EXPECT_EQ(test::count_of(lines, edge(wall.x, wall.y, top)), 1);
    EXPECT_EQ(test::count_of(lines, edge(exit.x, top, exit.y)), 1);
}

// The block top the level texts keep under is that of the blocks the figure
// draws: none past the wedge's exit, where the block is cut, and none in the
// seismic case's figure of a load given for the normal case alone.
TEST(SurchargeBlocks, BlockTopIsOnlyOverBlocksDrawn) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    map_zone_cut_by_the_wedge_exit(r);
    const FigurePoint wall = store_model_point(r.kit, 0.0, 3.0, "T.PZK");
    const FigurePoint exit = store_model_point(r.kit, 5.0, 3.0, "T.PZK");
    const FigurePoint past = store_model_point(r.kit, 8.0, 3.0, "T.PZK");
    const FigurePoint zone_end = store_model_point(r.kit, 13.0, 3.0, "T.PZK");
    const int top = wall.y - static_cast<int>(10.0 * r.kit.load_scale);
    struct Case {
        int load_case;
        double x1, x2;
        bool drawn;
    };
    const Case cases[] = {
        {0, 1.0 * wall.x, 1.0 * exit.x, true},
        {0, 1.0 * past.x, 1.0 * zone_end.x, false},
        {1, 1.0 * wall.x, 1.0 * exit.x, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "case " << k.load_case << " over " << k.x1 << ".." << k.x2);
        const std::optional<double> at = surcharge_figure_block_top(r, k.load_case, k.x1, k.x2);
        ASSERT_EQ(at.has_value(), k.drawn);
        if (at) {
            EXPECT_NEAR(*at, top, 1.0);
        }
    }
}

// Every line of a drawing's L commands.
std::vector<InkLine> drawn_lines(const std::vector<std::string>& lines) {
    std::vector<InkLine> drawn;
    for (const std::string& line : lines) {
        int v[4] = {};
        if (std::sscanf(line.c_str(), "L %d %d %d %d", &v[0], &v[1], &v[2], &v[3]) == 4)
            drawn.push_back({{1.0 * v[0], 1.0 * v[1]}, {1.0 * v[2], 1.0 * v[3]}});
    }
    return drawn;
}

// Past the wedge's exit the surcharge figure draws no block, though the exit
// falls on an unloaded stretch of ground (4 to 6 m, the exit at 5 m)
// between a zone of 10 kN/m2 and one of 20 kN/m2 beyond it: neither the far
// zone's block, its arrows nor its label are drawn, and the texts keep under
// no block there.
TEST(SurchargeBlocks, NothingOfABlockPastTheWedgeExit) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    map_ground_and_wedge_exit(
        r, {{0, 3, 10, 0}, {4, 3, 0, 0}, {6, 3, 20, 0}, {14, 3, 0, 0}, {40, 3, 0, 0}});
    const auto lines = drawing(f, [&](DrawingFile& d) { draw_surcharge_figure_blocks(d, r, 0); });
    const FigurePoint exit = store_model_point(r.kit, 5.0, 3.0, "T.PZK");
    for (const InkLine& l : drawn_lines(lines)) {
        EXPECT_LE(std::max(l.a.x, l.b.x), exit.x + 1.0)
            << l.a.x << " " << l.a.y << " " << l.b.x << " " << l.b.y;
    }
    EXPECT_EQ(test::count_of(lines, "ｗ\\D1 = 10.00 kN/m\\U2"), 1);
    EXPECT_EQ(test::count_of(lines, "ｗ\\D2 = 20.00 kN/m\\U2"), 0);
    const FigurePoint far = store_model_point(r.kit, 13.0, 3.0, "T.PZK");
    EXPECT_FALSE(surcharge_figure_block_top(r, 0, exit.x + 1.0, far.x).has_value());
    EXPECT_FALSE(surcharge_figure_case_block_top(r, 0, exit.x + 1.0, far.x).has_value());
}

// External-force figure, seismic case, 6 m of water over the design seabed:
// the hydrodynamic pressure at the seabed is 0.875 x k x 10 x 6 = 52.5 k
// kN/m2. With a light passive diagram that value is the diagram's leftmost,
// which the plain fit puts on the window's left side, 100 units from the
// frame: no room for its label, which the curve then ran through. With the
// virtual seabed on the design seabed the fit leaves it out and a light
// active diagram spreads across the window from X 1600, so the curve ran
// out past the frame. The value axis narrows until the label stands beside
// its value inside the frame, clear of every line; a wide passive diagram
// leaves the room and the fit as it is.
TEST(LoadFigure, HydrodynamicLabelStandsBesideItsValueClearOfTheCurve) {
    struct Case {
        const char* what;
        double active;
        double passive;
        double virtual_seabed;
        double seismic_coefficient;
        double plain_width; // kN/m2 across the window in the plain fit
        bool narrowed;
    };
    const Case cases[] = {
        {"light passive diagram", 30.0, 5.0, -7.425, 0.15, 30.0 + 7.875, true},
        {"wide passive diagram", 30.0, 40.0, -7.425, 0.15, 70.0, false},
        {"virtual seabed on the design seabed", 10.0, 0.0, -6.0, 0.2, 10.0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ReportFixture f;
        EarthPressureReport& r = *f.report;
        r.input.neire.seismic_coefficient = k.seismic_coefficient;
        const double seabed_pressure = 52.5 * k.seismic_coefficient;
        r.common.dynamic.seabed_pressure = seabed_pressure;
        r.common.seabed.data.level[kSeismicCase] = k.virtual_seabed;
        NetPressure& net = r.tables.net;
        const double levels[] = {3.0, -6.0, -7.425};
        const double active[][2] = {{0.0, 0.5 * k.active}, {0.5 * k.active, k.active}, {0, 0}};
        const double passive[][2] = {{0.0, 0.0}, {0.0, k.passive}, {0.0, 0.0}};
        for (std::size_t i = 0; i < 3; ++i) {
            net.active_split[static_cast<int>(i)] = {levels[i], active[i][0], active[i][1]};
            net.passive_split[static_cast<int>(i)] = {levels[i], passive[i][0], passive[i][1]};
            net.net[static_cast<int>(i)] = {levels[i], active[i][0] - passive[i][0],
                                            active[i][1] - passive[i][1]};
        }
        net.active_split.count = net.passive_split.count = net.net.count = 3;
        set_load_layout(r, kSeismicCase, r.kit);
        ASSERT_TRUE(fit_load_scale(r, kSeismicCase));
        const FigureKit& kit = r.kit;
        const double plain_scale = (kit.win_x2 - kit.win_x1) / k.plain_width;
        EXPECT_EQ(kit.value_scale < plain_scale - 1e-9, k.narrowed);
        map_load_figure(r, kSeismicCase, "T.PZK");
        const auto lines = drawing(f, [&](DrawingFile& d) {
            const FigureInkScope ink(r.kit, false);
            draw_load_parts(kSeismicCase, d, r);
        });
        const std::string label = hydrodynamic_label_text(seabed_pressure);
        int x = 0;
        int y = 0;
        ASSERT_TRUE(text_at(lines, label, x, y));
        const LabelBox box = text_box(kit, x, y, label);
        // On the seabed's line, ending a cell and a half before its value
        // (its last character a cell further in), and inside the frame.
        const double value_x =
            kit.page_centre_x + (-seabed_pressure - kit.model_origin_x) * kit.value_scale;
        const double seabed_y =
            kit.page_centre_y + (kit.model_origin_y - r.input.joken.design_seabed) * kit.page_scale;
        EXPECT_NEAR(box.right, value_x - 2.0 * kit.text_width, 2.0);
        EXPECT_NEAR(box.lower, seabed_y - 0.25 * kit.text_height, 2.0);
        EXPECT_GE(box.left, kit.frame.x1);
        for (const InkLine& line : drawn_lines(lines)) {
            EXPECT_FALSE(line_strikes_box(line, box))
                << line.a.x << " " << line.a.y << " " << line.b.x << " " << line.b.y;
            EXPECT_GE(std::min(line.a.x, line.b.x), kit.frame.x1);
        }
    }
}
// The earth-pressure diagram over the fixture's rows (active 0 at +3.00,
// then a layer +3.00..0.00 and one 0.00..-30.00; passive one layer
// -6.00..-30.00), fitted into the full window (3480 page units across) or a
// narrowed one. Where both sides stand at least 18 mm (461.5 units) wide,
// they share one scale; a side narrower than that is drawn 25 mm (641
// units) wide, at most half the width, on a scale of its own, the other
// side the rest, the diagram's two ends staying where the one-scale fit
// puts them. Each side stays linear in its values.
TEST(PressureFigure, ANarrowSideKeepsTheLeastWidthBesideAWideOne) {
    struct Case {
        const char* what;
        double active;  // at -30.00; half of it at 0.00
        double passive; // at -30.00
        double share;
        double active_width; // page units; 0 for the one-scale width
    };
    constexpr double least = 25.0 / 0.039;
    const Case cases[] = {
        {"the uniform section's sides, both readable", 117.988, 720.0, 1.0, 0.0},
        {"a thin active side beside a wide passive one", 50.0, 1000.0, 1.0, least},
        {"a thin passive side beside a wide active one", 600.0, 20.0, 1.0, 3480.0 - least},
        {"a narrowed figure: its least width kept", 50.0, 1000.0, 0.512, least},
        {"a narrow figure: half its width", 50.0, 1000.0, 0.3, 0.5 * 0.3 * 3480.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ReportFixture f;
        EarthPressureReport& r = *f.report;
        LoadModel& m = r.model;
        m.active[0].active_top = 0.0;
        m.active[0].active_bottom = 0.5 * k.active;
        m.active[1].active_top = 0.5 * k.active;
        m.active[1].active_bottom = k.active;
        m.passive[0].passive_top = 0.0;
        m.passive[0].passive_bottom = k.passive;
        set_pressure_layout(r.kit);
        fit_pressure_scale(r, k.share);
        map_pressure_figure(r, "T.PZK");
        const PressureFigure& p = r.figures.pressure;
        const double wall = p.wall.x1;
        const double width = (k.active + k.passive) * r.kit.value_scale;
        const double far_left =
            r.kit.fit_anchor_x + (-k.passive - r.kit.fit_width) * r.kit.value_scale;
        const double active_width =
            k.active_width > 0.0 ? k.active_width : k.active * r.kit.value_scale;
        EXPECT_NEAR(p.active[1].x2 - wall, active_width, 2.0);
        EXPECT_NEAR(wall - p.passive[0].x2, width - active_width, 2.0);
        EXPECT_NEAR(p.passive[0].x2, far_left, 2.0);
        // Half the value, half the width from the wall.
        EXPECT_NEAR(p.active[0].x2 - wall, 0.5 * active_width, 2.0);
        EXPECT_NEAR(p.passive[0].x1, wall, 1.0);
    }
}

// Which bends of a slip line give their angles to a table: runs of two or
// more whose levels stand closer than a text line and its blanks (70-unit
// texts: 105 units), each on a drawn level. Levels are page Y, lowest bend
// first; 'n' marks a bend on no drawn level.
TEST(WedgeAngleTable, OnlyRunsOfCloseBendsOnDrawnLevels) {
    struct Case {
        const char* name;
        std::vector<double> level_y;
        std::string no_level; // 'n' where the bend stands on no drawn level
        std::string expected; // 't' where the bend's angle goes into the table
    };
    const Case cases[] = {
        {"levels a text line apart", {1000, 850, 700, 550}, "....", "...."},
        {"two close bends", {1000, 950, 700}, "...", "tt."},
        {"a lone bend stays on its level", {1000, 850, 835, 600}, "....", ".tt."},
        {"three close bends", {1000, 950, 900, 600}, "....", "ttt."},
        {"a run just under the limit", {1000, 896, 792}, "...", "ttt"},
        {"a run just over it", {1000, 895, 790}, "...", "..."},
        {"a bend on no drawn level splits a run", {1000, 960, 920, 880, 840}, "..n..", "tt.tt"},
        {"a bend on no drawn level leaves one alone", {1000, 960, 920}, ".n.", "..."},
        {"two runs", {1000, 960, 920, 600, 560, 520, 480}, ".......", "ttttttt"},
    };
    FigureKit kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WedgeAngleMark> marks;
        for (std::size_t k = 0; k < c.level_y.size(); ++k)
            marks.push_back({{100.0, c.level_y[k]}, c.level_y[k], c.no_level[k] != 'n', 0.0, 0.7});
        const std::vector<bool> crowded = crowded_angle_marks(kit, marks);
        std::string got;
        for (const bool t : crowded)
            got += t ? 't' : '.';
        EXPECT_EQ(got, c.expected);
    }
}

// A table of three crowded bends' angles in a surcharge figure's frame. A
// level line half a text height under its last row, from the row's start
// to a cell past its end (the ground's line run from the wall to the
// figure's side under a table as wide), reads as that row's underline, the
// row naming the line: the table stands where no row has it under its
// foot. A level line running on well past the row at both ends is no
// underline and leaves the table where it stood.
TEST(WedgeAngleTable, NoRowStandsOnALineAsLongAsItself) {
    ReportFixture f;
    FigureKit& kit = f.report->kit;
    set_surcharge_layout(kit);
    const double x = 0.5 * (kit.frame.x1 + kit.frame.x2);
    const double y = 0.5 * (kit.frame.y1 + kit.frame.y2);
    std::vector<WedgeAngleMark> marks;
    for (int k = 0; k < 3; ++k)
        marks.push_back({{x, y - 40.0 * k}, y - 40.0 * k, true, -2.0 + 0.4 * k, 0.7});
    auto last_row = [&](const std::vector<InkLine>& lines) {
        const FigureInkScope ink(kit, false);
        for (const InkLine& l : lines)
            note_line(kit, l.a.x, l.a.y, l.b.x, l.b.y);
        DrawingFile file("T.PZK", "test", 46, 67);
        EXPECT_TRUE(draw_angle_table(file, kit, marks));
        file.close();
        return kit.ink->boxes.back();
    };
    const LabelBox free = last_row({});
    const double under = free.lower + 0.5 * kit.text_height;
    const double cell = label_width(kit, 1);
    const LabelBox moved = last_row({{{free.left, under}, {free.right + cell, under}}});
    EXPECT_FALSE(under >= moved.lower && under <= moved.lower + 1.5 * cell)
        << moved.lower << " over the line at " << under;
    const LabelBox kept =
        last_row({{{free.left - 10.0 * cell, under}, {free.right + 10.0 * cell, under}}});
    EXPECT_EQ(kept.lower, free.lower);
    EXPECT_EQ(kept.left, free.left);
}

// A table of crowded bends whose nearest place has a row on the line kept
// for another bend's angle (that angle, on its own level beside the row,
// would give the row's level a second angle): the table stands where no row
// shares a kept line, and says which rows it drew.
TEST(WedgeAngleTable, NoRowStandsOnALineKeptForAnotherAngle) {
    ReportFixture f;
    FigureKit& kit = f.report->kit;
    set_surcharge_layout(kit);
    const double x = 0.5 * (kit.frame.x1 + kit.frame.x2);
    const double y = 0.5 * (kit.frame.y1 + kit.frame.y2);
    std::vector<WedgeAngleMark> marks;
    for (int k = 0; k < 3; ++k)
        marks.push_back({{x, y - 40.0 * k}, y - 40.0 * k, true, -2.0 + 0.4 * k, 0.7});
    auto rows_kept_off = [&](const std::vector<LabelBox>& kept) {
        const FigureInkScope ink(kit, false);
        DrawingFile file("T.PZK", "test", 46, 67);
        AngleTableLines lines{kept, {}};
        EXPECT_TRUE(draw_angle_table(file, kit, marks, &lines));
        file.close();
        return lines.rows;
    };
    const std::vector<LabelBox> free = rows_kept_off({});
    ASSERT_EQ(free.size(), marks.size());
    for (const LabelBox& kept : free) {
        for (const LabelBox& row : rows_kept_off({kept}))
            EXPECT_FALSE(on_one_line(row, kept)) << row.lower << " on the line at " << kept.lower;
    }
}

} // namespace
} // namespace wtn
