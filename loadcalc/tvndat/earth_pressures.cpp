/*
 * Computes, for the current load case, the active earth-pressure intensities on the land side and
 * the passive ones on the sea side, together with the failure angles at each layer's top and
 * bottom. active_pressures reads the surcharges and k' values stored by the wedge stage and turns
 * each k' into a seismic angle with pressure_theta. It then treats sand through Coulomb
 * coefficients and clay through the clay failure angle and clay_active_pressure. A clay bottom may
 * be computed at the seabed minus 10 m and then corrected by interpolate_to_seabed_minus_10.
 * passive_pressures takes the sea-side thetas stored in the model and uses the negated seabed
 * angle.
 */
#include "earth_pressures.h"

#include "angles.h"
#include "case_wedges.h"
#include "failure_angles.h"
#include "layer_stop_texts.h"
#include "pressure_formulas.h"
#include "rounding.h"
#include "seismic_coefficients.h"
#include "wall_codes.h"

#include <cmath>

namespace wtn {
namespace {

// Bundles the formula switches, the pressure method and the consolidation factor that
// clay_active_pressure needs; it is built once per call of active_pressures.
ClayActiveOptions clay_options(const InputRecord& input, const CustomisationValues& custom,
                               int load_case) {
    ClayActiveOptions o;
    o.load_case = load_case;
    o.normal_formula_switch = input.nir_t.clay_normal_formula;
    o.seismic_formula_switch = input.swdat.clay_seismic_formula;
    o.pressure_method = input.swdat.earth_pressure_method;
    o.consolidation = custom.consolidation_factor;
    return o;
}

// Failure angle of clay at an active point: the ordinary formula, else
// Okabe's when allowed, else the customised angle of the seismic case.
double clay_active_angle(const InputRecord& input, const CustomisationValues& custom, double sigma,
                         double q, double c, double theta, const StopNaming& naming) {
    // A negative result is either kNoClayAngle (no cohesion) or the negative root itself, and both
    // send the point to the fallbacks; with Okabe off, the customised angle is converted from
    // degrees.
    const double zeta = clay_failure_angle(sigma, q, c, theta, kOrdinaryClayFormula);
    if (zeta >= 0.0) return zeta;
    if (input.nir_t.okabe_when_negative == OkabeWhenNegative::On)
        return clay_failure_angle(sigma, q, c, theta, kOkabeFormula, naming);
    return to_radians(custom.clay_failure_angle_seismic);
}

} // namespace

double pressure_theta(const InputRecord& input, const CustomisationValues& custom, int load_case,
                      double k, int kind) {
    // In the normal case theta is 0 whatever k is.
    if (load_case == kNormalCase) return 0.0;
    if (kind == kApparentCoefficient && input.neire.apparent_rule != ApparentSeismicRule::Given) {
        // Example: a computed apparent k of 0.137 becomes round_dec(0.274, 1) / 2 = 0.15 under
        // stepped rounding, or 0.14 under half-up; atan(0.15) is about 8.53 degrees, which is kept
        // as 8.5.
        const bool to_steps = custom.apparent_rounding_rule != SeismicRounding::HalfUp;
        k = to_steps ? round_dec(2.0 * k, 1) / 2.0 : round_dec(k, 2);
    }
    return round_angle(std::atan(k), kRoundToTenthDegree);
}

void active_pressures(LoadModel& model, const InputRecord& input, const CustomisationValues& custom,
                      int load_case) {
    const double seabed = input.joken.design_seabed;
    const ClayActiveOptions options = clay_options(input, custom, load_case);
    // A crown index of -1 skips the loop. The last row is never a layer, because row i's bottom is
    // row i + 1's top.
    for (int i = model.index.ground_crown; i >= 0 && i + 1 < model.land_count; ++i) {
        LandLayerCalc& c = model.land_calc[i];
        ActiveIntensityRow& row = model.active[i];
        const double delta = load_case == kNormalCase ? c.delta_normal : c.delta_seismic;
        const double theta_top = pressure_theta(input, custom, load_case, c.k_top, c.k_kind_top);
        const double theta_bottom =
            pressure_theta(input, custom, load_case, c.k_bottom, c.k_kind_bottom);
        // Surcharges are rounded to 0.01 kN/m2 first, so the failure angle and the intensity of a
        // point see the same q.
        const double q_top = round_dec(c.surcharge_top, 2);
        const double q_bottom = round_dec(c.surcharge_bottom, 2);
        // Resetting these each case keeps a sand row, or a clay row outside the -10 m band, from
        // carrying values from an earlier case.
        c.bottom_at_minus10 = 0;
        row.formula1_top = row.formula1_bottom = row.formula2_top = row.formula2_bottom = 0.0;
        row.k_top = row.k_bottom = 0.0;

        // For sand, the angle and the coefficient are taken separately at top and bottom because
        // theta and q can differ there; formula1 and formula2 stay 0.
        if (is_sand(model.land.rows[i])) {
            c.failure_top =
                round_angle(sand_failure_angle(c.beta, c.phi, delta, c.psi, theta_top, kActive),
                            kRoundToTenthDegree);
            row.k_top = active_coefficient(c.beta, c.phi, delta, c.psi, theta_top);
            row.active_top = sand_pressure(row.k_top, c.sigma_top, q_top, c.psi, c.beta);
            c.failure_bottom =
                round_angle(sand_failure_angle(c.beta, c.phi, delta, c.psi, theta_bottom, kActive),
                            kRoundToTenthDegree);
            row.k_bottom = active_coefficient(c.beta, c.phi, delta, c.psi, theta_bottom);
            row.active_bottom =
                sand_pressure(row.k_bottom, c.sigma_bottom, q_bottom, c.psi, c.beta);
            continue;
        }

        const StopNaming top_naming = clay_naming(model, input, custom, i, false);
        const StopNaming bottom_naming = clay_naming(model, input, custom, i, true);
        c.failure_top = round_angle(clay_active_angle(input, custom, c.sigma_top, q_top,
                                                      c.cohesion_top, theta_top, top_naming),
                                    kRoundToTenthDegree);
        const ClayActiveResult top =
            clay_active_pressure(options, seabed - c.top, c.sigma_top, q_top, c.cohesion_top,
                                 c.failure_top, theta_top, false, top_naming);
        c.failure_bottom =
            round_angle(clay_active_angle(input, custom, c.sigma_bottom, q_bottom,
                                          c.cohesion_bottom, theta_bottom, bottom_naming),
                        kRoundToTenthDegree);
        // In the seismic case under the interpolation method, a clay layer whose top lies within
        // 10 m below the seabed gets its bottom pressure from the overburden and cohesion at the
        // seabed minus 10 m, while the depth passed is still that of its real bottom;
        // bottom_at_minus10 records this.
        double sigma = c.sigma_bottom;
        double cohesion = c.cohesion_bottom;
        if (load_case == kSeismicCase &&
            input.swdat.earth_pressure_method == EarthPressureMethod::InterpolatedBelowSeabed &&
            c.top <= seabed && c.top > seabed - kSeismicFormulaDepth) {
            sigma = c.sigma_minus10;
            cohesion = c.cohesion_minus10;
            c.bottom_at_minus10 = 1;
        }
        const ClayActiveResult bottom =
            clay_active_pressure(options, seabed - (c.top - c.thickness), sigma, q_bottom, cohesion,
                                 c.failure_bottom, theta_bottom, true, bottom_naming);
        row.formula1_top = top.formula1;
        row.formula2_top = top.formula2;
        row.active_top = top.adopted;
        row.formula1_bottom = bottom.formula1;
        row.formula2_bottom = bottom.formula2;
        row.active_bottom = bottom.adopted;
        // The interpolation corrects only the adopted bottom intensity; formula1 and formula2 keep
        // their uncorrected values.
        interpolate_to_seabed_minus_10(input, load_case, c.top, c.thickness, row.active_top,
                                       row.active_bottom);
    }
}

void interpolate_to_seabed_minus_10(const InputRecord& input, int load_case, double top, double h,
                                    double p_top, double& p_bottom) {
    if (load_case != kSeismicCase) return;
    const double seabed = input.joken.design_seabed;
    const double minus10 = seabed - kSeismicFormulaDepth;
    const double bottom = top - h;
    // Layers ending at or above the seabed, within kBoundaryTolerance, are left unchanged.
    if (std::fabs(bottom - seabed) < kBoundaryTolerance || bottom > seabed) return;
    // Example: seabed -5, so minus10 is -15; a layer with top -7 and h 4 ends at -11. With p_top
    // 20 and 36 computed at -15, the bottom becomes 20 + 4 * 16 / 8 = 28.
    if (bottom > minus10) {
        if (input.swdat.earth_pressure_method != EarthPressureMethod::InterpolatedBelowSeabed)
            return;
        p_bottom = round_dec(p_top + h * (p_bottom - p_top) / (top - minus10), 3);
    }
    // Reached for bottoms at or below the seabed minus 10 m under any method, and for bottoms
    // between the seabed and that level only under the interpolation method.
    if (p_bottom < p_top) p_bottom = p_top;
}

void passive_pressures(LoadModel& model, const InputRecord& input, int load_case) {
    // Rows above the design seabed, and every row when its index is -1, are skipped.
    for (int j = model.index.sea_seabed; j >= 0 && j + 1 < model.sea_count; ++j) {
        SeaLayerCalc& c = model.sea_calc[j];
        PassiveIntensityRow& row = model.passive[j];
        const double delta = load_case == kNormalCase ? c.delta_normal : c.delta_seismic;
        const double theta_top = load_case == kNormalCase ? 0.0 : c.theta_top;
        const double theta_bottom = load_case == kNormalCase ? 0.0 : c.theta_bottom;
        // Sea-side clay takes a fixed 45 degree failure angle and no coefficient; its passive
        // pressure comes from the overburden, surcharge and cohesion alone.
        if (!is_sand(model.sea.rows[j])) {
            c.failure_top = c.failure_bottom = round_angle(kPi / 4.0, kRoundToTenthDegree);
            row.k_top = row.k_bottom = 0.0;
            row.passive_top = clay_passive_pressure(c.sigma_top, c.surcharge_top, c.cohesion_top);
            row.passive_bottom =
                clay_passive_pressure(c.sigma_bottom, c.surcharge_bottom, c.cohesion_bottom);
            continue;
        }
        // The seabed angle is negated because the passive form expects it so.
        c.failure_top =
            round_angle(sand_failure_angle(-c.beta, c.phi, delta, c.psi, theta_top, kPassive),
                        kRoundToTenthDegree);
        c.failure_bottom =
            round_angle(sand_failure_angle(-c.beta, c.phi, delta, c.psi, theta_bottom, kPassive),
                        kRoundToTenthDegree);
        const bool seismic = load_case != kNormalCase;
        // The seismic angle sources are passed only in the seismic case and nullptr otherwise; the
        // naming names the layer by its inside value and the case for a stop inside
        // passive_coefficient.
        const SeismicAngleSource top_source = sea_seismic_source(model, input, j, true);
        const SeismicAngleSource bottom_source = sea_seismic_source(model, input, j, false);
        const double inside = sea_row_inside(model, j);
        const StopNaming naming = [&] { return passive_naming(input, inside, seismic); };
        row.k_top = passive_coefficient(-c.beta, c.phi, delta, c.psi, theta_top,
                                        seismic ? &top_source : nullptr, naming);
        row.k_bottom = passive_coefficient(-c.beta, c.phi, delta, c.psi, theta_bottom,
                                           seismic ? &bottom_source : nullptr, naming);
        row.passive_top = sand_pressure(row.k_top, c.sigma_top, c.surcharge_top, c.psi, c.beta);
        row.passive_bottom =
            sand_pressure(row.k_bottom, c.sigma_bottom, c.surcharge_bottom, c.psi, c.beta);
    }
}

} // namespace wtn
