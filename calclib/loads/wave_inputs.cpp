/*
 * Thin readers of the wave and tide inputs of an InputRecord, plus the Goda design wave height
 * chosen by breaking influence.
 */
#include "wave_inputs.h"

#include "rounding.h"
#include "site_water.h"
#include "tide_level_switches.h"
#include "wave_records.h"

namespace wtn {

// level indexes kTideLevelNames unchecked, so it must be a valid index of that table.
const char* tide_level_name(int level) {
    return kTideLevelNames[level];
}

bool still_water_on(const InputRecord& input) {
    return input.static_water == StaticWater::On;
}

// Any stored value other than Goda yields KurodaHiroi.
WaveFormula wave_formula_of(const InputRecord& input) {
    return input.wavsw.wave_formula == WaveFormula::Goda ? WaveFormula::Goda
                                                         : WaveFormula::KurodaHiroi;
}

double tide_level_of(const InputRecord& input, int level) {
    return tide_level_value(input, level);
}

// A nonzero switch takes the superstructure crown, zero the pile crown.
double wave_wall_top(const InputRecord& input, int system_switch) {
    return system_switch != 0 ? input.tjkn1.superstructure_crown : input.tjkn1.pile_crown;
}

double goda_wave_height(BreakingInfluence breaking_influence, double significant_height,
                        double max_height) {
    // Without breaking influence the height is 1.8 times the significant height, rounded to two
    // decimals: 2.35 gives 4.23; otherwise max_height is returned as given.
    if (breaking_influence == BreakingInfluence::NotInfluenced)
        return round_dec(1.8 * significant_height, 2);
    return max_height;
}

} // namespace wtn
