// The controls of the sheet-pile screen, in tab order, in twips inside each
// page frame (11460 x 5760).
#include "input_items.h"
#include "item_captions.h"
#include "number_box.h"
#include "pile_screen_parts.h"
#include "sheet_pile_screen.h"

#include <optional>

namespace wtn::pile {
namespace {

// Every number box on these pages is 1100 twips wide except where a call gives its own rectangle.
constexpr int kBoxWidth = 1100;
constexpr int kOptionHeight = 270;
// Rows inside a frame stand 360 apart from `kFrameTitle`: box tops 300, 660 and 1020. The last
// ends at 1290, inside the 1380-high frames.
constexpr int kRowStep = 360;
constexpr int kFrameTitle = 300; // room for a frame's caption above its first row
// Columns of page 0.
constexpr int kColumn1 = 120;
// Columns end at 120 + 3360 = 3480, 3600 + 3840 = 7440 and 7560 + 3780 = 11340, each 120 before
// the next column or the page edge at 11460.
constexpr int kColumn2 = 3600;
constexpr int kColumn3 = 7560;
constexpr int kColumn1Width = 3360;
constexpr int kColumn2Width = 3840;
constexpr int kColumn3Width = 3780;
// Number boxes inside the frames of page 0 stand at this left.
constexpr int kBoxLeft = 2520;

// Status-bar hint shown on entering the modulus box and the hidden exponent box.
constexpr const char* kYoungHint =
    "0.0を指定すれば､指定した矢板のヤング係数を使用します｡ （鋼矢板/鋼管矢板 E=200.0 kN/mm2 "
    "PC矢板 E=34.3 kN/mm2）";
constexpr const char* kStressHint = "0.0を指定すれば､指定した材質の許容応力度を使用します｡";
// Used for the seismic and construction-stage stress boxes (k 1 and 2); the normal case uses
// `kStressHint`.
constexpr const char* kStressHint15 =
    "0.0を指定すれば､指定した材質の許容応力度を1.5倍した値を使用します｡";
// Shared by both reduction-rate boxes.
constexpr const char* kReductionHint =
    "追加矢板データの場合のみ、この値から腐食後の断面性能を計算します｡";

// Adds the label under name and index and returns a reference, whose address the screen keeps in
// its control arrays.
ui::Label& label(ui::Container& c, const std::string& name, int index, ui::Rect r,
                 const std::string& caption) {
    ui::Label& l = c.add<ui::Label>(name, index, r);
    l.set_caption(caption);
    return l;
}

ui::OptionButton& option(ui::Container& c, const std::string& name, int index, ui::Rect r,
                         const std::string& caption) {
    ui::OptionButton& o = c.add<ui::OptionButton>(name, index, r);
    o.set_caption(caption);
    return o;
}

ui::Frame& frame(ui::Container& c, const std::string& name, int index, ui::Rect r,
                 const std::string& caption) {
    ui::Frame& f = c.add<ui::Frame>(name, index, r);
    f.set_caption(caption);
    return f;
}

// The values the boxes of the items of the calculation input take, in the
// order of the cases (normal, seismic, construction stage), of the reductions
// (sea water, seabed mud) and of the steel pipe's boxes.
constexpr ItemRange kDisplacementRanges[3] = {
    range_of(kJokenItems, &DesignConditions::allow_disp_normal),
    range_of(kJokenItems, &DesignConditions::allow_disp_seismic),
    range_of(kTjkn1Items, &AddedConditions::allow_disp_construction)};
constexpr ItemRange kStressRanges[3] = {
    range_of(kTjkn1Items, &AddedConditions::allow_stress_normal),
    range_of(kTjkn1Items, &AddedConditions::allow_stress_seismic),
    range_of(kTjkn1Items, &AddedConditions::allow_stress_construction)};
// Index 0 is the sea-water reduction (box 8), index 1 the seabed-mud reduction (box 9).
constexpr ItemRange kReductionRanges[2] = {
    range_of(kFsyokTailItems, &CorrosionData::reduction_sea_water),
    range_of(kFsyokTailItems, &CorrosionData::reduction_seabed_mud)};
// The captions of the boxes that share their row labels ("常時", "海中部").
constexpr ItemCaption kDisplacementCaptions[3] = {kJokenCaptions[13], kJokenCaptions[14],
                                                  kTjkn1Captions[5]};
// Index k matches `cases[k]` and box 5 + k.
constexpr ItemCaption kStressCaptions[3] = {kTjkn1Captions[6], kTjkn1Captions[7],
                                            kTjkn1Captions[8]};
constexpr ItemCaption kReductionCaptions[2] = {kFsyokTailCaptions[3], kFsyokTailCaptions[4]};
// Index k is `txt_gm9[k]`: outer diameter, thickness, effective joint spacing.
constexpr ItemRange kSteelPipeRanges[3] = {range_of(kKokanItems, &SteelPipeRow::diameter),
                                           range_of(kKokanItems, &SteelPipeRow::thickness),
                                           range_of(kKokanItems, &SteelPipeRow::joint)};

// A number box of the screen: its mask, its typing limit, the values it
// takes, its status-bar hint on entry (entry_hint: whether entering sets the
// panel at all), the panel emptied on leaving and, for a box whose label
// others share, the caption its refusals give it.
ui::TextBox& number_box(ui::Container& c, const std::string& name, int index, ui::Rect r,
                        ui::StatusBar& status, const std::string& mask, std::size_t max_length,
                        const std::optional<ItemRange>& range, bool entry_hint = false,
                        const std::string& hint = "", const ItemCaption& caption = kNoCaption) {
    ui::TextBox& box = c.add<ui::TextBox>(name, index, r);
    // An entry hint with empty text means entering clears the panel; with non-empty text the style
    // shows it instead, and with `entry_hint` false entering leaves the panel as it was.
    if (entry_hint && hint.empty()) box.on_got_focus = [&status] { status.set_panel_text(1, ""); };
    // Leaving any box made here empties the hint panel, whatever its entry behaviour.
    box.on_lost_focus = [&status] { status.set_panel_text(1, ""); };
    ui::NumberBoxStyle style;
    style.mask = mask;
    style.source = ui::MaskSource::TextAsTyped;
    style.max_length = max_length;
    style.status = &status;
    // The hint reaches the style only when `entry_hint` is set, so a hint passed with it false is
    // dropped.
    style.hint = entry_hint ? hint : "";
    style.range = range;
    style.caption = caption_utf8(caption);
    ui::make_number_box(box, style);
    return box;
}

} // namespace

void SheetPileScreen::build_basic_page(ui::Frame& page) {
    ui::StatusBar& status = w.stv_gm;
    // Column 1: type, U-type variant, grade.
    fra_gm8[0] = &frame(page, "fra_gm8", 0, {kColumn1, 60, kColumn1Width, 2430}, "矢板形式");
    // `kinds[i]` is the caption of `opt_gm8[i]`, options 0–6 stacked 300 apart from the frame's
    // title.
    const char* kinds[7] = {"Ｕ型矢板",         "Z型矢板",  "矢板任意指定",    "鋼管矢板指定",
                            "ＰＣ矢板［塩対］", "ＰＣ矢板", "ＰＣ矢板任意指定"};
    for (int i = 0; i < 7; ++i) {
        opt_gm8[i] =
            &option(*fra_gm8[0], "opt_gm8", i,
                    {240, kFrameTitle + i * 300, kColumn1Width - 360, kOptionHeight}, kinds[i]);
    }
    // The U-type variants are options 7, 8 and 13; 13 stands third although it is numbered last.
    fra_gm8[2] = &frame(page, "fra_gm8", 2, {kColumn1, 2580, kColumn1Width, 1230}, "Ｕ型矢板 ");
    opt_gm8[7] = &option(*fra_gm8[2], "opt_gm8", 7, {240, 300, 3000, kOptionHeight},
                         "改良型［添え字Ａ、Ｌがつく］");
    opt_gm8[8] = &option(*fra_gm8[2], "opt_gm8", 8, {240, 600, 3000, kOptionHeight}, "一般型");
    opt_gm8[13] = &option(*fra_gm8[2], "opt_gm8", 13, {240, 900, 3000, kOptionHeight}, "広幅型");
    // Grade options 9 and 10 at tops 300 and 600 fit the 930-high frame.
    fra_gm8[3] = &frame(page, "fra_gm8", 3, {kColumn1, 3960, kColumn1Width, 930}, "材質");
    opt_gm8[9] = &option(*fra_gm8[3], "opt_gm8", 9, {240, 300, 3000, kOptionHeight},
                         "ＳＹ２９５、ＳＫＹ４００");
    opt_gm8[10] = &option(*fra_gm8[3], "opt_gm8", 10, {240, 600, 3000, kOptionHeight},
                          "ＳＹ３９０、ＳＫＹ４９０");

    // Column 2: Young's modulus, allowable displacements and stresses, joint efficiencies.
    fra_gm8[5] = &frame(page, "fra_gm8", 5, {kColumn2, 60, kColumn2Width, 480}, "");
    lbl_gm8[1] =
        &label(*fra_gm8[5], "lbl_gm8", 1, {120, 150, 2280, kLabelHeight}, "ヤング係数（kN/mm2）");
    // The box holds the whole modulus in kN/mm2 (the power of ten is 0 after
    // every save), so it takes the modulus's range.
    txt_gm8[0] = &number_box(*fra_gm8[5], "txt_gm8", 0, {kBoxLeft, 90, kBoxWidth, kBoxHeight},
                             status, "###0.0", 10, kYoungModulus, true, kYoungHint);
    // Displacement frame 1 and stress frame 4 stand 1500 apart, each 1380 high.
    fra_gm8[1] = &frame(page, "fra_gm8", 1, {kColumn2, 660, kColumn2Width, 1380},
                        "矢板頭部の許容変位量（cm）");
    fra_gm8[4] = &frame(page, "fra_gm8", 4, {kColumn2, 2160, kColumn2Width, 1380},
                        "矢板の許容応力度（N/mm2）");
    const char* cases[3] = {"常時", "地震時", "施工時"};
    // Labels 2–4 and boxes 2–4 share one row each; the label stands 30 lower to sit level with the
    // box's text.
    for (int k = 0; k < 3; ++k) {
        const int top = kFrameTitle + k * kRowStep;
        lbl_gm8[2 + k] =
            &label(*fra_gm8[1], "lbl_gm8", 2 + k, {240, top + 30, 1800, kLabelHeight}, cases[k]);
        // Entry hint with empty text: entering a displacement box clears the panel.
        txt_gm8[2 + k] = &number_box(*fra_gm8[1], "txt_gm8", 2 + k,
                                     {kBoxLeft, top, kBoxWidth, kBoxHeight}, status, "###0.00", 10,
                                     kDisplacementRanges[k], true, "", kDisplacementCaptions[k]);
    }
    // Stress boxes 5–7 use one decimal and a 9-character limit, unlike the displacements' two
    // decimals and 10.
    for (int k = 0; k < 3; ++k) {
        const int top = kFrameTitle + k * kRowStep;
        lbl_gm8[5 + k] =
            &label(*fra_gm8[4], "lbl_gm8", 5 + k, {240, top + 30, 1800, kLabelHeight}, cases[k]);
        txt_gm8[5 + k] = &number_box(
            *fra_gm8[4], "txt_gm8", 5 + k, {kBoxLeft, top, kBoxWidth, kBoxHeight}, status, "###0.0",
            9, kStressRanges[k], true, k == 0 ? kStressHint : kStressHint15, kStressCaptions[k]);
    }
    // Joint efficiencies, top to bottom: the factor on I for the embedment
    // length, then the factors on I and Z for the section. The boxes keep
    // the order of joint_alpha (box 9 + k holds joint_alpha[k]); the labels
    // keep their own numbering, the embedment caption being label 10.
    fra_gm8[8] =
        &frame(page, "fra_gm8", 8, {kColumn2, 3660, kColumn2Width, 1380}, "矢板の継ぎ手効率（α）");
    const int alpha_labels[3] = {10, 9, 11};
    const char* alpha_captions[3] = {"根入れ長計算時（ Ｉ ）", "矢板断面計算時（ I ）",
                                     "矢板断面計算時（ Z ）"};
    for (int k = 0; k < 3; ++k) {
        const int top = kFrameTitle + k * kRowStep;
        const int l = alpha_labels[k];
        lbl_gm8[l] = &label(*fra_gm8[8], "lbl_gm8", l, {120, top + 30, 2280, kLabelHeight},
                            alpha_captions[k]);
        // Box 9 + k takes the range of `kTugitItems[k]`; it has neither entry hint nor caption.
        txt_gm8[9 + k] =
            &number_box(*fra_gm8[8], "txt_gm8", 9 + k, {kBoxLeft, top, kBoxWidth, kBoxHeight},
                        status, "###0.00", 9, kTugitItems[k].range);
    }

    // Column 3: secondary stress with the kh frame inside.
    fra_gm8[6] = &frame(page, "fra_gm8", 6, {kColumn3, 60, kColumn3Width, 1980}, "二次応力の検討");
    // Options 11 and 12 choose whether the secondary stress is checked.
    opt_gm8[11] = &option(*fra_gm8[6], "opt_gm8", 11, {240, 300, 3000, kOptionHeight}, "検討する");
    opt_gm8[12] =
        &option(*fra_gm8[6], "opt_gm8", 12, {240, 600, 3000, kOptionHeight}, "検討しない");
    // The kh frame is nested in frame 6, starting below its two options at 1020 and ending at 1800
    // of its 1980 height.
    fra_gm8[7] = &frame(*fra_gm8[6], "fra_gm8", 7, {120, 1020, kColumn3Width - 240, 780},
                        "横方向地盤反力係数(kh：kN/m3)");
    lbl_gm8[8] = &label(*fra_gm8[7], "lbl_gm8", 8, {120, kFrameTitle + 60, 1800, kLabelHeight},
                        "lmMAX計算用");
    // The kh box allows two more integer digits than the other boxes.
    txt_gm8[8] =
        &number_box(*fra_gm8[7], "txt_gm8", 8, {2160, kFrameTitle + 30, kBoxWidth, kBoxHeight},
                    status, "#####0.0", 10, range_of(kNirtItems, &EmbedmentOptions::pipe_kh));

    // The exponent of Young's modulus: never shown, filled and read.
    lbl_gm8[0] = &label(page, "lbl_gm8", 0, {kColumn3, 2400, 900, kLabelHeight}, "係数：Ａ");
    lbl_gm8[20] = &label(page, "lbl_gm8", 20, {kColumn3, 2700, 1200, kLabelHeight}, "Ａ×１０＾");
    txt_gm8[1] = &number_box(
        page, "txt_gm8", 1, {kColumn3 + 1320, 2670, kBoxWidth, kBoxHeight}, status, "###0", 4,
        range_of(kTjkn1Items, &AddedConditions::young_exponent), true, kYoungHint);
    lbl_gm8[21] = &label(page, "lbl_gm8", 21, {kColumn3 + 2520, 2700, 300, kLabelHeight}, "Ｂ");
    // All four exponent controls are both hidden and disabled; `txt_gm8[1]` stays in the array, so
    // code that fills or reads it still works.
    for (ui::Control* c :
         {static_cast<ui::Control*>(lbl_gm8[0]), static_cast<ui::Control*>(lbl_gm8[20]),
          static_cast<ui::Control*>(txt_gm8[1]), static_cast<ui::Control*>(lbl_gm8[21])}) {
        c->set_visible(false);
        c->set_enabled(false);
    }
}

// Builds one list page into the list and heading pointers it is given, so the same layout serves
// more than one page under different control names.
void SheetPileScreen::build_choice_page(ui::Frame& page, ui::ListBox*& list,
                                        std::array<ui::Label*, 6>& heads,
                                        const std::string& list_name,
                                        const std::string& head_name) {
    constexpr int kListLeft = 120;
    constexpr int kListTop = 720;
    constexpr int kHeadTop1 = 240;
    constexpr int kHeadTop2 = 480;
    // The "選択" heading stands at the page's top, above the two heading rows at 240 and 480.
    heads[0] = &label(page, head_name, 0, {kListLeft, 0, 1000, kLabelHeight}, "選択");
    heads[1] = &label(page, head_name, 1, {cell_left(kListLeft, 1), kHeadTop2, 1500, kLabelHeight},
                      "矢板名称");
    heads[2] = &label(page, head_name, 2, {cell_left(kListLeft, 26), kHeadTop1, 1260, kLabelHeight},
                      "断面二次ﾓｰﾒﾝﾄ");
    heads[3] = &label(page, head_name, 3, {cell_left(kListLeft, 26), kHeadTop2, 1260, kLabelHeight},
                      "Ｉ（cm4/m）");
    // The Z headings stand right-aligned over the Z column (cells 36 to 53),
    // clear of the wider I heading.
    const int z_left = cell_left(kListLeft, 41);
    // The width runs from cell 41 to where cell 54 begins, so the right-aligned Z text ends at the
    // end of the Z column.
    const int z_width = cell_left(kListLeft, 54) - z_left;
    heads[4] = &label(page, head_name, 4, {z_left, kHeadTop1, z_width, kLabelHeight}, "断面係数");
    heads[5] =
        &label(page, head_name, 5, {z_left, kHeadTop2, z_width, kLabelHeight}, "Ｚ（cm3/m）");
    heads[4]->align_right = true;
    heads[5]->align_right = true;
    // Added without an index; multi-selection lets several entries be chosen at once.
    list = &page.add<ui::ListBox>(list_name, ui::Rect{kListLeft, kListTop, 5400, 4800});
    list->multi_select = true;
    list->fixed_pitch = true;
    list->font_size = ui::kListFontPoints;
}

// The steel-pipe page holds a list of pipes, the boxes of the selected pipe, the joint options and
// add/insert/delete buttons.
void SheetPileScreen::build_steel_pipe_page(ui::Frame& page) {
    ui::StatusBar& status = w.stv_gm;
    fra_gm9 = &frame(page, "fra_gm9", 0, {120, 60, 11220, 5580}, "鋼管矢板");
    constexpr int kListLeft = 120;
    constexpr int kListTop = 840;
    constexpr int kListWidth = 4920;
    constexpr int kListHeight = 3840;
    lbl_gm9[0] =
        &label(*fra_gm9, "lbl_gm9", 0, {cell_left(kListLeft, 1), 600, 360, kLabelHeight}, "Ｎｏ");
    // The header ends where cell 18 begins and is right-aligned, so the text ends at the diameter
    // column's end; the thickness header does the same at cell 31.
    lbl_gm9[1] = &label(*fra_gm9, "lbl_gm9", 1,
                        {cell_left(kListLeft, 18) - 1080, 600, 1080, kLabelHeight}, "外径（mm）");
    lbl_gm9[2] = &label(*fra_gm9, "lbl_gm9", 2,
                        {cell_left(kListLeft, 31) - 1080, 600, 1080, kLabelHeight}, "厚さ（mm）");
    lbl_gm9[1]->align_right = true;
    lbl_gm9[2]->align_right = true;
    lbl_gm9[3] = &label(*fra_gm9, "lbl_gm9", 3, {cell_left(kListLeft, 36), 300, 1620, kLabelHeight},
                        "矢板の継手");
    lbl_gm9[4] = &label(*fra_gm9, "lbl_gm9", 4, {cell_left(kListLeft, 32), 600, 1860, kLabelHeight},
                        "継手有効間隔（mm）");
    lst_gm9 = &fra_gm9->add<ui::ListBox>("lst_gm9",
                                         ui::Rect{kListLeft, kListTop, kListWidth, kListHeight});
    lst_gm9->fixed_pitch = true;
    lst_gm9->font_size = ui::kListFontPoints;

    // The right-side controls start at 5400, past the list's right edge at 120 + 4920 = 5040.
    constexpr int kRight = 5400;
    lbl_gm9[5] = &label(*fra_gm9, "lbl_gm9", 5, {kRight, 870, 1500, kLabelHeight}, "外径（mm）");
    txt_gm9[0] = &fra_gm9->add<ui::TextBox>("txt_gm9", 0,
                                            ui::Rect{kRight + 1620, 840, kBoxWidth, kBoxHeight});
    lbl_gm9[6] = &label(*fra_gm9, "lbl_gm9", 6, {kRight, 1290, 1500, kLabelHeight}, "厚さ（mm）");
    txt_gm9[1] = &fra_gm9->add<ui::TextBox>("txt_gm9", 1,
                                            ui::Rect{kRight + 1620, 1260, kBoxWidth, kBoxHeight});
    lbl_gm9[7] = &label(*fra_gm9, "lbl_gm9", 7, {kRight, 1740, 1500, kLabelHeight}, "矢板の継手");
    const char* joints[4] = {"二港湾型（Ｌ－Ｔ型） [L-65×65×8]",
                             "パイプ型（Ｐ－Ｔ型） [φ165.2×t9.0]",
                             "パイプ型（Ｐ－Ｐ型） [φ165.2×t11.0]", "継手の有効間隔"};
    // Joint options are 330 apart from 2040; the fourth, the effective spacing, pairs with box 2
    // below them at 3390.
    for (int k = 0; k < 4; ++k) {
        opt_gm9[k] = &option(*fra_gm9, "opt_gm9", k,
                             {kRight + 240, 2040 + k * 330, 5400, kOptionHeight}, joints[k]);
    }
    lbl_gm9[8] = &label(*fra_gm9, "lbl_gm9", 8, {kRight + 480, 3420, 1800, kLabelHeight},
                        "継手有効間隔（mm）");
    txt_gm9[2] = &fra_gm9->add<ui::TextBox>("txt_gm9", 2,
                                            ui::Rect{kRight + 2400, 3390, kBoxWidth, kBoxHeight});
    const char* buttons[3] = {"追加", "挿入", "削除"};
    for (int k = 0; k < 3; ++k) {
        // Buttons sit 120 under the list (top 4800), at lefts 120, 1440 and 2760.
        cmd_gm9[k] = &fra_gm9->add<ui::CommandButton>(
            "cmd_gm9", k, ui::Rect{kListLeft + k * 1320, kListTop + kListHeight + 120, 1200, 390});
        cmd_gm9[k]->set_caption(buttons[k]);
        cmd_gm9[k]->on_click = [this, k] { cmd_gm9_Click(k); };
    }
    lst_gm9->on_click = [this] { lst_gm9_Click(); };
    for (int k = 0; k < 4; ++k)
        opt_gm9[k]->on_click = [this, k] { opt_gm9_Click(k); };
    // The steel-pipe boxes take their value from the leading number and share `gm9_ev_sw`. Unlike
    // `number_box`, they set no status bar, hint or caption.
    for (int k = 0; k < 3; ++k) {
        txt_gm9[k]->on_change = [this, k] { txt_gm9_Change(k); };
        ui::NumberBoxStyle style;
        style.mask = "###0.0";
        style.source = ui::MaskSource::LeadingNumber;
        style.event_switch = &gm9_ev_sw;
        style.range = kSteelPipeRanges[k];
        ui::make_number_box(*txt_gm9[k], style);
    }
    (void)status;
}

void SheetPileScreen::build_corrosion_page(ui::Frame& page) {
    ui::StatusBar& status = w.stv_gm;
    // Two options choose whether the corroded section is checked in both zones or only in the
    // seabed mud.
    fra_gm12[4] = &frame(page, "fra_gm12", 4, {120, 60, 4200, 960}, "腐食後断面検討SW");
    opt_gm12[0] = &option(*fra_gm12[4], "opt_gm12", 0, {240, 300, 3720, kOptionHeight},
                          "海中部・海底泥層中共に検討");
    opt_gm12[1] =
        &option(*fra_gm12[4], "opt_gm12", 1, {240, 600, 3720, kOptionHeight}, "海底泥層中のみ検討");
    // The rate frame holds the sea-side frame 1 (boxes 2, 3) and the land-side frame 2 (boxes 5,
    // 6), side by side.
    fra_gm12[0] = &frame(page, "fra_gm12", 0, {120, 1140, 7800, 1560}, "腐食速度（mm/年）");
    fra_gm12[1] = &frame(*fra_gm12[0], "fra_gm12", 1, {120, 300, 3660, 1140}, "海側");
    lbl_gm12[2] = &label(*fra_gm12[1], "lbl_gm12", 2, {240, 360, 1800, kLabelHeight}, "海中部");
    // `entry_hint` is false, so entering a rate box leaves the hint panel as it was.
    txt_gm12[2] =
        &number_box(*fra_gm12[1], "txt_gm12", 2, {2280, 330, kBoxWidth, kBoxHeight}, status,
                    "###0.000", 10, kCorrosionRateRange, false, "", kCorrosionSeaCaptions[2]);
    lbl_gm12[3] = &label(*fra_gm12[1], "lbl_gm12", 3, {240, 720, 1800, kLabelHeight}, "海底泥層中");
    txt_gm12[3] =
        &number_box(*fra_gm12[1], "txt_gm12", 3, {2280, 690, kBoxWidth, kBoxHeight}, status,
                    "###0.000", 10, kCorrosionRateRange, false, "", kCorrosionSeaCaptions[3]);
    fra_gm12[2] = &frame(*fra_gm12[0], "fra_gm12", 2, {3960, 300, 3660, 1140}, "陸側");
    lbl_gm12[5] = &label(*fra_gm12[2], "lbl_gm12", 5, {240, 360, 1800, kLabelHeight}, "海中部");
    txt_gm12[5] =
        &number_box(*fra_gm12[2], "txt_gm12", 5, {2280, 330, kBoxWidth, kBoxHeight}, status,
                    "###0.000", 10, kCorrosionRateRange, false, "", kCorrosionLandCaptions[1]);
    lbl_gm12[6] = &label(*fra_gm12[2], "lbl_gm12", 6, {240, 720, 1800, kLabelHeight}, "海底泥層中");
    txt_gm12[6] =
        &number_box(*fra_gm12[2], "txt_gm12", 6, {2280, 690, kBoxWidth, kBoxHeight}, status,
                    "###0.000", 10, kCorrosionRateRange, false, "", kCorrosionLandCaptions[2]);
    // The reduction boxes 8 and 9 take whole percentages of up to 4 characters and show
    // `kReductionHint` on entry.
    fra_gm12[3] = &frame(page, "fra_gm12", 3, {120, 2820, 3660, 1140}, "矢板の低減率（%）");
    lbl_gm12[8] = &label(*fra_gm12[3], "lbl_gm12", 8, {240, 360, 1800, kLabelHeight}, "海中部");
    txt_gm12[8] =
        &number_box(*fra_gm12[3], "txt_gm12", 8, {2280, 330, kBoxWidth, kBoxHeight}, status, "###0",
                    4, kReductionRanges[0], true, kReductionHint, kReductionCaptions[0]);
    lbl_gm12[9] = &label(*fra_gm12[3], "lbl_gm12", 9, {240, 720, 1800, kLabelHeight}, "海底泥層中");
    txt_gm12[9] =
        &number_box(*fra_gm12[3], "txt_gm12", 9, {2280, 690, kBoxWidth, kBoxHeight}, status, "###0",
                    4, kReductionRanges[1], true, kReductionHint, kReductionCaptions[1]);
    lbl_gm12[7] = &label(page, "lbl_gm12", 7, {360, 4200, 1800, kLabelHeight}, "耐用年数");
    // With no range given (`std::nullopt`), the service-life box has no item range attached.
    txt_gm12[7] = &number_box(page, "txt_gm12", 7, {2400, 4170, kBoxWidth, kBoxHeight}, status,
                              "###0", 10, std::nullopt);
    // Copies of the rates of the upper zones: never shown, filled and read.
    const char* hidden[3][2] = {
        {"0", "Ｈ．Ｗ．Ｌ．以上"}, {"1", "Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m"}, {"4", "陸上大気中"}};
    // Hidden boxes 0, 1 and 4 stand in a column at tops 2820, 3180 and 3540, right of the visible
    // controls.
    for (int k = 0; k < 3; ++k) {
        // The first string of each pair is the control index, so labels and boxes 0, 1 and 4 fill
        // the gaps in `lbl_gm12` and `txt_gm12`.
        const int i = std::stoi(hidden[k][0]);
        const int top = 2820 + k * kRowStep;
        lbl_gm12[i] =
            &label(page, "lbl_gm12", i, {6000, top + 30, 2400, kLabelHeight}, hidden[k][1]);
        txt_gm12[i] = &number_box(page, "txt_gm12", i, {8520, top, kBoxWidth, kBoxHeight}, status,
                                  "###0.000", 10, kCorrosionRateRange);
        // Only hidden; unlike the exponent controls these stay enabled.
        lbl_gm12[i]->set_visible(false);
        txt_gm12[i]->set_visible(false);
    }
}

} // namespace wtn::pile
