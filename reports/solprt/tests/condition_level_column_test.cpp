// The level texts of the design-condition figure's sides: equal levels
// printed once, close ones stacked in the order of their levels clear of
// each other, and the constants of thin layers in the side's table.
#include "condition_level_column.h"
#include "condition_parts.h"
#include "figure_blanks.h"
#include "figure_layouts.h"
#include "figure_placement.h"
#include "ground_figure_fits.h"
#include "report_figures.h"
#include "report_fixture.h"
#include "soil_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace wtn {
namespace {

using test::file_lines;
using test::ReportFixture;

// A text of a drawing: its words, where it was written and its printed box.
struct DrawnText {
    std::string text;
    LabelBox box;
};

std::vector<DrawnText> drawn_texts(const FigureKit& kit, const std::vector<std::string>& lines) {
    std::vector<DrawnText> texts;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int x = 0;
        int y = 0;
        if (lines[i - 1].rfind("K ", 0) != 0 ||
            std::sscanf(lines[i - 1].c_str(), "K %d %d", &x, &y) != 2)
            continue;
        texts.push_back({lines[i], text_box(kit, x, y, lines[i])});
    }
    return texts;
}

// The sloping strokes of a drawing (the leaders; level lines, underlines
// and the wall run straight).
std::vector<InkLine> sloping_strokes(const std::vector<std::string>& lines) {
    std::vector<InkLine> strokes;
    for (const std::string& line : lines) {
        int v[4] = {};
        if (line.rfind("L ", 0) != 0 ||
            std::sscanf(line.c_str(), "L %d %d %d %d", &v[0], &v[1], &v[2], &v[3]) != 4)
            continue;
        if (v[0] != v[2] && v[1] != v[3])
            strokes.push_back({{double(v[0]), double(v[1])}, {double(v[2]), double(v[3])}});
    }
    return strokes;
}

// The level a text prints last ("-7.55", "R.W.L. +1.75"), when it does.
bool printed_level(const std::string& text, double& level) {
    const std::size_t at = text.find_last_of(' ');
    const std::string token = at == std::string::npos ? text : text.substr(at + 1);
    if (token.size() < 4 || (token[0] != '+' && token[0] != '-')) return false;
    char* end = nullptr;
    level = std::strtod(token.c_str(), &end);
    return end != nullptr && *end == '\0';
}

// Every level text of the drawing reads in the order of its level from the
// top down, and no two texts print over each other.
void expect_levels_in_order_and_apart(const std::vector<DrawnText>& texts) {
    std::vector<std::pair<double, LabelBox>> levels;
    for (const DrawnText& t : texts) {
        double level = 0.0;
        if (printed_level(t.text, level)) levels.push_back({level, t.box});
    }
    std::sort(levels.begin(), levels.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_LE(levels[i - 1].second.lower, levels[i].second.upper + 1.0)
            << levels[i - 1].first << " over " << levels[i].first;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(boxes_overlap(texts[i].box, texts[j].box))
                << texts[i].text << " | " << texts[j].text;
}

struct SeaFigure : ReportFixture {
    FigureInk ink;
    std::vector<std::string> draw_sea() {
        EarthPressureReport& r = *report;
        r.kit.max_surcharge = -999.99;
        load_condition_profile(r);
        set_condition_layout(r.kit);
        fit_figure_scale(r, "T.PZK");
        r.kit.ink = &ink;
        {
            DrawingFile file("T.PZK", "test", 46, 67);
            draw_sea_layers(file, r);
            file.close();
        }
        r.kit.ink = nullptr;
        return file_lines(folder.read("T.PZK"));
    }
};

// The H.W.L. and the L.W.L. of a small tide range, from equal to 0.3 m
// apart (less than a text line at the figure's scale): equal printed levels
// read as one text, the high name first; close ones stand one under the
// other in the order of their levels, no text over another.
TEST(SideLevelColumn, CloseTidesStandApartInOrder) {
    struct Case {
        double lwl;
        const char* hwl_text;
        const char* lwl_text;
    };
    const Case cases[] = {
        {1.50, "H.W.L.=L.W.L. +1.50", nullptr},
        {1.49, "H.W.L. +1.50", "L.W.L. +1.49"},
        {1.40, "H.W.L. +1.50", "L.W.L. +1.40"},
        {1.20, "H.W.L. +1.50", "L.W.L. +1.20"},
    };
    for (const Case& c : cases) {
        SeaFigure f;
        InputRecord& in = f.report->input;
        in.joken.ground_crown = 3.0;
        in.joken.soil_bottom = -30.0;
        in.joken.hwl = 1.50;
        in.joken.lwl = c.lwl;
        in.land_layer_count = 1;
        in.land_layers[0].top = 3.0;
        in.sea_layer_count = 1;
        in.sea_layers[0].top = -6.0;
        in.sea_layers[0].friction_angle = 30.0;
        const auto lines = f.draw_sea();
        const auto texts = drawn_texts(f.report->kit, lines);
        auto find = [&](const std::string& text) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const DrawnText& t) { return t.text == text; });
        };
        SCOPED_TRACE(c.lwl);
        ASSERT_NE(find(c.hwl_text), texts.end());
        if (c.lwl_text == nullptr) {
            EXPECT_FALSE(test::has_prefix(lines, "L.W.L."));
        } else {
            const auto low = find(c.lwl_text);
            ASSERT_NE(low, texts.end());
            EXPECT_LE(find(c.hwl_text)->box.lower, low->box.upper);
        }
        expect_levels_in_order_and_apart(texts);
    }
}

// Printed levels that are equal join in one text: named ones by their
// names, the highest first, a bare layer boundary into the name it meets;
// a water level keeps its mark.
TEST(SideLevelColumn, EqualPrintedLevelsJoin) {
    const std::vector<SideLevel> levels{
        {"H.W.L.", 1.504, 100.0, 0.0, true, 5.0},
        {"L.W.L.", 1.496, 101.0, 0.0, true, 6.0},
        {"", 1.50, 101.0, 0.0},
        {"R.W.L.", -0.5, 200.0, 0.0, true, 7.0},
        {"", -0.5, 200.0, 0.0},
        {"", -2.004, 300.0, 0.0},
        {"", -1.996, 300.0, 0.0},
    };
    const std::vector<ColumnText> texts = join_equal_levels(levels);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "H.W.L.=L.W.L. +1.50");
    EXPECT_TRUE(texts[0].water);
    EXPECT_EQ(texts[0].plain_mark_x, 5.0);
    EXPECT_EQ(texts[1].text, "R.W.L. -0.50");
    EXPECT_EQ(texts[2].text, "-2.00");
    EXPECT_FALSE(texts[2].water);
}

// A column of texts whose lines lie closer than two leaders keep apart (a
// small tide range over a seabed just under it, thin layers): the leaders'
// ends are placed together, each on its own line, no end within the leader
// gap of another leader, no two leaders crossing and no leader crossing
// another line as it is drawn to its tie. Lines a text line apart keep
// their ends at the cut end.
TEST(SideLevelColumn, LeaderEndsOfCloseLinesStandApart) {
    struct Case {
        const char* what;
        std::vector<double> line_ys;
        bool all_at_cut_end;
    };
    const Case cases[] = {
        {"lines a text line apart", {1000.0, 1100.0, 1200.0}, true},
        {"two tides on one line over a seabed", {1000.0, 1003.0, 1040.0}, false},
        {"thin layers", {1000.0, 1010.0, 1020.0, 1030.0, 1045.0}, false},
    };
    FigureKit kit;
    kit.text_height = 70;
    kit.text_width = 75;
    const double gap = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm);
    const double overrun = 0.5 * kit.text_width;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ColumnText> texts;
        std::vector<FigureLine> lines;
        for (std::size_t i = 0; i < c.line_ys.size(); ++i) {
            const double y = c.line_ys[i];
            texts.push_back({"-1." + std::to_string(10 + i), 0.0, y, 0.0});
            lines.push_back({2000, static_cast<int>(y), 1000, static_cast<int>(y)});
        }
        ColumnRoom room;
        room.top = 900.0;
        room.bottom = 2000.0;
        const SideColumn stacked = stacked_side_column(kit, texts, 1000.0, LinesRun::left, room);
        const SideColumn column = untie_leader_ends(kit, stacked, lines, LinesRun::left, overrun);
        ASSERT_EQ(column.texts.size(), texts.size());
        for (std::size_t i = 0; i < column.texts.size(); ++i) {
            const InkLine& a = column.texts[i].tie.leader;
            EXPECT_EQ(a.b.y, column.texts[i].line_y);
            if (c.all_at_cut_end) {
                EXPECT_EQ(a.b.x, column.line_end);
            }
            for (std::size_t j = 0; j < column.texts.size(); ++j) {
                if (i == j) continue;
                const ColumnPlace& o = column.texts[j];
                EXPECT_GE(distance_to_segment(a.b, o.tie.leader), gap) << i << " by " << j;
                EXPECT_FALSE(segments_cross(a, o.tie.leader)) << i << " and " << j;
                const InkLine drawn{{2000.0, o.line_y}, {o.tie.leader.b.x - overrun, o.line_y}};
                EXPECT_FALSE(segments_cross(a, drawn)) << i << " across the line of " << j;
            }
        }
    }
}

// Fifteen land layers 0.1 m thick under a residual water level among them:
// their levels stand in one column in the order of their levels, each
// text clear of the others; the constants of the thin layers are all drawn
// (in the side's table), and no two leaders cross.
TEST(ConditionFigure, ThinLayersKeepTheirTextsInOrder) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    InputRecord& in = r.input;
    in.joken.ground_crown = 3.0;
    in.joken.soil_bottom = -30.0;
    in.joken.residual_level = 2.05;
    in.land_layer_count = 15;
    for (int i = 0; i < in.land_layer_count; ++i) {
        SoilLayerRow& row = in.land_layers[static_cast<std::size_t>(i)];
        row.top = 3.0 - 0.1 * i;
        row.friction_angle = i % 2 == 0 ? 30.0 : 0.0;
    }
    in.sea_layer_count = 1;
    in.sea_layers[0].top = -6.0;
    r.kit.max_surcharge = -999.99;
    load_condition_profile(r);
    set_condition_layout(r.kit);
    fit_condition_figure(r, "T.PZK");
    std::vector<std::string> lines;
    {
        const FigureInkScope ink(r.kit, false);
        DrawingFile file("T.PZK", "test", 46, 67);
        draw_land_layers(file, r);
        file.close();
    }
    lines = file_lines(f.folder.read("T.PZK"));
    const auto texts = drawn_texts(r.kit, lines);
    expect_levels_in_order_and_apart(texts);
    int labels = 0;
    for (const DrawnText& t : texts)
        labels += t.text.rfind("γ =", 0) == 0 ? 1 : 0;
    EXPECT_EQ(labels, in.land_layer_count);
    EXPECT_EQ(test::count_of(lines, "R.W.L. +2.05"), 1);
    const auto strokes = sloping_strokes(lines);
    for (std::size_t i = 0; i < strokes.size(); ++i)
        for (std::size_t j = i + 1; j < strokes.size(); ++j)
            EXPECT_FALSE(segments_cross(strokes[i], strokes[j])) << i << " " << j;
}

// Four land layers 0.1 m thick (at the figure's scale too thin for a label
// or a number), eleven 2 m thick (room for a label, sand or clay) and one
// thick sea layer with a label it holds. The land side's table, outside the
// section and inside the frame, lists every layer without a label once, in
// layer order, with its levels; the thick layers hold their labels (the
// level column beyond the lines leaves out the levels the table prints, so
// no leader runs through their room); the sea side keeps its label in its
// layer and has no table.
TEST(ConditionFigure, ThinLayersAreNumberedAndTheirConstantsTabledInOrder) {
    ReportFixture f;
    EarthPressureReport& r = *f.report;
    InputRecord& in = r.input;
    in.joken.ground_crown = 3.0;
    in.joken.soil_bottom = -30.0;
    in.joken.residual_level = 2.05;
    in.land_layer_count = 15;
    for (int i = 0; i < in.land_layer_count; ++i) {
        SoilLayerRow& row = in.land_layers[static_cast<std::size_t>(i)];
        row.top = i < 5 ? 3.0 - 0.1 * i : 2.6 - 2.0 * (i - 4);
        row.friction_angle = i % 2 == 0 ? 30.0 : 0.0;
        row.wet_weight = 15.0 + i;
    }
    in.sea_layer_count = 1;
    in.sea_layers[0].top = -6.0;
    in.sea_layers[0].friction_angle = 30.0;
    r.kit.max_surcharge = -999.99;
    load_condition_profile(r);
    set_condition_layout(r.kit);
    fit_condition_figure(r, "T.PZK");
    std::vector<std::string> lines;
    {
        const FigureInkScope ink(r.kit, false);
        DrawingFile file("T.PZK", "test", 46, 67);
        draw_land_layers(file, r);
        draw_sea_layers(file, r);
        file.close();
    }
    lines = file_lines(f.folder.read("T.PZK"));
    const auto texts = drawn_texts(r.kit, lines);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(boxes_overlap(texts[i].box, texts[j].box))
                << texts[i].text << " / " << texts[j].text;
    const ConditionFigure& fig = r.figures.condition;
    const int first = fig.first_land;
    const int n = in.land_layer_count;
    auto land_y = [&](int i) { return double(fig.land[static_cast<std::size_t>(i)].y1); };
    const double wall_x = fig.land[static_cast<std::size_t>(n)].x1;
    const LabelBox land_layers{wall_x, double(fig.land[static_cast<std::size_t>(n)].x2), land_y(n),
                               land_y(first)};
    const LabelBox sea_layers{double(fig.sea[static_cast<std::size_t>(in.sea_layer_count)].x2),
                              wall_x,
                              double(fig.sea[static_cast<std::size_t>(in.sea_layer_count)].y1),
                              double(fig.sea[static_cast<std::size_t>(fig.first_sea)].y1)};
    EXPECT_GE(test::count_of(lines, soil_table_heading(SoilSide::land)), 1);
    EXPECT_EQ(test::count_of(lines, soil_table_heading(SoilSide::sea)), 0);
    // A number inside the land side's layers stands between its layer's
    // lines; the others are the table's, a part of it in one column.
    std::map<double, std::vector<std::pair<double, int>>> columns; // X: page Y, number
    int numbered = 0;
    int tabled = 0;
    for (const DrawnText& t : texts)
        for (int k = 1; k <= n - first; ++k) {
            if (t.text != layer_number_text(k)) continue;
            if (boxes_overlap(t.box, land_layers)) {
                ++numbered;
                EXPECT_GE(t.box.upper, land_y(first + k - 1)) << t.text;
                EXPECT_LE(t.box.lower, land_y(first + k)) << t.text;
                continue;
            }
            ++tabled;
            columns[t.box.left].push_back({t.box.lower, k});
            EXPECT_FALSE(boxes_overlap(t.box, sea_layers)) << t.text;
            EXPECT_GE(t.box.upper, double(r.kit.frame.band_y)) << t.text;
        }
    std::vector<int> order;
    for (auto& [x, rows] : columns) {
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LT(rows[i - 1].second, rows[i].second) << "column at " << x;
        for (const auto& row : rows)
            order.push_back(row.second);
    }
    // Each thin layer once and no other; the table prints their levels,
    // which the level column then leaves out.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(tabled, 4);
    EXPECT_EQ(numbered, 0);
    EXPECT_EQ(test::count_of(lines, "+2.90～+2.80"), 1);
    for (const char* level : {"+2.90", "+2.80", "+2.70"})
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&](const DrawnText& t) { return t.text == level; }),
                  0)
            << level;
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const DrawnText& t) { return t.text == "+2.60"; }),
              1);
    int labels = 0;
    for (const DrawnText& t : texts)
        labels += t.text.rfind("γ =", 0) == 0 ? 1 : 0;
    EXPECT_EQ(labels, n - first + 1);
}

} // namespace
} // namespace wtn
