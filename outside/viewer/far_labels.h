// Labels that stand far from what they name with no leader to it: a level's
// text off its level's line, and an area's number off its area. The eye
// takes an untied label for what stands beside it; standing far off, it is
// read with the wrong line or area, or with none.
#pragma once

#include "figure_reading.h"
#include "figure_sight.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// Warnings for the untied labels of the figures' texts:
// - an upright level text (not tied by a leader) whose foot and head both
//   stand more than kUntiedLevelLines text lines from where its level lies
//   at its figure's scale (unprinted_levels.h reads the scale), or that
//   stands at that height but along from every line passing it there and
//   from every line under its foot (across the wall from its level's mark,
//   say);
// - an area's number (digits alone) with no leader of its own
//   (figure_reading.h, number_leaders) that stands in no area closed round
//   it by the figure's lines and farther than kNearAnchorMm from every line.
// lines: the L lines alone (as the label reading takes them); strokes:
// every stroke of the figures, the frame's included.
Problems far_untied_label_problems(const std::vector<FigureText>& texts,
                                   const std::vector<FigureStroke>& lines,
                                   const std::vector<FigureStroke>& strokes,
                                   const std::vector<TiedLabel>& tied,
                                   const std::vector<FigureFrame>& frames, const std::string& head);

} // namespace wtn::viewer
