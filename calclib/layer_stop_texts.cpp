/*
 * Builds the Japanese stop messages that name the input items behind a layer, fill, ground,
 * surcharge, resistance or earth-pressure problem, each item given by its caption, its 1-based
 * row, its value as its box shows it and the screen page that holds it. side_rows picks the land
 * or sea soil table with its captions, and shown, caption_printed, value_as_shown and page_printed
 * turn items into words. input_layer_holding and layer_row_of map a level back to the input row
 * that holds it, so a message can name that row or fall back to the bare level. The order checks
 * return an empty string when the rows are in order; every other function always returns a
 * message.
 */
#include "layer_stop_texts.h"

#include "item_captions.h"
#include "math_constants.h"
#include "site_water.h"

#include <cstdio>

namespace wtn {

namespace {

// Zero-based places in the caption tables: kSoilBottomItem indexes kJokenCaptions, while
// kOptionItem, which has the same value, indexes a side's soil captions.
constexpr std::size_t kTopItem = 0;
constexpr std::size_t kCohesionItem = 5;
constexpr std::size_t kCohesionIncreaseItem = 6;
constexpr std::size_t kSoilBottomItem = 7;
constexpr std::size_t kOptionItem = 7;
constexpr std::size_t kNValueItem = 8;
constexpr std::size_t kConstantItem = 9;
constexpr std::size_t kCohesionReferenceItem = 4;

// References into the InputRecord and a static caption table, so a SideRows is valid only while
// the input it came from lives.
struct SideRows {
    const std::array<SoilLayerRow, kMaxSoilLayerRows>& rows;
    int count;
    const Captions<std::size(kSoilItems)>& captions;
};

SideRows side_rows(const InputRecord& input, LayerSide side) {
    if (side == LayerSide::Land)
        return {input.land_layers, input.land_layer_count, kLandSoilCaptions};
    return {input.sea_layers, input.sea_layer_count, kSeaSoilCaptions};
}

// "陸側土層 No.3 層上限の標高 -5.00".
std::string shown(const ItemCaption& caption, double value, std::size_t row = 0) {
    return caption_printed(caption, row) + " " + value_as_shown(caption, value);
}

std::string lower_than(const std::string& first, const std::string& second,
                       const std::string& pages) {
    return first + " は " + second + " より低くなければなりません (" + pages + ").";
}

} // namespace

// Row tops must fall strictly from row to row, and the soil bottom must lie below the last top.
// With tops -2, -5, -5 the loop stops at i = 2, because -5 < -5 is false, and names No.3 against
// No.2. Empty when all is in order or there are no rows.
std::string layer_order_naming(const InputRecord& input, LayerSide side) {
    const SideRows s = side_rows(input, side);
    const ItemCaption& top = s.captions[kTopItem];
    for (int i = 1; i < s.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Only a strictly lower top passes, so two rows at the same level are refused.
        if (s.rows[row].top < s.rows[row - 1].top) continue;
        return lower_than(shown(top, s.rows[row].top, row + 1),
                          shown(top, s.rows[row - 1].top, row), page_printed(top));
    }
    // With no rows there is no last top to weigh the soil bottom against.
    if (s.count == 0) return {};
    const double bottom = input.joken.soil_bottom;
    const auto last = static_cast<std::size_t>(s.count);
    // A bottom equal to the last top is refused, since that layer would have no thickness.
    if (bottom < s.rows[last - 1].top) return {};
    const ItemCaption& bottom_caption = kJokenCaptions[kSoilBottomItem];
    return lower_than(shown(bottom_caption, bottom), shown(top, s.rows[last - 1].top, last),
                      page_printed(bottom_caption) + "、" + page_printed(top));
}

namespace {

constexpr std::size_t kGroundXItem = 0;
constexpr std::size_t kGroundYItem = 1;
constexpr std::size_t kFillTopItem = 0;
constexpr std::size_t kGroundShapeItem = 6;
constexpr std::size_t kZoneStartItem = 0;
constexpr std::size_t kZoneEndItem = 1;
// Levels closer than this are one level, as the layer model takes them.
constexpr double kSameLevel = 0.0001;

// p is 0-based; the message shows it as row p + 1.
std::string ground_y(const InputRecord& input, int p) {
    return shown(kTikeiCaptions[kGroundYItem], input.ground_points[p].level,
                 static_cast<std::size_t>(p) + 1);
}

std::string ground_crown(const InputRecord& input) {
    return shown(kLandSoilCaptions[kTopItem], input.joken.ground_crown, 1);
}

// The first ground point lower than the ground-surface crown: a ground that
// falls away from the wall, which no fill can reach (a fill starts above the
// crown and above every point). -1 when none is.
int first_point_below_crown(const InputRecord& input) {
    // A point sits below the crown only when it is more than kSameLevel lower. With the crown at
    // 2.0, a point at 1.99995 passes and one at 1.9998 is named.
    for (int p = 0; p < input.ground_point_count; ++p) {
        if (input.ground_points[p].level < input.joken.ground_crown - kSameLevel) return p;
    }
    return -1;
}

std::string falling_ground_naming(const InputRecord& input, int p) {
    return ground_y(input, p) + " が " + ground_crown(input) +
           " より低くなっています.壁から離れて下がる地表面は計算できません." +
           caption_printed(kTikeiCaptions[kGroundYItem]) + " を地表面天端以上にして下さい (" +
           page_printed(kTikeiCaptions[kGroundYItem]) + "、" +
           page_printed(kLandSoilCaptions[kTopItem]) + ").";
}

} // namespace

// A falling ground is named first, because no fill row can cure it. Otherwise the message asks for
// fill row 1 at or above the highest ground point.
std::string missing_fill_naming(const InputRecord& input) {
    const int falling = first_point_below_crown(input);
    if (falling >= 0) return falling_ground_naming(input, falling);
    int highest = 0;
    // A strict > keeps the first of equally high points.
    for (int p = 1; p < input.ground_point_count; ++p) {
        if (input.ground_points[p].level > input.ground_points[highest].level) highest = p;
    }
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    return ground_y(input, highest) + " が " + ground_crown(input) +
           " より高いため、その間を埋める盛土の行が必要です." + caption_printed(fill_top, 1) +
           " に " + value_as_shown(fill_top, input.ground_points[highest].level) +
           " 以上の標高を入力して下さい (" + page_printed(fill_top) + ").";
}

// Picks the highest point the same way as missing_fill_naming and weighs fill row 1 against it.
std::string fill_below_ground_naming(const InputRecord& input) {
    int highest = 0;
    for (int p = 1; p < input.ground_point_count; ++p) {
        if (input.ground_points[p].level > input.ground_points[highest].level) highest = p;
    }
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    return shown(fill_top, input.fills[0].top, 1) + " は " + ground_y(input, highest) +
           " 以上でなければなりません (" + page_printed(fill_top) + ").";
}

std::string fill_on_level_ground_naming(const InputRecord& input) {
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    return "地表面形状 の点がすべて同じ高さのため、" + shown(fill_top, input.fills[0].top, 1) +
           " からの盛土の行は使われません.盛土の行を削除するか、" +
           caption_printed(kSwdatCaptions[kGroundShapeItem]) + " を見直して下さい (" +
           page_printed(fill_top) + "、" + page_printed(kSwdatCaptions[kGroundShapeItem]) + ").";
}

// fill_count doubles as the 1-based number of the last fill row, which must stand above the
// ground-surface crown.
std::string fill_ends_below_crown_naming(const InputRecord& input) {
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    const auto last = static_cast<std::size_t>(input.fill_count);
    return shown(fill_top, input.fills[last - 1].top, last) + " は " + ground_crown(input) +
           " より高くなければなりません (" + page_printed(fill_top) + "、" +
           page_printed(kLandSoilCaptions[kTopItem]) + ").";
}

// Fill tops must fall strictly. Rows f and f - 1 are shown as f + 1 and f. Empty when every row is
// lower than the one before.
std::string fill_order_naming(const InputRecord& input) {
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    for (int f = 1; f < input.fill_count; ++f) {
        if (input.fills[f].top < input.fills[f - 1].top) continue;
        const auto row = static_cast<std::size_t>(f) + 1;
        return lower_than(shown(fill_top, input.fills[f].top, row),
                          shown(fill_top, input.fills[f - 1].top, row - 1), page_printed(fill_top));
    }
    return {};
}

// i and j are 0-based surcharge zones. Zone j must start at or beyond the end of zone i, so that
// zones do not overlap going away from the wall.
std::string surcharge_overlap_naming(const InputRecord& input, int i, int j) {
    const ItemCaption& start = kJosaiCaptions[kZoneStartItem];
    const ItemCaption& end = kJosaiCaptions[kZoneEndItem];
    return shown(start, input.surcharges[j].start, static_cast<std::size_t>(j) + 1) + " は " +
           shown(end, input.surcharges[i].end, static_cast<std::size_t>(i) + 1) +
           " 以上でなければなりません."
           "上載荷重の範囲は壁に近いものから重ならないように入力して下さい (" +
           page_printed(start) + ").";
}

// at_most picks the word: "以下" when the first layer's top may not exceed bound_value, "以上" when it
// may not fall below it.
std::string first_layer_place_naming(const InputRecord& input, LayerSide side,
                                     const ItemCaption& bound, double bound_value, bool at_most) {
    const SideRows s = side_rows(input, side);
    return shown(s.captions[kTopItem], s.rows[0].top, 1) + " は " + shown(bound, bound_value) +
           (at_most ? " 以下" : " 以上") + "でなければなりません (" +
           page_printed(s.captions[kTopItem]) + "、" + page_printed(bound) + ").";
}

std::string level_outside_layers_naming(const InputRecord& input, LayerSide side,
                                        const ItemCaption& caption, double value) {
    const SideRows s = side_rows(input, side);
    const ItemCaption& bottom = kJokenCaptions[kSoilBottomItem];
    // With no layers there is no first top value, so only the caption of row 1 is printed.
    const std::string top = s.count > 0 ? shown(s.captions[kTopItem], s.rows[0].top, 1)
                                        : caption_printed(s.captions[kTopItem], 1);
    return shown(caption, value) + " が " + top + " から " +
           shown(bottom, input.joken.soil_bottom) +
           " までの土層の中にありません.いずれかを見直して下さい (" + page_printed(caption) + "、" +
           page_printed(s.captions[kTopItem]) + ").";
}

// angle is in radians and is printed in degrees. A falling ground takes precedence because it is
// the reason no crossing can exist.
std::string no_ground_crossing_naming(const InputRecord& input, double x_crown, double angle,
                                      double ground_end) {
    const int falling = first_point_below_crown(input);
    if (falling >= 0) return falling_ground_naming(input, falling);
    char line[160];
    std::snprintf(line, sizeof line,
                  "すべり線 (壁から %.3f m の地表面天端から %.1f 度) が 地表面形状 の端 (壁から "
                  "%.3f m) までに地表面と交わりません.",
                  x_crown, angle * 180.0 / kPi, ground_end);
    const ItemCaption& x = kTikeiCaptions[kGroundXItem];
    const auto last = static_cast<std::size_t>(input.ground_point_count);
    // With no ground points the message drops the distance of the last point.
    const std::string last_point =
        last == 0 ? std::string() : shown(x, input.ground_points[last - 1].distance, last) + " ";
    return std::string(line) + last_point + "より遠くまで地表面形状の点を入力するか、" +
           caption_printed(kMoridCaptions[kFillTopItem]) + " を見直して下さい (" + page_printed(x) +
           ").";
}

// A level in no input row gets a general request to check the layer at that level. derived_n names
// the cohesion whose N value came out as 0; otherwise the row's lateral resistance constant must
// be above 0.
std::string resistance_naming(const InputRecord& input, LayerSide side, double inside,
                              bool derived_n) {
    const SideRows s = side_rows(input, side);
    const std::size_t row = input_layer_holding(input, side, inside);
    char at[64];
    std::snprintf(at, sizeof at, "標高 %.2f m の層", inside);
    const std::string layer =
        row == 0 ? std::string(at) : caption_printed(s.captions[kTopItem], row);
    const ItemCaption& kh = s.captions[kConstantItem];
    const std::string page = " (" + page_printed(kh) + ").";
    if (row == 0) return layer + "の横抵抗定数を確認して下さい" + page;
    const SoilLayerRow& layer_row = s.rows[row - 1];
    if (derived_n) {
        const ItemCaption& c0 = s.captions[kCohesionItem];
        return shown(c0, layer_row.cohesion, row) + " から計算したＮ値が 0.0 になります." +
               caption_printed(s.captions[kNValueItem], row) +
               " を入力するか、粘着力を見直して下さい" + page;
    }
    return shown(kh, layer_row.kh, row) + " は 0.0 より大きくなければなりません." +
           caption_printed(s.captions[kOptionItem], row) + " の選択とあわせて確認して下さい" + page;
}

// Row i holds levels in (top of the next row, its own top]; the last row reaches down to the soil
// bottom. With tops -2 and -5 and a bottom of -10: -2 gives 1, -5 gives 2, -1 and -10 give 0.
// Returns a 1-based row, or 0 for none.
std::size_t input_layer_holding(const InputRecord& input, LayerSide side, double level) {
    const SideRows s = side_rows(input, side);
    for (int i = 0; i < s.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // The next row's top is the lower bound of this row; after the last row, the soil bottom
        // is.
        const double below = i + 1 < s.count ? s.rows[row + 1].top : input.joken.soil_bottom;
        if (level <= s.rows[row].top && level > below) return row + 1;
    }
    return 0;
}

std::string negative_cohesion_naming(const InputRecord& input, LayerSide side, double inside,
                                     double level, double cohesion) {
    const SideRows s = side_rows(input, side);
    // The row is looked up at inside, while level is the level printed in the message; the two are
    // separate arguments.
    const std::size_t row = input_layer_holding(input, side, inside);
    char at[96];
    std::snprintf(at, sizeof at, "標高 %.2f m で %.3f kN/m2 ", level, cohesion);
    const ItemCaption& reference = kTjkn1Captions[kCohesionReferenceItem];
    const std::string reference_text =
        shown(reference, input.tjkn1.cohesion_ref_level) + " (" + page_printed(reference) + ")";
    // With no row to name, the message points at the cohesion reference level and the layers in
    // general.
    if (row == 0)
        return "粘着力が" + std::string(at) + "になります." + reference_text +
               " と土層の粘着力を確認して下さい.";
    const SoilLayerRow& layer = s.rows[row - 1];
    const ItemCaption& c0 = s.captions[kCohesionItem];
    return caption_printed(c0, row) + " " + value_as_shown(c0, layer.cohesion) + "、" +
           caption_printed(s.captions[kCohesionIncreaseItem], row) + " " +
           value_as_shown(s.captions[kCohesionIncreaseItem], layer.cohesion_increase) +
           " の粘着力 C=C0+KZ が" + at + "になります (" + page_printed(c0) + ")." + reference_text +
           " とあわせて確認して下さい.";
}

namespace {

constexpr std::size_t kWetWeightItem = 1;
constexpr std::size_t kSaturatedWeightItem = 3;
constexpr std::size_t kFrictionItem = 4;
constexpr std::size_t kFillSaturatedItem = 3;
constexpr std::size_t kFillWetItem = 1;
constexpr std::size_t kSeismicCoefficientItem = 1;
constexpr std::size_t kApparentRuleItem = 5;
constexpr std::size_t kActiveNormalItem = 0;
constexpr std::size_t kPassiveNormalItem = 1;
constexpr std::size_t kActiveSeismicItem = 2;
constexpr std::size_t kPassiveSeismicItem = 3;

// The input row behind a calculation layer: a soil layer of the side, or a
// fill row over the first land-side layer; row 0 when neither holds the level.
struct LayerRowOf {
    std::size_t row = 0;
    bool fill = false;
};

LayerRowOf layer_row_of(const InputRecord& input, LayerSide side, double inside) {
    const std::size_t soil = input_layer_holding(input, side, inside);
    if (soil != 0) return {soil, false};
    // Fill rows are tried only on the land side, only when a land layer exists, and only above the
    // first land top.
    if (side != LayerSide::Land || input.land_layer_count == 0 ||
        inside <= input.land_layers[0].top)
        return {};
    // Fill rows fall from the top; each reaches down to the next one.
    LayerRowOf fill;
    // No break: each fill with a top above inside overwrites the last, so the lowest such fill
    // wins. With fill tops 6 and 4, inside 3 gives row 2, inside 5 gives row 1 and inside 7 gives
    // none.
    for (int f = 0; f < input.fill_count; ++f) {
        if (input.fills[f].top > inside) fill = {static_cast<std::size_t>(f) + 1, true};
    }
    return fill;
}

// "標高 -5.00 m の層" when no input row holds the level.
std::string level_layer(double inside) {
    char at[64];
    std::snprintf(at, sizeof at, "標高 %.2f m の層", inside);
    return at;
}

// The saturated (or wet) unit weight of the row holding inside, as shown.
std::string weight_shown(const InputRecord& input, LayerSide side, const LayerRowOf& r,
                         bool saturated) {
    // A fill row reads the fill table's weights; otherwise the row is a soil layer of the given
    // side.
    if (r.fill) {
        const FillRow& fill = input.fills[r.row - 1];
        return shown(kMoridCaptions[saturated ? kFillSaturatedItem : kFillWetItem],
                     saturated ? fill.saturated_weight : fill.wet_weight, r.row);
    }
    const SideRows s = side_rows(input, side);
    const SoilLayerRow& layer = s.rows[r.row - 1];
    return shown(s.captions[saturated ? kSaturatedWeightItem : kWetWeightItem],
                 saturated ? layer.saturated_weight : layer.wet_weight, r.row);
}

// For any soil row the page is taken from the land soil caption.
std::string weight_page(const LayerRowOf& r) {
    return r.fill ? page_printed(kMoridCaptions[kFillSaturatedItem])
                  : page_printed(kLandSoilCaptions[kSaturatedWeightItem]);
}

std::string apparent_rule_words() {
    const ItemCaption& rule = kNeireSeismicCaptions[kApparentRuleItem];
    return caption_printed(rule) + " の算定方法";
}

} // namespace

// The saturated weight must exceed the unit weight of water. Otherwise a layer under water would
// float and the apparent-weight rule could not be applied. The message names the holding row, or
// only the level when none holds it.
std::string buoyancy_naming(const InputRecord& input, LayerSide side, double inside) {
    const LayerRowOf r = layer_row_of(input, side, inside);
    const std::string pages = " (" + weight_page(r) + "、" +
                              page_printed(kNeireSeismicCaptions[kApparentRuleItem]) + ").";
    if (r.row == 0)
        return level_layer(inside) + "の飽和重量が水の単位体積重量 10.0 以下です.飽和重量か" +
               apparent_rule_words() + "を見直して下さい" + pages;
    // kSoilWaterUnitWeight is printed to one decimal.
    char water[16];
    std::snprintf(water, sizeof water, "%.1f", kSoilWaterUnitWeight);
    return weight_shown(input, side, r, true) + " は水の単位体積重量 " + water +
           " より大きくなければなりません (水中では浮いてしまいます).飽和重量を直すか、" +
           apparent_rule_words() + "を変えて下さい" + pages;
}

std::string weightless_naming(const InputRecord& input, LayerSide side, double inside) {
    const LayerRowOf r = layer_row_of(input, side, inside);
    const std::string pages = " (" + weight_page(r) + "、" +
                              page_printed(kNeireSeismicCaptions[kApparentRuleItem]) + ").";
    const std::string layer =
        r.row == 0 ? level_layer(inside) : weight_shown(input, side, r, true) + " の層";
    return layer + "とその上の層、上載荷重のいずれにも重さがありません.単位体積重量を入力するか、" +
           apparent_rule_words() + "を変えて下さい" + pages;
}

// A cohesion of at least 1e-5 means the clay's seismic failure angle came out as 0 or 90 degrees
// from the custom ζ setting, which the message names with its value. Below that, the cohesion at
// the level is too small to give an angle, so the message names the row's C0, K and friction
// angle.
std::string clay_angle_naming(const InputRecord& input, LayerSide side, double inside, double level,
                              double cohesion, double custom_angle) {
    constexpr double kSmallestCohesion = 0.00001;
    if (cohesion >= kSmallestCohesion) {
        char angle[160];
        std::snprintf(angle, sizeof angle,
                      "粘性土の地震時崩壊角が 0.0 又は 90.0 度です.ｶｽﾀﾏｲｽﾞ の「ζ：粘性土の崩壊角"
                      "（度） [地震時]」%.1f を 0 と 90 の間の値にして下さい.",
                      custom_angle);
        return angle;
    }
    const SideRows s = side_rows(input, side);
    const std::size_t row = input_layer_holding(input, side, inside);
    char at[96];
    std::snprintf(at, sizeof at, "標高 %.2f m で粘着力が %.3f kN/m2 になり", level, cohesion);
    const ItemCaption& c0 = s.captions[kCohesionItem];
    const std::string pages = " (" + page_printed(c0) + ").";
    // With no row holding inside, only the level and its cohesion can be named.
    if (row == 0)
        return level_layer(inside) + "の粘性土は" + at +
               "、崩壊角が求まりません.土層の粘着力を確認して下さい" + pages;
    const SoilLayerRow& layer = s.rows[row - 1];
    return caption_printed(c0, row) + " " + value_as_shown(c0, layer.cohesion) + "、" +
           caption_printed(s.captions[kCohesionIncreaseItem], row) + " " +
           value_as_shown(s.captions[kCohesionIncreaseItem], layer.cohesion_increase) +
           " の粘性土 (" + shown(s.captions[kFrictionItem], layer.friction_angle, row) + ") は" +
           at + "、崩壊角が求まりません.粘着力を入力するか、砂質土なら" +
           caption_printed(s.captions[kFrictionItem], row) + " を入力して下さい" + pages;
}

namespace {

// "陸側土層 No.2 内部摩擦角 30.0" of the layer holding inside.
std::string friction_shown(const InputRecord& input, LayerSide side, double inside) {
    const SideRows s = side_rows(input, side);
    const std::size_t row = input_layer_holding(input, side, inside);
    if (row == 0) return level_layer(inside) + "の内部摩擦角";
    return shown(s.captions[kFrictionItem], s.rows[row - 1].friction_angle, row);
}

std::string wall_friction_shown(const InputRecord& input, bool seismic, bool active) {
    // Picks one of the four wall-friction angles in add_1 by two switches: seismic or normal, and
    // active or passive.
    const std::size_t item = seismic ? (active ? kActiveSeismicItem : kPassiveSeismicItem)
                                     : (active ? kActiveNormalItem : kPassiveNormalItem);
    const WallFriction& f = input.add_1;
    const double value = seismic ? (active ? f.seismic_active : f.seismic_passive)
                                 : (active ? f.normal_active : f.normal_passive);
    return shown(kAdd1Captions[item], value);
}

} // namespace

std::string flat_failure_naming(const InputRecord& input, double inside, bool seismic) {
    const std::size_t row = input_layer_holding(input, LayerSide::Land, inside);
    const std::string flat = "の崩壊角が 0.0 度になり、すべり線が地表面と交わりません.";
    // The !(x > 0.0) test treats a land row whose friction angle is 0 or negative as clay and
    // names its cohesion. Any other case, including no row at all, falls through to the friction
    // message.
    if (row != 0 && !(input.land_layers[row - 1].friction_angle > 0.0)) {
        const ItemCaption& c0 = kLandSoilCaptions[kCohesionItem];
        return shown(c0, input.land_layers[row - 1].cohesion, row) + " の粘性土" + flat +
               "粘着力と ｶｽﾀﾏｲｽﾞ の「ζ：粘性土の崩壊角（度）」を確認して下さい (" +
               page_printed(c0) + ").";
    }
    std::string text = friction_shown(input, LayerSide::Land, inside) + " の層" + flat +
                       "内部摩擦角と " + wall_friction_shown(input, seismic, true);
    std::string pages = page_printed(kLandSoilCaptions[kFrictionItem]) + "、" +
                        page_printed(kAdd1Captions[kActiveNormalItem]);
    // A seismic case adds the seismic coefficient, which also enters the failure angle.
    if (seismic) {
        const ItemCaption& k = kNeireSeismicCaptions[kSeismicCoefficientItem];
        text += "、" + shown(k, input.neire.seismic_coefficient);
        pages += "、" + page_printed(k);
    }
    return text + " を確認して下さい (" + pages + ").";
}

// Names the sea-side friction angle and the passive wall friction, the pair from which the passive
// earth-pressure coefficient could not be found.
std::string passive_naming(const InputRecord& input, double inside, bool seismic) {
    return friction_shown(input, LayerSide::Sea, inside) + " と " +
           wall_friction_shown(input, seismic, false) +
           " では受働土圧係数が求まりません.いずれかを見直して下さい (" +
           page_printed(kSeaSoilCaptions[kFrictionItem]) + "、" +
           page_printed(kAdd1Captions[kPassiveNormalItem]) + ").";
}

} // namespace wtn
