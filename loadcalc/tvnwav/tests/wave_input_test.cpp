/*
 * Tests the wave input steps: fill_wave_common turning levels into depths below each tide level,
 * check_wave_data refusing values the formulas cannot use, and compute_wave_level stopping on a
 * bad diagram or force. Each refusal case starts from the valid wave_input record and changes one
 * or two values. It then checks both that the program stops with ProgramStop and that standard
 * error holds the message and the naming of the boxes to change.
 */
#include "wave_input.h"
#include "wave_level.h"

#include "cp932_codec.h"
#include "program_stop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace wtn {
namespace {

// A valid base: tide levels 2.5, 2.0, 0.0 and 1.2 for HHWL, HWL, LWL and the user level, ground h
// at -8, h' and d at -6, hb at -9, and the same wave on every tide row.
InputRecord wave_input() {
    InputRecord in;
    set_input_defaults(in);
    in.tjkn1.hhwl = 2.5;
    in.joken.hwl = 2.0;
    in.joken.lwl = 0.0;
    in.tjkn1.user_tide_level = 1.2;
    in.joken.water_weight = 10.1;
    in.wlvl.d = -6.0;
    in.wlvl.h_dash = -6.0;
    in.wlvl.h = -8.0;
    in.wlvl.hb = {-9.0, -9.0, -9.0, -9.0, 0.0};
    for (auto& row : in.tide_levels) {
        row.breaking_influence = BreakingInfluence::NotInfluenced;
        row.h13 = 2.35;
        row.hmax = 3.9;
        row.wave_length = 60.0;
        row.incidence_angle = 15.0;
    }
    return in;
}

TEST(FillWaveCommon, DepthsAreMeasuredFromTheTideLevelOfEachLevel) {
    const InputRecord in = wave_input();
    // Indexed by the tide-level constant, so the loop pairs each level with the tide value set in
    // wave_input.
    const double tides[] = {2.5, 2.0, 0.0, 1.2};
    for (int level = kTideHhwl; level <= kTideUser; ++level) {
        WaveBlock b;
        fill_wave_common(in, level, b);
        const double eta0 = tides[level];
        EXPECT_EQ(b.formula, WaveFormula::Goda);
        EXPECT_DOUBLE_EQ(b.common.tide_level, eta0);
        // Depth is tide level minus the input level: for HWL, 2.0 - (-8.0) = 10.0.
        EXPECT_DOUBLE_EQ(b.common.depth_h, eta0 + 8.0);
        EXPECT_DOUBLE_EQ(b.common.depth_h_dash, eta0 + 6.0);
        EXPECT_DOUBLE_EQ(b.common.depth_d, eta0 + 6.0);
        EXPECT_DOUBLE_EQ(b.goda.breaking_depth, eta0 + 9.0);
        // 4.23 is 1.8 × 2.35, so with NotInfluenced the Goda height follows h13 rather than hmax
        // 3.9.
        EXPECT_DOUBLE_EQ(b.common.wave_height, 4.23);
        EXPECT_DOUBLE_EQ(b.common.wave_length, 60.0);
        EXPECT_DOUBLE_EQ(b.common.water_unit_weight, 10.1);
    }
}

TEST(FillWaveCommon, KurodaHiroiTakesTheDesignWaveHeightAndItsDepth) {
    InputRecord in = wave_input();
    in.wavsw.wave_formula = WaveFormula::KurodaHiroi;
    in.wlvl.depth_rule = WaveDepthRule::AtToeWorks;
    WaveBlock b;
    fill_wave_common(in, kTideHwl, b);
    EXPECT_EQ(b.formula, WaveFormula::KurodaHiroi);
    EXPECT_DOUBLE_EQ(b.common.wave_height, 3.9);
    // At the toe works the depth is HWL 2.0 less d at -6.0.
    EXPECT_DOUBLE_EQ(b.kuroda_hiroi.depth_used, 8.0); // d
    EXPECT_EQ(b.kuroda_hiroi.breaking, 0);            // 2 x 2.35 < 8
}

// Each refusal keeps its own words and names, on a line of its own, the
// boxes whose values made it.
TEST(CheckWaveData, RefusesWhatTheFormulasCannotComputeWithNamingTheBoxes) {
    setenv("WTN_UI_PIPE", "0", 1);
    struct Case {
        int formula;
        const char* message; // after the level's name
        const char* naming;
        std::function<void(InputRecord&)> change;
    } cases[] = {
        {1, "波長Ｌが 0.0 以下です.",
         "Ｈ．Ｗ．Ｌ． の「波長 Ｌ」と「周期 Ｔ」(値 0.00)を確認して下さい (施工時).",
         [](InputRecord& in) { in.tide_levels[kTideHwl].wave_length = 0.0; }},
        {1, "波高Ｈが 0.0 以下です.",
         "Ｈ．Ｗ．Ｌ． の「有義波高 Ｈ1/3」と「波高 Ｈmax」(値 0.00)を確認して下さい (施工時).",
         [](InputRecord& in) { in.tide_levels[kTideHwl].h13 = 0.0; }},
        {1, "水深ｈが 0.0 以下です.",
         "ｈ：構造物前面における地盤高 2.00 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません "
         "(施工時、基本条件).",
         [](InputRecord& in) { in.wlvl.h = 2.0; }},
        {1, "水深ｄが 0.0 以下です.",
         "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高 2.00 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません "
         "(施工時、基本条件).",
         [](InputRecord& in) { in.wlvl.d = 2.0; }},
        {1, "水深ｈｂが 0.0 以下です.",
         "hb Ｈ．Ｗ．Ｌ． 2.00 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません (施工時、基本条件).",
         [](InputRecord& in) { in.wlvl.hb[kTideHwl] = 2.0; }},
        {1, "波圧の下限ｈ'が水深ｈより深くなっています.",
         "ｈ’：波圧作用範囲の下限高 -8.50 は ｈ：構造物前面における地盤高 -8.00 "
         "より深くてはなりません (施工時).",
         [](InputRecord& in) { in.wlvl.h_dash = -8.5; }},
        {1, "波圧の下限ｈ'が潮位より上にあります.",
         "ｈ’：波圧作用範囲の下限高 2.00 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません "
         "(施工時、基本条件).",
         [](InputRecord& in) { in.wlvl.h_dash = 2.0; }},
        {2, "水深Ｄ（ｈ又はｄ）が 0.0 以下です.",
         "ｈ：構造物前面における地盤高 2.00 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません",
         [](InputRecord& in) { in.wlvl.h = 2.0; }},
        {2, "波長Ｌが 0.0 以下です.", "「波長 Ｌ」と「周期 Ｔ」(値 -60.00)",
         [](InputRecord& in) { in.tide_levels[kTideHwl].wave_length = -60.0; }},
        {2, "波圧の下限ｈ'が水深ｈより深くなっています.",
         "ｈ’：波圧作用範囲の下限高 -8.50 は ｈ：構造物前面における地盤高 -8.00",
         [](InputRecord& in) { in.wlvl.h_dash = -8.5; }},
    };
    // Each case first shows that the unchanged input passes, so the later stop can only come from
    // the change.
    for (const auto& c : cases) {
        InputRecord in = wave_input();
        // File value 1 runs the Goda checks, which include hb. Value 2 runs the other formula,
        // whose single depth check names both h and d.
        in.wavsw.wave_formula = from_file_value<WaveFormula>(c.formula);
        WaveBlock good;
        fill_wave_common(in, kTideHwl, good);
        EXPECT_NO_THROW(check_wave_data(good)) << c.message;
        c.change(in);
        WaveBlock bad;
        fill_wave_common(in, kTideHwl, bad);
        testing::internal::CaptureStderr();
        EXPECT_THROW(check_wave_data(bad), ProgramStop) << c.message;
        const std::string err = testing::internal::GetCapturedStderr();
        // The box text reaches standard error as UTF-8.
        const std::string expected = cp932_to_utf8(std::string("H.W.L.:") + c.message + "\n");
        EXPECT_NE(err.find(expected), std::string::npos) << expected << " / " << err;
        const std::string naming = cp932_to_utf8(c.naming);
        EXPECT_NE(err.find(naming), std::string::npos) << naming << " / " << err;
    }
}

TEST(CheckWaveData, HDashEqualToHIsAccepted) {
    InputRecord in = wave_input();
    // depth_h_dash exceeds depth_h by only 0.0005, which the test expects to fall under
    // kSameDepthTolerance.
    in.wlvl.h_dash = -8.0005;
    WaveBlock b;
    fill_wave_common(in, kTideHwl, b);
    EXPECT_NO_THROW(check_wave_data(b));
}

// The stops of a tide level's diagram and forces, met once the wave data
// passed their checks, name the boxes behind them and what to change.
TEST(ComputeWaveLevel, StopsOfTheDiagramAndForcesNameTheirBoxes) {
    setenv("WTN_UI_PIPE", "0", 1);
    struct Case {
        const char* message; // after "(ERROR)-"
        const char* naming;
        std::function<void(InputRecord&)> change;
    } cases[] = {
        {"H.W.L.:天端位置が波圧分布の下端より下にあります.",
         "天端高 上部工 -9.00 は 波圧分布の下端 -8.00 (ｈ：構造物前面における地盤高、"
         "ｈ’：波圧作用範囲の下限高 から) より高くなければなりません.天端高 上部工 を見直して"
         "下さい (基本条件、施工時).",
         [](InputRecord& in) { in.tjkn1.superstructure_crown = -9.0; }},
        {"H.W.L.:施工時の設計海底面が潮位より上にあります.",
         "設計海底面高 施工時 2.50 は Ｈ．Ｗ．Ｌ． 2.00 より低くなければなりません (基本条件)."
         "水中にない海底面で静水圧を考えないときは 静水圧考慮SW を外して下さい (施工時).",
         [](InputRecord& in) {
             // Static water on, with a seabed at 2.5 above HWL 2.0, leaves no water over the
             // seabed.
             in.static_water = StaticWater::On;
             in.tjkn1.construction_seabed = 2.5;
         }},
        {"H.W.L.:合田式の波圧p1が負になります.水深ｈｂとｄを確認して下さい.",
         "hb Ｈ．Ｗ．Ｌ． -0.50 が ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高 -6.00 に比べて高すぎます "
         "(前面の海底が壁に向かって深くなっています).hb Ｈ．Ｗ．Ｌ． か ｄ：根固め工／ﾏｳﾝﾄﾞ"
         "被覆工高 を見直して下さい (施工時).",
         [](InputRecord& in) {
             // hb at -0.5 and a wave of 5.0 make the Goda p1 negative. The data checks are still
             // passed, since they only ask for hb to lie below the tide.
             in.wlvl.hb[kTideHwl] = -0.5;
             in.tide_levels[kTideHwl].h13 = 5.0;
         }},
        // No pressure on the wall: its reduction rate is 0.
        {"波力の合力が 0.0 になりました.合力の作用位置が求まりません.",
         "天端高 上部工 4.00 から ｈ’：波圧作用範囲の下限高 -6.00 までに波圧がかかりません."
         "天端高 上部工、ｈ’：波圧作用範囲の下限高、波圧の低減率 λ1 0.00 を見直して下さい "
         "(基本条件、施工時).",
         [](InputRecord& in) { in.wavsw.lambda1 = 0.0; }},
    };
    for (const auto& c : cases) {
        InputRecord in = wave_input();
        // Rates of 1, a crown at 4.0 and a seabed at -8.0 form the base that each case changes.
        in.wavsw.lambda1 = 1.0;
        in.nir_t.lambda2 = 1.0;
        in.tjkn1.superstructure_crown = 4.0;
        in.tjkn1.construction_seabed = -8.0;
        c.change(in);
        WaveBlock block;
        testing::internal::CaptureStderr();
        EXPECT_THROW(compute_wave_level(in, kTideHwl, in.tjkn1.superstructure_crown, block),
                     ProgramStop)
            << c.message;
        const std::string err = testing::internal::GetCapturedStderr();
        // The expected text is the whole stop message with its "(ERROR)-" prefix. The zero-force
        // message carries no tide-level name, as wave_forces writes it.
        const std::string expected =
            cp932_to_utf8(std::string("(ERROR)-") + c.message + "\n" + c.naming);
        EXPECT_NE(err.find(expected), std::string::npos) << expected << " / " << err;
    }
}

} // namespace
} // namespace wtn
