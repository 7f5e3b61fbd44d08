#include "input_item_checks.h"

#include "cal_file_keys.h"
#include "error_messages.h"
#include "input_items.h"
#include "item_captions.h"
#include "item_range.h"
#include "tide_level_switches.h"
#include "wall_codes.h"

#include <string>

namespace wtn {

namespace {

// Places of the items weighed here on their lines.
constexpr std::size_t kHwlItem = 1;
constexpr std::size_t kLwlItem = 2;
constexpr std::size_t kGroundCrownItem = 5;
constexpr std::size_t kDesignSeabedItem = 6;
constexpr std::size_t kHhwlItem = 1;
constexpr std::size_t kConstructionSeabedItem = 10;
constexpr std::size_t kSignificantHeightItem = 2;
constexpr std::size_t kMaximumHeightItem = 3;

// Between the two places of items that stand apart.
constexpr const char* kPlaceSeparator = "／";

void put(std::string& text, std::string_view mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
}

// "基本条件、CAL_FILE.DAT joken 2番目、5行目", with items listed as given
// ("2番目・1番目").
std::string place_text(const ReadItem& at, const std::string& items, std::string_view file) {
    return page_printed(at.caption) + "、" + std::string(file) + " " + std::string(at.key) + " " +
           items + "、" + std::to_string(at.line) + "行目";
}

std::string item_number_text(const ReadItem& at) {
    return std::to_string(at.item) + "番目";
}

// One place where both items share screen, key and line; else both places.
std::string places_text(const ReadItem& first, const ReadItem& second, std::string_view file) {
    const bool one_place = first.caption.page == second.caption.page && first.key == second.key &&
                           first.line == second.line;
    if (one_place)
        return place_text(first, item_number_text(first) + "・" + item_number_text(second), file);
    return place_text(first, item_number_text(first), file) + kPlaceSeparator +
           place_text(second, item_number_text(second), file);
}

std::string items_out_of_order_text(const ReadItem& first, const ReadItem& second,
                                    std::string_view relation, std::string_view file) {
    std::string text = error_message(ErrorCode::InputItemsOutOfOrder);
    put(text, "%SECONDCAPTION", caption_printed(second.caption, second.row));
    put(text, "%SECONDVALUE", value_as_shown(second.caption, second.value));
    put(text, "%CAPTION", caption_printed(first.caption, first.row));
    put(text, "%VALUE", value_as_shown(first.caption, first.value));
    put(text, "%RANGE", std::string(relation));
    put(text, "%PLACES", places_text(first, second, file));
    return text;
}

// Stops unless first stands at or below second.
void require_at_or_below(const ReadItem& first, const ReadItem& second, std::string_view file) {
    if (first.value <= second.value) return;
    stop_items_out_of_order(first, second, "以下", file);
}

bool construction_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::ConstructionOnly || in.swdat.studies == Studies::Both;
}

// The tide levels in their order: the H.H.W.L. (a construction-stage level,
// weighed only where that stage examines it) at or above the H.W.L., and the
// H.W.L. at or above the L.W.L. Equal levels are a site without tide.
void check_tide_levels(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    const std::size_t joken = line_of(kConditionsKey);
    if (joken == 0) return;
    const ReadItem hwl{kConditionsKey, kHwlItem, joken, in.joken.hwl, kJokenCaptions[kHwlItem - 1]};
    require_at_or_below(
        {kConditionsKey, kLwlItem, joken, in.joken.lwl, kJokenCaptions[kLwlItem - 1]}, hwl, file);
    const std::size_t tjkn1 = line_of(kAddedConditionsKey);
    if (tjkn1 == 0 || !construction_studied(in) || !tide_level_examined(in, kTideHhwl)) return;
    require_at_or_below(
        hwl, {kAddedConditionsKey, kHhwlItem, tjkn1, in.tjkn1.hhwl, kTjkn1Captions[kHhwlItem - 1]},
        file);
}

// The seabed of each stage lies at or below the ground-surface crown: a
// seabed above the crown is no quay wall. (A file that describes no section
// yet, as the template project, holds 0 for both.)
void check_seabeds(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    const std::size_t joken = line_of(kConditionsKey);
    if (joken == 0) return;
    const ReadItem crown{kConditionsKey, kGroundCrownItem, joken, in.joken.ground_crown,
                         kJokenCaptions[kGroundCrownItem - 1]};
    require_at_or_below({kConditionsKey, kDesignSeabedItem, joken, in.joken.design_seabed,
                         kJokenCaptions[kDesignSeabedItem - 1]},
                        crown, file);
    const std::size_t tjkn1 = line_of(kAddedConditionsKey);
    if (tjkn1 == 0) return;
    require_at_or_below({kAddedConditionsKey, kConstructionSeabedItem, tjkn1,
                         in.tjkn1.construction_seabed, kTjkn1Captions[kConstructionSeabedItem - 1]},
                        crown, file);
}

// Goda's formula takes the maximum wave height of a level where breaking
// influences the wave (and prints it where given): it is never lower than
// the significant height. A 0 of a level that breaking does not influence
// is a height not given (1.8 H1/3 stands in for it).
void check_wave_heights(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    if (in.wavsw.wave_formula != WaveFormula::Goda) return;
    for (int k = 0; k < kTideLevelCount; ++k) {
        const char* key = kTideLevelKeys[static_cast<std::size_t>(k)];
        const std::size_t line = line_of(key);
        if (line == 0) continue;
        const TideLevelRow& row = in.tide_levels[static_cast<std::size_t>(k)];
        const bool given =
            row.breaking_influence == BreakingInfluence::Influenced || row.hmax > 0.0;
        if (!given || row.hmax >= row.h13) continue;
        stop_items_out_of_order(
            {key, kMaximumHeightItem, line, row.hmax, kGodaCaptions[kMaximumHeightItem - 1]},
            {key, kSignificantHeightItem, line, row.h13, kGodaCaptions[kSignificantHeightItem - 1]},
            "以上", file);
    }
}

// Goda's formula multiplies the whole wave pressure by λ1: a wall studied in
// the construction stage under that formula with λ1 = 0 would stand against
// no wave at all. The front end writes 0 where the stage is not studied (so
// does the installed default), where λ1 means nothing but is a rate all the
// same. Every value is judged in the one range of its case, so 0 and -0.01
// read the same range.
void check_goda_reduction(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    const bool studied = construction_studied(in) && in.wavsw.wave_formula == WaveFormula::Goda;
    const ItemRange& range = studied ? kReductionFactor : kWavswItems[kWavswLambda1Item - 1].range;
    if (in_range(in.wavsw.lambda1, range)) return;
    stop_with_error(item_error_text(
        ErrorCode::InputItemOutsideRange, kWavswCaptions[kWavswLambda1Item - 1], in.wavsw.lambda1,
        InputPlace{file, kWaveSwitchesKey, kWavswLambda1Item, line_of(kWaveSwitchesKey)},
        range_text(range, kBatchRangeWords)));
}

} // namespace

void stop_items_out_of_order(const ReadItem& first, const ReadItem& second,
                             std::string_view relation, std::string_view file) {
    stop_with_error(items_out_of_order_text(first, second, relation, file));
}

void check_read_input(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    check_tide_levels(in, line_of, file);
    check_seabeds(in, line_of, file);
    check_wave_heights(in, line_of, file);
    check_goda_reduction(in, line_of, file);
}

} // namespace wtn
