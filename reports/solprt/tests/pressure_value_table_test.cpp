// The earth-pressure figure's table of values by level: where it may stand
// beside a diagram, and how a table too tall for the free room is set.
#include "pressure_value_table.h"

#include "current_folder.h"
#include "drawing_file.h"
#include "figure_placement.h"
#include "program_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wtn {
namespace {

// A passive diagram's layer: the wall upright at x 1000, the outline from
// 200 units out at the top (y 0) to 800 units out at the foot (y 1000).
// Beside the sloping outline, outside it, is free room, though it lies in
// the layer's bounding box.
TEST(PressureValueTable, ABoxMeetsADiagramOnlyWithinItsOutline) {
    const DiagramStrip strip{1000.0, {{800.0, 0.0}, {200.0, 1000.0}}};
    const DiagramStrip level{1000.0, {{600.0, 500.0}, {400.0, 500.0}}};
    struct Case {
        const char* what;
        const DiagramStrip& strip;
        LabelBox box;
        bool meets;
    };
    const Case cases[] = {
        {"over the slope near the top", strip, {100.0, 600.0, 200.0, 0.0}, false},
        {"inside the fill", strip, {700.0, 900.0, 600.0, 500.0}, true},
        {"across the outline near the foot", strip, {100.0, 300.0, 1000.0, 900.0}, true},
        {"above the layer", strip, {100.0, 900.0, -10.0, -200.0}, false},
        {"beyond the wall", strip, {1010.0, 1500.0, 600.0, 500.0}, false},
        {"across a level outline", level, {300.0, 450.0, 520.0, 480.0}, true},
        {"past a level outline's end", level, {100.0, 350.0, 520.0, 480.0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box_meets_strip(c.box, c.strip), c.meets) << c.what;
}

// Forty boundaries (42 lines, about 4,400 units) in a band whose free part
// is 2,900 units tall: the table cannot stand whole, so it stands in two
// columns side by side under its one heading, clear of the ink. With no
// free room at all, it is drawn where wanted and the figure told crowded.
TEST(PressureValueTable, ATallTableStandsInColumnsUnderOneHeading) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    std::vector<PressureTableRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({-0.5 * i, 10.0 + i, i % 2 == 0 ? 10.0 + i : 12.0 + i});
    const std::vector<std::string> lines = pressure_table_lines("主働土圧強度", "pa", rows);
    auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    };
    const LabelBox taken_top{0, 3900, 3000, 300};
    for (const bool room : {true, false}) {
        FigureKit kit;
        kit.text_height = 70;
        kit.text_width = 75;
        kit.frame = {0, 0, 3900, 0, 300, 5900};
        FigureInk ink;
        add_frame_ink(ink, kit, false);
        ink.text_gap = 18.75;
        add_ink_box(ink, room ? taken_top : LabelBox{0, 3900, 5900, 300});
        kit.ink = &ink;
        PressureTableRoom where;
        where.near = {2000.0, 3100.0};
        where.side = LabelSide::right;
        where.x_most = 3900.0;
        bool placed = false;
        {
            DrawingFile file("T.PZK", "t", 46, 67);
            placed = place_pressure_value_table(file, kit, lines, where, TableReach::whole_band);
            if (!placed) draw_crowded_pressure_value_table(file, kit, lines, where);
            file.close();
        }
        const std::string drawn = folder.read("T.PZK");
        EXPECT_EQ(count(drawn, "主働土圧強度"), 1) << room;
        EXPECT_EQ(count(drawn, lines[1]), room ? 2 : 1) << room;
        for (std::size_t i = 2; i < lines.size(); ++i)
            EXPECT_EQ(count(drawn, lines[i]), 1) << lines[i];
        EXPECT_EQ(placed, room);
        EXPECT_EQ(ink.crowded, room ? 0 : 1);
        if (room) {
            EXPECT_FALSE(boxes_overlap(ink.boxes.back(), taken_top));
        }
    }
}

} // namespace
} // namespace wtn
