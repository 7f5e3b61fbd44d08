/*
 * Checks the input soil layers for the wave-pressure run, makes a level into a land-side boundary,
 * and turns the land-side layer table into the rows the force file carries. check_wave_layers
 * reads only the input record and runs before any table is built. insert_land_level works on a
 * LayerTable whose bottom boundary is already appended, and build_wave_layer_rows reads the
 * finished table. A failed check stops the program with the error text, followed by a line naming
 * the boxes behind it.
 */
#include "wave_land_layers.h"

#include "angles.h"
#include "error_messages.h"
#include "item_captions.h"
#include "layer_stop_texts.h"
#include "studied_stages.h"

#include <string>

namespace wtn {
namespace {

// Positions of the seabed captions in the joken and tjkn1 caption tables, used to name the
// seabed's box in a stop's second line.
constexpr std::size_t kDesignSeabedItem = 5;
constexpr std::size_t kConstructionSeabedItem = 9;

} // namespace

void check_wave_layers(const InputRecord& input) {
    check_layer_tops_fall(input);
    if (input.land_layer_count > 0 && input.land_layers[0].top < input.tjkn1.construction_seabed) {
        stop_with_error(std::string(error_message(ErrorCode::LandStartsBelowSeabed)) + "\n" +
                        first_layer_place_naming(input, LayerSide::Land,
                                                 kTjkn1Captions[kConstructionSeabedItem],
                                                 input.tjkn1.construction_seabed, false));
    }
    // The design seabed is the completed state's: a construction stage
    // studied alone leaves it as it stands (0 in a new input).
    if (completed_studied(input) && input.sea_layer_count > 0 &&
        input.joken.design_seabed > input.sea_layers[0].top) {
        stop_with_error(std::string(error_message(ErrorCode::SeaBelowSeabed)) + "\n" +
                        first_layer_place_naming(input, LayerSide::Sea,
                                                 kJokenCaptions[kDesignSeabedItem],
                                                 input.joken.design_seabed, false));
    }
}

void insert_land_level(LayerTable& land, double z, double z_ref, const std::string& naming) {
    // The seabed kind stops with "no seabed in the land-side layers" when no
    // layer holds z.
    split_land_layers(land, z, kSplitSeabed, z_ref, naming);
}

void build_wave_layer_rows(const LayerTable& land, WaveLandRows& rows) {
    rows.count = land.count;
    for (int i = 0; i < land.count; ++i) {
        const SoilLayerRow& layer = land.rows[i];
        ForceLayerRow& row = rows.rows[i];
        row = ForceLayerRow{};
        row.level = layer.top;
        // The last boundary is the bottom and has no layer below it to take a thickness from, so
        // it keeps only its level, with the other fields left zeroed by the reset above.
        if (i + 1 == land.count) break;
        row.thickness = layer.top - land.rows[i + 1].top;
        row.friction_angle = to_radians(layer.friction_angle);
        row.resistance_option = to_file_value(layer.resistance_option);
        row.n_value = layer.n_value;
        row.n_from_cohesion = layer.n_from_cohesion;
        row.kh = layer.kh;
    }
}

} // namespace wtn
