// The reading of a figure's labels as a whole: the level texts on one side
// of the wall read in the order of their levels from the top of the figure
// down, and no two labels' leaders cross, so each value is read at its own
// point. The overlap check hands over the texts and lines of a page's
// drawings as it lays them out.
#pragma once

#include "printed_geometry.h"
#include "report_files.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// A drawing's text: its printed characters (UTF-8), the upright box of its
// ink on the page (body units, Y down), the advance of a half-width glyph of
// its size, the direction of its writing (a unit vector), the drawing it
// belongs to and the K command that wrote it.
struct FigureText {
    std::string text;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double cell = 0.0;
    BodyPoint along{1.0, 0.0};
    int drawing = -1;
    std::string file;
    int line = 0;
};

// A straight line an L command of a drawing draws on the page.
struct FigureStroke {
    BodyPoint a;
    BodyPoint b;
    int drawing = -1;
    std::string file;
    int line = 0;
};

// The level a text states: a signed decimal ("+1.23", "-4.560") standing
// alone or after a name and a blank ("R.W.L. +0.05"); false for any other
// text (a value with a unit, a level of a model figure written with its
// "m", an area number).
bool level_of_text(const std::string& text, double& level);

// A text of digits alone, blanks about them aside (an area's number).
bool is_whole_number(const std::string& text);

// A warning for every level text standing lower in its figure than a text
// of a lower level on the same side of the wall (no upright line of the
// figure runs between them at their heights), and for every two lines tied
// to different texts (an end beside the text: its underline, its leader)
// that cross each other. head starts each message ("page N (FILE): ").
Problems figure_reading_problems(const std::vector<FigureText>& texts,
                                 const std::vector<FigureStroke>& strokes, const std::string& head);

} // namespace wtn::viewer
