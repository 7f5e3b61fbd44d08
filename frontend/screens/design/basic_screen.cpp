/*
 * Builds the two pages of the basic design screen, conditions on w_.fra_sgm[0][0] and heights on
 * w_.fra_sgm[0][1], and moves values between their controls and w_.data.sekkei_dat. set_sekkei_jk
 * fills the controls from the data and put_sekkei_jk stores them back. Both need the pages built
 * first, which the constructor does. The click handlers and the enable_ helpers keep inputs and
 * the window's menus enabled to match the completed and construction check boxes, the design
 * standard and the embedment method. enable_levels_of_studies also reads the construction wave
 * switches in w_.data.sekouji_dat.
 */
#include "basic_screen.h"

#include "cal_file_keys.h"
#include "input_items.h"
#include "item_captions.h"
#include "number_mask.h"
#include "number_text.h"
#include "padded_text.h"
#include "screen_builder.h"
#include "screen_codes.h"
#include "wall_codes.h"

namespace wtn::design {
namespace {

// The five embedment methods sit on opt_gm1[2] to opt_gm1[6].
constexpr int kNeireMethods = 5;
// Method k is opt_gm1[kFirstMethodOption + k]: method 0 is opt_gm1[2] and method 4 is opt_gm1[6].
constexpr int kFirstMethodOption = 2;
// The tide name box takes at most this many typed characters, though set_sekkei_jk fills it with
// the name fixed to kTideNameLength.
constexpr int kTideNameMaxTyped = 8;
constexpr const char* kLevelMask = "###0.00";
constexpr const char* kAngleMask = "###0.0";

// Captions in method order, so kMethodCaptions[k] labels opt_gm1[2 + k].
constexpr const char* kMethodCaptions[kNeireMethods] = {
    "ﾁｬﾝの方式", "ﾁｬﾝの方式（多層地盤）", "Ｃ型地盤", "Ｃ型地盤（多層地盤）", "Ｓ型地盤"};

// A tide level counts as used at construction when either its study switch or its drawing switch
// is checked.
bool level_used_by_construction(const SekoujiData& w, int level) {
    return box_checked(w.tide_kentou_sw[level]) || box_checked(w.tide_sakuzu_sw[level]);
}

} // namespace

// Each entry holds the address of a txt_gm2 slot, a file key, an item number and a caption. The
// slots' addresses exist before the boxes are built, so build_heights_page can find a box's entry
// by address. Slots 4 and 10 have no entry and get the plain level style.
BasicScreen::BasicScreen(mainwin::MainWindow& window)
    : w_(window), level_boxes_{{
                      {&txt_gm2[0], kAddedConditionsKey, 1, kTjkn1Captions[0]},
                      {&txt_gm2[1], kConditionsKey, 1, kJokenCaptions[0]},
                      {&txt_gm2[2], kConditionsKey, 2, kJokenCaptions[1]},
                      {&txt_gm2[3], kAddedConditionsKey, 2, kTjkn1Captions[1]},
                      {&txt_gm2[5], kConditionsKey, 4, kJokenCaptions[3]},
                      {&txt_gm2[6], kAddedConditionsKey, 3, kTjkn1Captions[2]},
                      {&txt_gm2[7], kAddedConditionsKey, 4, kTjkn1Captions[3]},
                      {&txt_gm2[8], kConditionsKey, 6, kJokenCaptions[5]},
                      {&txt_gm2[9], kAddedConditionsKey, 10, kTjkn1Captions[9]},
                      {&txt_gm2[11], kConditionsKey, 7, kJokenCaptions[6]},
                      {&txt_gm2[12], kConditionsKey, 8, kJokenCaptions[7]},
                  }} {
    build_conditions_page(*w_.fra_sgm[0][0]);
    build_heights_page(*w_.fra_sgm[0][1]);
}

void BasicScreen::build_conditions_page(ui::Frame& page) {
    lbl_gm1[0] = &add_label(page, "lbl_gm1", 0, {240, 280, 1200, 300}, "業務名称");
    // The title box spans x 1560 to 8160 beside its label.
    txt_gm1[0] = &page.add<ui::TextBox>("txt_gm1", 0, ui::Rect{1560, 240, 6600, kBoxHeight});
    // The project file keeps 36 characters of the title: the box takes no more.
    txt_gm1[0]->max_length = kTitleLength;
    txt_gm1[0]->select_on_focus = true;
    lbl_gm1[1] = &add_label(page, "lbl_gm1", 1, {240, 640, 3000, 300}, "水の単位体積重量（kN/m3）");
    // The water weight box reads the leading number of its text, is formatted with kLevelMask, and
    // takes its range from the water_weight item of kJokenItems.
    txt_gm1[1] = &add_number_box(page, "txt_gm1", 1, 3300, 600,
                                 taking(leading_number_style(kLevelMask),
                                        range_of(kJokenItems, &DesignConditions::water_weight)));

    fra_gm1[0] = &add_frame(page, "fra_gm1", 0, {240, 1080, 3600, 1020}, "設計基準");
    opt_gm1[0] = &add_option(*fra_gm1[0], "opt_gm1", 0, {240, 300, 3000, 300}, "港湾基準");
    opt_gm1[1] = &add_option(*fra_gm1[0], "opt_gm1", 1, {240, 660, 3000, 300}, "漁港基準");
    // The five method options step down by kRowStep from y 300 inside this frame.
    fra_gm1[1] = &add_frame(page, "fra_gm1", 1, {240, 2220, 3600, 2160}, "根入れ部の計算方法");
    for (int k = 0; k < kNeireMethods; ++k) {
        opt_gm1[kFirstMethodOption + k] =
            &add_option(*fra_gm1[1], "opt_gm1", kFirstMethodOption + k,
                        {240, 300 + k * kRowStep, 3120, 300}, kMethodCaptions[k]);
    }

    fra_gm1[2] = &add_frame(page, "fra_gm1", 2, {4080, 1080, 3600, 1020}, "完成時・施工時検討");
    chk_gm1[0] = &add_check(*fra_gm1[2], "chk_gm1", 0, {240, 300, 3000, 300}, "完成時の検討");
    chk_gm1[1] = &add_check(*fra_gm1[2], "chk_gm1", 1, {240, 660, 3000, 300}, "施工時の検討");
    fra_gm1[3] = &add_frame(page, "fra_gm1", 3, {4080, 2220, 3600, 2160}, "断面の決定方法");
    fra_gm1[4] = &add_frame(*fra_gm1[3], "fra_gm1", 4, {120, 300, 3360, 780}, "応力度");
    // The options pair up: 7 and 8 for stress, 9 and 10 for displacement, 11 and 12 for the hidden
    // switch. select_pair and code_when_on use the first of each pair as the "on" side.
    opt_gm1[7] = &add_option(*fra_gm1[4], "opt_gm1", 7, {240, 320, 1440, 300}, "決定する");
    opt_gm1[8] = &add_option(*fra_gm1[4], "opt_gm1", 8, {1800, 320, 1440, 300}, "決定しない");
    fra_gm1[5] = &add_frame(*fra_gm1[3], "fra_gm1", 5, {120, 1200, 3360, 780}, "変位量");
    opt_gm1[9] = &add_option(*fra_gm1[5], "opt_gm1", 9, {240, 320, 1440, 300}, "決定する");
    opt_gm1[10] = &add_option(*fra_gm1[5], "opt_gm1", 10, {1800, 320, 1440, 300}, "決定しない");
    // The virtual-seabed reaction always decides nothing: its frame stays
    // hidden and the switch passes through the screen unchanged.
    fra_gm1[6] = &add_frame(page, "fra_gm1", 6, {4080, 4500, 3600, 780}, "仮想海底面反力");
    opt_gm1[11] = &add_option(*fra_gm1[6], "opt_gm1", 11, {240, 320, 1440, 300}, "決定する");
    opt_gm1[12] = &add_option(*fra_gm1[6], "opt_gm1", 12, {1800, 320, 1440, 300}, "決定しない");
    fra_gm1[6]->set_visible(false);
    fra_gm1[6]->set_enabled(false);

    // The friction boxes form a grid: rows normal (y 660) and seismic (y 1020), columns active (x
    // 1020) and passive (x 2220). They fill txt_gm1[2] to txt_gm1[5].
    fra_gm1[7] = &add_frame(page, "fra_gm1", 7, {7920, 1080, 3420, 1440}, "δ：壁面摩擦角(度)");
    lbl_gm1[4] = &add_label(*fra_gm1[7], "lbl_gm1", 4, {1020, 300, 1100, 300}, "主働側");
    lbl_gm1[5] = &add_label(*fra_gm1[7], "lbl_gm1", 5, {2220, 300, 1100, 300}, "受働側");
    lbl_gm1[2] = &add_label(*fra_gm1[7], "lbl_gm1", 2, {120, 700, 840, 300}, "常  時");
    txt_gm1[2] = &add_number_box(*fra_gm1[7], "txt_gm1", 2, 1020, 660,
                                 taking(leading_number_style(kAngleMask),
                                        range_of(kAdd1Items, &WallFriction::normal_active),
                                        kAdd1Captions[0]));
    txt_gm1[3] = &add_number_box(*fra_gm1[7], "txt_gm1", 3, 2220, 660,
                                 taking(leading_number_style(kAngleMask),
                                        range_of(kAdd1Items, &WallFriction::normal_passive),
                                        kAdd1Captions[1]));
    lbl_gm1[3] = &add_label(*fra_gm1[7], "lbl_gm1", 3, {120, 1060, 840, 300}, "地震時");
    txt_gm1[4] = &add_number_box(*fra_gm1[7], "txt_gm1", 4, 1020, 1020,
                                 taking(leading_number_style(kAngleMask),
                                        range_of(kAdd1Items, &WallFriction::seismic_active),
                                        kAdd1Captions[2]));
    txt_gm1[5] = &add_number_box(*fra_gm1[7], "txt_gm1", 5, 2220, 1020,
                                 taking(leading_number_style(kAngleMask),
                                        range_of(kAdd1Items, &WallFriction::seismic_passive),
                                        kAdd1Captions[3]));

    // Handlers are set only after every check and option exists, because these loops index all 2
    // and all 13 slots; each lambda captures its own index.
    for (int i = 0; i < 2; ++i)
        chk_gm1[i]->on_click = [this, i] { chk_gm1_Click(i); };
    for (int i = 0; i < 13; ++i)
        opt_gm1[i]->on_click = [this, i] { opt_gm1_Click(i); };
}

void BasicScreen::build_heights_page(ui::Frame& page) {
    // Levels are formatted only when their text reads as a number.
    const ui::NumberBoxStyle level = taking(text_as_typed_style(kLevelMask), kSiteLevel);
    // A level box weighed against the related boxes of the page.
    const auto weighed = [this, &level](int index) {
        // Linear search by slot address. For example, index 5 matches the entry for &txt_gm2[5],
        // the fifth entry (k = 4).
        for (std::size_t k = 0; k < level_boxes_.size(); ++k)
            if (level_boxes_[k].box == &txt_gm2[static_cast<std::size_t>(index)])
                return weighed_with(level, level_boxes_, k);
        // No entry, as for slots 4 and 10: the box gets the base style unchanged.
        return level;
    };
    fra_gm2[0] = &add_frame(page, "fra_gm2", 0, {240, 240, 4200, 2160}, "設計潮位（m）");
    const char* tide_captions[] = {"Ｈ．Ｈ．Ｗ．Ｌ．", "Ｈ．Ｗ．Ｌ．", "Ｌ．Ｗ．Ｌ．", "任意潮位",
                                   "任意潮位の名称"};
    for (int i = 0; i < 5; ++i) {
        const int top = 300 + i * kRowStep;
        lbl_gm2[i] =
            &add_label(*fra_gm2[0], "lbl_gm2", i, {240, top + 40, 2400, 300}, tide_captions[i]);
        // Rows 0 to 3 are number boxes. Row 4 is the tide name, a plain text box.
        if (i < 4) {
            txt_gm2[i] = &add_number_box(*fra_gm2[0], "txt_gm2", i, 2760, top, weighed(i));
        } else {
            txt_gm2[4] = &fra_gm2[0]->add<ui::TextBox>("txt_gm2", 4,
                                                       ui::Rect{2760, top, kBoxWidth, kBoxHeight});
            txt_gm2[4]->max_length = kTideNameMaxTyped;
            txt_gm2[4]->select_on_focus = true;
        }
    }

    fra_gm2[1] = &add_frame(page, "fra_gm2", 1, {240, 2580, 4200, 1440}, "残留水位（m）");
    opt_gm2[0] =
        &add_option(*fra_gm2[1], "opt_gm2", 0, {240, 300, 3600, 300}, "2/3（H.W.L-L.W.L）+L.W.L");
    opt_gm2[1] =
        &add_option(*fra_gm2[1], "opt_gm2", 1, {240, 660, 3600, 300}, "1.0（H.W.L-L.W.L）+L.W.L");
    opt_gm2[2] = &add_option(*fra_gm2[1], "opt_gm2", 2, {240, 1020, 2400, 300}, "入力値を使用");
    // This box holds the given residual level, which set_sekkei_jk and put_sekkei_jk map to
    // tide_lvl[4].
    txt_gm2[5] = &add_number_box(*fra_gm2[1], "txt_gm2", 5, 2760, 1000, weighed(5));

    fra_gm2[2] = &add_frame(page, "fra_gm2", 2, {4800, 240, 3300, 1020}, "天端高（m）");
    lbl_gm2[5] = &add_label(*fra_gm2[2], "lbl_gm2", 5, {240, 340, 1500, 300}, "上部工");
    txt_gm2[6] = &add_number_box(*fra_gm2[2], "txt_gm2", 6, 1920, 300, weighed(6));
    lbl_gm2[6] = &add_label(*fra_gm2[2], "lbl_gm2", 6, {240, 700, 1500, 300}, "矢板");
    txt_gm2[7] = &add_number_box(*fra_gm2[2], "txt_gm2", 7, 1920, 660, weighed(7));

    fra_gm2[3] = &add_frame(page, "fra_gm2", 3, {4800, 1380, 3300, 1020}, "設計海底面高（m）");
    lbl_gm2[7] = &add_label(*fra_gm2[3], "lbl_gm2", 7, {240, 340, 1500, 300}, "完成時");
    txt_gm2[8] = &add_number_box(*fra_gm2[3], "txt_gm2", 8, 1920, 300, weighed(8));
    lbl_gm2[8] = &add_label(*fra_gm2[3], "lbl_gm2", 8, {240, 700, 1500, 300}, "施工時");
    txt_gm2[9] = &add_number_box(*fra_gm2[3], "txt_gm2", 9, 1920, 660, weighed(9));

    const char* level_captions[] = {"粘着基準高（m）", "矢板の根入れ高（m）",
                                    "最終土層の下限高（m）"};
    // Rows k = 0 to 2 make labels lbl_gm2[9..11] and boxes txt_gm2[10..12], so label and box
    // indices differ by one here.
    for (int k = 0; k < 3; ++k) {
        const int top = 2640 + k * kRowStep;
        lbl_gm2[9 + k] =
            &add_label(page, "lbl_gm2", 9 + k, {4800, top + 40, 2760, 300}, level_captions[k]);
        txt_gm2[10 + k] = &add_number_box(page, "txt_gm2", 10 + k, 7620, top, weighed(10 + k));
    }

    for (int i = 0; i < 3; ++i)
        opt_gm2[i]->on_click = [this, i] { opt_gm2_Click(i); };
}

bool BasicScreen::completed_checked() const {
    return chk_gm1[0]->value() == ui::CheckBox::kChecked;
}

bool BasicScreen::construction_checked() const {
    return chk_gm1[1]->value() == ui::CheckBox::kChecked;
}

// Switches the whole friction frame, its four boxes txt_gm1[2..5], and labels lbl_gm1[2..5]; the
// column headings lbl_gm1[4] and [5] are included.
void BasicScreen::enable_completed_inputs(bool on) {
    fra_gm1[7]->set_enabled(on);
    for (int i = 2; i <= 5; ++i) {
        lbl_gm1[i]->set_enabled(on);
        txt_gm1[i]->set_enabled(on);
    }
}

// The level inputs: all off, then those of the completed state, then the
// levels the construction stage studies or draws.
void BasicScreen::enable_levels_of_studies() {
    // Tide labels 0 to 4 and boxes 0 to 5 start disabled, so a level stays on only when a later
    // branch turns it back on.
    for (int i = 0; i <= 4; ++i)
        lbl_gm2[i]->set_enabled(false);
    for (int i = 0; i <= 5; ++i)
        txt_gm2[i]->set_enabled(false);
    fra_gm2[1]->set_enabled(false);
    for (ui::OptionButton* o : opt_gm2)
        o->set_enabled(false);
    // The completed state enables only rows 1 and 2, plus the residual frame, its options and box
    // 5. set_sekkei_jk later narrows box 5 to the Given rule.
    if (completed_checked()) {
        for (int i : {1, 2}) {
            lbl_gm2[i]->set_enabled(true);
            txt_gm2[i]->set_enabled(true);
        }
        txt_gm2[5]->set_enabled(true);
        fra_gm2[1]->set_enabled(true);
        for (ui::OptionButton* o : opt_gm2)
            o->set_enabled(true);
    }
    if (construction_checked()) {
        const SekoujiData& waves = w_.data.sekouji_dat;
        // Construction enables only the levels switched on in sekouji_dat. Level 3 also enables
        // the tide name in row 4.
        for (int i = 0; i < kStudiedTideLevels; ++i) {
            if (!level_used_by_construction(waves, i)) continue;
            lbl_gm2[i]->set_enabled(true);
            txt_gm2[i]->set_enabled(true);
            if (i == 3) {
                lbl_gm2[4]->set_enabled(true);
                txt_gm2[4]->set_enabled(true);
            }
        }
    }
}

void BasicScreen::enable_embedment_level() {
    // The multi-layer variants are methods 1 and 3, that is opt_gm1[3] and opt_gm1[5]. lbl_gm2[10]
    // is the label of box txt_gm2[11].
    const bool multi_layer = opt_gm1[3]->value() || opt_gm1[5]->value();
    lbl_gm2[10]->set_enabled(multi_layer);
    txt_gm2[11]->set_enabled(multi_layer);
}

void BasicScreen::set_sekkei_jk() {
    const SekkeiData& s = w_.data.sekkei_dat;
    // The box shows the title as typed; the project file keeps it padded to
    // its width, and storing pads it again.
    txt_gm1[0]->set_text(
        std::string(without_padding(fixed_text(w_.data.data_title, kTitleLength))));

    // Port selects option 0. FisheryPort selects option 1 and disables methods 2 to 4
    // (opt_gm1[4..6]); they are not re-enabled here for Port. Any other value selects neither
    // option.
    const DesignStandard standard = s.std_sw;
    if (standard == DesignStandard::Port) {
        opt_gm1[0]->set_value(true);
    } else if (standard == DesignStandard::FisheryPort) {
        opt_gm1[1]->set_value(true);
        for (int i : {4, 5, 6})
            opt_gm1[i]->set_enabled(false);
    }
    // If button_of finds no option for neire_sw, no method is selected.
    if (ui::OptionButton* method =
            button_of(opt_gm1, s.neire_sw, kFirstMethodOption, kNeireMethods))
        method->set_value(true);

    // Any value other than Clear counts as checked.
    const bool completed = s.kanseiji_sw != CheckBox::Clear;
    set_check(*chk_gm1[0], completed);
    // Completed drives menus 1, 4 and 6; menu 6 is set again below when construction is checked.
    for (int i : {1, 4, 6}) {
        w_.opt_menu[i]->set_enabled(completed);
        w_.inp_menu[i]->set_enabled(completed);
    }
    w_.k_kekka->set_enabled(completed);
    enable_completed_inputs(completed);

    const bool construction = s.sekouji_sw != CheckBox::Clear;
    set_check(*chk_gm1[1], construction);
    w_.opt_menu[2]->set_enabled(construction);
    w_.inp_menu[2]->set_enabled(construction);
    w_.s_kekka->set_enabled(construction);
    // With construction checked, menu 6 and the superstructure crown row follow completed. Without
    // it they keep the state set above or their earlier state.
    if (construction) {
        w_.opt_menu[6]->set_enabled(completed);
        w_.inp_menu[6]->set_enabled(completed);
        lbl_gm2[5]->set_enabled(completed);
        txt_gm2[6]->set_enabled(completed);
    }

    select_pair(s.stress_sw, *opt_gm1[7], *opt_gm1[8]);
    select_pair(s.disp_sw, *opt_gm1[9], *opt_gm1[10]);
    select_pair(s.zevove_sw, *opt_gm1[11], *opt_gm1[12]);

    txt_gm1[2]->set_text(ui::format_mask(s.delta_jyo[0], kAngleMask));
    txt_gm1[3]->set_text(ui::format_mask(s.delta_jyo[1], kAngleMask));
    txt_gm1[4]->set_text(ui::format_mask(s.delta_jis[0], kAngleMask));
    txt_gm1[5]->set_text(ui::format_mask(s.delta_jis[1], kAngleMask));
    txt_gm1[1]->set_text(ui::format_mask(s.water_w, kLevelMask));
    for (int i = 0; i < 4; ++i)
        txt_gm2[i]->set_text(ui::format_mask(s.tide_lvl[i], kLevelMask));
    txt_gm2[4]->set_text(fixed_text(s.tide_name, kTideNameLength));

    // Runs after both check boxes are set, because it reads them back from the boxes.
    enable_levels_of_studies();

    // For a listed rule, this overrides the residual box state from enable_levels_of_studies: the
    // box is enabled only for Given.
    if (is_listed(s.rwl_sw)) {
        opt_gm2[static_cast<std::size_t>(screen_residual_switch(s.rwl_sw))]->set_value(true);
        txt_gm2[5]->set_enabled(s.rwl_sw == ResidualLevelRule::Given);
    }

    // The residual level text is filled whatever the rule, so it is on hand if Given is chosen
    // later.
    txt_gm2[5]->set_text(ui::format_mask(s.tide_lvl[4], kLevelMask));
    txt_gm2[6]->set_text(ui::format_mask(s.crown_jobu, kLevelMask));
    txt_gm2[7]->set_text(ui::format_mask(s.crown_yaita, kLevelMask));
    txt_gm2[8]->set_text(ui::format_mask(s.seabed_kansei, kLevelMask));
    txt_gm2[9]->set_text(ui::format_mask(s.seabed_sekou, kLevelMask));

    txt_gm2[8]->set_enabled(completed_checked());
    lbl_gm2[7]->set_enabled(completed_checked());
    txt_gm2[9]->set_enabled(construction_checked());
    lbl_gm2[8]->set_enabled(construction_checked());

    txt_gm2[10]->set_text(ui::format_mask(s.cohesion_lvl, kLevelMask));
    txt_gm2[11]->set_text(ui::format_mask(s.embed_lvl, kLevelMask));
    txt_gm2[12]->set_text(ui::format_mask(s.bottom_lvl, kLevelMask));

    // Comes last, because it reads the method option selected above.
    enable_embedment_level();
}

void BasicScreen::put_sekkei_jk() {
    SekkeiData& s = w_.data.sekkei_dat;
    // The title is stored fixed to kTitleLength.
    w_.data.data_title = fixed_text(txt_gm1[0]->text(), kTitleLength);
    // Only opt_gm1[0] is read; opt_gm1[1] does not affect std_sw.
    s.std_sw = code_when_on<DesignStandard>(*opt_gm1[0]);
    // The first checked method wins; with none checked, neire_sw keeps its previous value.
    for (int k = 0; k < kNeireMethods; ++k) {
        if (opt_gm1[kFirstMethodOption + k]->value()) {
            s.neire_sw = code_of_list_index<EmbedmentMethod>(k);
            break;
        }
    }
    s.kanseiji_sw = check_value(*chk_gm1[0]);
    // The result menus follow the stored switches as soon as they are put.
    w_.k_kekka->set_enabled(s.kanseiji_sw != CheckBox::Clear);
    s.sekouji_sw = check_value(*chk_gm1[1]);
    w_.s_kekka->set_enabled(s.sekouji_sw != CheckBox::Clear);
    s.stress_sw = code_when_on<YesNo>(*opt_gm1[7]);
    s.disp_sw = code_when_on<YesNo>(*opt_gm1[9]);
    s.zevove_sw = code_when_on<YesNo>(*opt_gm1[11]);

    s.delta_jyo[0] = ui::leading_number(txt_gm1[2]->text());
    s.delta_jyo[1] = ui::leading_number(txt_gm1[3]->text());
    s.delta_jis[0] = ui::leading_number(txt_gm1[4]->text());
    s.delta_jis[1] = ui::leading_number(txt_gm1[5]->text());
    s.water_w = ui::leading_number(txt_gm1[1]->text());

    for (int i = 0; i < 4; ++i)
        s.tide_lvl[i] = ui::leading_number(txt_gm2[i]->text());
    s.tide_name = fixed_text(txt_gm2[4]->text(), kTideNameLength);

    // With no residual option on, rwl_sw and tide_lvl[4] keep their old values. The given level is
    // stored only under the Given rule.
    for (int k = 0; k < 3; ++k) {
        if (!opt_gm2[k]->value()) continue;
        s.rwl_sw = residual_rule_from_screen(k);
        if (s.rwl_sw == ResidualLevelRule::Given)
            s.tide_lvl[4] = ui::leading_number(txt_gm2[5]->text());
        break;
    }

    s.crown_jobu = ui::leading_number(txt_gm2[6]->text());
    s.crown_yaita = ui::leading_number(txt_gm2[7]->text());
    s.seabed_kansei = ui::leading_number(txt_gm2[8]->text());
    s.seabed_sekou = ui::leading_number(txt_gm2[9]->text());
    s.cohesion_lvl = ui::leading_number(txt_gm2[10]->text());
    s.embed_lvl = ui::leading_number(txt_gm2[11]->text());
    s.bottom_lvl = ui::leading_number(txt_gm2[12]->text());
}

// Index 0 updates menus 1 and 4, and index 1 updates menu 2. Either click then re-applies menu 6
// and every dependent input. Here menu 6 follows completed whether or not construction is checked.
void BasicScreen::chk_gm1_Click(int index) {
    if (index == 0) {
        for (int i : {1, 4}) {
            w_.opt_menu[i]->set_enabled(completed_checked());
            w_.inp_menu[i]->set_enabled(completed_checked());
        }
    } else if (index == 1) {
        w_.opt_menu[2]->set_enabled(construction_checked());
        w_.inp_menu[2]->set_enabled(construction_checked());
    }
    w_.opt_menu[6]->set_enabled(completed_checked());
    w_.inp_menu[6]->set_enabled(completed_checked());
    enable_completed_inputs(completed_checked());

    enable_levels_of_studies();
    // Set after enable_levels_of_studies, which does not touch the crown row.
    lbl_gm2[5]->set_enabled(completed_checked());
    txt_gm2[6]->set_enabled(completed_checked());
    w_.k_kekka->set_enabled(completed_checked());
    w_.s_kekka->set_enabled(construction_checked());

    txt_gm2[8]->set_enabled(completed_checked());
    lbl_gm2[7]->set_enabled(completed_checked());
    txt_gm2[9]->set_enabled(construction_checked());
    lbl_gm2[8]->set_enabled(construction_checked());
}

void BasicScreen::opt_gm1_Click(int index) {
    // Port (0) enables methods 2 to 4 and FisheryPort (1) disables them. Any click then refreshes
    // the embedment row, since method options change it.
    if (index == 0 || index == 1) {
        for (int i : {4, 5, 6})
            opt_gm1[i]->set_enabled(index == 0);
    }
    enable_embedment_level();
}

void BasicScreen::opt_gm2_Click(int index) {
    // index is the option's screen position, which residual_rule_from_screen maps to a rule.
    txt_gm2[5]->set_enabled(residual_rule_from_screen(index) == ResidualLevelRule::Given);
}

} // namespace wtn::design
