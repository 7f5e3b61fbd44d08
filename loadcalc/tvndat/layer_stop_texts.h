// The words that send the engineer to the boxes behind a stop of the load
// programs that the soil layers cause: the layers whose levels run the wrong
// way, and the layer whose cohesion turns negative. They follow the stop's
// own message on a line of their own.
#pragma once

#include "input_record.h"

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

} // namespace wtn
