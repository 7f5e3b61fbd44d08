// The stops inside the load formulas name the input row behind them: a table
// of small sections, each with one input that stops the calculation, and the
// naming line the stop must carry under its message.
#include "case_wedges.h"
#include "earth_pressures.h"
#include "layer_model.h"

#include "pressure_run.h"
#include "section_fixture.h"
#include "stop_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace wtn {
namespace {

using test::clay_layer;
using test::layer;

// The embankment of the load-model tests: the ground rises 2 m behind the
// crown and one fill row fills it.
void make_embankment(InputRecord& in) {
    in.swdat.ground_shape = GroundShape::Embankment;
    in.ground_points[0] = {0.0, 2.0};
    in.ground_points[1] = {10.0, 4.0};
    in.ground_points[2] = {20.0, 4.0};
    in.ground_point_count = 3;
    in.fills[0] = FillRow{4.0, 18.0, 10.0, 20.0};
    in.fill_count = 1;
}

TEST(FormulaStops, NameTheLayerAndWhatToChange) {
    struct Case {
        const char* name;
        int load_case;
        void (*change)(InputRecord&);
        const char* message; // the stop's own line
        const char* naming;  // the line under it
    } cases[] = {
        // A peat of 10.0 at the seabed: the proposal weighing the water above
        // takes the general formula where nothing lies above the point.
        {"sea peat under the proposal weighing the water", kSeismicCase,
         [](InputRecord& in) {
             in.neire.apparent_rule = ApparentSeismicRule::Niken;
             in.sea_layers[0] = layer(-8.0, 30.0, 10.0, 0.0, 10.0);
         },
         "(ERROR)-震度の計算でγが 10.0 以下になっています.",
         "海側土層 No.1 単位体積重量 飽和 10.000 は水の単位体積重量 10.0 "
         "より大きくなければなりません (水中では浮いてしまいます).飽和重量を直すか、"
         "見かけの震度 の算定方法を変えて下さい (土層、完成時)."},
        // Water up to the crown, no surcharge and a soil that weighs nothing
        // under water: the proposal weighing the overburden divides by 0.
        {"weightless soil under the proposal by layer", kSeismicCase,
         [](InputRecord& in) {
             in.neire.apparent_rule = ApparentSeismicRule::AraiYokoi;
             in.joken.residual_level = 2.0;
             in.joken.surcharge_seismic = 0.0;
             in.land_layers[0] = layer(2.0, 30.0, 18.0, 0.0, 10.0);
         },
         "(ERROR)-見かけの震度(荒井・横井の提案式)の計算で分母が 0.0 になりました."
         "土層の単位体積重量を確認して下さい.",
         "陸側土層 No.1 単位体積重量 飽和 10.000 の層とその上の層、上載荷重のいずれにも重さが"
         "ありません.単位体積重量を入力するか、見かけの震度 の算定方法を変えて下さい "
         "(土層、完成時)."},
        // Cohesionless clay with Okabe's formula: a flat plane in the seismic
        // case has no finite wedge.
        {"clay without cohesion, Okabe's formula", kSeismicCase,
         [](InputRecord& in) {
             in.nir_t.okabe_when_negative = OkabeWhenNegative::On;
             in.land_layers[1] = clay_layer(-4.0, 0.0, 0.0);
             in.land_layers[2] = layer(-12.0, 35.0, 19.0, 10.0, 20.0);
             in.land_layer_count = 3;
         },
         "(ERROR)-粘性土の地震時土圧の計算で崩壊角が 0.0 又は 90.0 度になり、"
         "土圧強度が求まりません.",
         "陸側土層 No.2 粘着力 C0 0.000、陸側土層 No.2 粘着力 K 0.000 の粘性土 (陸側土層 No.2 "
         "内部摩擦角 0.0) は標高 -4.00 m で粘着力が 0.000 kN/m2 になり、崩壊角が求まりません."
         "粘着力を入力するか、砂質土なら陸側土層 No.2 内部摩擦角 を入力して下さい (土層)."},
        // The same clay ten metres under the seabed, where no seismic angle
        // acts: Okabe's formula has no value at all.
        {"clay without cohesion and seismic angle", kSeismicCase,
         [](InputRecord& in) {
             in.nir_t.okabe_when_negative = OkabeWhenNegative::On;
             in.land_layers[2] = clay_layer(-20.0, 0.0, 0.0);
             in.land_layer_count = 3;
         },
         "(ERROR)-粘性土の崩壊角の計算(岡部式)で粘着力Ｃと震度がともに 0.0 "
         "のため、崩壊角が求まりません.",
         "陸側土層 No.3 粘着力 C0 0.000、陸側土層 No.3 粘着力 K 0.000 の粘性土 (陸側土層 No.3 "
         "内部摩擦角 0.0) は標高 -20.00 m で粘着力が 0.000 kN/m2 になり、崩壊角が求まりません."
         "粘着力を入力するか、砂質土なら陸側土層 No.3 内部摩擦角 を入力して下さい (土層)."},
        {"passive wall friction as steep as the friction angle", kNormalCase,
         [](InputRecord& in) {
             in.sea_layers[0].friction_angle = 45.0;
             in.add_1.normal_passive = -45.0;
         },
         "(ERROR)-受働土圧係数の計算で√内が 1.0 以上になり、受働土圧係数が求まりません."
         "壁面摩擦角と内部摩擦角を確認して下さい.",
         "海側土層 No.1 内部摩擦角 45.0 と 壁面摩擦角 受働 常時 -45.0 "
         "では受働土圧係数が求まりません.いずれかを見直して下さい (土層、基本条件)."},
        // A loose sand under a strong shaking: the root of the failure angle
        // turns negative, the user lets it pass as 0, and the slip line of
        // the embankment's wedge lies flat.
        {"flat slip line of a loose sand", kSeismicCase,
         [](InputRecord& in) {
             make_embankment(in);
             in.land_layers[0].friction_angle = 10.0;
             in.neire.seismic_coefficient = 0.3;
         },
         "(ERROR)-崩壊角が 0.0 度になり、すべり線が地表面と交わりません.土層・地表面の条件を"
         "確認して下さい.",
         "陸側土層 No.1 内部摩擦角 10.0 の層の崩壊角が 0.0 度になり、すべり線が地表面と交わり"
         "ません.内部摩擦角と 壁面摩擦角 主働 地震時 15.0、設計震度 0.30 を確認して下さい "
         "(土層、基本条件、完成時)."},
    };
    test::AnswerBoxes yes("yes");
    for (const Case& c : cases) {
        InputRecord in = test::two_sand_section();
        c.change(in);
        // The warning boxes of the negative roots the run passed come first.
        const std::string text =
            test::stop_text([&] { test::run_case(in, test::plain_customisation(), c.load_case); });
        const std::size_t stop = text.find("エラー: ");
        ASSERT_NE(stop, std::string::npos) << c.name << "\n" << text;
        EXPECT_EQ(text.substr(stop), std::string("エラー: ") + c.message + "\n" + c.naming)
            << c.name;
    }
}

} // namespace
} // namespace wtn
