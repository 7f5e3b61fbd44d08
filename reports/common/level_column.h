// A side's level texts stacked in one column in the order of their levels.
// Where a figure's levels lie closer than a text line apart (thin layers,
// tides of a small range), placing each text alone moves it wherever the
// figure is clear, and the texts end up out of order. Stacking them as one
// column keeps the order by construction: each text stands as near its own
// line as its neighbours allow, and a text that had to move is tied to its
// line by a leader. With the texts and their lines in the same order, and the
// leaders starting on one upright line beside the column, no two leaders
// cross.
#pragma once

#include <vector>

namespace wtn {

// The depths (page Y, downward) of a column of texts wanted at the given
// depths, which the caller gives in the order of their levels, highest level
// first (so nondecreasing). Each text is at least pitch below the one before
// it; the sum of the squared moves from the wanted depths is the least such
// stacking allows (adjacent texts pushed apart move as one block about the
// mean of their wants). The column keeps within [top, bottom] where it fits
// (pitch times the gaps); where it does not, it starts at top and runs past
// bottom, and fits_band in the result says so.
struct LevelColumn {
    std::vector<double> depths;
    bool fits_band = true;
};
LevelColumn stack_level_column(const std::vector<double>& wanted, double pitch, double top,
                               double bottom);

} // namespace wtn
