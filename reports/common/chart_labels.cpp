#include "chart_labels.h"

#include "figure_drawing.h"
#include "figure_kit.h"
#include "figure_placement.h"
#include "math_constants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wtn {

namespace {

// The ink of a label, in character heights from its anchor: the text stands
// on a baseline lifted a little above the anchor, its capitals reach about
// one height above it, and brackets and commas reach a little below it.
constexpr double kInkAbove = 1.0;
constexpr double kInkBelow = 0.1;
// Room kept between a label's ink and a line or another label, page units.
constexpr double kClearance = 8.0;
// Gap between a point and the corner of its label that is moved off it,
// page units.
constexpr double kPointGap = 15.0;
// A label touching the frame from inside still counts as inside it.
constexpr double kFrameTolerance = 0.5;
// Grid pieces shorter than this are left out, page units.
constexpr double kShortestPiece = 10.0;
constexpr int kLeaderType = 1; // dashed
constexpr int kLeaderPen = 1;
// How far a label crowded off its point's corners may move up or down, in
// its own heights, and the step of that search, page units.
constexpr double kFreeLines = 12.0;
constexpr double kSearchStep = 15.0;
// The blank a label keeps from another on its line, in half-width cells.
constexpr double kTextGapCells = 0.5;
// The figure placement tests a box this far inside its edges.
constexpr double kPlacementEdge = 4.0;

// The label's own axes: u along the baseline, v across it toward the
// bottom of the glyphs (Y grows downward on the page).
struct LabelAxes {
    double ux, uy, vx, vy;
};

LabelAxes axes_of(const ChartLabel& label) {
    const double a = label.angle * kPi / 180.0;
    return {std::cos(a), -std::sin(a), std::sin(a), std::cos(a)};
}

struct LocalBox {
    double u0, u1, v0, v1;
};

LocalBox box_of(const ChartLabel& label, double margin) {
    return {-margin, label.length + margin, -kInkAbove * label.height - margin,
            kInkBelow * label.height + margin};
}

std::array<DrawPoint, 4> corners(const ChartLabel& label, double margin) {
    const LabelAxes a = axes_of(label);
    const LocalBox b = box_of(label, margin);
    auto at = [&](double u, double v) {
        return DrawPoint{label.anchor.x + a.ux * u + a.vx * v,
                         label.anchor.y + a.uy * u + a.vy * v};
    };
    return {at(b.u0, b.v0), at(b.u1, b.v0), at(b.u1, b.v1), at(b.u0, b.v1)};
}

// The part [t0, t1] of the segment (t from 0 at its start to 1 at its end)
// inside the label's box widened by margin; false when it misses the box.
bool segment_inside(const ChartSegment& s, const ChartLabel& label, double margin, double& t0,
                    double& t1) {
    const LabelAxes a = axes_of(label);
    const LocalBox b = box_of(label, margin);
    const double dx0 = s.from.x - label.anchor.x;
    const double dy0 = s.from.y - label.anchor.y;
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    const double u = dx0 * a.ux + dy0 * a.uy;
    const double v = dx0 * a.vx + dy0 * a.vy;
    const double du = dx * a.ux + dy * a.uy;
    const double dv = dx * a.vx + dy * a.vy;
    // v grows toward the bottom of the glyphs, as Y does on the page.
    const LabelBox local{b.u0, b.u1, b.v1, b.v0};
    return segment_part_in_box({u, v}, {du, dv}, local, t0, t1);
}

bool crosses(const ChartLabel& label, const ChartSegment& s) {
    double t0 = 0.0, t1 = 0.0;
    return segment_inside(s, label, kClearance, t0, t1);
}

// Two boxes overlap unless one of their four edge directions separates them.
bool labels_meet(const ChartLabel& a, const ChartLabel& b) {
    const std::array<DrawPoint, 4> pa = corners(a, kClearance / 2.0);
    const std::array<DrawPoint, 4> pb = corners(b, kClearance / 2.0);
    const LabelAxes aa = axes_of(a);
    const LabelAxes ab = axes_of(b);
    const double directions[4][2] = {
        {aa.ux, aa.uy}, {aa.vx, aa.vy}, {ab.ux, ab.uy}, {ab.vx, ab.vy}};
    for (const auto& d : directions) {
        double a_min = 1e300, a_max = -1e300, b_min = 1e300, b_max = -1e300;
        for (const DrawPoint& p : pa) {
            a_min = std::min(a_min, p.x * d[0] + p.y * d[1]);
            a_max = std::max(a_max, p.x * d[0] + p.y * d[1]);
        }
        for (const DrawPoint& p : pb) {
            b_min = std::min(b_min, p.x * d[0] + p.y * d[1]);
            b_max = std::max(b_max, p.x * d[0] + p.y * d[1]);
        }
        if (a_max < b_min || b_max < a_min) return false;
    }
    return true;
}

bool inside_frame(const ChartLabel& label, const ChartFrame& f) {
    for (const DrawPoint& p : corners(label, 0.0)) {
        if (p.x < f.left - kFrameTolerance || p.x > f.right + kFrameTolerance ||
            p.y < f.top - kFrameTolerance || p.y > f.bottom + kFrameTolerance)
            return false;
    }
    return true;
}

ChartLabel level_label(double x, double y, const ChartLabel& shape) {
    ChartLabel label = shape;
    label.anchor = {std::trunc(x), std::trunc(y)};
    return label;
}

bool ends_at(const ChartSegment& s, DrawPoint p) {
    return (s.from.x == p.x && s.from.y == p.y) || (s.to.x == p.x && s.to.y == p.y);
}

// Clear of every line but those ending at the point passed (the point's own
// guide lines, which a label at the point's corner only touches).
bool clear_of(const ChartLabel& label, const ChartMarks& marks, const DrawPoint* own_point) {
    if (!inside_frame(label, marks.frame)) return false;
    for (const ChartSegment& s : marks.lines) {
        if (own_point != nullptr && ends_at(s, *own_point)) continue;
        if (crosses(label, s)) return false;
    }
    for (const ChartLabel& other : marks.labels)
        if (labels_meet(label, other)) return false;
    return true;
}

// The upright page box of the label's ink (of a turned label, the box
// around it).
LabelBox ink_box(const ChartLabel& label) {
    const std::array<DrawPoint, 4> c = corners(label, 0.0);
    LabelBox b{c[0].x, c[0].x, c[0].y, c[0].y};
    for (const DrawPoint& p : c)
        b = {std::min(b.left, p.x), std::max(b.right, p.x), std::max(b.lower, p.y),
             std::min(b.upper, p.y)};
    return b;
}

// The box the figure placement tests: the ink with the room a line keeps
// from it, and the placement's own edge clearance, which it takes off again.
LabelBox placement_box(const ChartLabel& label) {
    const LabelBox b = ink_box(label);
    const double grow = kClearance + kPlacementEdge;
    return {b.left - grow, b.right + grow, b.lower + grow, b.upper - grow};
}

ChartLabel shifted_label(const ChartLabel& label, const LabelShift& shift) {
    ChartLabel moved = label;
    moved.anchor = {std::trunc(label.anchor.x + shift.dx), std::trunc(label.anchor.y + shift.dy)};
    return moved;
}

// The chart's marks as the figure placement sees them: its frame, its lines
// (but the point's own guide lines when own_point, for a label at the
// point's corner, which only touches them), and the labels placed so far,
// which a label keeps a blank from on its line.
FigureInk chart_ink(const ChartMarks& marks, const DrawPoint* own_point) {
    FigureInk ink;
    const ChartFrame& f = marks.frame;
    ink.frame = {{{f.left, f.top}, {f.right, f.top}},
                 {{f.right, f.top}, {f.right, f.bottom}},
                 {{f.right, f.bottom}, {f.left, f.bottom}},
                 {{f.left, f.bottom}, {f.left, f.top}}};
    for (const ChartSegment& s : marks.lines) {
        if (own_point != nullptr && ends_at(s, *own_point)) continue;
        ink.lines.push_back({{s.from.x, s.from.y}, {s.to.x, s.to.y}});
    }
    double height = 0.0;
    for (const ChartLabel& other : marks.labels) {
        ink.boxes.push_back(placement_box(other));
        height = std::max(height, other.height);
    }
    ink.text_gap = kTextGapCells * height / 2.0;
    return ink;
}

} // namespace

ChartLabel chart_label(DrawPoint anchor, int angle, int size, const std::string& text) {
    return {anchor, angle, label_cells(text) * size / 2.0, static_cast<double>(size)};
}

bool label_is_clear(const ChartLabel& label, const ChartMarks& marks) {
    return clear_of(label, marks, nullptr);
}

PointLabelPlace place_point_label(DrawPoint point, int size, const std::string& text,
                                  const ChartMarks& marks) {
    const ChartLabel shape = chart_label(point, 0, size, text);
    const FigureInk at_point = chart_ink(marks, &point);
    auto clear = [&](const ChartLabel& label) {
        return box_is_clear(at_point, placement_box(label));
    };
    const double above = point.y - kPointGap;
    const double below = point.y + kPointGap + (kInkAbove + kInkBelow) * shape.height;
    // At the point itself, then a little off it at each of its corners: the
    // guide lines end at the point and run left and down from it, so each
    // corner is off them.
    const ChartLabel at_corners[] = {
        level_label(point.x, point.y, shape),
        level_label(point.x + kPointGap, above, shape),
        level_label(point.x - shape.length - kPointGap, above, shape),
        level_label(point.x + kPointGap, below, shape),
        level_label(point.x - shape.length - kPointGap, below, shape),
    };
    for (const ChartLabel& label : at_corners)
        if (clear(label)) return {label, false, {}};

    // Else the least move from the upper right corner that leaves it clear,
    // along the point's level either way, up or down, or both: tied to the
    // point by a leader that runs through no other label.
    auto leader_of = [&](const ChartLabel& label) {
        const LabelBox b = ink_box(label);
        return ChartSegment{
            point, {std::clamp(point.x, b.left, b.right), std::clamp(point.y, b.upper, b.lower)}};
    };
    // A label standing on the point itself (another point's at the same
    // place) leaves it the first stretch from the point.
    auto leader_clear = [&](const ChartLabel& label) {
        const ChartSegment leader = leader_of(label);
        const double length = std::hypot(leader.to.x - point.x, leader.to.y - point.y);
        const double t = length > kPointGap ? kPointGap / length : 1.0;
        const ChartSegment beyond{
            {point.x + (leader.to.x - point.x) * t, point.y + (leader.to.y - point.y) * t},
            leader.to};
        for (const ChartLabel& other : marks.labels) {
            const LabelBox b = ink_box(other);
            const bool on_point =
                point.x >= b.left && point.x <= b.right && point.y >= b.upper && point.y <= b.lower;
            if (crosses(other, on_point ? beyond : leader)) return false;
        }
        return true;
    };
    // Moved off the corners, it keeps clear of its own guide lines too.
    const FigureInk ink = chart_ink(marks, nullptr);
    LabelMoves moves;
    moves.along = {1.0, 0.0};
    moves.along_reach = marks.frame.right - marks.frame.left;
    moves.free_reach = kFreeLines * shape.height;
    moves.step = kSearchStep;
    bool found = false;
    ChartLabel best;
    double best_move = 0.0;
    for (std::size_t c = 1; c < std::size(at_corners); ++c)
        for (const double side : {-1.0, 1.0}) {
            const ChartLabel& from = at_corners[c];
            const LabelBox wanted = placement_box(from);
            moves.free_side = {0.0, side};
            const LabelShift shift =
                clear_label_shift(ink, wanted, moves, [&](const LabelShift& s) {
                    return leader_clear(shifted_label(from, s));
                });
            const ChartLabel label = shifted_label(from, shift);
            if (!box_is_clear(ink, placement_box(label)) || !leader_clear(label)) continue;
            const double move = std::fabs(shift.dx) + std::fabs(shift.dy);
            if (!found || move < best_move) {
                best = label;
                best_move = move;
                found = true;
            }
        }
    if (!found) return {at_corners[0], false, {}};
    return {best, true, leader_of(best)};
}

std::vector<PointLabelPlace> place_point_labels(const std::vector<DrawPoint>& points, int size,
                                                const std::vector<std::string>& texts,
                                                ChartMarks& marks) {
    std::vector<std::size_t> order(points.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&points](std::size_t a, std::size_t b) { return points[a].y < points[b].y; });
    std::vector<PointLabelPlace> places(points.size());
    for (const std::size_t i : order) {
        places[i] = place_point_label(points[i], size, texts[i], marks);
        marks.labels.push_back(places[i].label);
        if (places[i].has_leader) marks.lines.push_back(places[i].leader);
    }
    return places;
}

std::vector<ChartSegment> grid_line_pieces(const ChartSegment& line,
                                           const std::vector<ChartLabel>& labels) {
    std::vector<std::pair<double, double>> gaps;
    for (const ChartLabel& label : labels) {
        double t0 = 0.0, t1 = 0.0;
        if (segment_inside(line, label, kClearance, t0, t1)) gaps.push_back({t0, t1});
    }
    if (gaps.empty()) return {line};
    std::sort(gaps.begin(), gaps.end());
    auto at = [&line](double t) {
        return DrawPoint{line.from.x + (line.to.x - line.from.x) * t,
                         line.from.y + (line.to.y - line.from.y) * t};
    };
    std::vector<ChartSegment> pieces;
    double start = 0.0;
    for (const auto& [t0, t1] : gaps) {
        if (t0 > start) pieces.push_back({at(start), at(t0)});
        start = std::max(start, t1);
    }
    if (start < 1.0) pieces.push_back({at(start), at(1.0)});
    return pieces;
}

void write_grid_line(DrawingFile& file, const FigureKit& kit, const ChartSegment& line,
                     const std::vector<ChartLabel>& labels, int pen) {
    for (const ChartSegment& piece : grid_line_pieces(line, labels)) {
        // A sliver left between two labels would print as a dot.
        if (std::hypot(piece.to.x - piece.from.x, piece.to.y - piece.from.y) < kShortestPiece)
            continue;
        sheet_line(file, kit, piece.from.x, piece.from.y, piece.to.x, piece.to.y, 0, pen);
    }
}

void write_point_label(DrawingFile& file, const FigureKit& kit, const PointLabelPlace& place,
                       int pen, const std::string& text) {
    if (place.has_leader)
        sheet_line(file, kit, place.leader.from.x, place.leader.from.y, place.leader.to.x,
                   place.leader.to.y, kLeaderType, kLeaderPen);
    const ChartLabel& l = place.label;
    const int size = static_cast<int>(l.height);
    sheet_text_sized(file, kit, l.anchor.x, l.anchor.y, {size, size}, l.angle, AngleField::plain,
                     pen, text);
}

} // namespace wtn
