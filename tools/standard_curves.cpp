#include "standard_curves.h"

#include "cp932_codec.h"
#include "sqrt_reaction_pile.h"

#include <cmath>
#include <cstdio>

namespace wtn::tools {

namespace {

int exponent_n(int depth_power) {
    return 5 + 2 * depth_power;
}

// log10 Ts' - log10 Ts: the scaled units make Ts' = Ts x kR^2 / kEI.
double log_scale_of_ts() {
    return std::log10(kCurveReactionScale * kCurveReactionScale / kCurveRigidityScale);
}

// The reduced deflection and slope carry kR^2 / kEI^2 on top of the
// dimensionless value.
double log_scale_of_head() {
    return std::log10(kCurveReactionScale * kCurveReactionScale /
                      (kCurveRigidityScale * kCurveRigidityScale));
}

} // namespace

StandardCurveRow standard_curve_row(int depth_power, int tenths) {
    const double n = exponent_n(depth_power);
    const double log_ts_scaled = tenths * kCurveStep;
    // Ts = (a / h0)^n, so the moment ratio r = h0 / a = Ts^(-1/n).
    const double log_ts = log_ts_scaled - log_scale_of_ts();
    const double r = std::pow(10.0, -log_ts / n);
    const CanonicalPileResponse p = solve_canonical_pile(depth_power, r);

    // Depths in units of h0: depth / h0 = xi / r = xi Ts^(1/n).
    const double log_depth_to_h0 = log_ts / n;
    StandardCurveRow row;
    row.log_ts = log_ts_scaled;
    row.log_max_moment_depth = std::log10(p.max_moment_depth) + log_depth_to_h0;
    // M / (P h0) = eta''max / r, and P h0 = Ts' k'^2 h0^(n+1) / EI'.
    row.log_moment = std::log10(p.max_moment) + log_depth_to_h0 + log_ts_scaled;
    row.log_moment_zero = std::log10(p.moment_zero_depth) + log_depth_to_h0;
    // y0 = P a^3 eta(0) / EI = eta(0) Ts^(1+3/n) k^2 h0^(n+3) / EI^2.
    row.log_deflection =
        std::log10(p.head_deflection) + (1.0 + 3.0 / n) * log_ts + log_scale_of_head();
    row.log_deflection_zero = std::log10(p.deflection_zero_depth) + log_depth_to_h0;
    // th0 = P a^2 |eta'(0)| / EI = |eta'(0)| Ts^(1+2/n) k^2 h0^(n+2) / EI^2.
    row.log_slope = std::log10(p.head_slope) + (1.0 + 2.0 / n) * log_ts + log_scale_of_head();
    return row;
}

std::vector<StandardCurveRow> standard_curve_table(int depth_power) {
    const int top = depth_power == 0 ? kCurveTenthsCType : kCurveTenthsSType;
    std::vector<StandardCurveRow> rows;
    for (int tenths = top; tenths >= -top; --tenths)
        rows.push_back(standard_curve_row(depth_power, tenths));
    return rows;
}

std::string standard_curve_file_text(int depth_power) {
    const char* ground = depth_power == 0 ? "C 型地盤 p = k √y" : "S 型地盤 p = k x √y";
    const int n = exponent_n(depth_power);
    std::string text;
    char line[256];
    // The comment lines are written here in UTF-8 and go to the file in code
    // page 932, as the rest of the system's files.
    auto add = [&](const char* s) {
        text += utf8_to_cp932(s);
        text += "\r\n";
    };
    std::snprintf(line, sizeof line, "# 長い杭の標準曲線、%s。make_standard_curves で作成。",
                  ground);
    add(line);
    std::snprintf(line, sizeof line,
                  "# 単位: h0 m、EI/1e4 (kN m2/m)、k/1000、P kN/m。Ts = P EI / (k^2 h0^%d)。", n);
    add(line);
    add("# 各列は次の値の常用対数: Ts、Mmax の深さ/h0、M EI/(k^2 h0^(n+1))、");
    add("#   l1/h0（M の最初のゼロ点）、y0 EI^2/(k^2 h0^(n+3))、y の最初のゼロ点/h0、");
    add("#   θ0 EI^2/(k^2 h0^(n+2))");
    for (const StandardCurveRow& r : standard_curve_table(depth_power)) {
        std::snprintf(line, sizeof line, "%.1f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f", r.log_ts,
                      r.log_max_moment_depth, r.log_moment, r.log_moment_zero, r.log_deflection,
                      r.log_deflection_zero, r.log_slope);
        add(line);
    }
    return text;
}

} // namespace wtn::tools
