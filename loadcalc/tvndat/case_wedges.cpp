/*
 * For each land-side layer from the ground crown to the last layer, computes the failure angles,
 * the wedge angles and the wedge surcharges at the top and bottom of the layer, for the normal or
 * the seismic load case. Everything is written into model.land_calc, and wedge_angles[i] is filled
 * for layers crown..i before wedge_surcharge is called for layer i. The seismic case runs in
 * order: it first iterates each layer's bottom surcharge until it settles, then takes the final
 * seismic coefficients from those surcharges, then the failure angles, then the sea-side
 * coefficients. Under the at-seabed surcharge mode, every layer takes the bottom wedge of the
 * layer just above the seabed.
 */
#include "case_wedges.h"

#include "angles.h"
#include "failure_angles.h"
#include "layer_stop_texts.h"
#include "seismic_coefficients.h"
#include "trial_wedge.h"
#include "wall_codes.h"

#include <cmath>

namespace wtn {
namespace {

// The last layer of the land-side table (the closing row holds no layer).
int last_layer(const LoadModel& model) {
    // With land_count rows the last index is land_count-1, and that is the closing row. For
    // example, 5 rows give indices 0..4 with the closing row at 4, so the last layer is 3.
    return model.land_count - 2;
}

// With the surcharge taken at the seabed, every layer from the crown takes
// the bottom wedge of the layer just above the seabed, top and bottom alike.
void copy_seabed_wedge(LoadModel& model, const InputRecord& input) {
    if (input.swdat.surcharge_mode != SurchargeMode::AtSeabedForAllLayers) return;
    const int above_seabed = model.index.land_seabed - 1;
    // When the seabed index is at or above the crown there is no layer to copy from. For example,
    // crown 2 and seabed 2 give above_seabed 1, so nothing changes.
    if (above_seabed < model.index.ground_crown) return;
    const WedgeValues v = wedge_bottom_of(model.land_calc[above_seabed]);
    for (int i = model.index.ground_crown; i <= last_layer(model); ++i) {
        set_wedge_top(model.land_calc[i], v);
        set_wedge_bottom(model.land_calc[i], v);
    }
}

} // namespace

// Builds the naming used if the Okabe retry stops. The level is the layer bottom (top minus
// thickness) or the top; for example, top 3.0 and thickness 1.5 give 1.5. input is captured by
// reference, so the callable must not outlive it; the other values are copied.
StopNaming clay_naming(const LoadModel& model, const InputRecord& input,
                       const CustomisationValues& custom, int i, bool bottom) {
    const LandLayerCalc& c = model.land_calc[i];
    const double level = bottom ? c.top - c.thickness : c.top;
    const double cohesion = bottom ? c.cohesion_bottom : c.cohesion_top;
    const double inside = land_row_inside(model, i);
    const double angle = custom.clay_failure_angle_seismic;
    return [&input, inside, level, cohesion, angle] {
        return clay_angle_naming(input, LayerSide::Land, inside, level, cohesion, angle);
    };
}

double clay_angle_with_retry(const InputRecord& input, double sigma, double q, double c,
                             double theta, const StopNaming& naming) {
    // The ordinary formula is tried first. A negative angle is retried with the Okabe formula only
    // when the input switch is On; otherwise the negative angle is returned as it is.
    double a = clay_failure_angle(sigma, q, c, theta, kOrdinaryClayFormula);
    if (a < 0.0 && input.nir_t.okabe_when_negative == OkabeWhenNegative::On)
        a = clay_failure_angle(sigma, q, c, theta, kOkabeFormula, naming);
    return a;
}

void normal_case_wedges(LoadModel& model, const InputRecord& input,
                        const CustomisationValues& custom, int load_case) {
    // Both case functions return on the other case, so a caller may call both for either load
    // case.
    if (load_case != kNormalCase) return;
    const int crown = model.index.ground_crown;
    for (int i = crown; i <= last_layer(model); ++i) {
        LandLayerCalc& c = model.land_calc[i];
        // For straight ground, the input's normal surcharge is used, all angles are zero, and no
        // wedge surcharge is computed.
        if (input.swdat.ground_shape == GroundShape::Straight) {
            c.surcharge_top = c.surcharge_bottom = input.joken.surcharge_normal;
            c.failure_top = c.failure_bottom = c.wedge_angle = 0.0;
            continue;
        }
        // Sand takes its angle with the seismic term 0. Clay takes the customised normal angle,
        // given in degrees.
        const double omega =
            is_sand(model.land.rows[i])
                ? sand_failure_angle(c.beta, c.phi, c.delta_normal, c.psi, 0.0, kActive)
                : to_radians(custom.clay_failure_angle_normal);
        // The same omega is kept to seconds as the wedge angle and to a tenth of a degree as the
        // failure angles.
        c.wedge_angle = round_angle(omega, kRoundToSeconds);
        c.failure_top = c.failure_bottom = round_angle(omega, kRoundToTenthDegree);
        // Column i takes each layer's own wedge angle for every layer from the crown to i. Layers
        // above i were set in earlier passes, so the loop must run from the top down.
        for (int j = crown; j <= i; ++j)
            model.land_calc[j].wedge_angles[i] = model.land_calc[j].wedge_angle;
        set_wedge_top(c, wedge_surcharge(model, input, i, false, kNormalCase));
        set_wedge_bottom(c, wedge_surcharge(model, input, i, true, kNormalCase));
    }
    // Here the copy happens only for an embankment. The seismic path copies for any shape that is
    // not straight.
    if (input.swdat.ground_shape == GroundShape::Embankment) copy_seabed_wedge(model, input);
}

void seismic_wedge_iteration(LoadModel& model, const InputRecord& input,
                             const CustomisationValues& custom) {
    const int crown = model.index.ground_crown;
    if (input.swdat.ground_shape == GroundShape::Straight) {
        for (int i = crown; i <= last_layer(model); ++i) {
            model.land_calc[i].surcharge_top = model.land_calc[i].surcharge_bottom =
                input.joken.surcharge_seismic;
        }
        return;
    }
    const double zeta_seismic = to_radians(custom.clay_failure_angle_seismic);
    for (int i = crown; i <= last_layer(model); ++i) {
        const WedgeValues top = wedge_surcharge(model, input, i, false, kSeismicCase);
        // Fixed-point iteration on the bottom surcharge q. Each round recomputes the angles of
        // layers crown..i with coefficients at q, then the bottom surcharge. It stops when the
        // change falls below the tolerance or after the round limit, keeping the last bottom.
        double q = kWedgeIterationStart;
        WedgeValues bottom;
        for (int round = 0; round < kWedgeIterationRounds; ++round) {
            for (int r = crown; r <= i; ++r) {
                LandLayerCalc& c = model.land_calc[r];
                const LayerCoefficients k =
                    land_seismic_coefficients(model, input, custom, r, false, q, q);
                if (is_sand(model.land.rows[r])) {
                    // Sand uses only the bottom seismic angle. Clay averages the top and bottom
                    // angles against the customised seismic angle.
                    c.wedge_angles[i] =
                        round_angle(sand_failure_angle(c.beta, c.phi, c.delta_seismic, c.psi,
                                                       k.theta_bottom, kActive),
                                    kRoundToSeconds);
                } else {
                    const double a_top = round_angle(
                        clay_angle_with_retry(input, c.sigma_top, q, c.cohesion_top, k.theta_top,
                                              clay_naming(model, input, custom, r, false)),
                        kRoundToSeconds);
                    const double a_bottom =
                        round_angle(clay_angle_with_retry(
                                        input, c.sigma_bottom, q, c.cohesion_bottom, k.theta_bottom,
                                        clay_naming(model, input, custom, r, true)),
                                    kRoundToSeconds);
                    c.wedge_angles[i] = mean_clay_angle(a_top, a_bottom, zeta_seismic).angle;
                }
            }
            bottom = wedge_surcharge(model, input, i, true, kSeismicCase);
            // The comparison uses the q of this round, before q is replaced.
            const bool settled = std::fabs(q - bottom.surcharge) < kWedgeIterationTolerance;
            q = bottom.surcharge;
            if (settled) break;
        }
        // The top surcharge is computed once, before the iteration. The bottom one comes from the
        // last round.
        set_wedge_top(model.land_calc[i], top);
        set_wedge_bottom(model.land_calc[i], bottom);
    }
    copy_seabed_wedge(model, input);
}

void seismic_failure_angles(LoadModel& model, const InputRecord& input,
                            const CustomisationValues& custom, int i) {
    LandLayerCalc& c = model.land_calc[i];
    if (is_sand(model.land.rows[i])) {
        // Sand failure angles are rounded to a tenth of a degree, and its wedge angle is the
        // bottom one kept to seconds. Clay failure angles are rounded to seconds.
        c.failure_top = round_angle(
            sand_failure_angle(c.beta, c.phi, c.delta_seismic, c.psi, c.theta_top, kActive),
            kRoundToTenthDegree);
        c.failure_bottom = round_angle(
            sand_failure_angle(c.beta, c.phi, c.delta_seismic, c.psi, c.theta_bottom, kActive),
            kRoundToTenthDegree);
        c.wedge_angle = round_angle(c.failure_bottom, kRoundToSeconds);
        return;
    }
    c.failure_top =
        round_angle(clay_angle_with_retry(input, c.sigma_top, c.surcharge_top, c.cohesion_top,
                                          c.theta_top, clay_naming(model, input, custom, i, false)),
                    kRoundToSeconds);
    c.failure_bottom = round_angle(
        clay_angle_with_retry(input, c.sigma_bottom, c.surcharge_bottom, c.cohesion_bottom,
                              c.theta_bottom, clay_naming(model, input, custom, i, true)),
        kRoundToSeconds);
    const MeanClayAngle mean = mean_clay_angle(c.failure_top, c.failure_bottom,
                                               to_radians(custom.clay_failure_angle_seismic));
    c.wedge_angle = mean.angle;
    // mean_case is set only for clay; a sand layer leaves it as it was.
    c.mean_case = mean.mean_case;
}

void seismic_case_wedges(LoadModel& model, const InputRecord& input,
                         const CustomisationValues& custom, int load_case) {
    if (load_case != kSeismicCase) return;
    // The iteration sets surcharge_top and surcharge_bottom, which the final coefficients below
    // need. The theta values must be stored before seismic_failure_angles, which reads them.
    seismic_wedge_iteration(model, input, custom);
    for (int i = model.index.ground_crown; i <= last_layer(model); ++i) {
        LandLayerCalc& c = model.land_calc[i];
        const LayerCoefficients k = land_seismic_coefficients(model, input, custom, i, true,
                                                              c.surcharge_top, c.surcharge_bottom);
        c.k_top = k.k_top;
        c.k_bottom = k.k_bottom;
        c.k_kind_top = k.kind_top;
        c.k_kind_bottom = k.kind_bottom;
        c.theta_top = k.theta_top;
        c.theta_bottom = k.theta_bottom;
        seismic_failure_angles(model, input, custom, i);
    }
    // Sea-side coefficients follow once every land layer is done.
    sea_seismic_coefficients(model, input, custom);
}

} // namespace wtn
