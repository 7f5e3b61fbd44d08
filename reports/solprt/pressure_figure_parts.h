// Part routines of the earth-pressure figure of a case: the active, passive
// and residual-water diagrams with their values and a column of levels, on a
// landscape sheet.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "pressure_value_table.h"

#include <string>
#include <vector>

namespace wtn {

void draw_active_diagram(DrawingFile& file, const EarthPressureReport& report);
void draw_passive_diagram(DrawingFile& file, const EarthPressureReport& report);
// A side's values as a table by level: its lines, where it may stand and
// the levels it lists; no lines where the values stand as labels.
struct SideValueTable {
    std::vector<std::string> lines;
    PressureTableRoom room;
    std::vector<double> levels;
};

// The value labels of a side, or the table its values go to, drawn once
// both sides' labels are (draw_side_value_tables).
SideValueTable draw_active_labels(DrawingFile& file, EarthPressureReport& report);
SideValueTable draw_passive_labels(DrawingFile& file, EarthPressureReport& report);
// The sides' tables: each beside its own side of the wall where it finds
// room there, else anywhere in the figure.
void draw_side_value_tables(DrawingFile& file, const FigureKit& kit,
                            const std::vector<SideValueTable>& tables);
void draw_water_diagram(DrawingFile& file, const EarthPressureReport& report);
// The diagrams' captions, each under its diagram, clear of the labels'
// leaders and the tables drawn before them.
void draw_diagram_captions(DrawingFile& file, const EarthPressureReport& report);
void draw_water_labels(DrawingFile& file, EarthPressureReport& report);
// The column of levels; a level that the tables of the figure list (listed)
// may be left out where its leader would run together with another's.
void draw_pressure_level_labels(DrawingFile& file, EarthPressureReport& report,
                                const std::vector<double>& listed = {});
void draw_pressure_parts(int c, DrawingFile& file, EarthPressureReport& report);

} // namespace wtn
