/*
 * Builds the land and sea soil-layer tables of a LoadModel from the input and fixes the levels
 * that the later stages look up by index. prepare_layer_model runs the input checks first. It then
 * fills both tables, adds their bottom rows, and builds the ground-surface table for shapes other
 * than straight. Next it evaluates cohesion and the sea N values, inserts the fill layers, and
 * splits each table at the fixed levels. The indices in model.index are looked up only after every
 * split of their side, so they refer to the finished table that build_layer_calc reads last.
 */
#include "layer_model.h"

#include "item_captions.h"
#include "layer_stop_texts.h"

namespace wtn {
namespace {

// Positions in kJokenCaptions and kTjkn1Captions of the items that are named when a split level
// lies outside the layers.
constexpr std::size_t kResidualLevelItem = 3;
constexpr std::size_t kDesignSeabedItem = 5;
constexpr std::size_t kSuperstructureCrownItem = 2;

} // namespace

namespace {

double row_inside(const LayerTable& table, int i) {
    if (i + 1 >= table.count) return table.rows[i].top;
    return (table.rows[i].top + table.rows[i + 1].top) / 2.0;
}

} // namespace

double land_row_inside(const LoadModel& model, int i) {
    return row_inside(model.land, i);
}

double sea_row_inside(const LoadModel& model, int j) {
    return row_inside(model.sea, j);
}

void prepare_layer_model(const InputRecord& input, const CustomisationValues& custom,
                         LoadModel& model) {
    check_surcharge_zones(input, model);
    check_layer_order(input);

    const double z_ref = input.tjkn1.cohesion_ref_level;
    model.land = land_layer_table(input);
    model.sea = sea_layer_table(input);
    // Both tables get their bottom rows at the same soil bottom before any cohesion or split work
    // reads them.
    append_bottom_rows(model.land, model.sea, input.joken.soil_bottom);
    if (input.swdat.ground_shape != GroundShape::Straight) {
        build_ground_table(input, model);
        extend_ground_table(custom, model);
    }
    // The callbacks build the stop naming only when a cohesion turns negative, from a level inside
    // the row, the level reached and the cohesion computed there.
    cohesion_at_layer_bounds(model.land, z_ref, [&](double inside, double level, double c) {
        return negative_cohesion_naming(input, LayerSide::Land, inside, level, c);
    });
    cohesion_at_layer_bounds(model.sea, z_ref, [&](double inside, double level, double c) {
        return negative_cohesion_naming(input, LayerSide::Sea, inside, level, c);
    });
    derive_sea_n_values(model.sea, input.swdat.embedment_method, z_ref, custom.qu_denominator,
                        [&](double inside, bool derived_n) {
                            return resistance_naming(input, LayerSide::Sea, inside, derived_n);
                        });
    insert_fill_layers(model.land, input);

    const double seabed = input.joken.design_seabed;
    // The level kSeismicFormulaDepth below the design seabed, where the land table also gets a
    // boundary.
    const double minus10 = seabed - kSeismicFormulaDepth;
    // The seabed is a land-side boundary where the surcharge is taken there
    // for all layers, or where a clay layer spans it under interpolation.
    const bool seabed_in_land =
        (input.swdat.ground_shape == GroundShape::Embankment &&
         input.swdat.surcharge_mode == SurchargeMode::AtSeabedForAllLayers) ||
        model.clay_at_seabed == 1;
    const auto outside = [&](LayerSide side, const ItemCaption& caption, double value) {
        return level_outside_layers_naming(input, side, caption, value);
    };
    // The seabed splits the land table only under the rule above, so index.land_seabed is set only
    // then and otherwise keeps its earlier value.
    if (seabed_in_land)
        split_land_layers(model.land, seabed, kSplitSeabed, z_ref,
                          outside(LayerSide::Land, kJokenCaptions[kDesignSeabedItem], seabed));
    split_land_layers(
        model.land, input.joken.residual_level, kSplitResidualWater, z_ref,
        outside(LayerSide::Land, kJokenCaptions[kResidualLevelItem], input.joken.residual_level));
    // The ground crown and the level below the seabed are split without an outside naming, unlike
    // the other three levels.
    split_land_layers(model.land, input.joken.ground_crown, kSplitGroundCrown, z_ref);
    split_land_layers(model.land, minus10, kSplitSeabedMinus10, z_ref);
    split_land_layers(model.land, input.tjkn1.superstructure_crown, kSplitSuperstructureCrown,
                      z_ref,
                      outside(LayerSide::Land, kTjkn1Captions[kSuperstructureCrownItem],
                              input.tjkn1.superstructure_crown));

    LevelIndices& index = model.index;
    if (seabed_in_land) index.land_seabed = find_land_level(model.land, seabed);
    index.residual_water = find_land_level(model.land, input.joken.residual_level);
    index.ground_crown = find_land_level(model.land, input.joken.ground_crown);
    index.seabed_minus_10 = find_land_level(model.land, minus10);
    index.superstructure_crown = find_land_level(model.land, input.tjkn1.superstructure_crown);

    // The sea table is always split at the seabed, then at LWL, and both sea indices are read
    // after these two splits.
    split_sea_layers(model.sea, seabed, kSplitSeaSeabed, z_ref,
                     outside(LayerSide::Sea, kJokenCaptions[kDesignSeabedItem], seabed));
    split_sea_layers(model.sea, input.joken.lwl, kSplitLwl, z_ref);
    index.sea_seabed = find_sea_level(model.sea, seabed);
    index.lwl = find_sea_level(model.sea, input.joken.lwl);

    // Runs last because the calculation records use the indices found above.
    build_layer_calc(input, custom, model);
}

} // namespace wtn
