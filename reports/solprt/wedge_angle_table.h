// The failure angles of a run of thin layers, where the wedge's bends stand
// closer than a text line apart and their angles cannot stand each on its
// own level: a small table in the figure's free room, a row a bend from the
// highest down, each giving the level its mark stands on (the level the
// figure's column of levels prints) and its angle.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"

#include <string>
#include <vector>

namespace wtn {

// The text of a failure angle (radians) in degrees, minutes and seconds.
std::string failure_angle_text(double angle);

// The middle of the arc of the angle mark at (x, y): where a leader ties the
// angle's text to its mark.
PagePoint angle_arc_middle(const FigureKit& kit, double x, double y, double angle);

// One bend of the slip line: the mark's point, the page Y of the level it
// stands on, that level (m; none where the bend stands on no drawn level)
// and its failure angle (radians).
struct WedgeAngleMark {
    PagePoint point;
    double level_y = 0.0;
    bool has_level = false;
    double level = 0.0;
    double angle = 0.0;
};

// The bends whose angles go into a table: each run of two bends or more,
// in slip-line order, whose levels stand less than a text line and its
// blanks apart, each on a drawn level. Returns, for each bend, whether it
// is in such a run.
std::vector<bool> crowded_angle_marks(const FigureKit& kit,
                                      const std::vector<WedgeAngleMark>& marks);

// The lines of a table's neighbours: the lines kept for the angles that
// stand each on its own level (page Y bands, kept_lines; a row on one would
// read as that level's other angle) and the rows the tables stand on, which
// those angles keep off in turn.
struct AngleTableLines {
    std::vector<LabelBox> kept_lines;
    std::vector<LabelBox> rows;
};

// True when the two boxes share a line (kSameLineShare of the lower).
bool on_one_line(const LabelBox& a, const LabelBox& b);

// Writes the angles of the bends (in slip-line order, from the lowest up)
// as a table of rows, the highest bend's first, at the clear place of the
// figure's band nearest the bends where no row shares a line kept for
// another angle; false, with nothing drawn, when the band holds none. The
// rows drawn are added to lines' rows.
bool draw_angle_table(DrawingFile& file, const FigureKit& kit,
                      const std::vector<WedgeAngleMark>& marks, AngleTableLines* lines = nullptr);

// Writes a run of crowded bends as tables: the whole run as one table where
// the band holds it, else each half of it by the same rule, down to runs too
// short for a table. Returns, for each bend, whether a table holds its angle.
std::vector<bool> draw_angle_tables(DrawingFile& file, const FigureKit& kit,
                                    const std::vector<WedgeAngleMark>& marks,
                                    AngleTableLines* lines = nullptr);

} // namespace wtn
