#include "surcharge_figure_parts.h"

#include "condition_parts.h"
#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "ink_index.h"
#include "model_extent.h"
#include "placement_engine.h"
#include "surcharge_blocks.h"
#include "surcharge_levels.h"
#include "tied_labels.h"
#include "wedge_angle_table.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wtn {

namespace {

// Page Y of the zone dimension line and the half length of its ticks.
constexpr double kDimensionLineY = 600.0;
constexpr double kDimensionTick = 20.0;
constexpr int kDimensionPen = 2;
constexpr int kWedgePen = 1;
// Chords that stand for the arc of an angle mark in the figure's ink.
constexpr int kAngleArcChords = 8;
// The zone dimension line stands this many text heights above the highest
// block, label or line under it, and never higher than kDimensionLineY
// unless what stands under it reaches higher.
constexpr double kDimensionClearance = 0.75;
// Text heights from the line to the head of its first tier's label and from
// one tier's head to the next; text heights its labels keep under the title
// band.
constexpr double kDimensionTierRise = 1.25;
constexpr double kDimensionBandGap = 0.25;
// How far a text may move to stay clear, in half-width cells along its line
// and in text lines to its free side.
constexpr double kAngleAlongCells = 16.0;
constexpr double kAngleFreeLines = 3.0;
// Full-width cells an angle keeps from another text on its line (an angle
// table's row keeps a cell of its own and three more).
constexpr double kAngleApartCells = 4.0;
// How far the ζ's tail hangs under a text's foot, a blank included, in
// text heights.
constexpr double kZetaTailLines = 0.3;
// A wedge point's number moves along its line as far as this many
// full-width cells and across it as far as this many text lines, by a
// quarter line; off its point it is tied back to it by a leader, which
// costs as much as this many text heights of distance.
constexpr double kPointAlongCells = 4.0;
constexpr double kPointFreeLines = 2.0;
constexpr double kPointStepLines = 0.25;
constexpr double kPointLeaderCost = 2.0;
// A number's leader across another number's reads as tying it to that
// number's point: it costs this many times what a leader across a line of
// the figure costs (the reach at which a leader still reads, so that a
// crossing outweighs any distance within it).
constexpr double kPointLeaderCrossLines = 100.0;
// A leader passing a layer's line into another layer, or the wall, misnames
// its number's part: it costs as much as this many lines crossed, which
// only clutter (a leader from over the section across a block's edge and
// arrows is taken before one into the layer under its point's).
constexpr double kPointBoundPassedLines = 6.0;
// A number standing farther from its point than the reach at which a leader
// still reads is followed back to it by no one: it costs as much as this
// many lines crossed, as a leader passing a bound does with its line.
constexpr double kPointPastReachLines = kPointBoundPassedLines + 1.0;
constexpr std::size_t kPointRepairs = 3;
constexpr double kWidthAlongCells = 8.0;
constexpr double kWidthFreeLines = 2.0;
// Page units a width text's box reaches past its cells each side.
constexpr double kWidthSideInk = 3.0;
// Its digits' ink reaches its foot: a line along the foot (the dimension's
// own arrow, when the text moves up onto it) strikes them. Its box reaches
// this far below the foot, past the units a line may pass inside a box.
constexpr double kWidthFootInk = 6.0;
// A point's number is one narrow digit whose ink reaches nearly to its
// cell's sides: its box reaches this far past them, so that no line (a load
// arrow's head, the slip line) may run along its side within the few units
// the placement lets a line pass inside a text's box.
constexpr double kPointSideInk = 4.0;
// How far inside its cell a digit's ink may begin: from each side, in
// full-width cells, and from the cell's foot and head, in text heights (the
// stem of a "1", the narrowest digit, stands a fifth of a full cell inside
// either side; the digits stand a fifth of a line over the cell's foot).
constexpr double kDigitSideBearing = 0.21;
constexpr double kDigitFootBearing = 0.2;
constexpr double kDigitHeadBearing = 0.25;
// The least a digit's ink stands inside its cell, from its head and from its
// foot, in text heights: the farthest its ink may reach.
constexpr double kDigitHeadInk = 0.1;
constexpr double kDigitFootInk = 0.15;
// A width text past its dimension's far end: its gap to the end's tick, in
// full-width cells, and how far it may move over or under the line, in text
// lines (twice that at most when the figure is crowded: half a line, so that
// the line still meets its row).
constexpr double kWidthEndGap = 0.25;
constexpr double kWidthEndFreeLines = 0.25;
// A text with no clear place within its reach tries again this many times as
// far.
constexpr double kFarReach = 2.0;
// Half the width, page units, of the flat stroke a dimension tick's foot is
// noted as.
constexpr double kTickFootHalf = 1.0;
// Page units a text's foot may stand off its level and still be on it (the
// truncation of a coordinate).
constexpr double kOnItsLevel = 1.0;
// A flat line under a text's foot, within this many half-width cells, whose
// ends stand within this many cells of the text's, reads as its underline
// (two and a half cells of its ink's ends, which stand up to half a cell
// inside its box).
constexpr double kUnderlineDepthCells = 1.5;
constexpr double kUnderlineEndsCells = 3.0;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// A dimension arrow between two page X at page Y y with its two ticks.
void dimension(DrawingFile& file, const FigureKit& kit, double x1, double x2, double y) {
    sheet_arrow(file, kit, x1, y, x2, y, kDimensionPen);
    sheet_line(file, kit, x1, y - kDimensionTick, x1, y + kDimensionTick, 0, kWedgePen);
    sheet_line(file, kit, x2, y - kDimensionTick, x2, y + kDimensionTick, 0, kWedgePen);
}

// The least move of a text wanted in box that leaves it clear of what the
// figure holds already: within the moves' reach first; where the figure is
// too crowded there, again twice as far each way. When those moves find no
// clear place, the other free side is tried (other_side true). A place must
// also pass also_clear, where given. False, and no move, when no place is
// clear.
bool find_clear_place(const FigureInk& ink, const LabelBox& box, const LabelMoves& moves,
                      bool other_side, LabelShift& shift,
                      const std::function<bool(const LabelShift&)>& also_clear = {}) {
    // The ink within the farthest moves tried, indexed once for all of them.
    LabelMoves farthest = moves;
    farthest.along_reach = kFarReach * moves.along_reach;
    farthest.free_reach = kFarReach * moves.free_reach;
    const InkIndex near(ink_about(ink, moves_reach(box, farthest, ink.text_gap)), kLabelShiftCell);
    auto clear = [&](const LabelShift& s) {
        return near.box_is_clear(shifted(box, s)) && (!also_clear || also_clear(s));
    };
    for (const double reach : {1.0, kFarReach}) {
        LabelMoves tried = moves;
        tried.along_reach = reach * moves.along_reach;
        tried.free_reach = reach * moves.free_reach;
        shift = clear_label_shift_on(near, box, tried, also_clear);
        if (clear(shift)) return true;
        if (!other_side) continue;
        tried.free_side = {-moves.free_side.x, -moves.free_side.y};
        shift = clear_label_shift_on(near, box, tried, also_clear);
        if (clear(shift)) return true;
    }
    shift = {};
    return false;
}

// Writes text wanted at (x, y), moved as little as moves allow to keep it
// clear of what the figure holds already (find_clear_place); where nothing
// is clear there, at the nearest clear place of the figure's band, tied to
// anchor by a leader (place_tied_label).
// side_ink widens the text's box each side, foot_ink and head_ink deepen
// it under its foot and over its head (a tail hanging under the foot, marks
// at the top of their cells); a place must also pass also_clear, given the
// text's own box there. Where no leader reaches a clear place either, a
// place that keeps only the text's body clear. Returns the text's box.
LabelBox clear_text(DrawingFile& file, const FigureKit& kit, double x, double y,
                    const std::string& text, const LabelMoves& moves, PagePoint anchor,
                    bool other_side = false, double side_ink = 0.0,
                    const std::function<bool(const LabelBox&)>& also_clear = {},
                    double foot_ink = 0.0, double head_ink = 0.0) {
    LabelShift shift;
    const LabelBox own = text_box(kit, x, y, text);
    LabelBox wanted = own;
    wanted.left -= side_ink;
    wanted.right += side_ink;
    wanted.lower += foot_ink;
    wanted.upper -= head_ink;
    if (kit.ink != nullptr) {
        std::function<bool(const LabelShift&)> place_clear;
        if (also_clear)
            place_clear = [&](const LabelShift& s) { return also_clear(shifted(own, s)); };
        if (!find_clear_place(*kit.ink, wanted, moves, other_side, shift, place_clear)) {
            // Nowhere near keeping its blanks: the nearest clear place of
            // the band, tied by a leader. Where the band holds none, a place
            // near clear of the text's own box still leaves it unstruck.
            TiedLabelPlace tied = place_tied_label(kit, wanted, anchor);
            // The leader stops a blank short of the text's own box, not on
            // its writing: a bare number has no underline to end on.
            if (!tied.leader.empty())
                tied.leader.back() = stopped_short(tied.leader.back(), shifted(own, tied.shift),
                                                   line_text_blank(kit));
            LabelBox body = own;
            body.left -= side_ink;
            body.right += side_ink;
            const bool deepened = foot_ink > 0.0 || head_ink > 0.0;
            if (tied.placed) {
                draw_tied_leader(file, kit, tied);
                shift = tied.shift;
            } else if (!deepened ||
                       !find_clear_place(*kit.ink, body, moves, other_side, shift, place_clear)) {
                shift = {};
            }
        }
    }
    sheet_text(file, kit, x + shift.dx, y + shift.dy, text);
    return shifted(own, shift);
}

// How far a point's number's box reaches past its cell each side: past the
// ink of its narrow digit (kPointSideInk), and far enough that a number
// beside it on its line, kept the ink's text gap from the box, stands a
// blank cell away: two numbers closer than that read as one ("3" and "2" as
// "32").
double point_side_ink(const FigureKit& kit) {
    if (kit.ink == nullptr) return kPointSideInk;
    return std::max(kPointSideInk, label_width(kit, 1) - kit.ink->text_gap);
}

} // namespace

void draw_profile_line(DrawingFile& file, const EarthPressureReport& report) {
    const SurchargeFigure& f = report.figures.surcharge;
    for (int i = 0; i + 1 < report.figures.profile.count; ++i)
        sheet_line(file, report.kit, f.profile[at(i)].x, f.profile[at(i)].y, f.profile[at(i + 1)].x,
                   f.profile[at(i + 1)].y);
}

namespace {

// The slip line of layer a's wedge: from the bottom of the layer at the wall
// up through each layer at its failure angle to where it leaves the ground.
std::vector<PagePoint> failure_wedge_points(const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const LoadModel& model = report.model;
    const FigureLine& below = report.figures.surcharge.layers[at(a + 1)];
    // Each layer's step is cut to whole page units before it is added.
    std::vector<PagePoint> points{{static_cast<double>(below.x1), static_cast<double>(below.y1)}};
    for (int i = a; i >= model.index.ground_crown; --i) {
        const LandLayerCalc& layer = model.land_calc[at(i)];
        const double zeta = layer.wedge_angles[at(a)];
        const PagePoint s = points.back();
        points.push_back({s.x + std::trunc(layer.thickness / std::tan(zeta) * kit.page_scale),
                          s.y - std::trunc(layer.thickness * kit.page_scale)});
    }
    const LandLayerCalc& layer = model.land_calc[at(a)];
    const PagePoint exit = model_to_page(kit, layer.crossing_x_bottom, layer.crossing_z_bottom);
    points.push_back({std::trunc(exit.x), std::trunc(exit.y)});
    return points;
}

// The legs of an angle mark at (x, y) and its arc, as chords: the texts
// placed after it keep clear of it.
void note_angle_mark(const FigureKit& kit, double x, double y, double angle) {
    const double leg = 1.5 * kit.text_width;
    note_line(kit, x, y, x + leg, y);
    note_line(kit, x, y, x + leg * std::cos(angle), y - leg * std::sin(angle));
    for (int i = 0; i < kAngleArcChords; ++i) {
        const double a0 = angle * i / kAngleArcChords;
        const double a1 = angle * (i + 1) / kAngleArcChords;
        note_line(kit, x + leg * std::cos(a0), y - leg * std::sin(a0), x + leg * std::cos(a1),
                  y - leg * std::sin(a1));
    }
}

// The box a bend's angle is wanted in, on its level at page Y y beside the
// mark at page X x: the ζ hangs under the text's foot, so the text is
// written that much and a blank over its level, and the level's line passes
// under the tail (the box reaches down to the level).
LabelBox angle_text_box(const FigureKit& kit, double x, double y, double angle) {
    LabelBox box = text_box(kit, x + 1.5 * kit.text_width, y, failure_angle_text(angle));
    box.upper -= kZetaTailLines * kit.text_height + kSurchargeTextLineBlank * kit.text_height;
    return box;
}

// The slip line and the angle marks at its bends.
void note_failure_wedge(const EarthPressureReport& report, int a) {
    const LoadModel& model = report.model;
    const std::vector<PagePoint> p = failure_wedge_points(report, a);
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        note_line(report.kit, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
    std::size_t k = 0;
    for (int i = a; i >= model.index.ground_crown; --i, ++k)
        note_angle_mark(report.kit, p[k].x, p[k].y, model.land_calc[at(i)].wedge_angles[at(a)]);
}

} // namespace

void draw_failure_wedge(DrawingFile& file, const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const LoadModel& model = report.model;
    const std::vector<PagePoint> p = failure_wedge_points(report, a);
    std::size_t k = 0;
    for (int i = a; i >= model.index.ground_crown; --i, ++k) {
        const double zeta = model.land_calc[at(i)].wedge_angles[at(a)];
        sheet_line(file, kit, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, 0, kWedgePen);
        draw_angle_mark(file, kit, p[k].x, p[k].y, zeta);
    }
    sheet_line(file, kit, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, 0, kWedgePen);
}

void draw_wedge_angles(DrawingFile& file, const EarthPressureReport& report, int a, int c) {
    const LoadModel& model = report.model;
    const std::vector<PagePoint> p = failure_wedge_points(report, a);
    std::vector<WedgeAngleMark> marks;
    std::size_t k = 0;
    for (int i = a; i >= model.index.ground_crown; --i, ++k) {
        // The point stands on the bottom of layer i, found by steps cut to
        // whole page units: a few units off the line drawn for that level.
        // Its angle stands on the line itself, so that the line runs along
        // the text's foot and not through its glyphs.
        const double level_y = has_boundary_level(model.land_calc[at(i + 1)].top)
                                   ? report.figures.surcharge.layers[at(i + 1)].y2
                                   : p[k].y;
        const double level = model.land_calc[at(i + 1)].top;
        marks.push_back({p[k], level_y, has_boundary_level(level), level,
                         model.land_calc[at(i)].wedge_angles[at(a)]});
    }
    // Runs of bends closer than a text line go into tables first, while
    // the figure still holds room for them; the others stand each on its
    // own level.
    const std::vector<bool> crowded = crowded_angle_marks(report.kit, marks);
    // The line each other angle is wanted on, on its own level: no table's
    // row stands on it.
    AngleTableLines lines;
    for (std::size_t m = 0; m < marks.size(); ++m)
        if (!crowded[m])
            lines.kept_lines.push_back(
                angle_text_box(report.kit, marks[m].point.x, marks[m].level_y, marks[m].angle));
    std::vector<bool> written(marks.size(), false);
    for (std::size_t from = 0; from < marks.size();) {
        std::size_t to = from;
        while (to < marks.size() && crowded[to] == crowded[from])
            ++to;
        if (crowded[from]) {
            const std::vector<WedgeAngleMark> run(marks.begin() + static_cast<long>(from),
                                                  marks.begin() + static_cast<long>(to));
            const std::vector<bool> tabled = draw_angle_tables(file, report.kit, run, &lines);
            std::copy(tabled.begin(), tabled.end(), written.begin() + static_cast<long>(from));
        }
        from = to;
    }
    // A leader down from over the surcharge blocks through one of them
    // reads as one more of its arrows, and its top line as crossing the
    // block's label's underline.
    auto through_block = [&](const InkLine& l) {
        const std::optional<double> top = surcharge_figure_case_block_top(
            report, c, std::min(l.a.x, l.b.x), std::max(l.a.x, l.b.x));
        return top && std::min(l.a.y, l.b.y) < *top && std::max(l.a.y, l.b.y) > *top;
    };
    for (std::size_t m = 0; m < marks.size(); ++m)
        if (!written[m])
            draw_angle_text(file, report.kit, marks[m].point.x, marks[m].level_y, marks[m].angle,
                            report.figures.surcharge.wall.x1, through_block, lines.rows);
}

void draw_angle_mark(DrawingFile& file, const FigureKit& kit, double x, double y, double angle) {
    const double leg = 1.5 * kit.text_width;
    const PagePoint p1 = to_sheet(kit, x + leg, y);
    const PagePoint p2 = to_sheet(kit, x, y);
    const PagePoint p3 = to_sheet(kit, x + leg * std::cos(angle), y - leg * std::sin(angle));
    file.angle_mark(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, kWedgePen);
    note_angle_mark(kit, x, y, angle);
}

void draw_angle_text(DrawingFile& file, const FigureKit& kit, double x, double y, double angle,
                     double line_start, const std::function<bool(const InkLine&)>& through_block,
                     const std::vector<LabelBox>& table_rows) {
    // On its level beside the mark; struck there, on along its level away
    // from the wedge, or off it (down first) with a leader back to it.
    LabelMoves moves = label_moves(kit, {1.0, 0.0}, kAngleAlongCells, {0.0, 1.0}, kAngleFreeLines);
    moves.one_way = true;
    const std::string text = failure_angle_text(angle);
    const double text_x = x + 1.5 * kit.text_width;
    const double lift = kZetaTailLines * kit.text_height;
    const LabelBox wanted = angle_text_box(kit, x, y, angle);
    // Off its level, its underline and leader stop a blank short of the
    // texts beside them, as any line does: an underline run up to a zone
    // label's first character reads as part of it.
    // An angle on one line with another text reads as one entry with it
    // ("18.0753m ζ= 53°25′22″"), or as the angle of the level printed
    // beside it (a level text, an angle table's row): it keeps this far from
    // every text on its line but its own level's, and a full blank from that
    // one, which it names. A text sharing only a part of its line, half a
    // line or so over or under it, is read on into as well ("2.9167m ζ=
    // 60°14′ 4″" on a turned figure): it keeps a full blank from that one.
    const double full_blank = blanks::kNumberToTextCells * label_width(kit, 1);
    auto apart_from_texts = [&](const LabelBox& box) {
        if (std::any_of(table_rows.begin(), table_rows.end(),
                        [&](const LabelBox& row) { return on_one_line(box, row); }))
            return false;
        // The text's ink: from its head (the box keeps a line's blank over
        // it) down to its tail at the box's foot.
        const double head = box.upper + kSurchargeTextLineBlank * kit.text_height;
        return std::none_of(kit.ink->boxes.begin(), kit.ink->boxes.end(), [&](const LabelBox& o) {
            const double shared = std::min(box.lower, o.lower) - std::max(head, o.upper);
            if (shared <= 0.0) return false;
            const double lower = std::min(box.lower - head, o.lower - o.upper);
            const double gap = shared <= blanks::kSameLineShare * lower ? full_blank
                               : std::fabs(o.lower - y) <= kOnItsLevel
                                   ? full_blank
                                   : kAngleApartCells * kit.text_width;
            return o.left < box.right + gap && box.left < o.right + gap;
        });
    };
    auto leader_clear = [&](const LabelShift& s) {
        if (!apart_from_texts(shifted(wanted, s))) return false;
        const LevelTextPlace at = level_text_at(kit, wanted, y, s);
        // Moved back past the wall, the text or its leader's foot stands
        // where its level has no line: tied to nothing.
        if (shifted(wanted, s).left < line_start) return false;
        if (!at.has_leader) return true;
        if (at.leader.b.x < line_start) return false;
        if (through_block && through_block(at.leader)) return false;
        // A leader across another level's line (or any line along the
        // levels) reads as tying the text to the layer beyond it.
        if (std::any_of(kit.ink->lines.begin(), kit.ink->lines.end(), [&](const InkLine& l) {
                return std::fabs(l.a.y - l.b.y) <= kOnItsLevel &&
                       std::fabs(l.a.y - y) > kOnItsLevel && segments_cross(l, at.leader);
            }))
            return false;
        return std::none_of(kit.ink->boxes.begin(), kit.ink->boxes.end(), [&](const LabelBox& box) {
            return line_touches_box(at.underline, box, kit.ink->line_blank) ||
                   line_ends_beside_box(at.underline, box, kit.ink->line_blank) ||
                   line_touches_box(at.leader, box, kit.ink->line_blank);
        });
    };
    auto placed = [&](const LevelTextPlace& at) {
        return box_is_clear(*kit.ink, shifted(wanted, at.shift)) && leader_clear(at.shift);
    };
    std::function<bool(const LabelShift&)> also_clear;
    if (kit.ink != nullptr) also_clear = leader_clear;
    LevelTextPlace place = place_level_text(kit, wanted, y, moves, also_clear);
    if (kit.ink != nullptr && !placed(place)) {
        // No room away from the wedge (a wedge leaving the ground at the
        // frame's edge): back along its level, past the mark, too.
        moves.one_way = false;
        place = place_level_text(kit, wanted, y, moves, also_clear);
    }
    if (kit.ink != nullptr && !placed(place)) {
        // No legible place off its level (a layer thinner than a text
        // between close levels, or the water level's own text beside it):
        // the nearest place clear of the figure, down or up, without a
        // leader; where the figure holds none near, anywhere in its band,
        // tied to the middle of the mark's arc. Off its level without a
        // leader, no line of about its width runs under its foot: it reads
        // as the text's underline, and a line leaving its end (the slip
        // line) as a leader to some other point.
        const PagePoint arc = angle_arc_middle(kit, x, y, angle);
        const double own_foot = y - lift;
        const double cell = label_width(kit, 1);
        auto reads_as_underline = [&](const LabelBox& box, const InkLine& l) {
            const double ly = 0.5 * (l.a.y + l.b.y);
            return std::fabs(l.a.y - l.b.y) <= kOnItsLevel && ly >= box.lower &&
                   ly <= box.lower + kUnderlineDepthCells * cell &&
                   std::fabs(std::min(l.a.x, l.b.x) - box.left) <= kUnderlineEndsCells * cell &&
                   std::fabs(std::max(l.a.x, l.b.x) - box.right) <= kUnderlineEndsCells * cell;
        };
        auto no_foreign_underline = [&](const LabelBox& box) {
            if (!apart_from_texts(box)) return false;
            return std::fabs(box.lower - own_foot) <= kOnItsLevel ||
                   std::none_of(kit.ink->lines.begin(), kit.ink->lines.end(),
                                [&](const InkLine& l) { return reads_as_underline(box, l); });
        };
        clear_text(file, kit, text_x, own_foot, text, moves, arc, true, 0.0, no_foreign_underline,
                   lift, kSurchargeTextLineBlank * kit.text_height);
        return;
    }
    // Off its level, it stands as high over its own underline: the tail
    // hangs clear of the underline, which then reads as the text's own.
    draw_level_leader(file, kit, place);
    sheet_text(file, kit, text_x + place.shift.dx, y - lift + place.shift.dy, text);
}

namespace {

// A wedge point's number: its point, where it is written standing on it,
// its digit's box there and the box it keeps clear (the cell and its side
// ink across, the farthest its digit's ink reaches over and under).
struct PointNumber {
    std::string text;
    PagePoint point;
    PagePoint at;
    LabelBox own;
    LabelBox wanted;
    // The least its digit's ink is sure to fill, inside its cell: a line or
    // point within reach of the cell may still stand out of reach of the
    // digit the eye sees.
    LabelBox ink;
    // The numbers written: the point's own, or those of all the points at
    // its spot in a row, each with its page X from at.
    std::vector<std::pair<std::string, double>> written{};
};

// The leader from a point to its number at box (the kept box): to the
// nearest point of the digit's own box, stopped a blank short of it, so
// that it ends by the digit and not a cell off.
InkLine point_leader(const FigureKit& kit, const PointNumber& n, const LabelBox& box) {
    const LabelShift s{box.left - n.wanted.left, box.lower - n.wanted.lower};
    const LabelBox own = shifted(n.own, s);
    const PagePoint near{std::clamp(n.point.x, own.left, own.right),
                         std::clamp(n.point.y, own.upper, own.lower)};
    return stopped_short({n.point, near}, own, line_text_blank(kit));
}

// True when a line of the figure crosses each of the four rays from p along
// the page's axes: p stands in a closed area.
bool enclosed(const std::vector<InkLine>& lines, PagePoint p) {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    for (const InkLine& l : lines) {
        if (std::min(l.a.y, l.b.y) <= p.y && p.y <= std::max(l.a.y, l.b.y)) {
            const double x = l.a.y == l.b.y
                                 ? std::min(l.a.x, l.b.x)
                                 : l.a.x + (p.y - l.a.y) * (l.b.x - l.a.x) / (l.b.y - l.a.y);
            (x >= p.x ? right : left) = true;
        }
        if (std::min(l.a.x, l.b.x) <= p.x && p.x <= std::max(l.a.x, l.b.x)) {
            const double y = l.a.x == l.b.x
                                 ? std::min(l.a.y, l.b.y)
                                 : l.a.y + (p.x - l.a.x) * (l.b.y - l.a.y) / (l.b.x - l.a.x);
            (y >= p.y ? down : up) = true;
        }
        if (left && right && up && down) return true;
    }
    return false;
}

// How far the line passes from the box: none where it strikes it, else the
// least distance between them, at a corner of the box or an end of the line.
double distance_to_box(const InkLine& l, const LabelBox& b) {
    if (line_strikes_box(l, b)) return 0.0;
    double d = std::numeric_limits<double>::infinity();
    for (const PagePoint corner : {PagePoint{b.left, b.upper}, PagePoint{b.right, b.upper},
                                   PagePoint{b.left, b.lower}, PagePoint{b.right, b.lower}})
        d = std::min(d, distance_to_segment(corner, l));
    for (const PagePoint end : {l.a, l.b})
        d = std::min(d, std::hypot(std::max({b.left - end.x, 0.0, end.x - b.right}),
                                   std::max({b.upper - end.y, 0.0, end.y - b.lower})));
    return d;
}

// The lines of the figure the leader crosses, each counted once (a line
// listed in several cells of the index is met more than once): looked for
// in the cells along its course, so that a long sloping leader costs the
// ink beside it, not the ink of the whole box it spans.
std::size_t lines_crossed(const InkIndex& index, const InkLine& leader) {
    std::vector<const InkLine*> crossed;
    index.any_line_along(leader, 0.0, [&](const InkLine& l) {
        if (std::find(crossed.begin(), crossed.end(), &l) == crossed.end() &&
            segments_cross(l, leader))
            crossed.push_back(&l);
        return false;
    });
    return crossed.size();
}

// The leader of a number at box, none where the digit stands within the
// leader's blank of its point: the leader, stopped that blank short, would
// be shorter than the gap two leaders keep and print as a dot, and a digit
// beside a point with no line by it and no leader names nothing.
std::optional<InkLine> tied_leader(const FigureKit& kit, const PointNumber& n,
                                   const LabelBox& box) {
    const InkLine leader = point_leader(kit, n, box);
    if (std::hypot(leader.b.x - leader.a.x, leader.b.y - leader.a.y) <
        blanks::mm_to_page_units(blanks::kLeaderToLeaderMm))
        return std::nullopt;
    return leader;
}

// The shift across that stands the number's box, moved dx along, midway
// between the nearest lines over and under its point within the box's
// width and reach of the point; none where a line passes the point's
// height within that width or none stands over or under it.
std::optional<double> midway_across(const InkIndex& index, const PointNumber& n, double dx,
                                    double reach) {
    const double left = n.wanted.left + dx;
    const double right = n.wanted.right + dx;
    double over = -std::numeric_limits<double>::infinity();
    double under = std::numeric_limits<double>::infinity();
    const bool through = index.any_line_near(
        {left, right, n.point.y + reach, n.point.y - reach}, [&](const InkLine& l) {
            const double x0 = std::max(left, std::min(l.a.x, l.b.x));
            const double x1 = std::min(right, std::max(l.a.x, l.b.x));
            if (x0 > x1) return false;
            auto y_at = [&](double x) {
                return l.a.x == l.b.x ? l.a.y
                                      : l.a.y + (x - l.a.x) * (l.b.y - l.a.y) / (l.b.x - l.a.x);
            };
            const double ya =
                l.a.x == l.b.x ? std::min(l.a.y, l.b.y) : std::min(y_at(x0), y_at(x1));
            const double yb =
                l.a.x == l.b.x ? std::max(l.a.y, l.b.y) : std::max(y_at(x0), y_at(x1));
            if (yb < n.point.y)
                over = std::max(over, yb);
            else if (ya > n.point.y)
                under = std::min(under, ya);
            else
                return true;
            return false;
        });
    if (through || !std::isfinite(over) || !std::isfinite(under)) return std::nullopt;
    return 0.5 * (over + under) - 0.5 * (n.wanted.upper + n.wanted.lower);
}

// True when the leader's start (on its point) comes within the gap of one
// of the leaders, or the start of one of them within the gap of the leader:
// the two meet in a knot there, and neither can be followed to its number.
// A leader with an end within the gap of this one's point ties a point at
// the same spot: the two start together wherever this number stands, so
// that knot refuses no place (it would only send the number far off).
bool ends_in_a_knot(const std::vector<InkLine>& leaders, const InkLine& leader, double gap) {
    return std::any_of(leaders.begin(), leaders.end(), [&](const InkLine& l) {
        if (std::hypot(l.a.x - leader.a.x, l.a.y - leader.a.y) < gap ||
            std::hypot(l.b.x - leader.a.x, l.b.y - leader.a.y) < gap)
            return false;
        return distance_to_segment(leader.a, l) < gap || distance_to_segment(l.a, leader) < gap;
    });
}

// The near places' reach from where a number is wanted, along and across
// its line.
double near_reach_along(const FigureKit& kit) {
    return kPointAlongCells * label_width(kit, 1);
}
double near_reach_across(const FigureKit& kit) {
    return kPointFreeLines * kit.text_height;
}

// True where a digit's ink box stands by the figure: in a closed area of it
// or within reach of one of its lines (as the crow flies). A number standing
// free of both names nothing without a leader.
bool stands_by_the_figure(const FigureKit& kit, const InkIndex& index, const LabelBox& digit) {
    const double near = blanks::kNearAnchorLines * kit.text_height;
    const LabelBox reach{digit.left - near, digit.right + near, digit.lower + near,
                         digit.upper - near};
    const PagePoint middle{0.5 * (digit.left + digit.right), 0.5 * (digit.upper + digit.lower)};
    return index.any_line_near(reach, [&](const InkLine& l) {
        return distance_to_box(l, digit) <= near;
    }) || (kit.ink != nullptr && enclosed(kit.ink->lines, middle));
}

// True where every number of a row of the points at one spot, shifted by s,
// stands by the figure: the row's one leader is read as that of one of them
// alone, and the others name their spot only where they stand by its lines.
// A single number is tied by its leader.
bool row_stands_by_the_figure(const FigureKit& kit, const InkIndex& index, const PointNumber& n,
                              const LabelShift& s) {
    if (n.written.size() < 2) return true;
    return std::all_of(n.written.begin(), n.written.end(), [&](const auto& w) {
        const LabelBox own = text_box(kit, n.at.x + w.second + s.dx, n.at.y + s.dy, w.first);
        return stands_by_the_figure(kit, index,
                                    {own.left + kDigitSideBearing * kit.text_width,
                                     own.right - kDigitSideBearing * kit.text_width,
                                     own.lower - kDigitFootBearing * kit.text_height,
                                     own.upper + kDigitHeadBearing * kit.text_height});
    });
}

// The places a point's number may take near it: on its point, moved along
// and across by the figure's grid within reach; a place off its point
// carries a leader back to it that crosses no line of the figure (across a
// level line, the slip line or a part's edge it ties the number to the
// layer or part beyond) and costs more than every place on it.
std::vector<PlaceCandidate> point_number_places(const FigureKit& kit, const InkIndex& index,
                                                const PointNumber& n) {
    const double step_x = 0.5 * label_width(kit, 1);
    const double step_y = kPointStepLines * kit.text_height;
    const int along = static_cast<int>(kPointAlongCells / 0.5);
    const int across = static_cast<int>(kPointFreeLines / kPointStepLines);
    const double near = blanks::kNearAnchorLines * kit.text_height;
    std::vector<PlaceCandidate> places;
    auto take = [&](double dx, double dy) {
        const LabelBox box = shifted(n.wanted, {dx, dy});
        // A place the figure's ink strikes already stays struck as the
        // numbers go on: left out here rather than tested in every pass.
        if (!index.box_is_clear(box)) return;
        const double cost = std::hypot(dx, dy);
        // By its point where the digit itself (not the blanks it keeps)
        // stands within reach of it, in a closed area of the figure or by
        // one of its lines (within reach of its ink as the crow flies, not
        // only along the page's axes): a digit standing free beside a point
        // at the figure's edge names nothing.
        const LabelBox digit = shifted(n.ink, {dx, dy});
        const bool on_point = n.point.x >= digit.left - near && n.point.x <= digit.right + near &&
                              n.point.y >= digit.upper - near && n.point.y <= digit.lower + near &&
                              stands_by_the_figure(kit, index, digit);
        if (on_point && row_stands_by_the_figure(kit, index, n, {dx, dy})) {
            places.push_back({box, std::nullopt, cost});
            return;
        }
        const std::optional<InkLine> leader = tied_leader(kit, n, box);
        if (leader && !leader_crosses_ink(index, *leader, 0.0) &&
            row_stands_by_the_figure(kit, index, n, {dx, dy}))
            places.push_back({box, leader, cost + kPointLeaderCost * kit.text_height});
    };
    for (int j = -across; j <= across; ++j)
        for (int i = -along; i <= along; ++i)
            take(i * step_x, j * step_y);
    // In a layer barely thicker than the digit and its blanks the grid's
    // rows may all stand too near one of its lines: the place midway
    // between the lines over and under the point is tried in every column.
    for (int i = -along; i <= along; ++i) {
        const std::optional<double> dy =
            midway_across(index, n, i * step_x, across * step_y + kit.text_height);
        if (dy && std::fabs(*dy) <= across * step_y &&
            std::fabs(*dy - step_y * std::round(*dy / step_y)) > 1.0)
            take(i * step_x, *dy);
    }
    return places;
}

// What bounds the wedge's parts: the page Ys of the layers' lines it
// crosses, from its foot up to the crown's top (its bends), and the page X
// of the wall.
struct WedgeBounds {
    std::vector<double> levels;
    double wall = 0.0;
};

WedgeBounds wedge_bounds(const EarthPressureReport& report, int a) {
    const std::vector<PagePoint> wedge = failure_wedge_points(report, a);
    WedgeBounds bounds;
    for (std::size_t i = 0; i + 1 < wedge.size(); ++i)
        bounds.levels.push_back(wedge[i].y);
    bounds.wall = static_cast<double>(report.figures.surcharge.wall.x1);
    return bounds;
}

// The bounds a leader passes between its ends, whether it crosses their
// lines or slips past where they end: past a layer's line the number reads
// as that of the layer beyond (but for the top line alone passed from over
// it, a number's one way in from over the section), past the wall as that
// of its other side.
std::size_t bounds_passed(const WedgeBounds& bounds, const InkLine& leader) {
    const double upper = std::min(leader.a.y, leader.b.y);
    const double lower = std::max(leader.a.y, leader.b.y);
    const double top = *std::min_element(bounds.levels.begin(), bounds.levels.end());
    std::size_t passed = 0;
    bool top_alone = true;
    for (const double y : bounds.levels)
        if (upper < y && y < lower) {
            ++passed;
            top_alone = top_alone && y == top;
        }
    if (passed == 1 && top_alone && leader.b.y < top) passed = 0;
    if (std::min(leader.a.x, leader.b.x) < bounds.wall &&
        bounds.wall < std::max(leader.a.x, leader.b.x))
        ++passed;
    return passed;
}

// How far the number's cell, shifted by s, stands from its point as the eye
// follows its leader: from the point to the nearest of the cell.
double off_its_point(const PointNumber& n, const LabelShift& s) {
    const LabelBox own = shifted(n.own, s);
    return std::hypot(std::max({own.left - n.point.x, 0.0, n.point.x - own.right}),
                      std::max({own.upper - n.point.y, 0.0, n.point.y - own.lower}));
}

// The wider places of a number none of whose near places is clear: the
// clear places of the figure's band past the near reach, each dearer than
// every near place by its distance, and dearer again by each line of the
// figure its leader crosses, and twice by each layer's line or wall it
// passes, as by the reach at which a leader still reads with its point
// (blanks::kFarLabelMm), so that a place crossing fewer lines is taken
// wherever one stands within that reach, and one in its point's layer or
// over the section before one in another layer; a place whose digit's cell
// stands past that reach from its point is dearer again, as one passing a
// bound is, so that a place within it is taken wherever one is clear.
std::vector<PlaceCandidate> point_number_far_places(const FigureKit& kit, const InkIndex& index,
                                                    const PointNumber& n,
                                                    const WedgeBounds& bounds) {
    const double reach = blanks::mm_to_page_units(blanks::kFarLabelMm);
    const double along = near_reach_along(kit);
    const double across = near_reach_across(kit);
    const double nearest = std::hypot(along, across) + kPointLeaderCost * kit.text_height;
    // Away from its point a number needs no thin layer's room: its places
    // are those where its whole cell keeps a line's blank over and under
    // (fewer than its ink's, and each one's leader walked for the lines
    // it crosses). A row's numbers must stand by the figure's lines, within
    // reach of their digits' ink, which a cell and its blanks kept off a
    // flat line never are: a row's places are those its digits' ink keeps
    // clear, as by its point.
    const double blank = kSurchargeTextLineBlank * kit.text_height;
    const LabelBox cell = n.written.size() > 1 ? n.wanted
                                               : LabelBox{n.wanted.left, n.wanted.right,
                                                          n.own.lower + blank, n.own.upper - blank};
    std::vector<PlaceCandidate> places;
    for (const LabelShift& s : clear_band_places(kit, index, cell)) {
        if (std::fabs(s.dx) <= along && std::fabs(s.dy) <= across) continue;
        const LabelBox box = shifted(n.wanted, s);
        const std::optional<InkLine> leader = tied_leader(kit, n, box);
        if (!leader || !row_stands_by_the_figure(kit, index, n, s)) continue;
        const double off = off_its_point(n, s);
        const double crossings =
            static_cast<double>(lines_crossed(index, *leader)) +
            kPointBoundPassedLines * static_cast<double>(bounds_passed(bounds, *leader)) +
            (off > reach ? kPointPastReachLines : 0.0);
        places.push_back({box, leader, nearest + std::hypot(s.dx, s.dy) + crossings * reach});
    }
    return places;
}

// The numbers of the wedge's points, their places kept clear of each
// other's points: a number over another's point leaves that one no place
// by its point and no leader out of it.
std::vector<PointNumber> point_numbers(const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const LandLayerCalc& layer = report.model.land_calc[at(a)];
    // A part's label point lies in its part, within the wedge's extent from
    // the wall to the slip line; a sliver's (its area the rounding of its
    // terms) may lie anywhere, even past the frame: it is taken back into
    // the wedge's extent, where the number's places are looked for.
    const std::vector<PagePoint> wedge = failure_wedge_points(report, a);
    LabelBox extent{static_cast<double>(report.figures.surcharge.wall.x1), wedge.front().x,
                    wedge.front().y, wedge.front().y};
    for (const PagePoint& q : wedge)
        extent = {std::min(extent.left, q.x), std::max(extent.right, q.x),
                  std::max(extent.lower, q.y), std::min(extent.upper, q.y)};
    // Points at one spot (within the gap two leaders keep: a part's point
    // on another's, slivers taken back to the wedge's corner) are one spot
    // to the eye: their numbers are written in a row, in their order a full
    // blank (two cells) apart, and placed as one text, by the spot or tied
    // to it by one leader (a leader each would meet the others' in a knot at
    // the spot and none could be told to its number).
    const double one_spot = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm);
    std::vector<std::pair<PagePoint, std::vector<std::string>>> spots;
    for (int j = 0; j < kWedgeLabelRoom; ++j) {
        const double x = layer.label_x[at(j)];
        const double z = layer.label_z[at(j)];
        if (x == 0.0 && z == 0.0) continue;
        const PagePoint p = model_to_page(kit, x, z);
        const PagePoint point{std::trunc(std::clamp(p.x, extent.left, extent.right)),
                              std::trunc(std::clamp(p.y, extent.upper, extent.lower))};
        auto spot = std::find_if(spots.begin(), spots.end(), [&](const auto& o) {
            return std::hypot(o.first.x - point.x, o.first.y - point.y) < one_spot;
        });
        if (spot == spots.end())
            spots.push_back({point, {format_text("%d", j + 1)}});
        else
            spot->second.push_back(format_text("%d", j + 1));
    }
    std::vector<PointNumber> numbers;
    for (const auto& [point, texts] : spots) {
        PointNumber n{{}, point, {}, {}, {}, {}};
        for (const std::string& t : texts) {
            if (!n.text.empty())
                n.text += std::string(static_cast<std::size_t>(blanks::kNumberToTextCells), ' ');
            n.written.push_back({t, printed_width(kit, n.text)});
            n.text += t;
        }
        n.at = {n.point.x - 0.25 * kit.text_width, n.point.y + 0.5 * kit.text_height};
        n.own = text_box(kit, n.at.x, n.at.y, n.text);
        // A digit has no ascender nor descender: its box reaches over and
        // under only as far as its ink, the cell's head and foot being white
        // already, and the placement keeps a free text's blank from a line
        // over and under that (so that a layer as thick as the digit's ink
        // and those blanks holds it, its cell and blanks need not fit).
        const double side = point_side_ink(kit);
        n.wanted = {n.own.left - side, n.own.right + side,
                    n.own.lower - kDigitFootInk * kit.text_height,
                    n.own.upper + kDigitHeadInk * kit.text_height};
        n.ink = {n.own.left + kDigitSideBearing * kit.text_width,
                 n.own.right - kDigitSideBearing * kit.text_width,
                 n.own.lower - kDigitFootBearing * kit.text_height,
                 n.own.upper + kDigitHeadBearing * kit.text_height};
        numbers.push_back(n);
    }
    return numbers;
}

} // namespace

std::vector<PlacedPointNumber> place_wedge_points(const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const std::vector<PointNumber> numbers = point_numbers(report, a);
    // One number reads with another or a text on its line closer than two
    // blank cells ("3" and "2" as "32", "+3.75 1" as a level's last digit).
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    // Two numbers within two full blanks of each other on a line read in
    // turn as a row ("2 1" out of order, "1 3" as 13): a number keeps that
    // from every text beside it, and half a line over or under one it does
    // not share its line with, else it reads as its raised or lowered digits.
    // Its leader's start keeps the leader gap from every other leader (two
    // leaders meeting there tie in a knot and neither reads as its own).
    TextBlanks blanks = number_blanks(kit);
    blanks.to_text *= 2.0;
    // Measured from the number's box, its digit's ink: from its cell it
    // keeps half a line and a line's blank (as a text of the figure keeps
    // from a line), so that it never reads with a text over or under it.
    blanks.over_text = (blanks::kNumberOverTextLines + kSurchargeTextLineBlank +
                        std::max(kDigitHeadInk, kDigitFootInk)) *
                       kit.text_height;
    blanks.leader_start_to_leader = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm);
    const double blank = line_text_blank(kit);
    const double reach = blanks::mm_to_page_units(blanks::kFarLabelMm);
    // A leader passing another number's point within the leader gap meets
    // that number's leader there in a knot, wherever that number stands,
    // and the engine asks only the leaders placed before it: such a place
    // is left out. Leaders print at whole page units, each end a unit off
    // where it was placed at most, so the gap is kept with those units
    // added. A point within that gap of the leader's own start stands at
    // the same spot to the eye: it refuses no place (it would only send
    // the number far off).
    const double knot = blanks.leader_start_to_leader + 2.0 * blanks::kPrintedUnitUnits;
    auto passes_another_point = [&](const PointNumber& n, const PlaceCandidate& place) {
        if (!place.leader) return false;
        return std::any_of(numbers.begin(), numbers.end(), [&](const PointNumber& other) {
            return &other != &n &&
                   std::hypot(other.point.x - n.point.x, other.point.y - n.point.y) >= knot &&
                   distance_to_segment(other.point, *place.leader) < knot;
        });
    };
    std::vector<TextToPlace> texts;
    for (const PointNumber& n : numbers) {
        TextToPlace text{point_number_places(kit, index, n), blanks, 0, {}};
        std::erase_if(text.candidates,
                      [&](const PlaceCandidate& c) { return passes_another_point(n, c); });
        for (const PointNumber& other : numbers)
            if (&other != &n)
                text.keep_off.push_back({other.point.x - blank, other.point.x + blank,
                                         other.point.y + blank, other.point.y - blank});
        // The numbers' leaders crossing one another are priced, so that the
        // engine's repairs trade the places of two that cross.
        text.crossing_cost = kPointLeaderCrossLines * reach;
        texts.push_back(std::move(text));
    }
    PlacementEngine engine(index);
    const InkIndex::Checkpoint start = index.checkpoint();
    Placement placed = engine.place(texts, kPointRepairs);
    // A number with no clear place near its point: the numbers are placed
    // again as one set, each with its wider places too (dearer than every
    // near place, so that a number with a near place keeps it wherever that
    // costs least), and the repairs weigh the leaders of all of them.
    if (std::any_of(placed.begin(), placed.end(), [](const auto& p) { return !p; })) {
        index.undo_to(start);
        const WedgeBounds bounds = wedge_bounds(report, a);
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            std::vector<PlaceCandidate> far =
                point_number_far_places(kit, index, numbers[k], bounds);
            std::erase_if(
                far, [&](const PlaceCandidate& c) { return passes_another_point(numbers[k], c); });
            texts[k].candidates.insert(texts[k].candidates.end(), far.begin(), far.end());
        }
        placed = engine.place(texts, kPointRepairs);
    }
    // Where each number is written and the leader drawn after it (none
    // where it stands by its point): the numbers the engine placed first,
    // their ink noted into the figure's so that the numbers it left with no
    // place look for theirs about it.
    std::vector<LabelShift> shifts(numbers.size());
    std::vector<TiedLabelPlace> leaders(numbers.size());
    // A number's box is noted with its blanks about it kept as room: the
    // texts placed after it (the zones' labels, the widths, the angles)
    // keep them too, else it reads with them.
    auto note_number = [&](const PointNumber& n, const LabelShift& s) {
        note_box(kit, shifted(n.own, s));
        if (kit.ink == nullptr) return;
        const LabelBox w = shifted(n.wanted, s);
        kit.ink->reserved.push_back({w.left - blanks.to_text, w.right + blanks.to_text,
                                     w.lower + blanks.over_text, w.upper - blanks.over_text});
    };
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (!placed[k]) continue;
        const PlaceCandidate& place = texts[k].candidates[*placed[k]];
        shifts[k] = {place.box.left - numbers[k].wanted.left,
                     place.box.lower - numbers[k].wanted.lower};
        note_number(numbers[k], shifts[k]);
        if (place.leader) {
            leaders[k] = {shifts[k], true, {{place.leader->b, place.leader->a}}};
            note_line(kit, place.leader->a.x, place.leader->a.y, place.leader->b.x,
                      place.leader->b.y);
            note_leader_stroke(kit, *place.leader);
        }
    }
    // A number with no clear place within the reach (its point hemmed in by
    // texts and leaders), with its blanks about it (two full blanks from a
    // text on its line, half a line over and under): the band's clear place
    // whose straight leader to the digit runs through no text, crosses no
    // leader and meets none in a knot at either's start, the one whose
    // distance and lines crossed cost least; else
    // the nearest a leader bent once reaches from the point without running
    // through a text; with none, it stands on its point and the figure
    // counts crowded.
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (placed[k]) continue;
        const PointNumber& n = numbers[k];
        LabelShift shift;
        TiedLabelPlace tied;
        if (kit.ink != nullptr) {
            const LabelBox& w = n.wanted;
            // True when the leader's strokes are drawn as one unbroken line
            // that reaches the number: draw_tied_leader draws a leader round
            // every text within its blank, and a piece cut off its number or
            // its bend no longer reads as its leader. Only its start by the
            // point may be cut off (round a text the point stands by), the
            // whole of a first stroke with it where the bend stands there too.
            auto drawn_whole = [&](const std::vector<InkLine>& strokes) {
                bool drawn = false;
                for (const InkLine& l : strokes) {
                    const std::vector<InkLine> pieces = tied_leader_pieces(kit, l);
                    if (pieces.size() > 1 || (pieces.empty() && drawn)) return false;
                    if (pieces.empty()) continue;
                    const InkLine& p = pieces.front();
                    if ((drawn && std::hypot(p.a.x - l.a.x, p.a.y - l.a.y) > kOnItsLevel) ||
                        std::hypot(p.b.x - l.b.x, p.b.y - l.b.y) > kOnItsLevel)
                        return false;
                    drawn = true;
                }
                return drawn;
            };
            // The leader from the point to a blank short of the digit at
            // shift s, none where the digit stands by its point; false where
            // it runs through a text (a box is clear of a text reaching a few
            // units into it, and a leader ending on a text reads as its own)
            // or is drawn cut round one.
            auto leader_to = [&](const LabelShift& s, std::optional<InkLine>& leader) {
                const LabelBox own = shifted(n.own, s);
                const PagePoint end{std::clamp(n.point.x, own.left, own.right),
                                    std::clamp(n.point.y, own.upper, own.lower)};
                leader.reset();
                if (std::hypot(end.x - n.point.x, end.y - n.point.y) <=
                    blanks::kNearAnchorLines * kit.text_height)
                    return true;
                const InkLine l = stopped_short({n.point, end}, own, blank);
                if (!drawn_whole({l})) return false;
                leader = l;
                return true;
            };
            std::optional<LabelShift> best;
            std::optional<InkLine> best_leader;
            double best_cost = std::numeric_limits<double>::infinity();
            // Its blanks are kept from texts; from lines, the line blank of a
            // number standing free, as near its point, so that a place by a
            // line (where a number at its spot stands by the figure) is one.
            const InkIndex here(*kit.ink, kit.text_height);
            const LabelBox lined{w.left - blanks.free_line_blank, w.right + blanks.free_line_blank,
                                 w.lower + blanks.free_line_blank,
                                 w.upper - blanks.free_line_blank};
            const auto apart_from_texts = [&](const LabelBox& at) {
                const LabelBox around{at.left - blanks.to_text + blanks.free_line_blank,
                                      at.right + blanks.to_text - blanks.free_line_blank,
                                      at.lower + blanks.over_text - blanks.free_line_blank,
                                      at.upper - blanks.over_text + blanks.free_line_blank};
                // (at is the number's box grown by its line blank.)
                return !here.any_box_near(
                    around, [&](const LabelBox& t) { return boxes_overlap(around, t); });
            };
            std::vector<LabelShift> places = clear_band_places(kit, here, lined, apart_from_texts);
            for (const LabelShift& s : places) {
                std::optional<InkLine> leader;
                if (!leader_to(s, leader)) continue;
                double cost = std::hypot(s.dx, s.dy);
                if (!row_stands_by_the_figure(kit, index, n, s)) continue;
                if (leader) {
                    if (crosses_a_leader(kit.ink->leaders, *leader) ||
                        ends_in_a_knot(kit.ink->leaders, *leader, blanks.leader_start_to_leader) ||
                        passes_another_point(n, {{}, leader, 0.0}))
                        continue;
                    cost += static_cast<double>(lines_crossed(index, *leader)) * reach;
                    if (off_its_point(n, s) > reach) cost += kPointPastReachLines * reach;
                }
                if (cost < best_cost) {
                    best_cost = cost;
                    best = s;
                    best_leader = leader;
                }
            }
            if (best) {
                shift = *best;
                tied = {shift, true, {}};
                if (best_leader) tied.leader = {{best_leader->b, best_leader->a}};
            } else {
                // The bent leader's last stroke is turned on to the digit
                // after the search, which led it to the lined box: a place
                // whose turned stroke the drawing would cut round a text it
                // passes is left out and the search asked again.
                // A row's one leader is read as that of one of its numbers:
                // the others stand by the figure's lines wherever it goes.
                std::erase_if(places, [&](const LabelShift& s) {
                    return !row_stands_by_the_figure(kit, index, n, s);
                });
                for (;;) {
                    tied = place_tied_label(kit, here, lined, n.point, places);
                    if (!tied.placed || tied.leader.empty()) break;
                    const LabelBox own = shifted(n.own, tied.shift);
                    InkLine& l = tied.leader.back();
                    l.b = {std::clamp(l.a.x, own.left, own.right),
                           std::clamp(l.a.y, own.upper, own.lower)};
                    l = stopped_short(l, own, blank);
                    if (drawn_whole(tied.leader)) break;
                    const LabelShift refused = tied.shift;
                    const std::size_t left_out = std::erase_if(places, [&](const LabelShift& s) {
                        return s.dx == refused.dx && s.dy == refused.dy;
                    });
                    tied = {};
                    if (left_out == 0) break;
                }
                if (tied.placed)
                    shift = tied.shift;
                else
                    ++kit.ink->crowded;
            }
        }
        shifts[k] = shift;
        note_number(n, shift);
        if (tied.placed && !tied.leader.empty()) {
            leaders[k] = tied;
            for (const InkLine& stroke : tied.leader) {
                note_line(kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
                note_leader_stroke(kit, stroke);
            }
        }
    }
    // Each number with its leader drawn right after it, from its end by the
    // number to the point: a leader is read as the number's own where it
    // leaves it. The numbers standing by their points first (one the
    // placement left on its point too), so that every leader is drawn round
    // the numbers it passes or leaves from. Their ink stays noted: the texts
    // placed after them keep clear of them and their leaders.
    std::vector<std::size_t> order(numbers.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t k) { return leaders[k].leader.empty(); });
    std::vector<PlacedPointNumber> written_numbers;
    for (const std::size_t k : order) {
        const PointNumber& n = numbers[k];
        PlacedPointNumber out{{}, leaders[k]};
        for (const auto& [text, offset] : n.written)
            out.written.push_back({text, {n.at.x + offset + shifts[k].dx, n.at.y + shifts[k].dy}});
        // A row's leader is written right after the number of the row it
        // ends by: a leader is read as the number's own where it leaves it.
        if (!out.leader.leader.empty() && out.written.size() > 1) {
            const auto apart = [&](const std::pair<std::string, PagePoint>& w) {
                const LabelBox box = text_box(kit, w.second.x, w.second.y, w.first);
                double d = std::numeric_limits<double>::infinity();
                for (const InkLine& l : out.leader.leader)
                    d = std::min(
                        {d, distance_to_box({l.a, l.a}, box), distance_to_box({l.b, l.b}, box)});
                return d;
            };
            const auto ends_by =
                std::min_element(out.written.begin(), out.written.end(),
                                 [&](const auto& l, const auto& r) { return apart(l) < apart(r); });
            std::rotate(ends_by, ends_by + 1, out.written.end());
        }
        written_numbers.push_back(std::move(out));
    }
    return written_numbers;
}

void write_wedge_points(DrawingFile& file, const FigureKit& kit,
                        const std::vector<PlacedPointNumber>& numbers) {
    for (const PlacedPointNumber& n : numbers) {
        for (const auto& [text, at] : n.written)
            sheet_text(file, kit, at.x, at.y, text);
        if (!n.leader.leader.empty()) draw_tied_leader(file, kit, n.leader);
    }
}

PagePoint check_dimension_labels(const FigureKit& kit, int k, DimensionTiers& tiers,
                                 std::string_view text, double length, double start, double base,
                                 double leftmost) {
    const double h = kit.text_height;
    const int bytes = label_cells(text);
    const double width = printed_width(kit, text);
    const double label_x = std::max(leftmost, start + length * kit.page_scale * 0.5 - width * 0.5);
    // The lowest tier whose earlier labels all stand a blank cell off this
    // one's ends by a full blank (two cells): two lengths closer than that
    // read as one entry ("3.5000m 5.0000m"). Every zone may take a tier of
    // its own.
    const double blank = blanks::kNumberToTextCells * label_width(kit, 1);
    int tier = 1;
    for (;; ++tier) {
        bool taken = false;
        for (int e = 0; e < k; ++e) {
            const DimensionTiers::Entry& entry = tiers.entries[at(e)];
            if (entry.tier != tier) continue;
            const double entry_right = entry.x + label_width(kit, entry.bytes);
            if (entry.x < label_x + width + blank && label_x < entry_right + blank) taken = true;
        }
        if (!taken || tier >= kMaxSurchargeRows) break;
    }
    const PagePoint p{label_x, base - 0.25 * h - (h + 0.25 * h) * (tier - 1)};
    tiers.entries[at(k)] = {tier, std::trunc(p.x), std::trunc(p.y), bytes};
    return p;
}

namespace {

// A zone's dimension: its distances from the wall and its page X.
struct ZoneDimension {
    double start = 0.0;
    double end = 0.0;
    double x1 = 0.0;
    double x2 = 0.0;
};

// The zones' dimensions up to the slip line's exit from the ground.
std::vector<ZoneDimension> zone_dimensions(const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const InputRecord& input = report.input;
    const double e = report.model.land_calc[at(a)].crossing_x_bottom;
    std::vector<ZoneDimension> dimensions;
    for (int j = 0; j < input.surcharge_count; ++j) {
        const SurchargeRow& zone = input.surcharges[at(j)];
        // Zones come in distance order: the first one beyond the exit point
        // ends the series.
        if (zone.start > e) break;
        const double end = zone.end >= e ? e : zone.end;
        dimensions.push_back({zone.start, end, std::trunc(model_to_page(kit, zone.start, 0.0).x),
                              std::trunc(model_to_page(kit, end, 0.0).x)});
    }
    return dimensions;
}

// The page X the dimensions' lines and texts span, centred on the lines and
// as wide as they print.
std::pair<double, double> zone_dimensions_span(const FigureKit& kit,
                                               const std::vector<ZoneDimension>& dimensions,
                                               double wall_x) {
    double left = dimensions.front().x1;
    double right = dimensions.back().x2;
    for (const ZoneDimension& d : dimensions) {
        const double width = printed_width(kit, format_text("%1.4lfm", d.end - d.start));
        const double start =
            std::max(wall_x, d.x1 + (d.end - d.start) * kit.page_scale * 0.5 - 0.5 * width);
        left = std::min(left, start);
        right = std::max(right, start + width);
    }
    return {left, right};
}

// The highest the dimension line may stand: its highest tier's labels under
// the title band.
double highest_dimension_line(const FigureKit& kit, const std::vector<ZoneDimension>& dimensions,
                              double wall_x) {
    DimensionTiers trial;
    int top_tier = 1;
    for (std::size_t k = 0; k < dimensions.size(); ++k) {
        const ZoneDimension& d = dimensions[k];
        check_dimension_labels(kit, static_cast<int>(k), trial,
                               format_text("%1.4lfm", d.end - d.start), d.end - d.start, d.x1, 0.0,
                               wall_x);
        top_tier = std::max(top_tier, trial.entries[k].tier);
    }
    const double band = kit.surcharge_landscape == 1 ? kit.frame.band_x : kit.frame.band_y;
    // The head of a tier-t label stands 1.25 t text heights over the line.
    const double top_label_rise = kDimensionTierRise * top_tier * kit.text_height;
    return band + kDimensionBandGap * kit.text_height + top_label_rise;
}

// The room the zones' dimension line and its texts take at their highest,
// from the title band down, reserved: the texts placed before them (the
// blocks' labels stacked over their neighbours') keep under it.
void keep_zone_dimensions_room(const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    if (kit.ink == nullptr) return;
    const std::vector<ZoneDimension> dimensions = zone_dimensions(report, a);
    if (dimensions.empty()) return;
    const double wall_x = report.figures.surcharge.profile[0].x;
    const auto [left, right] = zone_dimensions_span(kit, dimensions, wall_x);
    const double band = kit.surcharge_landscape == 1 ? kit.frame.band_x : kit.frame.band_y;
    // From the title band down to the line at its highest and the blank
    // under it, a full blank (two cells) past its texts' ends, as far as the
    // line looks for the ink it stands over: a zone's label closer beside a
    // width reads as one entry with it ("0.9467m ｗ4 = 26.00 kN/m2").
    const double blank = blanks::kNumberToTextCells * label_width(kit, 1);
    kit.ink->reserved.push_back(
        {left - blank, right + blank,
         highest_dimension_line(kit, dimensions, wall_x) + kDimensionClearance * kit.text_height,
         band});
}

} // namespace

void draw_zone_dimensions(DrawingFile& file, const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const std::vector<ZoneDimension> dimensions = zone_dimensions(report, a);
    if (dimensions.empty()) return;
    const double wall_x = report.figures.surcharge.profile[0].x;
    // One dimension line for the zones, just above the blocks and labels
    // under it (the stacked labels rise from it).
    double base = kDimensionLineY;
    if (kit.ink != nullptr) {
        const auto [left, right] = zone_dimensions_span(kit, dimensions, wall_x);
        // A text within a full blank (two cells) past its texts' ends counts
        // too: the line and its texts rise over it, else a width and a
        // zone's label beside it read as one entry ("0.9467m ｗ4 = ...").
        const double blank = blanks::kNumberToTextCells * label_width(kit, 1);
        const double highest = highest_ink(*kit.ink, left - blank, right + blank, kFrameHeight);
        const double over_ink = highest - kDimensionClearance * kit.text_height;
        base = std::max(kDimensionLineY, over_ink);
        // A label under the line stands higher than the line's highest
        // place (a large zone's label stacked over its neighbour's): the
        // line rises over it as far as its own labels' tiers stay under the
        // title band (the labels keep under that room).
        if (over_ink < kDimensionLineY)
            base = std::max(over_ink, highest_dimension_line(kit, dimensions, wall_x));
    }
    DimensionTiers tiers;
    int k = 0;
    for (const ZoneDimension& d : dimensions) {
        dimension(file, kit, d.x1, d.x2, base);
        const std::string text = format_text("%1.4lfm", d.end - d.start);
        const PagePoint p =
            check_dimension_labels(kit, k, tiers, text, d.end - d.start, d.x1, base, wall_x);
        sheet_text(file, kit, p.x, p.y, text);
        ++k;
    }
}

namespace {

// The wedge width's dimension line: half a text height under the level of
// the ground top at the wall, on the soil side of that level (above it stand
// the ground line and the surcharge blocks), from the wall as long as the
// wedge is wide.
InkLine wedge_width_line(const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const SurchargeFigure& f = report.figures.surcharge;
    const double width = report.model.land_calc[at(a)].wedge_width_bottom;
    const double x0 = f.profile[0].x;
    const double y0 = f.profile[0].y + 0.5 * kit.text_height;
    return {{x0, y0}, {x0 + kit.page_scale * width, y0}};
}

} // namespace

void draw_wedge_width(DrawingFile& file, const EarthPressureReport& report, int a) {
    const FigureKit& kit = report.kit;
    const double width = report.model.land_calc[at(a)].wedge_width_bottom;
    const InkLine line = wedge_width_line(report, a);
    const double x0 = line.a.x;
    const double y0 = line.a.y;
    const double length = line.b.x - line.a.x;
    dimension(file, kit, x0, x0 + length, y0);
    const std::string text = format_text("%1.4lfm", width);
    // Centred under the dimension; a text wider than a narrow wedge starts
    // at the wall instead of reaching across it.
    const double text_x = std::max(x0, x0 + length * 0.5 - printed_width(kit, text) * 0.5);
    const double text_y = y0 + 1.5 * kit.text_height;
    if (kit.ink == nullptr) {
        sheet_text(file, kit, text_x, text_y, text);
        return;
    }
    const FigureInk& ink = *kit.ink;
    // The width's last character, "m", fills its cell nearly to the side: a
    // line (the wall, the slip line) must pass the text's ends outside its
    // cells, not within the few units the placement lets a line run along a
    // text's side.
    LabelBox box = text_box(kit, text_x, text_y, text);
    box.left -= kWidthSideInk;
    box.right += kWidthSideInk;
    box.lower += kWidthFootInk;
    box.upper -= kSurchargeTextLineBlank * kit.text_height;
    // Under the dimension line, moved the least along it while the text
    // stays over the dimension: not back to the wall, its middle not on
    // past the dimension's end (a narrow wedge's text at the wall stays
    // where it is).
    // Moved back towards the wall, it keeps a blank off it: the wall's line
    // along its first character reads as a stroke of it.
    const double middle = 0.5 * (box.left + box.right);
    const double last_middle = std::max(middle, x0 + length);
    const double first_left = std::min(box.left, x0 - kWidthSideInk + line_text_blank(kit));
    // A number beside it on its line (a level text) keeps a full blank (two
    // cells) off: two numbers closer than that read as one entry
    // ("34.1617m +3.85").
    auto apart = [&](const LabelBox& at) {
        return stands_apart(at, ink.boxes, blanks::kNumberToTextCells * label_width(kit, 1),
                            kSameLineShare);
    };
    auto over_dimension = [&](const LabelShift& s) {
        return box.left + s.dx >= first_left && middle + s.dx <= last_middle &&
               apart(shifted(box, s));
    };
    LabelShift shift = clear_label_shift(
        ink, box, label_moves(kit, {1.0, 0.0}, kWidthAlongCells, {0.0, 1.0}, 0.0), over_dimension);
    if (!box_is_clear(ink, shifted(box, shift)) || !over_dimension(shift)) {
        // No clear place there (a wedge narrower than its text between close
        // layers): past the dimension's far end, on its line as a drafter
        // writes a narrow dimension, or a little over or under it; else
        // under the line again, further along and down, or up.
        const LabelShift past_end{x0 + length + kWidthEndGap * kit.text_width - box.left,
                                  y0 + 0.5 * kit.text_height - text_y};
        LabelMoves beside =
            label_moves(kit, {1.0, 0.0}, kWidthAlongCells, {0.0, 1.0}, kWidthEndFreeLines);
        beside.one_way = true;
        const LabelBox beyond = shifted(box, past_end);
        if (find_clear_place(ink, beyond, beside, true, shift,
                             [&](const LabelShift& s) { return apart(shifted(beyond, s)); })) {
            shift = {past_end.dx + shift.dx, past_end.dy + shift.dy};
        } else if (!find_clear_place(
                       ink, box,
                       label_moves(kit, {1.0, 0.0}, kWidthAlongCells, {0.0, 1.0}, kWidthFreeLines),
                       true, shift, [&](const LabelShift& s) { return apart(shifted(box, s)); })) {
            // Nowhere near: the nearest clear place of the band, tied to
            // the dimension's middle, a full blank off a number on its line
            // there too.
            const InkIndex index(ink, kit.text_height);
            const TiedLabelPlace tied = place_tied_label(kit, index, box, {x0 + 0.5 * length, y0},
                                                         clear_band_places(kit, index, box, apart));
            draw_tied_leader(file, kit, tied);
            shift = tied.shift;
        }
    }
    sheet_text(file, kit, text_x + shift.dx, text_y + shift.dy, text);
}

void draw_surcharge_parts(int c, DrawingFile& file, EarthPressureReport& report, int a,
                          FanFeetMemo& fans) {
    const SurchargeFigure& f = report.figures.surcharge;
    draw_model_line(file, report.kit, f.wall);
    draw_profile_line(file, report);
    // The slip line and its angle marks are known before the level texts
    // are placed, so that none of them strikes a text.
    note_failure_wedge(report, a);
    // The wedge width's dimension line too: the level texts close under the
    // ground top keep clear of it.
    const InkLine width_line = wedge_width_line(report, a);
    note_line(report.kit, width_line.a.x, width_line.a.y, width_line.b.x, width_line.b.y);
    // And its end ticks, which reach a little under it: a text standing close
    // under the line stands under their feet too (a tick's foot is taken as
    // a line across the level texts' column).
    for (const double tick_x : {width_line.a.x, width_line.b.x}) {
        const double foot = width_line.a.y + kDimensionTick;
        note_line(report.kit, tick_x, width_line.a.y - kDimensionTick, tick_x, foot);
        note_line(report.kit, tick_x - kTickFootHalf, foot, tick_x + kTickFootHalf, foot);
    }
    draw_surcharge_levels(file, report, c, fans);
    // The room the zones' dimension line and its texts take at their
    // highest: the blocks' labels keep under it.
    keep_zone_dimensions_room(report, a);
    // The wedge points' numbers are placed once the blocks are drawn, before
    // the zones' labels and the other texts: a number keeps to its point, by
    // it or tied to it within a short reach, where the labels over the
    // blocks and the widths may stand higher or further along. They are
    // written last, after the texts that keep clear of them.
    std::vector<PlacedPointNumber> numbers;
    draw_surcharge_figure_blocks(file, report, c, [&] { numbers = place_wedge_points(report, a); });
    draw_failure_wedge(file, report, a);
    // The zones' widths over the blocks and the wedge width before the angle
    // texts and the point numbers: they have one row and their dimension
    // lines' ends to stand in, the angles and points move along their levels
    // or to their free sides, a full blank off them.
    draw_zone_dimensions(file, report, a);
    draw_wedge_width(file, report, a);
    draw_wedge_angles(file, report, a, c);
    write_wedge_points(file, report.kit, numbers);
}

} // namespace wtn
