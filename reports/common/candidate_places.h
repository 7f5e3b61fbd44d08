// The places a label's last-resort search of the figure band looks at: a
// fixed number of them, however large the band and however crowded the
// figure. Every place of a fine grid near where the label is wanted, in the
// order of the search's own measure of distance (so that a label placed
// near where it is wanted lands where a sweep of the whole band would put
// it), then places of a coarser grid over the rest of the band, nearest
// first, so that free room far off (above the ground, under the lowest
// level) is still reached.
#pragma once

#include "figure_placement.h"

#include <cstddef>
#include <vector>

namespace wtn {

// How a search measures a place's distance from where its label is wanted,
// in whole steps i along and j across: |i| sx + across_weight |j| sy
// (city-block), or i^2 + j^2 (round, both steps equal); at equal distance
// the place fewer steps across first where across_first_on_ties.
struct PlaceMeasure {
    double step_x = 1.0;
    double step_y = 1.0;
    double across_weight = 1.0;
    bool round = false;
    bool across_first_on_ties = true;
};

// The whole steps a place may take from where its label is wanted: i from
// i_from to i_to, j from j_from to j_to (the band's bounds, from the caller's
// own rounding).
struct PlaceRange {
    int i_from = 0;
    int i_to = 0;
    int j_from = 0;
    int j_to = 0;
};

// A place of the search: its whole steps from where the label is wanted.
struct CandidatePlace {
    int i = 0;
    int j = 0;
};

// Fine-grid places looked at about where a label is wanted: at the figures'
// grid (a half-width cell along, a quarter text height across) every place
// within about twenty cells along and ten text lines across, where a text
// between close lines needs the fine grid to find its gap; further off a
// coarser look serves.
inline constexpr std::size_t kNearPlaceBudget = 2048;
// Places of a coarser grid looked at over the rest of the band: every
// second step across and a few cells apart along, enough to find the free
// room between close lines or texts anywhere in a figure band.
inline constexpr std::size_t kFarPlaceBudget = 4096;

// At most near_budget + far_budget places of range, nearest first by
// measure: every place of the fine grid within the distance that holds
// near_budget of them, then the places of a coarser grid over the rest (every
// second step across, whole multiples of a stride along), at most far_budget
// of them. With the whole range within near_budget places, every place of
// it, in the order of a full sweep.
std::vector<CandidatePlace> candidate_places(const PlaceRange& range, const PlaceMeasure& measure,
                                             std::size_t near_budget = kNearPlaceBudget,
                                             std::size_t far_budget = kFarPlaceBudget);

// The same places in two parts, so that a search that finds its place among
// the near ones never builds the far ones: the near places first, then the
// far ones that follow the last of them (none after no near place).
std::vector<CandidatePlace> near_candidate_places(const PlaceRange& range,
                                                  const PlaceMeasure& measure,
                                                  std::size_t near_budget = kNearPlaceBudget);
std::vector<CandidatePlace> far_candidate_places(const PlaceRange& range,
                                                 const PlaceMeasure& measure,
                                                 const CandidatePlace& last_near,
                                                 std::size_t far_budget = kFarPlaceBudget);

} // namespace wtn
