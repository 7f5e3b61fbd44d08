/*
 * Supplies the section stiffnesses, the free-standing deflection and stress of the pile above the
 * reference level, and the head displacement shared by the embedment methods. Each case's
 * reference level is its virtual seabed, `force_case.base[j].level`. The free length runs from the
 * crown, chosen by the file mode, down to that level. `load_displacement_sum` fills the case's
 * load items and stores their sum in the level-displacement block. `store_head_displacement` reads
 * that stored sum back, so for each case the sum must be computed before the head displacement is
 * stored.
 */
#include "embedment_common.h"

#include "cantilever_loads.h"
#include "error_messages.h"
#include "item_captions.h"
#include "rounding.h"
#include "wall_codes.h"

#include <cmath>
#include <cstdio>

namespace wtn {
namespace {

// Places of the crowns and seabeds among the "joken" and "tjkn1" captions.
constexpr std::size_t kCoping = 2;
constexpr std::size_t kPileCrownItem = 3;
// The construction seabed is an index into the "tjkn1" captions, while the design seabed is an
// index into the "joken" captions.
constexpr std::size_t kConstructionSeabedItem = 9;
constexpr std::size_t kDesignSeabedItem = 5;

} // namespace

// Without joint efficiency, the candidate's rigidity and modulus pass through unchanged and the
// inertia fields are left unwritten. With it, each inertia is scaled by its factor and rounded to
// a whole number before the rigidity is derived, so the two rigidities may differ.
SectionValues section_values(const CandidateRecord& candidate, const JointEfficiency& factors,
                             bool joint_efficiency, double young) {
    SectionValues v;
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        if (!joint_efficiency) {
            v.rigidity_beta[s] = candidate.rigidity[s];
            v.rigidity_embed[s] = candidate.rigidity[s];
            v.stress_modulus[s] = candidate.modulus[s];
            continue;
        }
        v.inertia_beta[s] = round_dec(factors.section_inertia * candidate.inertia[s], 0);
        v.rigidity_beta[s] = flexural_rigidity(young, v.inertia_beta[s]);
        v.inertia_embed[s] = round_dec(factors.embedment_inertia * candidate.inertia[s], 0);
        v.rigidity_embed[s] = flexural_rigidity(young, v.inertia_embed[s]);
        v.stress_modulus[s] = round_dec(factors.section_modulus * candidate.modulus[s], 0);
    }
    return v;
}

// Example: load_sum 2.0, h_cm 500 and rigidity 1.25e5 give 2 × 1000 × 1.25e8 / 1.25e12 = 0.200.
double cantilever_deflection(double load_sum, double h_cm, double rigidity) {
    return round_dec(load_sum * 1000.0 * h_cm * h_cm * h_cm / (rigidity * 1.0e7), 3);
}

// The sign of the moment is dropped. Example: M = −120 and modulus 2000 give 120e6 / 2000 / 1000 =
// 60.0.
double bending_stress(double moment, double modulus) {
    return round_dec(std::fabs(moment) * 1.0e6 / modulus / 1000.0, 1);
}

// The walk starts at the case's start_index, and a negative index yields an empty list. The first
// layer is measured from the reference level down to the next layer's top, and the last row is
// never a layer because each row needs the next row's level.
std::vector<GroundLayer> layers_below_reference(const ForceCase& force_case, int case_index) {
    std::vector<GroundLayer> layers;
    const double reference = force_case.base[static_cast<std::size_t>(case_index)].level;
    for (int i = force_case.start_index; i >= 0 && i + 1 < force_case.layer_count; ++i) {
        const ForceLayerRow& row = force_case.layers[static_cast<std::size_t>(i)];
        const double thickness =
            i == force_case.start_index
                ? reference - force_case.layers[static_cast<std::size_t>(i + 1)].level
                : row.thickness;
        layers.push_back({thickness, row.kh});
    }
    return layers;
}

double displacement_crown(const StabilityRun& run) {
    return run.file_mode == kConstructionStageMode ? run.input.tjkn1.pile_crown
                                                   : run.input.tjkn1.superstructure_crown;
}

// Example: with a free length of 10 m, a load of 4 at height 5 gives r = 0.5, factor 0.25 × 2.5 /
// 6 = 0.104 and term 0.416.
double load_displacement_sum(StabilityRun& run, int case_index) {
    CaseAreas& areas = run.results.areas;
    const ForceCase& fc = run.force_case;
    const double reference = fc.base[static_cast<std::size_t>(case_index)].level;
    const double free_length = displacement_crown(run) - reference;
    // The negated test also stops on a NaN level, and it keeps the ratio's division away from zero
    // or negative lengths.
    if (!(free_length > 0.0)) {
        const bool construction = run.file_mode == kConstructionStageMode;
        const ItemCaption& crown = kTjkn1Captions[construction ? kPileCrownItem : kCoping];
        const ItemCaption& seabed = construction ? kTjkn1Captions[kConstructionSeabedItem]
                                                 : kJokenCaptions[kDesignSeabedItem];
        char reference_text[64];
        std::snprintf(reference_text, sizeof reference_text, "仮想海底面 %.2f", reference);
        stop_with_naming(
            "(ERROR)-天端が仮想海底面(基準面)より高くないため変位量が計算できません.",
            caption_printed(crown) + " " + value_as_shown(crown, displacement_crown(run)) + " は " +
                reference_text + " より高くなければなりません." + caption_printed(crown) + " か " +
                caption_printed(seabed) + " を見直して下さい (" + page_printed(crown) + ").");
    }
    // The count restarts for each case, so the items of the previous case are overwritten.
    areas.load_item_count = 0;
    double sum = 0.0;
    const auto add = [&](double height, double force) {
        // The items live in a fixed array, so running past its end stops the run.
        if (static_cast<std::size_t>(areas.load_item_count) >= areas.load_items.size())
            stop_with_error("(ERROR)-変位量計算用の荷重の件数が領域を超えています.");
        LoadItem& item = areas.load_items[static_cast<std::size_t>(areas.load_item_count++)];
        item.ratio = round_dec(height / free_length, 3);
        const double r = item.ratio;
        item.factor = round_dec(r * r * (3.0 - r) / 6.0, 3);
        item.term = round_dec(force * item.factor, 3);
        sum += item.term;
    };

    for (const CantileverLoad& load : cantilever_loads(run.input, fc, run.file_mode, case_index))
        add(load.height, load.force);
    // This stored sum is what `store_head_displacement` later turns into the cantilever term.
    run.results.level_displacement.load_sum[static_cast<std::size_t>(case_index)] = sum;
    return sum;
}

} // namespace wtn

namespace wtn {

// This is the same free length as in `load_displacement_sum`, in cm and unrounded.
double free_length_cm(const StabilityRun& run, int j) {
    return (displacement_crown(run) - run.force_case.base[static_cast<std::size_t>(j)].level) *
           100.0;
}

// The total is the deflection at the reference level, plus the head rotation over the free length,
// plus the cantilever deflection of the stored load sum. `state` picks the column that receives
// it.
void store_head_displacement(StabilityRun& run, int j, int state, double at_reference,
                             double rotation, double rigidity, double reaction) {
    LevelDisplacementBlock& disp = run.results.level_displacement;
    const auto jc = static_cast<std::size_t>(j);
    const auto t = static_cast<std::size_t>(state);
    const double h = free_length_cm(run, j);
    disp.seabed_deflection[jc][t] = at_reference;
    disp.rotation_term[jc][t] = rotation;
    disp.cantilever_term[jc][t] = cantilever_deflection(disp.load_sum[jc], h, rigidity);
    disp.total[jc][t] = at_reference + rotation + disp.cantilever_term[jc][t];
    disp.reaction[jc][t] = reaction;
}

} // namespace wtn
