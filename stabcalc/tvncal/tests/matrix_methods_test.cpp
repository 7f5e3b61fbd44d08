#include "matrix_methods.h"

#include "chain_fixture.h"
#include "fd_beam.h"
#include "koken.h"
#include "layered_sections.h"
#include "rounding.h"
#include "sqrt_reaction_pile.h"
#include "stop_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wtn {
namespace {

using test::chain_of;
using test::layered_case;
using test::stop_text;

struct Section {
    MatrixElements elements;
    MatrixWork work;
    MatrixNodeResult nodes;
    MatrixSectionResult result;
};

Section solve(const ForceCase& fc, double length, double rigidity, double moment, double force,
              PileTipCondition tip, double pitch = 0.0) {
    Section s;
    s.elements = chain_of(fc, length, rigidity, pitch);
    s.result = solve_matrix_section(moment, force, pitch > 0.0, tip, s.elements, s.work, s.nodes);
    return s;
}

// The finite-difference beam of a chain as its elements stand: kh = 4EIβ⁴.
test::FdSolution fd_of(const MatrixElements& e, double moment, double force, PileTipCondition tip,
                       int per_metre = 1000) {
    test::FdBeam beam;
    beam.length = e.embedded_length;
    beam.rigidity = e.rigidity[0];
    double bottom = 0.0;
    for (int i = 0; i + 1 < e.count; ++i) {
        bottom += e.length[static_cast<std::size_t>(i)];
        beam.breaks.push_back(bottom);
    }
    beam.kh = [&e](double x) {
        double top = 0.0;
        for (int i = 0; i < e.count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (x < top + e.length[k] || i + 1 == e.count)
                return 4.0 * e.rigidity[k] * std::pow(e.beta[k], 4.0);
            top += e.length[k];
        }
        return 0.0;
    };
    beam.head_moment = -moment;
    beam.head_shear = -force;
    beam.tip_condition = to_file_value(tip);
    beam.intervals = static_cast<int>(std::lround(e.embedded_length * per_metre));
    return test::solve_fd_beam(beam);
}

// Whole-metre points of the result block against the finite-difference
// beam, each quantity relative to its head-scale magnitude.
void expect_points_match(const MatrixNodeResult& nodes, const test::FdSolution& fd, double moment,
                         double tolerance) {
    const test::FdState head = fd.at(0.0);
    const double y_scale = std::fabs(head.y);
    const double t_scale = std::fabs(head.theta);
    for (int i = 0; i < nodes.point_count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const test::FdState s = fd.at(nodes.depth[k]);
        EXPECT_NEAR(nodes.deflection[k], s.y, tolerance * y_scale) << nodes.depth[k];
        EXPECT_NEAR(nodes.angle[k], s.theta, tolerance * t_scale) << nodes.depth[k];
        EXPECT_NEAR(nodes.moment[k], s.moment, tolerance * std::fabs(moment)) << nodes.depth[k];
    }
}

// SP-III (EI 33600) in sand of kh 30000, P 100 kN/m at h0 5 m.
constexpr double kEi = 33600.0;
constexpr double kKh = 30000.0;
constexpr double kP = 100.0;
constexpr double kH0 = 5.0;

TEST(ChangMatrix, LongPileInOneLayerGivesChangsExactForms) {
    // β = (kh/4EI)^¼ = 0.687354 unrounded; semi-infinite pile:
    // y0 = P(1+βh0)/(2EIβ³) = 2.0331 cm, θ0 = P(1+2βh0)/(2EIβ²) = 0.0247993,
    // x_m = atan(1/(1+2βh0))/β = 0.184, Mmax = -508.826, first zero 3.612.
    const ForceCase fc = layered_case(-7.0, {{40.0, kKh}});
    const Section s = solve(fc, 30.0, kEi, kP * kH0, kP, PileTipCondition::HeadFree);
    const double beta = std::pow(kKh / (4.0 * kEi), 0.25);
    EXPECT_NEAR(beta, 0.687354, 5e-7);
    EXPECT_NEAR(s.result.head[0] * 100.0, 2.0331, 5e-5);
    EXPECT_NEAR(s.result.head[0], kP * (1 + beta * kH0) / (2 * kEi * std::pow(beta, 3)), 1e-9);
    EXPECT_NEAR(s.result.head[1], 0.0247993, 5e-8);
    EXPECT_NEAR(s.result.max_moment, -508.826, 0.0011);
    EXPECT_NEAR(s.result.max_moment_depth, 0.184, 0.0011);
    EXPECT_NEAR(s.result.first_zero, 3.612, 0.0011);
    EXPECT_EQ(s.nodes.point_count, 31);
    // The special entries: the maximum moment where Q = 0; the deflection
    // first crosses zero at 3π/(4β)-ish depth; the rotation's last zero.
    EXPECT_NEAR(s.nodes.depth[31], 0.184, 0.001);
    EXPECT_LT(std::fabs(s.nodes.shear[31]), 1e-3);
    EXPECT_GT(s.nodes.depth[32], 1.0);
    EXPECT_LT(s.nodes.depth[32], 30.0);
    EXPECT_LT(s.nodes.depth[33], 30.0);
}

TEST(ChangMatrix, ShortPileEachTipAgainstTheFiniteDifferenceBeam) {
    // L 3 m: y0 2.2602 / 1.9467 / 1.9809 cm, θ0 0.026448 / 0.023699 / 0.023178,
    // |Mmax| 507.85 / 509.25 / 509.04; the moment reaches 0 first at the tip
    // for the free and the pinned tip, at 2.596 for the fixed one.
    struct Case {
        PileTipCondition tip;
        double y0_cm, theta0, max_moment, first_zero;
    };
    const Case cases[] = {
        {PileTipCondition::HeadFree, 2.2602, 0.026448, 507.85, 3.0},
        {PileTipCondition::PinnedTip, 1.9467, 0.023699, 509.25, 3.0},
        {PileTipCondition::FixedTip, 1.9809, 0.023178, 509.04, 2.596},
    };
    const ForceCase fc = layered_case(-7.0, {{10.0, kKh}});
    for (const Case& c : cases) {
        SCOPED_TRACE(to_file_value(c.tip));
        const Section s = solve(fc, 3.0, kEi, kP * kH0, kP, c.tip);
        const test::FdSolution fd = fd_of(s.elements, kP * kH0, kP, c.tip, 1000);
        EXPECT_NEAR(s.result.head[0] * 100.0, c.y0_cm, 1e-4);
        EXPECT_NEAR(s.result.head[1], c.theta0, 1e-6);
        EXPECT_NEAR(std::fabs(s.result.max_moment), c.max_moment, 0.006);
        EXPECT_NEAR(std::fabs(s.result.max_moment), fd.max_abs_moment(), 1e-4 * 509.0);
        EXPECT_NEAR(s.result.first_zero, c.first_zero, 0.0011);
        EXPECT_NEAR(s.result.first_zero, fd.first_moment_zero(), 0.002);
        expect_points_match(s.nodes, fd, kP * kH0, 1e-4);
    }
}

TEST(ChangMatrix, StiffLayeredChainEndsOnItsFreeTipConditions) {
    // SP-II (EI 17480) in 5 m of kh 10000, 10 m of 30000, 20 m of 60000,
    // P 80 at h0 4, free tip 35 m down: carried forward from the head the
    // tip shows M and Q of about -1.3 instead of 0.
    const ForceCase fc = layered_case(-6.0, {{5.0, 10000.0}, {10.0, 30000.0}, {20.0, 60000.0}});
    const double moment = 80.0 * 4.0;
    const Section s = solve(fc, 35.0, 17480.0, moment, 80.0, PileTipCondition::HeadFree);
    ASSERT_EQ(s.elements.count, 3);
    const NodeState& tip = s.work.node_states[3];
    EXPECT_LT(std::fabs(tip[kStateMoment]), 1e-6 * moment);
    EXPECT_LT(std::fabs(tip[kStateShear]), 1e-6 * moment);
    // Half-way down each element, carried from the nearer node, against the beam.
    const test::FdSolution fd = fd_of(s.elements, moment, 80.0, PileTipCondition::HeadFree, 1000);
    expect_points_match(s.nodes, fd, moment, 1e-4);
    const NodeState mid = state_at_depth(s.elements, s.work.node_states, 25.0).state;
    EXPECT_NEAR(mid[kStateMoment], fd.at(25.0).moment, 1e-4 * moment);
}

TEST(CTypeMatrix, IteratedChainEndsOnItsTipAndMatchesTheBeamOfItsCoefficients) {
    // k 5000, SP-II (EI 17480), P 50 at h0 3, L 15 m, pitch 0.5.
    const ForceCase fc = layered_case(-6.0, {{30.0, 5000.0}});
    const double moment = 50.0 * 3.0;
    Section s = solve(fc, 15.0, 17480.0, moment, 50.0, PileTipCondition::HeadFree, 0.5);
    ASSERT_EQ(s.elements.count, 30);
    // Solve once more on the coefficients as they stand, so the beam and the
    // chain carry the same kh.
    matrix_solve(-moment, -50.0, s.elements, PileTipCondition::HeadFree, s.work);
    const NodeState& tip = s.work.node_states[30];
    EXPECT_EQ(tip[kStateMoment], 0.0);
    EXPECT_EQ(tip[kStateShear], 0.0);
    MatrixNodeResult nodes;
    max_moment_search(s.elements, s.work.node_states, nodes);
    EXPECT_GT(std::fabs(nodes.deflection[15]), 0.0);
    expect_points_match(nodes, fd_of(s.elements, moment, 50.0, PileTipCondition::HeadFree, 4000),
                        moment, 1e-4);
}

// The iteration ends with the coefficients its last states were solved
// with: solving the chain once more on them gives the same states, and the
// first zero found inside the elements is that beam's.
TEST(CTypeMatrix, StatesAndFirstZeroBelongToTheCoefficientsKept) {
    const ForceCase fc = layered_case(-6.0, {{30.0, 5000.0}});
    const double moment = 50.0 * 3.0;
    Section s = solve(fc, 15.0, 17480.0, moment, 50.0, PileTipCondition::HeadFree, 0.5);
    MatrixWork again = s.work;
    matrix_solve(-moment, -50.0, s.elements, PileTipCondition::HeadFree, again);
    const NodeState& head = s.work.node_states[0];
    for (std::size_t k = 0; k < head.size(); ++k)
        EXPECT_NEAR(again.node_states[0][k], head[k], 1e-9 * std::fabs(head[k]) + 1e-12) << k;
    EXPECT_NEAR(first_moment_zero(s.elements, again.node_states), s.result.first_zero, 0.0005);
}

// Method 4 on homogeneous C-type ground against method 3's curves and the
// tools' square-root pile of the same length.
TEST(CTypeMatrix, HomogeneousGroundAgreesWithTheCurvesAndTheSquareRootPile) {
    struct Case {
        double k, ei, p, h0;
    };
    for (const Case c : {Case{1500.0, 33600.0, 100.0, 5.0}, Case{5000.0, 17480.0, 50.0, 3.0}}) {
        SCOPED_TRACE(c.k);
        const double length = 20.0;
        const ForceCase fc = layered_case(-6.0, {{30.0, c.k}});
        const Section s = solve(fc, length, c.ei, c.p * c.h0, c.p, PileTipCondition::HeadFree, 0.1);

        KokenResult koken;
        KokenCurveInput in;
        in.method = EmbedmentMethod::CType;
        in.force = c.p;
        in.lever_arm = c.h0;
        in.constant = c.k;
        in.rigidity.fill(c.ei);
        koken_curve_results(in, read_curve_table(WTN_SOURCE_DIR "/installed/CGATA.MST"), koken);
        const double m3 = koken.result[kKokenMoment];
        const double l1 = koken.result[kKokenZero];
        const double y3 = koken.result[kKokenDeflection];
        const double t3 = koken.result[kKokenSlope];
        if (c.k == 1500.0) {
            EXPECT_NEAR(m3, 518.5, 0.6);
            EXPECT_NEAR(l1, 4.17, 0.01);
            EXPECT_NEAR(y3, 3.667, 0.01);
            EXPECT_NEAR(t3, 0.0330, 0.0001);
        }
        EXPECT_NEAR(-s.result.max_moment, m3, 0.005 * m3);
        EXPECT_NEAR(s.result.first_zero, l1, 0.015 * l1);
        EXPECT_NEAR(s.result.head[0] * 100.0, y3, 0.02 * y3);
        EXPECT_NEAR(s.result.head[1], t3, 0.01 * t3);

        // The canonical pile in units a = (EI P/k²)^⅕, b = P a³/EI.
        const double a = std::pow(c.ei * c.p / (c.k * c.k), 0.2);
        const double b = c.p * a * a * a / c.ei;
        const tools::CanonicalPileResponse pile =
            tools::solve_canonical_pile_of_length(0, c.h0 / a, length / a, 4001);
        EXPECT_NEAR(-s.result.max_moment, pile.max_moment * c.p * a, 0.005 * m3);
        EXPECT_NEAR(s.result.first_zero, pile.moment_zero_depth * a, 0.015 * l1);
        EXPECT_NEAR(s.result.head[0], pile.head_deflection * b, 0.02 * y3 / 100.0);
        EXPECT_NEAR(s.result.head[1], pile.head_slope * b / a, 0.01 * t3);
    }
}

// Method 4 as TVNCAL solves a section: from the division pitch down.
Section solve_ctype(const std::vector<test::TestLayer>& layers, double length, double rigidity,
                    double moment, double force, double pitch) {
    const ForceCase fc = layered_case(-6.0, layers);
    Section s;
    s.elements = test::element_room(4000);
    ElementChainInput in;
    in.force_case = &fc;
    in.reference_level = -6.0;
    in.tip_level = -6.0 - length;
    in.rigidity = rigidity;
    in.pitch = pitch;
    s.result = solve_ctype_section(in, moment, force, PileTipCondition::HeadFree, s.elements,
                                   s.work, s.nodes);
    return s;
}

double longest_element(const MatrixElements& e) {
    double longest = 0.0;
    for (int i = 0; i < e.count; ++i)
        longest = std::max(longest, e.length[static_cast<std::size_t>(i)]);
    return longest;
}

// Within 2 % or an absolute allowance, as a design may rely on.
void expect_close(double value, double exact, double absolute, const char* what) {
    EXPECT_NEAR(value, exact, std::max(0.02 * std::fabs(exact), absolute)) << what;
}

// The head deflection, the head displacement less the wall's own bending
// (y0 + θ0·h0), the largest moment and the first zero of the moment
// against the exact beam.
void expect_exact_answer(const Section& s, const test::FdSolution& exact, double lever) {
    const test::FdState head = exact.at(0.0);
    expect_close(s.result.head[kStateDeflection], head.y, 0.0003, "y0");
    expect_close(s.result.head[kStateDeflection] + s.result.head[kStateRotation] * lever,
                 head.y + head.theta * lever, 0.0003, "head displacement");
    expect_close(std::fabs(s.result.max_moment), exact.max_abs_moment(), 0.0, "Mmax");
    expect_close(s.result.first_zero, exact.first_moment_zero(), 0.05, "first zero");
}

struct LayeredSection {
    const char* what;
    std::vector<test::TestLayer> layers; // thickness (m), Kc (kN/m2.5)
    double length, rigidity, force, lever;
    bool swings; // the iteration on one division of 0.5 m never settles
};

// Sections where the deflection changes fast within a 0.5 m piece, and
// sections whose iteration on 0.5 m pieces swings between two head
// deflections for ever.
const LayeredSection kHardSections[] = {
    {"1.7 m stiff crust over very soft clay, SP-VIL",
     {{1.7, 4950.0}, {60.0, 150.0}},
     12.0,
     172000.0,
     100.0,
     6.0,
     true},
    {"thin crust, light load, SP-IIIA",
     {{0.6, 6000.0}, {60.0, 200.0}},
     9.0,
     45600.0,
     40.0,
     3.0,
     false},
    {"sand over stiff sand over stiffer sand, SP-IA-like EI, a large head deflection",
     {{5.299, 2922.3}, {1.826, 5699.4}, {41.267, 9860.4}},
     6.979,
     9000.0,
     136.5,
     7.564,
     true},
    {"stiff sand over clay, short pile",
     {{2.482, 5951.9}, {4.377, 567.2}, {41.85, 1094.2}},
     3.76,
     80000.0,
     110.26,
     4.094,
     true},
};

TEST(CTypeMatrix, InstalledPitchGivesTheExactBeamsAnswer) {
    for (const LayeredSection& c : kHardSections) {
        SCOPED_TRACE(c.what);
        const double moment = c.force * c.lever;
        const test::FdSolution exact =
            test::exact_layered_beam(c.layers, c.length, c.rigidity, moment, c.force, true);
        const Section installed = solve_ctype(c.layers, c.length, c.rigidity, moment, c.force, 0.5);
        const Section fine = solve_ctype(c.layers, c.length, c.rigidity, moment, c.force, 0.1);
        expect_exact_answer(installed, exact, c.lever);
        expect_exact_answer(fine, exact, c.lever);
        // The two pitches give one answer; the elements say the division taken.
        EXPECT_NEAR(installed.result.head[kStateDeflection], fine.result.head[kStateDeflection],
                    0.01 * std::fabs(fine.result.head[kStateDeflection]));
        EXPECT_LT(longest_element(installed.elements), 0.5);
        EXPECT_GE(longest_element(installed.elements), kFinestElementLength);
    }
}

// The printed head deflection (cm, three decimals) within 0.3 % of the
// exact beam's, or half its last digit, and the first zero of the moment
// within 0.02 m, at the installed pitch and at 0.1 m: on the hard sections
// and on random sections whose divisions converge slowly and not
// monotonically (one halving changes y0 by 0.8 %, the next by 0.2 % the
// other way).
TEST(CTypeMatrix, PrintedValuesHoldTheirBoundsOnSlowlyConvergingSections) {
    std::vector<LayeredSection> sections(std::begin(kHardSections), std::end(kHardSections));
    for (const std::uint32_t seed : {15u, 52u, 111u, 159u}) {
        const test::RandomLayeredSection r = test::random_layered_section(seed);
        sections.push_back(
            {"random", r.ctype_layers, r.length, r.rigidity, r.force, r.lever, false});
    }
    for (const LayeredSection& c : sections) {
        SCOPED_TRACE(c.what);
        const double moment = c.force * c.lever;
        const test::FdSolution exact =
            test::exact_layered_beam(c.layers, c.length, c.rigidity, moment, c.force, true);
        const double y0 = exact.at(0.0).y * 100.0;
        for (const double pitch : {0.5, 0.1}) {
            SCOPED_TRACE(pitch);
            const Section s = solve_ctype(c.layers, c.length, c.rigidity, moment, c.force, pitch);
            const double printed = round_dec(s.result.head[kStateDeflection] * 100.0, 3);
            EXPECT_NEAR(printed, y0, 0.003 * std::fabs(y0) + 0.0005);
            EXPECT_NEAR(s.result.first_zero, exact.first_moment_zero(), 0.02);
        }
    }
}

// A pitch that cannot be halved leaves one division, which the rule cannot
// confirm: the result says the floor was reached. At the installed pitch the
// rule is met on an ordinary section.
TEST(CTypeMatrix, FloorReachedWithoutTheRuleIsSaid) {
    const test::RandomLayeredSection c = test::random_layered_section(3);
    const double moment = c.force * c.lever;
    EXPECT_TRUE(solve_ctype(c.ctype_layers, c.length, c.rigidity, moment, c.force, 0.03)
                    .result.division_floor_reached);
    const Section installed =
        solve_ctype(c.ctype_layers, c.length, c.rigidity, moment, c.force, 0.5);
    EXPECT_FALSE(installed.result.division_floor_reached);
    EXPECT_GT(longest_element(installed.elements), 0.05);
}

// What the refinement mends: one division of 0.5 m falls short of the exact
// head deflection on the crust, and swings for ever on the others.
TEST(CTypeMatrix, OneDivisionOfTheInstalledPitchFallsShortOrSwings) {
    for (const LayeredSection& c : kHardSections) {
        SCOPED_TRACE(c.what);
        const ForceCase fc = layered_case(-6.0, c.layers);
        const double moment = c.force * c.lever;
        const std::string stop = stop_text([&] {
            const Section one =
                solve(fc, c.length, c.rigidity, moment, c.force, PileTipCondition::HeadFree, 0.5);
            const double exact =
                test::exact_layered_beam(c.layers, c.length, c.rigidity, moment, c.force, true)
                    .at(0.0)
                    .y;
            EXPECT_LT(one.result.head[kStateDeflection], 0.97 * exact);
        });
        if (c.swings) {
            EXPECT_EQ(stop, "エラー: (ERROR)-Ｃ型地盤(多層地盤)の収束計算が 200 "
                            "回の繰り返しで収束しません.");
        } else {
            EXPECT_EQ(stop, "");
        }
    }
}

// The first zero of the moment where it changes sign inside the last metre
// above a free tip, by either method; where it does not, the tip.
TEST(MatrixMomentZero, SignChangeInTheLastMetreIsFoundThere) {
    struct Case {
        const char* what;
        bool square_root;
        std::vector<test::TestLayer> layers;
        double length, rigidity;
        double first_zero; // of the exact beam
    };
    const Case cases[] = {
        {"method 2, zero 9 cm above the tip",
         false,
         {{1.5, 30000.0}, {30.0, 12000.0}},
         6.0,
         45600.0,
         5.912},
        {"method 2, zero 74 cm above the tip",
         false,
         {{1.5, 30000.0}, {30.0, 12000.0}},
         6.25,
         45600.0,
         5.510},
        {"method 2, no sign change: the tip",
         false,
         {{1.5, 30000.0}, {30.0, 12000.0}},
         5.75,
         45600.0,
         5.75},
        {"method 4, zero 1.4 cm above the tip",
         true,
         {{2.0, 3000.0}, {30.0, 900.0}},
         3.5,
         9000.0,
         3.484},
        {"method 4, zero 57 cm above the tip",
         true,
         {{2.0, 3000.0}, {30.0, 900.0}},
         3.75,
         9000.0,
         3.181},
        {"method 4, no sign change: the tip",
         true,
         {{2.0, 3000.0}, {30.0, 900.0}},
         3.25,
         9000.0,
         3.25},
    };
    const double force = 60.0;
    const double moment = force * 4.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::FdSolution exact =
            test::exact_layered_beam(c.layers, c.length, c.rigidity, moment, force, c.square_root);
        EXPECT_NEAR(exact.first_moment_zero(), c.first_zero, 0.0015);
        const Section s = c.square_root
                              ? solve_ctype(c.layers, c.length, c.rigidity, moment, force, 0.5)
                              : solve(layered_case(-6.0, c.layers), c.length, c.rigidity, moment,
                                      force, PileTipCondition::HeadFree);
        EXPECT_NEAR(s.result.first_zero, c.first_zero, c.square_root ? 0.02 : 0.0015);
    }
}

TEST(MatrixPoints, WholeMetresAPointAtTheTipAndTheLengthLimit) {
    const ForceCase fc = layered_case(-5.0, {{45.0, kKh}});
    // 12.0 m: 0 .. 12, no extra point; 12.5 m: 0 .. 12 and 12.5.
    EXPECT_EQ(solve(fc, 12.0, kEi, 500.0, 100.0, PileTipCondition::HeadFree).nodes.point_count, 13);
    const Section half = solve(fc, 12.5, kEi, 500.0, 100.0, PileTipCondition::HeadFree);
    EXPECT_EQ(half.nodes.point_count, 14);
    EXPECT_DOUBLE_EQ(half.nodes.depth[13], 12.5);
    // 41.0 m fills the 45 entries; 41.5 m would need 46.
    EXPECT_EQ(solve(fc, 41.0, kEi, 500.0, 100.0, PileTipCondition::HeadFree).nodes.point_count, 42);
    EXPECT_NE(stop_text([&] {
                  solve(fc, 41.5, kEi, 500.0, 100.0, PileTipCondition::HeadFree);
              }).find("41.0m"),
              std::string::npos);
}

TEST(BuildElements, LayersDownToTheTip) {
    // Reference -5 inside the first layer (top -3), layers of 4, 3 and 10 m.
    ForceCase fc = layered_case(-3.0, {{4.0, 10000.0}, {3.0, 20000.0}, {10.0, 30000.0}});
    fc.base[0].level = -5.0;
    // Tip at the top of the third layer (-10): that layer is not entered.
    MatrixElements e = chain_of(fc, 5.0, kEi);
    ASSERT_EQ(e.count, 2);
    EXPECT_DOUBLE_EQ(e.length[0], 2.0);
    EXPECT_DOUBLE_EQ(e.length[1], 3.0);
    EXPECT_DOUBLE_EQ(e.kh[1], 20000.0);
    EXPECT_DOUBLE_EQ(e.beta[1], std::pow(20000.0 / 4.0 / kEi, 0.25));
    EXPECT_DOUBLE_EQ(e.embedded_length, 5.0);
    // By pitch 1.0 with a tip at -12.5: 2, 3 and 2.5 m give 2 + 3 + 3 pieces.
    e = chain_of(fc, 7.5, kEi, 1.0);
    ASSERT_EQ(e.count, 8);
    EXPECT_DOUBLE_EQ(e.length[7], 2.5 / 3.0);

    // A tip at or above the virtual seabed names both levels.
    EXPECT_EQ(stop_text([&] { chain_of(fc, -0.5, kEi); }),
              "エラー: (ERROR)-矢板の下端位置(標高 -4.500m)が仮想海底面(標高 -5.000m)"
              "より下にありません.矢板の下端位置を確認して下さい.");
    EXPECT_NE(
        stop_text([&] { chain_of(fc, 0.0, kEi); }).find("(標高 -5.000m)が仮想海底面(標高 -5.000m)"),
        std::string::npos);
    fc.layers[1].kh = 0.0;
    EXPECT_EQ(stop_text([&] { chain_of(fc, 5.0, kEi); }),
              "エラー: (ERROR)-横方向地盤反力係数又は、横抵抗定数が0.0になっています.");
    EXPECT_EQ(stop_text([&] {
                  chain_of(layered_case(-5.0, {{3.0, kKh}}), 4.0, kEi);
              }),
              "エラー: (ERROR)-最終土層が根入れ深さよりも浅くなっています.");
}

// With the input at hand the stops name the boxes behind them: the sea-side
// layer row whose constant is 0 (completed state), the tip and the soil's
// lower limit.
TEST(BuildElements, StopsNameTheirBoxes) {
    ForceCase fc = layered_case(-3.0, {{4.0, 10000.0}, {3.0, 0.0}, {10.0, 30000.0}});
    fc.base[0].level = -5.0;
    InputRecord input;
    for (const double top : {-3.0, -7.0, -10.0}) {
        input.sea_layers[static_cast<std::size_t>(input.sea_layer_count)].top = top;
        input.sea_layers[static_cast<std::size_t>(input.sea_layer_count)].kh =
            top == -7.0 ? 0.0 : 10000.0;
        ++input.sea_layer_count;
    }
    input.joken.soil_bottom = -20.0;
    const auto stop_of = [&](double length) {
        MatrixElements e = test::element_room(2000);
        ElementChainInput in;
        in.force_case = &fc;
        in.reference_level = fc.base[0].level;
        in.tip_level = fc.base[0].level - length;
        in.rigidity = kEi;
        in.input = &input;
        return stop_text([&] { build_elements(in, e); });
    };
    EXPECT_EQ(stop_of(5.0),
              "エラー: (ERROR)-横方向地盤反力係数又は、横抵抗定数が0.0になっています.\n"
              "海側土層 No.2 横抵抗定数 0.0 は 0.0 "
              "より大きくなければなりません.海側土層 No.2 "
              "横抵抗定数、地盤反力係数 の選択とあわせて確認して下さい (土層).");
    fc.layers[1].kh = 20000.0;
    EXPECT_EQ(stop_of(20.0), "エラー: (ERROR)-最終土層が根入れ深さよりも浅くなっています.\n"
                             "矢板の根入れ高 -25.00 は 最終土層の下限高 -20.00 "
                             "より高くなければなりません (基本条件).");
}

} // namespace
} // namespace wtn
