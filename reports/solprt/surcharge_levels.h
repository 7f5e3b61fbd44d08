// The level texts of a surcharge figure: the top level of every land-side
// layer line and the residual water level's text and mark, stood in one
// column at the lines' far ends in the order of their levels. Where lines lie
// closer than a text line apart (thin layers, a water level close to a layer
// line) the texts are pushed apart as little as the column allows, and each
// text that left its line is tied to it by a leader from an upright beside
// the column; texts and lines in the same order, the leaders cannot cross.
// Levels that print alike (a layer boundary at the water level) are written
// once. The ground's steps' levels are laid out with them, at their runs or,
// where a run has no room, in the column.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "level_column.h"

namespace wtn {

// The layer lines, the residual water line and their texts of the figure of
// load case c, with the levels of the ground's steps and an embankment's
// top that those texts do not print, placed as one set clear of what the
// figure holds so far (the wall, the ground, the slip line and its angle
// marks, the wedge width's line) and drawn into its ink, so that the texts
// placed after them (the blocks' labels, the wedge's widths, angles and
// points) keep clear of them. A step's text stands at its run (on it, past
// its ends, or tied to it from a little over or under it) where it is clear
// of the blocks' bands; else it is an entry of the column, tied by its
// leader to its run. fans keeps the column's fans laid for the case's
// other figures.
void draw_surcharge_levels(DrawingFile& file, const EarthPressureReport& report, int c,
                           FanFeetMemo& fans);

} // namespace wtn
