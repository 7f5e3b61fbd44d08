// The values of one side of the earth-pressure figure as a small table by
// level, for a side whose value labels cannot all stand near their points
// (thin layers crowd their points, so their labels would stack far off and
// their leaders run together). The figure's column of levels ties each row
// to its point. A boundary where the pressure jumps gives the value of the
// layer above, then that of the layer below, as its two-line label does.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_labels.h"

#include <string>
#include <vector>

namespace wtn {

// One boundary of the side: its level (m) and the pressures at it in the
// layer above and in the layer below (equal where the pressure goes on).
struct PressureTableRow {
    double level = 0.0;
    double above = 0.0;
    double below = 0.0;
};

// The table's lines: the heading, the column captions, one line a row.
std::vector<std::string> pressure_table_lines(const char* heading, const char* symbol,
                                              const std::vector<PressureTableRow>& rows);

// Where a side's table may stand: wanted with its near upper corner at
// near (its left corner for a table right of the wall, its right one for
// one left of it), in the nearest clear place of the figure's band outside
// keep_out (the diagrams, which a table inside would seem to belong to) and
// short of x_most (the column of levels). A table with no such place whole
// splits in two at its middle row, each part placed so, the first nearer.
struct PressureTableRoom {
    PagePoint near;
    LabelSide side = LabelSide::right;
    double x_most = 0.0;
    std::vector<LabelBox> keep_out{};
};

void draw_pressure_value_table(DrawingFile& file, const FigureKit& kit,
                               const std::vector<std::string>& lines,
                               const PressureTableRoom& room);

} // namespace wtn
