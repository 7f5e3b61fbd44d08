// Leaders the eye cannot follow to their ends, every label's and every
// number's (figure_reading.h, label_leaders): two running closer than the
// leader gap over more than a text line (a bundle), one ending within the
// leader gap of another (a knot), one crossing the wall, a level line or
// another's leader on its way, and one running under another text where its
// underline would stand.
#pragma once

#include "figure_reading.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// Warnings for the leaders of the texts of a page's figures; lines: their L
// strokes, tied: the labels tied to their points by underline and leader,
// arrows: their arrows' strokes (a dimension's ticks are no leaders).
// head starts each message. A figure turned on its sheet is read as it
// stands upright (upright_figures.h).
Problems leader_sight_problems(const std::vector<FigureText>& texts,
                               const std::vector<FigureStroke>& lines,
                               const std::vector<TiedLabel>& tied,
                               const std::vector<FigureStroke>& arrows, const std::string& head);

} // namespace wtn::viewer
