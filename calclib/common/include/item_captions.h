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
enum class ScreenPage { Basic, Completed, Construction, Pile, Ground, Soil, OtherForces, Results };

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
    }
    return {};
}

// The caption of one item; a whole-number item (a switch or code, chosen
// with buttons rather than typed) has none.
struct ItemCaption {
    const char8_t* name = nullptr;
    ScreenPage page = ScreenPage::Basic;
    int decimals = 0; // decimal places the box shows
};
inline constexpr ItemCaption kNoCaption{};

template <std::size_t N> using Captions = std::array<ItemCaption, N>;

// The caption and its screen page in code page 932, for the batch programs.
std::string caption_printed(const ItemCaption& caption);
std::string page_printed(const ItemCaption& caption);
// The caption as UTF-8 text, for the front end.
std::string caption_utf8(const ItemCaption& caption);
// The value as the item's box shows it (its decimal places, C locale).
std::string value_as_shown(const ItemCaption& caption, double value);

inline constexpr Captions<std::size(kSwdatItems)> kSwdatCaptions{};
inline constexpr Captions<std::size(kWavswItems)> kWavswCaptions{
    kNoCaption, kNoCaption, {u8"波圧の低減率 λ1", ScreenPage::Construction, 2}};
// The residual level, the ground crown (the top of the first land-side layer)
// and the seabed angle are written from the box the screen uses.
inline constexpr Captions<std::size(kJokenItems)> kJokenCaptions{{
    {u8"Ｈ．Ｗ．Ｌ．", ScreenPage::Basic, 2},
    {u8"Ｌ．Ｗ．Ｌ．", ScreenPage::Basic, 2},
    kNoCaption,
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
    kNoCaption,
    kNoCaption,
    kNoCaption,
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

// "neire": the lateral resistance of each side, then the seismic items.
inline constexpr Captions<std::size(kLateralItems)> kNeireSeaCaptions{{
    kNoCaption,
    {u8"海側 平均Ｎ値", ScreenPage::Soil, 1},
    {u8"海側 Ｎ値の増加率", ScreenPage::Soil, 2},
    {u8"海側 横抵抗定数", ScreenPage::Soil, 1},
}};
inline constexpr Captions<std::size(kLateralItems)> kNeireLandCaptions{{
    kNoCaption,
    {u8"陸側 平均Ｎ値", ScreenPage::Soil, 1},
    {u8"陸側 Ｎ値の増加率", ScreenPage::Soil, 2},
    {u8"陸側 横抵抗定数", ScreenPage::Soil, 1},
}};
inline constexpr Captions<std::size(kNeireSeismicItems)> kNeireSeismicCaptions{{
    kNoCaption,
    {u8"設計震度", ScreenPage::Completed, 2},
    {u8"地域別震度", ScreenPage::Completed, 2},
    {u8"地盤種別係数", ScreenPage::Completed, 2},
    {u8"重要度係数", ScreenPage::Completed, 2},
    kNoCaption,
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
    {u8"腐食しろ 水中", ScreenPage::Pile, 2},
    {u8"腐食しろ 陸上", ScreenPage::Pile, 2},
    kNoCaption,
    {u8"矢板の低減率 海中部", ScreenPage::Pile, 0},
    {u8"矢板の低減率 海底泥層中", ScreenPage::Pile, 0},
    kNoCaption,
}};
inline constexpr Captions<std::size(kTugitItems)> kTugitCaptions{{
    {u8"矢板の継ぎ手効率 根入れ長計算時（Ｉ）", ScreenPage::Pile, 2},
    {u8"矢板の継ぎ手効率 矢板断面計算時（Ｉ）", ScreenPage::Pile, 2},
    {u8"矢板の継ぎ手効率 矢板断面計算時（Ｚ）", ScreenPage::Pile, 2},
}};
inline constexpr Captions<std::size(kJosaiItems)> kJosaiCaptions{{
    {u8"上載荷重の作用範囲 Xmin", ScreenPage::Ground, 2},
    {u8"上載荷重の作用範囲 Xmax", ScreenPage::Ground, 2},
    {u8"上載荷重 常時", ScreenPage::Ground, 2},
    {u8"上載荷重 地震時", ScreenPage::Ground, 2},
}};
inline constexpr Captions<std::size(kForceItems)> kNormalForceCaptions{{
    {u8"常時 水平力", ScreenPage::OtherForces, 3},
    {u8"常時 作用高さ", ScreenPage::OtherForces, 3},
}};
inline constexpr Captions<std::size(kForceItems)> kSeismicForceCaptions{{
    {u8"地震時 水平力", ScreenPage::OtherForces, 3},
    {u8"地震時 作用高さ", ScreenPage::OtherForces, 3},
}};
inline constexpr Captions<std::size(kKokanItems)> kKokanCaptions{{
    {u8"鋼管矢板 外径", ScreenPage::Pile, 1},
    {u8"鋼管矢板 板厚", ScreenPage::Pile, 1},
    {u8"鋼管矢板 継手", ScreenPage::Pile, 1},
}};
// A soil layer: its submerged weight has no box (the saturated weight less
// the unit weight of water).
inline constexpr Captions<std::size(kSoilItems)> kLandSoilCaptions{{
    {u8"陸側 層上限の標高", ScreenPage::Soil, 2},
    {u8"陸側 単位体積重量 湿潤", ScreenPage::Soil, 3},
    {u8"陸側 単位体積重量 水中", ScreenPage::Soil, 3},
    {u8"陸側 単位体積重量 飽和", ScreenPage::Soil, 3},
    {u8"陸側 内部摩擦角", ScreenPage::Soil, 1},
    {u8"陸側 粘着力 C0", ScreenPage::Soil, 3},
    {u8"陸側 粘着力 K", ScreenPage::Soil, 3},
    kNoCaption,
    {u8"陸側 Ｎ値", ScreenPage::Soil, 1},
    {u8"陸側 横抵抗定数", ScreenPage::Soil, 1},
}};
inline constexpr Captions<std::size(kSoilItems)> kSeaSoilCaptions{{
    {u8"海側 層上限の標高", ScreenPage::Soil, 2},
    {u8"海側 単位体積重量 湿潤", ScreenPage::Soil, 3},
    {u8"海側 単位体積重量 水中", ScreenPage::Soil, 3},
    {u8"海側 単位体積重量 飽和", ScreenPage::Soil, 3},
    {u8"海側 内部摩擦角", ScreenPage::Soil, 1},
    {u8"海側 粘着力 C0", ScreenPage::Soil, 3},
    {u8"海側 粘着力 K", ScreenPage::Soil, 3},
    kNoCaption,
    {u8"海側 Ｎ値", ScreenPage::Soil, 1},
    {u8"海側 横抵抗定数", ScreenPage::Soil, 1},
}};
inline constexpr Captions<std::size(kTikeiItems)> kTikeiCaptions{{
    {u8"地表面形状 Ｘ座標", ScreenPage::Ground, 3},
    {u8"地表面形状 Ｙ座標", ScreenPage::Ground, 3},
}};
inline constexpr Captions<std::size(kMoridItems)> kMoridCaptions{{
    {u8"盛土 層の上限", ScreenPage::Ground, 2},
    {u8"盛土 単位体積重量 湿潤", ScreenPage::Ground, 3},
    {u8"盛土 単位体積重量 水中", ScreenPage::Ground, 3},
    {u8"盛土 単位体積重量 飽和", ScreenPage::Ground, 3},
}};
inline constexpr Captions<std::size(kWlvlItems)> kWlvlCaptions{{
    kNoCaption,
    {u8"ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高", ScreenPage::Construction, 2},
    {u8"ｈ’：波圧作用範囲の下限高", ScreenPage::Construction, 2},
    {u8"ｈ：構造物前面における地盤高", ScreenPage::Construction, 2},
    kNoCaption,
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
    kNoCaption,
    {u8"有義波高 Ｈ1/3", ScreenPage::Construction, 2},
    {u8"波高 Ｈmax", ScreenPage::Construction, 2},
    kNoCaption,
    {u8"周期 Ｔ", ScreenPage::Construction, 2},
    {u8"波長 Ｌ", ScreenPage::Construction, 2},
    {u8"入射角 β", ScreenPage::Construction, 2},
}};
inline constexpr Captions<std::size(kTideItems)> kKurodaCaptions{{
    kNoCaption,
    {u8"有義波高 Ｈ1/3", ScreenPage::Construction, 2},
    {u8"波高 ＨＤ", ScreenPage::Construction, 2},
    kNoCaption,
    {u8"周期 Ｔ", ScreenPage::Construction, 2},
    {u8"波長 Ｌ", ScreenPage::Construction, 2},
    {u8"入射角 β", ScreenPage::Construction, 2},
}};
inline constexpr Captions<std::size(kNirtItems)> kNirtCaptions{{
    kNoCaption,
    kNoCaption,
    {u8"横方向地盤反力係数 lmMAX計算用", ScreenPage::Pile, 1},
    {u8"λ2", ScreenPage::Construction, 2},
    kNoCaption,
    kNoCaption,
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

// Every real item has a caption and no integer item has one, so a caption
// list that lost or gained an entry does not compile.
template <class Group, std::size_t N>
constexpr bool captions_fit(const Item<Group> (&list)[N], const Captions<N>& captions) {
    for (std::size_t k = 0; k < N; ++k)
        if ((list[k].real != nullptr) != (captions[k].name != nullptr)) return false;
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
