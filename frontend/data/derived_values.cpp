/*
 * Computes values derived from the design data for the calculation input: the residual water
 * level, the design seismic coefficient, soil and side lateral constants from N, wave lengths and
 * breaker-depth levels. Results are rounded to fixed decimals with marume's round_dec.
 */
#include "derived_values.h"

#include "kh_chart.h"
#include "marume_round.h"
#include "number_text.h"
#include "screen_codes.h"
#include "site_water.h"
#include "wall_codes.h"
#include "wave_length.h"

#include <cmath>

namespace wtn {

namespace {

using marume::round_dec;

constexpr double kSmallestLayerN = 0.00001;

} // namespace

double residual_water_level(const SekkeiData& s) {
    return residual_water_level(s.rwl_sw, s.tide_lvl[1], s.tide_lvl[2], s.tide_lvl[4]);
}

double design_seismic_coefficient(const KanseijiData& k, SeismicRounding sindo_round_sw) {
    if (k.sindo_sw == SeismicCoefficientRule::Given) return k.sindo_val;
    const double product = k.sindo_factor[0] * k.sindo_factor[1] * k.sindo_factor[2];
    // Without half-up rounding, twice the product is rounded to one decimal and then halved, so
    // the coefficient is a multiple of 0.05. With half-up rounding it is rounded to two decimals.
    if (sindo_round_sw != SeismicRounding::HalfUp) return round_dec(2.0 * product, 1) * 0.5;
    return round_dec(product, 2);
}

double soil_layer_constant(const DosouRec& layer) {
    const LayerKhOption option = layer.kh_sw;
    // An option outside the list gives 0, and so does an N below 0.00001, so the formula and the
    // charts never get a zero N.
    if (!is_listed(option)) return 0.0;
    if (option == LayerKhOption::Given) return layer.kh_val[0];
    const double n = layer.n_val[static_cast<std::size_t>(list_index_of(option))];
    if (n < kSmallestLayerN) return 0.0;
    if (option == LayerKhOption::LinearInN) return round_dec(kh_linear_in_n(n), 1);
    if (option == LayerKhOption::ChartFirstLine) return kh_from_n(1, n, round_dec);
    return kh_from_n(3, n, round_dec);
}

double method_coefficient(const DosouHohoRec& m) {
    const SideResistanceOption option = m.hoho_sw;
    if (option == SideResistanceOption::Given) return m.hoho_k[0];
    // The C-type method reads chart 3 with the mean N; any other non-given option reads chart 2
    // with the rate of increase of N.
    if (option == SideResistanceOption::CTypeFromN) return kh_from_n(3, m.hoho_n[1], round_dec);
    return kh_from_n(2, m.hoho_n[2], round_dec);
}

double calc_wave_length(double period, double depth) {
    if (const std::optional<double> l = linear_wave_length(period, depth)) return *l;
    // The two messages separate an input too large to compute from a solution that does not
    // converge.
    if (!std::isfinite(deep_water_wave_length(period)) || !std::isfinite(depth))
        throw DataError("周期または水深が大きすぎて波長を計算できません。");
    throw DataError("波長の計算が収束しません（周期 " + real_text(period, "周期") + " s、水深 " +
                    real_text(depth, "水深") + " m）。");
}

double tide_wave_length(const SekkeiData& s, const SekoujiData& w, int k, const WaveRec& row) {
    // The depth is the tide level minus h. For example, a tide of 2.0 m and h = -10.0 m give 12.0
    // m. Kuroda / Hiroi with the other depth rule measure to d instead.
    double depth = s.tide_lvl[k] - w.h_lvl;
    if (w.wave_sw != WaveFormula::Goda && w.depth_sw != WaveDepthRule::AtGroundLevel)
        depth = s.tide_lvl[k] - w.d_lvl;
    return round_dec(calc_wave_length(row.period, depth), 2);
}

void derive_hb_levels(SekoujiData& w) {
    if (w.hb_sw != BreakerDepthRule::FromSlope || w.wave_sw != WaveFormula::Goda ||
        w.slope_x == 0.0)
        return;
    // hb = h − 5 H1/3 / X. For example, h = -10, H1/3 = 2 and X = 50 give -10.20. A slope of 0
    // leaves the levels unchanged.
    for (int j = 0; j < kStudiedTideLevels; ++j)
        w.hb_lvl[j] = round_dec(w.h_lvl - 5.0 * w.goda_tbl[j].h13 / w.slope_x, 2);
}

} // namespace wtn
