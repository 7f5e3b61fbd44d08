/*
 * Gives the residual water level by rule. TwoThirdsOfRange gives two thirds of the way from lwl up
 * to hwl (hwl 2.0, lwl 0.5 gives 1.5), and WholeRange gives hwl itself, each rounded to two
 * decimals. Given returns the given value unrounded.
 */
#include "site_water.h"

#include "decimal_rounding.h"

namespace wtn {

double residual_water_level(ResidualLevelRule rule, double hwl, double lwl, double given) {
    constexpr double kTwoThirds = 2.0 / 3.0;
    constexpr int kLevelDecimals = 2;
    switch (rule) {
    case ResidualLevelRule::TwoThirdsOfRange:
        return round_dec_front_end_rule((hwl - lwl) * kTwoThirds + lwl, kLevelDecimals);
    case ResidualLevelRule::WholeRange:
        return round_dec_front_end_rule((hwl - lwl) + lwl, kLevelDecimals);
    case ResidualLevelRule::Given:
        break;
    }
    return given;
}

} // namespace wtn
