// Part routines of a surcharge figure: the ground profile, the layer
// boundaries with their levels, the failure wedge of the figure's layer with
// the failure angle of every layer it crosses, the numbered calculation
// points, the widths of the loaded zones inside the wedge as dimension lines
// with labels stacked clear of each other, and the wedge width at the level
// of the ground-surface top.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "figure_placement.h"
#include "input_record.h"
#include "level_column.h"
#include "tied_labels.h"

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wtn {

void draw_profile_line(DrawingFile& file, const EarthPressureReport& report);
// The slip line of layer a's wedge with the angle mark at each of its
// points; the angles' texts are written by draw_wedge_angles, on case c's
// figure.
void draw_failure_wedge(DrawingFile& file, const EarthPressureReport& report, int a);
void draw_wedge_angles(DrawingFile& file, const EarthPressureReport& report, int a, int c);
void draw_angle_mark(DrawingFile& file, const FigureKit& kit, double x, double y, double angle);
// The failure angle of the wedge point at page X x, on the line of its level
// at page Y y, which runs out from the wall at page X line_start: the text
// and its leader's foot stand over that line. through_block, when given,
// tells a leader that passes through a surcharge block, which the text's
// leader may not do. The text shares no line with a row of the angle
// tables (table_rows): beside one it reads as that row's level's second
// angle.
void draw_angle_text(DrawingFile& file, const FigureKit& kit, double x, double y, double angle,
                     double line_start,
                     const std::function<bool(const InkLine&)>& through_block = {},
                     const std::vector<LabelBox>& table_rows = {});
// A wedge point's numbers as placed: each number where it is written, in
// the order written, and the leader drawn right after them (none where
// they stand by their point).
struct PlacedPointNumber {
    std::vector<std::pair<std::string, PagePoint>> written;
    TiedLabelPlace leader;
};
// The numbers of layer a's wedge points placed, in the order they are
// written: their boxes and leaders are noted in the figure's ink, so that
// the texts placed after them keep clear of them.
std::vector<PlacedPointNumber> place_wedge_points(const EarthPressureReport& report, int a);
void write_wedge_points(DrawingFile& file, const FigureKit& kit,
                        const std::vector<PlacedPointNumber>& numbers);
void draw_zone_dimensions(DrawingFile& file, const EarthPressureReport& report, int a);
void draw_wedge_width(DrawingFile& file, const EarthPressureReport& report, int a);

// Dimension labels placed so far in a figure: one entry per zone.
struct DimensionTiers {
    struct Entry {
        int tier = -1;  // -1: free
        double x = 0.0; // label start, page units, truncated
        double y = 0.0;
        int bytes = 0;
    };
    std::array<Entry, kMaxSurchargeRows> entries{};
};

// Label k of a dimension of the given length (m) starting at page X start on
// the dimension line at page Y base: centred on the dimension, one text
// height and a quarter higher for every earlier label of a tier it would
// stand within a blank cell of (as many tiers as zones). A label wider than
// a dimension close to the wall starts no further left than leftmost (the
// wall) instead of reaching across it.
PagePoint check_dimension_labels(const FigureKit& kit, int k, DimensionTiers& tiers,
                                 std::string_view text, double length, double start, double base,
                                 double leftmost = -std::numeric_limits<double>::infinity());

// The wall, the profile, the levels, the residual water, the blocks, then
// the wedge of layer a with its points and dimensions.
void draw_surcharge_parts(int c, DrawingFile& file, EarthPressureReport& report, int a,
                          FanFeetMemo& fans);

} // namespace wtn
