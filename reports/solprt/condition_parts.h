// Part routines of the design-condition figure: the wall, the ground surface,
// the soil layers of both sides with their levels and labels, the water
// levels, the design seabed with its hatching and the level marks of the
// crown and the ground-surface top. The residual-water line is also drawn in
// the surcharge figures.
#pragma once

#include "condition_level_column.h"
#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "figure_placement.h"
#include "level_order.h"
#include "soil_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace wtn {

void draw_ground_surface(DrawingFile& file, const EarthPressureReport& report);
// Only layers the layout mapped (those reaching below the ground level, or
// below the design seabed at sea) get lines, levels and labels; the first of
// them has no top line. Each side's level texts stand in the order of their
// levels: on their own lines where those lie apart, else as a column beyond
// the side's lines, each tied to its line by a leader. The land side holds
// the R.W.L.'s line, mark and text; the sea side the design seabed's line
// and hatching and the H.W.L.'s and L.W.L.'s lines, marks and texts.
// over_ground: the ink standing on the ground (the surcharge blocks), which
// the land side's texts keep clear of; raised_strip: the room kept in the
// ink for their raised texts' leaders, given back once the texts and
// leaders themselves are noted. Each returns its side's level texts as
// placed and the page height its soil table takes (none for no table).
struct DrawnSide {
    SideColumn column;
    SoilTableTook table{};
};
DrawnSide draw_land_layers(DrawingFile& file, const EarthPressureReport& report,
                           const FigureInk* over_ground = nullptr,
                           const std::optional<LabelBox>& raised_strip = std::nullopt);
// noted: the sea side's column as placed and noted ahead (sea_side_column),
// else it is placed and noted here.
DrawnSide draw_sea_layers(DrawingFile& file, const EarthPressureReport& report,
                          const std::optional<SideColumn>& noted = std::nullopt);
// The sea side's level texts as they stand, not yet in the ink.
SideColumn sea_side_column(const EarthPressureReport& report);

// A level text placed in the figure: its level and its box.
struct PlacedLevel {
    double level = 0.0;
    LabelBox box;
};

// One side's layer lines (from first + 1 to count) in the figure's ink ahead
// of their drawing, so that the R.W.L. text and the level texts placed before
// them, or moved off their lines, keep clear.
void note_side_layer_lines(const FigureKit& kit,
                           const std::array<FigureLine, kBoundaryLineRoom>& lines, int first,
                           int count);
// The design seabed's line, hatching and the level line under its text in
// the figure's ink ahead of their drawing, before its text is placed.
void note_seabed_strokes(const EarthPressureReport& report, double level, double angle_degrees,
                         const FigureLine& line);
// The crown's and the ground top's marks and level texts, which keep the
// order of the levels with the level texts placed (and join them).
void draw_crown_mark(DrawingFile& file, const EarthPressureReport& report,
                     std::vector<PlacedLevel>& placed);
void draw_ground_top_mark(DrawingFile& file, const EarthPressureReport& report,
                          std::vector<PlacedLevel>& placed);

// The design seabed's angle on the page (radians, falling away from the wall
// for a positive angle): the model's angle (degrees) under the figure's two
// scales, the levels' stretched against the widths'. Its line, its end and
// its hatching are drawn and measured at it.
double seabed_page_angle(const FigureKit& kit, double angle_degrees);

// The ground surface's level on the wall's face where the ground rises up
// the wall over the ground-surface top (a fill standing against the wall):
// its line runs out from the wall there, and its level is printed on a
// mark of its own as the ground top's is, unless a text prints it already.
void draw_ground_rise_mark(DrawingFile& file, const EarthPressureReport& report,
                           std::vector<PlacedLevel>& placed);

// The wall, then every part in drawing order. Returns the room over the
// section the sides' soil tables took as drawn (side by side or one over
// the other, as soil_table_room counts it): more than was kept for them
// where more layers went to the tables than the room counted.
double draw_condition_parts(int c, DrawingFile& file, EarthPressureReport& report);

} // namespace wtn
