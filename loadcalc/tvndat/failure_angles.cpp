/*
 * Evaluates failure-plane angles in radians: Coulomb's sandy-soil plane for active or passive
 * pressure with a seismic angle, the clay failure angle by the ordinary formula or by Okabe's
 * formula, and the mean clay angle of a layer from the angles at its ends. In the sand form a
 * negative root raises a warning question and yields 0. The ordinary clay form hands negative
 * values back for the caller to resolve, while Okabe's form can stop the program, naming the
 * layer.
 */
#include "failure_angles.h"

#include "angles.h"
#include "error_messages.h"
#include "root_warnings.h"

#include <cmath>

namespace wtn {
namespace {

// Cohesion below this counts as none in both clay formulas.
constexpr double kSmallestCohesion = 0.00001;

const char* const kActiveRootWarning = "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
                                       "        主働崩壊角を0.0として計算を続行しますか？";
const char* const kPassiveRootWarning = "砂質土受働崩壊角計算式の√内が負の値になりました．\n\n"
                                        "        受働崩壊角を0.0として計算を続行しますか？";

const char* const kOkabeWithoutCohesion =
    "(ERROR)-粘性土の崩壊角の計算(岡部式)で粘着力Ｃと震度がともに 0.0 "
    "のため、崩壊角が求まりません.";

} // namespace

double sand_failure_angle(double beta, double phi, double delta, double psi, double theta,
                          bool passive) {
    double r = 0.0;
    double a = 0.0;
    if (passive) {
        r = std::sin(phi - delta) * std::cos(psi + delta - theta) /
            (std::cos(psi - beta) * std::sin(phi + beta - theta));
        a = phi - delta - psi + beta;
    } else {
        r = std::sin(phi + delta) * std::cos(psi + delta + theta) /
            (std::cos(psi - beta) * std::sin(phi - beta - theta));
        a = phi + delta + psi - beta;
    }
    if (r < 0.0) {
        warn_negative_root(passive ? kPassiveRootWarning : kActiveRootWarning, theta);
        return 0.0;
    }
    // Example: active case with beta, psi, delta and theta all 0 and phi 30 degrees: r = 1, a = 30
    // degrees, root_term = 1.1547, minus tan a = 0.5774, and atan(1 / 0.5774) gives 60 degrees,
    // which is 45 + phi / 2.
    const double root_term = std::sqrt(r) / std::cos(a);
    const double denominator = passive ? root_term + std::tan(a) : root_term - std::tan(a);
    // A plane whose cotangent term vanishes stands vertical.
    if (denominator == 0.0) return beta + kPi / 2.0;
    return beta + std::atan(1.0 / denominator);
}

double clay_failure_angle(double sigma, double q, double c, double theta, bool okabe,
                          const StopNaming& naming) {
    if (!okabe) {
        if (c < kSmallestCohesion) return kNoClayAngle;
        // Example: sigma 20, q 10, c 20 and tan theta 0.1 give d = 1 - 0.1 * 40 / 40 = 0.9, so the
        // angle is atan(0.949), about 43.5 degrees.
        const double d = 1.0 - std::tan(theta) * (sigma + 2.0 * q) / (2.0 * c);
        if (d < 0.0) return d;
        return std::atan(std::sqrt(d));
    }
    const double s = std::sin(theta);
    if (c < kSmallestCohesion) {
        // Without cohesion the formula tends to a flat slip plane as long as
        // there is a seismic angle; with neither it has no value at all.
        if (s == 0.0) stop_with_naming(kOkabeWithoutCohesion, naming);
        return 0.0;
    }
    // With no overburden and no surcharge the cohesion term dominates and the
    // angle tends to 45 degrees.
    if (sigma + q <= 0.0) return kPi / 4.0;
    // With theta 0, s is 0 and the result is 45 degrees whatever the cohesion.
    const double g = 2.0 * c * std::cos(theta) / (sigma + q) + s;
    return (kPi / 2.0 - std::atan(s / std::sqrt(g * g - s * s))) / 2.0;
}

MeanClayAngle mean_clay_angle(double a_top, double a_bottom, double zeta_seismic) {
    const bool top_missing = a_top < 0.0;
    const bool bottom_missing = a_bottom < 0.0;
    // mean_case records which ends fell back: 0 both, 1 top, 2 bottom, 3 neither.
    if (top_missing && bottom_missing) return {zeta_seismic, 0};
    if (top_missing) return {(a_bottom + zeta_seismic) / 2.0, 1};
    if (bottom_missing) return {(a_top + zeta_seismic) / 2.0, 2};
    return {(a_top + a_bottom) / 2.0, 3};
}

} // namespace wtn
