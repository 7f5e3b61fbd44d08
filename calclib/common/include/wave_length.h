// The wave length of linear wave theory, L = L0 tanh(2 pi h / L) with the
// deep-water length L0 = g T^2 / (2 pi): what the front end writes for a
// length computed from the period and the depth, and what the relations
// between the wave items weigh a length given against.
#pragma once

#include <optional>

namespace wtn {

inline constexpr double kWaveGravity = 9.8; // m/s2

// L0 of period T (s).
double deep_water_wave_length(double period);

// L of period T (s) in water depth h (m), by Newton's method from L0; 0 when
// T or h is below 0.001. Computed with tanh, so a very short period over deep
// water gives L0 instead of overflowing. None when the inputs have no finite
// wave length (a period too large for a double) or the method does not settle.
std::optional<double> linear_wave_length(double period, double depth);

} // namespace wtn
