#include "ink_index.h"

#include "sheet_figure_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace wtn {
namespace {

// A crowded figure: a frame with its title band, sloping ground lines that
// run across many cells, upright walls, level lines, texts packed close
// (some a blank apart, some overlapping) and reserved room.
FigureInk crowded_ink(const FigureKit& kit) {
    FigureInk ink;
    add_frame_ink(ink, kit, false);
    ink.text_gap = 18.75 + 4.0 + 2.0;
    const LabelBox band = frame_bounds(ink);
    std::mt19937 random(50004);
    std::uniform_real_distribution<double> across(band.left, band.right);
    std::uniform_real_distribution<double> down(band.upper, band.lower);
    std::uniform_real_distribution<double> rise(-0.04, 0.04);
    for (int k = 0; k < 40; ++k) { // ground lines, steep and flat, far across
        const double x = across(random);
        const double y = down(random);
        const double run = 0.5 * (across(random) - band.left);
        add_ink_line(ink, x, y, x + run, y + (k % 3 == 0 ? 0.7 : rise(random)) * run);
    }
    for (int k = 0; k < 20; ++k) { // walls and level lines
        const double x = across(random);
        const double y = down(random);
        add_ink_line(ink, x, y, x, y + 0.3 * (down(random) - band.upper));
        add_ink_line(ink, x, y, x - 2000.0, y);
    }
    for (int k = 0; k < 6; ++k) { // ground running on far past the frame, texts beyond it
        const double y = down(random);
        add_ink_line(ink, band.left - 9000.0, y - 900.0 * k, band.right + 7000.0, y + 300.0 * k);
        add_ink_box(ink, {band.right + 40.0 * k, band.right + 300.0, y, y - 70.0});
    }
    add_ink_line(ink, 1000, 1000, 1000, 1000); // a line of no length
    for (int k = 0; k < 300; ++k) {            // texts, many on one line a cell or so apart
        const double x = across(random);
        const double y = down(random);
        add_ink_box(ink, {x, x + 37.5 * static_cast<double>(2 + k % 9), y, y - 70.0});
        if (k % 4 == 0) add_ink_box(ink, {x + 250.0, x + 400.0, y + 3.0, y - 67.0});
    }
    for (int k = 0; k < 30; ++k) {
        const double x = across(random);
        const double y = down(random);
        ink.reserved.push_back({x, x + 300.0, y, y - 120.0});
    }
    for (int k = 0; k < 12; ++k) { // boxes upside down (head under foot), a text's and a room's
        const double x = across(random);
        const double y = down(random);
        add_ink_box(ink, {x, x + 150.0, y - 70.0, y});
        ink.reserved.push_back({x + 400.0, x + 500.0, y - 60.0, y});
    }
    return ink;
}

// On the crowded figure the indexed test must agree with the plain one at every place of a fine
// grid over it, for texts of several widths, and both answers must occur.
TEST(InkIndex, GivesThePlainTestsAnswerAtEveryPlaceOfACrowdedFigure) {
    const FigureKit kit = sheet_figure_kit();
    const FigureInk ink = crowded_ink(kit);
    const LabelBox band = frame_bounds(ink);
    const InkIndex index(ink, kit.text_height);
    int clear = 0;
    int struck = 0;
    int crossing = 0;
    for (const double width : {37.5, 225.0, 600.0})
        for (double x = band.left - 100.0; x < band.right + 100.0; x += 43.75)
            for (double y = band.upper - 50.0; y < band.lower + 50.0; y += 26.25) {
                const LabelBox box{x, x + width, y, y - 70.0};
                const bool plain = box_is_clear(ink, box);
                ASSERT_EQ(index.box_is_clear(box), plain) << width << " at " << x << ", " << y;
                const LabelBox upside_down{x, x + width, y - 70.0, y};
                ASSERT_EQ(index.box_is_clear(upside_down), box_is_clear(ink, upside_down))
                    << width << " upside down at " << x << ", " << y;
                ASSERT_EQ(index.beside_other_level(box, y + 35.0, beside_reach(kit)),
                          beside_other_level(kit, ink, box, y + 35.0))
                    << width << " at " << x << ", " << y;
                // A stroke from the place down and across, as a leader runs.
                const InkLine stroke{{x, y}, {x + width, y + 400.0}};
                auto strikes = [&](const LabelBox& other) {
                    return line_strikes_box(stroke, {other.left - 18.75, other.right + 18.75,
                                                     other.lower + 18.75, other.upper - 18.75});
                };
                ASSERT_EQ(index.any_box_along(stroke, 18.75, strikes),
                          std::any_of(ink.boxes.begin(), ink.boxes.end(), strikes))
                    << width << " at " << x << ", " << y;
                // That stroke, one back along the ground and one upright:
                // the lines along each are every line that crosses it.
                for (const InkLine& s : {stroke, InkLine{{x, y}, {x - 3.0 * width, y - 5.0}},
                                         InkLine{{x, y}, {x, y - 900.0}}}) {
                    auto crosses = [&](const InkLine& l) { return segments_cross(l, s); };
                    ASSERT_EQ(index.any_line_along(s, 0.0, crosses),
                              std::any_of(ink.lines.begin(), ink.lines.end(), crosses))
                        << width << " at " << x << ", " << y;
                    crossing += index.any_line_along(s, 0.0, crosses) ? 1 : 0;
                }
                (plain ? clear : struck) += 1;
            }
    EXPECT_GT(clear, 1000);
    EXPECT_GT(struck, 1000);
    EXPECT_GT(crossing, 1000);
}

// An index built on half the crowded figure's ink and grown by the rest, as
// a figure's texts are placed, answers as the plain test on the whole ink;
// undone to the checkpoint taken before it grew, as on the half it held;
// grown again, as on the whole once more.
TEST(InkIndex, GrownByInkAndUndoneItAnswersAsTheInkItHolds) {
    const FigureKit kit = sheet_figure_kit();
    const FigureInk whole = crowded_ink(kit);
    FigureInk half = whole;
    half.lines.resize(whole.lines.size() / 2);
    half.boxes.resize(whole.boxes.size() / 2);
    half.reserved.resize(whole.reserved.size() / 2);
    InkIndex index(half, kit.text_height);
    const InkIndex::Checkpoint before = index.checkpoint();
    auto grow = [&] {
        for (std::size_t k = half.lines.size(); k < whole.lines.size(); ++k)
            index.add_line(whole.lines[k]);
        for (std::size_t k = half.boxes.size(); k < whole.boxes.size(); ++k)
            index.add_box(whole.boxes[k]);
        for (std::size_t k = half.reserved.size(); k < whole.reserved.size(); ++k)
            index.add_reserved(whole.reserved[k]);
    };
    grow();
    const LabelBox band = frame_bounds(whole);
    auto agree = [&](const FigureInk& ink, const char* what) {
        int differ = 0;
        int struck = 0;
        for (double x = band.left - 100.0; x < band.right + 100.0; x += 87.5)
            for (double y = band.upper - 50.0; y < band.lower + 50.0; y += 52.5) {
                const LabelBox box{x, x + 225.0, y, y - 70.0};
                const bool plain = box_is_clear(ink, box);
                differ += index.box_is_clear(box) != plain ? 1 : 0;
                differ += index.beside_other_level(box, y + 35.0, beside_reach(kit)) !=
                                  beside_other_level(kit, ink, box, y + 35.0)
                              ? 1
                              : 0;
                // A leader's stroke from the place: the boxes added and
                // undone are those its test along the stroke meets.
                const InkLine stroke{{x, y}, {x + 225.0, y + 400.0}};
                auto strikes = [&](const LabelBox& other) {
                    return line_strikes_box(stroke, {other.left - 18.75, other.right + 18.75,
                                                     other.lower + 18.75, other.upper - 18.75});
                };
                differ += index.any_box_along(stroke, 18.75, strikes) !=
                                  std::any_of(ink.boxes.begin(), ink.boxes.end(), strikes)
                              ? 1
                              : 0;
                auto crosses = [&](const InkLine& l) { return segments_cross(l, stroke); };
                differ += index.any_line_along(stroke, 0.0, crosses) !=
                                  std::any_of(ink.lines.begin(), ink.lines.end(), crosses)
                              ? 1
                              : 0;
                struck += plain ? 0 : 1;
            }
        EXPECT_EQ(differ, 0) << what;
        return struck;
    };
    const int struck_whole = agree(whole, "grown");
    index.undo_to(before);
    const int struck_half = agree(half, "undone");
    EXPECT_GT(struck_whole, struck_half);
    grow();
    EXPECT_EQ(agree(whole, "grown again"), struck_whole);
}

// A figure without a frame, one with no ink but its frame, ink at no
// finite place and ink far off: the index answers as the plain tests do.
TEST(InkIndex, AFigureWithoutInkOrFrameIsJudgedAsThePlainTestJudgesIt) {
    FigureInk bare;
    const InkIndex empty(bare, 70.0);
    EXPECT_TRUE(empty.box_is_clear({10, 100, 80, 10}));
    const FigureKit kit = sheet_figure_kit();
    FigureInk framed;
    add_frame_ink(framed, kit, false);
    const InkIndex frame_only(framed, 70.0);
    const LabelBox band = frame_bounds(framed);
    for (const LabelBox& box :
         {LabelBox{band.left + 100, band.left + 300, band.upper + 200, band.upper + 130},
          LabelBox{band.left - 50, band.left + 150, band.upper + 200, band.upper + 130}})
        EXPECT_EQ(frame_only.box_is_clear(box), box_is_clear(framed, box));
    // Ink or a box at no finite place (a damaged input) and ink far off.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    FigureInk damaged = framed;
    add_ink_line(damaged, band.left + 100, band.upper + 150, band.left + 900, band.upper + 150);
    add_ink_box(damaged, {nan, 300, 400, nan});
    FigureInk far = framed;
    add_ink_line(far, band.left + 100, band.upper + 150, band.left + 900, band.upper + 150);
    add_ink_box(far, {1e300, 2e300, 1e300, 0});
    for (const FigureInk* ink : {&damaged, &far}) {
        const InkIndex index(*ink, 70.0);
        for (const LabelBox& box :
             {LabelBox{band.left + 100, band.left + 300, band.upper + 200, band.upper + 130},
              LabelBox{band.left + 1000, band.left + 1200, band.upper + 200, band.upper + 130},
              LabelBox{nan, band.left + 300, band.upper + 200, band.upper + 130},
              LabelBox{-inf, inf, inf, -inf}}) {
            EXPECT_EQ(index.box_is_clear(box), box_is_clear(*ink, box));
            EXPECT_EQ(index.beside_other_level(box, 0.0, beside_reach(kit)),
                      beside_other_level(kit, *ink, box, 0.0));
        }
    }
}

} // namespace
} // namespace wtn
