// What the screens call each item of the calculation input: the caption of
// its box as the engineer reads it (with the column or row where several
// boxes share a label), the screen that holds it (the name of its screen
// button) and the decimal places the box shows. The batch reader names an
// item so in its refusals, the front end's writer and boxes likewise, so the
// engineer is sent to the box rather than to the file. The lists are
// parallel to the item lists of input_items.h, in their order.
//
// Captions are UTF-8 (u8 literals, which the execution character set of the
// batch targets does not touch); caption_printed gives them in code page 932
// for the batch programs, caption_utf8 as UTF-8 text for the front end.
#pragma once

#include "input_items.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace wtn {

// The screens of the front end, as their buttons name them; the results
// dialog holds the adopted tip level and pile length.
// NoBox: an item the front end writes without a box of its own (a derived
// value, or one it always writes as 0).
enum class ScreenPage {
    Basic,
    Completed,
    Construction,
    Pile,
    Ground,
    Soil,
    OtherForces,
    Results,
    NoBox
};

constexpr std::u8string_view screen_page_name(ScreenPage page) {
    switch (page) {
    case ScreenPage::Basic:
        return u8"基本条件";
    case ScreenPage::Completed:
        return u8"完成時";
    case ScreenPage::Construction:
        return u8"施工時";
    case ScreenPage::Pile:
        return u8"矢板";
    case ScreenPage::Ground:
        return u8"地表面";
    case ScreenPage::Soil:
        return u8"土層";
    case ScreenPage::OtherForces:
        return u8"他外力";
    case ScreenPage::Results:
        return u8"計算結果";
    case ScreenPage::NoBox:
        return u8"画面に入力欄のない項目";
    }
    return {};
}

// The caption of one item: of its box, or of the frame of the buttons that
// choose a switch or code. A box of a list of rows (the soil layers) names
// the list as the screen does ("陸側土層"), and its row as the list numbers
// it ("陸側土層 No.6 粘着力 C0").
struct ItemCaption {
    const char8_t* name = nullptr;
    ScreenPage page = ScreenPage::Basic;
    int decimals = 0;              // decimal places the box shows
    const char8_t* rows = nullptr; // the list of rows the box belongs to
};
inline constexpr ItemCaption kNoCaption{};

template <std::size_t N> using Captions = std::array<ItemCaption, N>;

// The caption and its screen page in code page 932, for the batch programs;
// row is the 1-based row of a list of rows (0: the list's box in general).
std::string caption_printed(const ItemCaption& caption, std::size_t row = 0);
std::string page_printed(const ItemCaption& caption);
// The caption as UTF-8 text, for the front end.
std::string caption_utf8(const ItemCaption& caption, std::size_t row = 0);
// The value as the item's box shows it (its decimal places, C locale).
std::string value_as_shown(const ItemCaption& caption, double value);

// A switch or code is named by the frame of its buttons (and the frame that
// holds that one, where two frames share a caption).
inline constexpr Captions<std::size(kSwdatItems)> kSwdatCaptions{{
    {u8"設計基準", ScreenPage::Basic},
    {u8"根入れ部の計算方法", ScreenPage::Basic},
    {u8"断面の決定方法 応力度", ScreenPage::Basic},
    {u8"断面の決定方法 変位量", ScreenPage::Basic},
    {u8"仮想海底面反力", ScreenPage::Basic},
    {u8"常時・地震時検討", ScreenPage::Completed},
    {u8"地表面形状", ScreenPage::Completed},
    {u8"荷重計算方法", ScreenPage::Completed},
    {u8"断面の決定方法", ScreenPage::Basic},
    {u8"震度の取り扱い Ｒ．Ｗ．Ｌ．位置", ScreenPage::Completed},
    {u8"粘性土の取り扱い 土圧強度式", ScreenPage::Completed},
    {u8"粘性土の取り扱い 土圧計算方法", ScreenPage::Completed},
    {u8"完成時・施工時検討", ScreenPage::Basic},
    {u8"震度の取り扱い Ｌ．Ｗ．Ｌ．位置", ScreenPage::Completed},
}};
inline constexpr Captions<std::size(kWavswItems)> kWavswCaptions{{
    {u8"波圧算定式", ScreenPage::Construction},
    {u8"消波工の有無", ScreenPage::Construction},
    {u8"波圧の低減率 λ1", ScreenPage::Construction, 2},
}};
// "wavsw" items 4-11: the examine and draw boxes of the tide levels.
inline constexpr std::array<ItemCaption, 8> kTideSwitchCaptions{{
    {u8"検討レベル 検討 Ｈ．Ｈ．Ｗ．Ｌ．", ScreenPage::Construction},
    {u8"検討レベル 作図 Ｈ．Ｈ．Ｗ．Ｌ．", ScreenPage::Construction},
    {u8"検討レベル 検討 Ｈ．Ｗ．Ｌ．", ScreenPage::Construction},
    {u8"検討レベル 作図 Ｈ．Ｗ．Ｌ．", ScreenPage::Construction},
    {u8"検討レベル 検討 Ｌ．Ｗ．Ｌ．", ScreenPage::Construction},
    {u8"検討レベル 作図 Ｌ．Ｗ．Ｌ．", ScreenPage::Construction},
    {u8"検討レベル 検討 任意潮位", ScreenPage::Construction},
    {u8"検討レベル 作図 任意潮位", ScreenPage::Construction},
}};
inline constexpr ItemCaption kStaticWaterCaption{u8"静水圧考慮SW", ScreenPage::Construction};
// The residual level, the ground crown (the top of the first land-side layer)
// and the seabed angle are written from the box the screen uses.
inline constexpr Captions<std::size(kJokenItems)> kJokenCaptions{{
    {u8"Ｈ．Ｗ．Ｌ．", ScreenPage::Basic, 2},
    {u8"Ｌ．Ｗ．Ｌ．", ScreenPage::Basic, 2},
    {u8"残留水位", ScreenPage::Basic},
    {u8"残留水位", ScreenPage::Basic, 2},
    {u8"陸側土層 層上限の標高", ScreenPage::Soil, 2},
    {u8"設計海底面高 完成時", ScreenPage::Basic, 2},
    {u8"矢板の根入れ高", ScreenPage::Basic, 2},
    {u8"最終土層の下限高", ScreenPage::Basic, 2},
    {u8"傾斜角 地表面", ScreenPage::Ground, 1},
    {u8"傾斜角 設計海底面", ScreenPage::Ground, 1},
    {u8"水の単位体積重量", ScreenPage::Basic, 2},
    {u8"上載荷重 常時", ScreenPage::Ground, 2},
    {u8"上載荷重 地震時", ScreenPage::Ground, 2},
    {u8"矢板頭部の許容変位量 常時", ScreenPage::Pile, 2},
    {u8"矢板頭部の許容変位量 地震時", ScreenPage::Pile, 2},
    {u8"矢板形式", ScreenPage::Pile},
    {u8"Ｕ型矢板", ScreenPage::Pile},
    {u8"材質", ScreenPage::Pile},
}};
inline constexpr Captions<std::size(kTjkn1Items)> kTjkn1Captions{{
    {u8"Ｈ．Ｈ．Ｗ．Ｌ．", ScreenPage::Basic, 2},
    {u8"任意潮位", ScreenPage::Basic, 2},
    {u8"天端高 上部工", ScreenPage::Basic, 2},
    {u8"天端高 矢板", ScreenPage::Basic, 2},
    {u8"粘着基準高", ScreenPage::Basic, 2},
    {u8"矢板頭部の許容変位量 施工時", ScreenPage::Pile, 2},
    {u8"矢板の許容応力度 常時", ScreenPage::Pile, 1},
    {u8"矢板の許容応力度 地震時", ScreenPage::Pile, 1},
    {u8"矢板の許容応力度 施工時", ScreenPage::Pile, 1},
    {u8"設計海底面高 施工時", ScreenPage::Basic, 2},
    {u8"ヤング係数", ScreenPage::Pile, 1},
    {u8"ヤング係数の指数", ScreenPage::Pile, 0},
}};
// Young's modulus as a whole (the coefficient times ten to the power), in
// kN/mm2: what the box of the coefficient holds, the power being 0.
inline constexpr ItemCaption kYoungModulusCaption = kTjkn1Captions[kYoungCoefficientItem - 1];

// "neire": the lateral resistance of each side (the frame of the C-type and
// S-type grounds, each value beside its button), then the seismic items.
inline constexpr Captions<std::size(kLateralItems)> kNeireSeaCaptions{{
    {u8"海側 Ｃ型地盤、Ｓ型地盤", ScreenPage::Soil},
    {u8"海側 Ｃ型地盤、Ｓ型地盤 平均N値より計算", ScreenPage::Soil, 1},
    {u8"海側 Ｃ型地盤、Ｓ型地盤 N値の増加率より計算", ScreenPage::Soil, 2},
    {u8"海側 Ｃ型地盤、Ｓ型地盤 直接入力", ScreenPage::Soil, 1},
}};
inline constexpr Captions<std::size(kLateralItems)> kNeireLandCaptions{{
    {u8"陸側 Ｃ型地盤、Ｓ型地盤", ScreenPage::Soil},
    {u8"陸側 Ｃ型地盤、Ｓ型地盤 平均N値より計算", ScreenPage::Soil, 1},
    {u8"陸側 Ｃ型地盤、Ｓ型地盤 N値の増加率より計算", ScreenPage::Soil, 2},
    {u8"陸側 Ｃ型地盤、Ｓ型地盤 直接入力", ScreenPage::Soil, 1},
}};
inline constexpr Captions<std::size(kNeireSeismicItems)> kNeireSeismicCaptions{{
    {u8"設計震度", ScreenPage::Completed},
    {u8"設計震度", ScreenPage::Completed, 2},
    {u8"地域別震度", ScreenPage::Completed, 2},
    {u8"地盤種別係数", ScreenPage::Completed, 2},
    {u8"重要度係数", ScreenPage::Completed, 2},
    {u8"見かけの震度", ScreenPage::Completed},
    {u8"見かけの震度", ScreenPage::Completed, 2},
}};

// "fsyok": the four sea-side rates, the three land-side ones, then the tail.
inline constexpr std::array<ItemCaption, 4> kCorrosionSeaCaptions{{
    {u8"腐食速度 海側 Ｈ．Ｗ．Ｌ．以上", ScreenPage::Pile, 3},
    {u8"腐食速度 海側 Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m", ScreenPage::Pile, 3},
    {u8"腐食速度 海側 海中部", ScreenPage::Pile, 3},
    {u8"腐食速度 海側 海底泥層中", ScreenPage::Pile, 3},
}};
inline constexpr std::array<ItemCaption, 3> kCorrosionLandCaptions{{
    {u8"腐食速度 陸側 陸上大気中", ScreenPage::Pile, 3},
    {u8"腐食速度 陸側 海中部", ScreenPage::Pile, 3},
    {u8"腐食速度 陸側 海底泥層中", ScreenPage::Pile, 3},
}};
// The two corrosion allowances have no box: the front end writes 0.
inline constexpr Captions<std::size(kFsyokTailItems)> kFsyokTailCaptions{{
    {u8"腐食しろ 水中", ScreenPage::NoBox, 2},
    {u8"腐食しろ 陸上", ScreenPage::NoBox, 2},
    {u8"耐用年数", ScreenPage::Pile},
    {u8"矢板の低減率 海中部", ScreenPage::Pile, 0},
    {u8"矢板の低減率 海底泥層中", ScreenPage::Pile, 0},
    {u8"腐食後断面検討SW", ScreenPage::Pile},
}};
inline constexpr Captions<std::size(kTugitItems)> kTugitCaptions{{
    {u8"矢板の継ぎ手効率 根入れ長計算時（Ｉ）", ScreenPage::Pile, 2},
    {u8"矢板の継ぎ手効率 矢板断面計算時（Ｉ）", ScreenPage::Pile, 2},
    {u8"矢板の継ぎ手効率 矢板断面計算時（Ｚ）", ScreenPage::Pile, 2},
}};
// The boxes of the lists of rows, each list named as the screen names it.
inline constexpr Captions<std::size(kJosaiItems)> kJosaiCaptions{{
    {u8"作用範囲 Xmin", ScreenPage::Ground, 2, u8"上載荷重"},
    {u8"作用範囲 Xmax", ScreenPage::Ground, 2, u8"上載荷重"},
    {u8"常時", ScreenPage::Ground, 2, u8"上載荷重"},
    {u8"地震時", ScreenPage::Ground, 2, u8"上載荷重"},
}};
inline constexpr Captions<std::size(kForceItems)> kNormalForceCaptions{{
    {u8"水平力", ScreenPage::OtherForces, 3, u8"常時"},
    {u8"作用高さ", ScreenPage::OtherForces, 3, u8"常時"},
}};
inline constexpr Captions<std::size(kForceItems)> kSeismicForceCaptions{{
    {u8"水平力", ScreenPage::OtherForces, 3, u8"地震時"},
    {u8"作用高さ", ScreenPage::OtherForces, 3, u8"地震時"},
}};
// The third item is the joint: its code, or its effective spacing.
inline constexpr Captions<std::size(kKokanItems)> kKokanCaptions{{
    {u8"外径", ScreenPage::Pile, 1, u8"鋼管矢板"},
    {u8"厚さ", ScreenPage::Pile, 1, u8"鋼管矢板"},
    {u8"矢板の継手", ScreenPage::Pile, 1, u8"鋼管矢板"},
}};
// A soil layer: its submerged weight has no box (the saturated weight less
// the unit weight of water).
inline constexpr Captions<std::size(kSoilItems)> kLandSoilCaptions{{
    {u8"層上限の標高", ScreenPage::Soil, 2, u8"陸側土層"},
    {u8"単位体積重量 湿潤", ScreenPage::Soil, 3, u8"陸側土層"},
    {u8"単位体積重量 水中", ScreenPage::NoBox, 3, u8"陸側土層"},
    {u8"単位体積重量 飽和", ScreenPage::Soil, 3, u8"陸側土層"},
    {u8"内部摩擦角", ScreenPage::Soil, 1, u8"陸側土層"},
    {u8"粘着力 C0", ScreenPage::Soil, 3, u8"陸側土層"},
    {u8"粘着力 K", ScreenPage::Soil, 3, u8"陸側土層"},
    {u8"横抵抗定数、地盤反力係数", ScreenPage::Soil, 0, u8"陸側土層"},
    {u8"Ｎ値", ScreenPage::Soil, 1, u8"陸側土層"},
    {u8"横抵抗定数", ScreenPage::Soil, 1, u8"陸側土層"},
}};
inline constexpr Captions<std::size(kSoilItems)> kSeaSoilCaptions{{
    {u8"層上限の標高", ScreenPage::Soil, 2, u8"海側土層"},
    {u8"単位体積重量 湿潤", ScreenPage::Soil, 3, u8"海側土層"},
    {u8"単位体積重量 水中", ScreenPage::NoBox, 3, u8"海側土層"},
    {u8"単位体積重量 飽和", ScreenPage::Soil, 3, u8"海側土層"},
    {u8"内部摩擦角", ScreenPage::Soil, 1, u8"海側土層"},
    {u8"粘着力 C0", ScreenPage::Soil, 3, u8"海側土層"},
    {u8"粘着力 K", ScreenPage::Soil, 3, u8"海側土層"},
    {u8"横抵抗定数、地盤反力係数", ScreenPage::Soil, 0, u8"海側土層"},
    {u8"Ｎ値", ScreenPage::Soil, 1, u8"海側土層"},
    {u8"横抵抗定数", ScreenPage::Soil, 1, u8"海側土層"},
}};
inline constexpr Captions<std::size(kTikeiItems)> kTikeiCaptions{{
    {u8"Ｘ座標", ScreenPage::Ground, 3, u8"地表面形状"},
    {u8"Ｙ座標", ScreenPage::Ground, 3, u8"地表面形状"},
}};
inline constexpr Captions<std::size(kMoridItems)> kMoridCaptions{{
    {u8"層の上限", ScreenPage::Ground, 2, u8"盛土"},
    {u8"湿潤", ScreenPage::Ground, 3, u8"盛土"},
    {u8"水中", ScreenPage::NoBox, 3, u8"盛土"},
    {u8"飽和", ScreenPage::Ground, 3, u8"盛土"},
}};
inline constexpr Captions<std::size(kWlvlItems)> kWlvlCaptions{{
    {u8"波長・波圧計算用水深", ScreenPage::Construction},
    {u8"ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高", ScreenPage::Construction, 2},
    {u8"ｈ’：波圧作用範囲の下限高", ScreenPage::Construction, 2},
    {u8"ｈ：構造物前面における地盤高", ScreenPage::Construction, 2},
    {u8"ｈｂ：有義波高の５倍離れた地点の地盤高", ScreenPage::Construction},
    {u8"Ｘ：海底面勾配 １／Ｘ", ScreenPage::Construction, 2},
}};
// "wlvl_" items 7-10, the hb of the tide levels in their order.
inline constexpr std::array<ItemCaption, 4> kHbCaptions{{
    {u8"hb Ｈ．Ｈ．Ｗ．Ｌ．", ScreenPage::Construction, 2},
    {u8"hb Ｈ．Ｗ．Ｌ．", ScreenPage::Construction, 2},
    {u8"hb Ｌ．Ｗ．Ｌ．", ScreenPage::Construction, 2},
    {u8"hb 任意潮位", ScreenPage::Construction, 2},
}};
// A tide level's wave row, on the page of Goda's formula or of Kuroda and
// Hiroi's, which differ in the second height.
inline constexpr Captions<std::size(kTideItems)> kGodaCaptions{{
    {u8"砕波影響", ScreenPage::Construction},
    {u8"有義波高 Ｈ1/3", ScreenPage::Construction, 2},
    {u8"波高 Ｈmax", ScreenPage::Construction, 2},
    {u8"波長", ScreenPage::Construction},
    {u8"周期 Ｔ", ScreenPage::Construction, 2},
    {u8"波長 Ｌ", ScreenPage::Construction, 2},
    {u8"入射角 β", ScreenPage::Construction, 2},
}};
inline constexpr Captions<std::size(kTideItems)> kKurodaCaptions{{
    {u8"砕波影響", ScreenPage::Construction},
    {u8"有義波高 Ｈ1/3", ScreenPage::Construction, 2},
    {u8"波高 ＨＤ", ScreenPage::Construction, 2},
    {u8"波長", ScreenPage::Construction},
    {u8"周期 Ｔ", ScreenPage::Construction, 2},
    {u8"波長 Ｌ", ScreenPage::Construction, 2},
    {u8"入射角 β", ScreenPage::Construction, 2},
}};
inline constexpr Captions<std::size(kNirtItems)> kNirtCaptions{{
    {u8"動水圧作用SW", ScreenPage::Completed},
    {u8"二次応力の検討", ScreenPage::Pile},
    {u8"横方向地盤反力係数 lmMAX計算用", ScreenPage::Pile, 1},
    {u8"λ2", ScreenPage::Construction, 2},
    {u8"(常時)粘性土土圧強度式", ScreenPage::Completed},
    {u8"√内が負の値の場合、岡部式を用いる", ScreenPage::Completed},
}};
// The four wall-friction boxes share their row labels: each names its column.
inline constexpr Captions<std::size(kAdd1Items)> kAdd1Captions{{
    {u8"壁面摩擦角 主働 常時", ScreenPage::Basic, 1},
    {u8"壁面摩擦角 受働 常時", ScreenPage::Basic, 1},
    {u8"壁面摩擦角 主働 地震時", ScreenPage::Basic, 1},
    {u8"壁面摩擦角 受働 地震時", ScreenPage::Basic, 1},
}};
// "caldt": the results dialog's adopted tip level and pile length.
inline constexpr std::array<ItemCaption, std::size(kAdoptedRanges)> kAdoptedCaptions{{
    {u8"採用値 施工根入れ深度", ScreenPage::Results, 2},
    {u8"採用値 矢板長", ScreenPage::Results, 2},
}};

// Every item has a caption, so an item added without one does not compile.
template <class Group, std::size_t N>
constexpr bool captions_fit(const Item<Group> (&)[N], const Captions<N>& captions) {
    for (std::size_t k = 0; k < N; ++k)
        if (captions[k].name == nullptr) return false;
    return true;
}
static_assert(captions_fit(kSwdatItems, kSwdatCaptions));
static_assert(captions_fit(kWavswItems, kWavswCaptions));
static_assert(captions_fit(kJokenItems, kJokenCaptions));
static_assert(captions_fit(kTjkn1Items, kTjkn1Captions));
static_assert(captions_fit(kLateralItems, kNeireSeaCaptions));
static_assert(captions_fit(kLateralItems, kNeireLandCaptions));
static_assert(captions_fit(kNeireSeismicItems, kNeireSeismicCaptions));
static_assert(captions_fit(kFsyokTailItems, kFsyokTailCaptions));
static_assert(captions_fit(kTugitItems, kTugitCaptions));
static_assert(captions_fit(kJosaiItems, kJosaiCaptions));
static_assert(captions_fit(kForceItems, kNormalForceCaptions));
static_assert(captions_fit(kForceItems, kSeismicForceCaptions));
static_assert(captions_fit(kKokanItems, kKokanCaptions));
static_assert(captions_fit(kSoilItems, kLandSoilCaptions));
static_assert(captions_fit(kSoilItems, kSeaSoilCaptions));
static_assert(captions_fit(kTikeiItems, kTikeiCaptions));
static_assert(captions_fit(kMoridItems, kMoridCaptions));
static_assert(captions_fit(kWlvlItems, kWlvlCaptions));
static_assert(captions_fit(kTideItems, kGodaCaptions));
static_assert(captions_fit(kTideItems, kKurodaCaptions));
static_assert(captions_fit(kNirtItems, kNirtCaptions));
static_assert(captions_fit(kAdd1Items, kAdd1Captions));
static_assert(kCorrosionSeaCaptions.size() == kFsyokLandFirstItem - kFsyokSeaFirstItem);
static_assert(kCorrosionLandCaptions.size() == kFsyokTailFirstItem - kFsyokLandFirstItem);

} // namespace wtn
