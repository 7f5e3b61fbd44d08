#include "layer_stop_texts.h"

#include "item_captions.h"
#include "math_constants.h"

#include <cstdio>

namespace wtn {

namespace {

constexpr std::size_t kTopItem = 0;
constexpr std::size_t kCohesionItem = 5;
constexpr std::size_t kCohesionIncreaseItem = 6;
constexpr std::size_t kSoilBottomItem = 7;
constexpr std::size_t kOptionItem = 7;
constexpr std::size_t kNValueItem = 8;
constexpr std::size_t kConstantItem = 9;
constexpr std::size_t kCohesionReferenceItem = 4;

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

std::string layer_order_naming(const InputRecord& input, LayerSide side) {
    const SideRows s = side_rows(input, side);
    const ItemCaption& top = s.captions[kTopItem];
    for (int i = 1; i < s.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (s.rows[row].top < s.rows[row - 1].top) continue;
        return lower_than(shown(top, s.rows[row].top, row + 1),
                          shown(top, s.rows[row - 1].top, row), page_printed(top));
    }
    if (s.count == 0) return {};
    const double bottom = input.joken.soil_bottom;
    const auto last = static_cast<std::size_t>(s.count);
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

std::string missing_fill_naming(const InputRecord& input) {
    const int falling = first_point_below_crown(input);
    if (falling >= 0) return falling_ground_naming(input, falling);
    int highest = 0;
    for (int p = 1; p < input.ground_point_count; ++p) {
        if (input.ground_points[p].level > input.ground_points[highest].level) highest = p;
    }
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    return ground_y(input, highest) + " が " + ground_crown(input) +
           " より高いため、その間を埋める盛土の行が必要です." + caption_printed(fill_top, 1) +
           " に " + value_as_shown(fill_top, input.ground_points[highest].level) +
           " 以上の標高を入力して下さい (" + page_printed(fill_top) + ").";
}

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

std::string fill_ends_below_crown_naming(const InputRecord& input) {
    const ItemCaption& fill_top = kMoridCaptions[kFillTopItem];
    const auto last = static_cast<std::size_t>(input.fill_count);
    return shown(fill_top, input.fills[last - 1].top, last) + " は " + ground_crown(input) +
           " より高くなければなりません (" + page_printed(fill_top) + "、" +
           page_printed(kLandSoilCaptions[kTopItem]) + ").";
}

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

std::string surcharge_overlap_naming(const InputRecord& input, int i, int j) {
    const ItemCaption& start = kJosaiCaptions[kZoneStartItem];
    const ItemCaption& end = kJosaiCaptions[kZoneEndItem];
    return shown(start, input.surcharges[j].start, static_cast<std::size_t>(j) + 1) + " は " +
           shown(end, input.surcharges[i].end, static_cast<std::size_t>(i) + 1) +
           " 以上でなければなりません."
           "上載荷重の範囲は壁に近いものから重ならないように入力して下さい (" +
           page_printed(start) + ").";
}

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
    const std::string top = s.count > 0 ? shown(s.captions[kTopItem], s.rows[0].top, 1)
                                        : caption_printed(s.captions[kTopItem], 1);
    return shown(caption, value) + " が " + top + " から " +
           shown(bottom, input.joken.soil_bottom) +
           " までの土層の中にありません.いずれかを見直して下さい (" + page_printed(caption) + "、" +
           page_printed(s.captions[kTopItem]) + ").";
}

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
    const std::string last_point =
        last == 0 ? std::string() : shown(x, input.ground_points[last - 1].distance, last) + " ";
    return std::string(line) + last_point + "より遠くまで地表面形状の点を入力するか、" +
           caption_printed(kMoridCaptions[kFillTopItem]) + " を見直して下さい (" + page_printed(x) +
           ").";
}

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

std::size_t input_layer_holding(const InputRecord& input, LayerSide side, double level) {
    const SideRows s = side_rows(input, side);
    for (int i = 0; i < s.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const double below = i + 1 < s.count ? s.rows[row + 1].top : input.joken.soil_bottom;
        if (level <= s.rows[row].top && level > below) return row + 1;
    }
    return 0;
}

std::string negative_cohesion_naming(const InputRecord& input, LayerSide side, double inside,
                                     double level, double cohesion) {
    const SideRows s = side_rows(input, side);
    const std::size_t row = input_layer_holding(input, side, inside);
    char at[96];
    std::snprintf(at, sizeof at, "標高 %.2f m で %.3f kN/m2 ", level, cohesion);
    const ItemCaption& reference = kTjkn1Captions[kCohesionReferenceItem];
    const std::string reference_text =
        shown(reference, input.tjkn1.cohesion_ref_level) + " (" + page_printed(reference) + ")";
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

} // namespace wtn
