// The level texts of a surcharge figure drawn over a hand-made section whose
// layer boundaries lie close about the residual water level: read down the
// figure they keep the order of their levels, no two print over each other,
// and levels that print alike are written once.
#include "embankment_fixture.h"
#include "figure_layouts.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "model_extent.h"
#include "surcharge_figure_parts.h"
#include "surcharge_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace wtn {
namespace {

using test::file_lines;
using test::ReportFixture;

// A level text as written: its level and its depth down the figure (page
// units at the sheet: Y on an upright sheet, X on one turned landscape).
struct WrittenLevel {
    std::string text;
    double level = 0.0;
    double depth = 0.0;
};

std::vector<WrittenLevel> written_levels(const std::vector<std::string>& lines, bool landscape) {
    std::vector<WrittenLevel> levels;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int x = 0, y = 0;
        if (std::sscanf(lines[i - 1].c_str(), "K %d %d", &x, &y) != 2) continue;
        const std::string& text = lines[i];
        const std::size_t sign = text.find_last_of("+-");
        if (sign == std::string::npos) continue;
        levels.push_back({text, std::strtod(text.c_str() + sign, nullptr),
                          static_cast<double>(landscape ? x : y)});
    }
    return levels;
}

// Layer boundaries at the water level plus and minus gap, between a top
// layer at +3.00 and a deep one at -10.00, over a level ground 30 m long.
std::vector<WrittenLevel> levels_about_the_water(double water, double gap, double& text_height) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    r.input.swdat.ground_shape = GroundShape::Embankment;
    r.input.swdat.surcharge_mode = SurchargeMode::PerLayer;
    r.input.joken.residual_level = water;
    LoadModel& m = r.model;
    m.ground_count = 2;
    m.ground[0] = {0.0, 3.0, 0.0, 0.0};
    m.ground[1] = {30.0, 3.0, 0.0, 0.0};
    m.index.ground_crown = 0;
    const double tops[] = {3.0, water + gap, water - gap, -10.0, -30.0};
    m.land_count = 5;
    for (int a = 0; a < m.land_count; ++a) {
        const double bottom = a + 1 < m.land_count ? tops[a + 1] : -31.0;
        LandLayerCalc& layer = f.land(a, tops[a], tops[a] - bottom);
        layer.crossing_x_bottom = 10.0;
        layer.crossing_z_bottom = 3.0;
    }
    load_surcharge_profile(r);
    set_surcharge_layout(r.kit);
    fit_surcharge_scale(r);
    map_surcharge_figure(r, "T.PZK");
    const bool landscape = r.kit.surcharge_landscape == 1;
    text_height = r.kit.text_height;
    {
        FigureInkScope ink(r.kit, landscape);
        DrawingFile file("T.PZK", "test", 46, 67);
        draw_profile_line(file, r);
        FanFeetMemo fans;
        draw_surcharge_levels(file, r, 0, fans);
        file.close();
    }
    return written_levels(file_lines(f.folder.read("T.PZK")), landscape);
}

// The water level with boundaries equal to it as printed, and 0.01, 0.1 and
// 0.3 m from it: 0.01 m is a fraction of a page unit at this scale, 0.3 m
// less than a text height.
TEST(SurchargeLevels, CloseLevelsAboutTheWaterStandInOrderApart) {
    struct Case {
        double gap;
        std::vector<std::string> texts; // top down
    };
    const Case cases[] = {
        {0.004, {"+3.00", "R.W.L. +1.50", "-10.00", "-30.00"}},
        {0.01, {"+3.00", "+1.51", "R.W.L. +1.50", "+1.49", "-10.00", "-30.00"}},
        {0.1, {"+3.00", "+1.60", "R.W.L. +1.50", "+1.40", "-10.00", "-30.00"}},
        {0.3, {"+3.00", "+1.80", "R.W.L. +1.50", "+1.20", "-10.00", "-30.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(format_text("boundaries %.3f m about the water", c.gap));
        double h = 0.0;
        std::vector<WrittenLevel> levels = levels_about_the_water(1.5, c.gap, h);
        std::sort(levels.begin(), levels.end(),
                  [](const WrittenLevel& a, const WrittenLevel& b) { return a.depth < b.depth; });
        std::vector<std::string> texts;
        for (const WrittenLevel& l : levels)
            texts.push_back(l.text);
        EXPECT_EQ(texts, c.texts);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            EXPECT_GT(levels[i - 1].level, levels[i].level) << levels[i].text;
            EXPECT_GE(levels[i].depth - levels[i - 1].depth, h) << levels[i].text;
        }
    }
}

} // namespace
} // namespace wtn
