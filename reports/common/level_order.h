// The order of a figure's level texts on one side of the wall: read from
// the top of the figure down, they stand in the order of their levels. A
// level text moved off its line keeps that order with the texts of its side
// placed before it, so that each value is read at its own line.
#pragma once

#include "figure_kit.h"

#include <vector>

namespace wtn {

// A level text already placed on a side of the figure: its level (m) and
// the box of its printed characters (page units, Y downward).
struct PlacedLevelText {
    double level = 0.0;
    LabelBox box;
};

// True when a text of the given level standing in box keeps the order of
// levels with every placed text: no text of a higher level stands deeper
// than it, none of a lower level higher. Texts of one level (within the
// printed precision) may stand in any order.
bool keeps_level_order(const LabelBox& box, double level,
                       const std::vector<PlacedLevelText>& placed);

} // namespace wtn
