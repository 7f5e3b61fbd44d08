#include "wave_length.h"

#include "math_constants.h"

#include <cmath>

namespace wtn {

namespace {
constexpr double kWaveTolerance = 0.000001;      // relative change of L that ends the iteration
constexpr double kSmallestPeriodOrDepth = 0.001; // s, m
constexpr int kWaveIterationLimit = 200;         // Newton settles in a handful of steps
} // namespace

double deep_water_wave_length(double period) {
    return period * period * kWaveGravity / (2.0 * kPiFifteenDigits);
}

std::optional<double> linear_wave_length(double period, double depth) {
    if (period < kSmallestPeriodOrDepth || depth < kSmallestPeriodOrDepth) return 0.0;
    const double two_pi = 2.0 * kPiFifteenDigits;
    const double l0 = deep_water_wave_length(period);
    if (!std::isfinite(l0) || !std::isfinite(depth)) return std::nullopt;
    double l = l0;
    for (int step = 0; step < kWaveIterationLimit; ++step) {
        const double c = two_pi * depth / l;
        const double t = std::tanh(c);
        // d/dL of tanh(2 pi h / L) is -c sech^2(c) / L; sech^2 = 1 - tanh^2
        // stays finite where cosh would overflow.
        const double f = l / l0 - t;
        const double df = 1.0 / l0 + c * (1.0 - t * t) / l;
        const double step_l = f / df;
        const double next = l - step_l;
        if (!std::isfinite(next) || next <= 0.0) break;
        const double change = std::fabs(step_l / next);
        l = next;
        if (change <= kWaveTolerance) return l;
    }
    return std::nullopt;
}

} // namespace wtn
