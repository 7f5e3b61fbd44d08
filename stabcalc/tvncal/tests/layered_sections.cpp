/*
 * Turns a list of layers into the finite-difference beam of exactly those layers, and draws
 * plausible random sections from a seed. The beam's kh is a step function of depth whose jumps are
 * passed as breaks, so the cell averaging of solve_fd_beam treats each layer boundary exactly. A
 * section's values come from one generator in a fixed order, so a seed always yields the same
 * section.
 */
#include "layered_sections.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace wtn::test {

namespace {

// Below the tip the last layer goes on far enough for any tip drawn.
constexpr double kLastLayerExtra = 60.0;

struct Range {
    double low;
    double high;
};
constexpr int kFewestLayers = 2;
constexpr int kMostLayers = 4;
constexpr Range kThickness{0.4, 6.0};
constexpr Range kTipDepth{3.0, 21.0};
constexpr Range kRigidity{9000.0, 172000.0};
constexpr Range kForce{30.0, 200.0};
constexpr Range kLever{2.0, 8.0};
constexpr Range kSandConstant{1500.0, 10000.0};
constexpr Range kClayConstant{100.0, 1500.0};
constexpr Range kSandCoefficient{10000.0, 60000.0};
constexpr Range kClayCoefficient{2000.0, 15000.0};

// Values with three decimals, as an engineer types them.
double draw(std::mt19937& random, Range r) {
    const double v = std::uniform_real_distribution<double>(r.low, r.high)(random);
    return std::round(v * 1000.0) / 1000.0;
}

} // namespace

FdSolution exact_layered_beam(const std::vector<TestLayer>& layers, double length, double rigidity,
                              double moment, double force, bool square_root, int steps_per_metre) {
    FdBeam beam;
    beam.length = length;
    beam.rigidity = rigidity;
    // The lambda holds its own copy of the layers, so the beam does not depend on the caller's
    // vector. A depth exactly on a boundary belongs to the layer below, since the test is strict;
    // depths past all layers take the last layer's kh.
    beam.kh = [layers](double x) {
        double top = 0.0;
        for (const TestLayer& layer : layers) {
            if (x < top + layer.thickness) return layer.kh;
            top += layer.thickness;
        }
        return layers.back().kh;
    };
    // Every cumulative bottom becomes a break, the last one included; breaks outside the pile are
    // ignored by the averaging.
    double bottom = 0.0;
    for (const TestLayer& layer : layers) {
        bottom += layer.thickness;
        beam.breaks.push_back(bottom);
    }
    beam.square_root = square_root;
    // The wall's moment and force enter with their signs reversed as the beam's head moment and
    // shear.
    beam.head_moment = -moment;
    beam.head_shear = -force;
    beam.tip_condition = 1;
    // For example 12.345 m at 400 steps per metre gives 4938 intervals.
    beam.intervals = static_cast<int>(std::lround(length * steps_per_metre));
    return solve_fd_beam(beam);
}

RandomLayeredSection random_layered_section(std::uint32_t seed) {
    std::mt19937 random(seed);
    RandomLayeredSection s;
    // The order of the draws fixes the sections: a new draw or a reordering changes the section of
    // every seed.
    const int count = std::uniform_int_distribution<int>(kFewestLayers, kMostLayers)(random);
    std::string kinds;
    for (int i = 0; i < count; ++i) {
        const bool sand = std::bernoulli_distribution(0.5)(random);
        double thickness = draw(random, kThickness);
        // The last layer is lengthened by 60 m, well past the deepest tip of 21 m.
        if (i + 1 == count) thickness += kLastLayerExtra;
        const double constant = draw(random, sand ? kSandConstant : kClayConstant);
        const double coefficient = draw(random, sand ? kSandCoefficient : kClayCoefficient);
        // Both layer lists share each thickness, so the C-type and linear sections have the same
        // boundaries.
        s.ctype_layers.push_back({thickness, constant});
        s.linear_layers.push_back({thickness, coefficient});
        kinds += sand ? 'S' : 'C';
    }
    s.length = draw(random, kTipDepth);
    s.rigidity = draw(random, kRigidity);
    s.force = draw(random, kForce);
    s.lever = draw(random, kLever);
    // The buffer is large enough for at most four layer kinds and the five numbers; snprintf would
    // cut a longer line rather than overrun it.
    char text[160];
    std::snprintf(text, sizeof text, "%s L %.3f EI %.0f P %.1f h0 %.2f", kinds.c_str(), s.length,
                  s.rigidity, s.force, s.lever);
    s.summary = text;
    return s;
}

} // namespace wtn::test
