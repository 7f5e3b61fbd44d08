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
// ("#####0.0") or derived from an N value of four digits (Kh = 1500 N), which
// stays below 10^8. Beyond them a value is no wall the screens can describe.
inline constexpr double kBoxLimit = 1.0e4;
inline constexpr double kWideBoxLimit = 1.0e6;
inline constexpr double kLateralConstantLimit = 1.0e8;

// low to high; an open end is not in the range itself.
struct ItemRange {
    double low = -kBoxLimit;
    double high = kBoxLimit;
    bool low_open = false;
    bool high_open = false;
};

// Levels, slopes, wall friction and forces: either sign.
inline constexpr ItemRange kAnySign{};
// Unit weights, cohesion, corrosion rates, allowables, wave heights and
// periods, coefficients: zero is a value of the screens (not given, not used).
inline constexpr ItemRange kNonNegative{0.0, kBoxLimit};
// Dimensions of a steel pipe: a pipe without one is no pipe.
inline constexpr ItemRange kPositive{0.0, kBoxLimit, true, false};
// The angle of internal friction: 0 for a clay layer, below 90 degrees.
inline constexpr double kRightAngleDegrees = 90.0;
inline constexpr ItemRange kFrictionAngle{0.0, kRightAngleDegrees, false, true};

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

// The range in words: low, its word, the joint, high, its word; bounds in
// their shortest decimal text ("0以上90未満" with the batch programs' words).
std::string range_text(const ItemRange& r, const RangeWords& words);

} // namespace wtn
