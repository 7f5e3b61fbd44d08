// The soil-layer screen driven through the toolkit as a user drives it:
// loading, the enabled inputs, the row editing, the options and the live edit,
// checked through the lists, the controls and the stored design data.
#include "soil_fixture.h"

#include <gtest/gtest.h>

namespace wtn::soil::test {
namespace {

// Each loop over the sides takes the land side first, then the sea side.
constexpr Side kSides[] = {Side::land, Side::sea};

// A loaded layer is one whose unit weights are not both zero or negative. Only the shown rows are
// written back on storing, packed from record 0 upward.
TEST(SoilScreenLoad, KeepsEveryLayerWithAUnitWeightAndStoresThemFromTheTop) {
    SoilFixture f;
    DosouData& d = f.data.dosou_dat;
    d = DosouData{};
    d.dosou_riku[0] = layer(3.0, 18, 20);
    d.dosou_riku[2] = layer(-2.0, 0.0, 18.0); // below water, wet weight left 0
    // Both unit weights are negative, so this record is dropped on loading, just like the all-zero
    // records 1 and 4.
    d.dosou_riku[3] = layer(-4.0, -1.0, -1.0);
    d.dosou_riku[5] = layer(-9.0, 17, 19);
    d.dosou_riku[15].top_lvl = 77.0; // the spare record is never touched
    f.show();
    // Three rows remain: records 0, 2 and 5. The third row is numbered 3 and shows record 5's top
    // level.
    ASSERT_EQ(f.lst(Side::land).list_count(), 3u);
    // The first 15 characters of a row hold its number and the top level with two decimals.
    EXPECT_EQ(f.lst(Side::land).list(2).substr(0, 15), "  3       -9.00");
    EXPECT_EQ(f.lst(Side::land).list_index(), 0);
    EXPECT_EQ(f.lst(Side::sea).list_count(), 0u);

    // stored() stores the screens first. Record 2 therefore moves up to 1, and record 5 moves up
    // to 2.
    const DosouData& s = f.stored();
    EXPECT_EQ(s.dosou_riku[1].top_lvl, -2.0);
    EXPECT_EQ(s.dosou_riku[1].unit_w[1], 18.0);
    EXPECT_EQ(s.dosou_riku[2].top_lvl, -9.0);
    // Each record past the three stored rows, up to the room, is cleared: its wet weight,
    // saturated weight and top level sum to zero.
    for (int i = 3; i < kSoilLayerRoom; ++i)
        EXPECT_EQ(s.dosou_riku[i].unit_w[0] + s.dosou_riku[i].unit_w[1] + s.dosou_riku[i].top_lvl,
                  0.0)
            << i;
    // Record 15 lies past the range that storing walks, so its 77 stays.
    EXPECT_EQ(s.dosou_riku[15].top_lvl, 77.0);
}

// The enabled state after the loading, by embedment method, studies, side
// and soil type of the layer shown.
TEST(SoilScreenLoad, EnablingFollowsMethodStudiesAndSoilType) {
    // Per method (neire_sw 0 to 4): frame 4, buttons 2-5, frame 5, buttons 6-8.
    struct MethodRow {
        // Whether frame 4, the frame of the per-layer method buttons, is enabled.
        bool frame4;
        // Per-layer method buttons 2 to 5. They set boxes 6 to 9 in the same order.
        bool layer_buttons[4];
        bool frame5;
        // Per-side method buttons 6 to 8. They set boxes 10 to 12.
        bool side_buttons[3];
    };
    // Indexed by the list index of neire_sw, from 0 to 4.
    const MethodRow methods[] = {
        {true, {true, true, true, false}, false, {false, false, false}},  // Chang
        {true, {true, true, true, false}, false, {false, false, false}},  // Chang, multi-layer
        {false, {false, false, false, false}, true, {true, true, false}}, // C-type
        {true, {true, false, false, true}, false, {false, false, false}}, // C-type, multi-layer
        {false, {false, false, false, false}, true, {true, false, true}}, // S-type
    };
    // Pairs of list indices, for the completed-state study and the construction-state study; 1
    // means checked.
    const int studies[][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (int neire = 0; neire < 5; ++neire) {
        for (const auto& study : studies) {
            for (int soil = 0; soil < 2; ++soil) {
                SoilFixture f;
                f.data.sekkei_dat.neire_sw = code_of_list_index<EmbedmentMethod>(neire);
                f.data.sekkei_dat.kanseiji_sw = code_of_list_index<CheckBox>(study[0]);
                f.data.sekkei_dat.sekouji_sw = code_of_list_index<CheckBox>(study[1]);
                f.data.dosou_dat = DosouData{};
                // The fourth argument is the soil kind (0 sand, 1 clay). The fifth is the layer's
                // method option, here option 0.
                f.data.dosou_dat.dosou_riku[0] = layer(3, 18, 20, soil, 0);
                f.data.dosou_dat.dosou_umi[0] = layer(-5, 18, 20, soil, 0);
                f.show();
                for (Side side : kSides) {
                    SCOPED_TRACE(::testing::Message()
                                 << "neire " << neire << " studies " << study[0] << study[1]
                                 << " soil " << soil << (side == Side::land ? " land" : " sea"));
                    // A side is blocked when only one study is on and that study's flag for the
                    // side is 1. For example, {1, 0} blocks land and leaves sea open, while {1, 1}
                    // and {0, 0} block neither side.
                    const bool blocked =
                        study[0] != study[1] && (side == Side::land ? study[0] : study[1]) == 1;
                    const MethodRow& m = methods[neire];
                    for (int i : {1, 2})
                        EXPECT_TRUE(f.fra(side, i).enabled()) << i;
                    for (int i : {0, 1, 2})
                        EXPECT_TRUE(f.txt(side, i).enabled()) << i;
                    for (int i : {16, 17, 18})
                        EXPECT_TRUE(f.lbl(side, i).enabled()) << i;
                    for (int i : {0, 1, 2})
                        EXPECT_TRUE(f.cmd(side, i).enabled()) << i;
                    // Soil-kind buttons 0 and 1 follow the stored soil kind.
                    EXPECT_EQ(f.opt(side, soil).value(), true);
                    // Box 3 and label 19 serve sand layers only. Boxes 4 and 5, with labels 20 and
                    // 21, serve clay layers only.
                    EXPECT_EQ(f.txt(side, 3).enabled(), soil == 0);
                    EXPECT_EQ(f.lbl(side, 19).enabled(), soil == 0);
                    for (int i : {4, 5})
                        EXPECT_EQ(f.txt(side, i).enabled(), soil == 1) << i;
                    for (int i : {20, 21})
                        EXPECT_EQ(f.lbl(side, i).enabled(), soil == 1) << i;
                    // Frame 3 is off only on a blocked side, whatever the method.
                    EXPECT_EQ(f.fra(side, 3).enabled(), !blocked);
                    EXPECT_EQ(f.fra(side, 4).enabled(), m.frame4 && !blocked);
                    EXPECT_EQ(f.fra(side, 5).enabled(), m.frame5 && !blocked);
                    for (int k = 0; k < 4; ++k)
                        EXPECT_EQ(f.opt(side, 2 + k).enabled(), m.layer_buttons[k] && !blocked)
                            << "button " << 2 + k;
                    for (int k = 0; k < 3; ++k)
                        EXPECT_EQ(f.opt(side, 6 + k).enabled(), m.side_buttons[k] && !blocked)
                            << "button " << 6 + k;
                    // Option 0 of both groups is selected: only its box can be on.
                    EXPECT_EQ(f.txt(side, 6).enabled(), m.layer_buttons[0] && !blocked);
                    EXPECT_EQ(f.txt(side, 10).enabled(), m.side_buttons[0] && !blocked);
                    // These boxes belong to the unselected options, so they stay off in every
                    // case.
                    for (int i : {7, 8, 9, 11, 12})
                        EXPECT_FALSE(f.txt(side, i).enabled()) << i;
                    // A blocked side dashes its N value and constant columns.
                    const std::string tail = f.lst(side).list(0).substr(kLineWidth - 28);
                    EXPECT_EQ(tail == "        ----        --------", blocked) << tail;
                }
            }
        }
    }
}

// Method option 1 selects button 3, which C-type multi-layer disables.
TEST(SoilScreenLoad, ASelectedButtonThatTheMethodBlocksKeepsItsBoxDisabled) {
    SoilFixture f;
    f.data.sekkei_dat.neire_sw =
        EmbedmentMethod::CTypeMultiLayer; // C-type, multi-layer: no Kh = 1500 N
    f.data.dosou_dat = DosouData{};
    f.data.dosou_dat.dosou_riku[0] = layer(3, 18, 20, 0, 1);
    f.show();
    EXPECT_TRUE(f.opt(Side::land, 3).value());
    EXPECT_FALSE(f.opt(Side::land, 3).enabled());
    // A selected button that is disabled leaves its box disabled too. The box still shows the
    // layer's stored value.
    EXPECT_FALSE(f.txt(Side::land, 7).enabled());
    EXPECT_EQ(f.txt(Side::land, 7).text(), "10.0");
}

// The sea method record starts nonzero, so it shows whether storing an empty side clears it.
TEST(SoilScreenLoad, AnEmptySideOffersOnlyAddWithZeroTexts) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    f.data.dosou_dat.dosou_hoho[1].hoho_k[0] = 700.0;
    f.show(Side::sea);
    // Each box shows zero in its own mask, for all 13 boxes.
    const char* zero[] = {"0.00", "0.000", "0.000", "0.0", "0.000", "0.000", "0.0",
                          "0.0",  "0.0",   "0.0",   "0.0", "0.0",   "0.00"};
    for (int i = 0; i < kBoxCount; ++i) {
        EXPECT_EQ(f.txt(Side::sea, i).text(), zero[i]) << i;
        EXPECT_FALSE(f.txt(Side::sea, i).enabled()) << i;
    }
    for (int i = 0; i < kOptionCount; ++i)
        EXPECT_FALSE(f.opt(Side::sea, i).enabled()) << i;
    for (int i = 1; i < kFrameCount; ++i)
        EXPECT_FALSE(f.fra(Side::sea, i).enabled()) << i;
    // With no layer, the defaults stay selected: sand, per-layer option 0 and per-side option 0.
    for (int i : {0, 2, 6})
        EXPECT_TRUE(f.opt(Side::sea, i).value()) << i;
    EXPECT_TRUE(f.cmd(Side::sea, 0).enabled());
    EXPECT_FALSE(f.cmd(Side::sea, 1).enabled());
    EXPECT_FALSE(f.cmd(Side::sea, 2).enabled());
    EXPECT_EQ(f.lst(Side::sea).list_index(), -1);
    // A text set with no layer selected writes no row; it is what the next
    // add takes. An empty side stores a zero method record.
    f.txt(Side::sea, 0).set_text("5");
    EXPECT_EQ(f.lst(Side::sea).list_count(), 0u);
    EXPECT_EQ(f.stored().dosou_hoho[1].hoho_k[0], 0.0);
    // Add takes the boxes as they stand, so the first sea layer gets top level 5.
    f.press(Side::sea, kAddButton);
    EXPECT_EQ(f.lst(Side::sea).list_index(), 0);
    EXPECT_EQ(f.stored().dosou_umi[0].top_lvl, 5.0);
    EXPECT_TRUE(f.txt(Side::sea, 0).enabled());
    EXPECT_TRUE(f.cmd(Side::sea, kDeleteButton).enabled());
}

// The land side starts empty and the sea side starts with one layer. Each side is filled to 15
// rows by alternating Add and Insert.
TEST(SoilScreenRows, EachSideTakesFifteenLayersAndTheLandButtonsLeaveTheSeaAlone) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    f.data.dosou_dat.dosou_umi[0] = layer(-5, 17, 19);
    f.show();
    for (Side side : kSides) {
        f.page(side);
        const std::size_t start = f.lst(side).list_count();
        for (std::size_t n = start; n < kSoilLayerRoom; ++n) {
            // Each press copies the selected row's boxes, so every later row has the weights of
            // the first.
            f.press(side, n % 2 == 0 ? kAddButton : kInsertButton);
            ASSERT_EQ(f.lst(side).list_count(), n + 1);
            // A layer without unit weights is no layer to the next loading.
            if (n == 0) f.type(side, 1, "18");
        }
        // At 15 rows, only Delete remains enabled.
        EXPECT_FALSE(f.cmd(side, kAddButton).enabled());
        EXPECT_FALSE(f.cmd(side, kInsertButton).enabled());
        EXPECT_TRUE(f.cmd(side, kDeleteButton).enabled());
        EXPECT_EQ(f.lst(side).list(14).substr(0, 3), " 15");
        if (side == Side::land) {
            // Filling the land side left the sea side at its single layer.
            EXPECT_EQ(f.lst(Side::sea).list_count(), 1u);
        }
        // Deleting one row frees room again. Add then brings the side back to 15 rows, so the
        // reload below sees full sides.
        f.press(side, kDeleteButton);
        EXPECT_TRUE(f.cmd(side, kAddButton).enabled());
        EXPECT_TRUE(f.cmd(side, kInsertButton).enabled());
        f.press(side, kAddButton);
    }
    // Leaving the screen and coming back loads 15 layers: no room again.
    f.window->opt_menu[0]->user_click();
    f.window->opt_menu[kSoilScreen]->user_click();
    for (Side side : kSides) {
        EXPECT_EQ(f.lst(side).list_count(), 15u);
        EXPECT_FALSE(f.cmd(side, kAddButton).enabled());
        EXPECT_FALSE(f.cmd(side, kInsertButton).enabled());
    }
    // Every sea row is a copy of the single -5 layer, so the last record holds -5 as well.
    EXPECT_EQ(f.stored().dosou_umi[14].top_lvl, -5.0);
}

TEST(SoilScreenRows, InsertOnTheFirstLineAndDeleteInTheMiddleAtTheEndAndTheOnly) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    for (int i = 0; i < 3; ++i)
        f.data.dosou_dat.dosou_riku[i] = layer(-3.0 * i, 18, 20);
    f.show();
    ui::ListBox& list = f.lst(Side::land);
    // The box stores while typing, so layer 1's top level becomes 5 at once.
    f.type(Side::land, 0, "5");
    // The copy goes in before the selected row and becomes the selection. The rows are now 5, 5,
    // -3 and -6.
    f.press(Side::land, kInsertButton); // a copy of layer 1 as its boxes show it, before it
    EXPECT_EQ(list.list_count(), 4u);
    EXPECT_EQ(list.list_index(), 0);
    EXPECT_EQ(list.list(1).substr(0, 15), "  2        5.00");
    EXPECT_EQ(list.list(3).substr(0, 15), "  4       -6.00");

    // Row 1 is the original layer with top level 5.
    f.select(Side::land, 1);
    // The rows become 5, -3 and -6. Row 1 now shows -3.00.
    f.press(Side::land, kDeleteButton); // middle: the next layer moves up, selected
    EXPECT_EQ(list.list_index(), 1);
    EXPECT_EQ(f.txt(Side::land, 0).text(), "-3.00");
    // Row 2 is the last row, at -6.
    f.select(Side::land, 2);
    f.press(Side::land, kDeleteButton); // last: the selection moves up
    EXPECT_EQ(list.list_count(), 2u);
    EXPECT_EQ(list.list_index(), 1);
    // The first Delete leaves one row; the second empties the side.
    f.press(Side::land, kDeleteButton);
    f.press(Side::land, kDeleteButton); // the only one
    EXPECT_EQ(list.list_count(), 0u);
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(f.txt(Side::land, 0).text(), "0.00");
    EXPECT_FALSE(f.cmd(Side::land, kDeleteButton).enabled());
    EXPECT_FALSE(f.txt(Side::land, 0).enabled());
    // An empty side also stores zero method records.
    EXPECT_EQ(f.stored().dosou_riku[0].unit_w[0], 0.0);
    // The zeroed land method record reads back as the Given option.
    EXPECT_EQ(f.data.dosou_dat.dosou_hoho[0].hoho_sw, SideResistanceOption::Given);
}

// Method option 1 is Kh = 1500 N. Its box 7 holds N, and the layer's k_h is computed from N.
TEST(SoilScreenEdit, BoxSevenStoresNAnd1500NUnrounded) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    f.data.dosou_dat.dosou_riku[0] = layer(3, 18, 20, 0, 1);
    f.show();
    f.type(Side::land, 7, "12");
    const DosouRec& r = f.stored().dosou_riku[0];
    EXPECT_EQ(r.n_val[1], 12.0);
    // 12 × 1500 gives 18000. The row shows N and dashes in the constant column.
    EXPECT_EQ(r.kh_val[1], 18000.0);
    EXPECT_EQ(f.lst(Side::land).list(0).substr(kLineWidth - 28), "        12.0        --------");

    f.type(Side::land, 7, "2.3");
    // 2.3 × 1500 is stored exactly as computed, not as a rounded text value.
    EXPECT_EQ(f.stored().dosou_riku[0].kh_val[1], 1500.0 * 2.3);
    EXPECT_EQ(f.txt(Side::land, 7).text(), "2.3");
    // An N value beyond what the box holds (its 1500-fold beyond the range
    // of a double) is refused: the layer keeps its N and k_h.
    f.type(Side::land, 7, "2E305");
    EXPECT_EQ(f.stored().dosou_riku[0].n_val[1], 2.3);
    // This reads the live data without storing. The refusal's restoring set_text has already run
    // the change handler with the old text.
    EXPECT_EQ(f.data.dosou_dat.dosou_riku[0].kh_val[1], 1500.0 * 2.3);
    EXPECT_EQ(f.txt(Side::land, 7).text(), "2.3");
}

// A value no layer can have is refused when its box is left, with the range
// the calculation input holds the item to; the layer keeps its own value.
TEST(SoilScreenEdit, ValuesNoLayerCanHaveAreRefusedAndTheLayerKeepsItsOwn) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    f.data.dosou_dat.dosou_riku[0] = layer(3, 18, 20);
    f.data.dosou_dat.dosou_umi[0] = layer(-8, 17, 19, 1);
    f.show();
    // Reads the stored record of the case's side: wet weight, saturated weight and the three soil
    // values.
    auto values = [&f](Side side) {
        const DosouRec& r = side == Side::land ? f.stored().dosou_riku[0] : f.stored().dosou_umi[0];
        return std::vector<double>{r.unit_w[0], r.unit_w[1], r.soil_val[0], r.soil_val[1],
                                   r.soil_val[2]};
    };
    const struct {
        Side side;
        int box;
        const char* typed;
        const char* range;
    } cases[] = {
        {Side::land, 1, "-18", "0 以上 30 以下"},   {Side::land, 2, "－２０", "0 以上 30 以下"},
        {Side::sea, 1, "200", "0 以上 30 以下"}, // 200 typed for 20.0
        {Side::land, 2, "30.01", "0 以上 30 以下"}, {Side::land, 3, "80", "0 以上 50 以下"},
        {Side::land, 3, "-30", "0 以上 50 以下"},   {Side::sea, 4, "-10", "0 以上 1000 以下"},
        {Side::sea, 4, "5000", "0 以上 1000 以下"}, {Side::sea, 5, "-1.5", "0 以上 50 以下"},
        {Side::land, 1, "10001", "0 以上 30 以下"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.page(c.side);
        const std::vector<double> before = values(c.side);
        // Each refusal adds exactly one note, through the form's refusal report.
        const std::size_t notes = f.boxes.notes().size();
        f.type(c.side, c.box, c.typed);
        EXPECT_EQ(values(c.side), before);
        ASSERT_EQ(f.boxes.notes().size(), notes + 1);
        const std::string note = f.boxes.notes().back();
        // The message quotes the text as typed, not as folded or masked.
        EXPECT_NE(note.find(std::string("」に入力された「") + c.typed + "」は入力できる範囲に"),
                  std::string::npos)
            << note;
        EXPECT_NE(note.find(c.range), std::string::npos) << note;
    }
    // The bounds that belong to the range are taken.
    f.page(Side::land);
    f.type(Side::land, 3, "0");
    f.type(Side::land, 1, "0");
    EXPECT_EQ(f.stored().dosou_riku[0].soil_val[0], 0.0);
    EXPECT_EQ(f.stored().dosou_riku[0].unit_w[0], 0.0);
    f.type(Side::land, 3, "50");
    f.type(Side::land, 2, "30");
    EXPECT_EQ(f.stored().dosou_riku[0].soil_val[0], 50.0);
    EXPECT_EQ(f.stored().dosou_riku[0].unit_w[1], 30.0);
}

TEST(SoilScreenEdit, SideBoxTenOnALaterLineShowsOnLineZeroOnEitherSide) {
    for (Side side : kSides) {
        SoilFixture f;
        // C-type keeps one method record per side rather than per layer.
        f.data.sekkei_dat.neire_sw = EmbedmentMethod::CType; // C-type: one method per side
        f.data.sekkei_dat.kanseiji_sw = CheckBox::Checked;
        f.data.sekkei_dat.sekouji_sw = CheckBox::Checked;
        f.data.dosou_dat = DosouData{};
        for (int i = 0; i < 5; ++i) {
            f.data.dosou_dat.dosou_riku[i] = layer(-2.0 * i, 18, 20);
            f.data.dosou_dat.dosou_umi[i] = layer(-3.0 * i, 18, 20);
        }
        f.data.dosou_dat.dosou_hoho[0].hoho_n[0] = 4.0;
        f.data.dosou_dat.dosou_hoho[1].hoho_n[0] = 4.0;
        f.show(side);
        // Row 3 is selected, but the per-side constant is shown only on row 0.
        f.select(side, 3);
        f.type(side, 10, "500");
        const std::string line3 = f.lst(side).list(3);
        const std::string line0 = f.lst(side).list(0);
        EXPECT_EQ(line0.substr(kLineWidth - 28), "        ----           500.0");
        EXPECT_EQ(line3.substr(kLineWidth - 28), "        ----        --------");
        const DosouHohoRec& h = f.stored().dosou_hoho[side == Side::land ? 0 : 1];
        // Typing the constant sets hoho_k[0] and clears the record's hoho_n[0] from 4 to 0.
        EXPECT_EQ(h.hoho_k[0], 500.0);
        EXPECT_EQ(h.hoho_n[0], 0.0);
        // The other side is untouched.
        EXPECT_EQ(f.data.dosou_dat.dosou_hoho[side == Side::land ? 1 : 0].hoho_n[0], 4.0);
    }
}

TEST(SoilScreenEdit, ClayKeepsTheFrictionAngleInRowAndBox) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    f.data.dosou_dat.dosou_riku[0] = layer(3, 18, 20);
    f.show();
    // Choosing clay disables the friction box but keeps its 30 in the record and in the box.
    f.choose(Side::land, kClayOption);
    EXPECT_TRUE(f.txt(Side::land, 4).enabled());
    EXPECT_FALSE(f.txt(Side::land, 3).enabled());
    EXPECT_EQ(f.txt(Side::land, 3).text(), "30.0");
    const DosouRec& r = f.stored().dosou_riku[0];
    EXPECT_EQ(r.soil_sw, SoilKind::Clay);
    EXPECT_EQ(r.soil_val[0], 30.0);
    // Columns 39 to 50 of the row hold the friction angle, shown as dashes for clay.
    EXPECT_EQ(f.lst(Side::land).list(0).substr(39, 12), "        ----");
}

TEST(SoilScreenEdit, StoredDigitsSurviveLoadSelectionAndStoreAndAddCopiesWhatTheBoxShows) {
    SoilFixture f;
    f.data.dosou_dat = DosouData{};
    DosouRec top = layer(12.3456, 18, 20);
    top.kh_val[0] = 987.654;
    f.data.dosou_dat.dosou_riku[0] = top;
    f.data.dosou_dat.dosou_riku[1] = layer(-4, 18, 20);
    f.data.dosou_dat.dosou_hoho[0].hoho_k[0] = 1234.56;
    f.data.dosou_dat.dosou_hoho[0].hoho_n[2] = 12.345;
    f.show();
    // The boxes round for display: 12.3456 shows as 12.35 and 987.654 as 987.7.
    EXPECT_EQ(f.txt(Side::land, 0).text(), "12.35");
    EXPECT_EQ(f.txt(Side::land, 6).text(), "987.7");
    // Moving the selection away and back stores nothing from the boxes, so the full digits
    // survive.
    f.select(Side::land, 1);
    f.select(Side::land, 0);
    // The copy is appended after the last row, so it becomes record 2 and takes the rounded texts
    // 12.35 and 987.7.
    f.press(Side::land, kAddButton); // a copy of the top layer as its boxes show it
    const DosouData& s = f.stored();
    EXPECT_EQ(s.dosou_riku[0].top_lvl, 12.3456);
    EXPECT_EQ(s.dosou_riku[0].kh_val[0], 987.654);
    EXPECT_EQ(s.dosou_riku[2].top_lvl, 12.35);
    EXPECT_EQ(s.dosou_riku[2].kh_val[0], 987.7);
    // A side with layers keeps its method record as it was.
    EXPECT_EQ(s.dosou_hoho[0].hoho_k[0], 1234.56);
    EXPECT_EQ(s.dosou_hoho[0].hoho_n[2], 12.345);
}

TEST(SoilScreenEdit, TheLandHintShowsOnTheNBoxesAndLeavingClearsIt) {
    SoilFixture f;
    f.data.sekkei_dat.neire_sw = EmbedmentMethod::Chang;
    f.data.dosou_dat = DosouData{};
    // Method option 2 selects box 8 for the N value.
    f.data.dosou_dat.dosou_riku[0] = layer(3, 18, 20, 0, 2);
    f.data.dosou_dat.dosou_umi[0] = layer(3, 18, 20, 0, 2);
    f.show();
    ui::StatusBar& bar = f.window->stv_gm;
    ASSERT_TRUE(f.window->form.set_focus(&f.txt(Side::land, 8)));
    EXPECT_EQ(bar.panel_text(1), kNValueHint);
    // The whole text, "8.0", is selected on entry.
    EXPECT_EQ(f.txt(Side::land, 8).sel_length(), 3u); // "8.0", ready to be typed over
    f.window->form.set_focus(&f.txt(Side::land, 3));
    EXPECT_EQ(bar.panel_text(1), "");
    // Moving between land boxes clears a panel text set in the meantime. The sea boxes below leave
    // it alone.
    bar.set_panel_text(1, "x");
    f.window->form.set_focus(&f.txt(Side::land, 0));
    EXPECT_EQ(bar.panel_text(1), "");
    f.page(Side::sea);
    bar.set_panel_text(1, "x");
    f.window->form.set_focus(&f.txt(Side::sea, 8));
    f.window->form.set_focus(&f.txt(Side::sea, 0));
    EXPECT_EQ(bar.panel_text(1), "x");
}

} // namespace
} // namespace wtn::soil::test
