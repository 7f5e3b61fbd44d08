/*
 * Builds the list of piles a stability run chooses from, and saves and reloads the pile finally
 * chosen. build_candidate_table clears run.candidates and fills it by pile type: from one
 * installed steel or PC catalogue, from the user's own choice sorted by key, or from the entered
 * steel pipes. An empty list stops the run. write_ok_yaita copies candidate k and the run's
 * section values into results.decided and writes the ten-line decided-pile file, which
 * read_ok_yaita later reads back as the only candidate. Both file routines share one line layout,
 * so a change to one needs the same change in the other.
 */
#include "candidate_table.h"

#include "cp932_codec.h"
#include "csv_line.h"
#include "error_messages.h"
#include "file_io.h"
#include "format_values.h"
#include "item_captions.h"
#include "pile_catalogue.h"
#include "steel_pipe_section.h"
#include "text_lines.h"
#include "wall_codes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wtn {

namespace {

// The place of the pile kind among the "joken" captions.
constexpr std::size_t kPileKindItem = 15;
// OK_YAITA.DAT holds exactly this many lines; reading stops after them, so any further lines are
// ignored.
constexpr int kOkYaitaLines = 10;

// A value written as "inf" or "nan" (or beyond a double) in OK_YAITA.DAT
// would carry on into every construction-stage result.
bool decided_values_finite(const Candidate& c) {
    // Gathers every value read from the file into one vector and tests them together; the id and
    // added flag are integers and are not checked.
    const CandidateRecord& r = c.record;
    std::vector<double> values = {c.depth_value,      r.table_min_modulus,    r.table_max_allowance,
                                  r.allowable_moment, r.pipe_effective_width, r.pipe_inertia,
                                  r.pipe_modulus};
    // Each section row contributes its five values, in the order of the file's columns.
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        for (double v : {r.modulus[s], r.modulus_before_cut[s], r.inertia[s], r.rigidity[s],
                         r.reduction_ratio[s]})
            values.push_back(v);
    }
    values.insert(values.end(), c.corrosion_table.begin(), c.corrosion_table.end());
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Cuts the name to the byte count cp932_fit returns for kCandidateNameBytes, so a long name never
// overruns the record's name field.
std::string fitted_name(const std::string& name) {
    return name.substr(0, cp932_fit(name, kCandidateNameBytes));
}

// A row of the table before corrosion: ratio 1.0 and EI from I0.
Candidate candidate_row(int id, const std::string& name, double z0, double i0, double young) {
    // Only section 0 is filled; the other sections keep the values of a default Candidate.
    Candidate c;
    c.record.id = id;
    c.record.name = fitted_name(name);
    c.record.modulus[0] = z0;
    c.record.inertia[0] = i0;
    c.record.rigidity[0] = flexural_rigidity(young, i0);
    c.record.reduction_ratio[0] = 1.0;
    return c;
}

// Every installed catalogue is named alike in this program's messages.
constexpr const char* kCatalogueFileKind = "矢板データファイル";

// Copies the catalogue's corrosion table and limits; PC rows skip this and keep defaults for these
// fields.
void take_steel_table(const CataloguePile& pile, Candidate& c) {
    c.corrosion_table = pile.corrosion_table;
    c.depth_value = pile.depth_value;
    c.record.table_min_modulus = pile.table_min_modulus;
    c.record.table_max_allowance = pile.table_max_allowance;
}

// Appends rows in the order the catalogue lists them, with no sorting.
void steel_catalogue(StabilityRun& run, const std::string& name) {
    const double young = run.results.design_values.young_modulus;
    for (const CataloguePile& pile :
         read_installed_piles(name, kCatalogueFileKind, kSteelCatalogueLayout)) {
        const PileRecord& p = pile.pile;
        Candidate c = candidate_row(p.id, p.name, p.modulus, p.inertia, young);
        take_steel_table(pile, c);
        run.candidates.push_back(c);
    }
}

void pc_catalogue(StabilityRun& run, const std::string& name) {
    const double young = run.results.design_values.young_modulus;
    for (const CataloguePile& pile :
         read_installed_piles(name, kCatalogueFileKind, kPcCatalogueLayout)) {
        const PileRecord& p = pile.pile;
        Candidate c = candidate_row(p.id, p.name, p.modulus, p.inertia, young);
        // PC rows also carry the allowable moment, which user_choice uses as the sort key for PC
        // piles.
        c.record.allowable_moment = p.moment;
        run.candidates.push_back(c);
    }
}

// The user's choice in ascending order of key: each pile goes before the
// first row whose key is greater or equal, so of two equal piles the one read
// later comes first.
void user_choice(StabilityRun& run, bool pc) {
    const InputRecord& input = run.input;
    // Both the catalogue picks and the added piles count, so one added pile alone is enough to go
    // on.
    if (input.catalogue_piles.count + input.added_piles.count == 0) {
        const ItemCaption& kind = kJokenCaptions[kPileKindItem];
        stop_with_naming(pc ? "PC矢板任意指定－PC矢板が選択されていません."
                            : "矢板任意指定－矢板が選択されていません.",
                         std::string(pc ? "「ＰＣ矢板任意」" : "「矢板任意」") +
                             "の頁で矢板を１つ以上選択するか、" + caption_printed(kind) +
                             " を見直して下さい (" + page_printed(kind) + ").");
    }
    // Catalogue picks are read first and added piles appended after them, which decides the
    // later-read order among equal keys.
    PileTable piles = pc ? read_pc_piles(input) : read_steel_piles(input);
    read_added_piles(input, pc ? kAddedPc : kAddedSteel, piles);
    const double young = run.results.design_values.young_modulus;
    // Steel piles sort by section modulus of section 0, PC piles by allowable moment.
    const auto key = [pc](const Candidate& c) {
        return pc ? c.record.allowable_moment : c.record.modulus[0];
    };
    for (const PileRecord& p : piles) {
        Candidate c = candidate_row(p.id, p.name, p.modulus, p.inertia, young);
        c.record.added = p.added;
        if (pc) c.record.allowable_moment = p.moment;
        // A steel pile from an installed catalogue gets its corrosion table and limits from the
        // first steel catalogue holding its id; when none holds it those fields stay as
        // candidate_row left them.
        if (!pc && p.added == kInstalledCatalogue) lookup_catalogue_pile(p.id, c);
        // With keys 100 and 200 already listed, a pile of 150 lands before 200, giving 100, 150,
        // 200; a pile of 250 finds no row and goes at the end.
        const auto at = std::find_if(run.candidates.begin(), run.candidates.end(),
                                     [&](const Candidate& row) { return key(row) >= key(c); });
        run.candidates.insert(at, c);
    }
}

void steel_pipes(StabilityRun& run) {
    const InputRecord& input = run.input;
    // Zero entered pipes would leave the list empty, so the message names the diameter entry to
    // fill in.
    if (input.steel_pipe_count == 0) {
        const ItemCaption& diameter = kKokanCaptions[0];
        stop_with_naming("鋼管指定－鋼管矢板が登録されていません.",
                         "「鋼管指定」の頁で " + caption_printed(diameter, 1) + " から鋼管矢板を" +
                             "入力するか、" + caption_printed(kJokenCaptions[kPileKindItem]) +
                             " を見直して下さい (" + page_printed(diameter) + ").");
    }
    const double young = run.results.design_values.young_modulus;
    for (int i = 0; i < input.steel_pipe_count; ++i) {
        const SteelPipeRow& p = input.steel_pipes[static_cast<std::size_t>(i)];
        // The two sections differ only in the first argument; the per-metre one feeds the
        // candidate's main section values, the per-pile one is kept in the pipe fields.
        const PipeSection per_pile =
            steel_pipe_section(false, p.diameter, p.thickness, 0.0, 0.0, p.joint, young);
        const PipeSection per_metre =
            steel_pipe_section(true, p.diameter, p.thickness, 0.0, 0.0, p.joint, young);
        // For a diameter of 800 and thickness of 12 the name starts "φ 800.0 x t12.0", followed by
        // the joint label.
        const std::string name = format_text("φ%6.1lf x t%4.1lf %s", p.diameter, p.thickness,
                                             pipe_joint_label(p.joint).c_str());
        Candidate c =
            candidate_row(kSteelPipeId, name, per_metre.modulus, per_metre.inertia, young);
        c.record.pipe_effective_width = per_metre.width;
        c.record.pipe_inertia = per_pile.inertia;
        c.record.pipe_modulus = per_pile.modulus;
        c.has_pipe_dimensions = true;
        c.pipe = p;
        run.candidates.push_back(c);
    }
}

// Improved uses catalogue 2, General catalogue 1, and any other variant catalogue 4; the Z type
// uses catalogue 3.
std::string u_type_catalogue(USection variant) {
    if (variant == USection::Improved) return steel_catalogue_name(2);
    if (variant == USection::General) return steel_catalogue_name(1);
    return steel_catalogue_name(4);
}

} // namespace

// Rereads each steel catalogue from number 1 upward on every call and stops at the first id match;
// returns false, leaving the candidate untouched, when no catalogue holds the id.
bool lookup_catalogue_pile(int id, Candidate& candidate) {
    for (int number = 1; number <= kSteelCatalogueCount; ++number) {
        for (const CataloguePile& pile : read_installed_piles(
                 steel_catalogue_name(number), kCatalogueFileKind, kSteelCatalogueLayout)) {
            if (pile.pile.id != id) continue;
            take_steel_table(pile, candidate);
            return true;
        }
    }
    return false;
}

void build_candidate_table(StabilityRun& run) {
    // Clearing first means a second call rebuilds the list rather than appending to the last one.
    run.candidates.clear();
    switch (run.input.joken.pile_type) {
    case PileType::U:
        steel_catalogue(run, u_type_catalogue(run.input.joken.u_variant));
        break;
    case PileType::Z:
        steel_catalogue(run, steel_catalogue_name(3));
        break;
    case PileType::SteelOfFreeChoice:
        user_choice(run, false);
        break;
    case PileType::SteelPipe:
        steel_pipes(run);
        break;
    case PileType::PcSalt:
        pc_catalogue(run, pc_catalogue_name(1));
        break;
    case PileType::Pc:
        pc_catalogue(run, pc_catalogue_name(2));
        break;
    case PileType::PcOfFreeChoice:
        user_choice(run, true);
        break;
    }
    // Without a pile the run would write its results from cleared records:
    // every check "OK" for a pile without a name.
    if (run.candidates.empty()) stop_with_error(ErrorCode::NoPileChosen);
}

void read_ok_yaita(StabilityRun& run) {
    CFile file = open_file(kDecidedPileFile, "rt");
    if (!file) stop_with_error(ErrorCode::OkYaitaOpen);
    LineReader reader(file.get());
    std::vector<CsvLine> lines;
    std::string text;
    // Counts lines read, not data lines, so every line of the file holds a fixed place in the
    // layout.
    while (static_cast<int>(lines.size()) < kOkYaitaLines && reader.next(text)) {
        CsvLine line;
        split_csv_line(text, line);
        lines.push_back(line);
    }
    if (static_cast<int>(lines.size()) < kOkYaitaLines) {
        stop_with_error(std::string("(ERROR)-決定矢板ファイル(") + kDecidedPileFile +
                        ")が途中で終わっています.");
    }
    Candidate c;
    CandidateRecord& r = c.record;
    r.id = lines[0].integer(0);
    r.name = fitted_name(lines[1].text(0));
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        const CsvLine& l = lines[2 + s];
        r.modulus[s] = l.real(0);
        r.modulus_before_cut[s] = l.real(1);
        r.inertia[s] = l.real(2);
        r.rigidity[s] = l.real(3);
        r.reduction_ratio[s] = l.real(4);
    }
    for (std::size_t i = 0; i < kCorrosionTablePoints; ++i)
        c.corrosion_table[i] = lines[5].real(i);
    c.depth_value = lines[6].real(0);
    r.table_min_modulus = lines[6].real(1);
    r.table_max_allowance = lines[6].real(2);
    r.allowable_moment = lines[7].real(0);
    r.pipe_effective_width = lines[8].real(0);
    r.pipe_inertia = lines[8].real(1);
    r.pipe_modulus = lines[8].real(2);
    r.added = lines[9].integer(0);
    // A refused file stops the run before run.candidates is touched.
    if (!decided_values_finite(c)) {
        stop_with_error(std::string("(ERROR)-決定矢板ファイル(") + kDecidedPileFile +
                        ")に数値でない値があります.");
    }
    // The decided pile replaces the whole table, so later steps see it as candidate 0.
    run.candidates.assign(1, c);
}

// k must index an existing candidate; the copy into results.decided is made before the file is
// opened, so it is kept even when writing stops.
void write_ok_yaita(StabilityRun& run, int k) {
    const Candidate& c = run.candidates[static_cast<std::size_t>(k)];
    const CandidateRecord& r = c.record;
    DecidedPile& d = run.results.decided;
    d.id = r.id;
    d.name = r.name;
    d.modulus = r.modulus;
    d.modulus_before_cut = r.modulus_before_cut;
    d.inertia = r.inertia;
    d.rigidity = r.rigidity;
    d.reduction_ratio = r.reduction_ratio;
    d.corrosion_table = c.corrosion_table;
    d.table_min_modulus = r.table_min_modulus;
    d.table_max_allowance = r.table_max_allowance;
    d.allowable_moment = r.allowable_moment;
    d.pipe_effective_width = r.pipe_effective_width;
    d.pipe_inertia = r.pipe_inertia;
    d.pipe_modulus = r.pipe_modulus;
    // The beta, embedment and stress values come from run.section, not from the candidate, and go
    // into results only, not into the file.
    d.inertia_beta = run.section.inertia_beta;
    d.rigidity_beta = run.section.rigidity_beta;
    d.inertia_embed = run.section.inertia_embed;
    d.rigidity_embed = run.section.rigidity_embed;
    d.stress_modulus = run.section.stress_modulus;
    d.added = r.added;

    CFile file = open_file(kDecidedPileFile, "wt");
    if (!file) {
        stop_with_error(std::string("(ERROR)-決定矢板ファイル(") + kDecidedPileFile +
                        ")が作成できません.");
    }
    std::FILE* f = file.get();
    write_values_line(f, "%d", r.id);
    // The name is quoted so that a comma in it cannot split the line when read back.
    write_values_line(f, "%s", quoted_csv_text(r.name).c_str());
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        write_values_line(f, "%lf,%lf,%lf,%lf,%lf", r.modulus[s], r.modulus_before_cut[s],
                          r.inertia[s], r.rigidity[s], r.reduction_ratio[s]);
    }
    const auto& q = c.corrosion_table;
    // Exactly five corrosion points are written on the one line.
    write_values_line(f, "%lf,%lf,%lf,%lf,%lf", q[0], q[1], q[2], q[3], q[4]);
    write_values_line(f, "%lf,%lf,%lf", c.depth_value, r.table_min_modulus, r.table_max_allowance);
    write_values_line(f, "%lf", r.allowable_moment);
    write_values_line(f, "%lf,%lf,%lf", r.pipe_effective_width, r.pipe_inertia, r.pipe_modulus);
    write_values_line(f, "%d", r.added);
    // Checks the close as well, so a short write stops the run instead of leaving a cut file for
    // read_ok_yaita.
    close_written_or_stop(file, kDecidedPileFile);
}

} // namespace wtn
