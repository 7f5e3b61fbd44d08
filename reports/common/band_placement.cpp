#include "band_placement.h"

#include "candidate_places.h"
#include "ink_index.h"
#include "leader_route.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace wtn {

namespace {

// The leader's stroke stands at least this part of a full-width cell beyond
// the text's end, as a level text's leader does.
constexpr double kLeaderInset = 0.25;
// Page units a leader keeps off a text beyond that inset: a stroke close
// beside a glyph reads as striking it.
constexpr double kLeaderClearance = 4.0;
// Places of the band beyond the near ones a label is tried at: a few cells
// apart along, every second step across. The nearest of them whose leader
// reaches its level wins, so a denser grid would only crowd the far room
// with places beside one another.
constexpr std::size_t kLabelFarPlaces = 4096;
// A move across the levels counts this many times a move along them: the
// leader grows with the one, only the underline's reach with the other.
constexpr double kAcrossWeight = 2.0;
// Half-width cells the underline may first run on beyond the text to a
// stroke clear of the texts about; then further, where it must.
constexpr double kNearRunCells = 2.0;
constexpr double kFarRunCells = 8.0;
// Half-width cells a bent leader's underline may run on beyond the text.
constexpr int kRouteRunSteps = 16;
// A level's line this close to the underline's run beyond the text (page
// units) would swallow it.
constexpr double kRunClearance = 4.0;

// A box's move from where it is wanted.
struct Candidate {
    double dx = 0.0;
    double dy = 0.0;
    int row = 0;
};

// The leader of a text at box tied to level_y by a stroke at x, beyond its
// start or its end: the underline runs from the stroke along the text.
LevelTextPlace tied_at(const LabelBox& box, double level_y, double x) {
    LevelTextPlace p;
    p.has_leader = true;
    // Above its level the text stands on its underline; below, the
    // underline runs over its head.
    const double y = box.lower < level_y ? box.lower : box.upper;
    p.underline = x < box.left ? InkLine{{x, y}, {box.right, y}} : InkLine{{box.left, y}, {x, y}};
    p.leader = {{x, y}, {x, level_y}};
    return p;
}

// True when the stroke runs within half a full-width cell of a side of the
// frame: it would be lost in it.
bool along_the_frame(const FigureKit& kit, const FigureInk& ink, const InkLine& leader) {
    const double near = 0.5 * kit.text_width;
    for (const InkLine& side : ink.frame)
        if (std::fabs(side.a.x - side.b.x) <= 1.0 && std::fabs(side.a.x - leader.a.x) < near)
            return true;
    return false;
}

// The part of a line's course a box must meet for the line to strike it.
LabelBox course_of(const InkLine& line) {
    return {std::min(line.a.x, line.b.x), std::max(line.a.x, line.b.x),
            std::max(line.a.y, line.b.y), std::min(line.a.y, line.b.y)};
}

// The box grown by margin all round.
LabelBox grown_by(const LabelBox& box, double margin) {
    return {box.left - margin, box.right + margin, box.lower + margin, box.upper - margin};
}

// True when the line strikes a text or mark of the ink grown by margin.
bool strikes_a_text(const InkIndex& index, const InkLine& line, double margin) {
    return index.any_box_along(line, margin, [&](const LabelBox& other) {
        return line_strikes_box(line, grown_by(other, margin));
    });
}

// True when the box stands clear of the ink, apart from the texts about it
// and off other levels' lines.
bool box_legible(const FigureKit& kit, const InkIndex& index, const LabelBox& box, double level_y,
                 const BandRule& rule) {
    const LabelBox spaced{box.left - rule.aside, box.right + rule.aside, box.lower + rule.apart,
                          box.upper - rule.apart};
    if (index.any_box_near(spaced,
                           [&](const LabelBox& other) { return boxes_overlap(spaced, other); }))
        return false;
    if (rule.also_clear && !rule.also_clear(box)) return false;
    return index.box_is_clear(box) && !index.beside_other_level(box, level_y, beside_reach(kit));
}

// True when the stroke crosses no other leader, strikes no text, keeps off
// the other vertical strokes and the frame's sides and stays inside the
// band.
bool stroke_legible(const FigureKit& kit, const InkIndex& index, const InkLine& leader) {
    const double margin = kLeaderClearance + kLeaderInset * kit.text_width;
    if (crosses_a_leader(index.leaders(), leader)) return false;
    if (strikes_a_text(index, leader, margin)) return false;
    const double x = leader.a.x;
    const LabelBox stroke{x, x, std::max(leader.a.y, leader.b.y), std::min(leader.a.y, leader.b.y)};
    const double near = 0.5 * kit.text_width;
    return within_frame(index.frame_only(), stroke) &&
           !index.any_line_near(
               leader_along(leader, near),
               [&](const InkLine& line) { return upright_line_along(line, leader, near); }) &&
           !along_the_frame(kit, index.frame_only(), leader);
}

// True when the underline keeps clear of the texts (by margin: a lowered
// glyph hangs under its text's foot) and its run beyond the text keeps off
// the levels' lines and the wall.
bool underline_legible(const InkIndex& index, const BandRule& rule, const LabelBox& box,
                       const InkLine& underline, double margin) {
    if (crosses_a_leader(index.leaders(), underline)) return false;
    if (strikes_a_text(index, underline, margin)) return false;
    const double y = underline.a.y;
    const double run_from = std::min(underline.a.x, box.right);
    const double run_to = std::max(underline.b.x, box.left);
    // The lines that bear on the run meet the strip about it.
    const LabelBox strip{run_from, run_to, y + kRunClearance + 1.0, y - kRunClearance - 1.0};
    return !index.any_line_near(strip, [&](const InkLine& line) {
        const bool across =
            std::min(line.a.x, line.b.x) < run_to && std::max(line.a.x, line.b.x) > run_from;
        if (!across) return false;
        // A level's line along it swallows it.
        if (std::fabs(line.a.y - line.b.y) <= 1.0 && std::fabs(line.a.y - y) <= kRunClearance)
            return true;
        // Across the wall (the bound of its side) it would tie the text to
        // the other side.
        const bool wall =
            std::fabs(line.a.x - line.b.x) <= 1.0 &&
            (std::fabs(line.a.x - rule.x_from) < 1.0 || std::fabs(line.a.x - rule.x_to) < 1.0);
        return wall && std::min(line.a.y, line.b.y) < y && std::max(line.a.y, line.b.y) > y;
    });
}

// The strokes of one row of places already tested: a stroke stands on one
// of two grids of half a half-width cell, one through the wanted box's
// start, one through its end, and serves every place of the box along the
// row.
class RowStrokes {
  public:
    RowStrokes(const FigureKit& kit, const InkIndex& index, const LabelBox& band, double step)
        : kit_(kit), index_(index), band_(band), step_(step),
          size_(static_cast<std::size_t>((band.right - band.left) / step) + 3) {}
    bool legible(const InkLine& leader, bool after, double origin) {
        std::vector<signed char>& known = after ? after_ : before_;
        if (known.empty()) known.assign(size_, -1);
        // The grid's origin lies on it; index 0 at the band's left edge.
        const double first = origin - std::floor((origin - band_.left) / step_) * step_;
        const auto at = static_cast<std::size_t>(std::llround((leader.a.x - first) / step_));
        if (at >= size_) return stroke_legible(kit_, index_, leader);
        if (known[at] < 0) known[at] = stroke_legible(kit_, index_, leader) ? 1 : 0;
        return known[at] == 1;
    }

  private:
    const FigureKit& kit_;
    const InkIndex& index_;
    LabelBox band_;
    double step_;
    std::size_t size_;
    std::vector<signed char> before_;
    std::vector<signed char> after_;
};

// The stroke nearest to the box, beyond its start or its end and at most
// max_run past it, on its side and with its leader legible; false when none.
bool nearest_leader(const FigureKit& kit, const InkIndex& index, RowStrokes& strokes,
                    const LabelBox& wanted, const LabelBox& box, double level_y,
                    const BandRule& rule, double max_run, LevelTextPlace& tied) {
    const LabelBox band = frame_bounds(index.frame_only());
    const double inset = kLeaderInset * kit.text_width;
    const double step = 0.5 * label_width(kit, 1);
    bool before_open = true;
    bool after_open = true;
    for (double run = 0.0; run <= max_run && (before_open || after_open); run += step) {
        for (const bool after : {false, true}) {
            bool& open = after ? after_open : before_open;
            if (!open) continue;
            const double x = after ? box.right + inset + run : box.left - inset - run;
            if (x < band.left || x > band.right) {
                open = false;
                continue;
            }
            if (x < rule.x_from || x > rule.x_to) continue;
            const LevelTextPlace t = tied_at(box, level_y, x);
            const double origin = after ? wanted.right + inset : wanted.left - inset;
            if (!strokes.legible(t.leader, after, origin)) continue;
            // An underline struck once stays struck further on.
            if (!underline_legible(index, rule, box, t.underline, kLeaderClearance + inset)) {
                open = false;
                continue;
            }
            tied = t;
            return true;
        }
    }
    return false;
}

// True when every stroke of a bent leader keeps clear of the other leaders,
// the texts and the text it ties, and stays inside the band.
bool route_legible(const FigureKit& kit, const InkIndex& index, const LabelBox& box,
                   const std::vector<InkLine>& strokes) {
    const double margin = kLeaderClearance + kLeaderInset * kit.text_width;
    for (const InkLine& stroke : strokes) {
        if (line_strikes_box(stroke, box)) return false;
        if (crosses_a_leader(index.leaders(), stroke)) return false;
        if (!within_frame(index.frame_only(), course_of(stroke))) return false;
        if (strikes_a_text(index, stroke, margin)) return false;
    }
    return true;
}

} // namespace

bool place_in_band(const FigureKit& kit, const LabelBox& wanted, double level_y,
                   const BandRule& rule, LevelTextPlace& place, std::vector<InkLine>* bends) {
    if (kit.ink == nullptr) return false;
    const FigureInk& ink = *kit.ink;
    const LabelBox band = frame_bounds(ink);
    const double step_x = label_width(kit, 1);
    const double step_y = 0.25 * kit.text_height;
    if (band.right <= band.left || band.lower <= band.upper || step_x <= 0.0 || step_y <= 0.0)
        return false;
    // The places of the box on a grid through where it is wanted, inside
    // the band, nearest first; at equal cost the smaller move across; a
    // fixed number of them (candidate_places).
    const int left_steps = static_cast<int>(std::floor((wanted.left - band.left) / step_x));
    const int right_steps = static_cast<int>(std::floor((band.right - wanted.right) / step_x));
    const int up_steps = static_cast<int>(std::floor((wanted.upper - band.upper) / step_y));
    const int down_steps = static_cast<int>(std::floor((band.lower - wanted.lower) / step_y));
    std::vector<Candidate> candidates;
    for (const CandidatePlace& p : candidate_places(
             {-left_steps, right_steps, -up_steps, down_steps},
             {step_x, step_y, kAcrossWeight, false, true}, kNearPlaceBudget, kLabelFarPlaces))
        candidates.push_back({p.i * step_x, p.j * step_y, p.j + up_steps});
    // Every place is judged against the ink about it alone.
    const InkIndex index(ink, kit.text_height);
    // The underline first runs on a little beyond the text at most; where no
    // such place is legible, as far as it must to a clear stroke.
    // Whether each place holds the box legibly, known after the first pass.
    enum class Known : char { unknown, legible, struck };
    std::vector<Known> known(candidates.size(), Known::unknown);
    // The strokes tested on each row of places, kept while the row is tried.
    std::vector<RowStrokes> strokes(static_cast<std::size_t>(up_steps + down_steps + 1),
                                    RowStrokes(kit, index, band, 0.5 * label_width(kit, 1)));
    for (const double max_run : {kNearRunCells * step_x, kFarRunCells * step_x})
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const Candidate& c = candidates[k];
            const LabelBox box = shifted(wanted, {c.dx, c.dy});
            const auto r = static_cast<std::size_t>(c.row);
            if (known[k] == Known::unknown)
                known[k] =
                    box_legible(kit, index, box, level_y, rule) ? Known::legible : Known::struck;
            if (known[k] == Known::struck) continue;
            LevelTextPlace tied;
            if (!nearest_leader(kit, index, strokes[r], wanted, box, level_y, rule, max_run, tied))
                continue;
            place = tied;
            place.shift = {c.dx, c.dy};
            if (bends != nullptr) bends->clear();
            return true;
        }
    // A bent leader starts from a legible place too: none, no route to seek.
    if (bends == nullptr || std::find(known.begin(), known.end(), Known::legible) == known.end())
        return false;
    // No straight stroke reaches the level from any free room: a leader
    // bent round the texts, from the underline's start, run on where it
    // must.
    const double inset = kLeaderInset * kit.text_width;
    const double run_step = 0.5 * step_x;
    const LeaderRoutes routes(kit, ink, level_y, rule.x_from, rule.x_to, wanted.left - inset);
    std::vector<InkLine> route;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (known[k] != Known::legible) continue;
        const Candidate& c = candidates[k];
        const LabelBox box = shifted(wanted, {c.dx, c.dy});
        const double y = box.lower < level_y ? box.lower : box.upper;
        for (int run = 0; run <= kRouteRunSteps; ++run) {
            const double x = box.left - inset - run * run_step;
            if (x < band.left) break;
            if (!routes.route_to(x, y, route)) continue;
            LevelTextPlace tied;
            tied.has_leader = true;
            tied.underline = {{x, y}, {box.right, y}};
            if (!underline_legible(index, rule, box, tied.underline, kLeaderClearance + inset))
                break;
            if (!route_legible(kit, index, box, route)) continue;
            tied.leader = route.front();
            place = tied;
            place.shift = {c.dx, c.dy};
            bends->assign(route.begin() + 1, route.end());
            return true;
        }
    }
    return false;
}

} // namespace wtn
