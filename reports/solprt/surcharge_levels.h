// The level texts of a surcharge figure: the top level of every land-side
// layer line and the residual water level's text and mark, stood in one
// column at the lines' far ends in the order of their levels. Where lines lie
// closer than a text line apart (thin layers, a water level close to a layer
// line) the texts are pushed apart as little as the column allows, and each
// text that left its line is tied to it by a leader from an upright beside
// the column; texts and lines in the same order, the leaders cannot cross.
// Levels that print alike (a layer boundary at the water level) are written
// once.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "level_order.h"

#include <vector>

namespace wtn {

// The layer lines, the residual water line and their texts of the figure of
// load case c, placed clear of what the figure holds so far (the wall, the ground, the slip line
// and its angle marks, the wedge width's line) and drawn into its ink, so that the texts placed
// after them keep clear of the column. Returns the level texts placed, which the ground's steps'
// texts keep the order of levels with.
std::vector<PlacedLevelText> draw_surcharge_levels(DrawingFile& file,
                                                   const EarthPressureReport& report, int c);

// The ground's steps' and an embankment's top's levels the column does not
// print, each at its run of the ground, placed after the figure's other
// texts (the surcharge blocks' labels, the wedge's widths, angles and
// points): on the run where it is clear of the blocks, else tied to it from
// the nearest clear place, over the blocks too (its leader down through
// them to the run), keeping the order of levels with the column's texts
// (placed).
void draw_surcharge_ground_steps(DrawingFile& file, const EarthPressureReport& report, int c,
                                 const std::vector<PlacedLevelText>& placed);

} // namespace wtn
