#include "input_file.h"

#include "cal_file_keys.h"
#include "cp932_codec.h"
#include "csv_line.h"
#include "error_messages.h"
#include "file_io.h"
#include "input_item_checks.h"
#include "input_items.h"
#include "item_captions.h"
#include "item_range.h"
#include "number_field.h"
#include "run_record.h"
#include "text_lines.h"
#include "text_trim.h"
#include "wall_codes.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace wtn {

namespace {

// One data line with the key it was filed under, its line number and the
// name of the file, for messages. The front end writes every item of a key
// as a number, so a field that is empty, missing or no number can only be
// damage: read as 0 it would describe another wall. A number outside the
// item's range (beyond what the front end's boxes can hold, an infinite one,
// or one no wall can have, as a negative unit weight) is damage too and
// would poison every result.
struct KeyLine {
    std::string key;
    const CsvLine& line;
    std::size_t line_number;
    std::string_view file;
    bool current_release; // written by the front end of the current release

    InputPlace place(std::size_t item, std::size_t row) const {
        return InputPlace{file, key, item, line_number, row};
    }

    // A real item within its range; outside it, refused naming the item as
    // its box does (with its row, for a key of rows), with the value read.
    double real(std::size_t item, const ItemRange& range, const ItemCaption& caption,
                std::size_t row = 0) const {
        const double value = number(item, caption, row);
        if (!in_range(value, range)) stop_outside(item, caption, value, range, row);
        return value;
    }
    // A whole number with no box of its own (a version, a pile's id).
    int integer(std::size_t item) const {
        const double value = number(item);
        if (value != std::trunc(value)) stop_item(ErrorCode::InputNotWhole, item);
        if (std::fabs(value) > kIntegerItemLimit) stop_item(ErrorCode::InputOutOfRange, item);
        return static_cast<int>(value);
    }
    // A whole-number item of an item list: within its range and, for a code,
    // one of its list; refused naming its box and the value read.
    template <class Group>
    int integer(std::size_t item, const Item<Group>& of, const ItemCaption& caption,
                std::size_t row = 0) const {
        const double value = number(item, caption, row);
        if (value != std::trunc(value))
            stop_with_error(
                item_error_text(ErrorCode::InputItemNotWhole, caption, value, place(item, row)));
        const bool in_item_range = in_range(value, of.range);
        if (of.is_code() && !(in_item_range && of.listed(static_cast<int>(value)))) {
            stop_with_error(item_error_text(ErrorCode::InputItemNotListed, caption, value,
                                            place(item, row), of.list_text()));
        }
        if (!in_item_range) stop_outside(item, caption, value, of.range, row);
        return static_cast<int>(value);
    }
    const std::string& text(std::size_t i) const { return line.text(i); }

    // The finite number the whole field holds; a blank, missing or infinite
    // field stops the program, naming the item's box where it has one.
    double number(std::size_t item, const ItemCaption& caption = kNoCaption,
                  std::size_t row = 0) const {
        const std::optional<double> value = whole_number(line.field(item));
        if (value) return *value;
        if (caption.name == nullptr) stop_item(ErrorCode::InputNotNumber, item);
        stop_with_error(
            item_error_text(ErrorCode::InputItemNotNumber, caption, 0.0, place(item, row)));
    }
    [[noreturn]] void stop_item(ErrorCode code, std::size_t item) const {
        stop_with_error(input_error_text(code, key, item, line_number, file));
    }
    [[noreturn]] void stop_outside(std::size_t item, const ItemCaption& caption, double value,
                                   const ItemRange& range, std::size_t row = 0) const {
        stop_with_error(item_error_text(ErrorCode::InputItemOutsideRange, caption, value,
                                        place(item, row), range_text(range, kBatchRangeWords)));
    }
};

// Index of the next row of a table of room rows, advancing its count; stops
// the program when the table is full, so no row is ever dropped.
int next_row(int& count, int room, const KeyLine& l) {
    if (count >= room) {
        stop_with_error("(ERROR)-" + std::string(l.file) + "の入力データ(" + l.key +
                        ")の行数が上限(" + std::to_string(room) + "行)を超えています(" +
                        std::to_string(l.line_number) + "行目).");
    }
    return count++;
}

// Items first_item, first_item + 1, ... of the line into the group's fields.
// Of a key of rows, row is the 1-based row the line fills.
template <class Group, std::size_t N>
void read_items(const KeyLine& l, const Item<Group> (&items)[N], const Captions<N>& captions,
                Group& group, std::size_t first_item = 1, std::size_t row = 0) {
    for (std::size_t k = 0; k < N; ++k) {
        const Item<Group>& item = items[k];
        if (item.is_integer()) {
            item.set_integer(group, l.integer(first_item + k, item, captions[k], row));
        } else {
            group.*item.real = l.real(first_item + k, item.range, captions[k], row);
        }
    }
}

void read_swdat(const KeyLine& l, InputRecord& in) {
    read_items(l, kSwdatItems, kSwdatCaptions, in.swdat);
}

// λ1 is read here as any number: its range depends on whether Goda's waves
// of the construction stage are studied, which the whole file says
// (check_read_input judges it, in one range for every value).
void read_wavsw(const KeyLine& l, InputRecord& in) {
    WaveSwitches& w = in.wavsw;
    w.user_tide_name = l.text(0);
    for (std::size_t k = 0; k < std::size(kWavswItems); ++k) {
        const Item<WaveSwitches>& item = kWavswItems[k];
        if (item.is_integer()) {
            item.set_integer(w, l.integer(k + 1, item, kWavswCaptions[k]));
        } else {
            w.*item.real = l.number(k + 1, kWavswCaptions[k]);
        }
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTideLevelCount); ++k) {
        const std::size_t examine = 2 * k;
        const std::size_t draw = 2 * k + 1;
        w.examine[k] = from_file_value<YesNo>(l.integer(
            kWavswTideFirstItem + examine, kTideSwitchCheck, kTideSwitchCaptions[examine]));
        w.draw[k] = from_file_value<YesNo>(
            l.integer(kWavswTideFirstItem + draw, kTideSwitchCheck, kTideSwitchCaptions[draw]));
    }
}

// The added conditions. Young's modulus is judged as a whole, before its
// coefficient is read against the coefficient's own range: a modulus of 2.0
// times 10^5 kN/mm2 has a coefficient like steel's and would make the wall a
// thousand times stiffer, and a coefficient of 200,000 typed for 200 is a
// modulus out of its range, which is what the engineer must be told. A
// coefficient below the smallest the calculation takes as given means the
// pile's own modulus, whatever the power. The refusal shows the values as
// given: the coefficient alone where the power is 0 (as the front end
// writes it), else the coefficient with its power, on the power's item.
void read_tjkn1(const KeyLine& l, InputRecord& in) {
    AddedConditions& t = in.tjkn1;
    const double coefficient = l.number(kYoungCoefficientItem, kYoungModulusCaption);
    if (coefficient >= kNoYoungModulusGiven) {
        const ItemCaption& power_caption = kTjkn1Captions[kYoungExponentItem - 1];
        const double power = l.number(kYoungExponentItem, power_caption);
        if (power != std::trunc(power)) {
            stop_with_error(item_error_text(ErrorCode::InputItemNotWhole, power_caption, power,
                                            l.place(kYoungExponentItem, 0)));
        }
        const double modulus = coefficient * std::pow(10.0, power);
        if (power == 0.0 && !in_range(modulus, kGivenYoungModulus))
            l.stop_outside(kYoungCoefficientItem, kYoungModulusCaption, coefficient,
                           kGivenYoungModulus);
        if (!in_range(modulus, kGivenYoungModulus)) {
            const std::string given = value_as_shown(kYoungModulusCaption, coefficient) + "×10^" +
                                      value_as_shown(power_caption, power);
            stop_with_error(item_error_text(ErrorCode::InputItemOutsideRange, kYoungModulusCaption,
                                            given, l.place(kYoungExponentItem, 0),
                                            range_text(kGivenYoungModulus, kBatchRangeWords)));
        }
    }
    read_items(l, kTjkn1Items, kTjkn1Captions, t);
}

void read_neire(const KeyLine& l, InputRecord& in) {
    EmbedmentConditions& n = in.neire;
    read_items(l, kLateralItems, kNeireSeaCaptions, n.sea, kNeireSeaFirstItem);
    read_items(l, kNeireSeismicItems, kNeireSeismicCaptions, n, kNeireSeismicFirstItem);
    read_items(l, kLateralItems, kNeireLandCaptions, n.land, kNeireLandFirstItem);
}

void read_fsyok(const KeyLine& l, InputRecord& in) {
    CorrosionData& f = in.fsyok;
    for (std::size_t i = 0; i < f.sea_rates.size(); ++i)
        f.sea_rates[i] =
            l.real(kFsyokSeaFirstItem + i, kCorrosionRateRange, kCorrosionSeaCaptions[i]);
    for (std::size_t i = 0; i < f.land_rates.size(); ++i)
        f.land_rates[i] =
            l.real(kFsyokLandFirstItem + i, kCorrosionRateRange, kCorrosionLandCaptions[i]);
    read_items(l, kFsyokTailItems, kFsyokTailCaptions, f, kFsyokTailFirstItem);
}

// Ids up to the first empty item, appended to the list.
void read_pile_ids(const KeyLine& l, PileIdList& list) {
    for (std::size_t item = 1; item < l.line.fields.size(); ++item) {
        if (l.line.field(item).empty()) break;
        const int row = next_row(list.count, kMaxPileIds, l);
        list.ids[static_cast<std::size_t>(row)] = l.integer(item);
    }
}

// A row key: the line fills the next row of its table.
template <class Row, std::size_t Room, std::size_t N>
void read_row(const KeyLine& l, const Item<Row> (&items)[N], const Captions<N>& captions,
              std::array<Row, Room>& rows, int& count) {
    const auto index = static_cast<std::size_t>(next_row(count, static_cast<int>(Room), l));
    read_items(l, items, captions, rows[index], 1, index + 1);
}

// A soil-layer or fill row. The front end writes its submerged weight as the
// saturated weight less the unit weight of water, so in its files another
// value (a sign flipped, a digit changed) is damage.
template <class Row, std::size_t Room, std::size_t N>
void read_weighted_row(const KeyLine& l, const Item<Row> (&items)[N], const Captions<N>& captions,
                       std::array<Row, Room>& rows, int& count) {
    read_row(l, items, captions, rows, count);
    const Row& row = rows[static_cast<std::size_t>(count - 1)];
    const double expected = row.saturated_weight - kSoilWaterUnitWeight;
    constexpr double kWrittenDigits = 1e-9; // the writer's 15 significant digits, and more
    if (l.current_release && !(std::fabs(row.submerged_weight - expected) <= kWrittenDigits)) {
        stop_with_error(item_error_text(
            ErrorCode::InputSubmergedWeight, captions[kSubmergedWeightItem - 1],
            row.submerged_weight, l.place(kSubmergedWeightItem, static_cast<std::size_t>(count))));
    }
}

void read_force(const KeyLine& l, const Captions<std::size(kForceItems)>& captions,
                std::array<OtherForceRow, kMaxOtherForceRows>& rows, int& count) {
    const auto index = static_cast<std::size_t>(next_row(count, kMaxOtherForceRows, l));
    OtherForceRow& r = rows[index];
    r.name = l.text(0);
    read_items(l, kForceItems, captions, r, 1, index + 1);
}

void read_wlvl(const KeyLine& l, InputRecord& in) {
    WaveConditions& w = in.wlvl;
    read_items(l, kWlvlItems, kWlvlCaptions, w);
    for (int k = 0; k < kTideLevelCount; ++k)
        w.hb[k] =
            l.real(kWlvlHbFirstItem + k, kSiteLevel, kHbCaptions[static_cast<std::size_t>(k)]);
}

// A tide level's wave row, named as the page of the chosen wave formula
// names its boxes (the "wavsw" line comes first in the front end's files).
void read_tide_level(const KeyLine& l, InputRecord& in, int level) {
    const bool kuroda = in.wavsw.wave_formula == WaveFormula::KurodaHiroi;
    read_items(l, kTideItems, kuroda ? kKurodaCaptions : kGodaCaptions, in.tide_levels[level]);
}

bool same_key(std::string_view field, std::string_view key) {
    if (field.size() != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(field[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(key[i])) return false;
    }
    return true;
}

using KeyParser = std::function<void(const KeyLine&, InputRecord&)>;

// A key, the items and quoted texts its line holds at most, and its parser.
struct KeyEntry {
    const char* key;
    std::size_t items;
    std::size_t texts;
    KeyParser parse;
};

// Items of the keys whose lines hold more than one item list.
constexpr std::size_t kWavswItemCount = kWavswTideFirstItem - 1 + 2 * kTideLevelCount;
constexpr std::size_t kNeireItemCount = kNeireLandFirstItem - 1 + std::size(kLateralItems);
constexpr std::size_t kFsyokItemCount = kFsyokTailFirstItem - 1 + std::size(kFsyokTailItems);
constexpr std::size_t kWlvlItemCount = kWlvlHbFirstItem - 1 + kTideLevelCount;
constexpr auto kIdItemCount = static_cast<std::size_t>(kPileIdsPerLine);

// The adopted tip level and pile length of the results dialog: the programs
// take them from CAL_NEI.DAT, but a damaged line is damage of the file all
// the same.
constexpr std::size_t kAdoptedItemCount = std::size(kAdoptedRanges);

constexpr std::size_t kKeyCount = 28;

const std::array<KeyEntry, kKeyCount>& key_table() {
    static const std::array<KeyEntry, kKeyCount> table = {{
        {kTitleKey, 0, 1, [](const KeyLine& l, InputRecord& in) { in.title = l.text(0); }},
        {kSwitchesKey, std::size(kSwdatItems), 0, read_swdat},
        {kWaveSwitchesKey, kWavswItemCount, 1, read_wavsw},
        {kConditionsKey, std::size(kJokenItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_items(l, kJokenItems, kJokenCaptions, in.joken);
         }},
        {kAddedConditionsKey, std::size(kTjkn1Items), 0, read_tjkn1},
        {kEmbedmentKey, kNeireItemCount, 0, read_neire},
        {kCorrosionKey, kFsyokItemCount, 0, read_fsyok},
        {kJointEfficiencyKey, std::size(kTugitItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_items(l, kTugitItems, kTugitCaptions, in.tugit);
         }},
        {kCataloguePilesKey, kIdItemCount, 0,
         [](const KeyLine& l, InputRecord& in) { read_pile_ids(l, in.catalogue_piles); }},
        {kAddedPilesKey, kIdItemCount, 0,
         [](const KeyLine& l, InputRecord& in) { read_pile_ids(l, in.added_piles); }},
        {kSurchargeKey, std::size(kJosaiItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_row(l, kJosaiItems, kJosaiCaptions, in.surcharges, in.surcharge_count);
         }},
        {kNormalForceKey, std::size(kForceItems), 1,
         [](const KeyLine& l, InputRecord& in) {
             read_force(l, kNormalForceCaptions, in.forces_normal, in.force_normal_count);
         }},
        {kSeismicForceKey, std::size(kForceItems), 1,
         [](const KeyLine& l, InputRecord& in) {
             read_force(l, kSeismicForceCaptions, in.forces_seismic, in.force_seismic_count);
         }},
        {kSteelPipeKey, std::size(kKokanItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_row(l, kKokanItems, kKokanCaptions, in.steel_pipes, in.steel_pipe_count);
         }},
        {kLandLayerKey, std::size(kSoilItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_weighted_row(l, kSoilItems, kLandSoilCaptions, in.land_layers,
                               in.land_layer_count);
         }},
        {kSeaLayerKey, std::size(kSoilItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_weighted_row(l, kSoilItems, kSeaSoilCaptions, in.sea_layers, in.sea_layer_count);
         }},
        {kGroundPointKey, std::size(kTikeiItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_row(l, kTikeiItems, kTikeiCaptions, in.ground_points, in.ground_point_count);
         }},
        {kFillKey, std::size(kMoridItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_weighted_row(l, kMoridItems, kMoridCaptions, in.fills, in.fill_count);
         }},
        {kWaveConditionsKey, kWlvlItemCount, 0, read_wlvl},
        {kTideLevelKeys[0], std::size(kTideItems), 0,
         [](const KeyLine& l, InputRecord& in) { read_tide_level(l, in, kTideHhwl); }},
        {kTideLevelKeys[1], std::size(kTideItems), 0,
         [](const KeyLine& l, InputRecord& in) { read_tide_level(l, in, kTideHwl); }},
        {kTideLevelKeys[2], std::size(kTideItems), 0,
         [](const KeyLine& l, InputRecord& in) { read_tide_level(l, in, kTideLwl); }},
        {kTideLevelKeys[3], std::size(kTideItems), 0,
         [](const KeyLine& l, InputRecord& in) { read_tide_level(l, in, kTideUser); }},
        {kEmbedmentOptionsKey, std::size(kNirtItems), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_items(l, kNirtItems, kNirtCaptions, in.nir_t);
         }},
        {kStaticWaterKey, 1, 0,
         [](const KeyLine& l, InputRecord& in) {
             in.static_water =
                 from_file_value<StaticWater>(l.integer(1, kStaticWaterCheck, kStaticWaterCaption));
         }},
        {kVersionKey, 1, 1,
         [](const KeyLine& l, InputRecord& in) {
             in.version_text = l.text(0);
             in.version_number = l.integer(1);
         }},
        {kWallFrictionKey, std::size(kAdd1Items), 0,
         [](const KeyLine& l, InputRecord& in) {
             read_items(l, kAdd1Items, kAdd1Captions, in.add_1);
         }},
        {kAdoptedLengthKey, kAdoptedItemCount, 0,
         [](const KeyLine& l, InputRecord&) {
             for (std::size_t item = 1; item <= kAdoptedItemCount; ++item)
                 l.real(item, kAdoptedRanges[item - 1], kAdoptedCaptions[item - 1]);
         }},
    }};
    return table;
}

// The version the front end writes on the "versi" line of every input file
// (its text and number), and the keys it always writes with it. A file of
// that version (or one holding the "caldt" line only the front end writes)
// that lacks one of these keys was cut or has lost a line: the defaults would
// silently stand in for the user's data (a lost "fsyok" line drops the
// corrosion). In such a file a line with more items than its key holds (a
// field inserted, a decimal comma) or with a key that is none of the table's
// (a damaged key) is damage too: read on, every item after the extra field
// would take its neighbour's place, and a skipped line would drop a soil
// layer or a candidate pile. Files of earlier releases (another version text,
// version number 0 or no "versi" line) and hand-made ones may lack later
// keys, hold other keys and keep their defaults.
constexpr const char* kCurrentVersionText = "<2.00>";
constexpr int kCurrentVersionNumber = 1;
constexpr std::array<const char*, 14> kAlwaysWrittenKeys = {
    kVersionKey,         kTitleKey,           kSwitchesKey,      kWaveSwitchesKey,
    kConditionsKey,      kAddedConditionsKey, kEmbedmentKey,     kCorrosionKey,
    kJointEfficiencyKey, kWaveConditionsKey,  kAdoptedLengthKey, kEmbedmentOptionsKey,
    kStaticWaterKey,     kWallFrictionKey};

// Files of earlier releases have no "tjkn1" line: the crowns of the
// superstructure and of the pile were the ground-surface crown, the
// construction stage used the completed-state seabed, and the pile was not
// reduced. The allowable displacement of the construction stage is kept.
void fill_added_conditions(InputRecord& in) {
    AddedConditions& t = in.tjkn1;
    const double allow_disp_construction = t.allow_disp_construction;
    t = AddedConditions{};
    t.superstructure_crown = in.joken.ground_crown;
    t.pile_crown = in.joken.ground_crown;
    t.construction_seabed = in.joken.design_seabed;
    t.allow_disp_construction = allow_disp_construction;
    in.fsyok.reduction_sea_water = 100.0;
    in.fsyok.reduction_seabed_mud = 100.0;
}

// The name of the file without its folder, as messages name it.
std::string_view base_name(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A data line of the file with its line number.
struct NumberedLine {
    CsvLine line;
    std::size_t number = 0;
};

// The lines of the file: the data lines, and the comment lines split as if
// their "#" were not there (a key line put out of use).
struct FileLines {
    std::vector<NumberedLine> data;
    std::vector<NumberedLine> comments;
};

// Stops the program when the bytes of the file are not a text as the front
// end writes it: a file saved in another encoding (an
// editor's UTF-8) would be read with its titles as other characters, and a
// control character (a NUL) or a string whose closing quote is missing is a
// file cut or damaged inside a line.
void check_file_text(const std::vector<std::string>& texts, std::string_view shown_name) {
    std::string whole;
    for (const std::string& text : texts)
        (whole += text) += '\n';
    if (const char* encoding = foreign_encoding(whole)) {
        stop_with_error("(ERROR)-" + std::string(shown_name) + "は" + encoding +
                        "で保存されています.シフトJIS(CP932)のファイルでなければ読めません.");
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string line_text = "(" + std::to_string(i + 1) + "行目).";
        const std::size_t control = control_character_at(texts[i]);
        if (control != std::string::npos) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X",
                          static_cast<unsigned char>(texts[i][control]));
            stop_with_error("(ERROR)-" + std::string(shown_name) + "の入力データに制御文字(" +
                            code + ")があります" + line_text);
        }
        if (!texts[i].starts_with('#') && quote_left_open(texts[i])) {
            stop_with_error("(ERROR)-" + std::string(shown_name) +
                            "の入力データの文字列が途中で切れています(閉じる「\"」がありません)" +
                            line_text);
        }
    }
}

// Stops the program when a byte of the lines is no character of code page 932.
void check_cp932(const std::vector<std::string>& texts, std::string_view shown_name) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            static_cast<void>(cp932_to_utf8(texts[i]));
        } catch (const CodecError&) {
            stop_with_error("(ERROR)-" + std::string(shown_name) +
                            "の入力データにシフトJIS(CP932)でない文字があります(" +
                            std::to_string(i + 1) + "行目).");
        }
    }
}

// The lines of the file; stops the program when the last line was cut, the
// file cannot be read or its bytes are no text the front end writes.
FileLines file_lines(std::FILE* file, const std::string& file_name) {
    LineReader reader(file);
    std::vector<std::string> texts;
    std::string text;
    bool last_line_ended = true;
    while (reader.next(text)) {
        texts.push_back(text);
        last_line_ended = reader.line_ended();
    }
    if (reader.failed()) {
        stop_with_error("(ERROR)-データファイル(" + file_name + ")が読み込めません.");
    }
    check_file_text(texts, base_name(file_name));
    // The front end ends every line; a last line without its end was cut
    // and may hold the first digits of a number (20000 cut to 200).
    if (!last_line_ended) {
        stop_with_error(
            input_error_text(ErrorCode::InputLineCut, "", 0, texts.size(), base_name(file_name)));
    }
    check_cp932(texts, base_name(file_name));
    FileLines lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool comment = texts[i].starts_with('#');
        NumberedLine line{{}, i + 1};
        split_csv_line(comment ? texts[i].substr(1) : texts[i], line.line);
        (comment ? lines.comments : lines.data).push_back(std::move(line));
    }
    return lines;
}

// Whether the file was written by the front end of the current version: its
// last "versi" line names that version, or it holds a "caldt" line.
bool of_current_release(const std::vector<NumberedLine>& lines) {
    bool current_version = false;
    bool adopted_values = false;
    for (const NumberedLine& l : lines) {
        if (same_key(l.line.field(0), kVersionKey)) {
            const std::optional<double> number = whole_number(l.line.field(1));
            current_version = trim_blanks(l.line.text(0)) == kCurrentVersionText && number &&
                              *number >= kCurrentVersionNumber;
        }
        if (same_key(l.line.field(0), kAdoptedLengthKey)) adopted_values = true;
    }
    return current_version || adopted_values;
}

// The first comment line that holds the key, blanks round it allowed; null
// when there is none.
const NumberedLine* commented_key_line(const std::vector<NumberedLine>& comments,
                                       std::string_view key) {
    for (const NumberedLine& l : comments)
        if (same_key(trim_blanks(l.line.field(0)), key)) return &l;
    return nullptr;
}

// An empty line (or one of blanks alone): no key and nothing to read.
bool is_blank_line(const CsvLine& line) {
    return line.fields.size() <= 1 && line.texts.empty() && trim_blanks(line.field(0)).empty();
}

} // namespace

void read_input(InputRecord& input, const std::string& name) {
    std::string file_name = name;
    const bool default_data = name.empty() || name == kNewDataName;
    if (default_data) {
        set_input_defaults(input);
        file_name = kDefaultInputFileName;
    }
    CFile file = open_file(file_name, "rt");
    if (!file) {
        // Computing a default wall for a missing input would give the user
        // numbers for a wall they never described.
        if (default_data) {
            stop_with_error("(ERROR)-データファイル(" + file_name + ")がオープンできません.");
        }
        stop_with_error(ErrorCode::NoDataFile);
    }
    reset_input_counters(input);

    const FileLines all_lines = file_lines(file.get(), file_name);
    const std::vector<NumberedLine>& lines = all_lines.data;
    const bool current_release = of_current_release(lines);
    const std::string_view shown_name = base_name(file_name);
    // The line of the last line of each key; 0 for a key not met. The lines
    // of each key in their order: the rows of a row key.
    std::array<std::size_t, kKeyCount> met{};
    std::array<std::vector<std::size_t>, kKeyCount> key_lines;
    for (const NumberedLine& l : lines) {
        const std::string& field0 = l.line.field(0);
        std::size_t k = 0;
        while (k < kKeyCount && !same_key(field0, key_table()[k].key))
            ++k;
        if (k == kKeyCount) {
            if (current_release && !is_blank_line(l.line)) {
                stop_with_error(
                    input_error_text(ErrorCode::InputUnknownKey, field0, 0, l.number, shown_name));
            }
            continue;
        }
        const KeyEntry& entry = key_table()[k];
        if (met[k] != 0 && !is_row_key(entry.key))
            stop_with_error(repeated_key_text(entry.key, met[k], l.number, shown_name));
        const bool too_many =
            l.line.fields.size() > entry.items + 1 || l.line.texts.size() > entry.texts;
        if (current_release && too_many) {
            stop_with_error(
                input_error_text(ErrorCode::InputItemCount, entry.key, 0, l.number, shown_name));
        }
        entry.parse(KeyLine{entry.key, l.line, l.number, shown_name, current_release}, input);
        met[k] = l.number;
        key_lines[k].push_back(l.number);
    }
    auto line_of = [&](const char* key) -> std::size_t {
        for (std::size_t k = 0; k < kKeyCount; ++k)
            if (std::string_view(key_table()[k].key) == key) return met[k];
        return 0;
    };
    auto row_line_of = [&](const char* key, std::size_t row) -> std::size_t {
        for (std::size_t k = 0; k < kKeyCount; ++k)
            if (std::string_view(key_table()[k].key) == key)
                return row < key_lines[k].size() ? key_lines[k][row] : 0;
        return 0;
    };
    auto was_met = [&](const char* key) { return line_of(key) != 0; };
    if (current_release) {
        for (const char* key : kAlwaysWrittenKeys) {
            if (was_met(key)) continue;
            // A line put out of use by a "#" is no line for the reader; say
            // where it is, or the engineer looks for a line that is there.
            const NumberedLine* commented = commented_key_line(all_lines.comments, key);
            if (commented != nullptr) {
                stop_with_error(input_error_text(ErrorCode::InputKeyCommentedOut, key, 0,
                                                 commented->number, shown_name));
            }
            stop_with_error(input_error_text(ErrorCode::InputKeyMissing, key, 0, 0, shown_name));
        }
    }
    if (!was_met(kAddedConditionsKey)) fill_added_conditions(input);
    check_read_input(input, line_of, row_line_of, shown_name);
    tie_run_studies(to_file_value(input.swdat.studies));
}

static_assert(kTideLevelKeys.size() == kTideLevelCount);
static_assert(kSoilItems[kSubmergedWeightItem - 1].real == &SoilLayerRow::submerged_weight);
static_assert(kMoridItems[kSubmergedWeightItem - 1].real == &FillRow::submerged_weight);

} // namespace wtn
