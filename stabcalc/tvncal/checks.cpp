/*
 * Turns the per-case solver results into pass/fail marks, decides whether any enabled check
 * failed, and works out the steel-pipe secondary and combined stresses. pipe_secondary_stresses
 * gets the lmMAX secondary stress through find_lm_max for case 0 only, copies it to later cases,
 * and combines it with the bending stress. set_check_flags then copies stresses, displacements,
 * reactions and pipe stresses into the case results, each with a mark, and any_check_failed scans
 * those marks over the run's levels and cases. The corrosion case flag decides which sections and
 * states are written and read throughout.
 */
#include "checks.h"

#include "check_marks.h"
#include "error_messages.h"
#include "rounding.h"
#include "wall_codes.h"

#include <cmath>

namespace wtn {

namespace {

// A level this close to a diagram row is at the row (m).
constexpr double kRowTolerance = 0.0001;
// Ring-stress factor of the pipe wall under the net pressure.
constexpr double kRingFactor = 2.1 * 0.0001;

// Slots of the pipe-stress arrays: 0 for the wall before corrosion, 1 for the wall after it.
constexpr std::size_t kPipeUncorroded = 0;
constexpr std::size_t kPipeCorroded = 1;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Net pressure (active minus passive) at the top and bottom of row r.
double net_top(const ForceCase& fc, int r) {
    return fc.active[at(r)].top - fc.passive[at(r)].top;
}
double net_bottom(const ForceCase& fc, int r) {
    return fc.active[at(r)].bottom - fc.passive[at(r)].bottom;
}

} // namespace

// Sections checked for a corrosion flag: only section 0 without corrosion, sections 0 and 2 when
// both zones corrode alike, otherwise all three.
std::vector<int> checked_sections(int corrosion_flag) {
    if (corrosion_flag == kNoCorrosion) return {0};
    if (corrosion_flag == kCorrosionZonesSame) return {0, 2};
    return {0, 1, 2};
}

// Corrosion states checked: state 0 alone without corrosion, otherwise states 0 and 1.
std::vector<int> checked_states(int corrosion_flag) {
    if (corrosion_flag == kNoCorrosion) return {0};
    return {0, 1};
}

bool steel_pipe_check_on(const StabilityRun& run) {
    return run.file_mode == kCompletedStateMode && pipe_check_switched_on(run.input);
}

// Each mark is 0 when the value lies within its allowable and 1 otherwise; level and case j pick
// the slot, so the solver blocks must already hold case j.
void set_check_flags(StabilityRun& run, int level, int j) {
    CaseResultBlock& r = run.results.case_results;
    const LevelSolverBlock& solver = run.results.level_solver;
    const LevelDisplacementBlock& disp = run.results.level_displacement;
    const DesignValueBlock& allow = run.results.design_values;
    const int flag = run.results.corrosion.case_flag;
    const std::size_t l = at(level);
    const std::size_t c = at(j);

    for (int s : checked_sections(flag)) {
        // A concrete pile is judged on the magnitude of its moment, as the
        // report prints it.
        const double value = run.pile_kind == PileKind::steel ? solver.bending_stress[c][at(s)]
                                                              : std::fabs(solver.moment[c][at(s)]);
        r.stress[l][c][at(s)] = value;
        r.stress_ng[l][c][at(s)] = within_allowable(value, allow.allowable_stress[c]) ? 0 : 1;
    }
    const double reaction_limit = run.force_case.base[c].pressure;
    // The construction stage computes no passive pressure at its base level
    // (the base line holds 0.0): the reaction there has nothing to be
    // checked against, and a check against 0.0 would fail every pile.
    const bool reaction_checked = run.file_mode == kCompletedStateMode;
    for (int t : checked_states(flag)) {
        const std::size_t st = at(t);
        r.displacement[l][c][st] = disp.total[c][st];
        r.displacement_ng[l][c][st] =
            within_allowable(disp.total[c][st], allow.allowable_displacement[c]) ? 0 : 1;
        r.reaction[l][c][st] = disp.reaction[c][st];
        r.reaction_ng[l][c][st] = !reaction_checked ? kNotChecked
                                  : at_most_limit(disp.reaction[c][st], reaction_limit) ? 0
                                                                                        : 1;
        r.embedment[l][c][st] = disp.embedment[c][st];
    }
    // The pipe secondary stress is held to the case-0 allowable stress, the combined stress to
    // case j's allowable combined stress.
    if (!steel_pipe_check_on(run)) return;
    for (std::size_t i : {kPipeUncorroded, kPipeCorroded}) {
        r.pipe_secondary[c][i] = solver.pipe_secondary[c][i];
        r.secondary_ng[c][i] =
            within_allowable(solver.pipe_secondary[c][i], allow.allowable_stress[0]) ? 0 : 1;
        r.pipe_combined[c][i] = solver.pipe_combined[c][i];
        r.combined_ng[c][i] =
            within_allowable(solver.pipe_combined[c][i], allow.allowable_combined[c]) ? 0 : 1;
    }
}

bool any_check_failed(const StabilityRun& run) {
    const CaseResultBlock& r = run.results.case_results;
    const CheckSwitches on = check_switches(run.input.swdat.decision_code);
    const int flag = run.results.corrosion.case_flag;
    const bool pipe =
        steel_pipe_check_on(run) && run.input.swdat.completed_cases != CompletedCases::SeismicOnly;
    // Returns true at the first failing mark. Stress, displacement and pipe marks fail on any
    // non-zero value, but a reaction fails only on a mark equal to 1.
    for (int level = run.levels.first; level < run.levels.first + run.levels.count; ++level) {
        const std::size_t l = at(level);
        for (int j = run.cases.first; j < run.cases.end; ++j) {
            const std::size_t c = at(j);
            if (on.stress) {
                for (int s : checked_sections(flag))
                    if (r.stress_ng[l][c][at(s)] != 0) return true;
            }
            for (int t : checked_states(flag)) {
                if (on.displacement && r.displacement_ng[l][c][at(t)] != 0) return true;
                if (on.reaction && r.reaction_ng[l][c][at(t)] == 1) return true;
            }
            if (!pipe) continue;
            for (int t : checked_states(flag)) {
                // The secondary stress is judged on case 0 alone, since later cases hold copies of
                // case 0's values.
                if (j == 0 && r.secondary_ng[c][at(t)] != 0) return true;
                if (r.combined_ng[c][at(t)] != 0) return true;
            }
        }
    }
    return false;
}

// Locates y = base level of case j minus depth on the pressure diagram, records the search in slot
// index of PipeStressBlock, and returns the ring stress of the corroded wall. With the pipe check
// off it returns 0 and writes nothing.
double find_lm_max(StabilityRun& run, int j, int index, double depth, double d, double t, double t1,
                   double t2) {
    if (!steel_pipe_check_on(run)) return 0.0;
    const ForceCase& fc = run.force_case;
    PipeStressBlock& p = run.results.pipe_stress;
    const std::size_t i = at(index);
    const double y = fc.base[at(j)].level - depth;
    p.max_moment_level[i] = y;

    bool found = false;
    for (int r = fc.diagram_seabed_row; r < fc.diagram_rows; ++r) {
        const double level = fc.active[at(r)].level;
        // Status 1: y sits on a row, so the net pressures just above and just below it are
        // compared and the larger in magnitude is kept.
        if (std::fabs(level - y) < kRowTolerance) {
            const double from_above = r > 0 ? net_bottom(fc, r - 1) : net_top(fc, r);
            const double from_below = net_top(fc, r);
            p.search_status[i] = 1;
            p.bracket_level[i] = {level, level};
            p.bracket_difference[i] = {from_above, from_below};
            p.pressure_difference[i] =
                std::fabs(from_above) > std::fabs(from_below) ? from_above : from_below;
            found = true;
            break;
        }
        // Levels fall from row to row, so y lies inside row r once the next row's level is below
        // it. Status 2 interpolates linearly: level 10, next 8, y 9.5, top 20 and bottom 40 give
        // 20 + 20 × 0.5 / 2 = 25.
        if (r + 1 >= fc.diagram_rows) break;
        const double next = fc.active[at(r + 1)].level;
        if (next >= y) continue;
        const double top = net_top(fc, r);
        const double bottom = net_bottom(fc, r);
        p.search_status[i] = 2;
        p.bracket_level[i] = {level, next};
        p.bracket_difference[i] = {top, bottom};
        p.pressure_difference[i] =
            round_dec(top + (bottom - top) * (level - y) / (level - next), 3);
        found = true;
        break;
    }
    // If the search runs past the last diagram row, found stays false and the run stops.
    if (!found) stop_with_error("(ERROR)lmMAX位置が検索できません.");

    // The wall after corrosion: the half with the larger D/t' governs.
    const double d1 = d - 2.0 * t1;
    const double w1 = t - t1;
    const double d2 = d - 2.0 * t2;
    const double w2 = t - t2;
    // Example: d = 1000, t = 10 with no corrosion give a ratio of 100, and a pressure difference
    // of 25 returns r1(100² × 25 × 0.00021) = 52.5.
    const bool first = d1 / w1 > d2 / w2;
    p.outer_diameter[i] = first ? d1 : d2;
    p.wall_thickness[i] = first ? w1 : w2;
    const double ratio = p.outer_diameter[i] / p.wall_thickness[i];
    return round_dec(ratio * ratio * std::fabs(p.pressure_difference[i]) * kRingFactor, 1);
}

double combined_stress(const StabilityRun& run, double stress, double secondary) {
    if (!steel_pipe_check_on(run)) return 0.0;
    // Example: a stress of 100 and a secondary stress of 50 give sqrt(2500 + 10000 − 5000) = 86.6.
    return round_dec(std::sqrt(secondary * secondary + stress * stress - stress * secondary), 1);
}

void pipe_secondary_stresses(StabilityRun& run, int j, double depth_uncorroded,
                             double depth_corroded) {
    if (!steel_pipe_check_on(run)) return;
    LevelSolverBlock& solver = run.results.level_solver;
    const std::size_t c = at(j);
    // Only case 0 searches; every other case copies its two values, so case 0 has to be solved
    // first.
    if (j == 0) {
        const Candidate& cand = run.candidates[at(run.current)];
        const double d = cand.pipe.diameter;
        const double t = cand.pipe.thickness;
        const CorrosionBlock& corr = run.results.corrosion;
        solver.pipe_secondary[0][kPipeUncorroded] =
            find_lm_max(run, j, 0, depth_uncorroded, d, t, 0.0, 0.0);
        solver.pipe_secondary[0][kPipeCorroded] =
            find_lm_max(run, j, 1, depth_corroded, d, t, corr.t1_mud, corr.t2_mud);
    } else {
        solver.pipe_secondary[c] = solver.pipe_secondary[0];
    }
    // The uncorroded state pairs with section 0's bending stress and the corroded state with
    // section 2's, matching the depths that solve_chang passes in.
    solver.pipe_combined[c][kPipeUncorroded] = combined_stress(
        run, solver.bending_stress[c][0], solver.pipe_secondary[c][kPipeUncorroded]);
    solver.pipe_combined[c][kPipeCorroded] =
        combined_stress(run, solver.bending_stress[c][2], solver.pipe_secondary[c][kPipeCorroded]);
}

} // namespace wtn
