// The soil labels of one side of the design-condition figure: in their
// layers where they hold them, else the layers numbered and their constants
// in the side's table (soil_table.h).
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "figure_kit.h"
#include "figure_labels.h"
#include "input_record.h"
#include "soil_table.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace wtn {

// The soil labels of layers first to count - 1 of one side. A layer that
// holds its label has it between its lines (moved the least within it clear
// of the figure); where the level texts at the lines' far end take its
// place, it tries once more started far_inset further in. far_floor is the
// lowest a layer's top stands at the lines' far end (a seabed sloping down
// away from the wall): a layer it cuts has its label in what is left of it
// there. A sloping seabed (its line as drawn) is the top of every layer
// under it: a layer's number stands under it. The side's table stands in
// the free room of its side of the wall, never in the sea side's water.
// Returns what the table takes (draw_side_soil_labels).
SoilTableTook draw_soil_labels(DrawingFile& file, const EarthPressureReport& report, SoilSide side,
                               const std::array<FigureLine, kBoundaryLineRoom>& lines, int first,
                               int count, double far_inset,
                               double far_floor = std::numeric_limits<double>::lowest(),
                               const std::optional<InkLine>& sloping_seabed = std::nullopt);

// Whether layer i of a side (its lines as mapped) surely goes to its side's
// table: its label does not fit in it or is wider than the side.
bool layer_in_soil_table(const EarthPressureReport& report, SoilSide side,
                         const std::array<FigureLine, kBoundaryLineRoom>& lines, int i);

// The levels a side's soil table surely prints, each in a row's range, that
// the side's level column may leave to it: the top of every layer that
// surely goes to the table and is too thin to hold its number (and the
// soil bottom under the last such layer). The column prints every other
// level the side draws.
std::vector<double> levels_in_soil_table(const EarthPressureReport& report, SoilSide side);

// Every level the soil table surely prints in a row's range, the bottoms
// of the layers too: both ends of each layer that surely goes to the table
// and is too thin to hold its number.
std::vector<double> levels_in_soil_table_ranges(const EarthPressureReport& report, SoilSide side);

// The page height over the section that the sides' soil tables want, at the
// figure's scale as mapped: a layer too thin for its label, or whose side
// is too narrow for it, goes to its side's table; room is kept for both
// sides' tables, side by side where each side of the wall is wide enough
// for its own, else one over the other. None where every label stands in
// its layer.
double soil_table_room(const EarthPressureReport& report);

// The page height over the section that tables of the given sizes take:
// side by side where each side of the wall is wide enough for its own,
// else one over the other.
double soil_tables_room(const EarthPressureReport& report, const SoilTableTook& land,
                        const SoilTableTook& sea);

} // namespace wtn
