// The nearest legible place of a text tied to a level that its line holds
// no room for (a thin layer's soil label), off the line up or down within
// reaches that grow in tiers, in one pass over a bounded set of places:
// each place is judged once against the ink about it (an ink index), then
// taken in the order a search tier by tier would find it (the nearer reach
// first, the caller's strictest spacing first within a reach, the nearer
// reach along the line, the preferred side, fewest steps).
#pragma once

#include "figure_placement.h"
#include "ink_index.h"

#include <functional>
#include <optional>
#include <vector>

namespace wtn {

// The reaches of the search, in steps of step page units: along the line
// at most along_steps either way, then far_along_steps; off it, to either
// side, at most free_steps[t] in tier t (growing). A place is one that
// place_level_text would try with those moves, the preferred side down
// (+1) first.
struct OffLineReach {
    double step = 1.0;
    int along_steps = 0;
    int far_along_steps = 0;
    std::vector<int> free_steps;
};

// Places of the further tiers the search looks at, at most: a grid growing
// coarser with the reach, so that a far tier (tens of lines) costs no more
// than the nearest. The nearest tier, where a label of an ordinary section
// finds its place, is looked at whole: about 11,000 places at the soil
// labels' reach, each judged only when the cheap spacing test passes.
inline constexpr long kFarOffLinePlaces = 2048;

// The shift of the first place, in that order, where the text wanted (a box
// on or about its level at level_y) is legible as place_level_text judges
// it and keeps_clear(shift, spacing) holds for the first of spacings that
// any place of the tier meets; none when no place within the reach is.
std::optional<LabelShift>
nearest_off_line_place(const FigureKit& kit, const InkIndex& index, const LabelBox& wanted,
                       double level_y, const OffLineReach& reach,
                       const std::vector<double>& spacings,
                       const std::function<bool(const LabelShift&, double spacing)>& keeps_clear);

} // namespace wtn
