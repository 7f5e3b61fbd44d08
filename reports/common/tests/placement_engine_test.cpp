#include "placement_engine.h"

#include "sheet_figure_kit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wtn {
namespace {

FigureInk framed_ink(const FigureKit& kit) {
    FigureInk ink;
    add_frame_ink(ink, kit, false);
    ink.text_gap = 24.75;
    ink.line_blank = 18.75;
    return ink;
}

LabelBox digit_at(double x, double y) {
    return {x, x + 37.5, y, y - 70.0};
}

// Two texts wanting one place: the first by priority takes it; the other
// its next clear place. Given the first pick, a text that a greedy pass
// left with no place gets one, and the arrangement costing less is kept.
TEST(PlacementEngine, PlacesByPriorityAndRepairsATextLeftWithoutAPlace) {
    const FigureKit kit = sheet_figure_kit();
    const FigureInk ink = framed_ink(kit);
    const LabelBox shared = digit_at(1000, 2000);
    const LabelBox second = digit_at(1000, 2300);
    TextToPlace flexible{{{shared, std::nullopt, 0.0}, {second, std::nullopt, 50.0}}, {}, 1, {}};
    TextToPlace fixed{{{shared, std::nullopt, 0.0}}, {}, 0, {}};
    {
        InkIndex index(ink, kit.text_height);
        PlacementEngine engine(index);
        const Placement p = engine.place({flexible, fixed}, 0);
        EXPECT_EQ(p[0], 0U);
        EXPECT_FALSE(p[1].has_value());
    }
    InkIndex index(ink, kit.text_height);
    PlacementEngine engine(index);
    const Placement p = engine.place({flexible, fixed}, 2);
    EXPECT_EQ(p[0], 1U);
    EXPECT_EQ(p[1], 0U);
    // The index holds the arrangement kept: both places taken.
    EXPECT_FALSE(index.box_is_clear(shared));
    EXPECT_FALSE(index.box_is_clear(second));
}

// A number keeps two blank cells from a text on its line (one blank reads
// "8 -1.000" as one entry), none above it; a leader crossing a leader
// placed before it, or running through a text, is not clear.
TEST(PlacementEngine, ANumberKeepsTwoBlanksAndItsLeaderCrossesNone) {
    const FigureKit kit = sheet_figure_kit();
    FigureInk ink = framed_ink(kit);
    add_ink_box(ink, {700, 960, 2000, 1930}); // "-1.000", ending at 960
    InkIndex index(ink, kit.text_height);
    PlacementEngine engine(index);
    TextToPlace number{{}, number_blanks(kit), 0, {}};
    const double cell = 37.5;
    EXPECT_FALSE(engine.is_clear(number, {digit_at(960 + 1.0 * cell, 2000), std::nullopt, 0}));
    EXPECT_FALSE(engine.is_clear(number, {digit_at(960 + 1.9 * cell, 2000), std::nullopt, 0}));
    EXPECT_TRUE(engine.is_clear(number, {digit_at(960 + 2.1 * cell, 2000), std::nullopt, 0}));
    EXPECT_TRUE(engine.is_clear(number, {digit_at(800, 2200), std::nullopt, 0}));
    index.add_leader({{1500, 1500}, {1500, 2500}});
    const InkLine crossing{{1400, 2000}, {1600, 2000}};
    const InkLine beside{{1400, 2000}, {1400, 2400}};
    const InkLine through_text{{650, 1965}, {1000, 1965}};
    EXPECT_FALSE(engine.is_clear(number, {digit_at(1620, 2035), crossing, 0}));
    EXPECT_TRUE(engine.is_clear(number, {digit_at(1380, 2480), beside, 0}));
    EXPECT_FALSE(engine.is_clear(number, {digit_at(1100, 2200), through_text, 0}));
}

// Two numbers one over the other, tied out to the right: the upper one's
// cheapest place has its leader run down across the only place of the lower
// one. Refused, that crossing leaves the lower number no place; priced, it
// is taken where nothing else is clear, and the repair pass places the lower
// number before the one it crossed, which then takes its place above,
// crossing none. A leader of the figure drawn before stays refused.
TEST(PlacementEngine, APricedCrossingIsRepairedByPlacingTheCrossingTextFirst) {
    const FigureKit kit = sheet_figure_kit();
    const FigureInk ink = framed_ink(kit);
    const PlaceCandidate down{digit_at(1300, 2300), InkLine{{1000, 2000}, {1300, 2250}}, 0.0};
    const PlaceCandidate up{digit_at(1300, 1900), InkLine{{1000, 2000}, {1300, 1880}}, 100.0};
    const PlaceCandidate lower{digit_at(1300, 2100), InkLine{{1000, 2200}, {1300, 2060}}, 0.0};
    TextToPlace upper_number{{down, up}, {}, 0, {}};
    TextToPlace lower_number{{lower}, {}, 0, {}};
    {
        InkIndex index(ink, kit.text_height);
        const Placement p = PlacementEngine(index).place({upper_number, lower_number}, 0);
        EXPECT_EQ(p[0], 0U);
        EXPECT_FALSE(p[1].has_value());
    }
    upper_number.crossing_cost = lower_number.crossing_cost = 1000.0;
    {
        InkIndex index(ink, kit.text_height);
        const Placement p = PlacementEngine(index).place({upper_number, lower_number}, 0);
        EXPECT_EQ(p[0], 0U);
        EXPECT_EQ(p[1], 0U);
    }
    InkIndex index(ink, kit.text_height);
    const Placement p = PlacementEngine(index).place({upper_number, lower_number}, 1);
    EXPECT_EQ(p[0], 1U);
    EXPECT_EQ(p[1], 0U);
    InkIndex drawn(ink, kit.text_height);
    drawn.add_leader({{1200, 1800}, {1200, 2400}});
    EXPECT_FALSE(PlacementEngine(drawn).is_clear(lower_number, lower));
    EXPECT_FALSE(PlacementEngine(drawn).place({lower_number}, 1)[0].has_value());
}

// A text's price of its place beside the texts placed before it (a number
// right under another's digits): the pass takes the place its price makes
// dear only where nothing cheaper is clear, and still takes it where
// nothing else is.
TEST(PlacementEngine, APlaceBesideATextPlacedBeforeItCostsWhatTheTextPricesIt) {
    const FigureKit kit = sheet_figure_kit();
    const FigureInk ink = framed_ink(kit);
    const PlaceCandidate upper{digit_at(1000, 2000), std::nullopt, 0.0};
    const PlaceCandidate under{digit_at(1000, 2100), std::nullopt, 0.0};
    const PlaceCandidate further{digit_at(1000, 2400), std::nullopt, 50.0};
    struct Case {
        const char* what;
        std::vector<PlaceCandidate> places;
        double price;
        std::size_t repairs;
        std::optional<std::size_t> taken;
    };
    const Case cases[] = {
        {"unpriced", {under, further}, 0.0, 0, 0U},
        {"priced over the place further off", {under, further}, 100.0, 0, 1U},
        {"priced under the place further off", {under, further}, 20.0, 0, 0U},
        {"priced, its only place", {under}, 100.0, 0, 0U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextToPlace first{{upper}, {}, 1, {}};
        TextToPlace second{c.places, {}, 0, {}};
        second.beside_placed = [&](const LabelBox& box, std::size_t j, const LabelBox& placed) {
            EXPECT_EQ(j, 0U);
            return std::fabs(box.lower - placed.lower) < 150.0 ? c.price : 0.0;
        };
        InkIndex index(ink, kit.text_height);
        const Placement p = PlacementEngine(index).place({first, second}, c.repairs);
        EXPECT_EQ(p[0], 0U);
        EXPECT_EQ(p[1], c.taken);
    }
}

// Keep-off boxes (other areas' centres) refuse a place over one and a
// leader through one, in the first pass and in every repair pass after it,
// but a leader starting inside one (its own centre beside another) and a
// last resort's leader, free to pass them.
TEST(PlacementEngine, APlaceOnAKeepOffBoxOrALeaderThroughOneIsRefusedInEveryPass) {
    const FigureKit kit = sheet_figure_kit();
    const FigureInk ink = framed_ink(kit);
    const LabelBox centre{1000, 1100, 2100, 2000};
    const LabelBox own_start{1500, 1600, 2100, 2000};
    const PlaceCandidate over{digit_at(1020, 2080), std::nullopt, 0.0};
    const PlaceCandidate through{digit_at(1300, 2080), InkLine{{900, 2050}, {1290, 2050}}, 10.0};
    const PlaceCandidate from_inside{digit_at(1700, 2300), InkLine{{1550, 2050}, {1700, 2250}},
                                     20.0};
    TextToPlace number{{over, through, from_inside}, {}, 1, {centre, own_start}};
    TextToPlace rival{{{digit_at(1700, 2300), std::nullopt, 0.0}}, {}, 0, {}};
    InkIndex index(ink, kit.text_height);
    PlacementEngine engine(index);
    EXPECT_FALSE(engine.is_clear(number, over));
    EXPECT_FALSE(engine.is_clear(number, through));
    EXPECT_TRUE(engine.is_clear(number, from_inside));
    PlaceCandidate last_resort = through;
    last_resort.may_cross = true;
    EXPECT_TRUE(engine.is_clear(number, last_resort));
    // The rival, given the first pick in the repair pass, takes the
    // number's one place it may take; refused the others in that pass too,
    // the number goes without, which costs less than the rival without.
    const Placement p = engine.place({number, rival}, 2);
    EXPECT_FALSE(p[0].has_value());
    EXPECT_EQ(p[1], 0U);
}

// The last resort of a text with no clear place near what it names: a
// place out in the band whose leader crosses another leader is taken (a
// crossing can be followed), one whose box is clear but whose leader runs
// through another text is not (the text would read as that one's): the
// text stays unplaced and its figure counts crowded.
TEST(PlacementEngine, ALastResortsLeaderMayCrossALeaderButRunThroughNoText) {
    const FigureKit kit = sheet_figure_kit();
    FigureInk ink = framed_ink(kit);
    add_ink_box(ink, {1200, 1400, 2000, 1930});   // another text, "w3"
    add_ink_box(ink, {1000, 1037.5, 2300, 2230}); // over the only near place
    const PagePoint anchor{1018, 2400};
    const PlaceCandidate near{digit_at(1000, 2300), std::nullopt, 0.0};
    const PlaceCandidate through_text{digit_at(1300, 1800), InkLine{anchor, {1310, 1810}}, 0.0};
    const PlaceCandidate across_leader{digit_at(600, 2400), InkLine{anchor, {640, 2380}}, 50.0};
    struct Case {
        const char* name;
        std::vector<PlaceCandidate> last;
        std::optional<PlaceCandidate> placed;
    };
    const std::vector<Case> cases{
        {"only a leader through a text", {through_text}, std::nullopt},
        {"a leader across a leader too", {through_text, across_leader}, across_leader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InkIndex index(ink, kit.text_height);
        index.add_leader({{800, 2300}, {800, 2500}});
        PlacementEngine engine(index);
        const TextToPlace label{{near}, number_blanks(kit), 0, {}};
        const auto places =
            place_with_last_resort(engine, {label}, 1, [&](std::size_t) { return c.last; });
        ASSERT_EQ(places[0].has_value(), c.placed.has_value());
        if (c.placed) {
            EXPECT_EQ(places[0]->box, c.placed->box);
        }
    }
}

// Where only all texts placed will do: two labels with no near place share
// two last places, the one placed first takes the cheaper and the other
// the one left, as place_with_last_resort places them; with one last place
// between them the second goes without, and none is given; and a label left
// without even a last place ends the search before the last places of the
// labels after it are built.
TEST(PlacementEngine, AllOrNoneGivesTheLastResortsPlacesOrNoneAtTheFirstLeftOut) {
    const FigureKit kit = sheet_figure_kit();
    FigureInk ink = framed_ink(kit);
    add_ink_box(ink, {1000, 1037.5, 2300, 2230}); // over both labels' near place
    const PlaceCandidate near{digit_at(1000, 2300), std::nullopt, 0.0};
    const PlaceCandidate left{digit_at(600, 2300), InkLine{{1018, 2400}, {620, 2310}}, 10.0};
    const PlaceCandidate right{digit_at(1400, 2300), InkLine{{1018, 2400}, {1410, 2310}}, 20.0};
    struct Case {
        const char* name;
        std::vector<std::vector<PlaceCandidate>> last; // by label
        bool all;
        std::size_t last_built; // labels whose last places were built
    };
    const std::vector<Case> cases{
        {"two places for two", {{left, right}, {left, right}}, true, 2},
        {"one place for two", {{left}, {left}}, false, 2},
        // The label of the higher priority (the second) is placed first.
        {"none for the first placed", {{left}, {}}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextToPlace> labels{{{near}, number_blanks(kit), 0, {}},
                                              {{near}, number_blanks(kit), 1, {}}};
        std::size_t built = 0;
        auto last = [&](std::size_t k) {
            ++built;
            return c.last[k];
        };
        InkIndex index(ink, kit.text_height);
        PlacementEngine engine(index);
        const auto all = place_all_with_last_resort(engine, labels, 2, last);
        EXPECT_EQ(built, c.last_built);
        ASSERT_EQ(all.has_value(), c.all);
        InkIndex plain_index(ink, kit.text_height);
        PlacementEngine plain(plain_index);
        const auto places = place_with_last_resort(plain, labels, 2, last);
        for (std::size_t k = 0; k < labels.size() && all; ++k) {
            ASSERT_TRUE(places[k].has_value());
            EXPECT_EQ((*all)[k].box, places[k]->box) << k;
        }
        if (!all) {
            EXPECT_TRUE(!places[0] || !places[1]);
        }
    }
}

} // namespace
} // namespace wtn
