// The water of a site as the calculation takes it, from one place each: the
// residual water level behind the wall, which the front end works out from
// its rule and writes into the input (the load calculation reads the level
// written), the unit weight of water in the submerged weight of a soil, and
// the still-water level of each tide level the construction stage examines.
#pragma once

#include "input_record.h"
#include "wall_codes.h"

namespace wtn {

// The submerged weight of a soil layer or a fill is its saturated weight less
// 10.0 kN/m3 whatever the site's water weighs (the water pressures take the
// site's own weight); the apparent seismic coefficient of the general formula
// divides by the same difference.
inline constexpr double kSoilWaterUnitWeight = 10.0;

// The residual water level of rule: two thirds of the tide range or the whole
// range above the L.W.L., or the level given; to 2 decimals as the input
// carries it. A rule outside the list takes the level given.
double residual_water_level(ResidualLevelRule rule, double hwl, double lwl, double given);

// The still-water level of tide level kTideHhwl .. kTideUser.
inline double tide_level_value(const InputRecord& input, int level) {
    switch (level) {
    case kTideHhwl:
        return input.tjkn1.hhwl;
    case kTideHwl:
        return input.joken.hwl;
    case kTideLwl:
        return input.joken.lwl;
    default:
        return input.tjkn1.user_tide_level;
    }
}

} // namespace wtn
