// The soil labels of one side of the design-condition figure: in their
// layers where they hold them, else in one column in the order of their
// layers, tied to them by leaders that do not cross.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "figure_kit.h"
#include "figure_labels.h"
#include "input_record.h"

#include <array>
#include <limits>

namespace wtn {

// The soil labels of layers first to count - 1 of one side. A layer that
// holds its label has it between its lines (moved the least within it clear
// of the figure); where the level texts at the lines' far end take its
// place, it tries once more started far_inset further in. The labels of
// the layers too thin for them, or whose lines and marks leave no clear
// place, stand in a column under the side's bottom line (and under
// column_floor, where the side's level texts run on under it) in the order
// of their layers, each tied by a leader from an upright beside the wall to
// the middle of its layer at the wall. Labels and layers in one order,
// leaders from one upright to one target line: no two leaders cross; the
// corridor they run up is kept clear of the labels within their layers.
// Each label is placed once: no search over arrangements. far_floor is the
// lowest a layer's top stands at the lines' far end (a seabed sloping down
// away from the wall): a layer it cuts has its label in what is left of it
// there.
void draw_soil_labels(DrawingFile& file, const FigureKit& kit, const InputRecord& input,
                      SoilSide side, const std::array<FigureLine, kBoundaryLineRoom>& lines,
                      int first, int count, double column_floor, double far_inset,
                      double far_floor = std::numeric_limits<double>::lowest());

} // namespace wtn
