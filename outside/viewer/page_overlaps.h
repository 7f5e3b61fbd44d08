// The check that nothing on a laid-out page is unreadable: a text struck
// through by a drawn line (line, rectangle edge, arrow shaft and head, angle
// mark), two texts printed over each other, or two texts on one line so close
// that they read as one number, on template text and in drawings alike, and
// a drawing's text printed partly or wholly outside where it belongs: a
// figure's title inside the frame the figure opens with, its other texts in
// the figure's band below (or beside) the title band, the texts of any other
// drawing in its box on the page. Texts are runs of page glyphs of one size on one line and the
// texts of the drawings' K commands; their ink comes from the report font,
// so the check sees the glyphs as they are printed.
#pragma once

#include "page_layout.h"
#include "report_files.h"

#include <functional>
#include <optional>

namespace wtn::viewer {

// The ink of a glyph in its own coordinates (pen on the baseline at the
// origin, Y down, one unit the font's size).
struct InkBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The ink of one glyph, none for a blank.
using GlyphInk = std::function<std::optional<InkBox>(const Glyph&)>;

// A problem (a warning, as it depends on the data) for every text of report
// struck through by a drawn line, every two texts printed over each other or
// running into one number, each naming the page, the file and line of both
// elements, and every drawing's text outside its frame or band, naming it.
// How closely the figures are read: for struck and overprinted texts alone,
// or also as the eye reads them at a glance (a line touching a text, leaders
// in a bundle, a label far from what it names, ink past the frame, rows of
// texts touching).
enum class FigureReading { struck, at_a_glance };

Problems overlap_problems(const Report& report, const GlyphInk& ink,
                          FigureReading figures = FigureReading::struck);

} // namespace wtn::viewer
