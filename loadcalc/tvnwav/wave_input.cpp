/*
 * Builds the wave data for each tide level, and the stop messages that name the input boxes behind
 * a bad value. fill_wave_common turns the input levels into depths below one tide level and picks
 * the wave height and the formula's extra values. check_wave_data then stops at the first failed
 * check on values the formulas cannot use, recovering each level as tide level minus depth for its
 * message. The other naming functions build the box text for stops met later, each from captions
 * printed with their values and the pages they sit on.
 */
#include "wave_input.h"

#include "error_messages.h"
#include "goda.h"
#include "item_captions.h"
#include "kuroda_hiroi.h"
#include "wall_codes.h"
#include "wave_inputs.h"

#include <cstdio>
#include <string>

namespace wtn {
namespace {

// Writes "(ERROR)-", the tide level's name, a colon and the message, then the naming on its own
// line, and does not return.
[[noreturn]] void refuse(const WaveBlock& block, const char* what, const std::string& naming) {
    std::string text = "(ERROR)-";
    text += tide_level_name(block.tide_level);
    text += ":";
    text += what;
    text += "\n";
    text += naming;
    stop_with_wave_error(text);
}

// The box of a tide level's level.
const ItemCaption& tide_level_caption(int tide_level) {
    // HHWL and the user level sit in one caption list, HWL and LWL in another; any other value
    // falls to the user level's caption.
    switch (tide_level) {
    case kTideHhwl:
        return kTjkn1Captions[0];
    case kTideHwl:
        return kJokenCaptions[0];
    case kTideLwl:
        return kJokenCaptions[1];
    default:
        return kTjkn1Captions[1];
    }
}

std::string shown(const ItemCaption& caption, double value) {
    return caption_printed(caption) + " " + value_as_shown(caption, value);
}

// "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高 4.00 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません
// (施工時、基本条件)."
std::string lower_than(const ItemCaption& first, double first_value, const ItemCaption& second,
                       double second_value) {
    std::string pages = page_printed(first);
    // A page shared by both captions is printed once.
    if (second.page != first.page) pages += "、" + page_printed(second);
    return shown(first, first_value) + " は " + shown(second, second_value) +
           " より低くなければなりません (" + pages + ").";
}

// The boxes of a tide level's wave row that give a value, to be checked.
std::string check_boxes(const WaveBlock& block, std::size_t first_item, std::size_t second_item,
                        double value) {
    // The value is printed in the first caption's format. For a zero HWL wave length this gives
    // the HWL caption, the length and period captions, value 0.00 and the length's page.
    const auto& captions = block.formula == WaveFormula::Goda ? kGodaCaptions : kKurodaCaptions;
    const ItemCaption& first = captions[first_item];
    return caption_printed(tide_level_caption(block.tide_level)) + " の「" +
           caption_printed(first) + "」と「" + caption_printed(captions[second_item]) + "」(値 " +
           value_as_shown(first, value) + ")を確認して下さい (" + page_printed(first) + ").";
}

// Places of the items of a wave row and of "wlvl_" in their caption lists.
constexpr std::size_t kHeightCaption = 1;
constexpr std::size_t kMaxHeightCaption = 2;
constexpr std::size_t kPeriodCaption = 4;
constexpr std::size_t kLengthCaption = 5;
constexpr std::size_t kToeWorksCaption = 1;
constexpr std::size_t kPressureFloorCaption = 2;
constexpr std::size_t kGroundLevelCaption = 3;

} // namespace

void fill_wave_common(const InputRecord& input, int tide_level, WaveBlock& block) {
    const TideLevelRow& row = input.tide_levels[tide_level];
    const double eta0 = tide_level_of(input, tide_level);
    block.tide_level = tide_level;
    block.formula = wave_formula_of(input);

    WaveCommon& w = block.common;
    w.significant_height = row.h13;
    w.tide_level = eta0;
    // Depths are tide level minus level: at HWL 2.0 with h at -8.0, depth_h is 10.0.
    w.depth_h = eta0 - input.wlvl.h;
    w.depth_h_dash = eta0 - input.wlvl.h_dash;
    w.depth_d = eta0 - input.wlvl.d;
    w.incidence_angle = row.incidence_angle;
    w.wave_length = row.wave_length;
    w.water_unit_weight = input.joken.water_weight;

    // The Goda branch returns early, so the kuroda_hiroi values are set only for the other
    // formula, which uses hmax as its height.
    if (block.formula == WaveFormula::Goda) {
        w.wave_height = goda_wave_height(row.breaking_influence, row.h13, row.hmax);
        block.goda.breaking_depth = eta0 - input.wlvl.hb[tide_level];
        return;
    }
    w.wave_height = row.hmax;
    kuroda_hiroi_flags(w, input.swdat.design_standard == DesignStandard::Port,
                       input.wlvl.depth_rule == WaveDepthRule::AtGroundLevel, block.kuroda_hiroi);
}

void check_wave_data(const WaveBlock& block) {
    const WaveCommon& w = block.common;
    const double eta0 = w.tide_level;
    const ItemCaption& tide = tide_level_caption(block.tide_level);
    // The levels the depths were taken from (depth = tide level - level).
    const double h = eta0 - w.depth_h;
    const double d = eta0 - w.depth_d;
    const double h_dash = eta0 - w.depth_h_dash;
    // Written as !(x > 0) so that NaN is refused along with zero and negatives. The first failed
    // check stops, with height checked before length and length before the depths.
    if (!(w.wave_height > 0.0))
        refuse(block, "波高Ｈが 0.0 以下です.",
               check_boxes(block, kHeightCaption, kMaxHeightCaption, w.wave_height));
    if (!(w.wave_length > 0.0))
        refuse(block, "波長Ｌが 0.0 以下です.",
               check_boxes(block, kLengthCaption, kPeriodCaption, w.wave_length));
    if (block.formula == WaveFormula::Goda) {
        if (!(w.depth_h > 0.0))
            refuse(block, "水深ｈが 0.0 以下です.",
                   lower_than(kWlvlCaptions[kGroundLevelCaption], h, tide, eta0));
        if (!(w.depth_d > 0.0))
            refuse(block, "水深ｄが 0.0 以下です.",
                   lower_than(kWlvlCaptions[kToeWorksCaption], d, tide, eta0));
        if (!(block.goda.breaking_depth > 0.0)) {
            // The tide-level constant indexes the hb captions directly.
            const auto level = static_cast<std::size_t>(block.tide_level);
            refuse(block, "水深ｈｂが 0.0 以下です.",
                   lower_than(kHbCaptions[level], eta0 - block.goda.breaking_depth, tide, eta0));
        }
    } else if (!(block.kuroda_hiroi.depth_used > 0.0)) {
        refuse(block, "水深Ｄ（ｈ又はｄ）が 0.0 以下です.",
               lower_than(kWlvlCaptions[kGroundLevelCaption], h, tide, eta0) + "\n" +
                   lower_than(kWlvlCaptions[kToeWorksCaption], d, tide, eta0));
    }
    if (!(w.depth_h_dash > 0.0))
        refuse(block, "波圧の下限ｈ'が潮位より上にあります.",
               lower_than(kWlvlCaptions[kPressureFloorCaption], h_dash, tide, eta0));
    // h' deeper than h by the tolerance or more is refused: h' at -8.5 against h at -8.0 gives
    // depths 10.5 and 10.0, which are 0.5 apart.
    if (w.depth_h_dash - w.depth_h >= kSameDepthTolerance)
        refuse(block, "波圧の下限ｈ'が水深ｈより深くなっています.",
               shown(kWlvlCaptions[kPressureFloorCaption], h_dash) + " は " +
                   shown(kWlvlCaptions[kGroundLevelCaption], h) + " より深くてはなりません (" +
                   page_printed(kWlvlCaptions[kGroundLevelCaption]) + ").");
}

namespace {

constexpr std::size_t kSuperstructureCrownItem = 2;
constexpr std::size_t kPileCrownItem = 3;
constexpr std::size_t kConstructionSeabedItem = 9;
constexpr std::size_t kLambda1Caption = 2;

std::string pages_of(const ItemCaption& first, const ItemCaption& second) {
    std::string pages = page_printed(first);
    if (second.page != first.page) pages += "、" + page_printed(second);
    return pages;
}

} // namespace

std::string wall_top_naming(const InputRecord& input, double wall_top, double bottom) {
    // The crown caption is chosen by exact equality with the superstructure crown; any other top
    // is named as the pile crown.
    const ItemCaption& top = wall_top == input.tjkn1.superstructure_crown
                                 ? kTjkn1Captions[kSuperstructureCrownItem]
                                 : kTjkn1Captions[kPileCrownItem];
    const ItemCaption& floor = kWlvlCaptions[kPressureFloorCaption];
    char lowest[48];
    // The bottom, such as -8.00, is printed to two decimals; the message names h and h' as where
    // it comes from.
    std::snprintf(lowest, sizeof lowest, "波圧分布の下端 %.2f", bottom);
    return shown(top, wall_top) + " は " + lowest + " (" +
           caption_printed(kWlvlCaptions[kGroundLevelCaption]) + "、" + caption_printed(floor) +
           " から) より高くなければなりません." + caption_printed(top) + " を見直して下さい (" +
           pages_of(top, floor) + ").";
}

std::string no_wave_load_naming(const InputRecord& input, double wall_top) {
    const ItemCaption& top = wall_top == input.tjkn1.superstructure_crown
                                 ? kTjkn1Captions[kSuperstructureCrownItem]
                                 : kTjkn1Captions[kPileCrownItem];
    const ItemCaption& floor = kWlvlCaptions[kPressureFloorCaption];
    const ItemCaption& lambda1 = kWavswCaptions[kLambda1Caption];
    // Names the top, h', and λ1 with its value, since a λ1 of 0 leaves the wall without pressure.
    return shown(top, wall_top) + " から " + shown(floor, input.wlvl.h_dash) +
           " までに波圧がかかりません." + caption_printed(top) + "、" + caption_printed(floor) +
           "、" + caption_printed(lambda1) + " " + value_as_shown(lambda1, input.wavsw.lambda1) +
           " を見直して下さい (" + pages_of(top, floor) + ").";
}

std::string standing_wave_naming(const InputRecord& input, const WaveBlock& block) {
    const ItemCaption& floor = kWlvlCaptions[kPressureFloorCaption];
    const ItemCaption& tide = tide_level_caption(block.tide_level);
    const WaveCommon& w = block.common;
    char depths[96];
    // Prints the h' depth below the tide level and the depth D it exceeds, both in metres to two
    // decimals.
    std::snprintf(depths, sizeof depths, " から %.2f m) が水深Ｄ %.2f m に比べて深すぎます.",
                  w.depth_h_dash, block.kuroda_hiroi.depth_used);
    return shown(floor, input.wlvl.h_dash) + " (" + shown(tide, w.tide_level) + depths +
           caption_printed(floor) + " を上げるか、水深Ｄを決める " +
           caption_printed(kWlvlCaptions[kGroundLevelCaption]) + "・" +
           caption_printed(kWlvlCaptions[kToeWorksCaption]) + " を見直して下さい (" +
           pages_of(floor, tide) + ").";
}

std::string goda_p1_naming(const InputRecord& input, const WaveBlock& block) {
    const auto level = static_cast<std::size_t>(block.tide_level);
    const ItemCaption& hb = kHbCaptions[level];
    const ItemCaption& d = kWlvlCaptions[kToeWorksCaption];
    // hb is read from the input row of the block's tide level.
    return shown(hb, input.wlvl.hb[level]) + " が " + shown(d, input.wlvl.d) +
           " に比べて高すぎます (前面の海底が壁に向かって深くなっています)." + caption_printed(hb) +
           " か " + caption_printed(d) + " を見直して下さい (" + page_printed(hb) + ").";
}

std::string seabed_over_tide_naming(const InputRecord& input, const WaveBlock& block) {
    const ItemCaption& seabed = kTjkn1Captions[kConstructionSeabedItem];
    const ItemCaption& tide = tide_level_caption(block.tide_level);
    // Besides the lower-than line, it asks for the static-water switch to be turned off when the
    // seabed is not under water.
    return lower_than(seabed, input.tjkn1.construction_seabed, tide, block.common.tide_level) +
           "水中にない海底面で静水圧を考えないときは " + caption_printed(kStaticWaterCaption) +
           " を外して下さい (" + page_printed(kStaticWaterCaption) + ").";
}

} // namespace wtn
