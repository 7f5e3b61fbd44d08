#include "input_item_checks.h"

#include "cal_file_keys.h"
#include "error_messages.h"
#include "input_items.h"
#include "item_captions.h"
#include "item_range.h"
#include "item_relations.h"
#include "studied_stages.h"
#include "tide_level_switches.h"
#include "wall_codes.h"

#include <string>

namespace wtn {

namespace {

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
// A constant of the calculation (no key) has no place.
std::string places_text(const ReadItem& first, const ReadItem& second, std::string_view file) {
    if (second.key.empty()) return place_text(first, item_number_text(first), file);
    const bool one_place = first.caption.page == second.caption.page && first.key == second.key &&
                           first.line == second.line;
    if (one_place)
        return place_text(first, item_number_text(first) + "・" + item_number_text(second), file);
    return place_text(first, item_number_text(first), file) + kPlaceSeparator +
           place_text(second, item_number_text(second), file);
}

// UTF-8 text in code page 932.
std::string printed_utf8(const std::string& text) {
    return printed_label_of(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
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

// The line of an item of a relation: the line of its row for a row key; 0
// for a constant of the calculation.
std::size_t line_of_item(const RelationItem& item, const KeyLineOf& line_of,
                         const RowLineOf& row_line_of) {
    if (item.key == nullptr) return 0;
    return is_row_key(item.key) ? row_line_of(item.key, item.row) : line_of(item.key);
}

ReadItem read_item(const RelationItem& item, std::size_t line) {
    return {item.key == nullptr ? std::string_view() : std::string_view(item.key),
            item.item,
            line,
            item.value,
            item.caption,
            screen_row(item)};
}

// The relations between items (item_relations.h): the first that a pair of
// items read breaks stops the program naming both.
void check_relations(const InputRecord& in, const KeyLineOf& line_of, const RowLineOf& row_line_of,
                     std::string_view file) {
    BrokenRelation broken;
    const auto read = [&](const RelationItem& item) {
        return item.key == nullptr || line_of_item(item, line_of, row_line_of) != 0;
    };
    if (!first_broken_relation(in, read, broken)) return;
    stop_items_out_of_order(
        read_item(broken.first, line_of_item(broken.first, line_of, row_line_of)),
        read_item(broken.second, line_of_item(broken.second, line_of, row_line_of)),
        printed_utf8(relation_words(broken.bound)), file);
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

void check_read_input(const InputRecord& in, const KeyLineOf& line_of, const RowLineOf& row_line_of,
                      std::string_view file) {
    check_relations(in, line_of, row_line_of, file);
    check_goda_reduction(in, line_of, file);
}

} // namespace wtn
