#include "area_numbers.h"
#include "drawing_file.h"
#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_kit.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "program_stop.h"
#include "soil_table.h"

#include "current_folder.h"
#include "program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace wtn {
namespace {

std::string command_lines(const std::string& file) {
    // Drops the heading and size lines.
    std::size_t at = file.find("\r\n");
    at = file.find("\r\n", at + 2);
    return file.substr(at + 2);
}

FigureKit full_page_kit(bool landscape) {
    FigureKit kit;
    set_sheet_stage(kit, landscape);
    if (landscape)
        kit.frame = {0, kTitleBandDepth, kFrameWidth, kFrameHeight, 0, 0};
    else
        kit.frame = {0, 0, kFrameWidth, 0, kTitleBandDepth, kFrameHeight};
    return kit;
}

// A portrait kit without a frame, its texts 60 by 60, keeping its ink in ink:
// the area numbers' tests.
FigureKit number_kit(FigureInk& ink) {
    FigureKit kit = full_page_kit(false);
    kit.frame = {};
    kit.text_height = 60;
    kit.text_width = 60;
    kit.ink = &ink;
    return kit;
}

TEST(DrawingFile, HeadingSizeLineAndEveryCommandForm) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    DrawingFile file("HENI_Z.PZK", "変位図", 46, 30);
    file.line(-5, 12345, 1.9, -0.9, 1, 2);
    file.arrow(0, 0, 100, 0, 1);
    file.angle_mark(10, 20, 30, 40, 50, 60, 2);
    file.text(1, 2, 60, 60, 90, AngleField::padded, 0, "Kで始まる行");
    file.text(1, 2, 60, 60, 90, AngleField::plain, 2, "K 1 2 3");
    file.close();
    EXPECT_EQ(folder.read("HENI_Z.PZK"), "HENI_Z.PZK  変位図\r\n"
                                         "46 30\r\n"
                                         "L   -5 12345    1    0 1 2\r\n"
                                         "Y    0    0  100    0 30 20 1\r\n"
                                         "P   10   20   30   40   50   60 2\r\n"
                                         "K    1    2   60   60   90 0\r\n"
                                         "Kで始まる行\r\n"
                                         "K    1    2   60   60 90 2\r\n"
                                         "K 1 2 3\r\n");
}

TEST(DrawingFile, ACoordinateThatIsNoNumberOrBeyondThirtyTwoBitsStops) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    DrawingFile file("KHKSKC.PZK", "横抵抗定数表", 46, 29);
    EXPECT_THROW(file.line(std::nan(""), 0, 0, 0, 0, 2), ProgramStop);
    EXPECT_THROW(file.line(0, 3.0e9, 0, 0, 0, 2), ProgramStop);
    EXPECT_THROW(file.line(0, std::numeric_limits<double>::infinity(), 0, 0, 0, 2), ProgramStop);
}

TEST(FigureFrame, LandscapeAndUprightFrames) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    {
        DrawingFile file("L.PZK", "t", 46, 67);
        draw_figure_frame(file, full_page_kit(true), "外力荷重図", true);
        file.close();
    }
    EXPECT_EQ(command_lines(folder.read("L.PZK")), "Q    0 5900 3900    0 0 3\r\n"
                                                   "L  300 5900  300    0 0 3\r\n"
                                                   "K  225 5800  150  150 90 3\r\n"
                                                   "外力荷重図\r\n");
    {
        DrawingFile file("U.PZK", "t", 46, 67);
        draw_figure_frame(file, full_page_kit(false), "設計条件図", false);
        file.close();
    }
    EXPECT_EQ(command_lines(folder.read("U.PZK")), "Q    0    0 3900 5900 0 3\r\n"
                                                   "L    0  300 3900  300 0 3\r\n"
                                                   "K  100  225  150  150 0 3\r\n"
                                                   "設計条件図\r\n");
}

TEST(SheetStage, LandscapeTurnsAPagePointOntoTheSheet) {
    const FigureKit kit = full_page_kit(true);
    const PagePoint p = to_sheet(kit, 1000, 250);
    EXPECT_NEAR(p.x, 250, 1e-9);
    EXPECT_NEAR(p.y, 4900, 1e-9);
}

// The points of a thin-layered diagram, 20 units apart down an outline
// that a line of the figure crosses where the labels are wanted: every
// label stands clear of the line and of every other label, and each leader
// starts beside its own point.
TEST(ValueLabel, LabelsOfCrowdedPointsEachFindAClearPlaceTiedToTheirOwnPoint) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    FigureKit kit;
    kit.text_height = 60;
    kit.text_width = 60;
    set_sheet_stage(kit, false);
    kit.frame = FigureFrame{0, 0, kFrameWidth, 0, kTitleBandDepth, kFrameHeight};
    DrawingFile file("V.PZK", "t", 46, 67);
    const FigureInkScope scope(kit, false);
    sheet_line(file, kit, 1000, 1900, 1000, 2200);
    sheet_line(file, kit, 1150, 1950, 1150, 2150);
    std::vector<ValueLabel> labels;
    for (int k = 0; k < 4; ++k) {
        const PagePoint anchor{1000.0, 2000.0 + 20.0 * k};
        const std::string t = format_text(" p=%6.3lf ", 10.0 + k);
        const std::string second = k == 1 ? format_text(" p=%6.3lf ", 5.0) : t;
        labels.push_back({anchor, value_label_beside(kit, anchor, t, LabelSide::right), t, second,
                          LabelSide::right});
    }
    const std::size_t lines_before = kit.ink->lines.size();
    draw_value_labels(file, kit, labels);
    file.close();
    // Five texts (one label of two lines), each clear of the two lines and of
    // the others.
    const std::vector<LabelBox>& boxes = kit.ink->boxes;
    ASSERT_EQ(boxes.size(), 5U);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = 0; j < lines_before; ++j)
            EXPECT_FALSE(line_strikes_box(kit.ink->lines[j], boxes[i])) << i;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes_overlap(boxes[i], boxes[j])) << i << " " << j;
    }
    // Each label's leader (drawn after its underline) starts half a cell
    // right of its own point.
    const std::string pzk = command_lines(folder.read("V.PZK"));
    for (int k = 0; k < 4; ++k)
        EXPECT_NE(pzk.find(format_text("L 1030 %4d", 2000 + 20 * k)), std::string::npos) << k;
}

// A figure without ink has its labels where they are wanted: a two-line
// label with its second text under the underline, a one-line label left of
// its point.
TEST(ValueLabel, DifferingTextsGiveATwoLineLabel) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    FigureKit kit;
    kit.text_height = 60;
    kit.text_width = 60;
    DrawingFile file("V.PZK", "t", 46, 67);
    const PagePoint right{1000, 2000};
    const PagePoint left{100, 4000};
    draw_value_labels(file, kit,
                      {{right, value_label_beside(kit, right, "12.5", LabelSide::right), "12.5",
                        "3.0", LabelSide::right},
                       {left, value_label_beside(kit, left, "7.0", LabelSide::left), "7.0", "7.0",
                        LabelSide::left}});
    file.close();
    // Label right of (1000, 2000): underline from x = 1000 + 1.5 w = 1090.
    EXPECT_EQ(command_lines(folder.read("V.PZK")), "K 1090 1985   60   60    0 2\r\n12.5\r\n"
                                                   "L 1090 2000 1210 2000 0 2\r\n"
                                                   "L 1030 2000 1060 2000 0 2\r\n"
                                                   "L 1060 2000 1090 2000 0 2\r\n"
                                                   "K 1090 2075   60   60    0 2\r\n3.0\r\n"
                                                   "K  -80 3985   60   60    0 2\r\n7.0\r\n"
                                                   "L   10 4000  -80 4000 0 2\r\n"
                                                   "L   70 4000   40 4000 0 2\r\n"
                                                   "L   40 4000   10 4000 0 2\r\n");
}

TEST(SoilLabel, ALayerWithoutALowerLineIsLabelledBelowItsTopWhateverItsY) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    FigureKit kit;
    kit.page_scale = 100;
    InputRecord input;
    input.land_layers[0].wet_weight = 18;
    input.land_layers[0].submerged_weight = 10;
    input.land_layers[0].friction_angle = 30;
    input.sea_layers[1].cohesion = 20;
    input.sea_layers[1].cohesion_increase = 1.5;
    DrawingFile file("S.PZK", "t", 46, 67);
    // The lower line's Y happens to be 999: still an ordinary line.
    draw_soil_label(file, kit, input, SoilSide::land, 0, {600, 800, 500, 999, true});
    draw_soil_label(file, kit, input, SoilSide::sea, 1, {600, 999, 700, 0, false});
    file.close();
    EXPECT_EQ(command_lines(folder.read("S.PZK")),
              // land: x 500 + 2.5 x 75, y (800 + 999) / 2 + 35
              "K  687  934   70   75    0 2\r\n"
              "γ =  18.000,γ'=  10.000,φ =30.0ﾟ\r\n"
              // sea, cohesive: x 600 + 375, centre 999 + 250
              "K  975 1231   70   75    0 2\r\n"
              "γ =   0.000,γ'=   0.000\r\n"
              "K  975 1336   70   75    0 2\r\n"
              "ｃ =   1.500・Ｚ+  20.000\r\n");
}

// A side's table lists its layers in the order given, a cohesive layer's
// second line under its first, and the levels of a layer whose number the
// figure could not hold; numbers past the circled figures print bracketed.
TEST(SoilTable, ListsLayersInOrderWithTheLevelsOfThoseNotNumbered) {
    InputRecord input;
    input.land_layers[2].wet_weight = 18;
    input.land_layers[2].friction_angle = 30;
    input.land_layers[3].cohesion = 20;
    input.land_layers[5].friction_angle = 35;
    std::vector<SideSoilLayer> layers(3);
    layers[0] = {2, 1, {}, 1.0, -1.0};
    layers[1] = {3, 2, {}, -1.0, -2.5};
    layers[2] = {5, 21, {}, -2.5, -3.0};
    std::vector<PlacedLayerNumber> numbers(3);
    numbers[0].drawn = true;
    numbers[1].drawn = false;
    numbers[2].drawn = true;
    const std::vector<SoilTableLine> lines =
        soil_table_lines(input, SoilSide::land, layers, numbers);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", "土質定数（陸側）"},
        {"①", "γ =  18.000,γ'=   0.000,φ =30.0ﾟ"},
        {"②", "γ =   0.000,γ'=   0.000"},
        {"", "ｃ =   0.000・Ｚ+  20.000"},
        {"", "-1.00～-2.50"},
        {"(21)", "γ =   0.000,γ'=   0.000,φ =35.0ﾟ"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].number, expected[i].first) << i;
        EXPECT_EQ(lines[i].text, expected[i].second) << i;
    }
    EXPECT_EQ(layer_number_text(20), "⑳");
}

// A layer too thin for its label goes to its side's table. A table with no
// free room of its size anywhere in the figure tells the figure it is
// crowded (it is then drawn again on a smaller section); with room, it
// stands clear and the figure is not crowded.
TEST(SoilTable, ATableWithNoFreeRoomTellsTheFigureItIsCrowded) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    InputRecord input;
    input.land_layers[1].wet_weight = 18;
    input.land_layers[1].friction_angle = 30;
    // Forty units thick: neither its label nor its number fits.
    const SideSoilLayer thin{1, 1, {600, 3000, 600, 3040, true, 500, 3800}, 1.0, 0.6};
    for (const bool taken : {false, true}) {
        FigureKit kit;
        kit.text_height = 70;
        kit.text_width = 75;
        kit.frame = {0, 0, 3900, 0, 300, 5900};
        FigureInk ink;
        add_frame_ink(ink, kit, false);
        ink.text_gap = 18.75;
        if (taken) add_ink_box(ink, {0, 3900, 5900, 300});
        kit.ink = &ink;
        DrawingFile file("T.PZK", "t", 46, 67);
        draw_side_soil_labels(file, kit, input, SoilSide::land, {thin},
                              SoilTableRoom{0.0, 3900.0, true});
        file.close();
        EXPECT_EQ(ink.crowded, taken ? 1 : 0) << (taken ? "every place taken" : "free room");
        EXPECT_NE(folder.read("T.PZK").find("土質定数（陸側）"), std::string::npos);
    }
}

// An area's number in a thin strip between two level lines 90 apart, the
// text of the strip's level (or the number of the area before) ending right
// where the number is centred: printed there, the two read as one ("+2.100"
// and "5" as "+2.1005", "4" and "5" as "45"). The lines keep the number from
// moving up or down; it moves right along the strip until two blank cells
// (60) stand between them: one blank reads as one entry ("4 5"). Where a
// value further along leaves no such room it stands over the strip's upper
// line, tied to its centre by a leader that crosses the line (not past the
// value, untied, where nothing would tell which area it numbers).
TEST(AreaNumber, KeepsClearOfTheTextBesideItOnItsLine) {
    struct Case {
        const char* what;
        const char* before; // ends at X 985, where the number starts
        double after_x;     // where a value 300 wide further along starts
        const char* number; // its K command and text, after a leader when it has one
    };
    const Case cases[] = {
        {"a level's text before it", " +2.100", 3000, "K 1045 2030   60   60    0 2\r\n5\r\n"},
        {"the number before it", "4", 3000, "K 1045 2030   60   60    0 2\r\n5\r\n"},
        {"a value 65 after it", "4", 1080,
         "L 1000 2000 1000 1932 0 2\r\nK  985 1910   60   60    0 2\r\n5\r\n"},
        {"a value just after it", "4", 1020,
         "L 1000 2000 1000 1932 0 2\r\nK  985 1910   60   60    0 2\r\n5\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramFolder folder(false);
        test::CurrentFolder here(folder);
        FigureInk ink;
        FigureKit kit = number_kit(ink);
        DrawingFile file("N.PZK", "t", 46, 67);
        sheet_line(file, kit, 700, 1960, 3500, 1960);
        sheet_line(file, kit, 700, 2050, 3500, 2050);
        const double before_x = 985 - 30.0 * static_cast<double>(std::strlen(c.before));
        sheet_text(file, kit, before_x, 2030, c.before);
        sheet_text(file, kit, c.after_x, 2030, "12.345kN/m");
        // Centred on (1000, 2000): the number's box 985..1015, 1970..2030.
        draw_area_number(file, kit, {1000, 2000}, "5", 1.0);
        file.close();
        const std::string lines = command_lines(folder.read("N.PZK"));
        EXPECT_NE(lines.find(c.number), std::string::npos) << lines;
    }
}

// A net label's leader starting 3 units inside the right side of an area's
// number, where the digit's strokes are: the number moves off it, keeping a
// blank from the leader's start. With no other line about (no closed area
// round it), it stays within a label's near reach of the line, which it
// names: here along the leader, under it (90 right), not three steps
// straight down, where it would stand by nothing.
TEST(AreaNumber, ALineEndingInsideItsSideMovesIt) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    FigureInk ink;
    FigureKit kit = number_kit(ink);
    DrawingFile file("N.PZK", "t", 46, 67);
    sheet_line(file, kit, 1012, 1990, 3000, 2210);
    draw_area_number(file, kit, {1000, 2000}, "4", 1.0);
    file.close();
    EXPECT_EQ(command_lines(folder.read("N.PZK")), "L 1012 1990 3000 2210 0 2\r\n"
                                                   "K 1075 2075   60   60    0 2\r\n4\r\n");
}

// An area thinner than its number (a sliver of wave pressure 26 units wide
// between its outline and the wall): the digit, 30 wide, stood there with
// both lines 2 units inside its sides, the outline striking it. It stands
// outside, away from the wall, with a leader from the area's centre that
// stops a blank (22) short of it and ends half a cell (15) and more off the
// outline (25): a leader stopping at a line reads as tied to the line. The
// leader slants: a level one, among a figure's level lines, reads as one.
// The sliver's drawing: its outline and the wall, 26 units apart, its
// centre between them; commands() the drawing's lines after those two.
struct SliverDrawing {
    test::ProgramFolder folder{false};
    test::CurrentFolder here{folder};
    FigureInk ink;
    FigureKit kit = number_kit(ink);
    DrawingFile file{"N.PZK", "t", 46, 67};
    const FigurePoint centre{1002, 2000};

    SliverDrawing() {
        sheet_line(file, kit, 989, 1500, 989, 2500);
        sheet_line(file, kit, 1015, 1500, 1015, 2500);
    }
    std::string commands() {
        file.close();
        const std::string sides = "L  989 1500  989 2500 0 2\r\nL 1015 1500 1015 2500 0 2\r\n";
        const std::string lines = command_lines(folder.read("N.PZK"));
        EXPECT_TRUE(lines.starts_with(sides)) << lines;
        return lines.substr(std::min(sides.size(), lines.size()));
    }
};

TEST(AreaNumber, AnAreaThinnerThanItsNumberHasItOutsideWithALeader) {
    SliverDrawing d;
    draw_area_number(d.file, d.kit, d.centre, "4", -1.0);
    EXPECT_EQ(d.commands(), "L 1002 2000  964 1990 0 2\r\n"
                            "K  912 1985   60   60    0 2\r\n4\r\n");
}

// The same sliver with the centre of the next area 45 left of it, where its
// number stood outside: that place is the next area's, for its number (a
// digit's box about the centre) or the start of its leader, and the number
// stands up and off it, its leader passing over that box, not through it.
TEST(AreaNumber, ANumberOutsideItsAreaKeepsOffTheCentreOfAnother) {
    SliverDrawing d;
    const FigurePoint next{957, 2000};
    draw_area_number(d.file, d.kit, d.centre, "4", -1.0, {d.centre, next});
    EXPECT_EQ(d.commands(), "L 1002 2000  973 1962 0 2\r\n"
                            "K  927 1940   60   60    0 2\r\n4\r\n");
}

// An area whose centre stands just under a level's text written in it: the
// number centred there, or a quarter line lower where the text's blank first
// lets it stand, is less than half a line under the text and reads as its
// lowered digits ("+2.1" over "5" as "+2.1₅"). It stands in its area (no
// leader) half a line or more under the text, or two blank cells beside it.
TEST(AreaNumber, StandsNoCloserThanHalfALineUnderATextBesideIt) {
    test::ProgramFolder folder(false);
    test::CurrentFolder here(folder);
    FigureInk ink;
    FigureKit kit = number_kit(ink);
    DrawingFile file("N.PZK", "t", 46, 67);
    sheet_line(file, kit, 800, 1800, 1200, 1800);
    sheet_line(file, kit, 1200, 1800, 1200, 2200);
    sheet_line(file, kit, 1200, 2200, 800, 2200);
    sheet_line(file, kit, 800, 2200, 800, 1800);
    const LabelBox text = text_box(kit, 940, 1962, "+2.1");
    sheet_text(file, kit, 940, 1962, "+2.1");
    draw_area_number(file, kit, {1000, 2000}, "5", 1.0);
    file.close();
    std::istringstream lines(command_lines(folder.read("N.PZK")));
    int strokes = 0;
    LabelBox number{};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        char kind = 0;
        double x = 0.0;
        double y = 0.0;
        in >> kind >> x >> y;
        if (kind == 'L') ++strokes;
        std::string written;
        if (kind == 'K' && std::getline(lines, written) && written.starts_with("5"))
            number = text_box(kit, x, y, "5");
    }
    ASSERT_GT(number.right, number.left) << "no number written";
    EXPECT_EQ(strokes, 4) << "a leader drawn";
    const double across = std::max(number.upper - text.lower, text.upper - number.lower);
    const double apart = std::max(number.left - text.right, text.left - number.right);
    EXPECT_TRUE(across >= blanks::kNumberOverTextLines * kit.text_height ||
                apart >= blanks::kNumberToTextCells * label_width(kit, 1))
        << "across " << across << ", apart " << apart;
}

// A number whose nearest place is across the wall closing its diagram, or
// across a level line into the next layer, reads as the other side's or the
// other layer's: it takes a place its leader reaches without crossing them
// where one is clear, however further off. The wall (x 989) closes the
// diagram on the left, its areas' open side right (away_x +1).
TEST(AreaNumber, ALeaderCrossesTheWallOrALevelLineOnlyWhereNoPlaceIsClearOtherwise) {
    struct Case {
        const char* what;
        std::vector<InkLine> lines;  // the wall, level lines, outlines
        std::vector<LabelBox> texts; // written as "+1.500", its box's left and foot
        FigurePoint centre;
    };
    const Case cases[] = {
        // A sliver along the wall, a column of texts right of it by its
        // centre: the nearest place is left of the wall.
        {"the wall",
         {{{989, 1500}, {989, 2500}}, {{1015, 1500}, {1015, 2500}}},
         {{1045, 0, 1920, 0}, {1045, 0, 1990, 0}, {1045, 0, 2060, 0}, {1045, 0, 2130, 0}},
         {1002, 2000}},
        // A strip between two level lines, closed on the right by a slanting
        // outline, layers over and under it: the nearest places are over and
        // under the lines. (Over the figure's outermost line, a number's
        // leader crossing it is its one way in, and a fault of none.)
        {"a level line",
         {{{989, 1500}, {989, 2500}},
          {{989, 1800}, {1400, 1800}},
          {{989, 2200}, {1400, 2200}},
          {{989, 1975}, {1400, 1975}},
          {{989, 2035}, {1450, 2035}},
          {{1400, 1975}, {1450, 2035}}},
         {},
         {1100, 2005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramFolder folder(false);
        test::CurrentFolder here(folder);
        FigureInk ink;
        FigureKit kit = number_kit(ink);
        DrawingFile file("N.PZK", "t", 46, 67);
        for (const InkLine& l : c.lines)
            sheet_line(file, kit, l.a.x, l.a.y, l.b.x, l.b.y);
        for (const LabelBox& t : c.texts)
            sheet_text(file, kit, t.left, t.lower, "+1.500");
        draw_area_number(file, kit, c.centre, "5", 1.0);
        file.close();
        std::istringstream lines(command_lines(folder.read("N.PZK")));
        std::vector<InkLine> strokes;
        bool written = false;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream in(line);
            char kind = 0;
            InkLine l{};
            in >> kind >> l.a.x >> l.a.y >> l.b.x >> l.b.y;
            if (kind == 'L') strokes.push_back(l);
            std::string text;
            if (kind == 'K' && std::getline(lines, text) && text.starts_with("5")) written = true;
        }
        ASSERT_TRUE(written) << "no number written";
        ASSERT_EQ(strokes.size(), c.lines.size() + 1) << "no leader drawn";
        const InkLine& leader = strokes.back();
        for (const InkLine& l : c.lines) {
            const bool across_wall = l.a.x == l.b.x && l.a.x < c.centre.x;
            if (!across_wall && l.a.y != l.b.y) continue;
            const InkLine way{{static_cast<double>(c.centre.x), static_cast<double>(c.centre.y)},
                              leader.b};
            EXPECT_FALSE(segments_cross(way, l))
                << "leader to " << leader.b.x << "," << leader.b.y << " across the line from "
                << l.a.x << "," << l.a.y;
        }
    }
}

} // namespace
} // namespace wtn

namespace wtn {

// A stack of strips of thin layers (8 units apart, the two triangles of
// each strip with centres near the wall and further out) has its numbers
// on the band past the level texts (from 1500 on): every number on the
// wall's far side of nothing, each level with its own centre, in their
// order from the wall outward and two blank cells apart (and the lines' cut
// blanks, where the band has room), none through the level text in the way;
// a band ending short leaves the last numbers to the placement about their
// centres, and an area that is not thin (its band ending before from_x) has
// none.
TEST(AreaNumber, NumbersOfAStackOfThinAreasStandOnTheirBandsInOrder) {
    FigureInk ink;
    const FigureKit kit = number_kit(ink);
    std::vector<FigurePoint> centres;
    std::vector<std::string> numbers;
    for (int k = 0; k < 8; ++k) {
        centres.push_back({k % 2 == 0 ? 1100 : 1300, 2000 + 4 * k});
        numbers.push_back(std::to_string(k + 1));
    }
    const double from = 1500.0;
    const LabelBox level_text{1600.0, 1870.0, 2010.0, 1950.0};
    std::vector<double> ends(centres.size(), 4000.0);
    ends[0] = 1000.0; // not thin
    const auto places = band_number_places(kit, centres, numbers, ends, from, {level_text});
    ASSERT_EQ(places.size(), centres.size());
    EXPECT_FALSE(places[0]);
    const double blank = 2.0 * label_width(kit, 1);
    double right = 0.0;
    for (std::size_t k = 1; k < places.size(); ++k) {
        ASSERT_TRUE(places[k]) << k;
        const LabelBox& b = places[k]->box;
        EXPECT_GE(b.left, from);
        EXPECT_NEAR(0.5 * (b.upper + b.lower), centres[k].y, 1.0) << k;
        EXPECT_TRUE(b.left >= level_text.right + blank || b.right + blank <= level_text.left);
        // With room, the lines cut round two neighbours run on between
        // them a blank's length, no stub reading as a colon.
        if (k > 1) {
            EXPECT_GE(b.left, right + blank + 2.0 * line_text_blank(kit)) << k;
        }
        right = b.right;
    }
    // The same band ending where four numbers fit so: they close up to two
    // blank cells apart rather than leave one to the placement.
    ends.assign(centres.size(), places[4]->box.right + 1.0);
    ends[0] = 1000.0;
    const auto short_band = band_number_places(kit, centres, numbers, ends, from, {level_text});
    EXPECT_FALSE(short_band[0]);
    for (std::size_t k = 1; k <= 4; ++k)
        ASSERT_TRUE(short_band[k]) << k;
    EXPECT_LT(short_band[4]->box.left, places[4]->box.left);
    EXPECT_GE(short_band[3]->box.left - short_band[2]->box.right, blank - 1.0);
}

} // namespace wtn
