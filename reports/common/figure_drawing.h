// Drawing commands every report figure draws through: every page point
// passes the kit's sheet stage before it is written (DrawingFile truncates it
// and stops naming the drawing on a coordinate that cannot be written), and
// every line, text and mark goes into the figure's ink when the figure keeps
// one, so that the labels placed after it keep clear of it. Lines of ordinary
// parts are type 0, pen 2; labels pen 2.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_placement.h"
#include "figure_points.h"

#include <functional>
#include <string>
#include <string_view>

namespace wtn {

void sheet_line(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2, double y2,
                int type = 0, int pen = 2);
void sheet_line(DrawingFile& file, const FigureKit& kit, const FigureLine& line, int type = 0,
                int pen = 2);
void sheet_arrow(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                 double y2, int pen);
// A load arrow: drawn as sheet_arrow, with the three sides of its head in
// the ink as well, since the zone labels stand among the heads at the ground.
void sheet_load_arrow(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                      double y2, int pen);
// A label of the kit's text size at (x, y), written along the sheet (or at
// the given angle in degrees).
void sheet_text(DrawingFile& file, const FigureKit& kit, double x, double y, std::string_view text,
                int pen = 2);
void sheet_text_at_angle(DrawingFile& file, const FigureKit& kit, double x, double y, int angle,
                         std::string_view text, int pen = 2);
// A text of its own character height and width (the charts' and sketches'
// texts, not of the kit's size) at the given angle, the angle field written
// in the form given.
struct TextSize {
    int height = 0;
    int width = 0;
};
void sheet_text_sized(DrawingFile& file, const FigureKit& kit, double x, double y, TextSize size,
                      int angle, AngleField form, int pen, std::string_view text);
// The frame of a chart (Q) between two corners, its four sides in the ink.
void sheet_rectangle(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                     double y2);
// The kit of a figure drawn in page units as they are: upright, no mapping.
FigureKit page_kit();

// A further test a caption's place must pass (a blank off the lines about
// it as well as off the texts), given the caption's box there.
using CaptionTest = std::function<bool(const LabelBox&)>;

// How far a caption of the given character size, wanted in box `wanted`,
// moves to stand inside the frame clear of what is drawn: along its line
// either way, else down or up, the least move first (none where it is clear
// or no clear place is within reach). With also_clear, the place must pass
// it too; where no place within reach does, the place clear without it.
LabelShift caption_shift(const FigureInk& ink, const LabelBox& wanted, int size,
                         const CaptionTest& also_clear = {});

// A caption of the given character size, moved as caption_shift says.
void sheet_caption(DrawingFile& file, const FigureKit& kit, double x, double y, int size,
                   std::string_view text, int pen, const CaptionTest& also_clear = {});

// The underline and leader of a level's text placed off its line, if any.
void draw_level_leader(DrawingFile& file, const FigureKit& kit, const LevelTextPlace& place);

// The strokes of a leader drawn, and kept among the figure's leaders, which
// later leaders do not cross.
void draw_leader_strokes(DrawingFile& file, const FigureKit& kit,
                         const std::vector<InkLine>& strokes);

// A level printed "%+1.2lf" (sign always shown).
std::string level_text(double level);

} // namespace wtn
