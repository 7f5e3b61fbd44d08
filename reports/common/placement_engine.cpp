#include "placement_engine.h"

#include "figure_blanks.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <utility>

namespace wtn {

TextBlanks number_blanks(const FigureKit& kit) {
    TextBlanks blanks;
    blanks.to_text = blanks::kNumberToTextCells * label_width(kit, 1);
    blanks.same_line_share = blanks::kDigitsSameLineShare;
    blanks.free_line_blank = line_text_blank(kit);
    blanks.leader_to_text = line_text_blank(kit);
    blanks.leader_end_to_line = blanks::kTextToLineCells * label_width(kit, 1);
    return blanks;
}

namespace {

// Two boxes this close in width and height (page units) are the same size,
// and a text trading places takes a place within this part of a text's
// height of the other's box.
constexpr double kSameSizeUnits = 0.5;
constexpr double kTradeReachShare = 1.0;

// True when the two boxes share more than share of the lower one's height
// and stand closer than gap side by side.
bool too_close_on_line(const LabelBox& a, const LabelBox& b, double gap, double share) {
    const double shared = std::min(a.lower, b.lower) - std::max(a.upper, b.upper);
    const double lower = std::min(a.lower - a.upper, b.lower - b.upper);
    if (shared <= share * lower) return false;
    return a.left - gap < b.right && b.left < a.right + gap;
}

// True when the two strokes cross: not where one lies wholly beside the
// other (most leaders of a figure), which the exact test need not take.
bool strokes_cross(const InkLine& p, const InkLine& q) {
    if (std::max(q.a.x, q.b.x) < std::min(p.a.x, p.b.x) ||
        std::min(q.a.x, q.b.x) > std::max(p.a.x, p.b.x) ||
        std::max(q.a.y, q.b.y) < std::min(p.a.y, p.b.y) ||
        std::min(q.a.y, q.b.y) > std::max(p.a.y, p.b.y))
        return false;
    return segments_cross(p, q);
}

// How many of leaders[from, to) the stroke crosses.
std::size_t crossings(const std::vector<InkLine>& leaders, std::size_t from, std::size_t to,
                      const InkLine& stroke) {
    std::size_t count = 0;
    for (std::size_t k = from; k < to; ++k)
        if (strokes_cross(stroke, leaders[k])) ++count;
    return count;
}

double box_distance(const LabelBox& a, const LabelBox& b) {
    return std::hypot(a.left - b.left, a.lower - b.lower);
}

// True when the candidate's box is the size of box and stands within a
// text's height of it (distance, its box_distance from box): a place a text
// trading places may take.
bool near_box(const PlaceCandidate& place, const LabelBox& box, double& distance) {
    const LabelBox& b = place.box;
    const double height = box.lower - box.upper;
    if (!(std::fabs((b.right - b.left) - (box.right - box.left)) <= kSameSizeUnits &&
          std::fabs((b.lower - b.upper) - height) <= kSameSizeUnits))
        return false;
    distance = box_distance(b, box);
    return distance <= kTradeReachShare * height;
}

bool holds(const LabelBox& box, PagePoint p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.upper && p.y <= box.lower;
}

} // namespace

bool PlacementEngine::is_clear(const TextToPlace& text, const PlaceCandidate& place) const {
    return keeps_off(text, place) && clear_of_ink(text, place);
}

bool PlacementEngine::keeps_off(const TextToPlace& text, const PlaceCandidate& place) {
    for (const LabelBox& k : text.keep_off)
        if (boxes_overlap(place.box, k)) return false;
    // A keep-off box about the leader's own start (another area's centre
    // right beside this one's) is left by the leader, not crossed; a last
    // resort's leader, free to cross the others, may pass the points they
    // start from too.
    if (place.leader && !place.may_cross)
        for (const LabelBox& k : text.keep_off)
            if (!holds(k, place.leader->a) && line_strikes_box(*place.leader, k)) return false;
    return true;
}

namespace {

// True when the two boxes meet (touching counts).
bool meets(const LabelBox& a, const LabelBox& b) {
    return !(a.right < b.left || b.right < a.left || a.lower < b.upper || b.lower < a.upper);
}

LabelBox line_extent(const InkLine& l, double margin) {
    return {std::min(l.a.x, l.b.x) - margin, std::max(l.a.x, l.b.x) + margin,
            std::max(l.a.y, l.b.y) + margin, std::min(l.a.y, l.b.y) - margin};
}

LabelBox widened(const LabelBox& b, double along) {
    return {b.left - along, b.right + along, b.lower, b.upper};
}

// The ink one text placed by the placement under way added to the index:
// its box, the room its blank keeps (reserved) and its leader (a line and a
// leader both). It answers the index's queries for that ink alone, so that
// a place's clear test against the whole index is the test against the ink
// from before the placement and against each text placed since.
struct OneTextInk {
    const LabelBox& box;
    std::optional<LabelBox> reserved;
    const std::optional<InkLine>& leader;
    double text_gap;
    double line_blank;

    // As InkIndex::box_is_clear (the plain test) for this ink, the frame
    // left to the index. The leader touches, and the box runs together
    // with, only what meets the box widened by their blanks and the edge.
    bool box_is_clear(const LabelBox& b) const {
        const double touch = line_blank + 2.0 * blanks::kBoxEdgeUnits;
        if (leader && meets(line_extent(*leader, 0.0), widened(b, touch)) &&
            line_touches_box(*leader, b, line_blank))
            return false;
        if (meets(widened(b, std::max(text_gap, 0.0) + blanks::kBoxEdgeUnits), box) &&
            boxes_run_together(b, box, text_gap))
            return false;
        return !(reserved && boxes_overlap(b, *reserved));
    }
    // As the index, this ink answers for what meets the region (or the
    // stroke's extent grown by the margin) alone: the tests asked hold for
    // nothing beyond it.
    template <typename Test> bool any_box_near(const LabelBox& region, Test test) const {
        return meets(region, box) && test(box);
    }
    template <typename Test> bool any_line_near(const LabelBox& region, Test test) const {
        return leader && meets(region, line_extent(*leader, 0.0)) && test(*leader);
    }
    template <typename Test>
    bool any_box_along(const InkLine& line, double margin, Test test) const {
        return meets(line_extent(line, margin), box) && test(box);
    }
    // Whether the stroke crosses a leader the place may not cross.
    bool crosses_refused(const InkLine& stroke, bool crossing_priced) const {
        return !crossing_priced && leader && strokes_cross(stroke, *leader);
    }
    // Whether the leader's start and this text's leader come within the
    // gap of each other (either start by the other's line).
    bool knots(const InkLine& stroke, double gap) const {
        return leader && (distance_to_segment(stroke.a, *leader) < gap ||
                          distance_to_segment(leader->a, stroke) < gap);
    }
};

// The whole index, as the place's clear test asks it: its leaders from
// before the placement are refused, and those placed since too where no
// crossing is priced.
struct WholeIndex {
    const InkIndex& index;
    std::size_t placed_from;
    bool box_is_clear(const LabelBox& b) const { return index.box_is_clear(b); }
    template <typename Test> bool any_box_near(const LabelBox& region, Test test) const {
        return index.any_box_near(region, test);
    }
    template <typename Test> bool any_line_near(const LabelBox& region, Test test) const {
        return index.any_line_near(region, test);
    }
    template <typename Test>
    bool any_box_along(const InkLine& line, double margin, Test test) const {
        return index.any_box_along(line, margin, test);
    }
    bool crosses_refused(const InkLine& stroke, bool crossing_priced) const {
        const std::vector<InkLine>& leaders = index.leaders();
        const std::size_t refused =
            crossing_priced ? std::min(placed_from, leaders.size()) : leaders.size();
        return crossings(leaders, 0, refused, stroke) > 0;
    }
    // Whether the leader's start comes within the gap of any leader, or the
    // start of a leader placed since within the gap of this leader.
    bool knots(const InkLine& stroke, double gap) const {
        const std::vector<InkLine>& leaders = index.leaders();
        for (std::size_t at = 0; at < leaders.size(); ++at)
            if (distance_to_segment(stroke.a, leaders[at]) < gap ||
                (at >= placed_from && distance_to_segment(leaders[at].a, stroke) < gap))
                return true;
        return false;
    }
};

// The ink test of a place (clear_of_ink) against the ink given: the whole
// index, or the ink of one text placed.
template <typename Ink>
bool place_clear_of(const Ink& ink, const TextToPlace& text, const PlaceCandidate& place) {
    const LabelBox& b = place.box;
    if (!ink.box_is_clear(b)) return false;
    const TextBlanks& blanks = text.blanks;
    if (blanks.to_text > 0.0) {
        const double gap = blanks.to_text;
        const LabelBox region{b.left - gap, b.right + gap, b.lower, b.upper};
        if (ink.any_box_near(region, [&](const LabelBox& other) {
                return too_close_on_line(b, other, gap, blanks.same_line_share);
            }))
            return false;
    }
    if (blanks.over_text > 0.0) {
        const LabelBox region{b.left - blanks.to_text, b.right + blanks.to_text,
                              b.lower + blanks.over_text, b.upper - blanks.over_text};
        if (ink.any_box_near(region,
                             [&](const LabelBox& other) { return boxes_overlap(region, other); }))
            return false;
    }
    if (blanks.box_blank > 0.0) {
        const double m = blanks.box_blank;
        const LabelBox grown{b.left - m, b.right + m, b.lower + m, b.upper - m};
        if (ink.any_box_near(grown,
                             [&](const LabelBox& other) { return boxes_overlap(grown, other); }))
            return false;
    }
    if (blanks.free_line_blank > 0.0) {
        const double r = line_near_reach(blanks.free_line_blank);
        const LabelBox region{b.left - r, b.right + r, b.lower + r, b.upper - r};
        // The test looks no further from the box than its reach: a line
        // wholly beyond that (most of those about it) is passed by.
        if (ink.any_line_near(region, [&](const InkLine& line) {
                if (std::max(line.a.x, line.b.x) < b.left - r ||
                    std::min(line.a.x, line.b.x) > b.right + r ||
                    std::max(line.a.y, line.b.y) < b.upper - r ||
                    std::min(line.a.y, line.b.y) > b.lower + r)
                    return false;
                return line_near_box(line, b, blanks.free_line_blank);
            }))
            return false;
    }
    if (place.leader) {
        const InkLine& leader = *place.leader;
        const double blank = blanks.leader_to_text;
        auto at_anchor = [&](const LabelBox& other) {
            return std::find(text.anchor_texts.begin(), text.anchor_texts.end(), other) !=
                   text.anchor_texts.end();
        };
        if (ink.any_box_along(leader, line_near_reach(blank), [&](const LabelBox& other) {
                return at_anchor(other) ? line_strikes_box(leader, other)
                                        : line_near_box(leader, other, blank);
            }))
            return false;
        const double line_blank = blanks.leader_end_to_line;
        const LabelBox end{leader.b.x - line_blank, leader.b.x + line_blank,
                           leader.b.y + line_blank, leader.b.y - line_blank};
        if (line_blank > 0.0 && ink.any_line_near(end, [&](const InkLine& line) {
                return distance_to_segment(leader.b, line) < line_blank;
            }))
            return false;
        if (const double knot = blanks.leader_start_to_leader;
            knot > 0.0 && ink.knots(leader, knot))
            return false;
        if (!place.may_cross && ink.crosses_refused(leader, text.crossing_cost > 0.0)) return false;
    }
    return true;
}

} // namespace

bool PlacementEngine::clear_of_ink(const TextToPlace& text, const PlaceCandidate& place) const {
    return place_clear_of(WholeIndex{index_, placed_leaders_from_}, text, place);
}

bool PlacementEngine::clear_of_placed(std::size_t k, std::size_t c, std::size_t j) const {
    const TextToPlace& text = texts_->at(k);
    const PlaceCandidate& place = text.candidates[c];
    const TextToPlace& other = texts_->at(j);
    const PlaceCandidate& at = other.candidates[*placed_at_[j]];
    const double gap = other.blanks.to_text;
    std::optional<LabelBox> reserved;
    if (gap > 0.0)
        reserved = LabelBox{at.box.left - gap, at.box.right + gap, at.box.lower, at.box.upper};
    const FigureInk& frame = index_.frame_only();
    const OneTextInk one{at.box, reserved, at.leader, frame.text_gap, frame.line_blank};
    return place_clear_of(one, text, place);
}

bool PlacementEngine::clear_in_pass(std::size_t k, std::size_t c) {
    Known& known = known_[k][c];
    if (known.fixed == kRefused) return false;
    // The text whose place refused it last stands there again.
    if (known.refused_by != kNone && placed_at_[known.refused_by] == known.refused_at) return false;
    // The text placed that refused the text's place tried before is tried
    // first: the places of a text come nearest first, and the next is
    // mostly refused by the same neighbour (the order of the texts tested
    // changes which refuses it, not whether one does).
    auto refused_by = [&](std::size_t j) {
        if (clear_of_placed(k, c, j)) return false;
        known.refused_by = j;
        known.refused_at = *placed_at_[j];
        last_refuser_[k] = j;
        return true;
    };
    const std::size_t hint = last_refuser_[k];
    if (hint != kNone && placed_at_[hint] && refused_by(hint)) return false;
    for (const std::size_t j : placed_order_)
        if (j != hint && refused_by(j)) return false;
    // Clear of every text placed since the placement began: the index's
    // test, on the ink from before the placement and theirs, tells whether
    // the place is clear of the first, for good.
    if (known.fixed == kUnknown) {
        const TextToPlace& text = texts_->at(k);
        const PlaceCandidate& place = text.candidates[c];
        known.fixed = keeps_off(text, place) && clear_of_ink(text, place) ? kClear : kRefused;
    }
    return known.fixed == kClear;
}

void PlacementEngine::commit(const TextToPlace& text, const PlaceCandidate& place) {
    if (place.leader) index_.add_leader(*place.leader);
    index_.add_box(place.box);
    // The text's own blank, wider than the figure's text blank, is kept by
    // the texts placed after it as room no other text takes.
    const double gap = text.blanks.to_text;
    if (gap > 0.0) {
        const LabelBox& b = place.box;
        index_.add_reserved({b.left - gap, b.right + gap, b.lower, b.upper});
    }
}

PlacementEngine::Priced PlacementEngine::priced(const TextToPlace& text,
                                                const PlaceCandidate& place) const {
    Priced priced{place.cost, std::nullopt};
    if (text.beside_placed)
        for (const std::size_t j : placed_order_) {
            const double beside =
                text.beside_placed(place.box, j, texts_->at(j).candidates[*placed_at_[j]].box);
            // The early stops of pass hold only where a pair adds cost.
            assert(beside >= 0.0);
            priced.cost += beside;
        }
    if (!place.leader || text.crossing_cost <= 0.0) return priced;
    const std::vector<InkLine>& leaders = index_.leaders();
    for (std::size_t at = placed_leaders_from_; at < leaders.size(); ++at)
        if (strokes_cross(*place.leader, leaders[at])) {
            priced.cost += text.crossing_cost;
            if (!priced.first_crossed)
                priced.first_crossed = leader_texts_[at - placed_leaders_from_];
        }
    return priced;
}

double PlacementEngine::pass(const std::vector<TextToPlace>& texts,
                             const std::vector<std::size_t>& order, Arrangement& arrangement,
                             const std::vector<std::optional<LabelBox>>& toward, double bound) {
    arrangement.placement.assign(texts.size(), std::nullopt);
    arrangement.costs.assign(texts.size(), kUnplacedCost);
    arrangement.first_crossed.assign(texts.size(), std::nullopt);
    leader_texts_.clear();
    placed_at_.assign(texts.size(), std::nullopt);
    placed_order_.clear();
    last_refuser_.assign(texts.size(), kNone);
    double total = 0.0;
    for (const std::size_t k : order) {
        const TextToPlace& text = texts[k];
        std::optional<std::size_t>& chosen = arrangement.placement[k];
        double& cost = arrangement.costs[k];
        auto take = [&](std::size_t c, const Priced& p) {
            chosen = c;
            cost = p.cost;
            arrangement.first_crossed[k] = p.first_crossed;
        };
        if (k < toward.size() && toward[k]) {
            // A text trading places takes the clear place nearest to the
            // other's, its crossings priced.
            // The places near it with their distances, nearest first.
            const LabelBox& target = *toward[k];
            std::vector<std::pair<double, std::size_t>> near;
            double distance = 0.0;
            for (std::size_t c = 0; c < text.candidates.size(); ++c)
                if (near_box(text.candidates[c], target, distance)) near.emplace_back(distance, c);
            std::stable_sort(near.begin(), near.end(),
                             [](const auto& i, const auto& j) { return i.first < j.first; });
            const auto clear = std::find_if(near.begin(), near.end(), [&](const auto& n) {
                return clear_in_pass(k, n.second);
            });
            if (clear != near.end())
                take(clear->second, priced(text, text.candidates[clear->second]));
        } else {
            // The cheapest clear place, its crossings priced: a place costs
            // at least its own cost, so the search ends at the first place
            // that costs no less than the best found (the first clear one,
            // where no crossing is priced).
            for (const std::size_t c : by_cost_[k]) {
                const PlaceCandidate& place = text.candidates[c];
                if (place.cost >= cost) break;
                if (!clear_in_pass(k, c)) continue;
                const Priced p = priced(text, place);
                if (p.cost < cost) take(c, p);
            }
        }
        if (chosen) {
            commit(text, text.candidates[*chosen]);
            placed_at_[k] = chosen;
            placed_order_.push_back(k);
            if (text.candidates[*chosen].leader) leader_texts_.push_back(k);
        }
        total += cost;
        // No place costs less than nothing: a pass already at the bound
        // can no longer cost less, and the texts after are left untried.
        if (total >= bound) break;
    }
    return total;
}

Placement PlacementEngine::place(const std::vector<TextToPlace>& texts, std::size_t repairs) {
    const InkIndex::Checkpoint start = index_.checkpoint();
    placed_leaders_from_ = start.leaders;
    texts_ = &texts;
    known_.assign(texts.size(), {});
    for (std::size_t k = 0; k < texts.size(); ++k)
        known_[k].assign(texts[k].candidates.size(), Known{});
    // Each text's candidates by cost, sorted once for all the passes.
    by_cost_.assign(texts.size(), {});
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::vector<PlaceCandidate>& candidates = texts[k].candidates;
        by_cost_[k].resize(candidates.size());
        std::iota(by_cost_[k].begin(), by_cost_[k].end(), std::size_t{0});
        std::stable_sort(by_cost_[k].begin(), by_cost_[k].end(), [&](std::size_t i, std::size_t j) {
            return candidates[i].cost < candidates[j].cost;
        });
    }
    // A trial pass is dropped as soon as it costs as much as the best
    // arrangement, where no place costs less than nothing.
    bool costs_grow = true;
    for (const TextToPlace& text : texts)
        for (const PlaceCandidate& place : text.candidates)
            costs_grow = costs_grow && place.cost >= 0.0;
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return texts[i].priority > texts[j].priority;
    });
    Arrangement best;
    double best_cost = pass(texts, order, best);
    // The worst texts of the first pass: those left unplaced, then the
    // costliest; a text at its wanted place needs no repair.
    const std::vector<double> first_costs = best.costs;
    auto cost_of = [&](std::size_t k) { return first_costs[k]; };
    std::vector<std::size_t> worst(texts.size());
    std::iota(worst.begin(), worst.end(), std::size_t{0});
    std::stable_sort(worst.begin(), worst.end(),
                     [&](std::size_t i, std::size_t j) { return cost_of(i) > cost_of(j); });
    std::erase_if(worst, [&](std::size_t k) { return cost_of(k) <= 0.0; });
    if (worst.size() > repairs) worst.resize(repairs);
    bool trial_last = false;
    // A pass in another order, kept where it costs less.
    auto try_order = [&](std::vector<std::size_t> tried,
                         const std::vector<std::optional<LabelBox>>& toward) {
        index_.undo_to(start);
        Arrangement trial;
        const double cost = pass(texts, tried, trial, toward,
                                 costs_grow ? best_cost : std::numeric_limits<double>::infinity());
        trial_last = cost >= best_cost;
        if (trial_last) return false;
        best = std::move(trial);
        best_cost = cost;
        order = std::move(tried);
        return true;
    };
    // One trial: the text placed before the one whose leader it crossed
    // first, else first of all; the arrangement kept where it costs less.
    auto try_ahead = [&](std::size_t w) {
        std::vector<std::size_t> tried;
        for (const std::size_t k : order) {
            if (k == w) continue;
            if (best.first_crossed[w] == k) tried.push_back(w);
            tried.push_back(k);
        }
        if (!best.first_crossed[w]) tried.insert(tried.begin(), w);
        return try_order(std::move(tried), {});
    };
    for (const std::size_t w : worst)
        try_ahead(w);
    // One trial of a trade: the text and the one whose leader it crossed
    // first each take their clear place nearest to where the other stood
    // (two leaders from nearby anchors crossing to two places uncross when
    // the places trade), placed first.
    auto try_trade = [&](std::size_t w) {
        const std::size_t x = *best.first_crossed[w];
        std::vector<std::optional<LabelBox>> toward(texts.size());
        toward[w] = texts[x].candidates[*best.placement[x]].box;
        toward[x] = texts[w].candidates[*best.placement[w]].box;
        std::vector<std::size_t> tried{x, w};
        for (const std::size_t k : order)
            if (k != w && k != x) tried.push_back(k);
        return try_order(std::move(tried), toward);
    };
    // Then, as many trials again for the leaders still crossing (priced
    // crossings only): the costliest text whose leader crosses another's,
    // not yet tried since the arrangement last changed, trades places with
    // the text it crossed, else goes before it, until none crosses.
    std::vector<bool> tried_since(texts.size(), false);
    for (std::size_t trial = 0; trial < repairs; ++trial) {
        std::optional<std::size_t> w;
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (best.first_crossed[k] && !tried_since[k] && (!w || best.costs[k] > best.costs[*w]))
                w = k;
        if (!w) break;
        tried_since[*w] = true;
        if (try_trade(*w) || try_ahead(*w)) tried_since.assign(texts.size(), false);
    }
    // The index holds what the arrangement kept adds, in its order.
    if (trial_last) {
        index_.undo_to(start);
        for (const std::size_t k : order)
            if (best.placement[k]) commit(texts[k], texts[k].candidates[*best.placement[k]]);
    }
    return best.placement;
}

std::vector<std::optional<PlaceCandidate>>
place_with_last_resort(PlacementEngine& engine, const std::vector<TextToPlace>& texts,
                       std::size_t repairs,
                       const std::function<std::vector<PlaceCandidate>(std::size_t)>& last_places) {
    const Placement first = engine.place(texts, repairs);
    std::vector<TextToPlace> last;
    std::vector<std::size_t> last_of;
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (!first[k]) {
            last.push_back(texts[k]);
            last.back().candidates = last_places(k);
            for (PlaceCandidate& place : last.back().candidates)
                place.may_cross = true;
            last_of.push_back(k);
        }
    const Placement second = last.empty() ? Placement{} : engine.place(last, 0);
    std::vector<std::optional<PlaceCandidate>> places(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (first[k]) places[k] = texts[k].candidates[*first[k]];
    for (std::size_t i = 0; i < last.size(); ++i)
        if (second[i]) places[last_of[i]] = last[i].candidates[*second[i]];
    return places;
}

std::optional<std::vector<PlaceCandidate>> place_all_with_last_resort(
    PlacementEngine& engine, const std::vector<TextToPlace>& texts, std::size_t repairs,
    const std::function<std::vector<PlaceCandidate>(std::size_t)>& last_places) {
    const Placement first = engine.place(texts, repairs);
    // The last resort is one pass in the order of priority, so that where
    // each text goes depends on the texts before it alone: the texts left
    // are placed again with one more each time, in that order, from the
    // index as the first placement left it, and the first found with no
    // place ends the search (the texts after it need no last places).
    std::vector<std::size_t> left;
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (!first[k]) left.push_back(k);
    std::stable_sort(left.begin(), left.end(), [&](std::size_t i, std::size_t j) {
        return texts[i].priority > texts[j].priority;
    });
    InkIndex& index = engine.index();
    const InkIndex::Checkpoint after_first = index.checkpoint();
    std::vector<TextToPlace> last;
    Placement second;
    for (const std::size_t k : left) {
        last.push_back(texts[k]);
        last.back().candidates = last_places(k);
        for (PlaceCandidate& place : last.back().candidates)
            place.may_cross = true;
        index.undo_to(after_first);
        second = engine.place(last, 0);
        if (!second.back()) return std::nullopt;
    }
    std::vector<PlaceCandidate> places(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (first[k]) places[k] = texts[k].candidates[*first[k]];
    for (std::size_t i = 0; i < left.size(); ++i)
        places[left[i]] = last[i].candidates[*second[i]];
    return places;
}

} // namespace wtn
