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
#include "figure_placement.h"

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

// The area a diagram fills between its axis (upright at axis_x) and one
// straight piece of its outline. A table standing in it would seem to
// belong to the diagram; beside a sloping outline, outside it, is free room.
struct DiagramStrip {
    double axis_x = 0.0;
    InkLine outline;
};

bool box_meets_strip(const LabelBox& box, const DiagramStrip& strip);

// Where a side's table may stand: wanted with its near upper corner at
// near (its left corner for a table right of the wall, its right one for
// one left of it), in the nearest clear place of the figure's band outside
// the diagrams (keep_out) and short of x_most (the column of levels).
struct PressureTableRoom {
    PagePoint near;
    LabelSide side = LabelSide::right;
    double x_most = 0.0;
    std::vector<DiagramStrip> keep_out{};
};

// How far a table looks for room: beside its own side of the wall only,
// or anywhere in the figure's band.
enum class TableReach { own_side, whole_band };

// Draws the table whole where it finds a clear place within reach; a table
// too tall for any is set in two or three columns side by side under its
// one heading, its rows reading down each column in turn. False, with
// nothing drawn, where no layout finds one.
bool place_pressure_value_table(DrawingFile& file, const FigureKit& kit,
                                const std::vector<std::string>& lines,
                                const PressureTableRoom& room, TableReach reach);

// A table with no clear place anywhere: drawn whole where wanted, and the
// figure told crowded, so that it is drawn again with narrower diagrams.
void draw_crowded_pressure_value_table(DrawingFile& file, const FigureKit& kit,
                                       const std::vector<std::string>& lines,
                                       const PressureTableRoom& room);

} // namespace wtn
