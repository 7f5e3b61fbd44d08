// The last resort of a label tied to a level by a leader (a soil layer's
// label off its thin layer): when no place near where it is wanted is
// legible, the legible place of the whole figure band nearest to it, its
// leader dropped from either end of its underline. A stack of thin layers
// under crowded levels and texts may leave no room within a few lines of
// it, but a figure's band keeps free room somewhere (above the ground, under
// the lowest level, between labels of thick layers), and a leader reaches
// it from there.
#pragma once

#include "figure_placement.h"

#include <functional>
#include <vector>

namespace wtn {

// What a label placed anywhere in the band keeps to: its leader's stroke
// between x_from and x_to (its own side of the wall), a blank of aside page
// units beside every other text and mark and of apart page units above and
// below them.
struct BandRule {
    double x_from = 0.0;
    double x_to = 0.0;
    double aside = 0.0;
    double apart = 0.0;
    // Where given, a place's box must pass it too.
    std::function<bool(const LabelBox&)> also_clear{};
};

// The place nearest to wanted (a move across levels counting twice a move
// along them), among the band's candidate places (candidate_places: every
// place near it, a coarser grid further off), where the box, tied to level_y by a leader from the
// start or the end of its underline, is clear of the ink and of other levels' lines, and its leader
// and underline strike no text nor run along another vertical stroke of the figure. With bends
// given, where no straight stroke reaches the level from any legible place, the nearest place whose
// underline's start a leader bent round the texts reaches (LeaderRoutes):
// place.leader is its first stroke, bends the others in order down to the
// level. False when the band holds no such place.
bool place_in_band(const FigureKit& kit, const LabelBox& wanted, double level_y,
                   const BandRule& rule, LevelTextPlace& place,
                   std::vector<InkLine>* bends = nullptr);

} // namespace wtn
