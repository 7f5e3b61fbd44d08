#include "tied_labels.h"

#include "figure_blanks.h"
#include "sheet_figure_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wtn {
namespace {

// Level lines across the sheet every 50 units from top to bottom: closer
// than a digit with its blanks fits between.
void note_thin_layers(FigureKit& kit, double top, double bottom) {
    for (double y = top; y <= bottom; y += 50.0)
        note_line(kit, 100.0, y, 3800.0, y);
}

// True when the placed text stands clear and its leader runs from the
// anchor, one stroke after another, to the text's edge without striking a
// text or mark.
void expect_legible(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor,
                    const TiedLabelPlace& place) {
    ASSERT_TRUE(place.placed);
    const LabelBox box = shifted(wanted, place.shift);
    EXPECT_TRUE(box_is_clear(*kit.ink, box));
    ASSERT_FALSE(place.leader.empty());
    EXPECT_DOUBLE_EQ(place.leader.front().a.x, anchor.x);
    EXPECT_DOUBLE_EQ(place.leader.front().a.y, anchor.y);
    for (std::size_t i = 1; i < place.leader.size(); ++i) {
        EXPECT_DOUBLE_EQ(place.leader[i].a.x, place.leader[i - 1].b.x);
        EXPECT_DOUBLE_EQ(place.leader[i].a.y, place.leader[i - 1].b.y);
    }
    const PagePoint end = place.leader.back().b;
    EXPECT_TRUE(end.x >= box.left && end.x <= box.right && end.y >= box.upper &&
                end.y <= box.lower);
    for (const InkLine& stroke : place.leader) {
        EXPECT_FALSE(line_strikes_any_box(stroke, kit.ink->boxes));
        // Drawn whole: the drawing cuts it round no text it passes.
        const std::vector<InkLine> pieces = tied_leader_pieces(kit, stroke);
        ASSERT_EQ(pieces.size(), 1U);
        EXPECT_DOUBLE_EQ(pieces.front().a.x, stroke.a.x);
        EXPECT_DOUBLE_EQ(pieces.front().a.y, stroke.a.y);
        EXPECT_DOUBLE_EQ(pieces.front().b.x, stroke.b.x);
        EXPECT_DOUBLE_EQ(pieces.front().b.y, stroke.b.y);
    }
}

// A point whose number finds level lines every 50 units about it (too
// close to hold a digit between them): the number goes to the nearest clear
// place, over the lines, with a straight leader.
TEST(TiedLabels, ATextStruckWhereWantedGoesToTheNearestClearPlaceWithALeader) {
    FigureKit kit = sheet_figure_kit();
    const FigureInkScope scope(kit, false);
    note_thin_layers(kit, 1800.0, 2200.0);
    const PagePoint anchor{2000.0, 2000.0};
    const LabelBox wanted = text_box(kit, 2000.0, 2035.0, "2");
    const TiedLabelPlace place = place_tied_label(kit, wanted, anchor);
    expect_legible(kit, wanted, anchor, place);
    EXPECT_EQ(place.leader.size(), 1U);
    // Its foot just over the highest line (4 units of clearance count).
    EXPECT_DOUBLE_EQ(place.shift.dx, 0.0);
    EXPECT_LE(shifted(wanted, place.shift).lower, 1801.0);
    EXPECT_GE(shifted(wanted, place.shift).lower, 1800.0 - 17.5);
}

// The number of test one with a mark beside its straight way up, further
// off than the leader's blank but near enough that the drawing would cut a
// leader round it: the leader taken passes it where it is drawn whole.
TEST(TiedLabels, ALeaderPassingATextWhereTheDrawingCutsItIsNotTaken) {
    FigureKit kit = sheet_figure_kit();
    const FigureInkScope scope(kit, false);
    note_thin_layers(kit, 1800.0, 2200.0);
    const PagePoint anchor{2000.0, 2000.0};
    const double margin = blanks::kLeaderToTextCells * label_width(kit, 1);
    const double off = 0.5 * (margin + line_cut_reach(line_text_blank(kit)));
    ASSERT_GT(line_cut_reach(line_text_blank(kit)), off);
    ASSERT_GT(off, margin);
    // Between two lines, its right side off a leader straight up.
    note_box(kit, {anchor.x - off - 30.0, anchor.x - off, 1895.0, 1855.0});
    const LabelBox wanted = text_box(kit, 2000.0, 2035.0, "2");
    const TiedLabelPlace place = place_tied_label(kit, wanted, anchor);
    expect_legible(kit, wanted, anchor, place);
}

// An angle's vertex hemmed in by texts on every side but a slot at the top
// of its right side: no straight leader reaches out, one bent inside the
// pocket leaves through the slot, right of the pocket. A text over the anchor itself (a width
// drawn over the point) does not count against its leader.
TEST(TiedLabels, AnAnchorHemmedInByTextsGetsALeaderBentOnce) {
    FigureKit kit = sheet_figure_kit();
    const FigureInkScope scope(kit, false);
    note_box(kit, {1800, 1900, 2200, 1700}); // left wall
    note_box(kit, {1800, 2300, 2200, 2100}); // floor
    note_box(kit, {2100, 2300, 2100, 1860}); // right wall, under the slot
    note_box(kit, {1800, 2300, 1800, 1700}); // ceiling
    note_box(kit, {1930, 1990, 2070, 2030}); // a text over the anchor
    const PagePoint anchor{1950.0, 2050.0};
    const LabelBox wanted = text_box(kit, 1950.0, 2050.0, "ζ= 38°11′31″");
    const TiedLabelPlace place = place_tied_label(kit, wanted, anchor);
    ASSERT_EQ(place.leader.size(), 2U);
    // The text over the anchor is the one box the first stroke may leave.
    kit.ink->boxes.pop_back();
    expect_legible(kit, wanted, anchor, place);
    EXPECT_GT(shifted(wanted, place.shift).left, 2100.0);
}

// The clear places found once serve every anchor: each anchor tied from
// them gets the place and leader it gets searching the band alone, a
// straight leader from the open side, a bent one from inside a pocket.
TEST(TiedLabels, ClearPlacesFoundOnceTieEveryAnchorAsItsOwnSearchDoes) {
    FigureKit kit = sheet_figure_kit();
    const FigureInkScope scope(kit, false);
    note_box(kit, {1800, 1900, 2200, 1700});
    note_box(kit, {1800, 2300, 2200, 2100});
    note_box(kit, {2100, 2300, 2100, 1860});
    note_box(kit, {1800, 2300, 1800, 1700});
    note_thin_layers(kit, 2400.0, 2800.0);
    const LabelBox wanted = text_box(kit, 1950.0, 2050.0, "γ = 19.500");
    const std::vector<LabelShift> clear = clear_band_places(kit, wanted);
    ASSERT_FALSE(clear.empty());
    for (const PagePoint anchor :
         {PagePoint{1950.0, 2050.0}, PagePoint{2500.0, 2600.0}, PagePoint{600.0, 1000.0}}) {
        const TiedLabelPlace alone = place_tied_label(kit, wanted, anchor);
        const TiedLabelPlace shared = place_tied_label(kit, wanted, anchor, clear);
        ASSERT_EQ(shared.placed, alone.placed);
        EXPECT_DOUBLE_EQ(shared.shift.dx, alone.shift.dx);
        EXPECT_DOUBLE_EQ(shared.shift.dy, alone.shift.dy);
        ASSERT_EQ(shared.leader.size(), alone.leader.size());
        for (std::size_t i = 0; i < shared.leader.size(); ++i) {
            EXPECT_DOUBLE_EQ(shared.leader[i].b.x, alone.leader[i].b.x);
            EXPECT_DOUBLE_EQ(shared.leader[i].b.y, alone.leader[i].b.y);
        }
    }
}

} // namespace
} // namespace wtn
