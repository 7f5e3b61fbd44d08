// Input checks of the layer model, run before any table is built.
#include "layer_model.h"

#include "error_messages.h"
#include "item_captions.h"
#include "layer_stop_texts.h"

#include <cmath>

namespace wtn {
namespace {

// Indexes into the caption tables; they name the compared level in a stop message.
constexpr std::size_t kSuperstructureCrownItem = 2;
constexpr std::size_t kDesignSeabedItem = 5;

// True when every ground point lies within kBoundaryTolerance of the first; one point or none
// counts as flat.
bool ground_is_flat(const InputRecord& input) {
    for (int p = 1; p < input.ground_point_count; ++p) {
        if (std::fabs(input.ground_points[p].level - input.ground_points[0].level) >=
            kBoundaryTolerance) {
            return false;
        }
    }
    return true;
}

// The stop's own message, then the boxes behind it on a line of their own.
[[noreturn]] void stop_naming(ErrorCode code, const std::string& naming) {
    stop_with_naming(error_message(code), naming);
}

} // namespace

// Embankment zones must not overlap: each earlier zone must end at or before the start of every
// later zone, which in effect requires ascending order.
void check_surcharge_zones(const InputRecord& input, LoadModel& model) {
    if (input.swdat.ground_shape == GroundShape::Embankment) {
        for (int i = 1; i < input.surcharge_count; ++i) {
            for (int j = 0; j < i; ++j) {
                if (input.surcharges[j].end > input.surcharges[i].start)
                    stop_naming(ErrorCode::SurchargeOverlap, surcharge_overlap_naming(input, j, i));
            }
        }
    }
    // The flag is cleared on every call, so only the interpolation method can leave it set.
    model.clay_at_seabed = 0;
    if (input.swdat.earth_pressure_method != EarthPressureMethod::InterpolatedBelowSeabed) return;
    const double seabed = input.joken.design_seabed;
    for (int i = 0; i < input.land_layer_count; ++i) {
        const SoilLayerRow& row = input.land_layers[i];
        if (is_sand(row)) continue;
        // The last layer reaches down to the lower limit of the soil.
        const double bottom =
            i + 1 < input.land_layer_count ? input.land_layers[i + 1].top : input.joken.soil_bottom;
        // Only a clay layer strictly straddling the seabed sets the flag; a layer whose top or
        // bottom lies exactly on the seabed does not.
        if (row.top > seabed && bottom < seabed) model.clay_at_seabed = 1;
    }
}

void check_layer_order(const InputRecord& input) {
    check_layer_tops_fall(input);
    // The first land layer may not start above the superstructure crown, and the first sea layer
    // may not start below the design seabed.
    if (input.land_layer_count > 0 && input.land_layers[0].top > input.tjkn1.superstructure_crown) {
        stop_naming(ErrorCode::LandAboveSuperstructure,
                    first_layer_place_naming(input, LayerSide::Land,
                                             kTjkn1Captions[kSuperstructureCrownItem],
                                             input.tjkn1.superstructure_crown, true));
    }
    if (input.sea_layer_count > 0 && input.sea_layers[0].top < input.joken.design_seabed) {
        stop_naming(ErrorCode::SeaBelowSeabed,
                    first_layer_place_naming(input, LayerSide::Sea,
                                             kJokenCaptions[kDesignSeabedItem],
                                             input.joken.design_seabed, false));
    }
    // Fill checks apply only to shapes other than straight.
    if (input.swdat.ground_shape == GroundShape::Straight) return;

    const bool flat = ground_is_flat(input);
    // Flat ground must have no fill layers; otherwise uneven ground is assumed and the remaining
    // checks follow.
    if (flat) {
        if (input.fill_count > 0)
            stop_naming(ErrorCode::FillOnFlatGround, fill_on_level_ground_naming(input));
        return;
    }
    // stop_naming does not return, so an empty fill list stops here before fills[fill_count - 1]
    // is read.
    if (input.fill_count == 0) stop_naming(ErrorCode::NoFillLayers, missing_fill_naming(input));
    if (!(input.fills[input.fill_count - 1].top > input.joken.ground_crown))
        stop_naming(ErrorCode::FillEndsBelowCrown, fill_ends_below_crown_naming(input));
    // Fill tops must fall strictly, and no ground point may rise above the first fill's top.
    for (int f = 1; f < input.fill_count; ++f) {
        if (!(input.fills[f].top < input.fills[f - 1].top))
            stop_naming(ErrorCode::FillOrder, fill_order_naming(input));
    }
    for (int p = 0; p < input.ground_point_count; ++p) {
        if (input.ground_points[p].level > input.fills[0].top)
            stop_naming(ErrorCode::FillBelowGround, fill_below_ground_naming(input));
    }
}

} // namespace wtn
