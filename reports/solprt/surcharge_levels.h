// The level texts of a surcharge figure: the top level of every land-side
// layer line and the residual water level's text and mark. Each stands at
// its line's end where that is clear; where a stack of thin layers or a
// water level close to a layer line leaves no clear place near it, the text
// moves to the nearest clear place under the ground, tied to its line by a
// leader.
#pragma once

#include "condition_parts.h"
#include "drawing_file.h"
#include "earth_pressure_report.h"

namespace wtn {

// order: the level texts placed before them (the R.W.L.'s), which a text
// moved off its line keeps its order with.
void draw_layer_levels(DrawingFile& file, const EarthPressureReport& report,
                       std::vector<PlacedLevelText> order = {});

// The R.W.L. text and mark of the surcharge figure placed clear of the ink
// so far and noted in it ahead of their drawing (drawn by draw_rwl_line).
RwlLabel note_surcharge_rwl_label(const EarthPressureReport& report);

} // namespace wtn
