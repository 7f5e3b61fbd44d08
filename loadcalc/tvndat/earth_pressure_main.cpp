/*
 * Drives the earth-pressure run: it reads the input, run information and customisation, builds the
 * layer model, then for each completed case computes the wedges, the active and passive
 * intensities, the merged pressure diagram, the virtual seabed and the forces above it, and writes
 * that case's tables and force-file section. Each stage of compute_case works through the one
 * shared EarthPressureState, whose model, tables and common results it fills for the next stage,
 * so the order of its calls is the order in which the data are needed. The layer model must be
 * prepared before the case loop, and the force file gets its mode line before any case section.
 */
#include "earth_pressure_main.h"

#include "case_pressures.h"
#include "case_wedges.h"
#include "dynamic_water.h"
#include "earth_pressures.h"
#include "error_messages.h"
#include "file_io.h"
#include "file_names.h"
#include "force_case.h"
#include "gairyok_writer.h"
#include "input_file.h"
#include "load_tables.h"
#include "net_forces.h"
#include "seabed_chooser.h"
#include "text_lines.h"
#include "virtual_seabed.h"

#include <memory>
#include <string>

namespace wtn {

void compute_case(EarthPressureState& state, int c) {
    state.current_case = c;
    LoadModel& model = state.model;
    const InputRecord& input = state.input;
    CaseLoadTables& tables = state.tables;
    CommonLoadResults& common = state.common;

    // Both wedge stages are called in every case because each works only in its own case; either
    // way the surcharges, k' and angles of case c are in the model before the pressure stages read
    // them.
    normal_case_wedges(model, input, state.custom, c);
    seismic_case_wedges(model, input, state.custom, c);
    active_pressures(model, input, state.custom, c);
    passive_pressures(model, input, c);

    // Residual water and the merged diagram.
    const int crown = model.index.ground_crown;
    // Zero-pressure levels are marked from the ground crown down before the residual water
    // pressure and the merged diagram are built, and negative pressures are clipped only after
    // merging.
    mark_zero_pressure_levels(crown, model.land_count, input, model);
    residual_water_pressure(input, model, common.totals);
    build_merged_diagram(input, model, common.totals.residual_water, tables.merged);
    clip_negative_pressures(crown, model.land_count, model, tables.merged);

    // The virtual seabed.
    find_virtual_seabed(tables.merged, common.seabed);
    // Candidates are found in the merged table first; the one chosen for case c gives the level
    // that every later force stage of this case works above.
    choose_virtual_seabed(tables.merged, c, common.seabed);
    const double virtual_seabed = common.seabed.data.level[c];

    // Forces, moments and lever arm above it.
    split_at_candidates(tables.merged, common.seabed, tables.net);
    net_pressure_table(tables.merged, tables.net);
    other_force_moments(input, c, virtual_seabed, tables.net, common.totals);
    // Dynamic water pressure runs after other_force_moments and receives this case's force and
    // moment totals.
    dynamic_water_pressure(input, c, virtual_seabed, common.totals.force[c],
                           common.totals.moment[c], common.dynamic, tables.dynamic_segments,
                           common.dynamic_totals);
    net_pressure_forces(c, virtual_seabed, tables.net, common.totals);
    // The tables object is reused by the next case, so the segment count of this case is kept in
    // the common results.
    common.net_segment_count[c] = tables.net.segments.count;
}

void earth_pressure_main() {
    // A run refused part way leaves neither a cut force file nor the tables
    // or chooser exchange of the cases it finished.
    const RemovedOnStop results{kForceFileName, kNormalCaseTableFile, kSeismicCaseTableFile,
                                kCommonTableFile, kChooserFileName};
    // The whole run's state is one heap object owned here; every stage below works on its members.
    auto state = std::make_unique<EarthPressureState>();
    InputRecord& input = state->input;
    reset_input_counters(input);
    set_input_defaults(input);
    reset_load_indices(state->model);
    clear_load_tables(state->model);

    // A missing run-information file leaves the report header without a
    // name; the calculation does not need it.
    read_run_info(state->run);
    read_input(input, kInputFileName);
    state->custom = read_customisation();

    // Case inputs are normalised and the layer model prepared once, before the loop; the cases
    // then run over the half-open range [first, end), so an empty range writes only the mode line.
    normalise_case_inputs(input);
    prepare_layer_model(input, state->custom, state->model);
    const CaseRange cases = completed_case_range(input.swdat.completed_cases);

    CFile force_file = open_file(kForceFileName, "wt");
    // A force file that cannot be opened stops the run before any case is computed.
    if (!force_file) stop_with_error(ErrorCode::GairyokOpen);
    write_crlf_line(force_file.get(), std::to_string(kCompletedStateMode));
    for (int c = cases.first; c < cases.end; ++c) {
        compute_case(*state, c);
        write_gai_case(c, state->model, state->tables);
        write_gairyok_section(force_file.get(), c, input, state->model, state->tables,
                              state->common);
    }
    // The close is checked before the common tables are written, which happens only after every
    // case has finished.
    close_written_or_stop(force_file, kForceFileName);
    write_gai_cm(state->model, state->common);
}

} // namespace wtn
