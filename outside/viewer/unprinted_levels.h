// Levels a figure draws but prints nowhere. A figure of a section draws its
// levels as lines running out from the wall; a reader checks each against
// the boring log by the level printed on its line, in a column of level
// texts tied to it, or as a layer's range in the soil table. The figure's
// scale is read from its level texts that stand on (or are tied to) their
// lines; each line from the wall then has a level, and that level must be
// printed somewhere in the figure.
#pragma once

#include "figure_reading.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// A warning for every line running out from an upright (the wall) of a
// figure whose level, read at the figure's scale, no text of the figure
// prints. lines: the figures' L lines; tied: their labels tied by leaders
// (indices into lines: their own lines are no level lines, and a tied level
// text's line is the one its leader reaches).
// A figure whose upright level texts give no scale they agree on (a figure
// turned on its sheet among them) is not judged.
Problems unprinted_level_problems(const std::vector<FigureText>& texts,
                                  const std::vector<FigureStroke>& lines,
                                  const std::vector<TiedLabel>& tied, const std::string& head);

// The walls of the figures (uprights at least ten cells of their level texts
// long that level lines start on) and their level lines: those drawn from a
// wall, and the pieces of each cut round the texts on it (the lines at its
// height); labels' own lines are neither. Indices into lines (the L lines).
struct SectionLines {
    std::vector<std::size_t> walls;
    std::vector<std::size_t> levels;
};
SectionLines section_lines(const std::vector<FigureText>& texts,
                           const std::vector<FigureStroke>& lines,
                           const std::vector<TiedLabel>& tied);

// The scale of a figure's levels: page Y = base + step * level (step
// negative: levels fall down the page), read as above from its level texts
// on their lines or tied to them; found false where they give none.
struct LevelScale {
    double base = 0.0;
    double step = 0.0;
    bool found = false;
};
LevelScale figure_level_scale(const std::vector<FigureText>& texts,
                              const std::vector<FigureStroke>& lines,
                              const std::vector<TiedLabel>& tied, int drawing);

} // namespace wtn::viewer
