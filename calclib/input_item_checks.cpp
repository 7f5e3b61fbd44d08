#include "input_item_checks.h"

#include "cal_file_keys.h"
#include "error_messages.h"
#include "input_items.h"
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

void put(std::string& text, std::string_view mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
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
    require_at_or_below({kConditionsKey, kLwlItem, joken, in.joken.lwl},
                        {kConditionsKey, kHwlItem, joken, in.joken.hwl}, file);
    const std::size_t tjkn1 = line_of(kAddedConditionsKey);
    if (tjkn1 == 0 || !construction_studied(in) || !tide_level_examined(in, kTideHhwl)) return;
    require_at_or_below({kConditionsKey, kHwlItem, joken, in.joken.hwl},
                        {kAddedConditionsKey, kHhwlItem, tjkn1, in.tjkn1.hhwl}, file);
}

// The seabed of each stage lies at or below the ground-surface crown: a
// seabed above the crown is no quay wall. (A file that describes no section
// yet, as the template project, holds 0 for both.)
void check_seabeds(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    const std::size_t joken = line_of(kConditionsKey);
    if (joken == 0) return;
    const ReadItem crown{kConditionsKey, kGroundCrownItem, joken, in.joken.ground_crown};
    require_at_or_below({kConditionsKey, kDesignSeabedItem, joken, in.joken.design_seabed}, crown,
                        file);
    const std::size_t tjkn1 = line_of(kAddedConditionsKey);
    if (tjkn1 == 0) return;
    require_at_or_below(
        {kAddedConditionsKey, kConstructionSeabedItem, tjkn1, in.tjkn1.construction_seabed}, crown,
        file);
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
        stop_items_out_of_order({key, kMaximumHeightItem, line, row.hmax},
                                {key, kSignificantHeightItem, line, row.h13}, "以上", file);
    }
}

// Goda's formula multiplies the whole wave pressure by λ1: a wall studied in
// the construction stage under that formula with λ1 = 0 would stand against
// no wave at all. The front end writes 0 where the stage is not studied (so
// does the installed default), where λ1 means nothing.
void check_goda_reduction(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    if (!construction_studied(in) || in.wavsw.wave_formula != WaveFormula::Goda) return;
    if (in_range(in.wavsw.lambda1, kReductionFactor)) return;
    stop_with_error(input_error_text(ErrorCode::InputOutsideRange, kWaveSwitchesKey,
                                     kWavswLambda1Item, line_of(kWaveSwitchesKey), file,
                                     range_text(kReductionFactor, kBatchRangeWords)));
}

} // namespace

void stop_items_out_of_order(const ReadItem& first, const ReadItem& second,
                             std::string_view relation, std::string_view file) {
    std::string text = input_error_text(ErrorCode::InputItemsOutOfOrder, first.key, first.item,
                                        first.line, file, relation);
    put(text, "%FIRSTVALUE", shortest_decimal_text(first.value));
    put(text, "%SECONDKEY", std::string(second.key));
    put(text, "%SECONDITEM", std::to_string(second.item));
    put(text, "%SECONDVALUE", shortest_decimal_text(second.value));
    std::string lines = std::to_string(first.line) + "行目";
    if (second.line != first.line) lines += "、" + std::to_string(second.line) + "行目";
    put(text, "%BOTHLINES", lines);
    stop_with_error(text);
}

void check_read_input(const InputRecord& in, const KeyLineOf& line_of, std::string_view file) {
    check_tide_levels(in, line_of, file);
    check_seabeds(in, line_of, file);
    check_wave_heights(in, line_of, file);
    check_goda_reduction(in, line_of, file);
}

} // namespace wtn
