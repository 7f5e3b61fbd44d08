#include "placement_engine.h"

#include "figure_blanks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// True when the two boxes share more than share of the lower one's height
// and stand closer than gap side by side.
bool too_close_on_line(const LabelBox& a, const LabelBox& b, double gap, double share) {
    const double shared = std::min(a.lower, b.lower) - std::max(a.upper, b.upper);
    const double lower = std::min(a.lower - a.upper, b.lower - b.upper);
    if (shared <= share * lower) return false;
    return a.left - gap < b.right && b.left < a.right + gap;
}

double distance_to_segment(PagePoint p, const InkLine& line) {
    const double dx = line.b.x - line.a.x;
    const double dy = line.b.y - line.a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0.0
            ? std::clamp(((p.x - line.a.x) * dx + (p.y - line.a.y) * dy) / length2, 0.0, 1.0)
            : 0.0;
    return std::hypot(p.x - (line.a.x + t * dx), p.y - (line.a.y + t * dy));
}

bool holds(const LabelBox& box, PagePoint p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.upper && p.y <= box.lower;
}

} // namespace

bool PlacementEngine::is_clear(const TextToPlace& text, const PlaceCandidate& place) const {
    const LabelBox& b = place.box;
    if (!index_.box_is_clear(b)) return false;
    for (const LabelBox& k : text.keep_off)
        if (boxes_overlap(b, k)) return false;
    const TextBlanks& blanks = text.blanks;
    if (blanks.to_text > 0.0) {
        const double gap = blanks.to_text;
        const LabelBox region{b.left - gap, b.right + gap, b.lower, b.upper};
        if (index_.any_box_near(region, [&](const LabelBox& other) {
                return too_close_on_line(b, other, gap, blanks.same_line_share);
            }))
            return false;
    }
    if (blanks.box_blank > 0.0) {
        const double m = blanks.box_blank;
        const LabelBox grown{b.left - m, b.right + m, b.lower + m, b.upper - m};
        if (index_.any_box_near(grown,
                                [&](const LabelBox& other) { return boxes_overlap(grown, other); }))
            return false;
    }
    if (blanks.free_line_blank > 0.0) {
        const double r = line_near_reach(blanks.free_line_blank);
        const LabelBox region{b.left - r, b.right + r, b.lower + r, b.upper - r};
        if (index_.any_line_near(region, [&](const InkLine& line) {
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
        if (index_.any_box_along(leader, line_near_reach(blank), [&](const LabelBox& other) {
                return at_anchor(other) ? line_strikes_box(leader, other)
                                        : line_near_box(leader, other, blank);
            }))
            return false;
        const double line_blank = blanks.leader_end_to_line;
        const LabelBox end{leader.b.x - line_blank, leader.b.x + line_blank,
                           leader.b.y + line_blank, leader.b.y - line_blank};
        if (line_blank > 0.0 && index_.any_line_near(end, [&](const InkLine& line) {
                return distance_to_segment(leader.b, line) < line_blank;
            }))
            return false;
        if (!place.may_cross && crosses_a_leader(index_.leaders(), leader)) return false;
        // A keep-off box about the leader's own start (another area's
        // centre right beside this one's) is left by the leader, not
        // crossed; a last resort's leader, free to cross the others, may
        // pass the points they start from too.
        if (!place.may_cross)
            for (const LabelBox& k : text.keep_off)
                if (!holds(k, leader.a) && line_strikes_box(leader, k)) return false;
    }
    return true;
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

double PlacementEngine::pass(const std::vector<TextToPlace>& texts,
                             const std::vector<std::size_t>& order, Placement& placement) {
    placement.assign(texts.size(), std::nullopt);
    double total = 0.0;
    for (const std::size_t k : order) {
        const TextToPlace& text = texts[k];
        std::vector<std::size_t> by_cost(text.candidates.size());
        std::iota(by_cost.begin(), by_cost.end(), std::size_t{0});
        std::stable_sort(by_cost.begin(), by_cost.end(), [&](std::size_t i, std::size_t j) {
            return text.candidates[i].cost < text.candidates[j].cost;
        });
        bool placed = false;
        for (const std::size_t c : by_cost)
            if (is_clear(text, text.candidates[c])) {
                commit(text, text.candidates[c]);
                placement[k] = c;
                total += text.candidates[c].cost;
                placed = true;
                break;
            }
        if (!placed) total += kUnplacedCost;
    }
    return total;
}

Placement PlacementEngine::place(const std::vector<TextToPlace>& texts, std::size_t repairs) {
    const InkIndex::Checkpoint start = index_.checkpoint();
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return texts[i].priority > texts[j].priority;
    });
    Placement best;
    double best_cost = pass(texts, order, best);
    // The worst texts of the first pass: those left unplaced, then the
    // costliest; a text at its wanted place needs no repair.
    auto cost_of = [&](std::size_t k) {
        return best[k] ? texts[k].candidates[*best[k]].cost : kUnplacedCost;
    };
    std::vector<std::size_t> worst(texts.size());
    std::iota(worst.begin(), worst.end(), std::size_t{0});
    std::stable_sort(worst.begin(), worst.end(),
                     [&](std::size_t i, std::size_t j) { return cost_of(i) > cost_of(j); });
    std::erase_if(worst, [&](std::size_t k) { return cost_of(k) <= 0.0; });
    if (worst.size() > repairs) worst.resize(repairs);
    bool trial_last = false;
    for (const std::size_t w : worst) {
        index_.undo_to(start);
        std::vector<std::size_t> tried{w};
        for (const std::size_t k : order)
            if (k != w) tried.push_back(k);
        Placement trial;
        const double cost = pass(texts, tried, trial);
        trial_last = true;
        if (cost < best_cost) {
            best = std::move(trial);
            best_cost = cost;
            order = std::move(tried);
            trial_last = false;
        }
    }
    // The index holds what the arrangement kept adds, in its order.
    if (trial_last) {
        index_.undo_to(start);
        for (const std::size_t k : order)
            if (best[k]) commit(texts[k], texts[k].candidates[*best[k]]);
    }
    return best;
}

std::optional<std::size_t> PlacementEngine::place_box_first(const TextToPlace& text) {
    std::vector<std::size_t> by_cost(text.candidates.size());
    std::iota(by_cost.begin(), by_cost.end(), std::size_t{0});
    std::stable_sort(by_cost.begin(), by_cost.end(), [&](std::size_t i, std::size_t j) {
        return text.candidates[i].cost < text.candidates[j].cost;
    });
    for (const std::size_t c : by_cost) {
        PlaceCandidate box_only = text.candidates[c];
        box_only.leader.reset();
        if (!is_clear(text, box_only)) continue;
        commit(text, text.candidates[c]);
        return c;
    }
    return std::nullopt;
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
            last_of.push_back(k);
        }
    const Placement second = last.empty() ? Placement{} : engine.place(last, 0);
    std::vector<std::optional<PlaceCandidate>> places(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (first[k]) places[k] = texts[k].candidates[*first[k]];
    for (std::size_t i = 0; i < last.size(); ++i) {
        std::optional<std::size_t> at = second[i];
        if (!at) at = engine.place_box_first(last[i]);
        if (at) places[last_of[i]] = last[i].candidates[*at];
    }
    return places;
}

} // namespace wtn
