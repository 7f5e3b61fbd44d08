#include "tied_labels.h"

#include "candidate_places.h"
#include "figure_drawing.h"
#include "ink_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace wtn {

namespace {

// Grid of the search, in text heights.
constexpr double kGridStep = 0.25;
// A text this close to its anchor (text heights) reads as its label.
constexpr double kNearAnchor = 0.5;
// A leader keeps this part of a full-width cell off every text and mark.
constexpr double kLeaderMargin = 0.25;
// A bent leader's bend stands within this many text heights of its anchor:
// the nearest kBendPlaces clear points there are tried as bends, with the
// clear places nearest to where the text was wanted, at most
// kBentLeaderPlaces of them. A leader bent further off reads as tying
// another point; the two budgets bound the pairs tried.
constexpr double kBendReach = 8.0;
// Clear places of the band beyond the near ones that a tied label's leader
// is tried to: a few cells apart along, every second step across. Each costs
// a stroke test from every anchor, and the bent search takes the nearest of
// those whose straight leader fails, so a denser grid would crowd it with
// places beside one another.
constexpr std::size_t kTiedFarPlaces = 4096;
constexpr std::size_t kBendPlaces = 128;
constexpr std::size_t kBentLeaderPlaces = 400;
// The leader is drawn thin, solid.
constexpr int kLeaderType = 0;
constexpr int kLeaderPen = 1;

// The point of box nearest to p.
PagePoint nearest_in_box(const LabelBox& box, PagePoint p) {
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.upper, box.lower)};
}

double distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool contains(const LabelBox& box, PagePoint p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.upper && p.y <= box.lower;
}

// The grid of whole steps about (0, 0) from lo to hi each way, nearest first.
std::vector<std::pair<int, int>> steps_nearest_first(int left, int right, int up, int down) {
    std::vector<std::pair<int, int>> steps;
    for (int i = left; i <= right; ++i)
        for (int j = up; j <= down; ++j)
            steps.emplace_back(i, j);
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return steps;
}

// A leader's stroke from its start: clear when it crosses no other leader
// and strikes no text or mark grown by margin but those its anchor lies in
// (a text drawn over the point, from whose edge the leader is drawn).
// Judged on the texts and marks about the stroke alone.
struct StrokeTest {
    const InkIndex& index;
    PagePoint anchor;
    double margin;

    bool clear(const InkLine& stroke) const {
        if (crosses_a_leader(index.leaders(), stroke)) return false;
        return !index.any_box_along(stroke, margin, [&](const LabelBox& other) {
            const LabelBox grown{other.left - margin, other.right + margin, other.lower + margin,
                                 other.upper - margin};
            return !contains(grown, anchor) && line_strikes_box(stroke, grown);
        });
    }
};

} // namespace

std::vector<LabelShift> band_shifts_nearest_first(const FigureInk& ink, const LabelBox& wanted,
                                                  double step) {
    const LabelBox band = frame_bounds(ink);
    if (band.right <= band.left || band.lower <= band.upper || step <= 0.0) return {};
    const std::vector<std::pair<int, int>> steps =
        steps_nearest_first(static_cast<int>(std::floor((band.left - wanted.left) / step)),
                            static_cast<int>(std::ceil((band.right - wanted.right) / step)),
                            static_cast<int>(std::floor((band.upper - wanted.upper) / step)),
                            static_cast<int>(std::ceil((band.lower - wanted.lower) / step)));
    std::vector<LabelShift> shifts;
    shifts.reserve(steps.size());
    for (const auto& [i, j] : steps)
        shifts.push_back({i * step, j * step});
    return shifts;
}

std::vector<LabelShift> clear_band_places(const FigureKit& kit, const LabelBox& wanted) {
    std::vector<LabelShift> clear;
    if (kit.ink == nullptr) return clear;
    const FigureInk& ink = *kit.ink;
    const double step = kGridStep * kit.text_height;
    // The sweep tests every place of the band: each against the ink about
    // its cells alone.
    const InkIndex index(ink, kit.text_height);
    const LabelBox band = frame_bounds(ink);
    if (band.right <= band.left || band.lower <= band.upper || step <= 0.0) return clear;
    // A fixed number of the band's places, nearest first (candidate_places).
    const PlaceRange range{static_cast<int>(std::floor((band.left - wanted.left) / step)),
                           static_cast<int>(std::ceil((band.right - wanted.right) / step)),
                           static_cast<int>(std::floor((band.upper - wanted.upper) / step)),
                           static_cast<int>(std::ceil((band.lower - wanted.lower) / step))};
    for (const CandidatePlace& p : candidate_places(range, {step, step, 1.0, true, false},
                                                    kNearPlaceBudget, kTiedFarPlaces)) {
        const LabelShift shift{p.i * step, p.j * step};
        if (index.box_is_clear(shifted(wanted, shift))) clear.push_back(shift);
    }
    return clear;
}

TiedLabelPlace place_tied_label(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor) {
    return place_tied_label(kit, wanted, anchor, clear_band_places(kit, wanted));
}

TiedLabelPlace place_tied_label(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor,
                                const std::vector<LabelShift>& clear_places) {
    TiedLabelPlace place;
    if (kit.ink == nullptr) return place;
    const FigureInk& ink = *kit.ink;
    const double step = kGridStep * kit.text_height;
    const double near = kNearAnchor * kit.text_height;
    const InkIndex index(ink, kit.text_height);
    const StrokeTest strokes{index, anchor, kLeaderMargin * kit.text_width};
    std::vector<LabelShift> spare;
    for (const LabelShift& shift : clear_places) {
        const LabelBox box = shifted(wanted, shift);
        const PagePoint end = nearest_in_box(box, anchor);
        const InkLine leader{anchor, end};
        if (distance(end, anchor) <= near || strokes.clear(leader)) {
            place.shift = shift;
            place.placed = true;
            if (distance(end, anchor) > near) place.leader = {leader};
            return place;
        }
        if (spare.size() < kBentLeaderPlaces) spare.push_back(shift);
    }
    // No straight leader reaches a clear place (the anchor hemmed in by
    // texts): the leader bends once, at the nearest point about the anchor
    // it reaches clear, from which a clear place is reached.
    const int reach = static_cast<int>(kBendReach / kGridStep);
    std::vector<PagePoint> bends;
    for (const auto& [i, j] : steps_nearest_first(-reach, reach, -reach, reach)) {
        const PagePoint bend{anchor.x + i * step, anchor.y + j * step};
        if ((i == 0 && j == 0) || !within_frame(ink, {bend.x, bend.x, bend.y, bend.y})) continue;
        const bool free =
            !index.any_box_near({bend.x, bend.x, bend.y, bend.y},
                                [&](const LabelBox& other) { return contains(other, bend); });
        if (free && strokes.clear({anchor, bend})) bends.push_back(bend);
        if (bends.size() == kBendPlaces) break;
    }
    for (const LabelShift& shift : spare) {
        const LabelBox box = shifted(wanted, shift);
        for (const PagePoint& bend : bends) {
            if (contains(box, bend)) continue;
            const InkLine second{bend, nearest_in_box(box, bend)};
            if (!strokes.clear(second)) continue;
            place.shift = shift;
            place.placed = true;
            place.leader = {{anchor, bend}, second};
            return place;
        }
    }
    return place;
}

void draw_tied_leader(DrawingFile& file, const FigureKit& kit, const TiedLabelPlace& place) {
    for (const InkLine& stroke : place.leader) {
        // Only its pieces outside the texts and marks drawn over the anchor.
        std::vector<InkLine> pieces{stroke};
        if (kit.ink != nullptr)
            pieces = line_pieces_outside(stroke, kit.ink->boxes, line_text_blank(kit));
        for (const InkLine& piece : pieces)
            sheet_line(file, kit, piece.a.x, piece.a.y, piece.b.x, piece.b.y, kLeaderType,
                       kLeaderPen);
        note_leader_stroke(kit, stroke);
    }
}

} // namespace wtn
