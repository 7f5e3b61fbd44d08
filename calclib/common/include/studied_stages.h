// What a calculation input studies: the completed state, the construction
// stage, the cases of the completed state and the tide levels the
// construction stage examines. The relations between items are judged on
// these alone, as the programs compute them, so that an item no studied
// calculation reads is never weighed against another.
#pragma once

#include "input_record.h"

#include <cstddef>

namespace wtn {

inline bool completed_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::CompletedOnly || in.swdat.studies == Studies::Both;
}

inline bool construction_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::ConstructionOnly || in.swdat.studies == Studies::Both;
}

// The seismic case of the completed state: every value of the case switch
// but "normal only" studies it (the programs take any other value as both).
inline bool seismic_case_studied(const InputRecord& in) {
    return completed_studied(in) && in.swdat.completed_cases != CompletedCases::NormalOnly;
}

// The normal case of the completed state, likewise.
inline bool normal_case_studied(const InputRecord& in) {
    return completed_studied(in) && in.swdat.completed_cases != CompletedCases::SeismicOnly;
}

// A tide level (kTideHhwl .. kTideUser) whose waves a studied construction
// stage examines. (tide_level_examined of tide_level_switches.h reads the
// switch alone, for code that runs only in the construction stage; a second
// function of one name and signature would let the linker pick either.)
inline bool tide_level_studied(const InputRecord& in, int level) {
    return construction_studied(in) &&
           in.wavsw.examine[static_cast<std::size_t>(level)] == YesNo::Yes;
}

inline bool any_tide_level_studied(const InputRecord& in) {
    for (int level = 0; level < kTideLevelCount; ++level)
        if (tide_level_studied(in, level)) return true;
    return false;
}

} // namespace wtn
