/*
 * Derives the seismic coefficient and seismic angle of each calculation row on land and sea. Rows
 * above the residual water level index (land) or the LWL index (sea) take the design coefficient.
 * Lower rows take an apparent coefficient, either given or computed by one of three formulas
 * chosen by input.neire.apparent_rule. Land rows are computed on request and rounded to 4
 * decimals, with clay below the seabed set to 0. Sea rows are filled in place in model.sea_calc,
 * rounded by the customisation rule, with their angles rounded to a tenth of a degree.
 * sea_seismic_source reports which rule produced a sea coefficient.
 */
#include "seismic_coefficients.h"

#include "angles.h"
#include "error_messages.h"
#include "layer_stop_texts.h"
#include "load_records.h"
#include "rounding.h"
#include "site_water.h"
#include "wall_codes.h"

#include <cmath>

namespace wtn {
namespace {

// Below this overburden the point counts as a crown point, and the fallback replaces the formula
// that uses sigma.
constexpr double kSmallestOverburden = 0.00001;

const char* const kAraiYokoiNoWeight = "(ERROR)-見かけの震度(荒井・横井の提案式)の計算で分母が 0.0 "
                                       "になりました.土層の単位体積重量を確認して下さい.";

// Sea-side apparent coefficients are rounded to 0.05 or to 2 decimals.
double round_sea_coefficient(double k, const CustomisationValues& custom) {
    // Rules other than HalfUp round to the nearest 0.05 by rounding 2k to one decimal and halving:
    // k = 0.237 gives 0.474, then 0.5, then 0.25. HalfUp would give 0.24.
    if (custom.apparent_rounding_rule != SeismicRounding::HalfUp)
        return round_dec(2.0 * k, 1) / 2.0;
    return round_dec(k, 2);
}

} // namespace

double seismic_angle(double k) {
    // The angle is atan(k), rounded to whole seconds; k = 0 gives 0.
    return round_angle(std::atan(k), kRoundToSeconds);
}

double apparent_k_general(double gamma_sat, double k, const StopNaming& naming) {
    // The saturated weight must exceed kSoilWaterUnitWeight, and the negated test also stops on
    // NaN. A saturated weight twice that constant gives 2k.
    if (!(gamma_sat > kSoilWaterUnitWeight))
        stop_with_naming(error_message(ErrorCode::BuoyantWeight), naming);
    return gamma_sat / (gamma_sat - kSoilWaterUnitWeight) * k;
}

double apparent_k_niken(double sigma, double h_w, double q, double gamma_sat, bool sea, double k,
                        double water_weight, CrownApparentRule crown_rule,
                        const StopNaming& naming) {
    if (sigma < kSmallestOverburden) {
        // At a crown point, sea rows and the SubmergedFormula rule use the general formula, while
        // land rows under other rules keep k unchanged.
        if (sea || crown_rule == CrownApparentRule::SubmergedFormula)
            return apparent_k_general(gamma_sat, k, naming);
        return k;
    }
    // With sigma 50, water_weight x h_w 30 and q 20 this gives 100 / 70 x k, about 1.43k.
    return (sigma + water_weight * h_w + q) / (sigma + q) * k;
}

double apparent_k_arai_yokoi(double s_wet, double s_sat, double s_used, double q, double h,
                             double gamma_sat, double gamma_used, double k,
                             const StopNaming& naming) {
    const double denominator = 2.0 * (s_wet + s_used + q) + gamma_used * h;
    // Only an exactly zero denominator stops; a negative one passes through.
    if (denominator == 0.0) stop_with_naming(kAraiYokoiNoWeight, naming);
    return (2.0 * (s_wet + s_sat + q) + gamma_sat * h) / denominator * k;
}

bool air_at_rwl(const LoadModel& model, const InputRecord& input, int i) {
    return i == model.index.residual_water &&
           input.swdat.residual_level_seismic == LevelSeismicRule::AirBothSides;
}

bool air_at_lwl(const LoadModel& model, const InputRecord& input, int j) {
    return j == model.index.lwl && input.swdat.lwl_seismic == LevelSeismicRule::AirBothSides;
}

// Mirrors the branches where clay_active_pressure keeps the ordinary formula, since that formula
// has no seismic term. The point must lie strictly below the seabed and either be at least
// kSeismicFormulaDepth below it, or be a bottom point under interpolation. Sand rows never
// qualify.
bool clay_below_seabed(const LoadModel& model, const InputRecord& input, int i, bool bottom) {
    if (is_sand(model.land.rows[i])) return false;
    const LandLayerCalc& c = model.land_calc[i];
    const double point = bottom ? c.top - c.thickness : c.top;
    const double seabed = input.joken.design_seabed;
    if (!(point < seabed)) return false;
    return point <= seabed - kSeismicFormulaDepth ||
           (bottom &&
            input.swdat.earth_pressure_method == EarthPressureMethod::InterpolatedBelowSeabed);
}

LayerCoefficients land_seismic_coefficients(const LoadModel& model, const InputRecord& input,
                                            const CustomisationValues& custom, int i, bool round_q,
                                            double q_top, double q_bottom) {
    const double k = input.neire.seismic_coefficient;
    const LandLayerCalc& c = model.land_calc[i];
    // Surcharges rounded here reach only the Niken and Arai-Yokoi formulas.
    if (round_q) {
        q_top = round_dec(q_top, 2);
        q_bottom = round_dec(q_bottom, 2);
    }
    const double inside = land_row_inside(model, i);
    // The naming is built only if a formula stops, from a level inside the row.
    const StopNaming buoyancy = [&] { return buoyancy_naming(input, LayerSide::Land, inside); };
    LayerCoefficients r;
    if (i < model.index.residual_water) {
        r.k_top = r.k_bottom = k;
    } else {
        r.kind_top = r.kind_bottom = kApparentCoefficient;
        switch (input.neire.apparent_rule) {
        case ApparentSeismicRule::Given:
            r.k_top = r.k_bottom = input.neire.apparent_coefficient;
            break;
        case ApparentSeismicRule::GeneralFormula:
            r.k_top = r.k_bottom =
                round_dec(apparent_k_general(c.saturated_weight, k, buoyancy), 4);
            break;
        case ApparentSeismicRule::Niken: {
            const double w = input.joken.water_weight;
            const auto rule = custom.apparent_crown_rule;
            r.k_top = round_dec(apparent_k_niken(c.sigma_top, c.water_height_top, q_top,
                                                 c.saturated_weight, false, k, w, rule, buoyancy),
                                4);
            r.k_bottom =
                round_dec(apparent_k_niken(c.sigma_bottom, c.water_height_bottom, q_bottom,
                                           c.saturated_weight, false, k, w, rule, buoyancy),
                          4);
            break;
        }
        case ApparentSeismicRule::AraiYokoi:
            // Arai-Yokoi uses the bottom surcharge and the whole-layer overburdens, so top and
            // bottom share one value.
            r.k_bottom =
                round_dec(apparent_k_arai_yokoi(
                              c.wet_overburden, c.saturated_overburden, c.used_overburden, q_bottom,
                              c.thickness, c.saturated_weight, c.unit_weight, k,
                              [&] { return weightless_naming(input, LayerSide::Land, inside); }),
                          4);
            r.k_top = r.k_bottom;
            break;
        default:
            break;
        }
    }
    // At the residual water row under the air rule only the top point is in air, while the bottom
    // keeps its apparent coefficient.
    if (air_at_rwl(model, input, i)) {
        r.k_top = k;
        r.kind_top = kCoefficientInAir;
    }
    // Applied after the air override, so a clay point below the seabed ends with 0 at either
    // point.
    if (clay_below_seabed(model, input, i, false)) r.k_top = 0.0;
    if (clay_below_seabed(model, input, i, true)) r.k_bottom = 0.0;
    r.theta_top = seismic_angle(r.k_top);
    r.theta_bottom = seismic_angle(r.k_bottom);
    return r;
}

void sea_seismic_coefficients(LoadModel& model, const InputRecord& input,
                              const CustomisationValues& custom) {
    const double k = input.neire.seismic_coefficient;
    const double w = input.joken.water_weight;
    // Starts at the seabed row and stops before the last row, which gets no coefficients here. A
    // negative seabed index processes nothing.
    for (int j = model.index.sea_seabed; j >= 0 && j + 1 < model.sea_count; ++j) {
        SeaLayerCalc& c = model.sea_calc[j];
        const double inside = sea_row_inside(model, j);
        const StopNaming buoyancy = [&] { return buoyancy_naming(input, LayerSide::Sea, inside); };
        if (j < model.index.lwl) {
            c.k_top = c.k_bottom = k;
        } else {
            switch (input.neire.apparent_rule) {
            case ApparentSeismicRule::Given:
                c.k_top = c.k_bottom = input.neire.apparent_coefficient;
                break;
            case ApparentSeismicRule::GeneralFormula:
                c.k_top = c.k_bottom = round_sea_coefficient(
                    apparent_k_general(c.saturated_weight, k, buoyancy), custom);
                break;
            case ApparentSeismicRule::Niken:
                // The sea side passes no surcharge and always falls back to the general formula at
                // a crown point.
                c.k_top = round_sea_coefficient(
                    apparent_k_niken(c.sigma_top, c.water_height_top, 0.0, c.saturated_weight, true,
                                     k, w, CrownApparentRule::SubmergedFormula, buoyancy),
                    custom);
                c.k_bottom = round_sea_coefficient(
                    apparent_k_niken(c.sigma_bottom, c.water_height_bottom, 0.0, c.saturated_weight,
                                     true, k, w, CrownApparentRule::SubmergedFormula, buoyancy),
                    custom);
                break;
            case ApparentSeismicRule::AraiYokoi:
                c.k_top = c.k_bottom = round_sea_coefficient(
                    apparent_k_arai_yokoi(
                        c.wet_overburden, c.saturated_overburden, c.used_overburden, 0.0,
                        c.thickness, c.saturated_weight, c.unit_weight, k,
                        [&] { return weightless_naming(input, LayerSide::Sea, inside); }),
                    custom);
                break;
            default:
                break;
            }
        }
        // The in-air value at the LWL row is k itself, not rounded by the sea rule.
        if (air_at_lwl(model, input, j)) c.k_top = k;
        // The angle is rounded to seconds by seismic_angle and then again to a tenth of a degree.
        c.theta_top = round_angle(seismic_angle(c.k_top), kRoundToTenthDegree);
        c.theta_bottom = round_angle(seismic_angle(c.k_bottom), kRoundToTenthDegree);
    }
}

SeismicAngleSource sea_seismic_source(const LoadModel& model, const InputRecord& input, int j,
                                      bool top) {
    const SeaLayerCalc& c = model.sea_calc[j];
    SeismicAngleSource source;
    source.coefficient = top ? c.k_top : c.k_bottom;
    // Repeats the choice made in sea_seismic_coefficients, so the rule named matches the one that
    // produced the coefficient.
    if (j < model.index.lwl || (top && air_at_lwl(model, input, j)))
        source.rule = "設計震度";
    else
        source.rule = "見かけの震度、" + printed_label(input.neire.apparent_rule);
    return source;
}

} // namespace wtn
