// The words that send the engineer to the boxes behind a stop of the load and
// stability programs that the soil layers or the ground shape cause: the
// layers whose levels run the wrong way, the layer whose cohesion turns
// negative or whose lateral-resistance constant is 0, the ground points and
// fill rows. They follow the stop's own message on a line of their own.
#pragma once

#include "input_record.h"
#include "item_captions.h"

#include <string>

namespace wtn {

enum class LayerSide { Land, Sea };

// The first pair of rows of the side whose tops do not fall (or the soil
// bottom not below the last top), named as the soil screen names them.
// Empty when the levels fall.
std::string layer_order_naming(const InputRecord& input, LayerSide side);

// The layer of the side that holds level (the 1-based row of the input, 0
// when none does; a level at a boundary belongs to the layer above it).
std::size_t input_layer_holding(const InputRecord& input, LayerSide side, double level);

// The naming of the cohesion of the layer holding inside (a level within the
// layer), computed as cohesion at level: the layer's C0 and K and the
// cohesion's reference level.
std::string negative_cohesion_naming(const InputRecord& input, LayerSide side, double inside,
                                     double level, double cohesion);

// The naming of the layer of the side holding inside whose N value computed
// from its cohesion (derived_n) or whose lateral-resistance constant is 0.
std::string resistance_naming(const InputRecord& input, LayerSide side, double inside,
                              bool derived_n);

// The naming behind the stops of the embankment shape: the ground points, the
// fill rows and the ground-surface crown, each named as the ground and soil
// screens name it, with what to change.
// The ground is not level but no fill row is given.
std::string missing_fill_naming(const InputRecord& input);
// A ground point stands higher than the top of the first fill row.
std::string fill_below_ground_naming(const InputRecord& input);
// Fill rows although the ground points lie level.
std::string fill_on_level_ground_naming(const InputRecord& input);
// The last fill row's top not above the ground-surface crown.
std::string fill_ends_below_crown_naming(const InputRecord& input);
// The first fill row whose top is not below the row above it.
std::string fill_order_naming(const InputRecord& input);
// Surcharge zone j starting before zone i (i < j) ends.
std::string surcharge_overlap_naming(const InputRecord& input, int i, int j);
// The first layer of the side starts on the wrong side of the level of
// another box (bound, holding bound_value): it must start at or below it
// (at_most) or at or above it.
std::string first_layer_place_naming(const InputRecord& input, LayerSide side,
                                     const ItemCaption& bound, double bound_value, bool at_most);

// A level given in another box (caption, value) that lies outside the
// layers of the side, from the first layer's top down to the lower limit of
// the soil.
std::string level_outside_layers_naming(const InputRecord& input, LayerSide side,
                                        const ItemCaption& caption, double value);

// The slip line that leaves the ground-surface crown at distance x_crown
// (m from the wall) rising at angle (radians) meets no segment of the ground
// before the table's end at distance ground_end.
std::string no_ground_crossing_naming(const InputRecord& input, double x_crown, double angle,
                                      double ground_end);

// The stops inside the load formulas, each naming the input row of the layer
// of the side that holds inside (a level within the calculation's layer): a
// soil layer, or on the land side above the first layer a fill row.
// The saturated unit weight is not above water's (10.0), so the apparent
// seismic coefficient gamma / (gamma - 10) k has no value.
std::string buoyancy_naming(const InputRecord& input, LayerSide side, double inside);
// Neither the layer nor the rows above it weigh anything (the proposal that
// weighs the overburden divides by their weight).
std::string weightless_naming(const InputRecord& input, LayerSide side, double inside);
// The clay's failure angle has no finite wedge: its cohesion at level is 0
// (cohesion), or, where the clay has cohesion, the customised seismic angle
// (custom_angle, degrees) stands for it.
std::string clay_angle_naming(const InputRecord& input, LayerSide side, double inside, double level,
                              double cohesion, double custom_angle);
// The active failure angle of a land-side sand layer came out as 0 (a
// negative root the user let pass as 0): its friction angle, the active wall
// friction of the case and, in the seismic case, the design coefficient.
std::string flat_failure_naming(const InputRecord& input, double inside, bool seismic);
// The passive coefficient of a sea-side sand layer has no least value: its
// friction angle against the passive wall friction of the case.
std::string passive_naming(const InputRecord& input, double inside, bool seismic);

} // namespace wtn
