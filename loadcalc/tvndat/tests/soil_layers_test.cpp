/*
 * Checks the layer-table operations against small hand-built tables. These include splitting land
 * and sea tables at a level, finding a level, stopping with its message, deriving sea-side N
 * values and k_h for clay, and putting fill rows on top of the land side. Each table is built by
 * the `table` helper from `sand` and `clay` rows, and `append_bottom_row` closes it at the lower
 * limit. Because of that closing row, `count` is always one more than the rows given. Errors are
 * caught as text by `stop_text`, so a test can compare the exact message.
 */
#include "soil_layers.h"

#include "stop_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace wtn {
namespace {

using test::stop_text;

// A sand row with fixed wet, submerged and saturated weights; only its top and friction angle
// vary.
SoilLayerRow sand(double top, double phi = 30.0) {
    SoilLayerRow r;
    r.top = top;
    r.wet_weight = 18.0;
    r.submerged_weight = 10.0;
    r.saturated_weight = 20.0;
    r.friction_angle = phi;
    return r;
}

// A clay row is a sand row with a zero friction angle plus the cohesion at the reference level and
// its increase per metre.
SoilLayerRow clay(double top, double c0, double k) {
    SoilLayerRow r = sand(top, 0.0);
    r.cohesion = c0;
    r.cohesion_increase = k;
    return r;
}

// Rows are copied in order. The caller must list them from the highest top down and keep them
// within kLayerRoom, less one for the closing row.
LayerTable table(std::initializer_list<SoilLayerRow> rows, double lower_limit) {
    LayerTable t;
    for (const SoilLayerRow& r : rows)
        t.rows[t.count++] = r;
    append_bottom_row(t, lower_limit);
    return t;
}

TEST(SoilLayers, SplittingAClayLayerCarriesTheCohesionAtTheNewBoundary) {
    // Clay from +2 to -8 over sand to -20; C0 = 10 at the reference level 0,
    // K = 2 per m: C(+2) = 6, C(-8) = 26, C(-3.5) = 17.
    LayerTable t = table({clay(2.0, 10.0, 2.0), sand(-8.0)}, -20.0);
    // Fills in cohesion_top and cohesion_bottom from the reference level 0.0. The split below
    // relies on those values to carry the cohesion onto the new boundary.
    cohesion_at_layer_bounds(t, 0.0);
    EXPECT_DOUBLE_EQ(t.rows[0].cohesion_top, 6.0);
    EXPECT_DOUBLE_EQ(t.rows[0].cohesion_bottom, 26.0);

    // Three rows (clay, sand, closing) become four. The new row at -3.5 copies the clay above it.
    EXPECT_EQ(split_land_layers(t, -3.5, kSplitResidualWater, 0.0), 0);
    ASSERT_EQ(t.count, 4);
    EXPECT_DOUBLE_EQ(t.rows[1].top, -3.5);
    EXPECT_DOUBLE_EQ(t.rows[0].cohesion_bottom, 17.0);
    EXPECT_DOUBLE_EQ(t.rows[1].cohesion_top, 17.0);
    EXPECT_DOUBLE_EQ(t.rows[1].cohesion_bottom, 26.0);
    EXPECT_DOUBLE_EQ(t.rows[1].cohesion, 10.0); // same soil below the boundary

    // A level within 0.0001 of a boundary inserts nothing; it is found there.
    EXPECT_EQ(split_land_layers(t, -3.50005, kSplitGroundCrown, 0.0), 0);
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(find_land_level(t, -3.50005), 1);
    EXPECT_EQ(find_land_level(t, -20.0), 3); // the closing row counts
    EXPECT_EQ(find_land_level(t, -3.6), -1);
}

// Sand from +2 to -5, clay to -30, then the closing row: three rows to start.
TEST(SoilLayers, SeabedMinus10InsertsOnlyIntoClayAndIsOptional) {
    LayerTable t = table({sand(2.0), clay(-5.0, 20.0, 0.0)}, -30.0);
    // This kind of split returns 0 inside sand without inserting a row. Only a level inside clay
    // adds one.
    EXPECT_EQ(split_land_layers(t, -3.0, kSplitSeabedMinus10, 0.0), 0); // inside the sand
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(split_land_layers(t, -12.0, kSplitSeabedMinus10, 0.0), 0); // inside the clay
    EXPECT_EQ(t.count, 4);
    // Below the soil this kind returns -1 and leaves the table alone, where the kinds in the next
    // test stop instead.
    EXPECT_EQ(split_land_layers(t, -35.0, kSplitSeabedMinus10, 0.0), -1); // below the soil
    EXPECT_EQ(t.count, 4);
}

TEST(SoilLayers, LevelsOutsideTheTablesStopWithTheirMessages) {
    struct Case {
        int kind;
        bool sea;
        const char* text;
    } cases[] = {
        {kSplitSeabed, false, "エラー: (ERROR)-陸側の土層内に海底面がありません."},
        {kSplitResidualWater, false, "エラー: (ERROR)-陸側の土層内に残留水位がありません."},
        {kSplitGroundCrown, false, "エラー: (ERROR)-陸側の土層内に地表面天端がありません."},
        {kSplitSuperstructureCrown, false, "エラー: (ERROR)-陸側の土層内に上部工天端がありません."},
        {kSplitSeaSeabed, true, "エラー: (ERROR)-海側の土層内に海底面がありません."},
    };
    // Each case uses a fresh one-row table, so no earlier split can shift the closing row at -10.
    for (const Case& c : cases) {
        LayerTable t = table({sand(2.0)}, -10.0);
        // The lower limit itself is not inside the table.
        EXPECT_EQ(stop_text([&] {
                      if (c.sea)
                          split_sea_layers(t, -10.0, c.kind, 0.0);
                      else
                          split_land_layers(t, -10.0, c.kind, 0.0);
                  }),
                  c.text);
    }
    LayerTable t = table({sand(2.0)}, -10.0);
    // The low water level above the whole sea table returns -1 instead of stopping.
    EXPECT_EQ(split_sea_layers(t, 3.0, kSplitLwl, 0.0), -1);
}

// Fills every slot, kLayerRoom - 1 sand rows plus the closing row, so there is no room left for a
// split row.
TEST(SoilLayers, InsertionBeyondTheTableRoomIsRefused) {
    LayerTable t;
    for (int i = 0; i < kLayerRoom - 1; ++i)
        t.rows[t.count++] = sand(-i * 1.0);
    append_bottom_row(t, -100.0);
    ASSERT_EQ(t.count, kLayerRoom);
    // -0.5 lies inside the first sand row, so a split is needed. The refusal stops and names the
    // room in the message.
    EXPECT_EQ(stop_text([&] { split_land_layers(t, -0.5, kSplitResidualWater, 0.0); }),
              "エラー: (ERROR)-土層の数が多すぎます.土層・盛土・分割位置と最下端を合わせて" +
                  std::to_string(kLayerRoom) + "行までです.");
    // A refused insertion leaves the count as it was.
    EXPECT_EQ(t.count, kLayerRoom);
}

TEST(SoilLayers, SeaSideNValuesOfClayComeFromTheCohesion) {
    // Clay 0 to -6 (mid -3), C0 = 30 at 0, K = 0: qu = 60, factor 40 gives N = 2.4.
    auto sea = [](int option, double n, double kh) {
        // Clay from 0 to -6 over sand with a given k_h of 5000. The clay's resistance option, N
        // and k_h vary by case.
        SoilLayerRow r = clay(0.0, 30.0, 0.0);
        r.resistance_option = from_file_value<LayerKhOption>(option);
        r.n_value = n;
        r.kh = kh;
        SoilLayerRow s = sand(-6.0);
        s.kh = 5000.0;
        return table({r, s}, -20.0);
    };
    LayerTable t = sea(2, 0.0, 0.0);
    // Option 2 with method 1 derives N from the cohesion, marks the row with n_from_cohesion, then
    // derives k_h from that N.
    derive_sea_n_values(t, from_file_value<EmbedmentMethod>(1), 0.0, 40.0);
    EXPECT_DOUBLE_EQ(t.rows[0].n_value, 2.4);
    EXPECT_EQ(t.rows[0].n_from_cohesion, 1);
    EXPECT_DOUBLE_EQ(t.rows[0].kh, 3600.0); // 1500 N

    t = sea(3, 0.0, 0.0);
    // Option 3 with method 2 takes k_h from the chart line instead of 1500 N.
    derive_sea_n_values(t, from_file_value<EmbedmentMethod>(2), 0.0, 40.0);
    EXPECT_DOUBLE_EQ(t.rows[0].kh, 4800.0); // chart line 1 is k_h = 2000 N

    // The C-type and S-type methods take one constant per side: nothing derived.
    t = sea(2, 0.0, 0.0);
    derive_sea_n_values(t, from_file_value<EmbedmentMethod>(3), 0.0, 40.0);
    EXPECT_DOUBLE_EQ(t.rows[0].n_value, 0.0);
    EXPECT_EQ(t.rows[0].n_from_cohesion, 0);

    // A given N value is kept, and then k_h is not tested.
    t = sea(2, 5.0, 0.0);
    derive_sea_n_values(t, from_file_value<EmbedmentMethod>(1), 0.0, 40.0);
    EXPECT_DOUBLE_EQ(t.rows[0].n_value, 5.0);

    // Option 1 leaves k_h as given, and a k_h of 0.0 with no N stops.
    t = sea(1, 0.0, 0.0);
    EXPECT_EQ(
        stop_text([&] { derive_sea_n_values(t, from_file_value<EmbedmentMethod>(1), 0.0, 40.0); }),
        "エラー: (ERROR)-横方向地盤反力係数又は、横抵抗定数が0.0になっています.");
    t = sea(2, 0.0, 0.0);
    // Zero cohesion gives a derived N of 0.0, which stops rather than passing on a zero N.
    t.rows[0].cohesion = 0.0;
    EXPECT_EQ(
        stop_text([&] { derive_sea_n_values(t, from_file_value<EmbedmentMethod>(1), 0.0, 40.0); }),
        "エラー: (ERROR)-計算したＮ値が 0.0 になりました.");
}

// Two fills at +6.0 and +4.5 over sand at +3.0 and -5.0 with a lower limit of -20 give five rows:
// fill, fill, sand, sand, closing.
TEST(SoilLayers, FillRowsGoOnTopOfTheLandSideAndTheFirstTopIsRaised) {
    InputRecord input;
    input.swdat.ground_shape = GroundShape::Embankment;
    input.fill_count = 2;
    input.fills[0] = FillRow{6.0, 17.0, 9.0, 19.0};
    input.fills[1] = FillRow{4.5, 16.0, 8.0, 18.0};
    LayerTable t = table({sand(3.0), sand(-5.0)}, -20.0);
    insert_fill_layers(t, input);
    ASSERT_EQ(t.count, 5);
    EXPECT_DOUBLE_EQ(t.rows[0].top, kTopOfLandTable);
    EXPECT_DOUBLE_EQ(t.rows[0].wet_weight, 17.0);
    EXPECT_DOUBLE_EQ(t.rows[1].top, 4.5);
    EXPECT_DOUBLE_EQ(t.rows[1].saturated_weight, 18.0);
    // Fill rows take their weights from FillRow and get a zero friction angle and an N of 1.
    EXPECT_DOUBLE_EQ(t.rows[1].friction_angle, 0.0);
    EXPECT_DOUBLE_EQ(t.rows[1].n_value, 1.0);
    EXPECT_DOUBLE_EQ(t.rows[2].top, 3.0);
    EXPECT_DOUBLE_EQ(t.rows[4].top, -20.0);

    // With a straight ground the fill rows are skipped, but the first row's top is still raised.
    input.swdat.ground_shape = GroundShape::Straight; // straight: fills ignored, first top raised
    t = table({sand(3.0)}, -20.0);
    insert_fill_layers(t, input);
    EXPECT_EQ(t.count, 2);
    EXPECT_DOUBLE_EQ(t.rows[0].top, kTopOfLandTable);
}

} // namespace
} // namespace wtn
