// The physical range of a real item of the calculation input: the values a
// wall can have (a unit weight or a pipe wall cannot be negative, an angle of
// internal friction lies below 90 degrees) within what a box of the screens
// holds. The batch reader refuses a value outside it, and the screens refuse
// it when a box is left, each side in its own words.
#pragma once

#include <string>

namespace wtn {

// The largest magnitudes an item can have, as the front end writes it. A
// number box of the screens holds at most four digits before its point
// ("###0.00"); the lateral constants are typed in boxes of six digits
// ("#####0.0"). Beyond them a value is no wall the screens can describe.
inline constexpr double kBoxLimit = 1.0e4;
inline constexpr double kWideBoxLimit = 1.0e6;

// low to high; an open end is not in the range itself.
struct ItemRange {
    double low = -kBoxLimit;
    double high = kBoxLimit;
    bool low_open = false;
    bool high_open = false;
};

// Slopes, wall friction and forces: either sign.
inline constexpr ItemRange kAnySign{};
// Levels, m, on the datum of the section (the chart datum of a port, near
// its L.W.L.): the crowns of quays stand a few metres above it, the deepest
// berths some 25 m below, and the borings beneath them end 60 to 80 m down;
// the programs' formulas (the dynamic water pressure among them) still hold
// a seabed past 100 m of water and its soil below. No level of a wall
// section lies 200 m from the datum: beyond lies a slip of a digit or of a
// unit (centimetres typed for metres).
inline constexpr ItemRange kSiteLevel{-200.0, 200.0};
// Unit weights, cohesion, corrosion rates, allowables, wave heights and
// periods, coefficients: zero is a value of the screens (not given, not used).
inline constexpr ItemRange kNonNegative{0.0, kBoxLimit};
// Dimensions of a steel pipe: a pipe without one is no pipe.
inline constexpr ItemRange kPositive{0.0, kBoxLimit, true, false};
inline constexpr double kRightAngleDegrees = 90.0;

// A factor that only reduces (a joint efficiency, a reduction rate): above 0,
// at most 1. A factor of 0 would take the whole quantity away.
inline constexpr ItemRange kReductionFactor{0.0, 1.0, true, false};
// A rate that reduces and may take the whole quantity away (the wave-pressure
// rate λ2 of a wall behind wave-dissipating blocks is 0).
inline constexpr ItemRange kReductionRate{0.0, 1.0};
// The same rate as a percentage. 0 is the value of a project whose piles
// come from the catalogues, where the box is closed and the rate not used.
inline constexpr double kWholePercent = 100.0;
inline constexpr ItemRange kReductionPercent{0.0, kWholePercent};
// The inclination of a surface (the ground behind the wall, the seabed in
// front of it) or of a force on the wall (wall friction): the earth-pressure
// formulas divide by the cosines of these angles, which vanish at a right
// angle and change sign beyond.
inline constexpr ItemRange kInclination{-kRightAngleDegrees, kRightAngleDegrees, true, true};
// The angle between the wave direction and the normal of the wall: 0 for a
// wave that meets the wall head on, below 90 degrees (a wave running along
// the wall exerts no pressure). The formulas compare it with 45 degrees as
// it stands, so it has no sign.
inline constexpr ItemRange kIncidenceAngle{0.0, kRightAngleDegrees, false, true};

// A horizontal seismic coefficient (the design one, the regional one), a
// fraction of gravity: at 1 the seismic angle reaches 45 degrees and the
// earth-pressure formulas lose their meaning, and a percentage typed for it
// (20 for 0.20) lies far beyond.
inline constexpr ItemRange kSeismicCoefficient{0.0, 1.0, false, true};

// Soils and fills. A unit weight of 0 is a weight not given (a sea-side layer
// wholly under water leaves its wet weight 0). Natural soils weigh 12 to 23
// kN/m3 wet or saturated (peat and soft clay at the low end, dense gravel at
// the top); rubble, slag and crushed-stone fills reach 25 to 28. Nothing a
// wall retains weighs 30: beyond lies a unit slip (200 typed for 20.0).
// Lightweight fills (foam blocks, air-foam treated soil) weigh below 10 and
// are kept.
inline constexpr double kHeaviestSoilUnitWeight = 30.0;
inline constexpr ItemRange kSoilUnitWeight{0.0, kHeaviestSoilUnitWeight};
// The angle of internal friction: 0 for a clay layer; dense sand and gravel
// reach 40 to 45 degrees and rubble 45 to 50. No soil or fill has more, and a
// larger angle drives the passive coefficient without bound.
inline constexpr double kLargestFrictionAngle = 50.0;
inline constexpr ItemRange kFrictionAngle{0.0, kLargestFrictionAngle};
// The cohesion of a clay layer, kN/m2: 0 for sand; very soft marine clay
// holds a few kN/m2, hard clay a few hundred (qu = 12.5 N kN/m2 gives about
// 300 at N 50). 1000 is the strength of soft rock, into which no sheet pile
// is driven.
inline constexpr ItemRange kCohesion{0.0, 1000.0};
// The increase of the cohesion with depth, kN/m2 per m: normally
// consolidated clays gain 1 to 3 per metre. At 50 per metre a layer reaches
// the rock strength above within 20 m.
inline constexpr ItemRange kCohesionIncrease{0.0, 50.0};
// An N value of the standard penetration test: boring logs stop counting at
// 50 blows, but record larger values converted to 30 cm (50 blows for 5 cm
// give 300). Beyond 300 no soil into which a pile is driven has it.
inline constexpr double kLargestNValue = 300.0;
inline constexpr ItemRange kNValue{0.0, kLargestNValue};
// The rate at which N rises with depth (per m) of a ground whose N grows
// linearly: a few per metre; at 50 per metre N passes the count limit above
// within a metre.
inline constexpr ItemRange kNValueIncrease{0.0, 50.0};
// A lateral subgrade-reaction coefficient or constant, typed in a box of six
// digits or derived from an N value (the steepest chart line gives 2000 N,
// 600,000 kN/m3 at N 300).
inline constexpr ItemRange kSubgradeCoefficient{0.0, kWideBoxLimit};
// Wall friction, degrees: the angle between the earth pressure and the
// normal of the wall never exceeds the friction angle of the soil (usually
// +-15 degrees, active positive and passive negative).
inline constexpr ItemRange kWallFriction{-kLargestFrictionAngle, kLargestFrictionAngle};

// Surcharges, kN/m2: 0 for none; container and cargo yards carry 10 to 30,
// ore and steel-product yards up to about 100. 200 is some 10 m of fill.
inline constexpr ItemRange kSurcharge{0.0, 200.0};

// Allowable stresses of the pile, N/mm2: 0 takes the pile's own. No
// allowable stress exceeds the yield point of its steel, and the strongest
// grade the catalogues hold (SY390) yields at 390; the allowable stresses of
// concrete piles lie far below.
inline constexpr ItemRange kAllowableStress{0.0, 390.0};
// Allowable head displacements, cm: 0 where not checked; quay walls allow 5
// to 15 in the normal case and some tens of centimetres in an earthquake. A
// metre at the head is a wall that has failed.
inline constexpr ItemRange kAllowableDisplacement{0.0, 100.0};

// Corrosion rates, mm a year: 0.3 in the splash zone at the worst, 0.02 to
// 0.2 elsewhere on either side. 1 mm a year leaves room and refuses a loss
// typed for the whole service life (3.0 for 30 years).
inline constexpr ItemRange kCorrosionRate{0.0, 1.0};
// A corrosion allowance, mm: beyond 50 mm it exceeds the wall of any pile.
inline constexpr ItemRange kCorrosionAllowance{0.0, 50.0};
// The design service life, years: 50 for most port facilities, 100 for the
// longest-lived.
inline constexpr ItemRange kServiceLife{0.0, 100.0};

// A joint efficiency (the share of the full section's I or Z a wall of
// interlocked piles keeps): 1 for welded or crimped joints and pipes, 0.45
// to 0.8 for U piles. Below 0.3 no joint the standards consider.
inline constexpr ItemRange kJointEfficiency{0.3, 1.0};

// Steel pipes, mm: the pipe and pipe-sheet piles of the standards run from
// 318.5 mm to 2000 mm with walls of 6 to 40 mm. The joint item is a joint
// code (1 to 4) or the width of the joint itself, at most a few hundred mm.
inline constexpr ItemRange kPipeDiameter{300.0, 3000.0};
inline constexpr ItemRange kPipeThickness{6.0, 50.0};
inline constexpr ItemRange kPipeJoint{0.0, 1000.0, true, false};
// Every pipe the ranges admit keeps a bore: its wall is thinner than its
// radius.
static_assert(kPipeThickness.high < kPipeDiameter.low / 2.0);

// Waves, m and s: 0 where a tide level is not studied. The largest design
// significant waves met on the coasts of Japan are some 15 m offshore; the
// maximum wave is at most 1.8 times the significant one. Periods of wind
// waves and swell stay below 25 s, so deep-water lengths (1.56 T^2) below
// 1000 m.
inline constexpr ItemRange kSignificantWaveHeight{0.0, 20.0};
inline constexpr ItemRange kMaximumWaveHeight{0.0, 36.0};
inline constexpr ItemRange kWavePeriod{0.0, 25.0};
inline constexpr ItemRange kWaveLength{0.0, 1000.0};

// The design seismic coefficient (and the regional one): the largest product
// of the port standards' factors is 0.15 x 1.2 x 1.5 = 0.27; 0.5 keeps room
// for a strong coefficient of a study. The apparent coefficient below water
// is about twice the design one, and stays below 1.
inline constexpr ItemRange kDesignSeismicCoefficient{0.0, 0.5};
// The ground-type and importance factors: 0.8 to 1.2 and 0.5 to 1.5.
inline constexpr ItemRange kSeismicFactor{0.0, 2.0};

constexpr ItemRange non_negative_to(double high) {
    return {0.0, high, false, false};
}

constexpr bool in_range(double value, const ItemRange& r) {
    const bool above_low = r.low_open ? value > r.low : value >= r.low;
    const bool below_high = r.high_open ? value < r.high : value <= r.high;
    return above_low && below_high; // false for a value that is no number
}

// The words a side puts round the two bounds: "at or above", "above",
// "at or below", "below", and what joins them.
struct RangeWords {
    const char* at_or_above;
    const char* above;
    const char* at_or_below;
    const char* below;
    const char* joint;
};

// The shortest fixed-point text that reads back as value (90, 0.5,
// 100000000): a bound of a range, or a value read, in a message.
std::string shortest_decimal_text(double value);

// The range in words: low, its word, the joint, high, its word; bounds in
// their shortest decimal text ("0以上90未満" with the batch programs' words).
std::string range_text(const ItemRange& r, const RangeWords& words);

} // namespace wtn
