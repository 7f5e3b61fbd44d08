// TVNCAL with embedment methods 2 to 5 after the load programs: the case
// records of NEIRE.PRN as the stability report reads them, method 2 on
// uniform sand against Chang's closed forms from the totals TVNDAT wrote,
// methods 3 and 4 on the same C-type ground against each other, and method 4
// on the land layers that TVNWAV passes for the construction stage.
#include "byte_io.h"
#include "child_process.h"
#include "current_folder.h"
#include "force_case.h"
#include "input_file.h"
#include "input_record.h"
#include "program_folder.h"
#include "result_areas.h"
#include "result_images.h"
#include "text_lines.h"
#include "wall_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace wtn {
namespace {

using test::ChildResult;
using test::ProgramFolder;

ChildResult run_program(const ProgramFolder& folder, const char* name) {
    return test::run_batch_in(folder, name);
}

// One case record of NEIRE.PRN, read as the report reads it.
struct CaseRecord {
    std::size_t bytes = 0;
    std::int32_t rows = 0;
    MatrixResult matrix;
    KokenResult koken;
};

// The records of the file for a transfer-matrix (matrix true) or a curve
// method; fails the test when a record does not end where the next begins.
std::vector<CaseRecord> case_records(const std::string& file, bool matrix) {
    std::vector<CaseRecord> records;
    std::size_t at = 0;
    while (at < file.size()) {
        ByteReader r(std::string_view(file).substr(at));
        CaseRecord c;
        r.field(c.rows);
        r.reserved(kLoadItemBytes * static_cast<std::size_t>(c.rows));
        if (matrix) {
            std::int32_t count = 0;
            for (int s = 0; s < 3; ++s)
                r.field(count);
            r.field(c.matrix.moment);
            r.field(c.matrix.max_moment_depth);
            r.field(c.matrix.first_zero);
            for (std::size_t s = 0; s < kSectionCount; ++s) {
                MatrixElements& e = c.matrix.elements[s];
                r.field(e.count);
                r.field(e.length_above);
                r.field(e.embedded_length);
                for (std::vector<double>* a : {&e.rigidity, &e.length, &e.kh, &e.beta, &e.factor}) {
                    a->assign(static_cast<std::size_t>(e.count), 0.0);
                    for (double& v : *a)
                        r.field(v);
                }
                image_fields_matrix_nodes(r, c.matrix.nodes[s]);
                r.field(e.division_floor);
            }
        } else {
            image_fields_koken(r, c.koken);
        }
        EXPECT_TRUE(r.complete());
        c.bytes = r.position();
        at += c.bytes;
        records.push_back(std::move(c));
    }
    return records;
}

struct LevelRecord {
    LevelSolverBlock solver;
    LevelDisplacementBlock displacement;
};

LevelRecord level_record(const std::string& file) {
    ByteReader r(file);
    LevelRecord l;
    image_fields_level_solver(r, l.solver);
    image_fields_level_displacement(r, l.displacement);
    EXPECT_TRUE(r.complete());
    return l;
}

ForceCase normal_case(const ProgramFolder& folder) {
    test::CurrentFolder here(folder);
    InputRecord input;
    reset_input_counters(input);
    set_input_defaults(input);
    read_input(input, kInputFileName);
    ForceCase fc;
    std::FILE* file = std::fopen(kForceFileName, "rb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return fc;
    LineReader reader(file);
    const int mode = read_force_file_mode(reader);
    read_force_case(reader, 0, mode, input, fc);
    std::fclose(file);
    return fc;
}

// Uniform ground of one sea-side layer from the seabed -6.00 down to -30.00,
// normal case, the stress deciding. No pile of the improved U-type catalogue
// holds these 9 m of sand: Chang's method by hand (Ka 1/3, Kp 3, virtual
// seabed -7.425, P 222.1 kN/m at 4.217 m) gives the largest, SP-VIL, before
// corrosion 1094.7 kN*m/m and 286.6 N/mm2 on k 1500, 257.3 on k 30000, over
// the allowable 180. The last pile of the table, SP-VIL (I 86000 cm4/m, Z
// 3820 cm3/m), stands as the result.
test::WallSection uniform_ground(int method, double kh) {
    test::WallSection s;
    s.method = method;
    s.decision = 1;
    s.sea[0].kh = kh;
    s.sea_constant = kh;
    s.young = 200.0;
    s.young_exponent = 0.0;
    return s;
}

// Waves of the construction stage at the H.W.L. and the L.W.L.
constexpr const char* kTwoTideLevels = "wavsw,\"\", 1 , 2 , 1 , 2 , 1 , 1 , 1 , 1 , 1 , 2 , 1\r\n"
                                       "wlvl_, 1 , -6 , -6 , -6 , 2 , 0 , -7 , -7 , -7 , -7 \r\n"
                                       "hwl__, 1 , 1.0 , 1.5 , 2 , 0 , 40 , 0 \r\n"
                                       "lwl__, 1 , 1.0 , 1.5 , 2 , 0 , 40 , 0 \r\n";

struct ChainRun {
    std::unique_ptr<ProgramFolder> folder = std::make_unique<ProgramFolder>();
    ChildResult cal;
};

ChainRun run_completed_state(const test::WallSection& section) {
    ChainRun run;
    run.folder->write("CAL_FILE.DAT", test::input_file_text(section));
    run.folder->write("TVNCSTM.DAT", test::customisation_text());
    EXPECT_EQ(run_program(*run.folder, "TVNDAT").exit_code, 0);
    run.cal = run_program(*run.folder, "TVNCAL");
    return run;
}

// The construction stage at two tide levels: TVNWAV, then TVNCAL.
ChainRun run_construction_stage(test::WallSection section) {
    section.studies = 2;
    section.extra = kTwoTideLevels;
    ChainRun run;
    run.folder->write("CAL_FILE.DAT", test::input_file_text(section));
    run.folder->write("TVNCSTM.DAT", test::customisation_text());
    run.folder->write("PRG_SW.DAT", "0\r\n");
    const ChildResult wav = run_program(*run.folder, "TVNWAV");
    EXPECT_EQ(wav.exit_code, 0) << wav.err;
    EXPECT_EQ(run.folder->read("GAIRYOK.DAT").substr(0, 3), "1\r\n");
    run.cal = run_program(*run.folder, "TVNCAL");
    return run;
}

TEST(TvncalMethodsChain, EveryMethodWritesItsCaseRecordsAndResultFiles) {
    for (int method : {2, 3, 4, 5}) {
        SCOPED_TRACE(method);
        const bool matrix = method == 2 || method == 4;
        // S-type ground takes a coefficient growing with depth (kN/m^3.5).
        const ChainRun run =
            run_completed_state(uniform_ground(method, method == 5 ? 600.0 : 1500.0));
        ASSERT_EQ(run.cal.exit_code, 0) << run.cal.err;
        for (const char* file : {"KEKKA1.DAT", "KEKKA2.DAT", "NEIRE_CM.PRN", "SJOKEN.DAT"})
            EXPECT_TRUE(run.folder->exists(file)) << file;
        const std::vector<CaseRecord> records = case_records(run.folder->read("NEIRE.PRN"), matrix);
        ASSERT_EQ(records.size(), 1u);
        const CaseRecord& c = records[0];
        const std::size_t head = 4 + kLoadItemBytes * static_cast<std::size_t>(c.rows);
        if (!matrix) {
            EXPECT_EQ(c.bytes, head + 1520);
            EXPECT_EQ(c.koken.scale[2], 1000.0);
            // The reaction at the reference level: √(δ1/100)·k on C-type
            // ground, none on S-type ground.
            const LevelRecord level = level_record(run.folder->read("NEIRE_TL.PRN"));
            const double d1 = level.displacement.seabed_deflection[0][0];
            EXPECT_GT(d1, 0.0);
            EXPECT_DOUBLE_EQ(level.displacement.reaction[0][0],
                             method == 3 ? std::sqrt(d1 / 100.0) * 1500.0 : 0.0);
            continue;
        }
        std::size_t sections = 0;
        for (const MatrixElements& e : c.matrix.elements)
            sections += 20 + 40 * static_cast<std::size_t>(e.count) + 1808 + 4;
        EXPECT_EQ(c.bytes, head + 84 + sections);
        // One element per layer, or the layer in pieces of 0.1 m halved
        // twice (to 0.025 m): three divisions must agree.
        const double length = c.matrix.elements[0].embedded_length;
        if (method == 2) {
            EXPECT_EQ(c.matrix.elements[0].count, 1);
            continue;
        }
        bool halved = false;
        for (double pitch : {0.05, 0.025})
            halved = halved ||
                     static_cast<double>(c.matrix.elements[0].count) == pitch_pieces(length, pitch);
        EXPECT_TRUE(halved) << c.matrix.elements[0].count;
    }
}

// Pitches the customisation box takes, small against a pile of about 24 m
// embedded: the elements are as many as the division needs. A pitch too
// small to be halved leaves one division, which the rule cannot confirm:
// the record says the floor was reached.
TEST(TvncalMethodsChain, SmallDivisionPitchesComputeOnALongPile) {
    for (const char* pitch : {"0.02", "0.04", "0.01"}) {
        SCOPED_TRACE(pitch);
        ChainRun run;
        std::string custom = test::customisation_text();
        const std::string installed = "\r\n1\r\n0.1\r\n";
        ASSERT_NE(custom.find(installed), std::string::npos);
        custom.replace(custom.find(installed), installed.size(),
                       std::string("\r\n1\r\n") + pitch + "\r\n");
        run.folder->write("CAL_FILE.DAT", test::input_file_text(uniform_ground(4, 1500.0)));
        run.folder->write("TVNCSTM.DAT", custom);
        ASSERT_EQ(run_program(*run.folder, "TVNDAT").exit_code, 0);
        run.cal = run_program(*run.folder, "TVNCAL");
        ASSERT_EQ(run.cal.exit_code, 0) << run.cal.err;
        const std::vector<CaseRecord> records = case_records(run.folder->read("NEIRE.PRN"), true);
        ASSERT_EQ(records.size(), 1u);
        const MatrixElements& e = records[0].matrix.elements[0];
        const double p = std::stod(pitch);
        const double finest = std::ldexp(p, -pitch_halvings(p));
        EXPECT_EQ(static_cast<double>(e.count), pitch_pieces(e.embedded_length, finest));
        EXPECT_GT(e.embedded_length / p, 507.0); // beyond the old fixed room
        EXPECT_EQ(e.division_floor, 1);
    }
}

TEST(TvncalMethodsChain, ChangMatrixOnUniformSandGivesChangsClosedForms) {
    const ChainRun run = run_completed_state(uniform_ground(2, 30000.0));
    ASSERT_EQ(run.cal.exit_code, 0) << run.cal.err;
    const ForceCase fc = normal_case(*run.folder);
    const std::vector<CaseRecord> records = case_records(run.folder->read("NEIRE.PRN"), true);
    ASSERT_EQ(records.size(), 1u);
    const MatrixResult& m = records[0].matrix;
    const MatrixElements& e = m.elements[0];
    ASSERT_EQ(e.count, 1);
    EXPECT_DOUBLE_EQ(e.embedded_length, fc.base[0].level + 30.0);

    // The pile of about 24 m is long (βL ≈ 16): the semi-infinite beam's
    // closed forms with the unrounded β of the element hold.
    const double ei = e.rigidity[0];
    const double beta = std::pow(30000.0 / 4.0 / ei, 0.25);
    EXPECT_DOUBLE_EQ(e.beta[0], beta);
    // The file's lever arm is rounded; the solver takes M and P.
    const double p = fc.total_force;
    const double h0 = fc.total_moment / fc.total_force;
    const double bh = beta * h0;
    const double y0 = p * (1.0 + bh) / (2.0 * ei * beta * beta * beta);
    const double theta0 = p * (1.0 + 2.0 * bh) / (2.0 * ei * beta * beta);
    const double depth = std::atan(1.0 / (1.0 + 2.0 * bh)) / beta;
    const double mmax =
        -p * h0 * std::sqrt((1 + 2 * bh) * (1 + 2 * bh) + 1) / (2.0 * bh) * std::exp(-beta * depth);
    const double zero = (std::atan(-bh / (bh + 1.0)) + std::numbers::pi) / beta;
    EXPECT_NEAR(m.nodes[0].deflection[0], y0, 1e-7);
    EXPECT_NEAR(m.nodes[0].angle[0], theta0, 1e-7);
    EXPECT_NEAR(m.moment[0], mmax, 0.0015);
    EXPECT_NEAR(m.max_moment_depth[0], depth, 0.0015);
    EXPECT_NEAR(m.first_zero[0], zero, 0.0015);
    // The report's tables: the head at depth 0, the nodes in m and rad.
    EXPECT_EQ(m.nodes[0].depth[0], 0.0);
    EXPECT_DOUBLE_EQ(m.nodes[0].moment[0], -fc.total_moment);

    const LevelRecord level = level_record(run.folder->read("NEIRE_TL.PRN"));
    EXPECT_DOUBLE_EQ(level.solver.moment[0][0], -m.moment[0]);
    EXPECT_NEAR(level.displacement.seabed_deflection[0][0], y0 * 100.0, 0.0006);
    EXPECT_NEAR(level.displacement.reaction[0][0],
                level.displacement.seabed_deflection[0][0] * 30000.0 / 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(level.displacement.embedment[0][0], e.embedded_length);
}

TEST(TvncalMethodsChain, CTypeMatrixAgreesWithTheCurvesOnUniformGround) {
    const ChainRun curves = run_completed_state(uniform_ground(3, 1500.0));
    const ChainRun matrix = run_completed_state(uniform_ground(4, 1500.0));
    ASSERT_EQ(curves.cal.exit_code, 0) << curves.cal.err;
    ASSERT_EQ(matrix.cal.exit_code, 0) << matrix.cal.err;
    const LevelRecord c = level_record(curves.folder->read("NEIRE_TL.PRN"));
    const LevelRecord m = level_record(matrix.folder->read("NEIRE_TL.PRN"));
    const double moment = c.solver.moment[0][0];
    ASSERT_GT(moment, 0.0);
    EXPECT_NEAR(m.solver.moment[0][0], moment, 0.005 * moment);
    EXPECT_NEAR(m.solver.first_zero[0][0], c.solver.first_zero[0][0],
                0.015 * c.solver.first_zero[0][0]);
    const double y0 = c.displacement.seabed_deflection[0][0];
    EXPECT_NEAR(m.displacement.seabed_deflection[0][0], y0, 0.02 * y0);
    // Both take the reaction √(δ1/100)·k; the curves ask for 1.5 l1, the
    // transfer matrices check the given tip.
    EXPECT_NEAR(c.displacement.reaction[0][0], std::sqrt(y0 / 100.0) * 1500.0, 1e-9);
    EXPECT_NEAR(c.displacement.embedment[0][0], 1.5 * c.solver.first_zero[0][0], 0.0011);
    const ForceCase fc = normal_case(*matrix.folder);
    EXPECT_DOUBLE_EQ(m.displacement.embedment[0][0],
                     std::round((fc.base[0].level + 30.0) * 1000) / 1000);
}

// The stress decides (construction-stage allowable 180 N/mm2): SP-IVA (Z
// 2250 cm3/m) carries 419.9 kN*m/m at the H.W.L., 186.6 N/mm2, and fails;
// SP-VL (Z 3150) carries 421.8 kN*m/m, 133.9 N/mm2, and is decided.
TEST(TvncalMethodsChain, CTypeMatrixOnTheLandLayersOfTheConstructionStage) {
    test::WallSection s;
    s.method = 4;
    s.decision = 1;
    s.pile_tip = -20.0;
    s.land[0].kh = 3000.0;
    s.young = 200.0;
    s.young_exponent = 0.0;
    const ChainRun run = run_construction_stage(s);
    ASSERT_EQ(run.cal.exit_code, 0) << run.cal.err;
    EXPECT_TRUE(run.folder->exists("KEKKA3.DAT"));
    EXPECT_TRUE(run.folder->exists("KEKKA4.DAT"));

    // H.W.L. and L.W.L.: one record each, 14 m of land layers in 0.1 m
    // pieces halved once or twice.
    const std::vector<CaseRecord> records = case_records(run.folder->read("NEIRE.PRN"), true);
    ASSERT_EQ(records.size(), 2u);
    for (const CaseRecord& c : records) {
        const MatrixElements& e = c.matrix.elements[0];
        EXPECT_DOUBLE_EQ(e.embedded_length, 14.0);
        ASSERT_TRUE(e.count == 280 || e.count == 560) << e.count;
        EXPECT_DOUBLE_EQ(e.kh[0], 3000.0);
        EXPECT_EQ(c.matrix.nodes[0].point_count, 15);
        EXPECT_LT(c.matrix.moment[0], 0.0);
    }
    EXPECT_EQ(run.folder->read("OK_YAITA.DAT").rfind("35\r\n\"SP-VL\"\r\n", 0), 0u);
    const std::string levels = run.folder->read("NEIRE_TL.PRN");
    const LevelRecord hwl = level_record(levels.substr(0, levels.size() / 2));
    const double moment = hwl.solver.moment[0][0];
    EXPECT_NEAR(moment, 421.8, 0.05);
    EXPECT_DOUBLE_EQ(hwl.solver.bending_stress[0][0],
                     std::round(moment * 1000.0 / 3150.0 * 10) / 10);
    EXPECT_LE(hwl.solver.bending_stress[0][0], 180.0);
    // SP-IVA at the same moment: over the allowable.
    EXPECT_GT(moment * 1000.0 / 2250.0, 180.0);
}

// The joint efficiencies on the curve methods (3 C-type, 5 S-type) and the
// C-type transfer matrices (4), each run with the factors typed (0.80 on I
// for the embedment, 0.45 on I for the section, 0.60 on Z) and with one of
// the two factors on I changed. Every pile fails the stress in each run (the
// factors only lower the section), so SP-VIL (I 86000 cm4/m, Z 3820 cm3/m)
// stands in all three, E 200 kN/mm2: EI_beta = 200 * r0(0.45 * 86000) / 100
// = 77400, EI_e = 200 * r0(0.8 * 86000) / 100 = 137600 kN*m2/m, Z' =
// r0(0.6 * 3820) = 2292. The moment, the stress and the displacement come
// from EI_beta alone; the curves' zero point and embedment 1.5 l1 from EI_e
// alone; the matrices check the given tip whatever the factors.
TEST(TvncalMethodsChain, JointEfficienciesReachTheRigidityEachMethodReads) {
    for (int method : {3, 4, 5}) {
        SCOPED_TRACE(method);
        const bool matrix = method == 4;
        const auto run_with = [method](const char* factors) {
            test::WallSection s = uniform_ground(method, method == 5 ? 600.0 : 1500.0);
            s.extra = std::string("tugit,") + factors + "\r\n";
            return run_completed_state(s);
        };
        const ChainRun typed = run_with("0.8,0.45,0.6");
        const ChainRun other_embedment = run_with("0.45,0.45,0.6");
        const ChainRun other_section = run_with("0.8,0.8,0.6");
        for (const ChainRun* run : {&typed, &other_embedment, &other_section})
            ASSERT_EQ(run->cal.exit_code, 0) << run->cal.err;
        const LevelRecord t = level_record(typed.folder->read("NEIRE_TL.PRN"));
        const LevelRecord e = level_record(other_embedment.folder->read("NEIRE_TL.PRN"));
        const LevelRecord s = level_record(other_section.folder->read("NEIRE_TL.PRN"));

        for (const ChainRun* run : {&typed, &other_embedment, &other_section})
            EXPECT_EQ(run->folder->read("OK_YAITA.DAT").rfind("36\r\n\"SP-VIL\"\r\n", 0), 0u);
        const CaseRecord c = case_records(typed.folder->read("NEIRE.PRN"), matrix).at(0);
        if (matrix) {
            for (double ei : c.matrix.elements[0].rigidity)
                EXPECT_DOUBLE_EQ(ei, 77400.0);
        } else {
            EXPECT_DOUBLE_EQ(c.koken.result[kKokenRigidity + koken_index(0, 0)], 7.74);
            EXPECT_DOUBLE_EQ(c.koken.result[kKokenRigidity + koken_index(0, 1)], 13.76);
        }

        const double moment = t.solver.moment[0][0];
        EXPECT_DOUBLE_EQ(t.solver.bending_stress[0][0],
                         std::round(moment * 1000.0 / 2292.0 * 10) / 10);
        EXPECT_GT(t.solver.bending_stress[0][0], 180.0);
        EXPECT_DOUBLE_EQ(e.solver.moment[0][0], moment);
        EXPECT_DOUBLE_EQ(e.solver.bending_stress[0][0], t.solver.bending_stress[0][0]);
        EXPECT_DOUBLE_EQ(e.displacement.total[0][0], t.displacement.total[0][0]);
        EXPECT_NE(s.solver.moment[0][0], moment);
        EXPECT_NE(s.displacement.total[0][0], t.displacement.total[0][0]);

        const double embedment = t.displacement.embedment[0][0];
        EXPECT_DOUBLE_EQ(s.displacement.embedment[0][0], embedment);
        if (matrix) {
            EXPECT_DOUBLE_EQ(e.displacement.embedment[0][0], embedment);
        } else {
            EXPECT_DOUBLE_EQ(s.solver.first_zero[0][0], t.solver.first_zero[0][0]);
            EXPECT_NE(e.displacement.embedment[0][0], embedment);
        }
    }
}

TEST(TvncalMethodsChain, LandSideConstantMissingInTheConstructionStageStops) {
    test::WallSection s;
    s.method = 3;
    const ChainRun run = run_construction_stage(s);
    EXPECT_EQ(run.cal.exit_code, 1);
    EXPECT_NE(run.cal.err.find("陸側の横抵抗定数が0.0になっています"), std::string::npos)
        << run.cal.err;
    EXPECT_FALSE(run.folder->exists("KEKKA3.DAT"));
}

} // namespace
} // namespace wtn
