/*
 * Writes the calculation-trial result pages of a stability run. open_trial_pages opens the page
 * file for the run's mode and writes its title block; each write_trial_page call then adds one
 * page for a candidate, tide level and case. The page has the candidate block followed by the
 * stress, displacement, reaction and steel-pipe checks that the decision code switches on, always
 * in that order. Every block picks its template from the corrosion flag and fills numbered fields
 * of it from the run's result blocks through one TrialView.
 */
#include "trial_pages.h"

#include "checks.h"
#include "error_messages.h"
#include "field_text.h"
#include "file_io.h"
#include "format_values.h"
#include "trial_page_templates.h"
#include "user_text.h"
#include "wall_codes.h"

namespace wtn {

namespace {

// Written in place of a value that does not apply to this pile or case, in the same field the
// value would take.
constexpr const char* kDashes = "──────";

// An int index as std::size_t for the result arrays; the callers' indices are taken to be
// non-negative.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Each PageFile keeps this table's address, so the table has static storage for as long as any
// page file lives.
const TemplateTable kTrialTemplates = kTrialPageTemplates;

// Every block after the title block is written with BlockStart::same_page.
void block(PageFile& pages, const char* template_name) {
    pages.block(BlockStart::same_page, template_name);
}

// The rows write_trial_page reserves for one page. For example, with no corrosion and all three
// checks on, a page has 23 + 3 + 3 + 3 = 32 rows; a steel pipe in the normal case (j 0) adds 2 ×
// 3, giving 38. With differing corrosion zones on steel it has 26 + 4 + 4 + 5, plus 8 for a pipe
// in the normal case.
int page_rows(const StabilityRun& run, int j, int flag, const CheckSwitches& on) {
    const bool steel = run.pile_kind == PileKind::steel;
    // Each check block grows by one row when there is a corrosion column: 3 rows without
    // corrosion, 4 with.
    const int step = flag == kNoCorrosion ? 3 : 4;
    int n = flag == kNoCorrosion ? 23 : 26;
    if (on.reaction) n += step;
    if (on.displacement) n += step;
    // A steel pile with corrosion has one stress triple per section column, so its stress block is
    // longer: 5 rows when the zones differ, else 4.
    if (on.stress) {
        if (!steel || flag == kNoCorrosion)
            n += 3;
        else
            n += flag == kCorrosionZonesDiffer ? 5 : 4;
    }
    // In the normal case the pipe adds both the ring-stress and the combined-stress blocks; in
    // other cases it adds only the combined one.
    if (steel_pipe_check_on(run)) n += j == 0 ? 2 * step : step;
    return n;
}

// The label of the reaction check. The two C-type methods share one label, the S-type method has
// its own, and every other method gets the third.
const char* reaction_label(EmbedmentMethod method) {
    if (method == EmbedmentMethod::CType || method == EmbedmentMethod::CTypeMultiLayer)
        return "ｋ$Sc$Z･y$U0.5$Z";
    if (method == EmbedmentMethod::SType) return "ｋ$Ss$Z･x･y$U0.5$Z";
    return "ｋ$Sh$Z･δ$S1$Z";
}

// A check line triple: mark, value, verdict.
void check_triple(PageFile& file, int first, int width, int decimals, double value, int ng) {
    // check_marks turns the NG flag into a mark and a verdict, which frame the value in three
    // consecutive fields starting at first.
    const CheckMarks m = check_marks(ng);
    file.formatted(first, "%s", m.mark);
    file.value(first + 1, field_real(value, width, decimals));
    file.formatted(first + 2, "%s", m.verdict);
}

} // namespace

// The completed-state mode has its own file name; every other mode writes to the second one.
const char* trial_page_file(int file_mode) {
    return file_mode == kCompletedStateMode ? "CTRAIAL0.PDT" : "CTRAIAL1.PDT";
}

std::unique_ptr<PageFile> open_trial_pages(const StabilityRun& run) {
    // Indexed by run.file_mode, so the mode must be 0, 1 or 2, in the order of these titles.
    static const char* const titles[] = {"完成時         :計算ﾄﾗｲｱﾙ結果表",
                                         "施工時         :計算ﾄﾗｲｱﾙ結果表", "計算ﾄﾗｲｱﾙ結果表"};
    const char* name = trial_page_file(run.file_mode);
    CFile file = open_file(name, "wt");
    // A file that cannot be opened stops the program with ErrorCode::TrialTableOpen before any
    // PageFile exists.
    if (!file) stop_with_error(ErrorCode::TrialTableOpen);
    auto pages = std::make_unique<PageFile>(std::move(file), name, titles[run.file_mode],
                                            run.run_info, &kTrialTemplates);
    // The title block is the only block that starts a new page.
    pages->block(BlockStart::new_page, "TRI_TITL.PFM");
    return pages;
}

namespace {

// What every block of a candidate's trial page reads: the results of one
// tide level and case, and the switches that choose the blocks.
struct TrialView {
    // References into the run, so a view is valid only while that run lives.
    const StabilityRun& run;
    const StabilityResults& results;
    int case_index;
    std::size_t level;
    std::size_t c; // case_index as an array index
    int corrosion_flag;
    // any_corrosion turns on the third section column of each block, and zones_differ turns on the
    // second.
    bool any_corrosion;
    bool zones_differ;
    bool steel;
    bool pipe;
};

TrialView trial_view(const StabilityRun& run, int level, int case_index) {
    const int flag = run.results.corrosion.case_flag;
    return {run,
            run.results,
            case_index,
            at(level),
            at(case_index),
            flag,
            flag != kNoCorrosion,
            flag == kCorrosionZonesDiffer,
            run.pile_kind == PileKind::steel,
            steel_pipe_check_on(run)};
}

// The candidate's block: name, stage or tide level, the section values and
// the results of the section calculation.
void write_candidate_block(PageFile& file, const TrialView& view, const CandidateRecord& candidate,
                           const std::string& label) {
    const StabilityRun& run = view.run;
    const StabilityResults& results = view.results;
    const LevelSolverBlock& solver = results.level_solver;
    const LevelDisplacementBlock& displacement = results.level_displacement;
    const std::size_t c = view.c;
    // Three layouts, one for each corrosion flag: zones that differ, zones that are the same, and
    // none.
    block(file, view.corrosion_flag == kCorrosionZonesDiffer ? "TRAIAL1.PFM"
                : view.corrosion_flag == kCorrosionZonesSame ? "TRAIAL2.PFM"
                                                             : "TRAIAL3.PFM");
    file.formatted(0, "[%s]", escape_user_text(candidate.name).c_str());
    // Case index 0 is the normal case; every other index is the seismic case.
    const char* case_word = view.case_index == 0 ? "[常  時]" : "[地震時]";
    // The completed state shows the case, a construction stage shows the label, and any other mode
    // shows both.
    if (run.file_mode == kCompletedStateMode)
        file.formatted(1, "完成時 %s", case_word);
    else if (run.file_mode == kConstructionStageMode)
        file.formatted(1, "施工時 <%s>", escape_user_text(label).c_str());
    else
        file.formatted(1, "%s <%s>", case_word, escape_user_text(label).c_str());

    // Section values: the ones with the joint efficiency when it applies.
    const bool joint = results.joint_efficiency_flag != 0;
    // With joint efficiency, the run's section values replace the candidate's own modulus and
    // inertia.
    const PerSection& modulus = joint ? run.section.stress_modulus : candidate.modulus;
    const PerSection& inertia = joint ? run.section.inertia_beta : candidate.inertia;
    // Column 0 always goes to field first. Column 1 goes to first + 1 only when the zones differ,
    // and column 2 goes to first + 2 only when there is any corrosion.
    const auto per_section = [&](int first, const PerSection& v, const char* format) {
        file.formatted(first, format, v[0]);
        if (view.zones_differ) file.formatted(first + 1, format, v[1]);
        if (view.any_corrosion) file.formatted(first + 2, format, v[2]);
    };
    per_section(2, modulus, "%12.0lf");
    per_section(5, inertia, "%12.0lf");
    // Only a steel pile has a bending stress; a concrete one gets dashes in the same fields.
    if (view.steel) {
        per_section(8, solver.bending_stress[c], "%12.1lf");
    } else {
        file.formatted(8, "%s", kDashes);
        if (view.zones_differ) file.formatted(9, "%s", kDashes);
        if (view.any_corrosion) file.formatted(10, "%s", kDashes);
    }

    // The ring stress exists only in the normal case, so the seismic case shows dashes in its
    // fields.
    if (view.pipe && view.case_index == 0) {
        file.value(20, field_real(solver.pipe_secondary[c][0], 12, 1));
        if (view.any_corrosion) file.value(21, field_real(solver.pipe_secondary[c][1], 12, 1));
    } else {
        file.formatted(20, "%s", kDashes);
        if (view.any_corrosion) file.formatted(21, "%s", kDashes);
    }
    if (view.pipe) {
        file.value(22, field_real(solver.pipe_combined[c][0], 12, 1));
        if (view.any_corrosion) file.value(23, field_real(solver.pipe_combined[c][1], 12, 1));
    } else {
        file.formatted(22, "%s", kDashes);
        if (view.any_corrosion) file.formatted(23, "%s", kDashes);
    }

    file.value(11, field_real(displacement.seabed_deflection[c][0], 12, 3));
    if (view.any_corrosion) file.value(12, field_real(displacement.seabed_deflection[c][1], 12, 3));
    file.value(13, field_real(displacement.total[c][0], 12, 3));
    if (view.any_corrosion) file.value(14, field_real(displacement.total[c][1], 12, 3));

    // The second moment column is written only when the zones differ. Its label in field 99
    // depends on whether the embedment method is a curve method and whether the sea-moment rule is
    // other than AtVirtualSeabed.
    file.value(15, field_real(solver.moment[c][0], 9, 3));
    if (view.zones_differ) {
        const EmbedmentMethod method = run.input.swdat.embedment_method;
        const bool koken = is_curve_method(method);
        const bool maximum =
            run.custom.koken_sea_moment_rule != KokenSeaMomentRule::AtVirtualSeabed;
        file.formatted(99, "%s", koken && maximum ? "M$Sm$Z" : "M$S0$Z");
        file.value(16, field_real(solver.moment[c][1], 9, 3));
    }
    if (view.any_corrosion) file.value(17, field_real(solver.moment[c][2], 9, 3));
    // The first zero reads columns 0 and 2 of its row, not 1.
    file.value(18, field_real(solver.first_zero[c][0], 12, 3));
    if (view.any_corrosion) file.value(19, field_real(solver.first_zero[c][2], 12, 3));
}

// The stress check: the moment against the allowable moment for a concrete
// pile, the bending stress of each section for a steel one.
void write_stress_check(PageFile& file, const TrialView& view) {
    const CaseResultBlock& checked = view.results.case_results;
    const DesignValueBlock& allow = view.results.design_values;
    const std::size_t level = view.level;
    const std::size_t c = view.c;
    // A concrete pile has a single check of the moment against the allowable moment. Field 4
    // labels it differently in the normal and the seismic case.
    if (!view.steel) {
        block(file, "T-MMAX1.PFM");
        const CheckMarks marks = check_marks(checked.stress_ng[level][c][0]);
        file.value(0, field_real(allow.allowable_stress[c], 9, 3));
        file.formatted(1, "%s", marks.mark);
        file.value(2, field_real(checked.stress[level][c][0], 9, 3));
        file.formatted(3, "%s", marks.verdict);
        file.formatted(4, "%s", view.case_index == 0 ? "Mγ" : "Mγ'");
        return;
    }
    // The template is chosen so that it has exactly the triples written below: three, two or one.
    block(file, view.zones_differ    ? "T-ORYK1.PFM"
                : view.any_corrosion ? "T-ORYK2.PFM"
                                     : "T-ORYK3.PFM");
    file.value(0, field_real(allow.allowable_stress[c], 9, 1));
    check_triple(file, 1, 9, 1, checked.stress[level][c][0], checked.stress_ng[level][c][0]);
    if (view.zones_differ)
        check_triple(file, 4, 9, 1, checked.stress[level][c][1], checked.stress_ng[level][c][1]);
    if (view.any_corrosion)
        check_triple(file, 7, 9, 1, checked.stress[level][c][2], checked.stress_ng[level][c][2]);
}

void write_displacement_check(PageFile& file, const TrialView& view) {
    const CaseResultBlock& checked = view.results.case_results;
    const std::size_t level = view.level;
    const std::size_t c = view.c;
    // Only the corrosion template has a second triple, starting at field 4.
    block(file, view.any_corrosion ? "T-HENI1.PFM" : "T-HENI2.PFM");
    file.value(0, field_real(view.results.design_values.allowable_displacement[c], 9, 3));
    check_triple(file, 1, 9, 3, checked.displacement[level][c][0],
                 checked.displacement_ng[level][c][0]);
    if (view.any_corrosion)
        check_triple(file, 4, 9, 3, checked.displacement[level][c][1],
                     checked.displacement_ng[level][c][1]);
}

void write_reaction_check(PageFile& file, const TrialView& view) {
    const CaseResultBlock& checked = view.results.case_results;
    const std::size_t level = view.level;
    const std::size_t c = view.c;
    block(file, view.any_corrosion ? "T-HANR1.PFM" : "T-HANR2.PFM");
    file.formatted(0, "%-18s", reaction_label(view.run.input.swdat.embedment_method));
    // The allowable value shown is the base pressure of this case.
    file.value(1, field_real(view.run.force_case.base[c].pressure, 9, 3));
    check_triple(file, 2, 9, 3, checked.reaction[level][c][0], checked.reaction_ng[level][c][0]);
    if (view.any_corrosion)
        check_triple(file, 5, 9, 3, checked.reaction[level][c][1],
                     checked.reaction_ng[level][c][1]);
}

// The steel-pipe checks: the ring stress (normal case only) and the combined
// stress.
void write_pipe_checks(PageFile& file, const TrialView& view) {
    const CaseResultBlock& checked = view.results.case_results;
    const DesignValueBlock& allow = view.results.design_values;
    const std::size_t c = view.c;
    // The ring-stress block is written only for the normal case, so c is 0 there and
    // allowable_stress[0] is this case's value.
    if (view.case_index == 0) {
        block(file, view.any_corrosion ? "T-SIGM21.PFM" : "T-SIGM22.PFM");
        file.value(0, field_real(allow.allowable_stress[0], 9, 1));
        check_triple(file, 1, 9, 1, checked.pipe_secondary[c][0], checked.secondary_ng[c][0]);
        if (view.any_corrosion)
            check_triple(file, 7, 9, 1, checked.pipe_secondary[c][1], checked.secondary_ng[c][1]);
    }
    block(file, view.any_corrosion ? "T-SIGMF1.PFM" : "T-SIGMF2.PFM");
    file.value(0, field_real(allow.allowable_combined[c], 9, 1));
    // As in the ring-stress block, the corroded column's triple starts at field 7.
    check_triple(file, 1, 9, 1, checked.pipe_combined[c][0], checked.combined_ng[c][0]);
    if (view.any_corrosion)
        check_triple(file, 7, 9, 1, checked.pipe_combined[c][1], checked.combined_ng[c][1]);
}

} // namespace

// candidate indexes run.candidates, and level and case_index index the result arrays through the
// view.
void write_trial_page(PageFile& file, const StabilityRun& run, int candidate, int level,
                      int case_index, const std::string& label) {
    const TrialView view = trial_view(run, level, case_index);
    // The decision code decides which of the three checks appear, both in the reserved row count
    // and in the blocks written.
    const CheckSwitches on = check_switches(run.input.swdat.decision_code);
    // The rows are reserved before any block of the page is written.
    file.reserve(page_rows(run, case_index, view.corrosion_flag, on));
    write_candidate_block(file, view, run.candidates[at(candidate)].record, label);
    if (on.stress) write_stress_check(file, view);
    if (on.displacement) write_displacement_check(file, view);
    if (on.reaction) write_reaction_check(file, view);
    // The pipe checks are skipped when the steel-pipe check is off or the completed cases are
    // seismic only.
    if (!view.pipe || run.input.swdat.completed_cases == CompletedCases::SeismicOnly) return;
    write_pipe_checks(file, view);
}

} // namespace wtn
