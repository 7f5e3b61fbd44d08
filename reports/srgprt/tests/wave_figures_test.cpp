// The two drawings worked by hand: the design-condition drawing and the
// wave-load drawing with and without still water.
#include "report_fixture.h"
#include "tide_level_yes_no.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

// Crest +4.00, lowest soil -30.00, H.W.L. +2.00 and L.W.L. 0.00 drawn: the
// levels span 34 m over the window's 5100 page units, 150 units a metre,
// with the middle level -13.00 on the window middle Y 3150: +4.00 at Y 600,
// +2.00 at 900, 0.00 at 1200, -8.00 at 2400, -30.00 at 5700.
TEST(WaveConditionFigure, DrawnByHand) {
    ReportFixture f;
    f.input.tjkn1.pile_crown = 4.0;
    f.input.tjkn1.superstructure_crown = 4.0;
    f.input.wavsw.draw = yes_no_codes({2, 1, 1, 2, 2});
    f.input.land_layers[1].top = -8.0; // the first layer ends at the seabed
    ReportRun run = run_report(f);
    ASSERT_EQ(run.stop, "");
    std::string pzk = run.read("W_JOKENZ.PZK");
    const std::vector<std::string> lines = lines_of(pzk);
    EXPECT_EQ(lines.at(0), "W_JOKENZ.PZK  設計条件図");
    EXPECT_EQ(lines.at(1), "46 67");
    EXPECT_TRUE(has_line(pzk, "L 1950  600 1950 5700 0 2")); // the wall
    // With still water the tide lines start at the wall.
    EXPECT_TRUE(has_line(pzk, "L 1950  900  100  900 0 2"));
    EXPECT_TRUE(has_line(pzk, "L 1950 1200  100 1200 0 2"));
    EXPECT_TRUE(has_line(pzk, "K  250 2400   70   75    0 2"));
    EXPECT_TRUE(has_line(pzk, "D.L. -8.00"));
    EXPECT_TRUE(has_line(pzk, "矢板天端 +4.00"));
    EXPECT_TRUE(has_line(pzk, "H.W.L. +2.00"));
    // The layer that ends at the seabed lies above it: no boundary text of
    // its own; the one below gets the bottom line and both texts.
    EXPECT_FALSE(has_line(pzk, "-8.00"));
    EXPECT_TRUE(has_line(pzk, "L  100 5700 3800 5700 0 2"));
    EXPECT_TRUE(has_line(pzk, "-30.00"));

    f.input.static_water = StaticWater::Off;
    run = run_report(f);
    pzk = run.read("W_JOKENZ.PZK");
    EXPECT_TRUE(has_line(pzk, "L 3800  900  100  900 0 2"));
    EXPECT_TRUE(has_line(pzk, "L 3800 1200  100 1200 0 2"));

    // With system switch 1 the crest is the superstructure's.
    f.system_switch = 1;
    f.input.tjkn1.superstructure_crown = 4.0;
    pzk = run_report(f).read("W_JOKENZ.PZK");
    EXPECT_TRUE(has_line(pzk, "上部工天端 +4.00"));
    EXPECT_TRUE(has_line(pzk, "L 1950  600 1950 5700 0 2"));
}

// A text of the drawing: its K command's point and the text.
struct DrawnText {
    int x = 0;
    int y = 0;
    std::string text;
};

std::vector<DrawnText> drawn_texts(const std::vector<std::string>& lines) {
    std::vector<DrawnText> texts;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i - 1].rfind("K ", 0) == 0)
            texts.push_back({std::stoi(lines[i - 1].substr(1, 5)),
                             std::stoi(lines[i - 1].substr(6, 5)), lines[i]});
    return texts;
}

// Tide levels equal or a little apart (the figure's 34 m over 5100 units
// puts 0.01 m at 1.5 units, 0.3 m at 45, under a text line) over thin layers
// under the seabed, up to fifteen: every level text of a side stands clear
// of the others and reads in the order of its level from the top down, and
// the sea side's keep left of the wall at X 1950; equal levels print once,
// joined.
TEST(WaveConditionFigure, CloseTideLevelsStayLegibleAndInOrder) {
    struct Case {
        double hhwl, hwl, lwl;
        int texts;  // the tide texts printed
        int layers; // land layers, all but the first 0.1 m thick under the seabed
    };
    const Case cases[] = {
        {0.95, 0.95, 0.95, 1, 4},  {0.95, 0.95, 0.65, 2, 4}, {0.95, 0.94, 0.93, 3, 4},
        {0.95, 0.85, 0.75, 3, 4},  {0.95, 0.65, 0.35, 3, 4}, {-7.90, -7.95, -8.00, 3, 4},
        {0.95, 0.95, 0.94, 2, 15},
    };
    for (const Case& c : cases) {
        for (const StaticWater water : {StaticWater::On, StaticWater::Off}) {
            ReportFixture f;
            f.input.tjkn1.pile_crown = 4.0;
            f.input.tjkn1.superstructure_crown = 4.0;
            f.input.wavsw.draw = yes_no_codes({1, 1, 1, 2, 2});
            f.input.tjkn1.hhwl = c.hhwl;
            f.input.joken.hwl = c.hwl;
            f.input.joken.lwl = c.lwl;
            // Thin layers under the seabed crowd its other texts.
            f.input.land_layers[1].top = -8.0;
            for (int j = 2; j < c.layers; ++j) {
                f.input.land_layers[j] = f.input.land_layers[1];
                f.input.land_layers[j].top = -8.0 - 0.1 * (j - 1);
            }
            f.input.land_layer_count = c.layers;
            f.input.static_water = water;
            ReportRun run = run_report(f);
            ASSERT_EQ(run.stop, "");
            const std::string where = "H.H.W.L. " + std::to_string(c.hhwl) + ", L.W.L. " +
                                      std::to_string(c.lwl) +
                                      (water == StaticWater::On ? ", still water" : "");
            struct Level {
                double level;
                DrawnText text;
            };
            std::vector<Level> sides[2]; // the sea side, left of the wall at X 1950, and the land
            int tides = 0;
            for (const DrawnText& t : drawn_texts(lines_of(run.read("W_JOKENZ.PZK")))) {
                if (t.text.find("W.L.") != std::string::npos) ++tides;
                const std::size_t blank = t.text.rfind(' ');
                const std::string value =
                    blank == std::string::npos ? t.text : t.text.substr(blank + 1);
                // A level's text ends in its level alone (a soil table's
                // levels of a layer, "-8.00～-8.10", are not one).
                char* end = nullptr;
                const double level = std::strtod(value.c_str(), &end);
                if ((value[0] != '+' && value[0] != '-') || *end != '\0') continue;
                sides[t.x >= 1950 ? 1 : 0].push_back({level, t});
            }
            EXPECT_EQ(tides, c.texts) << where;
            // Fourteen thin layers: their constants stand in the land side's
            // table.
            if (c.layers == 15) {
                const std::vector<std::string> figure = lines_of(run.read("W_JOKENZ.PZK"));
                EXPECT_GE(std::count(figure.begin(), figure.end(), "土質定数（陸側）"), 1) << where;
            }
            // 37.5 a half-width cell, a text 70 high over its foot.
            auto right = [](const DrawnText& t) { return t.x + 37.5 * t.text.size(); };
            for (const Level& a : sides[0])
                EXPECT_LE(right(a.text), 1950.0) << a.text.text << ", " << where;
            for (const std::vector<Level>& side : sides) {
                for (const Level& a : side) {
                    for (const Level& b : side) {
                        if (&a == &b) continue;
                        const bool apart = a.text.y <= b.text.y - 70 || b.text.y <= a.text.y - 70 ||
                                           right(a.text) <= b.text.x || right(b.text) <= a.text.x;
                        EXPECT_TRUE(apart) << a.text.text << " / " << b.text.text << ", " << where;
                        if (a.level > b.level + 0.005) {
                            EXPECT_LT(a.text.y, b.text.y)
                                << a.text.text << " / " << b.text.text << ", " << where;
                        }
                    }
                }
            }
        }
    }
}

// The crest's text, moved up off a tide's line that strikes it, keeps the
// order of the levels with the tides' texts over the wall's top: nothing
// parts the two sides there, so a higher tide's text stands over it.
TEST(WaveConditionFigure, TheCrestTextKeepsTheOrderOfTheTidesOverTheWall) {
    const double crests[] = {0.90, 0.93, 0.99, 1.10};
    for (const double crest : crests) {
        ReportFixture f;
        f.input.tjkn1.pile_crown = crest;
        f.input.wavsw.draw = yes_no_codes({1, 1, 1, 2, 2});
        f.input.tjkn1.hhwl = 1.00;
        f.input.joken.hwl = 0.95;
        f.input.joken.lwl = 0.20;
        f.input.land_layers[1].top = -8.0;
        const ReportRun run = run_report(f);
        ASSERT_EQ(run.stop, "");
        const std::vector<DrawnText> texts = drawn_texts(lines_of(run.read("W_JOKENZ.PZK")));
        const auto crest_text = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) {
            return t.text.find("天端") != std::string::npos;
        });
        ASSERT_NE(crest_text, texts.end()) << crest;
        for (const DrawnText& t : texts) {
            if (t.text.find("W.L.") == std::string::npos) continue;
            const double level = std::stod(t.text.substr(t.text.rfind(' ') + 1));
            if (level > crest + 0.005) {
                EXPECT_LT(t.y, crest_text->y) << t.text << " / " << crest_text->text;
            }
        }
    }
}

// A level line of the drawing (an L command with both ends at one Y).
struct LevelLine {
    int x1 = 0;
    int x2 = 0;
    int y = 0;
};

std::vector<LevelLine> level_lines(const std::vector<std::string>& lines) {
    std::vector<LevelLine> out;
    for (const std::string& l : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && y1 == y2)
            out.push_back({std::min(x1, x2), std::max(x1, x2), y1});
    }
    return out;
}

// The crest a little under, on or over a tide level (the levels' 0.01 m is
// about 1.5 page units), with still water (the tide lines end at the wall)
// and without (they run across the whole window, over the wall's top): no
// level line runs through the crest's text, its foot a unit over the line
// it stands on at least, its head a unit under any line over it.
TEST(WaveConditionFigure, NoLevelLineRunsThroughTheCrestText) {
    const double offsets[] = {-0.40, -0.20, -0.10, -0.05, 0.0, 0.05, 0.10, 0.20, 0.40};
    for (const double offset : offsets) {
        for (const StaticWater water : {StaticWater::On, StaticWater::Off}) {
            ReportFixture f;
            f.input.tjkn1.pile_crown = 1.90;
            f.input.wavsw.draw = yes_no_codes({1, 1, 1, 2, 2});
            f.input.tjkn1.hhwl = 1.90 + offset;
            f.input.joken.hwl = 1.20;
            f.input.joken.lwl = 0.20;
            f.input.land_layers[1].top = -8.0;
            f.input.static_water = water;
            const ReportRun run = run_report(f);
            ASSERT_EQ(run.stop, "");
            const std::vector<std::string> lines = lines_of(run.read("W_JOKENZ.PZK"));
            const std::vector<DrawnText> texts = drawn_texts(lines);
            const auto crest = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) {
                return t.text.find("天端") != std::string::npos;
            });
            ASSERT_NE(crest, texts.end());
            // Fourteen half-width cells of 37.5, 70 high over its foot.
            const double left = crest->x;
            const double right = crest->x + 14 * 37.5;
            for (const LevelLine& l : level_lines(lines)) {
                if (l.x2 <= left || l.x1 >= right) continue;
                EXPECT_FALSE(l.y < crest->y + 1 && l.y > crest->y - 70 - 1)
                    << "H.H.W.L. " << f.input.tjkn1.hhwl
                    << (water == StaticWater::On ? ", still" : "") << ": the line at Y " << l.y
                    << " (" << l.x1 << " to " << l.x2 << ") through the crest text at Y "
                    << crest->y;
            }
        }
    }
}

// Equal levels print one text, the names in the order of the levels.
TEST(WaveConditionFigure, EqualTideLevelsPrintOneJoinedText) {
    ReportFixture f;
    f.input.tjkn1.pile_crown = 4.0;
    f.input.tjkn1.superstructure_crown = 4.0;
    f.input.wavsw.draw = yes_no_codes({1, 1, 1, 2, 2});
    f.input.tjkn1.hhwl = 1.5;
    f.input.joken.hwl = 1.5;
    f.input.joken.lwl = 0.2;
    f.input.land_layers[1].top = -8.0;
    const std::string pzk = run_report(f).read("W_JOKENZ.PZK");
    EXPECT_TRUE(has_line(pzk, "H.H.W.L.=H.W.L. +1.50"));
    EXPECT_TRUE(has_line(pzk, "L.W.L. +0.20"));
}

// Crest +5.00 on row 0 (0 -> 26 kN/m2), row 1 at 0.00 (26 -> 13), bottom row
// and seabed -22.00: p_max 26 over the window's 1300 units, 50 a kN/m2; 27 m
// over 2700 units, 100 a metre. The model point (-13, -8.50) sits on the
// window middle (2650, 1550): the wall at X 3300, 26 kN/m2 at X 2000, +5.00
// at Y 200, 0.00 at Y 700, -22.00 at Y 2900.
WaveBlock hand_block() {
    WaveBlock b = hwl_goda_block();
    WaveDiagram& d = b.diagram;
    d = {};
    d.count = 2;
    d.rows[0] = {-1, 5.0, 5.0, 0.0, 26.0};
    d.rows[1] = {0, 0.0, 22.0, 26.0, 13.0};
    d.rows[2] = {0, -22.0, 0.0, 0.0, 0.0};
    d.wall_top_row = 0;
    d.h_dash_row = 2;
    d.first_loaded_row = 1;
    b.common.tide_level = 0.0;
    b.forces.count = 1;
    b.forces[0] = {1, 13.0, -11.0, 11.0, 13.0, 22.0, 286.0, 3146.0};
    b.still = {};
    b.resultant = {286.0, 3146.0, 286.0, 3146.0, 11.0};
    return b;
}

ReportFixture hand_fixture() {
    ReportFixture f;
    f.input.tjkn1.pile_crown = 5.0;
    f.input.tjkn1.superstructure_crown = 5.0;
    f.input.tjkn1.construction_seabed = -22.0;
    f.input.static_water = StaticWater::Off;
    f.blocks = {hand_block()};
    return f;
}

TEST(WaveLoadFigure, DiagramWithoutStillWaterByHand) {
    const ReportRun run = run_report(hand_fixture());
    ASSERT_EQ(run.stop, "");
    const std::string pzk = run.read("HMOMNTZ0.PZK");
    const std::vector<std::string> lines = lines_of(pzk);
    EXPECT_EQ(lines.at(0), "HMOMNTZ0.PZK  波圧荷重図");
    EXPECT_EQ(lines.at(1), "46 31");
    EXPECT_TRUE(has_line(pzk, "L 3300  700 2000  700 0 2")); // 26 at 0.00 below row 0
    EXPECT_TRUE(has_line(pzk, "L 3300  200 3300  700 0 2")); // the wall beside row 0
    EXPECT_TRUE(has_line(pzk, "L 2000  700 2650 2900 0 2")); // 26 -> 13 down row 1
    EXPECT_TRUE(has_line(pzk, "L 3300  700 2650 2900 1 2")); // row kind 0: wall top to far bottom
    EXPECT_TRUE(has_line(pzk, "Y 2485 2930 2815 2930 30 20 1"));
    EXPECT_TRUE(has_line(pzk, "K 2485 3000   60   60    0 2"));
    EXPECT_TRUE(has_line(pzk, " ＷＡＶＥ "));
    // Intensities in one column: x_left 2000 less 1.5 cells and the label.
    EXPECT_TRUE(has_line(pzk, "K 1460  685   60   60    0 2"));
    EXPECT_TRUE(has_line(pzk, "   26.000kN/m\\U2 "));
    EXPECT_TRUE(has_line(pzk, "   13.000kN/m\\U2 "));
    EXPECT_TRUE(has_line(pzk, "    0.000kN/m\\U2 "));
    EXPECT_TRUE(has_line(pzk, " -22.000 "));
    // The sketch of the resultant at its fixed columns: the seabed stroke,
    // the force arrow 11 m above the seabed (Y 1800), the still-water stroke.
    EXPECT_TRUE(has_line(pzk, "L  950 2900 1400 2900 0 2"));
    EXPECT_TRUE(has_line(pzk, "Y  950 1800 1400 1800 30 20 1"));
    EXPECT_TRUE(has_line(pzk, "Y 1040 2900 1040 1800 30 20 2"));
    EXPECT_TRUE(has_line(pzk, "L  190  700  920  700 0 2"));
}

TEST(WaveLoadFigure, DiagonalAndDashedSidesFollowTheRows) {
    ReportFixture f = hand_fixture();
    f.blocks[0].diagram.rows[1].kind = 1; // far top to the wall at the bottom
    f.blocks[0].diagram.wall_top_row = 1; // row 0 stands above the wall top
    const std::string pzk = run_report(f).read("HMOMNTZ0.PZK");
    EXPECT_TRUE(has_line(pzk, "L 2000  700 3300 2900 1 2"));
    EXPECT_FALSE(has_line(pzk, "L 3300  700 2650 2900 1 2"));
    EXPECT_TRUE(has_line(pzk, "L 3300  200 3300  700 1 2"));
    EXPECT_TRUE(has_line(pzk, "L 3300  700 2000  700 1 2"));
    EXPECT_TRUE(has_line(pzk, "L 2000  700 2650 2900 0 2"));

    // No h' row (-1) names no segment below it: the outline stays solid.
    f = hand_fixture();
    f.blocks[0].diagram.h_dash_row = -1;
    const std::string open_bottom = run_report(f).read("HMOMNTZ0.PZK");
    EXPECT_TRUE(has_line(open_bottom, "L 2000  700 2650 2900 0 2"));
}

// With p_s 47 the value range is 73 over 2600 - 1140 units: 20 a kN/m2. The
// triangle's model point (-23.5) sits at 900 + 570 + 470 = 1940, so it spans
// X 1470 to 2410; the wave diagram's (-13) at 1940 + 470 + 570 + 260 = 3240,
// which puts the wall at 3500. Both keep 100 units a metre about -8.50.
TEST(WaveLoadFigure, StillWaterTriangleBesideTheDiagram) {
    ReportFixture f = hand_fixture();
    f.input.static_water = StaticWater::On;
    f.blocks[0].still = {0, 15.667, -14.667, 7.333, 47.0, 22.0, 517.0, 3791.0};
    const ReportRun run = run_report(f);
    ASSERT_EQ(run.stop, "");
    const std::string pzk = run.read("HMOMNTZ0.PZK");
    EXPECT_TRUE(has_line(pzk, "L 2410 2900 1470 2900 0 2"));
    EXPECT_TRUE(has_line(pzk, "L 2410  700 2410 2900 0 2"));
    EXPECT_TRUE(has_line(pzk, "L 2410  700 1470 2900 0 2"));
    EXPECT_TRUE(has_line(pzk, "L 3500  200 3500  700 0 2"));
    EXPECT_TRUE(
        has_line(pzk, "L 3500  700 2980  700 0 2")); // 26 at 0.00: the same Y as the triangle's top
    EXPECT_TRUE(has_line(pzk, "   47.000kN/m\\U2 "));
    // The sketch moves left of the triangle.
    EXPECT_TRUE(has_line(pzk, "L  330 2900  780 2900 0 2"));
    EXPECT_TRUE(has_line(pzk, "L    0  700  730  700 0 2"));
}

// The sketch with the tide level within a text height of the resultant's
// level (-11.00 at Y 1800). Each text that a close stroke or mark would
// strike leaves its stroke away from the close level, hanging under its own
// stroke (its head a unit or more under it), and the others stay where the
// columns put them.
TEST(WaveLoadFigure, SketchTextsLeaveTheirStrokesAwayFromACloseTideLevel) {
    // Without still water, the H.W.L. at -11.60 (Y 1860), 0.6 m under the
    // resultant: the resultant's stroke (X 620 to 920, Y 1800) ran through
    // the tide text's box (X 410 to 890, Y 1785 to 1845). It hangs under its
    // own stroke: its head at 1860, its foot at 1920.
    ReportFixture f = hand_fixture();
    f.blocks[0].common.tide_level = -11.6;
    std::string pzk = run_report(f).read("HMOMNTZ0.PZK");
    EXPECT_TRUE(has_line(pzk, "L  190 1860  920 1860 0 2"));
    EXPECT_TRUE(has_line(pzk, "K  410 1920   60   60    0 0"));
    EXPECT_FALSE(has_line(pzk, "K  410 1845   60   60    0 0"));
    EXPECT_TRUE(has_line(pzk, "H.W.L.  -11.600m"));
    EXPECT_TRUE(has_line(pzk, "K  950 1785   60   60    0 0")); // P on its arrow
    EXPECT_TRUE(has_line(pzk, "K  620 1785   60   60    0 0")); // -11.000 on its stroke

    // With still water, the H.W.L. at -10.50 (Y 1750), 0.5 m over the
    // resultant: the tide stroke (X 0 to 730) ran through the P text (X 360
    // to 780, Y 1725 to 1785) and the resultant's level text, which the tide
    // mark (X 30 to 180) covered too. The P text hangs under its arrow past
    // the lever arm's tip (its right side reaches X 430 at Y 1830) and the
    // force arrow's head (down to Y 1810), a blank off the arm: moved 90
    // right and 90 down. The
    // level text hangs under its stroke, its head half a text height under
    // the mark's foot (Y 1780): 90 down. The tide text stays.
    f.input.static_water = StaticWater::On;
    f.blocks[0].common.tide_level = -10.5;
    f.blocks[0].still = {0, 15.667, -14.667, 7.333, 47.0, 22.0, 517.0, 3791.0};
    pzk = run_report(f).read("HMOMNTZ0.PZK");
    EXPECT_TRUE(has_line(pzk, "L    0 1750  730 1750 0 2"));
    EXPECT_TRUE(has_line(pzk, "K  420 1875   60   60    0 0"));
    EXPECT_TRUE(has_line(pzk, " P= 286.000kN/m"));
    EXPECT_TRUE(has_line(pzk, "K    0 1875   60   60    0 0"));
    EXPECT_TRUE(has_line(pzk, " -11.000m"));
    EXPECT_TRUE(has_line(pzk, "K  220 1735   60   60    0 0"));
    EXPECT_TRUE(has_line(pzk, "H.W.L.  -10.500m"));

    // With still water, the H.W.L. at -11.20 (Y 1820), 0.2 m under the
    // resultant: the resultant's stroke and the force arrow run along the
    // tide text's foot. The lever arm (X 420) runs through the blanks between
    // "H.W.L." and its value (X 400 to 460) wherever the text stands in its
    // column: the text hangs under its stroke in the same column rather than
    // moving along past the arm, its head (1835) half a text height under
    // the resultant's stroke.
    f.blocks[0].common.tide_level = -11.2;
    pzk = run_report(f).read("HMOMNTZ0.PZK");
    EXPECT_TRUE(has_line(pzk, "L    0 1820  730 1820 0 2"));
    EXPECT_TRUE(has_line(pzk, "K  220 1895   60   60    0 0"));
    EXPECT_TRUE(has_line(pzk, "H.W.L.  -11.200m"));
}

} // namespace
} // namespace wtn::test
