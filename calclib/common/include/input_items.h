// The items of each key line of the calculation input, in file order: the
// field of the InputRecord group each item fills and the fixed number format
// in which the batch programs write it back (integers "%d"; nullptr for the
// groups they leave out). The batch programs' reader and writer and the front
// end's writer and import all walk these lists, so none of them can put an
// item in another place. "Item n" is the n-th comma field after the key; a
// list that does not begin at item 1 says where it begins.
#pragma once

#include "code_table.h"
#include "input_record.h"
#include "item_range.h"
#include "site_water.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace wtn {

// Whole-number items (switches, codes, ids, the service life) are 16-bit
// values in the front end.
inline constexpr int kIntegerItemLimit = 32767;

// One item of a group: the field it fills, the format the batch writer gives
// it and, for a real, the range of the values a wall can have (item_range.h).
// A whole-number item (a count, or a code of wall_codes.h) is read and
// written through its file value; a real item through its field. A code
// item also says which file values its list holds and how the list reads in
// a message ("0,1,2,3"): a value outside the list would send the calculation
// down a branch that belongs to no method.
template <class Group> struct Item {
    int (*get_integer)(const Group&) = nullptr;
    void (*set_integer)(Group&, int) = nullptr;
    double Group::*real = nullptr;
    const char* format = nullptr;
    ItemRange range = kAnySign;
    bool (*listed)(int) = nullptr;
    std::string (*list_text)() = nullptr;

    bool is_integer() const { return get_integer != nullptr; }
    bool is_code() const { return listed != nullptr; }
};

template <class Member> struct MemberField;
template <class Group, class Field> struct MemberField<Field Group::*> {
    using GroupType = Group;
    using FieldType = Field;
};

// The file value of an int or code field, and the field from a file value.
template <auto Field>
int integer_field_value(const typename MemberField<decltype(Field)>::GroupType& group) {
    return to_file_value(group.*Field);
}
template <auto Field>
void set_integer_field(typename MemberField<decltype(Field)>::GroupType& group, int value) {
    group.*Field = from_file_value<typename MemberField<decltype(Field)>::FieldType>(value);
}

// Whether a file value is an entry of the code's list, and the list's file
// values as a message shows them.
template <class Code> bool file_value_listed(int value) {
    return is_listed(from_file_value<Code>(value));
}
// The values in ascending order, as the engineer reads a list ("0,1,2").
std::string ascending_list_text(std::vector<int> values);
template <class Code> std::string code_list_text() {
    std::vector<int> values;
    for (const CodeEntry<Code>& e : CodeTable<Code>::entries)
        values.push_back(to_file_value(e.code));
    return ascending_list_text(std::move(values));
}

// A whole-number item: a count or number (an int field), or a code (an enum
// field of wall_codes.h) whose file value must be one of its list.
template <auto Field> constexpr auto int_item() {
    using Group = typename MemberField<decltype(Field)>::GroupType;
    using Field_t = typename MemberField<decltype(Field)>::FieldType;
    Item<Group> item{&integer_field_value<Field>, &set_integer_field<Field>, nullptr, "%d",
                     ItemRange{-kIntegerItemLimit, kIntegerItemLimit}};
    if constexpr (std::is_enum_v<Field_t>) {
        item.listed = &file_value_listed<Field_t>;
        item.list_text = &code_list_text<Field_t>;
    }
    return item;
}

// A whole number of its own list (not a code table): listed says which
// values it takes, list_text how they read.
template <auto Field>
constexpr auto listed_int_item(bool (*listed)(int), std::string (*list_text)()) {
    auto item = int_item<Field>();
    item.listed = listed;
    item.list_text = list_text;
    return item;
}

// A whole number of at least 0 (a count of years).
template <auto Field>
constexpr auto count_item(const ItemRange& range = ItemRange{0.0, kIntegerItemLimit}) {
    auto item = int_item<Field>();
    item.range = range;
    return item;
}

// The range of the real item of list that fills field: what a box of the
// screens that holds the field takes. A field the list lacks does not
// compile.
template <class Group, std::size_t N>
consteval ItemRange range_of(const Item<Group> (&list)[N], double Group::*field) {
    for (const Item<Group>& item : list)
        if (item.real == field) return item.range;
    throw "the list has no such item";
}

template <class Group>
constexpr Item<Group> real_item(double Group::*field, const char* format = nullptr,
                                const ItemRange& range = kAnySign) {
    return {nullptr, nullptr, field, format, range};
}

// The unit weight of water, kN/m3: fresh water weighs 9.8, sea water 10.1
// (1.03 t/m3); brackish water lies between. The band leaves room round both
// and keeps out a slip of a digit or a unit (1.03 t/m3, 101).
inline constexpr ItemRange kWaterUnitWeight{9.5, 10.5};

inline constexpr Item<DesignConditions> kJokenItems[] = {
    real_item(&DesignConditions::hwl, "%1.2lf", kSiteLevel),
    real_item(&DesignConditions::lwl, "%1.2lf", kSiteLevel),
    int_item<&DesignConditions::residual_level_rule>(),
    real_item(&DesignConditions::residual_level, "%1.2lf", kSiteLevel),
    real_item(&DesignConditions::ground_crown, "%1.2lf", kSiteLevel),
    real_item(&DesignConditions::design_seabed, "%1.2lf", kSiteLevel),
    real_item(&DesignConditions::embedment_level, "%1.2lf", kSiteLevel),
    real_item(&DesignConditions::soil_bottom, "%1.2lf", kSiteLevel),
    real_item(&DesignConditions::ground_angle, "%1.1lf", kInclination),
    real_item(&DesignConditions::seabed_angle, "%1.1lf", kInclination),
    real_item(&DesignConditions::water_weight, "%1.2lf", kWaterUnitWeight),
    real_item(&DesignConditions::surcharge_normal, "%1.2lf", kSurcharge),
    real_item(&DesignConditions::surcharge_seismic, "%1.2lf", kSurcharge),
    real_item(&DesignConditions::allow_disp_normal, "%1.2lf", kAllowableDisplacement),
    real_item(&DesignConditions::allow_disp_seismic, "%1.2lf", kAllowableDisplacement),
    int_item<&DesignConditions::pile_type>(),
    int_item<&DesignConditions::u_variant>(),
    int_item<&DesignConditions::steel_grade>(),
};

// "wavsw" items 1-3, after the quoted name of the user-named tide level;
// items 4-11 are the examine and draw switches of the tide levels in pairs.
inline constexpr Item<WaveSwitches> kWavswItems[] = {
    int_item<&WaveSwitches::wave_formula>(),
    int_item<&WaveSwitches::dissipating_works>(),
    // A reduction rate of the wave pressure; the front end writes 0 when the
    // construction stage is not studied, as the installed default does.
    real_item(&WaveSwitches::lambda1, "%1.3lf", kReductionRate),
};
inline constexpr std::size_t kWavswLambda1Item = 3;
inline constexpr std::size_t kWavswTideFirstItem = 4;

// The check of a code that fills no field of its own in an item list: the
// examine and draw switches of the tide levels (yes or no each) and the
// static water pressure of "wav_t".
template <class Code, class Group> constexpr Item<Group> code_check() {
    Item<Group> item;
    item.range = ItemRange{-kIntegerItemLimit, kIntegerItemLimit};
    item.listed = &file_value_listed<Code>;
    item.list_text = &code_list_text<Code>;
    return item;
}
inline constexpr auto kTideSwitchCheck = code_check<YesNo, WaveSwitches>();
inline constexpr auto kStaticWaterCheck = code_check<StaticWater, InputRecord>();

// "fsyok" items 1-4 are the sea-side corrosion rates and 5-7 the land-side
// ones, all in kCorrosionRateFormat and kCorrosionRateRange; kFsyokTailItems
// are items 8-13.
inline constexpr const char* kCorrosionRateFormat = "%1.3lf";
inline constexpr ItemRange kCorrosionRateRange = kCorrosionRate;
inline constexpr std::size_t kFsyokSeaFirstItem = 1;
inline constexpr std::size_t kFsyokLandFirstItem = 5;
inline constexpr std::size_t kFsyokTailFirstItem = 8;
inline constexpr Item<CorrosionData> kFsyokTailItems[] = {
    real_item(&CorrosionData::allowance_water, "%1.2lf", kCorrosionAllowance),
    real_item(&CorrosionData::allowance_land, "%1.2lf", kCorrosionAllowance),
    count_item<&CorrosionData::service_life>(kServiceLife),
    real_item(&CorrosionData::reduction_sea_water, "%1.0lf", kReductionPercent),
    real_item(&CorrosionData::reduction_seabed_mud, "%1.0lf", kReductionPercent),
    int_item<&CorrosionData::check_range>(),
};

// Young's modulus of the sheet pile as a whole (item 11 times 10 to the power
// of item 12), kN/mm2: 0 takes the modulus of the pile's material; no
// sheet-pile material is stiffer than steel (about 200), so a larger value is
// a slip of a unit or a power of ten that would make the wall look rigid.
inline constexpr ItemRange kYoungModulus{0.0, 300.0};
// A modulus given (not 0): the prestressed concrete of the concrete piles
// has some 34 kN/mm2, and no concrete that a pile is made of falls below 20.
// A smaller value is a slip of a power of ten that would make the wall look
// soft.
inline constexpr ItemRange kGivenYoungModulus{20.0, kYoungModulus.high};
// Below this coefficient the input holds no modulus of its own.
inline constexpr double kNoYoungModulusGiven = 0.001;
inline constexpr std::size_t kYoungCoefficientItem = 11;
inline constexpr std::size_t kYoungExponentItem = 12;

inline constexpr Item<AddedConditions> kTjkn1Items[] = {
    real_item(&AddedConditions::hhwl, "%1.2lf", kSiteLevel),
    real_item(&AddedConditions::user_tide_level, "%1.2lf", kSiteLevel),
    real_item(&AddedConditions::superstructure_crown, "%1.2lf", kSiteLevel),
    real_item(&AddedConditions::pile_crown, "%1.2lf", kSiteLevel),
    real_item(&AddedConditions::cohesion_ref_level, "%1.2lf", kSiteLevel),
    real_item(&AddedConditions::allow_disp_construction, "%1.2lf", kAllowableDisplacement),
    real_item(&AddedConditions::allow_stress_normal, "%1.0lf", kAllowableStress),
    real_item(&AddedConditions::allow_stress_seismic, "%1.0lf", kAllowableStress),
    real_item(&AddedConditions::allow_stress_construction, "%1.0lf", kAllowableStress),
    real_item(&AddedConditions::construction_seabed, "%1.2lf", kSiteLevel),
    real_item(&AddedConditions::young_coefficient, "%1.1lf", kNonNegative),
    real_item(&AddedConditions::young_exponent, "%1.0lf"),
};

// "neire" items 1-4 (sea side) and 12-15 (land side).
inline constexpr Item<LateralResistance> kLateralItems[] = {
    int_item<&LateralResistance::method>(),
    real_item(&LateralResistance::first_value, "%1.1lf", kNValue),
    real_item(&LateralResistance::second_value, "%1.2lf", kNValueIncrease),
    real_item(&LateralResistance::kh, "%1.1lf", kSubgradeCoefficient),
};
inline constexpr std::size_t kNeireSeaFirstItem = 1;
inline constexpr std::size_t kNeireSeismicFirstItem = 5;
inline constexpr std::size_t kNeireLandFirstItem = 12;

// "neire" items 5-11.
inline constexpr Item<EmbedmentConditions> kNeireSeismicItems[] = {
    int_item<&EmbedmentConditions::seismic_rule>(),
    real_item(&EmbedmentConditions::seismic_coefficient, "%1.2lf", kDesignSeismicCoefficient),
    real_item(&EmbedmentConditions::regional_factor, "%1.2lf", kDesignSeismicCoefficient),
    real_item(&EmbedmentConditions::ground_factor, "%1.2lf", kSeismicFactor),
    real_item(&EmbedmentConditions::importance_factor, "%1.2lf", kSeismicFactor),
    int_item<&EmbedmentConditions::apparent_rule>(),
    real_item(&EmbedmentConditions::apparent_coefficient, "%1.2lf", kSeismicCoefficient),
};

// The two yes-or-no switches of "nir_t" are 0 where no line set them (a
// file without the key, a project that never set them), and the programs
// take only 1 as yes: 0 is a no of its own.
bool is_yes_no_or_unset(int value);
std::string yes_no_or_unset_list();

inline constexpr Item<EmbedmentOptions> kNirtItems[] = {
    listed_int_item<&EmbedmentOptions::dynamic_water>(&is_yes_no_or_unset, &yes_no_or_unset_list),
    listed_int_item<&EmbedmentOptions::pipe_secondary_check>(&is_yes_no_or_unset,
                                                             &yes_no_or_unset_list),
    real_item(&EmbedmentOptions::pipe_kh, nullptr, non_negative_to(kWideBoxLimit)),
    real_item(&EmbedmentOptions::lambda2, nullptr, kReductionRate),
    int_item<&EmbedmentOptions::clay_normal_formula>(),
    int_item<&EmbedmentOptions::okabe_when_negative>(),
};

inline constexpr Item<JointEfficiency> kTugitItems[] = {
    real_item(&JointEfficiency::embedment_inertia, "%1.1lf", kJointEfficiency),
    real_item(&JointEfficiency::section_inertia, "%1.1lf", kJointEfficiency),
    real_item(&JointEfficiency::section_modulus, "%1.1lf", kJointEfficiency),
};

inline constexpr Item<SurchargeRow> kJosaiItems[] = {
    real_item(&SurchargeRow::start, "%1.2lf", kNonNegative),
    real_item(&SurchargeRow::end, "%1.2lf", kNonNegative),
    real_item(&SurchargeRow::normal, "%1.2lf", kSurcharge),
    real_item(&SurchargeRow::seismic, "%1.2lf", kSurcharge),
};

// The items after the force's quoted name.
inline constexpr Item<OtherForceRow> kForceItems[] = {
    real_item(&OtherForceRow::force, "%1.3lf"),
    real_item(&OtherForceRow::height, "%1.3lf", kSiteLevel),
};

inline constexpr Item<SteelPipeRow> kKokanItems[] = {
    real_item(&SteelPipeRow::diameter, "%1.2lf", kPipeDiameter),
    real_item(&SteelPipeRow::thickness, "%1.1lf", kPipeThickness),
    real_item(&SteelPipeRow::joint, "%1.1lf", kPipeJoint),
};

// The file always carries the submerged weight of a soil layer or a fill as
// the saturated weight less the unit weight of water of the soils
// (site_water.h), whatever the row's own field holds.
// Hence the submerged weight of the file (item 3 of a soil layer and of a
// fill) is never below minus that weight.
inline constexpr ItemRange kSubmergedWeight{-kSoilWaterUnitWeight,
                                            kHeaviestSoilUnitWeight - kSoilWaterUnitWeight};
inline constexpr std::size_t kSubmergedWeightItem = 3;

inline constexpr Item<SoilLayerRow> kSoilItems[] = {
    real_item(&SoilLayerRow::top, "%1.2lf", kSiteLevel),
    real_item(&SoilLayerRow::wet_weight, "%1.3lf", kSoilUnitWeight),
    real_item(&SoilLayerRow::submerged_weight, "%1.3lf", kSubmergedWeight),
    real_item(&SoilLayerRow::saturated_weight, "%1.3lf", kSoilUnitWeight),
    real_item(&SoilLayerRow::friction_angle, "%1.1lf", kFrictionAngle),
    real_item(&SoilLayerRow::cohesion, "%1.3lf", kCohesion),
    real_item(&SoilLayerRow::cohesion_increase, "%1.3lf", kCohesionIncrease),
    int_item<&SoilLayerRow::resistance_option>(),
    real_item(&SoilLayerRow::n_value, "%1.1lf", kNValue),
    real_item(&SoilLayerRow::kh, "%1.1lf", kSubgradeCoefficient),
};

inline constexpr Item<GroundPoint> kTikeiItems[] = {
    real_item(&GroundPoint::distance, "%1.3lf", kNonNegative),
    real_item(&GroundPoint::level, "%1.3lf", kSiteLevel),
};

inline constexpr Item<FillRow> kMoridItems[] = {
    real_item(&FillRow::top, "%1.2lf", kSiteLevel),
    real_item(&FillRow::wet_weight, "%1.3lf", kSoilUnitWeight),
    real_item(&FillRow::submerged_weight, "%1.3lf", kSubmergedWeight),
    real_item(&FillRow::saturated_weight, "%1.3lf", kSoilUnitWeight),
};

template <class Row> Row with_submerged_from_saturated(Row row) {
    row.submerged_weight = row.saturated_weight - kSoilWaterUnitWeight;
    return row;
}

// "wlvl_" items 1-6; items 7-10 are the hb of the tide levels (levels, of
// either sign).
inline constexpr Item<WaveConditions> kWlvlItems[] = {
    int_item<&WaveConditions::depth_rule>(),
    real_item(&WaveConditions::d, "%1.2lf", kSiteLevel),
    real_item(&WaveConditions::h_dash, "%1.2lf", kSiteLevel),
    real_item(&WaveConditions::h, "%1.2lf", kSiteLevel),
    int_item<&WaveConditions::hb_rule>(),
    // The seabed slope 1/X rising towards the wall (hb lies 5 H1/3 / X below
    // h), 0 when not given.
    real_item(&WaveConditions::slope_x, "%1.2lf", kNonNegative),
};
inline constexpr std::size_t kWlvlHbFirstItem = 7;

inline constexpr Item<TideLevelRow> kTideItems[] = {
    int_item<&TideLevelRow::breaking_influence>(),
    real_item(&TideLevelRow::h13, "%1.2lf", kSignificantWaveHeight),
    real_item(&TideLevelRow::hmax, "%1.2lf", kMaximumWaveHeight),
    int_item<&TideLevelRow::wave_length_method>(),
    real_item(&TideLevelRow::period, "%1.2lf", kWavePeriod),
    real_item(&TideLevelRow::wave_length, "%1.2lf", kWaveLength),
    real_item(&TideLevelRow::incidence_angle, "%1.2lf", kIncidenceAngle),
};

inline constexpr Item<WallFriction> kAdd1Items[] = {
    real_item(&WallFriction::normal_active, nullptr, kWallFriction),
    real_item(&WallFriction::normal_passive, nullptr, kWallFriction),
    real_item(&WallFriction::seismic_active, nullptr, kWallFriction),
    real_item(&WallFriction::seismic_passive, nullptr, kWallFriction),
};

// "caldt": the tip level (either sign) and the pile length the results dialog
// adopted, in its boxes of four digits before the point.
inline constexpr ItemRange kAdoptedRanges[] = {kAnySign, kNonNegative};

// The three-digit decision code of "swdat" item 9: each digit 1 (decided by
// that check) or 0.
bool is_decision_code(int value);
std::string decision_code_list();

// The cases of the completed state ("swdat" item 6): the front end writes 0
// when neither case box is ticked, which the programs study as both.
bool is_completed_cases_or_none(int value);
std::string completed_cases_or_none_list();

// The 14 switches of "swdat", all integers.
inline constexpr Item<CalcSwitches> kSwdatItems[] = {
    int_item<&CalcSwitches::design_standard>(),
    int_item<&CalcSwitches::embedment_method>(),
    int_item<&CalcSwitches::decide_by_stress>(),
    int_item<&CalcSwitches::decide_by_displacement>(),
    int_item<&CalcSwitches::decide_by_seabed_reaction>(),
    listed_int_item<&CalcSwitches::completed_cases>(&is_completed_cases_or_none,
                                                    &completed_cases_or_none_list),
    int_item<&CalcSwitches::ground_shape>(),
    int_item<&CalcSwitches::surcharge_mode>(),
    listed_int_item<&CalcSwitches::decision_code>(&is_decision_code, &decision_code_list),
    int_item<&CalcSwitches::residual_level_seismic>(),
    int_item<&CalcSwitches::clay_seismic_formula>(),
    int_item<&CalcSwitches::earth_pressure_method>(),
    int_item<&CalcSwitches::studies>(),
    int_item<&CalcSwitches::lwl_seismic>(),
};

} // namespace wtn
