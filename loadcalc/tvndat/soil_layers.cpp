/*
 * Builds and edits the layer tables of each side that the load calculations walk from the top
 * down. Tables are copied from the input rows, optionally topped with fill rows, closed with a row
 * at the soil's lower limit, then split so that chosen levels become row tops. Cohesion at each
 * layer bound and, for cohesive layers, N values and lateral-resistance constants are filled in
 * afterwards. Every insertion goes through open_row or append_bottom_row, which stop before the
 * table passes kLayerRoom rows, and every failed check stops the program instead of returning.
 */
#include "soil_layers.h"

#include "error_messages.h"
#include "lateral_resistance.h"
#include "layer_stop_texts.h"
#include "result_areas.h"
#include "rounding.h"
#include "wall_codes.h"

#include <cmath>
#include <cstdio>

namespace wtn {
namespace {

// Stops with a message that states the kLayerRoom limit; it never returns.
[[noreturn]] void stop_table_full() {
    char text[160];
    std::snprintf(
        text, sizeof text,
        "(ERROR)-土層の数が多すぎます.土層・盛土・分割位置と最下端を合わせて%d行までです.",
        kLayerRoom);
    stop_with_error(text);
}

// True when each top lies strictly below the one before and the lower limit lies strictly below
// the last top; an empty table passes. Equal tops fail because the test is written as !(a < b).
bool tops_fall(const std::array<SoilLayerRow, kMaxSoilLayerRows>& rows, int count,
               double lower_limit) {
    for (int i = 1; i < count; ++i) {
        if (!(rows[i].top < rows[i - 1].top)) return false;
    }
    return count == 0 || lower_limit < rows[count - 1].top;
}

// Opens room for one row at index at by moving the rows from there down.
void open_row(LayerTable& table, int at) {
    // The room check comes before the shift, so a full table stops the program. The rows from at
    // to the end then move down one place, last first, leaving row at as a copy for the caller to
    // overwrite.
    if (table.count >= kLayerRoom) stop_table_full();
    for (int r = table.count; r > at; --r)
        table.rows[r] = table.rows[r - 1];
    ++table.count;
}

LayerTable table_of(const std::array<SoilLayerRow, kMaxSoilLayerRows>& rows, int count) {
    LayerTable table;
    // An input count beyond the row array stops the program here instead of being copied.
    if (count > kMaxSoilLayerRows) stop_table_full();
    for (int r = 0; r < count; ++r)
        table.rows[r] = rows[r];
    table.count = count;
    return table;
}

// First layer (closing row excluded) with top >= z > next top, or -1.
int layer_holding(const LayerTable& table, double z) {
    // A layer covers (next top, top], so a level equal to a row top belongs to the layer that
    // starts there. With tops 0, -5, -10: z = -5 gives 1, z = 0 gives 0, and z = -10 or any z
    // above 0 gives -1.
    for (int i = 0; i + 1 < table.count; ++i) {
        if (table.rows[i].top >= z && z > table.rows[i + 1].top) return i;
    }
    return -1;
}

// Splits layer i at z; a clay layer gets the cohesion at z on both sides.
void split_at(LayerTable& table, int i, double z, double z_ref) {
    // A level already at the layer's top needs no new row.
    if (std::fabs(table.rows[i].top - z) < kBoundaryTolerance) return;
    open_row(table, i + 1);
    table.rows[i + 1] = table.rows[i];
    table.rows[i + 1].top = z;
    // Cohesive here means a friction angle below kBoundaryTolerance. The cohesion comes from the
    // row's own C0 and K, so both halves agree at z.
    if (table.rows[i].friction_angle < kBoundaryTolerance) {
        const double c = round_dec(cohesion_at(table.rows[i], z_ref, z), 3);
        table.rows[i].cohesion_bottom = c;
        table.rows[i + 1].cohesion_top = c;
    }
}

} // namespace

LayerTable land_layer_table(const InputRecord& input) {
    return table_of(input.land_layers, input.land_layer_count);
}

LayerTable sea_layer_table(const InputRecord& input) {
    return table_of(input.sea_layers, input.sea_layer_count);
}

double cohesion_at(const SoilLayerRow& row, double z_ref, double z) {
    // Example: C0 20, K 2, z_ref 0 and z -5 give 20 + 2 x 5 = 30.
    return row.cohesion + row.cohesion_increase * (z_ref - z);
}

void append_bottom_row(LayerTable& table, double lower_limit) {
    if (table.count >= kLayerRoom) stop_table_full();
    // Only the top of the closing row is used, as the bottom of the last layer.
    table.rows[table.count] = SoilLayerRow{};
    table.rows[table.count].top = lower_limit;
    ++table.count;
}

void append_bottom_rows(LayerTable& land, LayerTable& sea, double lower_limit) {
    append_bottom_row(land, lower_limit);
    append_bottom_row(sea, lower_limit);
}

int find_level(const LayerTable& table, double level) {
    for (int i = 0; i < table.count; ++i) {
        if (std::fabs(table.rows[i].top - level) < kBoundaryTolerance) return i;
    }
    return -1;
}

namespace {

// The stop's message, then the naming on a line of its own when there is one.
[[noreturn]] void stop_naming(ErrorCode code, const std::string& naming) {
    stop_with_naming(error_message(code), naming);
}

} // namespace

int split_land_layers(LayerTable& land, double z, int kind, double z_ref,
                      const std::string& naming) {
    const int i = layer_holding(land, z);
    // Each named kind stops without returning, so no case falls through; any other kind, such as
    // kSplitSeabedMinus10, returns -1.
    if (i < 0) {
        switch (kind) {
        case kSplitSeabed:
            stop_naming(ErrorCode::NoSeabedInLand, naming);
        case kSplitResidualWater:
            stop_naming(ErrorCode::NoResidualWaterInLand, naming);
        case kSplitGroundCrown:
            stop_naming(ErrorCode::NoGroundCrownInLand, naming);
        case kSplitSuperstructureCrown:
            stop_naming(ErrorCode::NoSuperstructureCrownInLand, naming);
        default:
            return -1;
        }
    }
    // A sandy layer gets no boundary at the seabed minus 10 m, and the call still reports success.
    if (kind == kSplitSeabedMinus10 && is_sand(land.rows[i])) return 0;
    split_at(land, i, z, z_ref);
    return 0;
}

int split_sea_layers(LayerTable& sea, double z, int kind, double z_ref, const std::string& naming) {
    const int i = layer_holding(sea, z);
    if (i < 0) {
        if (kind == kSplitSeaSeabed) stop_naming(ErrorCode::NoSeabedInSea, naming);
        return -1;
    }
    split_at(sea, i, z, z_ref);
    return 0;
}

void cohesion_at_layer_bounds(LayerTable& table, double z_ref, const CohesionNaming& naming) {
    for (int i = 0; i + 1 < table.count; ++i) {
        SoilLayerRow& row = table.rows[i];
        if (is_sand(row)) continue;
        const double top = cohesion_at(row, z_ref, row.top);
        const double bottom = cohesion_at(row, z_ref, table.rows[i + 1].top);
        // When both ends are negative, the naming reports the top. The stored values come from C0
        // and K again, so they match those split_at set earlier.
        if (top < 0.0 || bottom < 0.0) {
            const bool at_top = top < 0.0;
            std::string text = error_message(ErrorCode::NegativeCohesion);
            if (naming)
                text +=
                    "\n" + naming((row.top + table.rows[i + 1].top) / 2.0,
                                  at_top ? row.top : table.rows[i + 1].top, at_top ? top : bottom);
            stop_with_error(text);
        }
        row.cohesion_top = round_dec(top, 3);
        row.cohesion_bottom = round_dec(bottom, 3);
    }
}

void derive_sea_n_values(LayerTable& table, EmbedmentMethod method, double z_ref, double n_factor,
                         const ResistanceNaming& naming) {
    // The naming line receives the level midway between the layer's top and the next row's top.
    const auto stop_naming = [&](ErrorCode code, int i, bool derived_n) {
        std::string text = error_message(code);
        if (naming)
            text += "\n" + naming((table.rows[i].top + table.rows[i + 1].top) / 2.0, derived_n);
        stop_with_error(text);
    };
    // These methods take one lateral-resistance constant per side.
    if (is_curve_method(method)) return;
    for (int i = 0; i + 1 < table.count; ++i) {
        SoilLayerRow& row = table.rows[i];
        // Rows with a Given option keep their N and constant and only face the constant check
        // below. Other rows that are sandy or already have a positive N skip that check as well.
        if (row.resistance_option != LayerKhOption::Given) {
            if (is_sand(row) || row.n_value > 0.0) continue;
            row.n_value = n_value_from_cohesion(row.cohesion, row.cohesion_increase, row.top,
                                                table.rows[i + 1].top, z_ref, n_factor);
            if (row.n_value <= 0.0) stop_naming(ErrorCode::DerivedNZero, i, true);
            row.n_from_cohesion = 1;
            // An option other than the three listed leaves the row's constant as it was, for the
            // check below to judge.
            switch (row.resistance_option) {
            case LayerKhOption::LinearInN:
                row.kh = round_dec(kh_linear_in_n(row.n_value), 1);
                break;
            case LayerKhOption::ChartFirstLine:
                row.kh = kh_from_n(kKhLineFirst, row.n_value, round_dec);
                break;
            case LayerKhOption::ChartThirdLine:
                row.kh = kh_from_n(kKhLineLast, row.n_value, round_dec);
                break;
            default:
                break;
            }
        }
        if (row.kh <= 0.0) stop_naming(ErrorCode::KhZero, i, false);
    }
}

void insert_fill_layers(LayerTable& land, const InputRecord& input) {
    if (input.swdat.ground_shape != GroundShape::Straight) {
        // Each fill is opened at index f, so the fills keep their input order above the soil
        // layers; at most kMaxFillRows are taken.
        for (int f = 0; f < input.fill_count && f < kMaxFillRows; ++f) {
            open_row(land, f);
            SoilLayerRow fill;
            fill.top = input.fills[f].top;
            fill.wet_weight = input.fills[f].wet_weight;
            fill.submerged_weight = input.fills[f].submerged_weight;
            fill.saturated_weight = input.fills[f].saturated_weight;
            // With a Given option and a constant of 1, fill rows derive nothing in
            // derive_sea_n_values and pass its constant check.
            fill.resistance_option = LayerKhOption::Given;
            fill.n_value = 1.0;
            fill.kh = 1.0;
            land.rows[f] = fill;
        }
    }
    // Runs for every ground shape, after the fills, so the first fill or, without fills, the first
    // soil layer gets kTopOfLandTable as its top.
    if (land.count > 0) land.rows[0].top = kTopOfLandTable;
}

void check_layer_tops_fall(const InputRecord& input) {
    const double lower_limit = input.joken.soil_bottom;
    // The land side is checked first, so when both sides are out of order only the land side is
    // reported.
    if (!tops_fall(input.land_layers, input.land_layer_count, lower_limit)) {
        stop_with_error(std::string(error_message(ErrorCode::LandLayerOrder)) + "\n" +
                        layer_order_naming(input, LayerSide::Land));
    }
    if (!tops_fall(input.sea_layers, input.sea_layer_count, lower_limit)) {
        stop_with_error(std::string(error_message(ErrorCode::SeaLayerOrder)) + "\n" +
                        layer_order_naming(input, LayerSide::Sea));
    }
}

} // namespace wtn
