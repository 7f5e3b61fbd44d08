// The load model of one load case worked from a section through the layer
// model, both cases' wedges and the active and passive pressures, as the
// load program runs them; for tests of the pressures and of their stops.
#pragma once

#include "case_wedges.h"
#include "customisation.h"
#include "earth_pressures.h"
#include "input_record.h"
#include "layer_model.h"

namespace wtn::test {

inline LoadModel run_case(const InputRecord& in, const CustomisationValues& custom, int load_case) {
    LoadModel m;
    clear_load_tables(m);
    prepare_layer_model(in, custom, m);
    normal_case_wedges(m, in, custom, load_case);
    seismic_case_wedges(m, in, custom, load_case);
    active_pressures(m, in, custom, load_case);
    passive_pressures(m, in, load_case);
    return m;
}

} // namespace wtn::test
