// What the input check list prints: the run information as stamped, the
// calculation input and the customisation values, read once at the start of
// the run. The check list is the engineer's one place to see every input
// exactly as the calculation will take it.
#pragma once

#include "customisation.h"
#include "input_record.h"
#include "run_info.h"
#include "tide_level_switches.h"
#include "wall_codes.h"

namespace wtn {

struct CheckListData {
    RunInfo info;
    InputRecord input;
    CustomisationValues custom;
};

// A standard code outside the list is labelled and listed as the river
// standard, so none of its seismic values goes unlisted.
inline bool river_standard(const InputRecord& in) {
    return in.swdat.design_standard != DesignStandard::Port &&
           in.swdat.design_standard != DesignStandard::FisheryPort;
}

// The completed state is studied alone or with the construction stage; the
// construction stage likewise. With neither the list holds no block of
// either study.
inline bool completed_state_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::CompletedOnly || in.swdat.studies == Studies::Both;
}
inline bool construction_stage_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::ConstructionOnly || in.swdat.studies == Studies::Both;
}

// A case switch outside the list studies both cases, as its label says.
// (The switch alone: whether the completed state is studied is asked apart.
// studied_stages.h's normal_case_studied and seismic_case_studied ask both;
// one name for the two would let the linker take either.)
inline bool normal_case_switched_on(const InputRecord& in) {
    return in.swdat.completed_cases != CompletedCases::SeismicOnly;
}
inline bool seismic_case_switched_on(const InputRecord& in) {
    return in.swdat.completed_cases != CompletedCases::NormalOnly;
}

// The draw switch of a tide level (kTideHhwl .. kTideUser); its examine
// switch is read by tide_level_examined of tide_level_switches.h, the one the
// wave and stability programs ask.
inline bool tide_level_drawn(const InputRecord& in, int level) {
    return in.wavsw.draw[static_cast<std::size_t>(level)] == YesNo::Yes;
}

} // namespace wtn
