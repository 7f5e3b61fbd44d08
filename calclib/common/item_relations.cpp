#include "item_relations.h"

#include "cal_file_keys.h"
#include "input_items.h"
#include "item_range.h"
#include "wall_codes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace wtn {

namespace {

// ---------------------------------------------------------------------------
// Bounds of the relations.

// A storm surge lifts the sea above its H.W.L. by at most some 3.5 m on the
// coasts of Japan (the Ise Bay typhoon of 1959 raised 3.45 m), and a quay's
// crown stands 1 to 2 m above the H.W.L.: an H.H.W.L. or a level of the
// user's may overtop a low crown in a storm, but not by more than 4 m. An
// H.H.W.L. of +60 m is a slip that would put the wall under a sea of its own.
constexpr double kLevelOverCrown = 4.0;
// An other force acts on the wall or on the coping: a bollard's pull some
// 0.5 m above the coping, a wave-return wall or a parapet on it a few metres.
// 5 m above the crown no force reaches the wall.
constexpr double kForceOverCrown = 5.0;
// The highest wave of a record of N waves is about 0.706 sqrt(ln N) times
// the significant one (Rayleigh distribution of wave heights): 1.86 for the
// 1000 waves of a design storm, which Goda's formula takes as 1.8. A record
// never holds a wave of more than twice its significant height that the
// design could take as its maximum; 2.0 itself is kept.
constexpr double kLargestWaveRatio = 2.0;

constexpr RelationBound kAtOrBelow{Comparison::AtOrBelow};
constexpr RelationBound kBelow{Comparison::Below};
constexpr RelationBound kAtOrAbove{Comparison::AtOrAbove};
constexpr RelationBound kWithinMagnitude{Comparison::MagnitudeWithin};

// ---------------------------------------------------------------------------
// The items of the relations.

template <class Group, std::size_t N>
consteval std::size_t index_in(const Item<Group> (&list)[N], double Group::*field) {
    for (std::size_t k = 0; k < N; ++k)
        if (list[k].real == field) return k;
    throw "the list has no such item";
}

// An item of a relation: a single item (count nullptr) or the same item of
// every row of a row key.
struct Operand {
    int (*count)(const InputRecord&) = nullptr;
    RelationItem (*at)(const InputRecord&, int row) = nullptr;
};

template <auto Field> RelationItem joken_at(const InputRecord& in, int) {
    constexpr std::size_t k = index_in(kJokenItems, Field);
    return {kConditionsKey, k + 1, 0, in.joken.*Field, kJokenCaptions[k]};
}
template <auto Field> RelationItem tjkn1_at(const InputRecord& in, int) {
    constexpr std::size_t k = index_in(kTjkn1Items, Field);
    return {kAddedConditionsKey, k + 1, 0, in.tjkn1.*Field, kTjkn1Captions[k]};
}
template <auto Field> RelationItem seismic_at(const InputRecord& in, int) {
    constexpr std::size_t k = index_in(kNeireSeismicItems, Field);
    return {kEmbedmentKey, kNeireSeismicFirstItem + k, 0, in.neire.*Field,
            kNeireSeismicCaptions[k]};
}
template <auto Field> RelationItem add1_at(const InputRecord& in, int) {
    constexpr std::size_t k = index_in(kAdd1Items, Field);
    return {kWallFrictionKey, k + 1, 0, in.add_1.*Field, kAdd1Captions[k]};
}
template <auto Field> constexpr Operand joken{nullptr, &joken_at<Field>};
template <auto Field> constexpr Operand tjkn1{nullptr, &tjkn1_at<Field>};
template <auto Field> constexpr Operand seismic{nullptr, &seismic_at<Field>};
template <auto Field> constexpr Operand add1{nullptr, &add1_at<Field>};

// The rows of a row table: the record's rows and their count, the key, the
// items and the captions.
#define WTN_ROW_TABLE(Name, Rows, Count, Key, Items, Captions)                                     \
    struct Name {                                                                                  \
        static constexpr const char* key = Key;                                                    \
        static constexpr const auto& items = Items;                                                \
        static constexpr const auto& captions = Captions;                                          \
        static const auto& rows(const InputRecord& in) { return in.Rows; }                         \
        static int count(const InputRecord& in) { return in.Count; }                               \
    };
WTN_ROW_TABLE(LandRows, land_layers, land_layer_count, kLandLayerKey, kSoilItems, kLandSoilCaptions)
WTN_ROW_TABLE(SeaRows, sea_layers, sea_layer_count, kSeaLayerKey, kSoilItems, kSeaSoilCaptions)
WTN_ROW_TABLE(FillRows, fills, fill_count, kFillKey, kMoridItems, kMoridCaptions)
WTN_ROW_TABLE(ZoneRows, surcharges, surcharge_count, kSurchargeKey, kJosaiItems, kJosaiCaptions)
WTN_ROW_TABLE(PointRows, ground_points, ground_point_count, kGroundPointKey, kTikeiItems,
              kTikeiCaptions)
WTN_ROW_TABLE(NormalForceRows, forces_normal, force_normal_count, kNormalForceKey, kForceItems,
              kNormalForceCaptions)
WTN_ROW_TABLE(SeismicForceRows, forces_seismic, force_seismic_count, kSeismicForceKey, kForceItems,
              kSeismicForceCaptions)
#undef WTN_ROW_TABLE

template <class Table, auto Field> RelationItem row_at(const InputRecord& in, int row) {
    constexpr std::size_t k = index_in(Table::items, Field);
    const auto& r = Table::rows(in)[static_cast<std::size_t>(row)];
    return {Table::key, k + 1, static_cast<std::size_t>(row), r.*Field, Table::captions[k]};
}
template <class Table, auto Field> constexpr Operand rows{&Table::count, &row_at<Table, Field>};
template <auto Field> constexpr Operand land = rows<LandRows, Field>;
template <auto Field> constexpr Operand sea = rows<SeaRows, Field>;
template <auto Field> constexpr Operand fill = rows<FillRows, Field>;
template <auto Field> constexpr Operand zone = rows<ZoneRows, Field>;
template <auto Field> constexpr Operand point = rows<PointRows, Field>;
template <auto Field> constexpr Operand normal_force = rows<NormalForceRows, Field>;
template <auto Field> constexpr Operand seismic_force = rows<SeismicForceRows, Field>;

// The wave row of each tide level, named by its level as the construction
// screen's wave list does, with the captions of the formula chosen.
constexpr const char8_t* kTideLevelLabels[kTideLevelCount] = {
    u8"Ｈ．Ｈ．Ｗ．Ｌ．", u8"Ｈ．Ｗ．Ｌ．", u8"Ｌ．Ｗ．Ｌ．", u8"任意潮位"};
// A caption of a wave row with its level as the list it belongs to.
ItemCaption of_level(ItemCaption caption, std::size_t level) {
    caption.rows = kTideLevelLabels[level];
    return caption;
}
template <auto Field> RelationItem wave_at(const InputRecord& in, int level) {
    constexpr std::size_t k = index_in(kTideItems, Field);
    const bool kuroda = in.wavsw.wave_formula == WaveFormula::KurodaHiroi;
    const std::size_t l = static_cast<std::size_t>(level);
    return {kTideLevelKeys[l], k + 1, 0, in.tide_levels[l].*Field,
            of_level((kuroda ? kKurodaCaptions : kGodaCaptions)[k], l)};
}
int tide_level_rows(const InputRecord&) {
    return kTideLevelCount;
}
template <auto Field> constexpr Operand wave{&tide_level_rows, &wave_at<Field>};

// The two codes of the wave rows, chosen with buttons of the construction
// screen: the formula of the wave pressure and a level's breaking influence
// (named as the wave list's column).
constexpr ItemCaption kBreakingCaption{u8"砕波の影響", ScreenPage::Construction, 0};
constexpr std::size_t kWaveFormulaItem = 1;
constexpr std::size_t kBreakingItem = 1;
RelationItem breaking_at(const InputRecord& in, int level) {
    const std::size_t l = static_cast<std::size_t>(level);
    return {kTideLevelKeys[l], kBreakingItem, 0,
            static_cast<double>(to_file_value(in.tide_levels[l].breaking_influence)),
            of_level(kBreakingCaption, l)};
}
RelationItem wave_formula_at(const InputRecord& in, int) {
    return {kWaveSwitchesKey, kWaveFormulaItem, 0,
            static_cast<double>(to_file_value(in.wavsw.wave_formula)),
            kWavswCaptions[kWaveFormulaItem - 1]};
}
constexpr Operand kBreaking{&tide_level_rows, &breaking_at};
constexpr Operand kWaveFormula{nullptr, &wave_formula_at};

// Goda's formula takes a breaking influence of 1 (not influenced) or 2; the
// Kuroda / Hiroi rows carry 0. A Goda row with 0 would take its second
// height as Hmax whatever the waves.
bool breaking_fits_formula(double breaking, double formula) {
    const auto code = from_file_value<BreakingInfluence>(static_cast<int>(breaking));
    if (from_file_value<WaveFormula>(static_cast<int>(formula)) == WaveFormula::Goda)
        return code == BreakingInfluence::NotInfluenced || code == BreakingInfluence::Influenced;
    return code == BreakingInfluence::KurodaHiroiRow;
}
constexpr RelationBound kFitsFormula{Comparison::Custom, 1.0, 0.0, &breaking_fits_formula,
                                     u8"に合う値（合田式は1・2、黒田/広井（森平）式は0）"};

// ---------------------------------------------------------------------------
// When a relation applies.

bool completed_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::CompletedOnly || in.swdat.studies == Studies::Both;
}
bool construction_studied(const InputRecord& in) {
    return in.swdat.studies == Studies::ConstructionOnly || in.swdat.studies == Studies::Both;
}
bool examined(const InputRecord& in, int level) {
    return construction_studied(in) &&
           in.wavsw.examine[static_cast<std::size_t>(level)] == YesNo::Yes;
}
bool seismic_case_studied(const InputRecord& in) {
    return completed_studied(in) && in.swdat.completed_cases != CompletedCases::NormalOnly;
}
bool embankment(const InputRecord& in) {
    return in.swdat.ground_shape == GroundShape::Embankment;
}
bool multi_layer(const InputRecord& in) {
    return is_multi_layer_method(in.swdat.embedment_method);
}
bool residual_level_given(const InputRecord& in) {
    return completed_studied(in) && in.joken.residual_level_rule == ResidualLevelRule::Given;
}
bool apparent_coefficient_given(const InputRecord& in) {
    return seismic_case_studied(in) && in.neire.apparent_rule == ApparentSeismicRule::Given;
}
bool goda(const InputRecord& in) {
    return in.wavsw.wave_formula == WaveFormula::Goda;
}

// Which pairs of a relation are weighed in a record.
using PairTest = bool (*)(const InputRecord&, const RelationItem& first,
                          const RelationItem& second);

bool hwl_in_use(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return completed_studied(in) || examined(in, kTideHwl);
}
bool lwl_in_use(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return completed_studied(in) || examined(in, kTideLwl);
}
bool hhwl_examined(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return examined(in, kTideHhwl);
}
bool user_level_examined(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return examined(in, kTideUser);
}
// The tide level of a wave row (its key).
std::size_t level_of(const RelationItem& item) {
    return static_cast<std::size_t>(
        std::find(kTideLevelKeys.begin(), kTideLevelKeys.end(), item.key) - kTideLevelKeys.begin());
}
// A wave row of a level the construction stage examines.
bool wave_row_examined(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return examined(in, static_cast<int>(level_of(first)));
}
// Goda's Hmax where it is used (breaking influences the level) or given.
bool goda_hmax_given(const InputRecord& in, const RelationItem& first, const RelationItem& second) {
    if (!wave_row_examined(in, first, second)) return false;
    const bool influenced =
        in.tide_levels[level_of(first)].breaking_influence == BreakingInfluence::Influenced;
    return influenced || first.value > 0.0;
}
// Both unit weights given: a 0 is a weight not given (the wet weight of a
// layer wholly under water).
bool both_weights_given(const InputRecord&, const RelationItem& first, const RelationItem& second) {
    return first.value > 0.0 && second.value > 0.0;
}
// A layer with an angle of friction: δ enters the earth pressure of sand;
// the clay formulas (φ = 0) take none.
bool frictional_layer(const InputRecord&, const RelationItem&, const RelationItem& second) {
    return second.value > 0.0;
}

// The bottom of a layer: the next row's top, or the soil bottom for the last.
template <auto Rows, auto Count> double layer_bottom(const InputRecord& in, std::size_t row) {
    return row + 1 < static_cast<std::size_t>(in.*Count) ? (in.*Rows)[row + 1].top
                                                         : in.joken.soil_bottom;
}
// The water the land-side layers stand in: the residual water level of the
// completed state (given, or two thirds or all of the tide range above the
// L.W.L.), at least the L.W.L.
double land_water_level(const InputRecord& in) {
    const DesignConditions& j = in.joken;
    if (!completed_studied(in)) return j.lwl;
    constexpr double kTwoThirds = 2.0 / 3.0;
    switch (j.residual_level_rule) {
    case ResidualLevelRule::Given:
        return std::max(j.lwl, j.residual_level);
    case ResidualLevelRule::WholeRange:
        return std::max(j.lwl, j.hwl);
    default:
        return std::max(j.lwl, j.lwl + kTwoThirds * (j.hwl - j.lwl));
    }
}
// A layer that reaches under water takes its saturated weight less that of
// water: below the land-side water, below the L.W.L. in front of the wall.
bool land_layer_under_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return layer_bottom<&InputRecord::land_layers, &InputRecord::land_layer_count>(in, first.row) <
           land_water_level(in);
}
bool sea_layer_under_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return layer_bottom<&InputRecord::sea_layers, &InputRecord::sea_layer_count>(in, first.row) <
           in.joken.lwl;
}

// ---------------------------------------------------------------------------
// The table.

// How the items of a relation pair up: one item with another, the same row
// of two items, every row with one item (or one item with every row), each
// row with the row above it, the first row with one item, one item with the
// last row.
enum class Pairing { Single, SameRow, RowsWithSingle, SingleWithRows, NextRow, FirstRow, LastRow };

struct Relation {
    Operand first;
    Operand second;
    Pairing pairing = Pairing::Single;
    RelationBound bound;
    bool (*applies)(const InputRecord&) = nullptr; // nullptr: every record
    PairTest weighed = nullptr;                    // nullptr: every pair
};

using DC = DesignConditions;
using AC = AddedConditions;

const Relation kRelations[] = {
    // Levels, from the crown down. The tide levels in their order: a site
    // without tide has them equal.
    {joken<&DC::lwl>, joken<&DC::hwl>, Pairing::Single, kAtOrBelow},
    {joken<&DC::hwl>, tjkn1<&AC::hhwl>, Pairing::Single, kAtOrBelow, nullptr, &hhwl_examined},
    // A quay's crown (the ground surface behind the wall) stands above its
    // high water; a crown under the H.W.L. is flooded at every spring tide.
    {joken<&DC::hwl>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow, nullptr, &hwl_in_use},
    {joken<&DC::lwl>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow, nullptr, &lwl_in_use},
    // A storm tide may overtop a low crown, but only by a surge.
    {tjkn1<&AC::hhwl>,
     joken<&DC::ground_crown>,
     Pairing::Single,
     {Comparison::AtOrBelow, 1.0, kLevelOverCrown},
     nullptr,
     &hhwl_examined},
    {tjkn1<&AC::user_tide_level>,
     joken<&DC::ground_crown>,
     Pairing::Single,
     {Comparison::AtOrBelow, 1.0, kLevelOverCrown},
     nullptr,
     &user_level_examined},
    // The residual water behind the wall lags the tide: never below the
    // L.W.L., never above the ground surface it stands in.
    {joken<&DC::residual_level>, joken<&DC::lwl>, Pairing::Single, kAtOrAbove,
     &residual_level_given},
    {joken<&DC::residual_level>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow,
     &residual_level_given},
    // The coping crowns the wall: the ground behind it and the pile head
    // embedded in it lie at or below its crown (the superstructure crown is
    // a box of the completed state).
    {joken<&DC::ground_crown>, tjkn1<&AC::superstructure_crown>, Pairing::Single, kAtOrBelow,
     &completed_studied},
    {tjkn1<&AC::pile_crown>, tjkn1<&AC::superstructure_crown>, Pairing::Single, kAtOrBelow,
     &completed_studied},
    // The seabeds lie at or below the crown, and below the pile's head: a
    // pile whose head is under the seabed retains nothing.
    {joken<&DC::design_seabed>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow},
    {tjkn1<&AC::construction_seabed>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow},
    {joken<&DC::design_seabed>, tjkn1<&AC::pile_crown>, Pairing::Single, kBelow,
     &completed_studied},
    {tjkn1<&AC::construction_seabed>, tjkn1<&AC::pile_crown>, Pairing::Single, kBelow,
     &construction_studied},
    // The pile tip of the multi-layer methods lies below the seabed of each
    // stage studied and within the soil the layers describe.
    {joken<&DC::embedment_level>, joken<&DC::design_seabed>, Pairing::Single, kBelow,
     [](const InputRecord& in) { return multi_layer(in) && completed_studied(in); }},
    {joken<&DC::embedment_level>, tjkn1<&AC::construction_seabed>, Pairing::Single, kBelow,
     [](const InputRecord& in) { return multi_layer(in) && construction_studied(in); }},
    {joken<&DC::soil_bottom>, joken<&DC::embedment_level>, Pairing::Single, kAtOrBelow,
     &multi_layer},
    // The layers of each side from the top down, each top below the one
    // above; the sea-side layers begin at or above the design seabed; the
    // soil bottom closes both sides below their last layer's top.
    {land<&SoilLayerRow::top>, land<&SoilLayerRow::top>, Pairing::NextRow, kBelow},
    {sea<&SoilLayerRow::top>, sea<&SoilLayerRow::top>, Pairing::NextRow, kBelow},
    {sea<&SoilLayerRow::top>, joken<&DC::design_seabed>, Pairing::FirstRow, kAtOrAbove},
    {joken<&DC::soil_bottom>, land<&SoilLayerRow::top>, Pairing::LastRow, kBelow},
    {joken<&DC::soil_bottom>, sea<&SoilLayerRow::top>, Pairing::LastRow, kBelow},
    // The embankment behind the wall: fills from the top down, ground points
    // from the wall outwards (a vertical step keeps its distance).
    {fill<&FillRow::top>, fill<&FillRow::top>, Pairing::NextRow, kBelow, &embankment},
    {point<&GroundPoint::distance>, point<&GroundPoint::distance>, Pairing::NextRow, kAtOrAbove,
     &embankment},
    // Surcharge zones run from the wall outwards: each ends at or beyond its
    // start (a zone typed backwards carries nothing), and on the embankment,
    // where the zones are laid along the ground, each begins at or beyond
    // the end of the one before.
    {zone<&SurchargeRow::start>, zone<&SurchargeRow::end>, Pairing::SameRow, kAtOrBelow},
    {zone<&SurchargeRow::start>, zone<&SurchargeRow::end>, Pairing::NextRow, kAtOrAbove,
     &embankment},
    // Other forces act on the wall of the completed state: not far above its
    // coping, not below the soil the layers describe.
    {normal_force<&OtherForceRow::height>,
     tjkn1<&AC::superstructure_crown>,
     Pairing::RowsWithSingle,
     {Comparison::AtOrBelow, 1.0, kForceOverCrown},
     &completed_studied},
    {normal_force<&OtherForceRow::height>, joken<&DC::soil_bottom>, Pairing::RowsWithSingle,
     kAtOrAbove, &completed_studied},
    {seismic_force<&OtherForceRow::height>,
     tjkn1<&AC::superstructure_crown>,
     Pairing::RowsWithSingle,
     {Comparison::AtOrBelow, 1.0, kForceOverCrown},
     &completed_studied},
    {seismic_force<&OtherForceRow::height>, joken<&DC::soil_bottom>, Pairing::RowsWithSingle,
     kAtOrAbove, &completed_studied},

    // Soils. A saturated soil is the wet one with its voids filled with water:
    // never lighter.
    {land<&SoilLayerRow::wet_weight>, land<&SoilLayerRow::saturated_weight>, Pairing::SameRow,
     kAtOrBelow, nullptr, &both_weights_given},
    {sea<&SoilLayerRow::wet_weight>, sea<&SoilLayerRow::saturated_weight>, Pairing::SameRow,
     kAtOrBelow, nullptr, &both_weights_given},
    {fill<&FillRow::wet_weight>, fill<&FillRow::saturated_weight>, Pairing::SameRow, kAtOrBelow,
     &embankment, &both_weights_given},
    // A soil under water is heavier than the water: a lighter one would
    // float, and its negative submerged weight would take earth pressure
    // away. (Lightweight fills above the water keep weights below it.)
    {land<&SoilLayerRow::saturated_weight>, joken<&DC::water_weight>, Pairing::RowsWithSingle,
     kAtOrAbove, nullptr, &land_layer_under_water},
    {sea<&SoilLayerRow::saturated_weight>, joken<&DC::water_weight>, Pairing::RowsWithSingle,
     kAtOrAbove, nullptr, &sea_layer_under_water},
    // The wall friction never exceeds the friction angle of the soil it acts
    // on, on either side of the normal: the active one of the land-side
    // layers, the passive one of the sea-side layers; beyond it the
    // coefficients of Coulomb's formulas lose their meaning and the wall
    // looks safer than it is. The angles are boxes of the completed state;
    // the seismic ones are weighed where its seismic case is studied.
    {add1<&WallFriction::normal_active>, land<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &completed_studied, &frictional_layer},
    {add1<&WallFriction::normal_passive>, sea<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &completed_studied, &frictional_layer},
    {add1<&WallFriction::seismic_active>, land<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &seismic_case_studied, &frictional_layer},
    {add1<&WallFriction::seismic_passive>, sea<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &seismic_case_studied, &frictional_layer},

    // Seismic: the apparent coefficient below water is the design one times
    // the saturated weight over the submerged one (about twice): never below
    // the design coefficient the front end writes (given or the product of
    // the factors).
    {seismic<&EmbedmentConditions::apparent_coefficient>,
     seismic<&EmbedmentConditions::seismic_coefficient>, Pairing::Single, kAtOrAbove,
     &apparent_coefficient_given},

    // Waves of the levels the construction stage examines. Goda's maximum
    // wave is never lower than the significant one, and no higher than a
    // record holds for it; a maximum wave without a significant one is none.
    {wave<&TideLevelRow::hmax>, wave<&TideLevelRow::h13>, Pairing::SameRow, kAtOrAbove, &goda,
     &goda_hmax_given},
    {wave<&TideLevelRow::hmax>,
     wave<&TideLevelRow::h13>,
     Pairing::SameRow,
     {Comparison::AtOrBelow, kLargestWaveRatio, 0.0},
     &goda,
     &goda_hmax_given},
    // The breaking code of the formula chosen.
    {kBreaking, kWaveFormula, Pairing::RowsWithSingle, kFitsFormula, nullptr, &wave_row_examined},
};

bool offer(const InputRecord& in, const Relation& r, const RelationItem& first,
           const RelationItem& second, const std::function<bool(const BrokenRelation&)>& weigh) {
    if (r.weighed != nullptr && !r.weighed(in, first, second)) return true;
    return weigh({first, second, r.bound});
}

} // namespace

bool relation_holds(const RelationBound& bound, double first, double second) {
    const double limit = bound.factor * second + bound.offset;
    switch (bound.comparison) {
    case Comparison::AtOrBelow:
        return first <= limit;
    case Comparison::Below:
        return first < limit;
    case Comparison::AtOrAbove:
        return first >= limit;
    case Comparison::MagnitudeWithin:
        return std::fabs(first) <= limit;
    case Comparison::Custom:
        return bound.holds(first, second);
    }
    return false;
}

namespace {
std::string as_text(const char8_t* text) {
    const std::u8string_view view = text;
    return std::string(reinterpret_cast<const char*>(view.data()), view.size());
}
} // namespace

std::string relation_words(const RelationBound& bound) {
    if (bound.comparison == Comparison::Custom) return as_text(bound.words);
    if (bound.comparison == Comparison::MagnitudeWithin) return as_text(u8"の±の範囲内");
    std::string words;
    if (bound.factor != 1.0)
        words += as_text(u8"の") + shortest_decimal_text(bound.factor) + as_text(u8"倍");
    if (bound.offset != 0.0) words += "+" + shortest_decimal_text(bound.offset) + "m";
    switch (bound.comparison) {
    case Comparison::AtOrBelow:
        return words + as_text(u8"以下");
    case Comparison::Below:
        return words + as_text(u8"未満");
    default:
        return words + as_text(u8"以上");
    }
}

std::size_t screen_row(const RelationItem& item) {
    return is_row_key(item.key) ? item.row + 1 : 0;
}

void for_each_related_pair(const InputRecord& in,
                           const std::function<bool(const BrokenRelation&)>& weigh) {
    for (const Relation& r : kRelations) {
        if (r.applies != nullptr && !r.applies(in)) continue;
        const int first_rows = r.first.count != nullptr ? r.first.count(in) : 1;
        const int second_rows = r.second.count != nullptr ? r.second.count(in) : 1;
        auto pair = [&](int a, int b) {
            return offer(in, r, r.first.at(in, a), r.second.at(in, b), weigh);
        };
        bool go_on = true;
        switch (r.pairing) {
        case Pairing::Single:
            go_on = pair(0, 0);
            break;
        case Pairing::SameRow:
            for (int k = 0; go_on && k < std::min(first_rows, second_rows); ++k)
                go_on = pair(k, k);
            break;
        case Pairing::RowsWithSingle:
            for (int k = 0; go_on && k < first_rows; ++k)
                go_on = pair(k, 0);
            break;
        case Pairing::SingleWithRows:
            for (int k = 0; go_on && k < second_rows; ++k)
                go_on = pair(0, k);
            break;
        case Pairing::NextRow:
            for (int k = 1; go_on && k < std::min(first_rows, second_rows); ++k)
                go_on = pair(k, k - 1);
            break;
        case Pairing::FirstRow:
            if (first_rows > 0) go_on = pair(0, 0);
            break;
        case Pairing::LastRow:
            if (second_rows > 0) go_on = pair(0, second_rows - 1);
            break;
        }
        if (!go_on) return;
    }
}

std::optional<PairRelation> relation_between(std::string_view key_a, std::size_t item_a,
                                             std::string_view key_b, std::size_t item_b) {
    static const InputRecord kBlank{};
    for (const Relation& r : kRelations) {
        if (r.pairing != Pairing::Single) continue;
        const RelationItem first = r.first.at(kBlank, 0);
        const RelationItem second = r.second.at(kBlank, 0);
        const auto is = [](const RelationItem& i, std::string_view key, std::size_t item) {
            return key == i.key && item == i.item;
        };
        if (is(first, key_a, item_a) && is(second, key_b, item_b)) return PairRelation{r.bound};
        if (is(first, key_b, item_b) && is(second, key_a, item_a))
            return PairRelation{r.bound, true};
    }
    return std::nullopt;
}

bool first_broken_relation(const InputRecord& in,
                           const std::function<bool(const RelationItem&)>& available,
                           BrokenRelation& broken) {
    bool found = false;
    for_each_related_pair(in, [&](const BrokenRelation& pair) {
        if (!available(pair.first) || !available(pair.second)) return true;
        if (relation_holds(pair.bound, pair.first.value, pair.second.value)) return true;
        broken = pair;
        found = true;
        return false;
    });
    return found;
}

} // namespace wtn
