// Part routines every generated figure shares: a model line between two
// stored page points, the property label of a soil layer, and value labels
// (an underlined value beside a diagram point, tied to the point by a
// leader and placed by the placement engine). Every point written
// passes the kit's sheet stage and is truncated toward zero.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_placement.h"
#include "figure_points.h"
#include "input_record.h"
#include "placement_engine.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace wtn {

enum class LabelSide { right, left }; // side of the anchor the label stands on
enum class SoilSide { land, sea };

// One end of a layer's upper and lower boundary lines in the figure. A layer
// whose lower boundary is not drawn (the last layer) has has_lower_line
// false; its y_bottom is then not read. x_from and x_to bound the side of
// the section the layer lies on (the wall on one side): its label stays
// between them.
struct SoilLabelPlace {
    int x_top = 0;
    int y_top = 0;
    int x_bottom = 0;
    int y_bottom = 0;
    bool has_lower_line = true;
    double x_from = std::numeric_limits<double>::lowest();
    double x_to = std::numeric_limits<double>::max();
};

// "L x1 y1 x2 y2 0 2" from (xs[0], ys[0]) to (xs[1], ys[1]).
void draw_model_line(DrawingFile& file, const FigureKit& kit, const int xs[2], const int ys[2]);
// The same for a stored line.
void draw_model_line(DrawingFile& file, const FigureKit& kit, const FigureLine& line);

// The label of layer (row index) of the given side: one line for a sandy
// layer (phi at least 0.0001), two for a cohesive one.
void draw_soil_label(DrawingFile& file, const FigureKit& kit, const InputRecord& input,
                     SoilSide side, int layer, const SoilLabelPlace& place);

// The texts of a layer's label: one line for a sandy layer, two for a
// cohesive one (second empty for a sandy layer).
struct SoilLabelTexts {
    std::string first;
    std::string second;
};
SoilLabelTexts soil_label_texts(const InputRecord& input, SoilSide side, int layer);

// The same in two steps: where the label goes in its layer (its texts
// noted into the kit's ink), then its drawing. With no clear place in its
// layer, off_its_layer and not clear: nothing is noted, and the caller
// numbers the layer instead (soil_table.h).
struct PlacedSoilLabel {
    std::string first;
    std::string second; // empty for a sandy layer's one line
    double x = 0.0;
    double first_y = 0.0;
    double second_y = 0.0;
    bool off_its_layer = false;
    bool clear = true;
};
PlacedSoilLabel place_soil_label(const FigureKit& kit, const InputRecord& input, SoilSide side,
                                 int layer, const SoilLabelPlace& place);
void draw_placed_soil_label(DrawingFile& file, const FigureKit& kit, const PlacedSoilLabel& label);
// The box of a placed label's one or two lines.
LabelBox soil_label_box(const FigureKit& kit, const PlacedSoilLabel& label);

// True when no line of the kit's ink passes within part of the text blank of
// the box on any side, its head and foot too, and no mark or text stands
// within part of it: the test of a text that stands on no line of its own
// (a soil label, a layer's number, a load's label), whose characters a line
// or mark grazing them would read into.
bool clear_of_ink_about(const FigureKit& kit, const LabelBox& box);
// The same blanks as the placement engine keeps them for such a text.
TextBlanks free_text_blanks(const FigureKit& kit);

// The places of a text wanted at box that moves to stay clear: along its
// line (moves.along, both ways unless one_way) and to its free side, every
// quarter-line step within the moves' reach, each costing the page units it
// moves, a move along its line before one off it at equal steps.
std::vector<PlaceCandidate> moved_places(const LabelBox& box, const LabelMoves& moves);

// True when the layer is thick enough to hold its label (one line for a
// sandy layer, two for a cohesive one) between its lines.
bool soil_label_fits(const FigureKit& kit, const InputRecord& input, SoilSide side, int layer,
                     const SoilLabelPlace& place);

// The underline, the leader to the anchor and the joint of a label placed at
// (x, y).
void draw_label_leader(DrawingFile& file, const FigureKit& kit, int anchor_x, int anchor_y,
                       double x, double y, int cells, LabelSide side);

// A value label of a diagram's point: the point it names, where the near
// end of its underline is wanted, its text and, where text2 differs, a
// second line under the underline, and the side of the point it stands on.
struct ValueLabel {
    PagePoint anchor;
    PagePoint wanted;
    std::string text1;
    std::string text2;
    LabelSide side = LabelSide::right;
};

// Where a label of text is wanted beside its point: its underline's near
// end a cell and a half off the point on its side.
PagePoint value_label_beside(const FigureKit& kit, PagePoint anchor, std::string_view text,
                             LabelSide side);

// The labels of a series, each with its underline and its leader from
// beside its point, placed by the placement engine in one pass, the first
// of the list first: each at its cheapest clear place, moved from where it
// is wanted along its underline away from its point or down; a label that
// no such move clears takes the nearest clear place of the figure's band,
// its leader kept clear of the others' where it can be. A figure without
// ink has each label where it is wanted.
void draw_value_labels(DrawingFile& file, const FigureKit& kit,
                       const std::vector<ValueLabel>& labels);

} // namespace wtn
