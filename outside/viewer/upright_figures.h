// A figure turned on its sheet (its level texts running up or down the
// page, its depth across it) read as it stands upright: the checks that
// follow levels along page Y read it in its own frame.
#pragma once

#include "figure_reading.h"

#include <vector>

namespace wtn::viewer {

// The figures as they read: a figure turned on its sheet turned back, its
// texts, lines and labels' ties with it, so that its level texts run along
// page X and its levels fall down page Y. Indices keep; an upright figure
// stays as it is.
struct UprightFigures {
    std::vector<FigureText> texts;
    std::vector<FigureStroke> lines;
    std::vector<TiedLabel> tied;
};
UprightFigures upright_figures(const std::vector<FigureText>& texts,
                               const std::vector<FigureStroke>& lines,
                               const std::vector<TiedLabel>& tied);

} // namespace wtn::viewer
