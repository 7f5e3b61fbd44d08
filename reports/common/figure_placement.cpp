#include "figure_placement.h"

#include "drawing_primitives.h"
#include "figure_blanks.h"
#include "ink_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace wtn {

namespace {

// The frame's ink begins with its four sides; the title band's line follows.
constexpr std::size_t kFrameSides = 4;
constexpr double kFrameLineSlack = 0.5; // page units a frame line's ends may differ across it
// A raised character (a unit's exponent) stands this part of a text height
// above the line's other characters.
constexpr double kRaisedHeadroom = 0.15;
// Extent of the water-level mark about its tip: the triangle above (its
// head 50 over the tip) with a blank over it, so that a text over the mark
// does not stand on its head, and the three lines below.
constexpr double kWaterMarkHalfWidth = 75.0;
constexpr double kWaterMarkHeight = 65.0;
constexpr double kWaterMarkDepth = 30.0;
// A line this flat (rise over run) is a level's line.
constexpr double kLevelLineSlope = 0.05;
// A level's text with no legible place within its reach along its line
// tries again this many times as far.
constexpr double kFarAlongReach = 2.0;

// The blanks, from the one table (figure_blanks.h), in the page units of a
// figure's boxes: a box's edge and foot, and a leader's inset before its
// text in half-width cells.
constexpr double kEdgeClearance = blanks::kBoxEdgeUnits;
constexpr double kFootClearance = blanks::kBoxFootUnits;

LabelBox inner(const LabelBox& box) {
    return {box.left + kEdgeClearance, box.right - kEdgeClearance, box.lower - kEdgeClearance,
            box.upper + kEdgeClearance};
}

// Clips the parameter range [t0, t1] of a line by one side: p t <= q.
bool clip(double p, double q, double& t0, double& t1) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
        return true;
    }
    if (t < t0) return false;
    t1 = std::min(t1, t);
    return true;
}

// Places a label's moves within its reach may look at: enough for every
// place of the reaches the figures give their texts along and off their
// lines (a few lines either way), so that those searches look at every
// place; a far reach (a text looking tens of lines off) looks
// at every place near where it is wanted and at a coarser grid beyond,
// at most this many in all, so its cost no longer grows with the square of
// its reach.
constexpr int kShiftPlaceBudget = 8192;

// The number of places of the reach more than from steps in all from where
// the label is wanted whose steps each way are whole multiples of stride.
long places_in_reach(int along_steps, int free_steps, bool one_way, int from, int stride) {
    long count = 0;
    for (int f = 0; f <= free_steps; f += stride)
        for (int a = 0; a <= along_steps; a += stride)
            if (a + f > from) count += (one_way || a == 0) ? 1 : 2;
    return count;
}

// How a reach of along_steps steps along a line (both ways unless one_way)
// and free_steps to one side is looked at within a budget of places: every
// place of at most fine_steps steps in all, beyond that the places whose
// steps each way are whole multiples of stride; every place of the reach
// where it holds no more than budget.
struct ShiftGrid {
    int fine_steps = 0;
    int stride = 1;
};

ShiftGrid shift_grid(int along_steps, int free_steps, bool one_way, long budget) {
    ShiftGrid grid{along_steps + free_steps, 1};
    if (places_in_reach(along_steps, free_steps, one_way, 0, 1) <= budget) return grid;
    // Half the budget to the places nearest to where the label is wanted,
    // half to the coarse grid beyond them.
    std::vector<long> at_steps(static_cast<std::size_t>(along_steps + free_steps) + 1, 0);
    for (int f = 0; f <= free_steps; ++f)
        for (int a = 0; a <= along_steps; ++a)
            at_steps[static_cast<std::size_t>(a + f)] += (one_way || a == 0) ? 1 : 2;
    long fine = 0;
    grid.fine_steps = 0;
    while (grid.fine_steps + 1 < static_cast<int>(at_steps.size()) &&
           fine + at_steps[static_cast<std::size_t>(grid.fine_steps) + 1] <= budget / 2)
        fine += at_steps[static_cast<std::size_t>(++grid.fine_steps)];
    grid.stride = 2;
    while (places_in_reach(along_steps, free_steps, one_way, grid.fine_steps, grid.stride) >
           budget / 2)
        ++grid.stride;
    return grid;
}

} // namespace

FigureInkScope::FigureInkScope(FigureKit& kit, bool landscape, TextsOnALine apart) : kit_(kit) {
    add_frame_ink(ink_, kit, landscape);
    // The box tested is shrunk by the edge clearance first.
    const double cells =
        apart == TextsOnALine::values ? blanks::kNumberToTextCells : blanks::kTextToTextCells;
    ink_.text_gap = cells * label_width(kit, 1) + kEdgeClearance + 2.0 * blanks::kPrintedUnitUnits;
    ink_.line_blank = blanks::kTextToLineCells * label_width(kit, 1);
    kit_.ink = &ink_;
}

void add_ink_line(FigureInk& ink, double x1, double y1, double x2, double y2) {
    ink.lines.push_back({{x1, y1}, {x2, y2}});
}

void add_ink_box(FigureInk& ink, const LabelBox& box) {
    ink.boxes.push_back(box);
}

void add_frame_ink(FigureInk& ink, const FigureKit& kit, bool landscape) {
    const FigureFrame& f = kit.frame;
    auto sheet_line = [&](double x1, double y1, double x2, double y2) {
        ink.frame.push_back({from_sheet(kit, x1, y1), from_sheet(kit, x2, y2)});
    };
    sheet_line(f.x1, f.y1, f.x2, f.y1);
    sheet_line(f.x2, f.y1, f.x2, f.y2);
    sheet_line(f.x2, f.y2, f.x1, f.y2);
    sheet_line(f.x1, f.y2, f.x1, f.y1);
    if (landscape) {
        sheet_line(f.band_x, f.y1, f.band_x, f.y2);
    } else {
        sheet_line(f.x1, f.band_y, f.x2, f.band_y);
    }
}

void note_line(const FigureKit& kit, double x1, double y1, double x2, double y2) {
    if (kit.ink != nullptr) add_ink_line(*kit.ink, x1, y1, x2, y2);
}

void note_box(const FigureKit& kit, const LabelBox& box) {
    if (kit.ink != nullptr) add_ink_box(*kit.ink, box);
}

void note_leader_stroke(const FigureKit& kit, const InkLine& stroke) {
    if (kit.ink == nullptr) return;
    std::vector<InkLine>& leaders = kit.ink->leaders;
    const bool known = std::any_of(leaders.begin(), leaders.end(), [&](const InkLine& l) {
        return l.a.x == stroke.a.x && l.a.y == stroke.a.y && l.b.x == stroke.b.x &&
               l.b.y == stroke.b.y;
    });
    if (!known) leaders.push_back(stroke);
}

PagePoint nearest_on_segment(PagePoint p, const InkLine& line) {
    const double dx = line.b.x - line.a.x;
    const double dy = line.b.y - line.a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0.0
            ? std::clamp(((p.x - line.a.x) * dx + (p.y - line.a.y) * dy) / length2, 0.0, 1.0)
            : 0.0;
    return {line.a.x + t * dx, line.a.y + t * dy};
}

double distance_to_segment(PagePoint p, const InkLine& line) {
    const PagePoint q = nearest_on_segment(p, line);
    return std::hypot(p.x - q.x, p.y - q.y);
}

bool crosses_a_leader(const std::vector<InkLine>& leaders, const InkLine& stroke) {
    const double left = std::min(stroke.a.x, stroke.b.x);
    const double right = std::max(stroke.a.x, stroke.b.x);
    const double upper = std::min(stroke.a.y, stroke.b.y);
    const double lower = std::max(stroke.a.y, stroke.b.y);
    return std::any_of(leaders.begin(), leaders.end(), [&](const InkLine& l) {
        // Most leaders lie wholly beside the stroke.
        if (std::max(l.a.x, l.b.x) < left || std::min(l.a.x, l.b.x) > right ||
            std::max(l.a.y, l.b.y) < upper || std::min(l.a.y, l.b.y) > lower)
            return false;
        return segments_cross(stroke, l);
    });
}

void note_level_leader(const FigureKit& kit, const LevelTextPlace& place) {
    if (!place.has_leader) return;
    note_line(kit, place.underline.a.x, place.underline.a.y, place.underline.b.x,
              place.underline.b.y);
    note_line(kit, place.leader.a.x, place.leader.a.y, place.leader.b.x, place.leader.b.y);
    note_leader_stroke(kit, place.underline);
    note_leader_stroke(kit, place.leader);
}

LabelBox water_mark_box(double x, double y) {
    return {x - kWaterMarkHalfWidth, x + kWaterMarkHalfWidth, y + kWaterMarkDepth,
            y - kWaterMarkHeight};
}

void note_water_mark(const FigureKit& kit, double x, double y) {
    note_box(kit, water_mark_box(x, y));
    for (const auto& [from, to] : water_mark_strokes(static_cast<int>(x), static_cast<int>(y)))
        note_line(kit, from.x, from.y, to.x, to.y);
}

double highest_ink(const FigureInk& ink, double x1, double x2, double none_found) {
    double highest = none_found;
    for (const InkLine& line : ink.lines) {
        const double dx = line.b.x - line.a.x;
        double t0 = 0.0;
        double t1 = 1.0;
        if (!clip(-dx, line.a.x - x1, t0, t1) || !clip(dx, x2 - line.a.x, t0, t1)) continue;
        const double dy = line.b.y - line.a.y;
        highest = std::min({highest, line.a.y + t0 * dy, line.a.y + t1 * dy});
    }
    for (const LabelBox& box : ink.boxes)
        if (box.left <= x2 && box.right >= x1) highest = std::min(highest, box.upper);
    return highest;
}

bool is_level_line(const InkLine& line) {
    return std::fabs(line.b.y - line.a.y) <= kLevelLineSlope * std::fabs(line.b.x - line.a.x);
}

BesideReach beside_reach(const FigureKit& kit) {
    return {label_width(kit, 2), blanks::kOtherLevelLines * kit.text_height};
}

bool level_line_beside(const InkLine& line, const LabelBox& box, double own_y,
                       const BesideReach& reach) {
    if (!is_level_line(line)) return false;
    const double y = 0.5 * (line.a.y + line.b.y);
    if (std::fabs(y - own_y) < 1.0) return false;
    if (std::max(line.a.x, line.b.x) < box.left - reach.across ||
        std::min(line.a.x, line.b.x) > box.right + reach.across)
        return false;
    return y > box.upper - reach.up_down && y < box.lower + reach.up_down;
}

bool beside_other_level(const FigureKit& kit, const FigureInk& ink, const LabelBox& box,
                        double own_y) {
    const BesideReach reach = beside_reach(kit);
    for (const InkLine& line : ink.lines)
        if (level_line_beside(line, box, own_y, reach)) return true;
    // A text or mark right above or below it would pair with it.
    const LabelBox grown{box.left, box.right, box.lower + reach.up_down, box.upper - reach.up_down};
    for (const LabelBox& other : ink.boxes)
        if (boxes_overlap(grown, other)) return true;
    return false;
}

bool upright_line_along(const InkLine& line, const InkLine& leader, double near) {
    if (std::fabs(line.a.x - line.b.x) > 1.0) return false;
    if (std::fabs(line.a.x - leader.a.x) >= near) return false;
    const double top = std::min(leader.a.y, leader.b.y);
    const double bottom = std::max(leader.a.y, leader.b.y);
    return std::max(line.a.y, line.b.y) > top && std::min(line.a.y, line.b.y) < bottom;
}

LabelBox leader_along(const InkLine& leader, double near) {
    return {leader.a.x - near, leader.a.x + near, std::max(leader.a.y, leader.b.y),
            std::min(leader.a.y, leader.b.y)};
}

bool runs_along_a_line(const FigureKit& kit, const FigureInk& ink, const InkLine& leader) {
    const double near = 0.5 * kit.text_width;
    return std::any_of(ink.lines.begin(), ink.lines.end(),
                       [&](const InkLine& line) { return upright_line_along(line, leader, near); });
}

namespace {

// The underline and leader of a text in box off its level at level_y.
// With stroke_after, the stroke stands after the text's end instead of
// before its start.
void level_leader(const FigureKit& kit, const LabelBox& box, double level_y, LevelTextPlace& place,
                  bool stroke_after = false) {
    const double x = stroke_after ? box.right + blanks::kLeaderToTextCells * label_width(kit, 1)
                                  : box.left - blanks::kLeaderToTextCells * label_width(kit, 1);
    // Above its line the text stands on its underline; below, the underline
    // runs over its head.
    const double y = box.lower < level_y ? box.lower : box.upper;
    place.has_leader = true;
    place.underline =
        stroke_after ? InkLine{{box.left, y}, {x, y}} : InkLine{{x, y}, {box.right, y}};
    place.leader = {{x, y}, {x, level_y}};
}

// True when the text wanted, moved by shift off its level at level_y, is
// legible there: no other level's line along its foot or head, and, where it
// no longer touches its line, a leader to it that strikes no text, stays in
// the band and does not run along another upright line.
bool legible_off_line(const FigureKit& kit, const FigureInk& ink, const LabelBox& wanted,
                      double level_y, const LabelShift& shift, bool stroke_after = false,
                      const InkIndex* index = nullptr) {
    const double on_line = blanks::kOnLineLines * kit.text_height;
    const LabelBox box = shifted(wanted, shift);
    const bool touches =
        std::fabs(box.lower - level_y) <= on_line || std::fabs(box.upper - level_y) <= on_line;
    // Moved along its line only, it stays as legible as where it was
    // wanted; but a text wanted off its line (across a thin layer's middle)
    // takes a leader wherever it stands, which is judged too.
    if (shift.dy == 0.0 && touches) return true;
    if (index != nullptr ? index->beside_other_level(box, level_y, beside_reach(kit))
                         : beside_other_level(kit, ink, box, level_y))
        return false;
    if (touches) return true;
    LevelTextPlace tied;
    level_leader(kit, box, level_y, tied, stroke_after);
    const LabelBox leader_box{tied.underline.a.x, tied.underline.b.x,
                              std::max(tied.leader.a.y, tied.leader.b.y),
                              std::min(tied.leader.a.y, tied.leader.b.y)};
    // A leader close beside a text reads as striking its first glyph: it
    // keeps a quarter cell off every text.
    const double margin = kEdgeClearance + blanks::kLeaderToTextCells * label_width(kit, 1);
    auto strikes_grown = [&](const LabelBox& other) {
        return line_strikes_box(tied.leader, {other.left - margin, other.right + margin,
                                              other.lower + margin, other.upper - margin});
    };
    if (!within_frame(ink, leader_box)) return false;
    const std::vector<InkLine>& leaders = index != nullptr ? index->leaders() : ink.leaders;
    if (crosses_a_leader(leaders, tied.leader) || crosses_a_leader(leaders, tied.underline))
        return false;
    if (index == nullptr)
        return std::none_of(ink.boxes.begin(), ink.boxes.end(), strikes_grown) &&
               !line_strikes_any_box(tied.underline, ink.boxes) &&
               !runs_along_a_line(kit, ink, tied.leader);
    // The same tests on the ink about the leader and the underline alone.
    const LabelBox leader_reach{leader_box.left - margin, leader_box.right + margin,
                                leader_box.lower + margin, leader_box.upper - margin};
    if (index->any_box_near(leader_reach, strikes_grown)) return false;
    const LabelBox underline_reach{tied.underline.a.x, tied.underline.b.x, tied.underline.a.y,
                                   tied.underline.a.y};
    if (index->any_box_near(underline_reach, [&](const LabelBox& other) {
            return line_strikes_box(tied.underline, other);
        }))
        return false;
    const double near = 0.5 * kit.text_width;
    return !index->any_line_near(leader_along(tied.leader, near), [&](const InkLine& line) {
        return upright_line_along(line, tied.leader, near);
    });
}

} // namespace

LabelBox moves_reach(const LabelBox& wanted, const LabelMoves& moves, double margin) {
    const double across = std::fabs(moves.along.x) * moves.along_reach +
                          std::fabs(moves.free_side.x) * moves.free_reach + margin;
    const double down = std::fabs(moves.along.y) * moves.along_reach +
                        std::fabs(moves.free_side.y) * moves.free_reach + margin;
    return {wanted.left - across, wanted.right + across, wanted.lower + down, wanted.upper - down};
}

LevelTextPlace place_level_text(const FigureKit& kit, const LabelBox& wanted, double level_y,
                                const LabelMoves& moves,
                                const std::function<bool(const LabelShift&)>& also_clear) {
    LevelTextPlace place;
    if (kit.ink == nullptr) return place;
    // The ink within the farthest reach tried, both sides of the line, and
    // beyond it as far as a text's neighbours and leader are judged: each of
    // the many places tried is tested against that part alone.
    LabelMoves farthest = moves;
    farthest.along_reach = kFarAlongReach * moves.along_reach;
    const double judged = kit.ink->text_gap + 2.0 * (kit.text_height + label_width(kit, 2));
    const FigureInk ink = ink_about(*kit.ink, moves_reach(wanted, farthest, judged));
    const InkIndex index(ink, kit.text_height);
    auto legible = [&](const LabelShift& shift) {
        if (also_clear && !also_clear(shift)) return false;
        return legible_off_line(kit, ink, wanted, level_y, shift, false, &index);
    };
    // Its free side first, then the other side; where neither holds a
    // legible place (a level close above whose text and mark fill the
    // reach), both again with twice the reach along the line.
    for (const double reach : {1.0, kFarAlongReach}) {
        LabelMoves tried = moves;
        tried.along_reach = reach * moves.along_reach;
        place.shift = clear_label_shift_on(index, wanted, tried, legible);
        if (index.box_is_clear(shifted(wanted, place.shift))) break;
        tried.free_side = {-moves.free_side.x, -moves.free_side.y};
        place.shift = clear_label_shift_on(index, wanted, tried, legible);
        if (index.box_is_clear(shifted(wanted, place.shift))) break;
    }
    if (!box_is_clear(ink, shifted(wanted, place.shift)) ||
        (also_clear && !also_clear(place.shift)))
        return place;
    return level_text_at(kit, wanted, level_y, place.shift);
}

bool level_text_legible_at(const FigureKit& kit, const InkIndex& index, const LabelBox& wanted,
                           double level_y, const LabelShift& shift) {
    return index.box_is_clear(shifted(wanted, shift)) &&
           level_text_legible_off_line(kit, index, wanted, level_y, shift);
}

bool level_text_legible_off_line(const FigureKit& kit, const InkIndex& index,
                                 const LabelBox& wanted, double level_y, const LabelShift& shift) {
    return legible_off_line(kit, index.frame_only(), wanted, level_y, shift, false, &index);
}

LevelTextPlace level_text_at(const FigureKit& kit, const LabelBox& wanted, double level_y,
                             const LabelShift& shift) {
    LevelTextPlace place;
    place.shift = shift;
    const LabelBox box = shifted(wanted, shift);
    const double on_line = blanks::kOnLineLines * kit.text_height;
    if (std::fabs(box.lower - level_y) > on_line && std::fabs(box.upper - level_y) > on_line)
        level_leader(kit, box, level_y, place);
    return place;
}

LabelBox text_box(const FigureKit& kit, double x, double y, std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    std::size_t end = text.size();
    while (end > first && (text[end - 1] == ' ' || text[end - 1] == '\n'))
        --end;
    const double cell = label_width(kit, 1);
    const double left = x + cell * static_cast<double>(first);
    const bool raised = text.find("\\U") != std::string_view::npos;
    return {left, left + cell * label_cells(text.substr(first, end - first)), y,
            y - (1.0 + (raised ? kRaisedHeadroom : 0.0)) * kit.text_height};
}

bool segment_part_in_box(PagePoint start, PagePoint delta, const LabelBox& box, double& t0,
                         double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    // Each side of the box cuts the segment's range of t (Liang-Barsky).
    return clip(-delta.x, start.x - box.left, t0, t1) &&
           clip(delta.x, box.right - start.x, t0, t1) &&
           clip(-delta.y, start.y - box.upper, t0, t1) &&
           clip(delta.y, box.lower - start.y, t0, t1);
}

bool line_strikes_box(const InkLine& line, const LabelBox& box) {
    // The characters stand on the box's foot: a line a few units above it
    // runs through their lower strokes, so the foot keeps only a unit.
    LabelBox b = inner(box);
    b.lower = box.lower - kFootClearance;
    if (b.left >= b.right || b.upper >= b.lower) return false;
    // Most lines pass wholly above, below or beside it.
    if (std::max(line.a.y, line.b.y) < b.upper || std::min(line.a.y, line.b.y) > b.lower ||
        std::max(line.a.x, line.b.x) < b.left || std::min(line.a.x, line.b.x) > b.right)
        return false;
    double t0 = 0.0;
    double t1 = 1.0;
    return segment_part_in_box(line.a, {line.b.x - line.a.x, line.b.y - line.a.y}, b, t0, t1) &&
           t0 <= t1;
}

bool line_touches_box(const InkLine& line, const LabelBox& box, double blank) {
    // The blank beside the text is kept whole: the clearance line_strikes_box
    // takes off the box is meant for lines along its head and foot, and a
    // line's end beside the last character reads as touching it.
    const double beside = blank + kEdgeClearance;
    return line_strikes_box(line, {box.left - beside, box.right + beside, box.lower, box.upper});
}

bool line_ends_beside_box(const InkLine& line, const LabelBox& box, double blank) {
    // An end over the text's own span at its height (a line run into its
    // head, within the clearance the box test leaves there) touches it too.
    auto beside = [&](PagePoint end) {
        const bool at_height = end.y >= box.upper && end.y <= box.lower;
        return at_height && end.x >= box.left - blank && end.x <= box.right + blank;
    };
    return beside(line.a) || beside(line.b);
}

bool line_strikes_any_box(const InkLine& line, const std::vector<LabelBox>& boxes) {
    for (const LabelBox& box : boxes)
        if (line_strikes_box(line, box)) return true;
    return false;
}

namespace {

// The part [t0, t1] of the line's parameter range that the drawing cuts
// round the box: the line strikes the box or passes within part of a blank
// beside it, and is cut where it runs within the blank of it.
bool cut_part(const InkLine& line, const LabelBox& box, double blank, double& t0, double& t1) {
    const PagePoint delta{line.b.x - line.a.x, line.b.y - line.a.y};
    const LabelBox grown{box.left - blank, box.right + blank, box.lower + blank, box.upper - blank};
    const LabelBox near{box.left - blanks::kLineNearCutShare * blank - kEdgeClearance,
                        box.right + blanks::kLineNearCutShare * blank + kEdgeClearance, box.lower,
                        box.upper};
    return line_strikes_box(line, near) && segment_part_in_box(line.a, delta, grown, t0, t1);
}

} // namespace

bool line_cut_by_box(const InkLine& line, const LabelBox& box, double blank) {
    double t0 = 0.0;
    double t1 = 0.0;
    return cut_part(line, box, blank, t0, t1);
}

double line_cut_reach(double blank) {
    return blanks::kLineNearCutShare * blank + kEdgeClearance;
}

std::vector<InkLine> line_pieces_outside(const InkLine& line, const std::vector<LabelBox>& boxes,
                                         double blank) {
    const PagePoint delta{line.b.x - line.a.x, line.b.y - line.a.y};
    // The parts of the line's parameter range that the struck boxes, grown
    // by the blank, cover.
    std::vector<std::pair<double, double>> covered;
    for (const LabelBox& box : boxes) {
        double t0 = 0.0;
        double t1 = 0.0;
        if (cut_part(line, box, blank, t0, t1)) covered.emplace_back(t0, t1);
    }
    std::sort(covered.begin(), covered.end());
    std::vector<InkLine> pieces;
    double from = 0.0;
    auto add_piece = [&](double t_end) {
        if (t_end > from)
            pieces.push_back({{line.a.x + from * delta.x, line.a.y + from * delta.y},
                              {line.a.x + t_end * delta.x, line.a.y + t_end * delta.y}});
    };
    for (const auto& [t0, t1] : covered) {
        add_piece(t0);
        from = std::max(from, t1);
    }
    if (covered.empty()) return {line};
    add_piece(1.0);
    return pieces;
}

InkLine stopped_short(const InkLine& leader, const LabelBox& box, double gap) {
    const LabelBox grown{box.left - gap, box.right + gap, box.lower + gap, box.upper - gap};
    const PagePoint delta{leader.b.x - leader.a.x, leader.b.y - leader.a.y};
    double t0 = 0.0;
    double t1 = 1.0;
    if (!segment_part_in_box(leader.a, delta, grown, t0, t1) || t0 > t1) return leader;
    return {leader.a, {leader.a.x + t0 * delta.x, leader.a.y + t0 * delta.y}};
}

bool line_near_box(const InkLine& line, const LabelBox& box, double blank) {
    const double along = blanks::kLineNearCutShare * blank + kEdgeClearance;
    const double across = blanks::kFreeTextHeadShare * blank + kEdgeClearance;
    return line_strikes_box(
        line, {box.left - along, box.right + along, box.lower + across, box.upper - across});
}

double line_near_reach(double blank) {
    return std::max(blanks::kLineNearCutShare, blanks::kFreeTextHeadShare) * blank + kEdgeClearance;
}

double line_text_blank(const FigureKit& kit) {
    return blanks::kLineCutCells * label_width(kit, 1);
}

bool boxes_overlap(const LabelBox& a, const LabelBox& b) {
    const LabelBox p = inner(a);
    return p.left < b.right && b.left < p.right && p.upper < b.lower && b.upper < p.lower;
}

bool stands_apart(const LabelBox& b, const std::vector<LabelBox>& boxes, double gap, double share) {
    for (const LabelBox& other : boxes) {
        const double shared = std::min(b.lower, other.lower) - std::max(b.upper, other.upper);
        const double lower = std::min(b.lower - b.upper, other.lower - other.upper);
        if (shared <= share * lower) continue;
        if (b.left - gap < other.right && other.left < b.right + gap) return false;
    }
    return true;
}

bool boxes_run_together(const LabelBox& a, const LabelBox& b, double gap) {
    const double shared = std::min(a.lower, b.lower) - std::max(a.upper, b.upper);
    const double lower_height = std::min(a.lower - a.upper, b.lower - b.upper);
    if (shared <= blanks::kSameLineShare * lower_height || gap <= 0.0) return boxes_overlap(a, b);
    const LabelBox p = inner(a);
    return p.left < b.right + gap && b.left < p.right + gap;
}

LabelBox frame_bounds(const FigureInk& ink) {
    if (ink.frame.empty()) return {};
    LabelBox f{ink.frame[0].a.x, ink.frame[0].a.x, ink.frame[0].a.y, ink.frame[0].a.y};
    for (const InkLine& side : ink.frame)
        for (const PagePoint& p : {side.a, side.b}) {
            f.left = std::min(f.left, p.x);
            f.right = std::max(f.right, p.x);
            f.upper = std::min(f.upper, p.y);
            f.lower = std::max(f.lower, p.y);
        }
    if (f.right <= f.left || f.lower <= f.upper) return f;
    // The title band (the narrower side of the band line, after the frame's
    // four sides) holds the title alone: a label there reads as part of it.
    if (ink.frame.size() > kFrameSides) {
        const InkLine& band = ink.frame[kFrameSides];
        // The sheet stage leaves a landscape frame's lines a hair off true.
        if (std::fabs(band.a.y - band.b.y) < kFrameLineSlack) {
            if (band.a.y - f.upper < f.lower - band.a.y)
                f.upper = band.a.y;
            else
                f.lower = band.a.y;
        } else if (std::fabs(band.a.x - band.b.x) < kFrameLineSlack) {
            if (band.a.x - f.left < f.right - band.a.x)
                f.left = band.a.x;
            else
                f.right = band.a.x;
        }
    }
    return f;
}

bool within_frame(const FigureInk& ink, const LabelBox& box) {
    const LabelBox f = frame_bounds(ink);
    // A frame without area (a figure drawn in page units as they are) bounds
    // nothing.
    if (f.right <= f.left || f.lower <= f.upper) return true;
    return box.left >= f.left && box.right <= f.right && box.upper >= f.upper &&
           box.lower <= f.lower;
}

FigureInk ink_about(const FigureInk& ink, const LabelBox& region) {
    FigureInk part;
    part.frame = ink.frame;
    part.text_gap = ink.text_gap;
    part.line_blank = ink.line_blank;
    auto meets = [&](double left, double right, double upper, double lower) {
        return right >= region.left && left <= region.right && lower >= region.upper &&
               upper <= region.lower;
    };
    for (const InkLine& line : ink.lines)
        if (meets(std::min(line.a.x, line.b.x), std::max(line.a.x, line.b.x),
                  std::min(line.a.y, line.b.y), std::max(line.a.y, line.b.y)))
            part.lines.push_back(line);
    for (const LabelBox& box : ink.boxes)
        if (meets(box.left, box.right, box.upper, box.lower)) part.boxes.push_back(box);
    for (const LabelBox& box : ink.reserved)
        if (meets(box.left, box.right, box.upper, box.lower)) part.reserved.push_back(box);
    for (const InkLine& line : ink.leaders)
        if (meets(std::min(line.a.x, line.b.x), std::max(line.a.x, line.b.x),
                  std::min(line.a.y, line.b.y), std::max(line.a.y, line.b.y)))
            part.leaders.push_back(line);
    return part;
}

bool box_is_clear(const FigureInk& ink, const LabelBox& box) {
    // Inside the frame, a text's blank off its lines: a text beyond it would
    // be cut off, one against it reads as struck by it.
    const LabelBox with_blank{box.left - ink.text_gap, box.right + ink.text_gap,
                              box.lower + ink.text_gap, box.upper - ink.text_gap};
    if (!within_frame(ink, with_blank)) return false;
    for (const InkLine& line : ink.lines)
        if (line_touches_box(line, box, ink.line_blank)) return false;
    for (const InkLine& line : ink.frame)
        if (line_strikes_box(line, box)) return false;
    for (const LabelBox& other : ink.boxes)
        if (boxes_run_together(box, other, ink.text_gap)) return false;
    for (const LabelBox& room : ink.reserved)
        if (boxes_overlap(box, room)) return false;
    return true;
}

LabelMoves label_moves(const FigureKit& kit, PagePoint along, double along_cells,
                       PagePoint free_side, double free_lines) {
    LabelMoves m;
    m.along = along;
    m.along_reach = label_width(kit, 1) * along_cells;
    m.free_side = free_side;
    m.free_reach = kit.text_height * free_lines;
    m.step = 0.25 * kit.text_height;
    return m;
}

LabelBox hatching_box(int x, int y, double angle) {
    const std::array<DrawPoint, 4> corners = hatching_band(x, y, angle);
    LabelBox box{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const DrawPoint& corner : corners)
        box = {std::min(box.left, corner.x), std::max(box.right, corner.x),
               std::max(box.lower, corner.y), std::min(box.upper, corner.y)};
    return box;
}

LabelBox shifted(const LabelBox& box, const LabelShift& shift) {
    return {box.left + shift.dx, box.right + shift.dx, box.lower + shift.dy, box.upper + shift.dy};
}

LabelBox underline_box(const LabelBox& label, double y) {
    return {label.left, label.right, y + kEdgeClearance + 1.0, label.lower};
}

LabelShift clear_label_shift(const FigureInk& ink, const LabelBox& wanted, const LabelMoves& moves,
                             const std::function<bool(const LabelShift&)>& also_clear) {
    if (moves.step <= 0.0) return {};
    // Every place tried lies within the reach about the box wanted; the ink
    // that can meet a box there is gathered once and indexed by cells.
    const InkIndex near(ink_about(ink, moves_reach(wanted, moves, ink.text_gap)), kLabelShiftCell);
    return clear_label_shift_on(near, wanted, moves, also_clear);
}

LabelShift clear_label_shift_on(const InkIndex& near, const LabelBox& wanted,
                                const LabelMoves& moves,
                                const std::function<bool(const LabelShift&)>& also_clear) {
    if (moves.step <= 0.0) return {};
    auto clear_at = [&](const LabelShift& shift) {
        return near.box_is_clear(shifted(wanted, shift)) && (!also_clear || also_clear(shift));
    };
    if (clear_at({})) return {};
    const int along_steps = static_cast<int>(moves.along_reach / moves.step + 1e-9);
    const int free_steps = static_cast<int>(moves.free_reach / moves.step + 1e-9);
    const ShiftGrid grid = shift_grid(along_steps, free_steps, moves.one_way, kShiftPlaceBudget);
    // Nearest first: n steps in all, split between a move along the line
    // and one to the free side, along first; past the fine reach only the
    // places on the coarse stride.
    for (int n = 1; n <= along_steps + free_steps; ++n) {
        for (int f = std::max(0, n - along_steps); f <= std::min(n, free_steps); ++f) {
            if (n > grid.fine_steps && ((n - f) % grid.stride != 0 || f % grid.stride != 0))
                continue;
            const double a = (n - f) * moves.step;
            const double d = f * moves.step;
            const LabelShift forth{moves.along.x * a + moves.free_side.x * d,
                                   moves.along.y * a + moves.free_side.y * d};
            if (clear_at(forth)) return forth;
            if (moves.one_way || a == 0.0) continue;
            const LabelShift back{-moves.along.x * a + moves.free_side.x * d,
                                  -moves.along.y * a + moves.free_side.y * d};
            if (clear_at(back)) return back;
        }
    }
    return {};
}

} // namespace wtn
