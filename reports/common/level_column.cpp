#include "level_column.h"

#include "figure_blanks.h"
#include "placement_engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace wtn {

namespace {

// A run of texts pushed together: they stand a pitch apart, the block's
// first text at start, which is the mean of the run's shifted wants.
struct Block {
    double sum = 0.0;
    std::size_t count = 0;
    double start() const { return sum / static_cast<double>(count); }
};

} // namespace

LevelColumn stack_level_column(const std::vector<double>& wanted, double pitch, double top,
                               double bottom) {
    LevelColumn column;
    const std::size_t n = wanted.size();
    if (n == 0) return column;
    // Text i at depth z_i + i * pitch: the pitch between neighbours becomes
    // "z never decreases", and the least squared moves is the monotone fit of
    // z to wanted_i - i * pitch, found by pooling adjacent violators.
    std::vector<Block> blocks;
    blocks.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double shifted = wanted[i] - static_cast<double>(i) * pitch;
        blocks.push_back({shifted, 1});
        while (blocks.size() >= 2 && blocks[blocks.size() - 2].start() > blocks.back().start()) {
            Block last = blocks.back();
            blocks.pop_back();
            blocks.back().sum += last.sum;
            blocks.back().count += last.count;
        }
    }
    // One bound for every z: the column's first text no higher than top, its
    // last no deeper than bottom. Clipping the monotone fit to a common bound
    // keeps it the least-moves fit within the bound.
    const double lowest_start = bottom - static_cast<double>(n - 1) * pitch;
    column.fits_band = lowest_start >= top;
    column.depths.reserve(n);
    std::size_t i = 0;
    for (const Block& block : blocks) {
        double z = block.start();
        z = column.fits_band ? std::clamp(z, top, lowest_start) : top;
        for (std::size_t k = 0; k < block.count; ++k, ++i)
            column.depths.push_back(z + static_cast<double>(i) * pitch);
    }
    return column;
}

namespace {

// The squared distance from the point to the segment.
double squared_distance(PagePoint p, const InkLine& line) {
    const PagePoint q = nearest_on_segment(p, line);
    const double ex = p.x - q.x;
    const double ey = p.y - q.y;
    return ex * ex + ey * ey;
}

// True when two segments come closer than gap: where they cross, or an end
// of one lies that near the other.
bool segments_near(const InkLine& p, const InkLine& q, double gap) {
    if (std::min(p.a.x, p.b.x) > std::max(q.a.x, q.b.x) + gap ||
        std::min(q.a.x, q.b.x) > std::max(p.a.x, p.b.x) + gap ||
        std::min(p.a.y, p.b.y) > std::max(q.a.y, q.b.y) + gap ||
        std::min(q.a.y, q.b.y) > std::max(p.a.y, p.b.y) + gap)
        return false;
    if (segments_cross(p, q)) return true;
    const double g2 = gap * gap;
    return squared_distance(p.a, q) < g2 || squared_distance(p.b, q) < g2 ||
           squared_distance(q.a, p) < g2 || squared_distance(q.b, p) < g2;
}

} // namespace

std::vector<double> fan_leader_feet(const std::vector<FanLeader>& leaders, double gap, double step,
                                    const std::vector<InkLine>& keep_off,
                                    const std::function<bool(const InkLine&)>& clear) {
    const std::size_t n = leaders.size();
    auto leader_at = [&](std::size_t i, double foot) {
        return InkLine{leaders[i].start, {foot, leaders[i].line_y}};
    };
    auto line_at = [&](std::size_t i, double foot) {
        const FanLeader& l = leaders[i];
        return InkLine{{l.line_from, l.line_y}, {l.line_to.value_or(foot), l.line_y}};
    };
    auto underline = [&](std::size_t i) {
        const FanLeader& l = leaders[i];
        return InkLine{l.start, {l.underline_to, l.start.y}};
    };
    // The feet laid in the order given, each the nearest that fits those
    // laid before it; and how many found none (they end at nearest).
    auto lay = [&](const std::vector<std::size_t>& order, std::vector<double>& feet) {
        feet.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            feet[i] = leaders[i].nearest;
        std::size_t unfit = 0;
        std::vector<std::size_t> laid;
        for (const std::size_t i : order) {
            const FanLeader& l = leaders[i];
            const double back = l.farthest < l.nearest ? -1.0 : 1.0;
            // A foot further back than a leader reads at a glance is no foot.
            const double reach = std::min(std::fabs(l.farthest - l.nearest),
                                          blanks::mm_to_page_units(blanks::kFarLabelMm));
            // True when leader i at the foot meets laid leader j.
            auto meets = [&](const InkLine& leader, const InkLine& line, std::size_t j) {
                const InkLine other = leader_at(j, feet[j]);
                return segments_near(leader, other, gap) ||
                       segments_cross(leader, line_at(j, feet[j])) ||
                       segments_cross(leader, underline(j)) || segments_cross(other, line) ||
                       segments_cross(other, underline(i));
            };
            // The leader (or line) that refused the last foot is asked
            // first: the next foot back mostly meets it too.
            std::optional<std::size_t> refused_by;
            std::optional<std::size_t> crossed;
            auto fits = [&](double foot) {
                const InkLine leader = leader_at(i, foot);
                const InkLine line = line_at(i, foot);
                if (refused_by && meets(leader, line, *refused_by)) return false;
                if (crossed && segments_cross(leader, keep_off[*crossed])) return false;
                // The leaders laid last first: they are the nearest.
                for (auto it = laid.rbegin(); it != laid.rend(); ++it)
                    if (*it != refused_by && meets(leader, line, *it)) {
                        refused_by = *it;
                        return false;
                    }
                for (std::size_t k = 0; k < keep_off.size(); ++k)
                    if (k != crossed && segments_cross(leader, keep_off[k])) {
                        crossed = k;
                        return false;
                    }
                return !clear || clear(leader);
            };
            bool found = false;
            for (double moved = 0.0; moved <= reach && !found; moved += step) {
                const double foot = l.nearest + back * moved;
                if (!fits(foot)) continue;
                feet[i] = foot;
                found = true;
            }
            if (!found) ++unfit;
            laid.push_back(i);
        }
        return unfit;
    };
    // Down the column the texts moved down (or not at all), then up it
    // those moved up.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i)
        if (leaders[i].start.y >= leaders[i].line_y) order.push_back(i);
    for (std::size_t i = n; i-- > 0;)
        if (leaders[i].start.y < leaders[i].line_y) order.push_back(i);
    std::vector<double> feet;
    const std::size_t unfit = lay(order, feet);
    if (unfit == 0) return feet;
    // Where some found no foot, the least moved first: at the parting of
    // the texts pushed up from those pushed down, the two nearest their
    // lines end side by side, and the one pushed further steps back.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::fabs(leaders[a].start.y - leaders[a].line_y) <
               std::fabs(leaders[b].start.y - leaders[b].line_y);
    });
    std::vector<double> by_move;
    if (lay(order, by_move) < unfit) return by_move;
    return feet;
}

std::vector<double> FanFeetMemo::feet(const std::vector<FanLeader>& leaders, double gap,
                                      double step, const std::vector<InkLine>& keep_off) {
    // The key: gap, step, the number of leaders, each leader's values, then
    // the lines' ends.
    std::vector<double> key{gap, step, static_cast<double>(leaders.size())};
    for (const FanLeader& l : leaders)
        key.insert(key.end(),
                   {l.start.x, l.start.y, l.underline_to, l.line_y, l.nearest, l.farthest,
                    l.line_from, l.line_to ? 1.0 : 0.0, l.line_to.value_or(0.0)});
    for (const InkLine& o : keep_off)
        key.insert(key.end(), {o.a.x, o.a.y, o.b.x, o.b.y});
    const auto known = laid_.find(key);
    if (known != laid_.end()) return known->second;
    std::vector<double> laid = fan_leader_feet(leaders, gap, step, keep_off);
    laid_.emplace(std::move(key), laid);
    return laid;
}

} // namespace wtn

namespace wtn {

namespace {

// A tied run level's text stands at most this many text lines over or under
// its run and this many characters past its ends, in steps of a line and a
// character.
constexpr int kRunReachLines = 6;
constexpr int kRunReachCells = 8;
// Text lines from one row of places to the next, as the level columns
// stack their texts.
constexpr double kRunRowPitch = 1.25;
// A text at the run's height past its end stands this many full-width
// cells off it: the line's end keeps a blank from the text.
constexpr double kPastEndCells = 2.0;
// A leader meets its run this many characters inside the run's ends.
constexpr double kRunTieInsetCells = 0.5;
// What a place on the run costs: its distance from the far end's place (page
// units) times this; a place at the run's height past its ends adds the
// first, a tied place the second to its leader's length: every place on the
// run is taken before a place off it, and one at its height before a tie.
constexpr double kAlongRunCost = 0.01;
constexpr double kPastEndCost = 100.0;
constexpr double kTiedCost = 1000.0;

// True when a line of the index other than those level with the text's foot
// (the line it stands on) comes within the reach that reads as touching it:
// half a cell beside it, a hair over its head or under its foot (a load
// arrow's tip on the ground it stands on).
bool line_touches_text(const FigureKit& kit, const InkIndex& index, const LabelBox& box) {
    const double along = blanks::kLineAlongTextCells * label_width(kit, 1);
    const double across = blanks::mm_to_page_units(blanks::kLineAcrossTextMm);
    const LabelBox near{box.left - along, box.right + along, box.lower + across,
                        box.upper - across};
    return index.any_line_near(near, [&](const InkLine& l) {
        if (l.a.y == box.lower && l.b.y == box.lower) return false;
        double t0 = 0.0;
        double t1 = 1.0;
        return segment_part_in_box(l.a, {l.b.x - l.a.x, l.b.y - l.a.y}, near, t0, t1) && t0 <= t1;
    });
}

// The baseline of a row of text between the texts of the nearest levels over
// and under the run's (the centres of the placed texts of higher levels
// above its centre, of lower levels under it): midway between them, where
// they are more than a text's height apart; none where they are not.
std::optional<double> ordered_row(const FigureKit& kit, const RunLevel& run,
                                  const std::vector<PlacedLevelText>& placed) {
    double over = -std::numeric_limits<double>::infinity();
    double under = std::numeric_limits<double>::infinity();
    for (const PlacedLevelText& other : placed) {
        const double centre = 0.5 * (other.box.upper + other.box.lower);
        if (other.level > run.level) over = std::max(over, centre);
        if (other.level < run.level) under = std::min(under, centre);
    }
    if (!std::isfinite(over) || !std::isfinite(under) || under - over <= kit.text_height)
        return std::nullopt;
    const LabelBox box = text_box(kit, 0.0, 0.0, run.text);
    return 0.5 * (over + under) - 0.5 * (box.upper + box.lower);
}

} // namespace

// True when the leader, short of its ends, crosses a line of the index but
// those it may cross: a leader across another level's line reads as tied to
// it.
bool leader_crosses_lines(const InkIndex& index, const InkLine& leader,
                          const std::function<bool(const InkLine&)>& may_cross) {
    const double dx = leader.b.x - leader.a.x;
    const double dy = leader.b.y - leader.a.y;
    const double length = std::hypot(dx, dy);
    if (length <= 2.0) return false;
    const double t = 1.0 / length;
    const InkLine inner{{leader.a.x + t * dx, leader.a.y + t * dy},
                        {leader.b.x - t * dx, leader.b.y - t * dy}};
    const LabelBox extent{std::min(inner.a.x, inner.b.x), std::max(inner.a.x, inner.b.x),
                          std::max(inner.a.y, inner.b.y), std::min(inner.a.y, inner.b.y)};
    return index.any_line_near(extent, [&](const InkLine& l) {
        return segments_cross(l, inner) && !(may_cross && may_cross(l));
    });
}

std::vector<std::optional<RunLevelPlace>>
place_run_levels(const FigureKit& kit, InkIndex& index, const std::vector<RunLevel>& runs,
                 const std::vector<PlacedLevelText>& placed,
                 const std::function<bool(const LabelBox&, const std::optional<InkLine>&)>& allowed,
                 const std::function<bool(const InkLine&)>& may_cross) {
    const double cell = kit.text_width;
    const double pitch = kRunRowPitch * kit.text_height;
    // The runs' texts placed one by one, the highest level first: each
    // keeps the order of levels with those placed before it.
    std::vector<std::size_t> order(runs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return runs[a].level > runs[b].level; });
    std::vector<PlacedLevelText> kept = placed;
    std::vector<std::optional<RunLevelPlace>> places(runs.size());
    for (const std::size_t r : order) {
        const RunLevel& run = runs[r];
        const double w = printed_width(kit, run.text);
        const double wanted = run.right - 2.0 * cell - w;
        TextToPlace text;
        // A full blank from a number on its line (another level's text):
        // nearer, the two read as one entry.
        text.blanks.to_text = label_width(kit, blanks::kNumberToTextCells);
        text.blanks.same_line_share = kSameLineShare;
        // And a number's blank over or under it: nearer, a number beside it
        // reads as its raised or lowered digits.
        text.blanks.over_text = blanks::kNumberOverTextLines * kit.text_height;
        text.blanks.leader_to_text = line_text_blank(kit);
        text.blanks.leader_end_to_line = line_text_blank(kit);
        // Each candidate's text start and baseline.
        std::vector<PagePoint> at;
        auto add = [&](double x, double y, std::optional<InkLine> leader, double cost) {
            const LabelBox box = text_box(kit, x, y, run.text);
            if (leader && leader_crosses_lines(index, *leader, may_cross)) return;
            // Nor through its own text: a leader from a run over the text's
            // far part down to its underline's near end strikes it.
            if (leader && line_strikes_box(*leader, box)) return;
            // Its underline runs on past the text to the leader: that run
            // crosses no leader drawn before it (a load's label's) either.
            if (leader &&
                crosses_a_leader(
                    index.leaders(),
                    {{std::clamp(leader->b.x, box.left, box.right), leader->b.y}, leader->b}))
                return;
            if (line_touches_text(kit, index, box)) return;
            if (!keeps_level_order(box, run.level, kept) || !allowed(box, leader)) return;
            text.candidates.push_back({box, leader, cost});
            at.push_back({x, y});
        };
        for (double x = wanted; x >= run.left + cell; x -= 0.5 * cell)
            add(x, run.y, std::nullopt, kAlongRunCost * (wanted - x));
        add(run.right + kPastEndCells * cell, run.y, std::nullopt, kPastEndCost);
        add(run.left - kPastEndCells * cell - w, run.y, std::nullopt,
            kPastEndCost + kAlongRunCost * w);
        const double inset = std::min(kRunTieInsetCells * cell, 0.5 * (run.right - run.left));
        // The rows a line apart over and under the run, and the row midway
        // between the texts of the nearest levels over and under it, where
        // the order of levels leaves a text room narrower than that step.
        std::vector<double> rows;
        for (int k = 1; k <= kRunReachLines; ++k)
            for (const double side : {-1.0, 1.0})
                rows.push_back(run.y + side * k * pitch);
        if (const std::optional<double> y = ordered_row(kit, run, kept);
            y && std::fabs(*y - run.y) <= kRunReachLines * pitch && std::fabs(*y - run.y) > 1.0)
            rows.push_back(*y);
        for (const double y : rows) {
            for (double x = run.left - kRunReachCells * cell - w;
                 x <= run.right + kRunReachCells * cell; x += cell) {
                // The leader starts at the underline's end toward the
                // run's point nearest it, the underline run on a cell
                // past the text there: a leader rising from the text's
                // own corner would run along its first character.
                const bool from_right = x + w <= run.left;
                const PagePoint start{from_right ? x + w + cell : x - cell, y};
                const PagePoint tie{std::clamp(start.x, run.left + inset, run.right - inset),
                                    run.y};
                const InkLine leader{tie, start};
                add(x, y, leader,
                    kTiedCost + std::hypot(start.x - tie.x, start.y - tie.y) +
                        kAlongRunCost * std::fabs(x - wanted));
            }
        }
        const Placement chosen = PlacementEngine(index).place({text}, 0);
        if (!chosen[0]) continue;
        const PlaceCandidate& c = text.candidates[*chosen[0]];
        const PagePoint p = at[*chosen[0]];
        RunLevelPlace place{p.x, p.y, {}};
        if (c.leader) {
            place.tie.has_leader = true;
            place.tie.shift = {0.0, p.y - run.y};
            const double from = std::min(p.x, c.leader->b.x);
            const double to = std::max(p.x + w, c.leader->b.x);
            place.tie.underline = {{from, p.y}, {to, p.y}};
            place.tie.leader = *c.leader;
            // The engine added the leader; its underline is ink as well,
            // which the leaders of the texts placed after it do not cross.
            index.add_line(place.tie.underline);
        }
        kept.push_back({run.level, c.box});
        places[r] = place;
    }
    return places;
}

} // namespace wtn
