#include "band_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace wtn {
namespace {

// An upright figure: frame 0..3900 × 0..5900, title band above Y 300. Text
// 70 high, a half-width cell 37.5 wide. A wall at X 1500 with the sea side
// left of it; a thin layer between Y 3000 and 3030, its middle at 3015.
FigureKit band_kit() {
    FigureKit kit;
    kit.text_height = 70;
    kit.text_width = 75;
    return kit;
}

FigureInk sea_side_ink() {
    FigureInk ink;
    ink.frame = {{{0, 0}, {3900, 0}},
                 {{3900, 0}, {3900, 5900}},
                 {{3900, 5900}, {0, 5900}},
                 {{0, 5900}, {0, 0}},
                 {{0, 300}, {3900, 300}}};
    add_ink_line(ink, 1500, 300, 1500, 5900);
    add_ink_line(ink, 1500, 3000, 0, 3000);
    add_ink_line(ink, 1500, 3030, 0, 3030);
    return ink;
}

// A label of 32 half-width cells (1200 wide) fills the sea side but for a
// few cells: its leader's stroke, at its start or its end, is the only way
// to its layer.
const char* const kLabel = "g = 18.500, g'= 10.000, f = 35.0";
constexpr double kLayerMiddle = 3015.0;

// The sea side with texts over its far end from Y 1000 down past the layer
// (the level texts of a stack of thin layers, the water levels' texts).
FigureInk far_end_texts_ink() {
    FigureInk ink = sea_side_ink();
    add_ink_box(ink, {0, 300, 2990, 1000});
    add_ink_box(ink, {0, 300, 5800, 3040});
    return ink;
}

// Texts over the far end of the side, from Y 1000 down past the layer (the
// level texts of a stack of thin layers, the water levels' texts), block
// every stroke from the label's start: the label stands in the free room
// above them, its leader dropped from its underline's end, between them and
// the wall, to the layer's middle.
TEST(BandPlacement, TextsUnderTheFreeRoomAtTheFarEndTieTheLabelFromItsEnd) {
    FigureKit kit = band_kit();
    FigureInk ink = far_end_texts_ink();
    kit.ink = &ink;
    const LabelBox wanted = text_box(kit, 100, 3050, kLabel);
    LevelTextPlace got;
    ASSERT_TRUE(place_in_band(kit, wanted, kLayerMiddle, {0.0, 1500.0, 75.0, 70.0}, got));
    const LabelBox box = shifted(wanted, got.shift);
    EXPECT_TRUE(box_is_clear(ink, box));
    EXPECT_LE(box.lower, 1000.0 - 70.0 + 4.0) << "a line off the texts under it (4 inside)";
    ASSERT_TRUE(got.has_leader);
    EXPECT_GT(got.leader.a.x, box.right);
    EXPECT_LT(got.leader.a.x, 1500.0 - 0.5 * kit.text_width) << "clear of the wall";
    EXPECT_DOUBLE_EQ(got.leader.a.x, got.leader.b.x);
    EXPECT_DOUBLE_EQ(got.leader.a.y, box.lower);
    EXPECT_DOUBLE_EQ(got.leader.b.y, kLayerMiddle);
    EXPECT_FALSE(line_strikes_any_box(got.leader, ink.boxes));
    EXPECT_DOUBLE_EQ(got.underline.a.x, box.left);
}

// Another label's leader runs level across the way the label's leader
// would drop to its layer: the label's leader crosses no other leader (two
// labels whose leaders cross read as each other's); it drops beside it,
// still clear of the texts.
TEST(BandPlacement, ALeaderCrossesNoOtherLeader) {
    FigureKit kit = band_kit();
    FigureInk ink = far_end_texts_ink();
    kit.ink = &ink;
    const LabelBox wanted = text_box(kit, 100, 3050, kLabel);
    const BandRule rule{0.0, 1500.0, 75.0, 70.0};
    LevelTextPlace first;
    ASSERT_TRUE(place_in_band(kit, wanted, kLayerMiddle, rule, first));
    // A short level stroke of another leader across the first answer's.
    const InkLine other{{first.leader.a.x - 30.0, 2000.0}, {first.leader.a.x + 30.0, 2000.0}};
    ASSERT_TRUE(segments_cross(first.leader, other)) << "the fixture bars the first answer";
    add_ink_line(ink, other.a.x, other.a.y, other.b.x, other.b.y);
    ink.leaders.push_back(other);
    LevelTextPlace got;
    ASSERT_TRUE(place_in_band(kit, wanted, kLayerMiddle, rule, got));
    EXPECT_FALSE(segments_cross(got.leader, other));
    EXPECT_FALSE(segments_cross(got.underline, other));
    EXPECT_TRUE(box_is_clear(ink, shifted(wanted, got.shift)));
    EXPECT_DOUBLE_EQ(got.leader.b.y, kLayerMiddle);
}

// The free room's way to the layer: a text wider than the label right
// under the room keeps every stroke from it; the label then goes where a
// stroke passes (under the layer, beside the texts), or nowhere when the
// band holds no such place.
TEST(BandPlacement, ALabelGoesOnlyWhereItsLeaderReachesItsLayerClearOfTexts) {
    struct Case {
        const char* what;
        std::vector<LabelBox> texts;
        bool found;
    };
    const Case cases[] = {
        {"a text over the whole side above the layer: the label under it",
         {{0, 1500, 2900, 2700}},
         true},
        {"texts over the whole side above and below the layer: nowhere",
         {{0, 1500, 2900, 2700}, {0, 1500, 3300, 3100}},
         false},
    };
    for (const Case& c : cases) {
        FigureKit kit = band_kit();
        FigureInk ink = sea_side_ink();
        for (const LabelBox& t : c.texts)
            add_ink_box(ink, t);
        kit.ink = &ink;
        const LabelBox wanted = text_box(kit, 100, 3050, kLabel);
        LevelTextPlace got;
        ASSERT_EQ(place_in_band(kit, wanted, kLayerMiddle, {0.0, 1500.0, 75.0, 0.0}, got), c.found)
            << c.what;
        if (!c.found) continue;
        const LabelBox box = shifted(wanted, got.shift);
        EXPECT_TRUE(box_is_clear(ink, box)) << c.what;
        EXPECT_GT(box.upper, 3030.0) << c.what;
        EXPECT_FALSE(line_strikes_any_box(got.leader, ink.boxes)) << c.what;
        EXPECT_DOUBLE_EQ(got.leader.b.y, kLayerMiddle) << c.what;
    }
}

// Texts over the whole side above the layer but for a gap of 100 between
// them, and under it: no straight stroke from a place wide enough for the
// label passes the gap, a bent leader does. Every stroke keeps clear of the
// texts, the first starts at the underline's start, the last ends on the
// layer's middle, and they join.
TEST(BandPlacement, ALeaderBendsThroughAGapBetweenTheTextsOverTheLayer) {
    FigureKit kit = band_kit();
    FigureInk ink = sea_side_ink();
    add_ink_box(ink, {0, 600, 2900, 2700});
    add_ink_box(ink, {700, 1500, 2900, 2700});
    add_ink_box(ink, {0, 1500, 3300, 3100});
    kit.ink = &ink;
    const LabelBox wanted = text_box(kit, 100, 3050, kLabel);
    const BandRule rule{0.0, 1500.0, 75.0, 0.0};
    LevelTextPlace got;
    EXPECT_FALSE(place_in_band(kit, wanted, kLayerMiddle, rule, got)) << "no straight stroke";
    std::vector<InkLine> bends;
    ASSERT_TRUE(place_in_band(kit, wanted, kLayerMiddle, rule, got, &bends));
    ASSERT_FALSE(bends.empty());
    const LabelBox box = shifted(wanted, got.shift);
    EXPECT_TRUE(box_is_clear(ink, box));
    EXPECT_DOUBLE_EQ(got.leader.a.x, got.underline.a.x);
    std::vector<InkLine> strokes{got.leader};
    strokes.insert(strokes.end(), bends.begin(), bends.end());
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        const InkLine& s = strokes[k];
        EXPECT_TRUE(s.a.x == s.b.x || s.a.y == s.b.y) << "upright or level, stroke " << k;
        EXPECT_FALSE(line_strikes_any_box(s, ink.boxes)) << "stroke " << k;
        if (k + 1 < strokes.size()) {
            EXPECT_DOUBLE_EQ(s.b.x, strokes[k + 1].a.x) << "stroke " << k;
            EXPECT_DOUBLE_EQ(s.b.y, strokes[k + 1].a.y) << "stroke " << k;
        }
    }
    EXPECT_DOUBLE_EQ(strokes.back().b.y, kLayerMiddle);
    EXPECT_GT(strokes.back().b.x, 600.0);
    EXPECT_LT(strokes.back().b.x, 700.0);
}

} // namespace
} // namespace wtn
