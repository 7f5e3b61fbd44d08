// Part routines of the earth-pressure figure of a case: the active, passive
// and residual-water diagrams with their values and a column of levels, on a
// landscape sheet.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"

#include <vector>

namespace wtn {

void draw_active_diagram(DrawingFile& file, const EarthPressureReport& report);
void draw_passive_diagram(DrawingFile& file, const EarthPressureReport& report);
// The value labels of a side; the levels of the side's values where they
// went to a table by level (none where they stand as labels).
std::vector<double> draw_active_labels(DrawingFile& file, EarthPressureReport& report);
std::vector<double> draw_passive_labels(DrawingFile& file, EarthPressureReport& report);
void draw_water_diagram(DrawingFile& file, const EarthPressureReport& report);
void draw_water_labels(DrawingFile& file, EarthPressureReport& report);
// The column of levels; a level that the tables of the figure list (listed)
// may be left out where its leader would run together with another's.
void draw_pressure_level_labels(DrawingFile& file, EarthPressureReport& report,
                                const std::vector<double>& listed = {});
void draw_pressure_parts(int c, DrawingFile& file, EarthPressureReport& report);

} // namespace wtn
