// Measures the multi-layer methods against the exact beam on the random
// layered sections of a range of seeds: method 4 at division pitches of
// 0.5 m and 0.1 m, and method 2, each as the report prints them (y0 in cm to
// three decimals, y0 + θ0·h0 as δ1 + δ2, the maximum moment and the first
// zero of the moment to three decimals). Prints one line per section and
// method, then the largest errors of each:
//   matrix_accuracy_sweep FIRST_SEED COUNT
// Not a test: a tool to try fresh samples.
#include "layered_sections.h"
#include "matrix_methods.h"
#include "program_stop.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using wtn::test::RandomLayeredSection;

// The bounds the measurement is held against.
constexpr double kDeflectionBound = 0.3; // %
// y0 prints in cm to three decimals: a printed value within half its last
// digit of a y0 within the bound holds it.
constexpr double kPrintedHalfUnit = 0.0005; // cm
constexpr double kZeroBound = 0.02;         // m
constexpr double kReferenceLevel = -6.0;

struct Errors {
    double y0 = 0.0;           // printed y0 against the beam's (%)
    double displacement = 0.0; // δ1 + δ2 against y0 + θ0·h0 (%)
    double moment = 0.0;       // %
    double zero = 0.0;         // m
    double unrounded_y0 = 0.0; // y0 before the print's rounding against the beam's (%)
    double exact_y0 = 0.0;     // cm
};

struct Worst {
    const char* name;
    Errors largest{};
    Errors smallest{};
    int sections = 0;
    int y0_beyond = 0;
    int zero_beyond = 0;
    int floors = 0;
    int stops = 0;
    double longest_element = 0.0;
    double largest_unrounded = 0.0; // |y0| error before the print's rounding (%)
};

double percent(double value, double exact) {
    return 100.0 * (value - exact) / std::fabs(exact);
}

Errors errors_of(const wtn::MatrixSectionResult& r, const wtn::test::FdSolution& exact,
                 double lever) {
    const wtn::test::FdState head = exact.at(0.0);
    const double y0 = wtn::round_dec(r.head[wtn::kStateDeflection] * 100.0, 3);
    const double d2 = wtn::round_dec(r.head[wtn::kStateRotation] * lever * 100.0, 3);
    Errors e;
    e.y0 = percent(y0, head.y * 100.0);
    e.displacement = percent(y0 + d2, (head.y + head.theta * lever) * 100.0);
    e.moment = percent(std::fabs(r.max_moment), exact.max_abs_moment());
    e.zero = r.first_zero - exact.first_moment_zero();
    e.unrounded_y0 = percent(r.head[wtn::kStateDeflection], head.y);
    e.exact_y0 = head.y * 100.0;
    return e;
}

void note(Worst& w, const Errors& e) {
    ++w.sections;
    w.largest.y0 = std::max(w.largest.y0, e.y0);
    w.largest.displacement = std::max(w.largest.displacement, e.displacement);
    w.largest.moment = std::max(w.largest.moment, e.moment);
    w.largest.zero = std::max(w.largest.zero, e.zero);
    w.smallest.y0 = std::min(w.smallest.y0, e.y0);
    w.smallest.displacement = std::min(w.smallest.displacement, e.displacement);
    w.smallest.moment = std::min(w.smallest.moment, e.moment);
    w.smallest.zero = std::min(w.smallest.zero, e.zero);
    const double allowed = kDeflectionBound / 100.0 * std::fabs(e.exact_y0) + kPrintedHalfUnit;
    if (std::fabs(e.y0) / 100.0 * std::fabs(e.exact_y0) > allowed) ++w.y0_beyond;
    w.largest_unrounded = std::max(w.largest_unrounded, std::fabs(e.unrounded_y0));
    if (std::fabs(e.zero) > kZeroBound) ++w.zero_beyond;
}

double longest(const wtn::MatrixElements& e) {
    double l = 0.0;
    for (int i = 0; i < e.count; ++i)
        l = std::max(l, e.length[static_cast<std::size_t>(i)]);
    return l;
}

void print_line(unsigned long seed, const char* method, const Errors& e, double element,
                const char* end) {
    std::printf("seed %lu %-6s y0 %+7.3f %% (%+7.3f %% of %.3f cm) disp %+7.3f %% M %+7.3f %% "
                "zero %+7.4f m  element %.4f%s\n",
                seed, method, e.y0, e.unrounded_y0, e.exact_y0, e.displacement, e.moment, e.zero,
                element, end);
}

void ctype(unsigned long seed, const RandomLayeredSection& s, const wtn::test::FdSolution& exact,
           double pitch, Worst& w) {
    const wtn::ForceCase fc = wtn::test::layered_case(kReferenceLevel, s.ctype_layers);
    wtn::ElementChainInput in;
    in.force_case = &fc;
    in.reference_level = kReferenceLevel;
    in.tip_level = kReferenceLevel - s.length;
    in.rigidity = s.rigidity;
    in.pitch = pitch;
    wtn::MatrixElements elements;
    wtn::MatrixWork work;
    wtn::MatrixNodeResult nodes;
    try {
        const wtn::MatrixSectionResult r = wtn::solve_ctype_section(
            in, s.force * s.lever, s.force, wtn::PileTipCondition::HeadFree, elements, work, nodes);
        const Errors e = errors_of(r, exact, s.lever);
        note(w, e);
        if (r.division_floor_reached) ++w.floors;
        w.longest_element = std::max(w.longest_element, longest(elements));
        print_line(seed, w.name, e, longest(elements), r.division_floor_reached ? " floor" : "");
    } catch (const wtn::ProgramStop&) {
        // The message went to the standard error as the program shows it.
        ++w.stops;
        std::printf("seed %lu %-6s stops\n", seed, w.name);
    }
}

void chang(unsigned long seed, const RandomLayeredSection& s, Worst& w) {
    const wtn::test::FdSolution exact = wtn::test::exact_layered_beam(
        s.linear_layers, s.length, s.rigidity, s.force * s.lever, s.force, false);
    wtn::MatrixElements elements = wtn::test::chain_of(
        wtn::test::layered_case(kReferenceLevel, s.linear_layers), s.length, s.rigidity);
    wtn::MatrixWork work;
    wtn::MatrixNodeResult nodes;
    const wtn::MatrixSectionResult r = wtn::solve_matrix_section(
        s.force * s.lever, s.force, false, wtn::PileTipCondition::HeadFree, elements, work, nodes);
    const Errors e = errors_of(r, exact, s.lever);
    note(w, e);
    print_line(seed, w.name, e, longest(elements), "");
}

void summary(const Worst& w) {
    std::printf("%-6s %d sections: y0 %+.3f .. %+.3f %%, y0+t0h0 %+.3f .. %+.3f %%, "
                "M %+.3f .. %+.3f %%, first zero %+.4f .. %+.4f m; y0 before rounding within "
                "%.3f %%; beyond %.1f %% (+ half the printed unit) on y0: %d, "
                "beyond %.2f m on the zero: %d; floor reached without the rule: %d; stops: %d\n",
                w.name, w.sections, w.smallest.y0, w.largest.y0, w.smallest.displacement,
                w.largest.displacement, w.smallest.moment, w.largest.moment, w.smallest.zero,
                w.largest.zero, w.largest_unrounded, kDeflectionBound, w.y0_beyond, kZeroBound,
                w.zero_beyond, w.floors, w.stops);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: matrix_accuracy_sweep FIRST_SEED COUNT\n");
        return 2;
    }
    const unsigned long first = std::strtoul(argv[1], nullptr, 10);
    const unsigned long count = std::strtoul(argv[2], nullptr, 10);
    Worst coarse{"4@0.5"};
    Worst fine{"4@0.1"};
    Worst linear{"2"};
    for (unsigned long seed = first; seed < first + count; ++seed) {
        const RandomLayeredSection s =
            wtn::test::random_layered_section(static_cast<std::uint32_t>(seed));
        std::printf("seed %lu: %s\n", seed, s.summary.c_str());
        const wtn::test::FdSolution exact = wtn::test::exact_layered_beam(
            s.ctype_layers, s.length, s.rigidity, s.force * s.lever, s.force, true);
        ctype(seed, s, exact, 0.5, coarse);
        ctype(seed, s, exact, 0.1, fine);
        chang(seed, s, linear);
        std::fflush(stdout);
    }
    summary(coarse);
    summary(fine);
    summary(linear);
    return 0;
}
