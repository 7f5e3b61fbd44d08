#include "value_label_column.h"

#include "figure_drawing.h"
#include "figure_placement.h"
#include "level_column.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace wtn {

namespace {

// A text stands this part of a text height over its underline; a second
// line's foot this many text heights under it.
constexpr double kOverUnderline = 0.25;
constexpr double kSecondLineFoot = 1.25;
// A leader is measured against another at steps of this (mm).
constexpr double kBundleStepMm = 0.1;
// The sheet takes whole page units: written, a leader's end and another's
// stroke each move by up to a unit, which a knot's gap allows for.
constexpr double kWholeUnitSlack = 2.0;
// Page units the course of a stroke beside another is taken beyond the
// other's reach, against rounding: a sample left out stands further off.
constexpr double kBesideSlack = 1.0;

// The samples a stroke is measured at, one for each step along it.
int bundle_steps(double length) {
    return std::max(1, static_cast<int>(length / blanks::mm_to_page_units(kBundleStepMm)));
}

// Adds to run the length of s's samples from to before to (of its steps)
// closer to b's nearest stroke than gap, yet further off than same (on
// one stroke with it); stops once run reaches enough.
void add_bundled_samples(const InkLine& s, int from, int to, std::span<const InkLine> b, double gap,
                         double enough, double& run) {
    const double same = blanks::mm_to_page_units(blanks::kSameStrokeMm);
    const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    const int steps = bundle_steps(length);
    for (int k = from; k < to && run < enough; ++k) {
        const double f = (k + 0.5) / steps;
        const PagePoint p{s.a.x + f * (s.b.x - s.a.x), s.a.y + f * (s.b.y - s.a.y)};
        double d = std::numeric_limits<double>::max();
        for (const InkLine& t : b)
            d = std::min(d, distance_to_segment(p, t));
        if (d > same && d < gap) run += length / steps;
    }
}

// The part [t0, t1] of s's course within reach of b: within it across b's
// line and along b from its ends. Every point of s closer to b than reach
// lies in it.
bool course_beside(const InkLine& s, const InkLine& b, double reach, double& t0, double& t1) {
    const double ex = b.b.x - b.a.x;
    const double ey = b.b.y - b.a.y;
    const double len = std::hypot(ex, ey);
    const PagePoint u = len > 0.0 ? PagePoint{ex / len, ey / len} : PagePoint{1.0, 0.0};
    const PagePoint rel{s.a.x - b.a.x, s.a.y - b.a.y};
    const PagePoint d{s.b.x - s.a.x, s.b.y - s.a.y};
    t0 = 0.0;
    t1 = 1.0;
    // Where c0 + t c1 stays within lo..hi.
    auto keep = [&](double c0, double c1, double lo, double hi) {
        if (c1 == 0.0) return c0 >= lo && c0 <= hi;
        const double ta = (lo - c0) / c1;
        const double tb = (hi - c0) / c1;
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
        return t0 <= t1;
    };
    return keep(rel.x * u.x + rel.y * u.y, d.x * u.x + d.y * u.y, -reach, len + reach) &&
           keep(rel.y * u.x - rel.x * u.y, d.y * u.x - d.x * u.y, -reach, reach);
}

} // namespace

double bundled_run(const std::vector<InkLine>& a, const std::vector<InkLine>& b, double slack) {
    const double gap = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + slack;
    double run = 0.0;
    for (const InkLine& s : a)
        add_bundled_samples(s, 0, bundle_steps(std::hypot(s.b.x - s.a.x, s.b.y - s.a.y)), b, gap,
                            std::numeric_limits<double>::infinity(), run);
    return run;
}

double bundled_run(const InkLine& a, const InkLine& b) {
    return bundled_run(std::vector<InkLine>{a}, std::vector<InkLine>{b});
}

bool runs_in_bundle(const std::vector<InkLine>& leaders, const InkLine& leader) {
    // Written, each leader moves by up to a unit.
    const double gap = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + kWholeUnitSlack;
    const double least_run = blanks::mm_to_page_units(blanks::kBundleRunMm);
    // The part of a within the gap of b's extent: only it can run beside b,
    // and a long leader passing a short one is measured over it alone.
    auto part_beside = [&](const InkLine& a, const InkLine& b) -> std::optional<InkLine> {
        const LabelBox reach{std::min(b.a.x, b.b.x) - gap, std::max(b.a.x, b.b.x) + gap,
                             std::max(b.a.y, b.b.y) + gap, std::min(b.a.y, b.b.y) - gap};
        const PagePoint delta{a.b.x - a.a.x, a.b.y - a.a.y};
        double t0 = 0.0;
        double t1 = 1.0;
        if (!segment_part_in_box(a.a, delta, reach, t0, t1) ||
            (t1 - t0) * std::hypot(delta.x, delta.y) < least_run)
            return std::nullopt;
        return InkLine{{a.a.x + t0 * delta.x, a.a.y + t0 * delta.y},
                       {a.a.x + t1 * delta.x, a.a.y + t1 * delta.y}};
    };
    // Measured only at the samples of the part within reach of b, and only
    // until the run is long enough.
    auto bundled = [&](const InkLine& a, const InkLine& b) {
        const std::optional<InkLine> part = part_beside(a, b);
        double t0 = 0.0;
        double t1 = 1.0;
        if (!part || !course_beside(*part, b, gap + kBesideSlack, t0, t1)) return false;
        const int steps = bundle_steps(std::hypot(part->b.x - part->a.x, part->b.y - part->a.y));
        const int from = std::max(0, static_cast<int>(std::ceil(t0 * steps - 0.5)));
        const int to = std::min(steps, static_cast<int>(std::floor(t1 * steps - 0.5)) + 1);
        double run = 0.0;
        add_bundled_samples(*part, from, to, std::span<const InkLine>(&b, 1), gap, least_run, run);
        return run >= least_run;
    };
    return std::any_of(leaders.begin(), leaders.end(), [&](const InkLine& other) {
        // Most leaders stand further than the gap off its extent.
        if (std::max(other.a.x, other.b.x) < std::min(leader.a.x, leader.b.x) - gap ||
            std::min(other.a.x, other.b.x) > std::max(leader.a.x, leader.b.x) + gap ||
            std::max(other.a.y, other.b.y) < std::min(leader.a.y, leader.b.y) - gap ||
            std::min(other.a.y, other.b.y) > std::max(leader.a.y, leader.b.y) + gap)
            return false;
        return bundled(leader, other) || bundled(other, leader);
    });
}

bool ends_in_knot(PagePoint tie, const std::vector<InkLine>& other) {
    const double gap = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + kWholeUnitSlack;
    return std::any_of(other.begin(), other.end(),
                       [&](const InkLine& s) { return distance_to_segment(tie, s) < gap; });
}

std::vector<double> leader_starts(const std::vector<double>& levels,
                                  const std::vector<PagePoint>& ends, double from) {
    const double gap = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + kWholeUnitSlack;
    std::vector<InkLine> placed;
    std::vector<double> starts;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double sign = ends[i].x >= from ? 1.0 : -1.0;
        const int steps = static_cast<int>(0.5 * std::fabs(ends[i].x - from) / gap);
        InkLine leader{{from, levels[i]}, ends[i]};
        // Out toward the label first, then as far back the other way.
        for (int k = 0; k <= 2 * steps; ++k) {
            const double along = (k % 2 == 1 ? 1.0 : -1.0) * ((k + 1) / 2) * gap;
            const InkLine tried{{from + sign * along, levels[i]}, ends[i]};
            const bool knot = ends_in_knot(tried.a, placed) ||
                              std::any_of(placed.begin(), placed.end(), [&](const InkLine& p) {
                                  return ends_in_knot(p.a, {tried});
                              });
            if (knot) continue;
            leader = tried;
            break;
        }
        placed.push_back(leader);
        starts.push_back(leader.a.x);
    }
    return starts;
}

std::vector<double> value_column_depths(const FigureKit& kit,
                                        const std::vector<ColumnValueLabel>& labels, double top,
                                        double bottom) {
    // A label of two lines needs its second line's room before the next:
    // with each label's want raised by the room the two-line labels above it
    // take beyond the pitch, a column of one pitch stacks them all.
    std::vector<double> offsets;
    std::vector<double> wanted;
    double offset = 0.0;
    for (const ColumnValueLabel& label : labels) {
        offsets.push_back(offset);
        wanted.push_back(label.anchor.y - offset);
        if (label.two_lines()) offset += kValueSecondLineLines * kit.text_height;
    }
    const double last = offsets.empty() ? 0.0 : offsets.back();
    const LevelColumn column =
        stack_level_column(wanted, kValueLabelPitchLines * kit.text_height, top, bottom - last);
    std::vector<double> depths;
    for (std::size_t i = 0; i < column.depths.size(); ++i)
        depths.push_back(column.depths[i] + offsets[i]);
    return depths;
}

void draw_column_value_label(DrawingFile& file, const FigureKit& kit, const ColumnValueLabel& label,
                             const ColumnLeader& leader, double x, double depth, LabelSide side,
                             const std::vector<LabelBox>& gaps) {
    const double h = kit.text_height;
    const double w = kit.text_width;
    const double width = label_width(kit, label_cells(label.text1));
    const double sign = side == LabelSide::right ? 1.0 : -1.0;
    sheet_text(file, kit, x, depth - kOverUnderline * h, label.text1);
    // Its level part, from half a cell off the point out to the upright.
    const double start = label.anchor.x + sign * 0.5 * w;
    if (sign * (leader.upright_x - start) > 0.0) {
        const InkLine level{{start, label.anchor.y}, {leader.upright_x, label.anchor.y}};
        for (const InkLine& piece : line_pieces_outside(level, gaps, line_text_blank(kit)))
            sheet_line(file, kit, piece.a.x, piece.a.y, piece.b.x, piece.b.y);
    }
    const double near_end = side == LabelSide::right ? x : x + width;
    const double far_end = side == LabelSide::right ? x + width : x;
    const double slant_from = sign * (leader.upright_x - start) > 0.0 ? leader.upright_x : start;
    std::vector<InkLine> strokes{{{near_end, depth}, {far_end, depth}},
                                 {{slant_from, label.anchor.y}, {leader.edge_x, depth}}};
    if (leader.edge_x != near_end) strokes.push_back({{leader.edge_x, depth}, {near_end, depth}});
    draw_leader_strokes(file, kit, strokes);
    if (label.two_lines()) sheet_text(file, kit, x, depth + kSecondLineFoot * h, label.text2);
}

} // namespace wtn
