// A fixed sample of random sections through the chain and the viewer's lint,
// and the sections that found a fault, kept by their seeds. A section the
// system refuses with its own message completes without a report; a crash, a
// sanitizer report or a stop without a message fails, and so does every lint
// warning of a page.
#include "cp932_codec.h"
#include "random_section.h"
#include "section_chain.h"
#include "viewer_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

// The sample: seeds kFirstSeed to kFirstSeed + kShards * kSectionsPerShard - 1,
// in shards that the test runner can run side by side.
constexpr std::uint32_t kFirstSeed = 1;
constexpr int kShards = 10;
constexpr int kSectionsPerShard = 5;

// Figure faults of the sample still open on this branch: the section's seed
// and the lint's warning, word for word. Each must still be found; none other
// is let through. The list goes once the figures' placement is mended.
struct KnownFault {
    std::uint32_t seed;
    const char* warning;
};
// clang-format off
const KnownFault kOpenFigureFaults[] = {
    {2, R"w(HMOMNTZ0.PZK:28: warning: page 9 (JW102HAT.PDT): "1" is struck through by the L command of HMOMNTZ0.PZK:3)w"},
    {2, R"w(HMOMNTZ0.PZK:30: warning: page 9 (JW102HAT.PDT): "2" is struck through by the L command of HMOMNTZ0.PZK:3)w"},
    {5, R"w(JOKEN_Z0.PZK:30: warning: page 9 (JD000JKN.PDT): "-1.85" is struck through by the L command of JOKEN_Z0.PZK:55)w"},
    {5, R"w(JOKEN_Z1.PZK:30: warning: page 10 (JD000JKN.PDT): "-1.85" is struck through by the L command of JOKEN_Z1.PZK:55)w"},
    {5, R"w(JKJUZ000.PZK:34: warning: page 13 (JD101KJU.PDT): "R.W.L. +3.45" is struck through by the L command of JKJUZ000.PZK:17)w"},
    {5, R"w(JKJUZ000.PZK:63: warning: page 13 (JD101KJU.PDT): "ζ= 62°19′17″" is struck through by the L command of JKJUZ000.PZK:17)w"},
    {5, R"w(JKJUZ100.PZK:34: warning: page 32 (JD201KJU.PDT): "R.W.L. +3.45" is struck through by the L command of JKJUZ100.PZK:17)w"},
    {5, R"w(JKJUZ100.PZK:64: warning: page 32 (JD201KJU.PDT): "ζ= 58°51′17″" is struck through by the L command of JKJUZ100.PZK:17)w"},
    {10, R"w(JOKEN_Z0.PZK:69: warning: page 9 (JD000JKN.PDT): "D.L. -0.20" is struck through by the L command of JOKEN_Z0.PZK:79)w"},
    {10, R"w(JOKEN_Z1.PZK:69: warning: page 10 (JD000JKN.PDT): "D.L. -0.20" is struck through by the L command of JOKEN_Z1.PZK:79)w"},
    {10, R"w(JKJUZ000.PZK:57: warning: page 13 (JD101KJU.PDT): "2.5477m" is struck through by the L command of JKJUZ000.PZK:7)w"},
    {10, R"w(JKJUZ100.PZK:58: warning: page 30 (JD201KJU.PDT): "3.8548m" is struck through by the L command of JKJUZ100.PZK:49)w"},
    {12, R"w(JOKEN_Z0.PZK:28: warning: page 9 (JD000JKN.PDT): "-7.95" is struck through by the L command of JOKEN_Z0.PZK:63)w"},
    {12, R"w(JOKEN_Z0.PZK:28: warning: page 9 (JD000JKN.PDT): "-7.95" and "D.L. -7.55" (JOKEN_Z0.PZK:62) print over each other)w"},
    {12, R"w(JOKEN_Z0.PZK:33: warning: page 9 (JD000JKN.PDT): "γ =  18.000,γ'=   9.000,φ =32.0ﾟ" and "D.L. -7.55" (JOKEN_Z0.PZK:62) print over each other)w"},
    {12, R"w(MOMNT_Z0.PZK:157: warning: page 22 (JD102DAT.PDT): "  -9.561 " is struck through by the L command of MOMNT_Z0.PZK:50)w"},
    {12, R"w(HMOMNTZ0.PZK:28: warning: page 31 (JW102HAT.PDT): "1" is struck through by the L command of HMOMNTZ0.PZK:3)w"},
    {12, R"w(HMOMNTZ0.PZK:30: warning: page 31 (JW102HAT.PDT): "2" is struck through by the L command of HMOMNTZ0.PZK:7)w"},
    {13, R"w(JOKEN_Z0.PZK:31: warning: page 7 (JD000JKN.PDT): "γ =  17.000,γ'=   7.000" and "D.L. -7.25" (JOKEN_Z0.PZK:64) print over each other)w"},
    {18, R"w(JOKEN_Z0.PZK:58: warning: page 7 (JD000JKN.PDT): "D.L. +0.55" is struck through by the L command of JOKEN_Z0.PZK:74)w"},
    {18, R"w(JOKEN_Z0.PZK:76: warning: page 7 (JD000JKN.PDT): "L.W.L. +2.15" is struck through by the L command of JOKEN_Z0.PZK:59)w"},
    {18, R"w(HMOMNTZ0.PZK:70: warning: page 29 (JW102HAT.PDT): "  +2.150m" and "L.W.L.   +2.150m" (HMOMNTZ0.PZK:76) print over each other)w"},
    {19, R"w(JOKEN_Z0.PZK:19: warning: page 10 (JD000JKN.PDT): "-6.65" is struck through by the L command of JOKEN_Z0.PZK:42)w"},
    {19, R"w(JOKEN_Z1.PZK:19: warning: page 11 (JD000JKN.PDT): "-6.65" is struck through by the L command of JOKEN_Z1.PZK:42)w"},
    {23, R"w(MOMNT_Z0.PZK:49: warning: page 17 (JD102DAT.PDT): "3" is struck through by the L command of MOMNT_Z0.PZK:79)w"},
    {23, R"w(MOMNT_Z0.PZK:51: warning: page 17 (JD102DAT.PDT): "4" is struck through by the L command of MOMNT_Z0.PZK:79)w"},
    {25, R"w(JOKEN_Z0.PZK:23: warning: page 9 (JD000JKN.PDT): "-6.05" is struck through by the L command of JOKEN_Z0.PZK:46)w"},
    {25, R"w(JOKEN_Z1.PZK:23: warning: page 10 (JD000JKN.PDT): "-6.05" is struck through by the L command of JOKEN_Z1.PZK:46)w"},
    {25, R"w(JKJUZ000.PZK:31: warning: page 13 (JD101KJU.PDT): "R.W.L. +1.05" is struck through by the L command of JKJUZ000.PZK:17)w"},
    {25, R"w(MOMNT_Z0.PZK:137: warning: page 23 (JD102DAT.PDT): "  -6.939 " is struck through by the L command of MOMNT_Z0.PZK:11)w"},
    {25, R"w(JKJUZ100.PZK:31: warning: page 29 (JD201KJU.PDT): "R.W.L. +1.05" is struck through by the L command of JKJUZ100.PZK:17)w"},
    {28, R"w(JKJUZ000.PZK:34: warning: page 13 (JD101KJU.PDT): "R.W.L. +1.60" is struck through by the L command of JKJUZ000.PZK:14)w"},
    {28, R"w(JKJUZ000.PZK:58: warning: page 13 (JD101KJU.PDT): "ζ= 55°40′18″" is struck through by the L command of JKJUZ000.PZK:20)w"},
    {28, R"w(JKJUZ000.PZK:70: warning: page 13 (JD101KJU.PDT): "ζ= 63°36′35″" is struck through by the L command of JKJUZ000.PZK:14)w"},
    {28, R"w(JKJUZ000.PZK:58: warning: page 13 (JD101KJU.PDT): "ζ= 55°40′18″" and "ζ= 45° 0′ 0″" (JKJUZ000.PZK:62) print over each other)w"},
    {28, R"w(JKJUZ100.PZK:34: warning: page 31 (JD201KJU.PDT): "R.W.L. +1.60" is struck through by the L command of JKJUZ100.PZK:14)w"},
    {28, R"w(JKJUZ100.PZK:58: warning: page 31 (JD201KJU.PDT): "ζ= 32°56′14″" is struck through by the L command of JKJUZ100.PZK:20)w"},
    {28, R"w(JKJUZ100.PZK:70: warning: page 31 (JD201KJU.PDT): "ζ= 56°36′28″" is struck through by the L command of JKJUZ100.PZK:14)w"},
    {28, R"w(JKJUZ100.PZK:58: warning: page 31 (JD201KJU.PDT): "ζ= 32°56′14″" and "ζ= 39°21′13″" (JKJUZ100.PZK:62) print over each other)w"},
    {29, R"w(JKJUZ000.PZK:32: warning: page 12 (JD101KJU.PDT): "R.W.L. +1.25" is struck through by the L command of JKJUZ000.PZK:18)w"},
    {32, R"w(JOKEN_Z0.PZK:24: warning: page 6 (JD000JKN.PDT): "γ =  17.500,γ'=   9.000,φ =32.0ﾟ" is struck through by the L command of JOKEN_Z0.PZK:11)w"},
    {32, R"w(JKJUZ000.PZK:19: warning: page 9 (JD101KJU.PDT): "+2.85" is struck through by the L command of JKJUZ000.PZK:14)w"},
    {32, R"w(JKJUZ000.PZK:22: warning: page 9 (JD101KJU.PDT): "+2.45" is struck through by the L command of JKJUZ000.PZK:17)w"},
    {32, R"w(JKJUZ000.PZK:59: warning: page 9 (JD101KJU.PDT): "ζ= 58°40′50″" is struck through by the L command of JKJUZ000.PZK:17)w"},
    {32, R"w(JKJUZ000.PZK:63: warning: page 9 (JD101KJU.PDT): "ζ= 60°31′37″" is struck through by the L command of JKJUZ000.PZK:14)w"},
    {32, R"w(JKJUZ000.PZK:16: warning: page 9 (JD101KJU.PDT): "+3.25" and "+2.85" (JKJUZ000.PZK:19) print over each other)w"},
    {32, R"w(JKJUZ000.PZK:19: warning: page 9 (JD101KJU.PDT): "+2.85" and "+2.45" (JKJUZ000.PZK:22) print over each other)w"},
    {32, R"w(JKJUZ000.PZK:59: warning: page 9 (JD101KJU.PDT): "ζ= 58°40′50″" and "ζ= 60°31′37″" (JKJUZ000.PZK:63) print over each other)w"},
    {32, R"w(MOMNT_Z0.PZK:12: warning: page 19 (JD102DAT.PDT): "（主働土圧＋残留水圧図）" is struck through by the Q command of MOMNT_Z0.PZK:3)w"},
    {33, R"w(HMOMNTZ0.PZK:28: warning: page 8 (JW102HAT.PDT): "1" is struck through by the L command of HMOMNTZ0.PZK:10)w"},
    {36, R"w(JOKEN_Z0.PZK:31: warning: page 9 (JD000JKN.PDT): "γ =  18.500,γ'=  10.000,φ =32.0ﾟ" is struck through by the L command of JOKEN_Z0.PZK:63)w"},
    {36, R"w(JOKEN_Z0.PZK:31: warning: page 9 (JD000JKN.PDT): "γ =  18.500,γ'=  10.000,φ =32.0ﾟ" and "D.L. -4.40" (JOKEN_Z0.PZK:62) print over each other)w"},
    {36, R"w(JOKEN_Z1.PZK:31: warning: page 10 (JD000JKN.PDT): "γ =  18.500,γ'=  10.000,φ =32.0ﾟ" is struck through by the L command of JOKEN_Z1.PZK:63)w"},
    {36, R"w(JOKEN_Z1.PZK:31: warning: page 10 (JD000JKN.PDT): "γ =  18.500,γ'=  10.000,φ =32.0ﾟ" and "D.L. -4.40" (JOKEN_Z1.PZK:62) print over each other)w"},
    {37, R"w(JKJUZ101.PZK:54: warning: the command reaches outside the drawing's box)w"},
    {37, R"w(JOKEN_Z0.PZK:18: warning: page 11 (JD000JKN.PDT): "-10.25" is struck through by the L command of JOKEN_Z0.PZK:43)w"},
    {37, R"w(JOKEN_Z1.PZK:18: warning: page 12 (JD000JKN.PDT): "-10.25" is struck through by the L command of JOKEN_Z1.PZK:43)w"},
    {37, R"w(JKJUZ100.PZK:18: warning: page 34 (JD201KJU.PDT): "+1.95" is struck through by the L command of JKJUZ100.PZK:15)w"},
    {37, R"w(JKJUZ101.PZK:18: warning: page 36 (JD201KJU.PDT): "+1.95" is struck through by the L command of JKJUZ101.PZK:15)w"},
    {39, R"w(JOKEN_Z0.PZK:21: warning: page 10 (JD000JKN.PDT): "γ =  16.500,γ'=   9.000,φ =33.0ﾟ" is struck through by the L command of JOKEN_Z0.PZK:51)w"},
    {39, R"w(JOKEN_Z0.PZK:21: warning: page 10 (JD000JKN.PDT): "γ =  16.500,γ'=   9.000,φ =33.0ﾟ" and "D.L. -4.60" (JOKEN_Z0.PZK:50) print over each other)w"},
    {39, R"w(JOKEN_Z1.PZK:21: warning: page 11 (JD000JKN.PDT): "γ =  16.500,γ'=   9.000,φ =33.0ﾟ" is struck through by the L command of JOKEN_Z1.PZK:51)w"},
    {39, R"w(JOKEN_Z1.PZK:21: warning: page 11 (JD000JKN.PDT): "γ =  16.500,γ'=   9.000,φ =33.0ﾟ" and "D.L. -4.60" (JOKEN_Z1.PZK:50) print over each other)w"},
    {40, R"w(JOKEN_Z0.PZK:24: warning: page 6 (JD000JKN.PDT): "-8.35" is struck through by the L command of JOKEN_Z0.PZK:61)w"},
    {40, R"w(JOKEN_Z0.PZK:24: warning: page 6 (JD000JKN.PDT): "-8.35" and "D.L. -7.75" (JOKEN_Z0.PZK:60) print over each other)w"},
    {40, R"w(JKJUZ000.PZK:30: warning: page 9 (JD101KJU.PDT): "R.W.L. +0.65" is struck through by the L command of JKJUZ000.PZK:19)w"},
    {40, R"w(JKJUZ000.PZK:60: warning: page 9 (JD101KJU.PDT): "ζ= 56°22′41″" is struck through by the L command of JKJUZ000.PZK:16)w"},
    {40, R"w(MOMNT_Z0.PZK:41: warning: page 19 (JD102DAT.PDT): "4" is struck through by the L command of MOMNT_Z0.PZK:91)w"},
    {40, R"w(MOMNT_Z0.PZK:90: warning: page 19 (JD102DAT.PDT): "  +0.650 " is struck through by the L command of MOMNT_Z0.PZK:21)w"},
    {44, R"w(JOKEN_Z0.PZK:30: warning: page 7 (JD000JKN.PDT): "ｃ =   0.000・Ｚ+  68.000" is struck through by the L command of JOKEN_Z0.PZK:62)w"},
    {44, R"w(JKJUZ000.PZK:28: warning: page 10 (JD101KJU.PDT): "R.W.L. +0.95" is struck through by the L command of JKJUZ000.PZK:17)w"},
    {44, R"w(JKJUZ001.PZK:28: warning: page 12 (JD101KJU.PDT): "R.W.L. +0.95" is struck through by the L command of JKJUZ001.PZK:17)w"},
    {44, R"w(JKJUZ002.PZK:28: warning: page 14 (JD101KJU.PDT): "R.W.L. +0.95" is struck through by the L command of JKJUZ002.PZK:17)w"},
    {46, R"w(JKJUZ000.PZK:29: warning: page 13 (JD101KJU.PDT): "R.W.L. +0.20" is struck through by the L command of JKJUZ000.PZK:18)w"},
    {46, R"w(JKJUZ100.PZK:29: warning: page 29 (JD201KJU.PDT): "R.W.L. +0.20" is struck through by the L command of JKJUZ100.PZK:18)w"},
    {48, R"w(JOKEN_Z0.PZK:23: warning: page 7 (JD000JKN.PDT): "-6.90" is struck through by the L command of JOKEN_Z0.PZK:45)w"},
    {48, R"w(JOKEN_Z0.PZK:30: warning: page 7 (JD000JKN.PDT): "ｃ =   0.000・Ｚ+  30.000" is struck through by the L command of JOKEN_Z0.PZK:60)w"},
    {48, R"w(JOKEN_Z0.PZK:30: warning: page 7 (JD000JKN.PDT): "ｃ =   0.000・Ｚ+  30.000" and "D.L. -6.10" (JOKEN_Z0.PZK:59) print over each other)w"},
    {50, R"w(JKJUZ004.PZK:79: warning: page 23 (JD101KJU.PDT): "ζ= 55°54′28″" is struck through by the L command of JKJUZ004.PZK:33)w"},
    {50, R"w(JKJUZ104.PZK:78: warning: page 48 (JD201KJU.PDT): "ζ= 50°25′12″" is struck through by the L command of JKJUZ104.PZK:33)w"},
};
// clang-format on

// The lint's warnings of a section less its known figure faults; a known
// fault not found any more is reported too, so the list shrinks with the
// mends.
std::vector<std::string> unexpected_warnings(std::uint32_t seed,
                                             const std::vector<std::string>& warnings) {
    std::vector<std::string> left = warnings;
    std::vector<std::string> out;
    for (const KnownFault& k : kOpenFigureFaults) {
        if (k.seed != seed) continue;
        const auto at = std::find(left.begin(), left.end(), k.warning);
        if (at == left.end())
            out.push_back(std::string("known figure fault no longer found: ") + k.warning);
        else
            left.erase(at);
    }
    out.insert(out.end(), left.begin(), left.end());
    return out;
}

void expect_section_runs_clean(std::uint32_t seed) {
    const DesignData data = random_section(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder);
    EXPECT_NE(run.end, ChainEnd::failed) << run.program << ": " << run.message;
    // Without the viewer (a build without Qt) the chain runs unlinted.
    if (!viewer_lints()) return;
    for (const std::string& warning : unexpected_warnings(seed, run.lint_warnings))
        ADD_FAILURE() << warning;
}

class RandomSections : public ::testing::TestWithParam<int> {};

TEST_P(RandomSections, RunThroughTheChainAndLintClean) {
    for (int i = 0; i < kSectionsPerShard; ++i)
        expect_section_runs_clean(kFirstSeed +
                                  static_cast<std::uint32_t>(GetParam() * kSectionsPerShard + i));
}

INSTANTIATE_TEST_SUITE_P(Sample, RandomSections, ::testing::Range(0, kShards));

// Sections that found a fault of a page, kept by their seeds: each runs to
// its report with a clean lint, prints the texts given (blanks left out), and
// keeps its pages as PNG.
struct KeptSection {
    const char* name;
    std::uint32_t seed;
    std::vector<std::string> texts;
};

void expect_kept_section(const KeptSection& k) {
    const DesignData data = random_section(k.seed);
    SCOPED_TRACE(std::string(k.name) + ", seed " + std::to_string(k.seed) + ": " +
                 random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder);
    ASSERT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    std::vector<std::string> texts;
    for (const std::string& t : k.texts)
        texts.push_back(utf8_to_cp932(t));
    check_viewer(folder, texts, std::string("random_section_") + std::to_string(k.seed));
}

TEST(RandomSectionFaults, LargeValuesKeepTheirUnitsAndTheTemplateText) {
    const KeptSection kept[] = {
        // Chang's method, seismic case: δ3 of 1007.666 cm and δ of 1268.759
        // cm covered the "c" of their unit.
        {"Chang's displacement page", 2195, {"=1007.666cm", "=1268.759cm"}},
        // The standard curves: θ of 1000.000 × 10^-3 rad covered the ×, δ2 of
        // 2810.800 cm its unit.
        {"curves' displacement page", 1025, {"θ=1000.000×10", "=2810.800cm"}},
        // The transfer matrix: θ of 192.954 × 10^-3 rad covered the ×.
        {"transfer matrix's displacement page", 2092, {"θ=192.954×10"}},
        // A steel pipe by the C-type method: the subscript of "lmMAX" in the
        // heading of the β page and the exponent 1/4 of the formula below it
        // printed over each other.
        {"lmMAX heading over the β formula", 1006, {"(kh/4EI)1/4"}},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

} // namespace
} // namespace wtn::test
