#include "item_relations.h"

#include "cal_file_keys.h"
#include "deciding_checks.h"
#include "decimal_rounding.h"
#include "input_items.h"
#include "item_range.h"
#include "site_water.h"
#include "studied_stages.h"
#include "wall_codes.h"
#include "wave_length.h"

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

// The largest tide range on Earth is some 16 m (the Bay of Fundy); the
// largest of Japan some 6 m (the Ariake Sea), and a river's H.W.L. stands
// a flood's rise over its low water, a few metres more. An L.W.L. more than
// 16 m under the H.W.L. is a slip of a digit or a sign.
constexpr double kLargestTideRange = 16.0;
// A coping, a parapet or a flood wall rises a few metres over the ground
// behind it (a storm-surge wall 5 to 7 m); a cantilever sheet pile cannot
// hold a coping higher. 10 m over the ground no wall of this kind stands.
constexpr double kWallOverGround = 10.0;
// The seabed in front of the wall that the waves see may lie under the
// construction seabed at the wall by a scour hole or a dredged berth pocket,
// a few metres; 5 m lower it is another sea.
constexpr double kSeabedInFrontBelow = 5.0;
// A wave length given is read from a table or worked out at the depth the
// designer takes: at the wall or over its mound, or longer offshore, never
// longer than in deep water. Below 0.9 of the length at the shallowest depth
// before the wall no depth gives it (0.9 allows for a table read coarsely);
// over the deep-water length by more than the input's rounding, likewise.
constexpr double kShortestWaveRatio = 0.9;
constexpr double kWaveLengthRounding = 0.005; // m, half the input's last digit
// The design seismic coefficient from the factors is their product rounded to
// 2 decimals or to 0.05 (a customisation): at most 0.025 off it.
constexpr double kCoefficientRounding = 0.025;
constexpr double kComparisonSlack = 1e-9; // the binary error of a decimal input
// The yield points of the steels (N/mm2): the sheet piles SY295 and SY390 and
// the steel pipe piles of the same grades, SKY400 and SKY490. An allowable
// stress is a fraction of the yield (180 of 295, 1.5 times that in the
// seismic case and the construction stage); over the yield the steel gives.
constexpr double kYieldSy295 = 295.0;
constexpr double kYieldSy390 = 390.0;
constexpr double kYieldSky400 = 235.0;
constexpr double kYieldSky490 = 315.0;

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
// every row of a row key. A derived one is a value the calculation works out
// from items (a product of factors, a steel's yield, a wave length at the
// site's depth) or a constant of its own, named at the items it comes from
// (a constant at none); the screens leave those to the reader.
struct Operand {
    int (*count)(const InputRecord&) = nullptr;
    RelationItem (*at)(const InputRecord&, int row) = nullptr;
    bool derived = false;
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
template <auto Field> RelationItem wlvl_at(const InputRecord& in, int) {
    constexpr std::size_t k = index_in(kWlvlItems, Field);
    return {kWaveConditionsKey, k + 1, 0, in.wlvl.*Field, kWlvlCaptions[k]};
}
template <auto Field> constexpr Operand joken{nullptr, &joken_at<Field>};
template <auto Field> constexpr Operand wlvl{nullptr, &wlvl_at<Field>};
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
// Values the calculation works out from items, and its constants.

// The unit weight of water the submerged weight of a soil takes.
constexpr ItemCaption kSoilWaterCaption{u8"土の水中重量に用いる水の単位体積重量", ScreenPage::NoBox,
                                        2};
RelationItem soil_water_at(const InputRecord&, int) {
    return {nullptr, 0, 0, kSoilWaterUnitWeight, kSoilWaterCaption};
}
constexpr Operand kSoilWater{nullptr, &soil_water_at, true};

// The product of the three factors of the design seismic coefficient, named
// at the first of them.
constexpr ItemCaption kFactorProductCaption{u8"地域別震度×地盤種別係数×重要度係数",
                                            ScreenPage::Completed, 3};
RelationItem factor_product_at(const InputRecord& in, int) {
    constexpr std::size_t k = index_in(kNeireSeismicItems, &EmbedmentConditions::regional_factor);
    const EmbedmentConditions& n = in.neire;
    const double product = n.regional_factor * n.ground_factor * n.importance_factor;
    return {kEmbedmentKey, kNeireSeismicFirstItem + k, 0,
            round_dec_front_end_rule(product, kFactorProductCaption.decimals),
            kFactorProductCaption};
}
constexpr Operand kFactorProduct{nullptr, &factor_product_at, true};

// The case switch of the completed state.
constexpr std::size_t kCompletedCasesItem = 6;
RelationItem completed_cases_at(const InputRecord& in, int) {
    return {kSwitchesKey, kCompletedCasesItem, 0,
            static_cast<double>(to_file_value(in.swdat.completed_cases)),
            kSwdatCaptions[kCompletedCasesItem - 1]};
}
constexpr Operand kCompletedCases{nullptr, &completed_cases_at};

// The yield point of the steel chosen, named at the steel's box (the last
// item of "joken").
constexpr ItemCaption kSteelYieldCaption{u8"材質の降伏点", ScreenPage::Pile, 1};
constexpr std::size_t kSteelGradeItem = std::size(kJokenItems);
double steel_yield(const InputRecord& in) {
    const bool low_grade = in.joken.steel_grade == SteelGrade::SY295;
    if (in.joken.pile_type == PileType::SteelPipe) return low_grade ? kYieldSky400 : kYieldSky490;
    return low_grade ? kYieldSy295 : kYieldSy390;
}
RelationItem steel_yield_at(const InputRecord& in, int) {
    return {kConditionsKey, kSteelGradeItem, 0, steel_yield(in), kSteelYieldCaption};
}
constexpr Operand kSteelYield{nullptr, &steel_yield_at, true};

// Whether the stress and the displacement decide the pile, as the decision
// code the stability program reads says, in the codes of their boxes
// ("swdat" items 3 and 4: 1 decides, 2 does not).
constexpr std::size_t kStressDecidesItem = 3;
constexpr std::size_t kDisplacementDecidesItem = 4;
double decides_code(bool decides) {
    return static_cast<double>(to_file_value(decides ? YesNo::Yes : YesNo::No));
}
RelationItem stress_decides_at(const InputRecord& in, int) {
    return {kSwitchesKey, kStressDecidesItem, 0,
            decides_code(check_switches(in.swdat.decision_code).stress),
            kSwdatCaptions[kStressDecidesItem - 1]};
}
RelationItem displacement_decides_at(const InputRecord& in, int) {
    return {kSwitchesKey, kDisplacementDecidesItem, 0,
            decides_code(check_switches(in.swdat.decision_code).displacement),
            kSwdatCaptions[kDisplacementDecidesItem - 1]};
}
constexpr Operand kStressDecides{nullptr, &stress_decides_at, true};
constexpr Operand kDisplacementDecides{nullptr, &displacement_decides_at, true};

// The wave length of a tide level's period at the shallowest depth before
// the wall: the level less the ground in front of the wall or less the
// mound's crown, whichever stands higher (a length given may have been taken
// over the mound); 0 where the level stands on them.
constexpr ItemCaption kSiteWaveLengthCaption{u8"周期 Ｔ と水深から求めた波長",
                                             ScreenPage::Construction, 2};
constexpr std::size_t kPeriodItem = 5;
double site_wave_length(const InputRecord& in, std::size_t level) {
    const double ground = std::max(in.wlvl.h, in.wlvl.d);
    const double depth = tide_level_value(in, static_cast<int>(level)) - ground;
    return linear_wave_length(in.tide_levels[level].period, depth).value_or(0.0);
}
RelationItem site_wave_length_at(const InputRecord& in, int level) {
    const std::size_t l = static_cast<std::size_t>(level);
    return {kTideLevelKeys[l], kPeriodItem, 0,
            round_dec_front_end_rule(site_wave_length(in, l), kSiteWaveLengthCaption.decimals),
            of_level(kSiteWaveLengthCaption, l)};
}
constexpr Operand kSiteWaveLength{&tide_level_rows, &site_wave_length_at, true};

// Tests of their own.
bool positive(double first, double) {
    return first > 0.0;
}
bool greater(double first, double second) {
    return first > second;
}
bool rounds_to(double coefficient, double product) {
    return std::fabs(coefficient - product) <= kCoefficientRounding + kComparisonSlack;
}
bool within_deep_water(double length, double period) {
    return length <= deep_water_wave_length(period) + kWaveLengthRounding;
}
bool one_decides(double stress, double displacement) {
    const double yes = static_cast<double>(to_file_value(YesNo::Yes));
    return stress == yes || displacement == yes;
}
constexpr RelationBound kAbove{Comparison::Custom, 1.0, 0.0, &greater, u8"より大きい値"};
constexpr RelationBound kPositiveWhenSeismic{Comparison::Custom, 1.0, 0.0, &positive,
                                             u8"のとき0より大きい値"};
constexpr RelationBound kPositiveAboveWater{Comparison::Custom, 1.0, 0.0, &positive,
                                            u8"より上にある層では0より大きい値"};
constexpr RelationBound kRoundedProduct{Comparison::Custom, 1.0, 0.0, &rounds_to,
                                        u8"を丸めた値（差0.025以内）"};
constexpr RelationBound kWithinDeepWater{Comparison::Custom, 1.0, 0.0, &within_deep_water,
                                         u8"の深海波長（gT×T/2π）以下"};
constexpr RelationBound kOneDecides{Comparison::Custom, 1.0, 0.0, &one_decides,
                                    u8"と少なくとも一方が1（断面を決定する）"};

// ---------------------------------------------------------------------------
// When a relation applies: where both items enter a calculation the input
// studies (studied_stages.h).

bool any_stage_studied(const InputRecord& in) {
    return completed_studied(in) || construction_studied(in);
}
bool embankment(const InputRecord& in) {
    return completed_studied(in) && in.swdat.ground_shape == GroundShape::Embankment;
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
bool general_apparent_formula(const InputRecord& in) {
    return seismic_case_studied(in) &&
           in.neire.apparent_rule == ApparentSeismicRule::GeneralFormula;
}
bool coefficient_from_factors(const InputRecord& in) {
    return seismic_case_studied(in) &&
           in.neire.seismic_rule == SeismicCoefficientRule::ProductOfFactors;
}
bool goda(const InputRecord& in) {
    return construction_studied(in) && in.wavsw.wave_formula == WaveFormula::Goda;
}
// The H.W.L. enters the completed state through the residual water level
// worked out from it (not where the level is given), and the construction
// stage where it examines the waves of the H.W.L.
bool hwl_enters(const InputRecord& in) {
    return (completed_studied(in) && in.joken.residual_level_rule != ResidualLevelRule::Given) ||
           tide_level_studied(in, kTideHwl);
}
// The L.W.L.: the sea in front of the completed wall, or a level examined.
bool lwl_enters(const InputRecord& in) {
    return completed_studied(in) || tide_level_studied(in, kTideLwl);
}

// Which pairs of a relation are weighed in a record.
using PairTest = bool (*)(const InputRecord&, const RelationItem& first,
                          const RelationItem& second);

bool tide_levels_enter(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return hwl_enters(in) && lwl_enters(in);
}
bool hwl_under_hhwl(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return hwl_enters(in) && tide_level_studied(in, kTideHhwl);
}
bool lwl_in_use(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return lwl_enters(in);
}
bool hwl_examined(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return tide_level_studied(in, kTideHwl);
}
bool hhwl_examined(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return tide_level_studied(in, kTideHhwl);
}
bool user_level_examined(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return tide_level_studied(in, kTideUser);
}
// The tide level of a wave row (its key).
std::size_t level_of(const RelationItem& item) {
    return static_cast<std::size_t>(
        std::find(kTideLevelKeys.begin(), kTideLevelKeys.end(), item.key) - kTideLevelKeys.begin());
}
// A wave row of a level the construction stage examines.
bool wave_row_examined(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return tide_level_studied(in, static_cast<int>(level_of(first)));
}
// Goda's Hmax where it is used (breaking influences the level) or given.
bool goda_hmax_given(const InputRecord& in, const RelationItem& first, const RelationItem& second) {
    if (!wave_row_examined(in, first, second)) return false;
    const bool influenced =
        in.tide_levels[level_of(first)].breaking_influence == BreakingInfluence::Influenced;
    return influenced || first.value > 0.0;
}
// A wave row examined with a period: its length is weighed against it.
bool wave_period_given(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return tide_level_studied(in, static_cast<int>(level_of(first))) &&
           in.tide_levels[level_of(first)].period > 0.0;
}
bool site_wave_length_known(const InputRecord& in, const RelationItem& first,
                            const RelationItem& second) {
    return wave_period_given(in, first, second) && second.value > 0.0;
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
// An allowable stress given (0 takes the steel's own) for a steel pile.
bool steel_stress_given(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return is_steel_pile(in.joken.pile_type) && first.value > 0.0;
}
// The pair is weighed where no check decides the pile in some stage studied
// (deciding_checks.h); the reaction and the pipe's ring stress decide the
// completed state's pile, not the construction stage's.
bool no_check_decides(const InputRecord& in, const RelationItem&, const RelationItem&) {
    return !some_check_decides(in);
}

// The bottom of a layer: the next row's top, or the soil bottom for the last.
template <auto Rows, auto Count> double layer_bottom(const InputRecord& in, std::size_t row) {
    return row + 1 < static_cast<std::size_t>(in.*Count) ? (in.*Rows)[row + 1].top
                                                         : in.joken.soil_bottom;
}
// The land-side layers stand in the residual water level the load
// calculation reads, the sea-side ones in the L.W.L.: a layer that reaches
// under it takes its saturated weight less that of water, one that reaches
// over it its wet weight.
bool land_layer_under_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return layer_bottom<&InputRecord::land_layers, &InputRecord::land_layer_count>(in, first.row) <
           in.joken.residual_level;
}
bool sea_layer_under_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return layer_bottom<&InputRecord::sea_layers, &InputRecord::sea_layer_count>(in, first.row) <
           in.joken.lwl;
}
bool land_layer_over_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return in.land_layers[first.row].top > in.joken.residual_level;
}
bool sea_layer_over_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return in.sea_layers[first.row].top > in.joken.lwl;
}
bool fill_over_water(const InputRecord& in, const RelationItem& first, const RelationItem&) {
    return in.fills[first.row].top > in.joken.residual_level;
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
using EC = EmbedmentConditions;
using WC = WaveConditions;

const Relation kRelations[] = {
    // Levels, from the crown down. The tide levels in their order: a site
    // without tide has them equal; no coast has a range of 16 m.
    {joken<&DC::lwl>, joken<&DC::hwl>, Pairing::Single, kAtOrBelow, nullptr, &tide_levels_enter},
    {joken<&DC::lwl>,
     joken<&DC::hwl>,
     Pairing::Single,
     {Comparison::AtOrAbove, 1.0, -kLargestTideRange},
     nullptr,
     &tide_levels_enter},
    {joken<&DC::hwl>, tjkn1<&AC::hhwl>, Pairing::Single, kAtOrBelow, nullptr, &hwl_under_hhwl},
    // The sea stands under the ground behind the wall at low water; the
    // residual water behind the wall lags the tide, never below the L.W.L.
    // (a level worked out from the tide range lies in it), never above the
    // ground surface it stands in. (A river wall or a flood
    // revetment holds back a high water over the ground behind it: the
    // H.W.L. itself is not bounded by the ground.)
    {joken<&DC::lwl>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow, nullptr, &lwl_in_use},
    {joken<&DC::residual_level>, joken<&DC::lwl>, Pairing::Single, kAtOrAbove,
     &residual_level_given},
    {joken<&DC::residual_level>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow,
     &completed_studied},
    // The waves of a tide level of the construction stage: a storm tide may
    // overtop a low crown, but only by a surge.
    {joken<&DC::hwl>,
     joken<&DC::ground_crown>,
     Pairing::Single,
     {Comparison::AtOrBelow, 1.0, kLevelOverCrown},
     nullptr,
     &hwl_examined},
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
    // The coping crowns the wall: the ground behind it and the pile head
    // embedded in it lie at or below its crown, and it stands no more than a
    // parapet's height over the ground (the superstructure crown is a box of
    // the completed state); a pile head of the construction stage likewise.
    {joken<&DC::ground_crown>, tjkn1<&AC::superstructure_crown>, Pairing::Single, kAtOrBelow,
     &completed_studied},
    {tjkn1<&AC::superstructure_crown>,
     joken<&DC::ground_crown>,
     Pairing::Single,
     {Comparison::AtOrBelow, 1.0, kWallOverGround},
     &completed_studied},
    {tjkn1<&AC::pile_crown>, tjkn1<&AC::superstructure_crown>, Pairing::Single, kAtOrBelow,
     &completed_studied},
    {tjkn1<&AC::pile_crown>,
     joken<&DC::ground_crown>,
     Pairing::Single,
     {Comparison::AtOrBelow, 1.0, kWallOverGround},
     &construction_studied},
    // The seabed of each stage studied lies at or below the crown, and below
    // the pile's head: a pile whose head is under the seabed retains nothing.
    {joken<&DC::design_seabed>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow,
     &completed_studied},
    {tjkn1<&AC::construction_seabed>, joken<&DC::ground_crown>, Pairing::Single, kAtOrBelow,
     &construction_studied},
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
     [](const InputRecord& in) { return multi_layer(in) && any_stage_studied(in); }},
    // The layers of each side from the top down, each top below the one
    // above; the sea-side layers of the completed state begin at or above
    // its seabed; the soil bottom closes both sides below their last layer's
    // top.
    {land<&SoilLayerRow::top>, land<&SoilLayerRow::top>, Pairing::NextRow, kBelow},
    {sea<&SoilLayerRow::top>, sea<&SoilLayerRow::top>, Pairing::NextRow, kBelow},
    {sea<&SoilLayerRow::top>, joken<&DC::design_seabed>, Pairing::FirstRow, kAtOrAbove,
     &completed_studied},
    {joken<&DC::soil_bottom>, land<&SoilLayerRow::top>, Pairing::LastRow, kBelow},
    {joken<&DC::soil_bottom>, sea<&SoilLayerRow::top>, Pairing::LastRow, kBelow},
    // The embankment behind the wall: fills from the top down, ground points
    // from the wall outwards (a vertical step keeps its distance).
    {fill<&FillRow::top>, fill<&FillRow::top>, Pairing::NextRow, kBelow, &embankment},
    {point<&GroundPoint::distance>, point<&GroundPoint::distance>, Pairing::NextRow, kAtOrAbove,
     &embankment},
    // Surcharge zones of the completed state run from the wall outwards: each
    // ends at or beyond its start (a zone typed backwards carries nothing),
    // and on the embankment, where the zones are laid along the ground, each
    // begins at or beyond the end of the one before.
    {zone<&SurchargeRow::start>, zone<&SurchargeRow::end>, Pairing::SameRow, kAtOrBelow,
     &completed_studied},
    {zone<&SurchargeRow::start>, zone<&SurchargeRow::end>, Pairing::NextRow, kAtOrAbove,
     &embankment},
    // Other forces act on the wall of the completed state, each in its case:
    // not far above its coping, and over the seabed (a force inside the
    // ground in front of the wall would stand on the passive soil, which the
    // calculation does not carry).
    {normal_force<&OtherForceRow::height>,
     tjkn1<&AC::superstructure_crown>,
     Pairing::RowsWithSingle,
     {Comparison::AtOrBelow, 1.0, kForceOverCrown},
     &normal_case_studied},
    {normal_force<&OtherForceRow::height>, joken<&DC::design_seabed>, Pairing::RowsWithSingle,
     kAtOrAbove, &normal_case_studied},
    {seismic_force<&OtherForceRow::height>,
     tjkn1<&AC::superstructure_crown>,
     Pairing::RowsWithSingle,
     {Comparison::AtOrBelow, 1.0, kForceOverCrown},
     &seismic_case_studied},
    {seismic_force<&OtherForceRow::height>, joken<&DC::design_seabed>, Pairing::RowsWithSingle,
     kAtOrAbove, &seismic_case_studied},

    // Soils, as the completed state weighs them. A saturated soil is the wet
    // one with its voids filled with water: never lighter.
    {land<&SoilLayerRow::wet_weight>, land<&SoilLayerRow::saturated_weight>, Pairing::SameRow,
     kAtOrBelow, &completed_studied, &both_weights_given},
    {sea<&SoilLayerRow::wet_weight>, sea<&SoilLayerRow::saturated_weight>, Pairing::SameRow,
     kAtOrBelow, &completed_studied, &both_weights_given},
    {fill<&FillRow::wet_weight>, fill<&FillRow::saturated_weight>, Pairing::SameRow, kAtOrBelow,
     &embankment, &both_weights_given},
    // A layer that reaches over the water weighs its wet weight there: a
    // soil that weighs nothing takes its earth pressure, and that of every
    // layer under it, away.
    {land<&SoilLayerRow::wet_weight>, joken<&DC::residual_level>, Pairing::RowsWithSingle,
     kPositiveAboveWater, &completed_studied, &land_layer_over_water},
    {sea<&SoilLayerRow::wet_weight>, joken<&DC::lwl>, Pairing::RowsWithSingle, kPositiveAboveWater,
     &completed_studied, &sea_layer_over_water},
    {fill<&FillRow::wet_weight>, joken<&DC::residual_level>, Pairing::RowsWithSingle,
     kPositiveAboveWater, &embankment, &fill_over_water},
    // A soil under water is no lighter than the water its submerged weight
    // takes away (a peat of 10.0 weighs nothing under water); a lighter one
    // would float, and its negative submerged weight would take earth
    // pressure away. The apparent seismic coefficient of the general formula
    // divides by the difference: there the soil is heavier. (Lightweight
    // fills above the water keep weights below it.)
    {land<&SoilLayerRow::saturated_weight>, kSoilWater, Pairing::RowsWithSingle, kAtOrAbove,
     &completed_studied, &land_layer_under_water},
    {sea<&SoilLayerRow::saturated_weight>, kSoilWater, Pairing::RowsWithSingle, kAtOrAbove,
     &completed_studied, &sea_layer_under_water},
    {land<&SoilLayerRow::saturated_weight>, kSoilWater, Pairing::RowsWithSingle, kAbove,
     &general_apparent_formula, &land_layer_under_water},
    {sea<&SoilLayerRow::saturated_weight>, kSoilWater, Pairing::RowsWithSingle, kAbove,
     &general_apparent_formula, &sea_layer_under_water},
    // The wall friction never exceeds the friction angle of the soil it acts
    // on, on either side of the normal: the active one of the land-side
    // layers, the passive one of the sea-side layers; beyond it the
    // coefficients of Coulomb's formulas lose their meaning and the wall
    // looks safer than it is. Each angle is weighed where its case is
    // studied.
    {add1<&WallFriction::normal_active>, land<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &normal_case_studied, &frictional_layer},
    {add1<&WallFriction::normal_passive>, sea<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &normal_case_studied, &frictional_layer},
    {add1<&WallFriction::seismic_active>, land<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &seismic_case_studied, &frictional_layer},
    {add1<&WallFriction::seismic_passive>, sea<&SoilLayerRow::friction_angle>,
     Pairing::SingleWithRows, kWithinMagnitude, &seismic_case_studied, &frictional_layer},

    // Seismic. A seismic case studied with no coefficient is the normal case
    // without its surcharge: no earthquake.
    {seismic<&EC::seismic_coefficient>, kCompletedCases, Pairing::Single, kPositiveWhenSeismic,
     &seismic_case_studied},
    // The coefficient from the factors is their product as rounded, not
    // another value left in its box.
    {seismic<&EC::seismic_coefficient>, kFactorProduct, Pairing::Single, kRoundedProduct,
     &coefficient_from_factors},
    // The apparent coefficient below water is the design one times the
    // saturated weight over the submerged one (about twice): never below the
    // design coefficient the front end writes (given or the product of the
    // factors).
    {seismic<&EC::apparent_coefficient>, seismic<&EC::seismic_coefficient>, Pairing::Single,
     kAtOrAbove, &apparent_coefficient_given},

    // The pile. An allowable stress given for a steel pile stays within the
    // yield of its steel, in each case studied.
    {tjkn1<&AC::allow_stress_normal>, kSteelYield, Pairing::Single, kAtOrBelow,
     &normal_case_studied, &steel_stress_given},
    {tjkn1<&AC::allow_stress_seismic>, kSteelYield, Pairing::Single, kAtOrBelow,
     &seismic_case_studied, &steel_stress_given},
    {tjkn1<&AC::allow_stress_construction>, kSteelYield, Pairing::Single, kAtOrBelow,
     &construction_studied, &steel_stress_given},
    // Some check decides the pile: with none the first candidate stands as
    // the decided pile whatever stress and displacement it carries.
    {kStressDecides, kDisplacementDecides, Pairing::Single, kOneDecides, &any_stage_studied,
     &no_check_decides},

    // Waves of the levels the construction stage examines. The ground in
    // front of the wall and the mound's crown stand near the construction
    // seabed, not in another sea under it.
    {wlvl<&WC::h>,
     tjkn1<&AC::construction_seabed>,
     Pairing::Single,
     {Comparison::AtOrAbove, 1.0, -kSeabedInFrontBelow},
     &any_tide_level_studied},
    {wlvl<&WC::d>,
     tjkn1<&AC::construction_seabed>,
     Pairing::Single,
     {Comparison::AtOrAbove, 1.0, -kSeabedInFrontBelow},
     &any_tide_level_studied},
    // A wave's length lies between its length at the wall's depth and its
    // deep-water length.
    {wave<&TideLevelRow::wave_length>, wave<&TideLevelRow::period>, Pairing::SameRow,
     kWithinDeepWater, nullptr, &wave_period_given},
    {wave<&TideLevelRow::wave_length>,
     kSiteWaveLength,
     Pairing::SameRow,
     {Comparison::AtOrAbove, kShortestWaveRatio, 0.0},
     nullptr,
     &site_wave_length_known},
    // Goda's maximum wave is never lower than the significant one, and no
    // higher than a record holds for it; a maximum wave without a
    // significant one is none.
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
    if (bound.offset > 0.0) words += "+" + shortest_decimal_text(bound.offset) + "m";
    if (bound.offset < 0.0) words += shortest_decimal_text(bound.offset) + "m";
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
    return item.key != nullptr && is_row_key(item.key) ? item.row + 1 : 0;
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

std::vector<PairRelation> relations_between(std::string_view key_a, std::size_t item_a,
                                            std::string_view key_b, std::size_t item_b) {
    static const InputRecord kBlank{};
    std::vector<PairRelation> found;
    for (const Relation& r : kRelations) {
        if (r.pairing != Pairing::Single || r.first.derived || r.second.derived) continue;
        const RelationItem first = r.first.at(kBlank, 0);
        const RelationItem second = r.second.at(kBlank, 0);
        const auto is = [](const RelationItem& i, std::string_view key, std::size_t item) {
            return key == i.key && item == i.item;
        };
        if (is(first, key_a, item_a) && is(second, key_b, item_b))
            found.push_back(PairRelation{r.bound});
        else if (is(first, key_b, item_b) && is(second, key_a, item_a))
            found.push_back(PairRelation{r.bound, true});
    }
    return found;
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
