#include "figure_placement.h"

#include "ink_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace wtn {
namespace {

// Text 70 high, a half-width cell 37.5 wide: the six-cell label "+12.50" is
// 225 wide and stands on its Y, 70 high (80.5 with the room of a raised
// character, as in "kN/m\U2"); every box is tested 4 inside its edges.
FigureKit label_kit() {
    FigureKit kit;
    kit.text_height = 70;
    kit.text_width = 75;
    return kit;
}

// A text anywhere in a region is judged against the ink about the region
// as against the whole figure's ink: lines crossing into the region from
// afar, a text a blank beside its edge and reserved room all still count;
// what lies wholly away from it is left out.
TEST(FigurePlacement, TheInkAboutARegionJudgesATextThereAsTheWholeInkDoes) {
    const FigureKit kit = label_kit();
    FigureInk ink;
    add_frame_ink(ink, kit, false);
    ink.text_gap = 18.75;
    add_ink_line(ink, 0, 1500, 3000, 2300);     // a slope from far left into the region
    add_ink_line(ink, 1500, 100, 1500, 5000);   // a wall through it top to bottom
    add_ink_line(ink, 100, 4000, 3000, 4000);   // a level far below it
    add_ink_box(ink, {1700, 1900, 2020, 1950}); // a text just beyond its right edge
    add_ink_box(ink, {200, 400, 4500, 4430});   // a text far below it
    ink.reserved.push_back({1100, 1200, 1900, 1850});
    const LabelBox region{1000, 1690, 2100, 1800};
    const FigureInk part =
        ink_about(ink, {region.left - ink.text_gap, region.right + ink.text_gap,
                        region.lower + ink.text_gap, region.upper - ink.text_gap});
    EXPECT_EQ(part.lines.size(), 2U);
    EXPECT_EQ(part.boxes.size(), 1U);
    EXPECT_EQ(part.reserved.size(), 1U);
    int clear = 0;
    for (double x = region.left; x + 225 <= region.right; x += 12.5)
        for (double y = region.upper + 70; y <= region.lower; y += 8.75) {
            const LabelBox box = text_box(kit, x, y, "+12.50");
            const bool whole = box_is_clear(ink, box);
            EXPECT_EQ(box_is_clear(part, box), whole) << x << ", " << y;
            clear += whole ? 1 : 0;
        }
    // Both answers occur: the region holds clear and struck places alike.
    EXPECT_GT(clear, 0);
}

TEST(FigurePlacement, LinesAlongTheEdgesLeaveALabelClearLinesThroughItStrikeIt) {
    const FigureKit kit = label_kit();
    const LabelBox box = text_box(kit, 1000, 2000, "+12.50"); // 1000..1225, 1930..2000
    EXPECT_DOUBLE_EQ(text_box(kit, 1000, 2000, "1kN/m\\U2").upper, 1919.5);
    struct Case {
        const char* what;
        InkLine line;
        bool strikes;
    };
    const Case cases[] = {
        {"its own level line under it", {{800, 2000}, {1400, 2000}}, false},
        {"the line of the label above, on its top edge", {{800, 1930}, {1400, 1930}}, false},
        {"a level line through its middle", {{800, 1965}, {1400, 1965}}, true},
        // The characters stand on the foot: a line a few units above it runs
        // through their lower strokes.
        {"a level line three units above its foot", {{800, 1997}, {1400, 1997}}, true},
        {"a wall beside it", {{990, 1500}, {990, 2500}}, false},
        {"a slope crossing its corner", {{1100, 2100}, {1300, 1900}}, true},
        {"a slope ending short of it", {{1300, 2100}, {1240, 1990}}, false},
        {"a diagonal through it end to end", {{900, 2050}, {1400, 1900}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_strikes_box(c.line, box), c.strikes) << c.what;
}

// An underline ending by a text level with its head reads as touching its
// first character, though a line running on along the head may pass there.
TEST(FigurePlacement, ALineEndingBesideATextAtAnyHeightTouchesIt) {
    FigureKit kit = label_kit();
    const LabelBox box = text_box(kit, 1000, 2000, "+12.50"); // 1000..1225, 1930..2000
    const double blank = 17.5;
    struct Case {
        const char* what;
        InkLine line;
        bool beside;
    };
    const Case cases[] = {
        {"an underline ending by its head", {{500, 1932}, {990, 1932}}, true},
        {"an underline ending by its foot", {{500, 1999}, {990, 1999}}, true},
        {"a line starting after its last character", {{1235, 1965}, {1700, 1965}}, true},
        {"an underline ending a blank short", {{500, 1932}, {980, 1932}}, false},
        {"an underline ending over its head", {{500, 1925}, {990, 1925}}, false},
        {"a line running on along its head", {{500, 1932}, {1700, 1932}}, false},
        {"an underline run into its head, ending over its first digit",
         {{500, 1932}, {1002, 1932}},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_ends_beside_box(c.line, box, blank), c.beside) << c.what;
}

// A text keeps a blank off a line that ends at it or runs beside it: a
// level line run up to "+12.50" reads as its minus sign ("——-9.40——"), a
// wall against its first character as a stroke of it. Its own line along
// its foot and a line along its head leave it clear.
TEST(FigurePlacement, ATextKeepsABlankOffTheLinesBesideIt) {
    FigureKit kit = label_kit();
    const FigureInkScope scope(kit, false);
    const LabelBox box = text_box(kit, 1000, 2000, "+12.50"); // 1000..1225, 1930..2000
    struct Case {
        const char* what;
        InkLine line;
        bool clear;
    };
    const Case cases[] = {
        {"a level line ending at its first character", {{500, 1965}, {1000, 1965}}, false},
        {"a level line ending a blank short of it", {{500, 1965}, {980, 1965}}, true},
        {"a level line starting at its last character", {{1227, 1965}, {1700, 1965}}, false},
        {"a wall against it", {{998, 1500}, {998, 2500}}, false},
        {"a wall a blank off it", {{975, 1500}, {975, 2500}}, true},
        {"its own level line under it", {{800, 2000}, {1400, 2000}}, true},
        {"the line over its head", {{800, 1930}, {1400, 1930}}, true},
    };
    for (const Case& c : cases) {
        kit.ink->lines = {c.line};
        EXPECT_EQ(box_is_clear(*kit.ink, box), c.clear) << c.what;
        EXPECT_EQ(InkIndex(*kit.ink, 70.0).box_is_clear(box), c.clear) << c.what;
    }
}

// A figure's labels stand in its band, the frame less the title band
// (300 deep along the sheet's top, or its left side for a landscape figure,
// which its own coordinates turn to their top): a label in the title band
// would read as part of the title.
TEST(FigurePlacement, ALabelStandsInsideTheFrameAndOutOfTheTitleBand) {
    struct Case {
        const char* what;
        bool landscape;
        LabelBox box;
        bool within;
    };
    const Case cases[] = {
        {"under the band line", false, {1000, 1060, 400, 340}, true},
        {"in the title band", false, {1000, 1060, 280, 220}, false},
        {"across the band line", false, {1000, 1060, 330, 270}, false},
        {"past the frame's foot", false, {1000, 1060, 5930, 5870}, false},
        {"landscape, far along its long side", true, {5000, 5060, 2000, 1940}, true},
        {"landscape, in the title band", true, {5000, 5060, 280, 220}, false},
    };
    for (const Case& c : cases) {
        FigureKit kit;
        set_sheet_stage(kit, c.landscape);
        kit.frame = c.landscape ? FigureFrame{0, kTitleBandDepth, kFrameWidth, kFrameHeight, 0, 0}
                                : FigureFrame{0, 0, kFrameWidth, 0, kTitleBandDepth, kFrameHeight};
        FigureInk ink;
        add_frame_ink(ink, kit, c.landscape);
        EXPECT_EQ(within_frame(ink, c.box), c.within) << c.what;
    }
}

TEST(FigurePlacement, ALabelMovesTheLeastThatClearsItAlongItsLineFirst) {
    const FigureKit kit = label_kit();
    const LabelBox wanted = text_box(kit, 1000, 2000, "+12.50");
    // Along the level line as far as four cells, down as far as two lines.
    const LabelMoves moves = label_moves(kit, {1.0, 0.0}, 4.0, {0.0, 1.0}, 2.0);
    struct Case {
        const char* what;
        FigureInk ink;
        LabelShift expected;
    };
    const Case cases[] = {
        {"nothing in the way stays", {}, {0.0, 0.0}},
        // A slope through its right end: 17.5 (a quarter text height) to the
        // left at a time until its right edge, less the clearance, is left
        // of the slope at the label's lower edge (X 1200).
        {"a slope through its right end moves it back along its line",
         {{{{1200, 2000}, {1260, 1900}}}, {}, {}},
         {-35.0, 0.0}},
        {"a level line through it moves it down",
         {{{{0, 1965}, {3000, 1965}}}, {}, {}},
         {0.0, 35.0}},
        {"a text printed where it stands moves it down",
         {{}, {text_box(kit, 900, 1990, "+12.50  +3.00")}, {}},
         {0.0, 70.0}},
        // Clear of the mark 121 along (seven steps), 96 down (six steps):
        // the fewest steps win.
        {"a water mark over its start moves it down under the mark",
         {{}, {water_mark_box(1050, 2000)}, {}},
         {0.0, 105.0}},
        // Clear of the mark 121 along or further up: along at 122.5.
        {"a water mark over its start moves it on along its line",
         {{}, {water_mark_box(1050, 2000), LabelBox{0, 3000, 2500, 2040}}, {}},
         {122.5, 0.0}},
        {"boxed in everywhere within reach stays",
         {{}, {LabelBox{0, 3000, 3000, 0}}, {}},
         {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const LabelShift got = clear_label_shift(c.ink, wanted, moves);
        EXPECT_DOUBLE_EQ(got.dx, c.expected.dx) << c.what;
        EXPECT_DOUBLE_EQ(got.dy, c.expected.dy) << c.what;
    }
}

// A level's text "-15.50" (X 1000 to 1225) and a label beside it on its
// line: run on, or closer than half a cell (18.75), the two read as one
// ("-15.50γ = 19.500"); a blank between them, or a line above or below, keeps
// them apart. A label wanted run on moves along its line to a blank away.
TEST(FigurePlacement, TextsOnOneLineKeepABlankBetweenThem) {
    FigureKit kit = label_kit();
    const FigureInkScope scope(kit, false);
    note_box(kit, text_box(kit, 1000, 2000, "-15.50"));
    const std::string label = "γ = 19.500";
    const double width = label_width(kit, label_cells(label));
    struct Case {
        const char* what;
        double x;
        double y;
        bool clear;
    };
    const Case cases[] = {
        {"run on after it", 1225.0, 2000.0, false},
        {"15 after it", 1240.0, 2000.0, false},
        {"a blank after it", 1262.5, 2000.0, true},
        {"ending 5 before it", 995.0 - width, 2000.0, false},
        {"ending a blank before it", 962.5 - width, 2000.0, true},
        {"run on, a line below", 1225.0, 2070.0, true},
        {"run on, a third of a line below", 1225.0, 2025.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box_is_clear(*kit.ink, text_box(kit, c.x, c.y, label)), c.clear) << c.what;
    const LabelShift moved = clear_label_shift(*kit.ink, text_box(kit, 1225.0, 2000.0, label),
                                               label_moves(kit, {1.0, 0.0}, 4.0, {0.0, 1.0}, 2.0));
    EXPECT_DOUBLE_EQ(moved.dx, 35.0);
    EXPECT_DOUBLE_EQ(moved.dy, 0.0);
}

TEST(FigurePlacement, AOneWayLabelNeverCrossesToTheOtherSideOfItsAnchor) {
    const FigureKit kit = label_kit();
    const LabelBox wanted = text_box(kit, 1000, 2000, "+12.50");
    LabelMoves moves = label_moves(kit, {1.0, 0.0}, 4.0, {0.0, 1.0}, 2.0);
    moves.one_way = true;
    FigureInk ink;
    // Cleared 35 back, which it may not go; on along its line it clears
    // only beyond its reach, so it goes down below the slope's end.
    add_ink_line(ink, 1200, 2000, 1260, 1900);
    const LabelShift got = clear_label_shift(ink, wanted, moves);
    EXPECT_DOUBLE_EQ(got.dx, 0.0);
    EXPECT_DOUBLE_EQ(got.dy, 70.0);
}

// Each piece stops a blank (20 units) short of the text it gives way to: a
// line cut right at a text's ends runs into its first and last characters
// ("-9.40" read as a dash between two lines).
TEST(FigurePlacement, ALineGivesWayOnlyBehindTheBoxesItStrikesABlankShortOfThem) {
    const InkLine level{{0, 1000}, {1000, 1000}};
    const LabelBox through_left{100, 200, 1040, 960};
    const LabelBox through_right{600, 700, 1040, 960};
    const LabelBox on_its_top_edge{300, 400, 1100, 1000};
    const LabelBox past_its_end{1100, 1200, 1040, 960};
    const double blank = 20.0;

    const std::vector<InkLine> pieces = line_pieces_outside(
        level, {through_right, on_its_top_edge, through_left, past_its_end}, blank);
    ASSERT_EQ(pieces.size(), 3u);
    const double ends[3][2] = {{0, 80}, {220, 580}, {720, 1000}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_DOUBLE_EQ(pieces[i].a.x, ends[i][0]) << i;
        EXPECT_DOUBLE_EQ(pieces[i].b.x, ends[i][1]) << i;
        EXPECT_DOUBLE_EQ(pieces[i].a.y, 1000.0);
        EXPECT_DOUBLE_EQ(pieces[i].b.y, 1000.0);
    }
    // Two boxes over one stretch leave one gap; a box over an end shortens it.
    const LabelBox overlapping{150, 650, 1040, 960};
    const LabelBox over_the_start{-50, 50, 1040, 960};
    const std::vector<InkLine> merged =
        line_pieces_outside(level, {through_left, overlapping, over_the_start}, blank);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_DOUBLE_EQ(merged[0].a.x, 70.0);
    EXPECT_DOUBLE_EQ(merged[0].b.x, 80.0);
    EXPECT_DOUBLE_EQ(merged[1].a.x, 670.0);
    EXPECT_DOUBLE_EQ(merged[1].b.x, 1000.0);
    // Nothing struck: the line as it was, drawn whole.
    const std::vector<InkLine> whole = line_pieces_outside(level, {on_its_top_edge}, blank);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_DOUBLE_EQ(whole[0].b.x, 1000.0);
}

// A subscript of two digits is lowered whole: an escape lowers only the one
// character after it ("ｗ\\D10" would read w-sub-1 then 0).
TEST(FigureKitText, ASubscriptOfTwoDigitsIsLoweredWhole) {
    const struct {
        int n;
        const char* lowered;
    } cases[] = {{3, "\\D3"}, {10, "\\D1\\D0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(lowered_digits(c.n), c.lowered) << c.n;
        // The escapes take no room: the subscript is as wide as its digits.
        EXPECT_EQ(label_cells(lowered_digits(c.n)), static_cast<int>(std::to_string(c.n).size()));
    }
}

// A level's text whose line holds no clear place (another level's line 40
// above strikes it everywhere along) goes down off its line: hanging under
// it where that leaves it clear of the next level; where the next level is
// closer, further down, tied to its line by a leader, and never with a level
// line along its foot or head.
TEST(FigurePlacement, ALevelTextOffItsLineHangsUnderItOrKeepsALeader) {
    FigureKit kit = label_kit();
    const LabelBox wanted = text_box(kit, 1000, 2000, "+12.50");
    const LabelMoves moves = label_moves(kit, {1.0, 0.0}, 4.0, {0.0, 1.0}, 3.0);
    struct Case {
        const char* what;
        double next_level_y;
        double expected_dy;
        bool leader;
    };
    const Case cases[] = {
        {"the next level well below: hangs under its own line", 2150.0, 70.0, false},
        {"the next level at its foot: below it, with a leader", 2090.0, 210.0, true},
    };
    for (const Case& c : cases) {
        FigureInk ink;
        add_ink_line(ink, 0, 2000, 3000, 2000);
        add_ink_line(ink, 0, 1960, 3000, 1960);
        add_ink_line(ink, 0, c.next_level_y, 3000, c.next_level_y);
        kit.ink = &ink;
        const LevelTextPlace got = place_level_text(kit, wanted, 2000, moves);
        EXPECT_DOUBLE_EQ(got.shift.dx, 0.0) << c.what;
        EXPECT_DOUBLE_EQ(got.shift.dy, c.expected_dy) << c.what;
        ASSERT_EQ(got.has_leader, c.leader) << c.what;
        if (!c.leader) continue;
        // From the underline over its head up to its own level.
        EXPECT_DOUBLE_EQ(got.leader.a.y, wanted.upper + c.expected_dy) << c.what;
        EXPECT_DOUBLE_EQ(got.leader.b.y, 2000.0) << c.what;
        EXPECT_DOUBLE_EQ(got.leader.a.x, got.leader.b.x) << c.what;
        EXPECT_LT(got.leader.a.x, wanted.left) << c.what;
    }
}

// A text wanted across its level (a label over the middle of a layer too
// thin for it) takes a leader wherever it stands, moved only along its line
// too: that leader is judged there like any other. A text beside the
// leader's course makes the place illegible; without it the place is fine.
TEST(FigurePlacement, ATextWantedAcrossItsLevelIsJudgedWithItsLeaderWhenMovedAlong) {
    FigureKit kit = label_kit();
    const double level_y = 2000.0;
    const LabelBox wanted = text_box(kit, 1000, 2035, "+12.50");
    ASSERT_LT(wanted.upper, level_y);
    ASSERT_GT(wanted.lower, level_y);
    const LabelShift along{150.0, 0.0};
    for (const bool text_by_the_leader : {false, true}) {
        FigureInk ink;
        // Just before the moved text's start, across the leader's course.
        if (text_by_the_leader) add_ink_box(ink, {1100, 1140, 2010, 1970});
        kit.ink = &ink;
        const InkIndex index(ink, kit.text_height);
        EXPECT_EQ(level_text_legible_at(kit, index, wanted, level_y, along), !text_by_the_leader)
            << (text_by_the_leader ? "a text struck by its leader" : "a clear leader");
        const LevelTextPlace place = level_text_at(kit, wanted, level_y, along);
        EXPECT_TRUE(place.has_leader);
    }
}

// A level close above (its line through the text wherever it stands on its
// own line) and texts over and under the whole reach: the text looks twice
// as far along its line and hangs under it there.
TEST(FigurePlacement, ALevelTextWithNoPlaceWithinReachLooksTwiceAsFar) {
    FigureKit kit = label_kit();
    const LabelBox wanted = text_box(kit, 1000, 2000, "+12.50"); // 1000..1225
    FigureInk ink;
    add_ink_line(ink, 0, 2000, 3000, 2000);
    add_ink_line(ink, 0, 1960, 3000, 1960);
    add_ink_box(ink, {780, 1300, 1960, 1600});
    add_ink_box(ink, {780, 1300, 2300, 2000});
    kit.ink = &ink;
    const LevelTextPlace got =
        place_level_text(kit, wanted, 2000, label_moves(kit, {1.0, 0.0}, 4.0, {0.0, 1.0}, 3.0));
    EXPECT_DOUBLE_EQ(got.shift.dx, 17 * 17.5);
    EXPECT_DOUBLE_EQ(got.shift.dy, 70.0);
    EXPECT_FALSE(got.has_leader);
    EXPECT_TRUE(box_is_clear(ink, shifted(wanted, got.shift)));
}

TEST(FigurePlacement, ATextStandingOnAWaterMarksHeadIsStruckByItsStrokes) {
    FigureKit kit = label_kit();
    FigureInk ink;
    kit.ink = &ink;
    // The mark's tip at (1000, 2000): its triangle's head runs at Y 1950
    // from X 975 to 1025, its slopes down to the tip; its box keeps a blank
    // of 15 over the head.
    note_water_mark(kit, 1000, 2000);
    struct Case {
        const char* what;
        double foot_y;
        bool clear;
    };
    const Case cases[] = {
        // Three units into the head: inside the box's clearance, but the
        // head's stroke and the slopes run through the characters' feet.
        {"foot three units below the mark's head", 1953, false},
        // The mark keeps a blank over its head: a text standing on it would
        // read as struck by it.
        {"foot on the mark's head", 1950, false},
        {"foot a blank over the mark's head", 1939, true},
        {"foot a line above it", 1880, true},
    };
    for (const Case& c : cases) {
        const LabelBox text = text_box(kit, 900, c.foot_y, "+12.50");
        EXPECT_EQ(box_is_clear(ink, text), c.clear) << c.what;
    }
}

} // namespace
} // namespace wtn
