// The soil labels of one side of a figure, the drafter's way: each label
// stands in its own layer where the layer holds it. Where a side's labels
// cannot all stand in their layers, the layers left without one are
// numbered in the figure (their numbers on the side, counted from 1 at the
// side's top layer, as the condition list counts them) and their constants
// stand in a small table in the figure's free room, in layer order, under
// the side's heading. A number stands in its layer; a layer too thin even
// for its number has its top and bottom levels in its table row instead
// (the figure's level texts may leave them to the table). No soil label or number is tied
// to its layer by a leader.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "input_record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wtn {

// One layer of a side: its input row, its number on the side, its place in
// the figure and its top and bottom levels (m).
struct SideSoilLayer {
    int layer = 0;
    int number = 0;
    SoilLabelPlace place;
    double top_level = 0.0;
    double bottom_level = 0.0;
    // A sloping line the layer lies under (the seabed falling away from the
    // wall across the sea side's top layer): over it is water, not the layer.
    std::optional<InkLine> ceiling{};
};

// Where a side's table may stand: between x_from and x_to (its side of the
// wall), wanted in the band's upper right corner (right) or upper left. The
// nearest clear place to that corner outside keep_out holds it, on its side
// of the wall; where the other side keeps a table of its own, else in two
// parts on its side (the first as long as a place there holds); else on
// either side. Where none holds it whole, it splits in two at a layer's
// first line, each part (under the heading again) placed so, in order. A
// single layer's lines with no place outside keep_out take the nearest
// clear place of its side.
struct SoilTableRoom {
    double x_from = 0.0;
    double x_to = 0.0;
    bool right = true;
    // The section's layers, which the table keeps out of.
    std::vector<LabelBox> keep_out{};
    // The water over the sea side's soil, where no part of a table stands
    // (it would read as naming the water), whatever room it finds elsewhere.
    std::vector<LabelBox> water{};
    // The other side has a table too, which wants its own side's room.
    bool other_side_tabled = false;
};

// The printed number of a layer: a circled figure.
std::string layer_number_text(int number);

// The heading of a side's table.
std::string soil_table_heading(SoilSide side);

// A layer's label in its layer, or none (the ink as it was) where it has no
// clear place there.
using InLayerLabel = std::function<std::optional<PlacedSoilLabel>(const SideSoilLayer&)>;

// A layer's number as placed in its layer, a blank off its lines; drawn
// false where the layer holds no clear place.
struct PlacedLayerNumber {
    std::string text;
    double x = 0.0;
    double y = 0.0;
    bool drawn = false;
};

// Whether a layer is deep enough to hold its number, a blank off its lines.
// A layer that is not has its levels printed as its row's range in the
// side's table: what the figure's level texts may leave to the table.
bool layer_holds_number(const FigureKit& kit, SoilSide side, const SoilLabelPlace& place);

// The lines of a side's table: its heading, then per layer its number and
// constants (a cohesive layer's second line under its first), and the
// layer's levels where its number is not in the figure.
struct SoilTableLine {
    std::string number;
    std::string text;
};
std::vector<SoilTableLine> soil_table_lines(const InputRecord& input, SoilSide side,
                                            const std::vector<SideSoilLayer>& layers,
                                            const std::vector<PlacedLayerNumber>& numbers);

// The page height a side's table of the given layers takes, the blank over
// and under it included (none for no layers), where a number stands in each
// layer thick enough for it.
double soil_table_height(const FigureKit& kit, const InputRecord& input, SoilSide side,
                         const std::vector<SideSoilLayer>& layers);

// The page width a side's table of the given layers takes as one part, the
// blank beside it included (none for no layers), its lines counted as
// soil_table_height counts them.
double soil_table_width(const FigureKit& kit, const InputRecord& input, SoilSide side,
                        const std::vector<SideSoilLayer>& layers);

// The page height and width a side's table takes as one part, as
// soil_table_height and soil_table_width count them (none where every label
// stands in its layer).
struct SoilTableTook {
    double height = 0.0;
    double width = 0.0;
};

// Every label of the side: in its layer where in_layer places it (by
// default place_soil_label, kept where clear in its layer), else its layer
// numbered and its constants in the side's table. Returns what the side's
// table takes as one part: what the room kept for it wanted.
SoilTableTook draw_side_soil_labels(DrawingFile& file, const FigureKit& kit,
                                    const InputRecord& input, SoilSide side,
                                    const std::vector<SideSoilLayer>& layers,
                                    const SoilTableRoom& room, const InLayerLabel& in_layer = {});

} // namespace wtn
