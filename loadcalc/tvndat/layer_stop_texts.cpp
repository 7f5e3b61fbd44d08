/*
 * Builds the texts that send the engineer to the input boxes behind a stop caused by the soil
 * layers. side_rows picks the land or sea input rows, their count and their captions, so each
 * function serves both sides by one path. layer_order_naming finds the first pair of tops that
 * does not fall and then checks the soil bottom against the last top. input_layer_holding maps a
 * level to its 1-based input row. negative_cohesion_naming uses that row to name the layer's C0
 * and K next to the cohesion reference level.
 */
#include "layer_stop_texts.h"

#include "item_captions.h"

#include <cstdio>

namespace wtn {

namespace {

// The first three are indices into the side's soil captions. kSoilBottomItem indexes
// kJokenCaptions and kCohesionReferenceItem indexes kTjkn1Captions.
constexpr std::size_t kTopItem = 0;
constexpr std::size_t kCohesionItem = 5;
constexpr std::size_t kCohesionIncreaseItem = 6;
constexpr std::size_t kSoilBottomItem = 7;
constexpr std::size_t kCohesionReferenceItem = 4;

// Holds references into the InputRecord, so it is valid only while that input lives.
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
    // Only a strictly lower top passes, so equal tops are reported too. Tops -2.0, -2.0 name row 2
    // against row 1, since the printed rows are 1-based.
    for (int i = 1; i < s.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (s.rows[row].top < s.rows[row - 1].top) continue;
        return lower_than(shown(top, s.rows[row].top, row + 1),
                          shown(top, s.rows[row - 1].top, row), page_printed(top));
    }
    // A side with no rows gives an empty text. A single row skips the loop and is checked only
    // against the soil bottom.
    if (s.count == 0) return {};
    const double bottom = input.joken.soil_bottom;
    const auto last = static_cast<std::size_t>(s.count);
    // The soil bottom must lie strictly below the last top: last top -20.0 with bottom -25.0
    // passes, while bottom -20.0 is named.
    if (bottom < s.rows[last - 1].top) return {};
    const ItemCaption& bottom_caption = kJokenCaptions[kSoilBottomItem];
    return lower_than(shown(bottom_caption, bottom), shown(top, s.rows[last - 1].top, last),
                      page_printed(bottom_caption) + "、" + page_printed(top));
}

std::size_t input_layer_holding(const InputRecord& input, LayerSide side, double level) {
    const SideRows s = side_rows(input, side);
    for (int i = 0; i < s.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // The last row is bounded below by the soil bottom, and each row holds the interval
        // (below, top]. With tops -2.0 and -5.0, level -5.0 gives row 2 and -2.0 gives row 1. A
        // level above the first top gives 0.
        const double below = i + 1 < s.count ? s.rows[row + 1].top : input.joken.soil_bottom;
        if (level <= s.rows[row].top && level > below) return row + 1;
    }
    return 0;
}

std::string negative_cohesion_naming(const InputRecord& input, LayerSide side, double inside,
                                     double level, double cohesion) {
    const SideRows s = side_rows(input, side);
    const std::size_t row = input_layer_holding(input, side, inside);
    // snprintf truncates the level and cohesion text if it would exceed the buffer.
    char at[96];
    std::snprintf(at, sizeof at, "標高 %.2f m で %.3f kN/m2 ", level, cohesion);
    const ItemCaption& reference = kTjkn1Captions[kCohesionReferenceItem];
    const std::string reference_text =
        shown(reference, input.tjkn1.cohesion_ref_level) + " (" + page_printed(reference) + ")";
    // When no input layer holds the level, only the cohesion reference level can be named.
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
