#include "random_section.h"

#include "derived_values.h"
#include "project_reader.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace wtn::test {
namespace {

// Improved U-type sheet piles SP-IA to SP-VIL, then the wide ones, of the
// installed catalogue; prestressed concrete piles PC-150 to PC-400.
constexpr int kSteelIds[] = {31, 32, 33, 34, 35, 36};
constexpr int kConcreteIds[] = {61, 62, 63, 64, 65, 66};

constexpr int kMaxLandLayers = 4;
constexpr int kMaxSeaLayers = 3;

class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // A value in [low, high] to the step an engineer types (0.01 m, 0.1 kN).
    double real(double low, double high, double step) {
        std::uniform_real_distribution<double> d(low, high);
        return std::round(d(engine_) / step) * step;
    }
    int integer(int low, int high) {
        std::uniform_int_distribution<int> d(low, high);
        return d(engine_);
    }
    bool chance(double p) {
        std::bernoulli_distribution d(p);
        return d(engine_);
    }

  private:
    std::mt19937 engine_;
};

double level(double value) {
    return std::round(value * 100.0) / 100.0;
}

DosouRec random_layer(Dice& dice, double top, bool clay, EmbedmentMethod method) {
    DosouRec l;
    l.top_lvl = level(top);
    l.kh_sw = LayerKhOption::Given;
    const bool curve_constant = method == EmbedmentMethod::CTypeMultiLayer;
    if (clay) {
        const double wet = dice.real(15.0, 18.0, 0.5);
        l.unit_w = {wet, wet, 0.0};
        l.soil_sw = SoilKind::Clay;
        l.soil_val = {0.0, dice.real(10.0, 80.0, 1.0),
                      dice.chance(0.4) ? dice.real(0.5, 4.0, 0.1) : 0.0, 0.0};
        l.kh_val[0] =
            curve_constant ? dice.real(200.0, 800.0, 50.0) : dice.real(2000.0, 10000.0, 500.0);
    } else {
        const double wet = dice.real(16.0, 19.0, 0.5);
        l.unit_w = {wet, wet + dice.real(1.0, 2.5, 0.5), 0.0};
        l.soil_sw = SoilKind::Sand;
        l.soil_val = {dice.real(25.0, 40.0, 1.0), 0.0, 0.0, 0.0};
        l.kh_val[0] =
            curve_constant ? dice.real(800.0, 3000.0, 100.0) : dice.real(8000.0, 60000.0, 1000.0);
    }
    return l;
}

// A fill topped at top: its wet weight, and its saturated weight never
// under the wet one (the same two draws either way, so a seed keeps its
// section).
MoridRow random_fill(Dice& dice, double top) {
    const double wet = dice.real(16.0, 19.0, 0.5);
    const double saturated = dice.real(18.0, 21.0, 0.5);
    return MoridRow{top, wet, std::max(wet, saturated)};
}

// Tops of count layers from top down to the lowest level given: the first at
// top, the others at random depths, a thin one (0.2 to 1 m) now and then.
std::vector<double> layer_tops(Dice& dice, int count, double top, double lowest) {
    std::vector<double> tops{top};
    double at = top;
    for (int i = 1; i < count; ++i) {
        const double room = at - lowest;
        const double thickness = dice.chance(0.25) ? dice.real(0.2, 1.0, 0.1)
                                                   : dice.real(1.0, std::max(1.0, room / 2.0), 0.1);
        at = level(at - thickness);
        if (at <= lowest + 0.5) break;
        tops.push_back(at);
    }
    return tops;
}

void fill_frame(Dice& dice, DesignData& d) {
    SekkeiData& s = d.sekkei_dat;
    s.std_sw = dice.chance(0.7) ? DesignStandard::Port : DesignStandard::FisheryPort;
    s.stress_sw = YesNo::Yes;
    s.disp_sw = YesNo::Yes;
    s.zevove_sw = YesNo::No;
    s.water_w = dice.chance(0.8) ? 10.1 : 10.0;
    const double friction = dice.real(10.0, 15.0, 1.0);
    s.delta_jyo = {friction, -friction, 0.0};
    s.delta_jis = {friction, -friction, 0.0};
    s.crown_jobu = dice.real(1.0, 4.0, 0.05);
    s.crown_yaita = s.crown_jobu;
    const double hhwl = level(s.crown_jobu - dice.real(0.2, 1.0, 0.1));
    const double hwl = level(hhwl - dice.real(0.0, 0.6, 0.1));
    const double lwl = level(hwl - dice.real(0.3, 2.5, 0.1));
    s.tide_lvl = {hhwl, hwl, lwl, 0.0, 0.0, 0.0};
    switch (dice.integer(0, 2)) {
    case 0:
        s.rwl_sw = ResidualLevelRule::TwoThirdsOfRange;
        break;
    case 1:
        s.rwl_sw = ResidualLevelRule::WholeRange;
        break;
    default:
        s.rwl_sw = ResidualLevelRule::Given;
        s.tide_lvl[4] = level(lwl + dice.real(0.0, hwl - lwl, 0.1));
        break;
    }
    s.seabed_kansei = level(s.crown_jobu - dice.real(3.0, 11.0, 0.1));
    s.seabed_sekou = s.seabed_kansei;
    s.cohesion_lvl = s.seabed_kansei;
    s.bottom_lvl = level(s.seabed_kansei - dice.real(15.0, 30.0, 1.0));
    s.embed_lvl = level(s.seabed_kansei - dice.real(8.0, 14.0, 0.5));
}

void fill_piles(Dice& dice, DesignData& d) {
    YaitaData& y = d.yaita_dat;
    const int kind = dice.integer(0, 19);
    const bool concrete = kind < 3;
    const bool pipe = kind >= 3 && kind < 6;
    y.yaita_kind = concrete ? PileType::Pc : pipe ? PileType::SteelPipe : PileType::U;
    y.u_kind = USection::Improved;
    y.steel_grade = dice.chance(0.7) ? SteelGrade::SY295 : SteelGrade::SY390;
    y.young_e = concrete ? 34.8 : 200.0;
    y.disp_allow = {dice.real(5.0, 15.0, 1.0), dice.real(10.0, 30.0, 1.0),
                    dice.real(5.0, 15.0, 1.0), 0.0};
    y.stress_allow = {180.0, 270.0, 180.0, 0.0};
    y.second_sw = YesNo::No;
    y.alpha_sw = CheckBox::Checked;
    y.joint_alpha = {1.0, 1.0, 1.0};
    y.yaita_sel = {};
    y.pcyaita_sel = {};
    int n = 0;
    for (int id : concrete ? kConcreteIds : kSteelIds)
        (concrete ? y.pcyaita_sel : y.yaita_sel)[static_cast<std::size_t>(n++)].catalogue_id = id;
    y.kokan_tbl = {};
    if (pipe) {
        // Steel-pipe sheet piles with P-T joints, SKK400, with the check of
        // the pipe wall's secondary stress.
        y.stress_allow = {140.0, 210.0, 140.0, 0.0};
        y.second_sw = YesNo::Yes;
        y.yaita_sel = {};
        y.kokan_tbl[0] = KokanRec{dice.real(500.0, 1200.0, 100.0), dice.real(9.0, 16.0, 1.0),
                                  PipeJoint::PT, 0.0};
        y.kh_lm = dice.real(5000.0, 40000.0, 1000.0);
    }
    FsyokData& f = y.fsyok_dat;
    f.range_sw = CorrosionRange::SeaWaterAndMud;
    const bool corroded = !concrete && dice.chance(0.5);
    f.sea_rate = {};
    f.land_rate = {};
    if (corroded) {
        f.sea_rate = {0.3, 0.1, 0.2, 0.03, 0.0};
        f.land_rate = {0.03, 0.02, 0.0, 0.0};
    }
    f.service_life = 50.0;
    f.reduction = {100, 100, 0};
}

void fill_ground(Dice& dice, DesignData& d) {
    KanseijiData& k = d.kanseiji_dat;
    TihyouData& t = d.tihyou_dat;
    const SekkeiData& s = d.sekkei_dat;
    t.ground_ang = {};
    t.surcharge_q = {};
    t.morid_tbl = {};
    t.josai_tbl = {};
    t.tikei_tbl = {};
    k.load_sw = dice.chance(0.7) ? SurchargeMode::AtSeabedForAllLayers : SurchargeMode::PerLayer;
    if (dice.chance(0.6)) {
        k.shape_sw = GroundShape::Straight;
        if (dice.chance(0.4)) t.ground_ang[0] = dice.real(2.0, 15.0, 1.0);
        if (dice.chance(0.3)) t.ground_ang[1] = dice.real(2.0, 10.0, 1.0);
        const double q = dice.chance(0.8) ? dice.real(5.0, 30.0, 1.0) : 0.0;
        t.surcharge_q = {q, level(q / 2.0), 0.0};
        return;
    }
    // Embankment: a fill from the crown up to its top, its face at the wall or
    // set back, and one to three surcharge zones on it.
    k.shape_sw = GroundShape::Embankment;
    t.seabed_ang = dice.chance(0.3) ? dice.real(2.0, 10.0, 1.0) : 0.0;
    const double fill_top = level(s.crown_jobu + dice.real(0.3, 2.0, 0.1));
    const double setback = dice.chance(0.5) ? 0.0 : dice.real(1.0, 5.0, 0.5);
    int p = 0;
    t.tikei_tbl[static_cast<std::size_t>(p++)] = TikeiPoint{0.0, s.crown_jobu};
    if (setback > 0.0)
        t.tikei_tbl[static_cast<std::size_t>(p++)] = TikeiPoint{setback, s.crown_jobu};
    t.tikei_tbl[static_cast<std::size_t>(p++)] =
        TikeiPoint{level(setback + (fill_top - s.crown_jobu) * dice.real(0.0, 2.0, 0.5)), fill_top};
    t.tikei_tbl[static_cast<std::size_t>(p++)] = TikeiPoint{40.0, fill_top};
    t.morid_tbl[0] = random_fill(dice, fill_top);
    double x = dice.real(0.0, 2.0, 0.5);
    const int zones = dice.integer(1, 3);
    for (int z = 0; z < zones; ++z) {
        const double width = dice.real(1.0, 10.0, 0.5);
        const double q = dice.real(5.0, 30.0, 1.0);
        t.josai_tbl[static_cast<std::size_t>(z)] = JosaiRow{x, level(x + width), q, level(q / 2.0)};
        x = level(x + width + dice.real(0.0, 3.0, 0.5));
    }
}

void fill_layers(Dice& dice, DesignData& d) {
    const SekkeiData& s = d.sekkei_dat;
    d.dosou_dat.dosou_riku = {};
    d.dosou_dat.dosou_umi = {};
    d.dosou_dat.dosou_hoho = {};
    const std::vector<double> land =
        layer_tops(dice, dice.integer(1, kMaxLandLayers), s.crown_jobu, s.bottom_lvl);
    for (std::size_t i = 0; i < land.size(); ++i)
        d.dosou_dat.dosou_riku[i] =
            random_layer(dice, land[i], i > 0 && dice.chance(0.35), s.neire_sw);
    const std::vector<double> sea =
        layer_tops(dice, dice.integer(1, kMaxSeaLayers), s.seabed_kansei, s.bottom_lvl);
    for (std::size_t i = 0; i < sea.size(); ++i)
        d.dosou_dat.dosou_umi[i] = random_layer(dice, sea[i], dice.chance(0.3), s.neire_sw);
    if (is_curve_method(s.neire_sw)) {
        for (DosouHohoRec& side : d.dosou_dat.dosou_hoho) {
            side.hoho_sw = SideResistanceOption::Given;
            side.hoho_k[0] = dice.real(500.0, 3000.0, 100.0);
        }
    }
}

void fill_cases(Dice& dice, DesignData& d) {
    KanseijiData& k = d.kanseiji_dat;
    k.jyo_sw = CheckBox::Checked;
    k.jis_sw = dice.chance(0.5) ? CheckBox::Checked : CheckBox::Clear;
    k.clay_sw = ClayNormalFormula::CompareBoth;
    k.sindo_sw = SeismicCoefficientRule::Given;
    k.sindo_val = dice.real(0.05, 0.25, 0.01);
    if (dice.chance(0.7)) {
        k.mikake_sw = ApparentSeismicRule::Given;
        k.mikake_val = std::min(0.5, level(2.0 * k.sindo_val));
    } else {
        k.mikake_sw = ApparentSeismicRule::AraiYokoi;
    }
    k.dynwater_sw = dice.chance(0.3) ? YesNo::Yes : YesNo::No;
    k.okabe_sw = OkabeWhenNegative::Off;
    d.gairyoku_dat = {};
    if (dice.chance(0.25)) {
        const int forces = dice.integer(1, 2);
        for (int i = 0; i < forces; ++i) {
            GairyokuRec& f = d.gairyoku_dat.gairyoku_jyo[static_cast<std::size_t>(i)];
            f.name = i == 0 ? "けん引力" : "防舷材反力";
            f.direction = dice.chance(0.8) ? ForceSide::Active : ForceSide::Passive;
            f.force = dice.real(5.0, 50.0, 0.5);
            f.height = level(d.sekkei_dat.crown_jobu - dice.real(0.0, 2.0, 0.1));
            d.gairyoku_dat.gairyoku_jis[static_cast<std::size_t>(i)] = f;
        }
    }
}

// The depths of Goda's formula besides h: the crown d of toe works, when
// there are any, 0.5 to 1.5 m above the ground in front of the wall and at
// most halfway up to the L.W.L.; and the ground level at five significant
// wave heights out from the wall, whose water depth is the breaker depth
// hb. That ground lies at or below the ground in front of the wall, so hb is
// never shallower than h or d. Mostly the engineer lets the screen derive it
// from the seabed slope (its store does so, as here); now and then it is
// read off the chart and typed.
void set_goda_depths(Dice& dice, const SekkeiData& s, SekoujiData& w) {
    if (dice.chance(0.3)) {
        const double half_lwl_depth = std::floor((s.tide_lvl[2] - w.h_lvl) * 5.0) / 10.0;
        w.d_lvl =
            level(w.h_lvl + std::max(0.0, std::min(dice.real(0.5, 1.5, 0.1), half_lwl_depth)));
    }
    if (dice.chance(0.75)) {
        derive_hb_levels(w);
        return;
    }
    w.hb_sw = BreakerDepthRule::Given;
    const double ground = level(w.h_lvl - dice.real(0.0, 2.0, 0.1));
    for (int j = 0; j < kStudiedTideLevels; ++j)
        w.hb_lvl[static_cast<std::size_t>(j)] = ground;
}

void fill_waves(Dice& dice, DesignData& d) {
    SekoujiData& w = d.sekouji_dat;
    const SekkeiData& s = d.sekkei_dat;
    w.wave_sw = dice.chance(0.5) ? WaveFormula::Goda : WaveFormula::KurodaHiroi;
    w.dissip_sw = dice.chance(0.3) ? DissipatingWorks::Present : DissipatingWorks::Absent;
    const bool hwl = dice.chance(0.8);
    const bool lwl = !hwl || dice.chance(0.6);
    w.tide_kentou_sw = {CheckBox::Clear, hwl ? CheckBox::Checked : CheckBox::Clear,
                        lwl ? CheckBox::Checked : CheckBox::Clear, CheckBox::Clear,
                        CheckBox::Clear};
    w.tide_sakuzu_sw = w.tide_kentou_sw;
    w.depth_sw = WaveDepthRule::AtGroundLevel;
    w.lambda1 = 1.0;
    w.lambda2 = 1.0;
    w.d_lvl = s.seabed_sekou;
    w.h2_lvl = s.seabed_sekou;
    w.h_lvl = s.seabed_sekou;
    w.slope_x = dice.real(10.0, 100.0, 10.0);
    w.hb_sw = BreakerDepthRule::FromSlope;
    w.hb_lvl = {};
    w.static_sw = dice.chance(0.3) ? StaticWater::On : StaticWater::Off;
    w.goda_tbl = {};
    w.kuroda_tbl = {};
    const double h13 = dice.real(0.5, 2.5, 0.1);
    const double period = dice.real(4.0, 10.0, 0.5);
    const bool goda = w.wave_sw == WaveFormula::Goda;
    const WaveRec row{goda ? BreakingInfluence::NotInfluenced : BreakingInfluence::KurodaHiroiRow,
                      WaveLengthMethod::Computed,
                      h13,
                      goda ? level(1.8 * h13) : h13,
                      period,
                      0.0,
                      0.0};
    for (std::size_t level_index : {std::size_t{1}, std::size_t{2}})
        (goda ? w.goda_tbl : w.kuroda_tbl)[level_index] = row;
    if (goda) set_goda_depths(dice, s, w);
}

// Crowded sections: at most this many layers a side, thin ones stacked.
constexpr int kCrowdedLandLayers = 8;
constexpr int kCrowdedSeaLayers = 6;
constexpr int kCrowdedForces = 3;
constexpr int kCrowdedFills = 3;
constexpr int kCrowdedZones = 4;
// How near the residual water level a crowded section's layer line lies, m.
constexpr double kNearResidualLevel = 0.2;

// Tops of thin layers (0.2 to 1 m) stacked from below top, count of them at
// most, none reaching within 0.5 m of the lowest level.
void stack_thin_layers(Dice& dice, int count, double lowest, std::vector<double>& tops) {
    for (int i = 0; i < count; ++i) {
        const double at = level(tops.back() - dice.real(0.2, 1.0, 0.1));
        if (at <= lowest + 0.5) return;
        tops.push_back(at);
    }
}

// The layers of both sides from their tops, land first: clay now and then
// under the first land layer and anywhere on the sea side.
void fill_layer_rows(Dice& dice, const std::vector<double>& land, const std::vector<double>& sea,
                     DesignData& d) {
    const EmbedmentMethod method = d.sekkei_dat.neire_sw;
    d.dosou_dat.dosou_riku = {};
    d.dosou_dat.dosou_umi = {};
    for (std::size_t i = 0; i < land.size(); ++i)
        d.dosou_dat.dosou_riku[i] = random_layer(dice, land[i], i > 0 && dice.chance(0.35), method);
    for (std::size_t i = 0; i < sea.size(); ++i)
        d.dosou_dat.dosou_umi[i] = random_layer(dice, sea[i], dice.chance(0.3), method);
}

// Land layers: a layer line within kNearResidualLevel of the residual water
// level now and then, a stack of thin layers and a thicker one under it;
// sea layers: a stack of thin layers under the seabed and a thicker one.
void crowd_layers(Dice& dice, DesignData& d) {
    const SekkeiData& s = d.sekkei_dat;
    std::vector<double> land{s.crown_jobu};
    if (dice.chance(0.6)) {
        const double near = level(residual_water_level(s) +
                                  dice.real(-kNearResidualLevel, kNearResidualLevel, 0.01));
        if (near < s.crown_jobu - 0.1 && near > s.bottom_lvl + 0.5) land.push_back(near);
    } else {
        land.push_back(level(s.crown_jobu - dice.real(0.5, 3.0, 0.1)));
    }
    stack_thin_layers(dice, dice.integer(2, 4), s.bottom_lvl, land);
    const double thicker = level(land.back() - dice.real(1.0, 4.0, 0.1));
    if (thicker > s.bottom_lvl + 0.5) land.push_back(thicker);
    std::vector<double> sea{s.seabed_kansei};
    stack_thin_layers(dice, dice.integer(2, 3), s.bottom_lvl, sea);
    const double deeper = level(sea.back() - dice.real(1.0, 5.0, 0.1));
    if (deeper > s.bottom_lvl + 0.5) sea.push_back(deeper);
    land.resize(std::min<std::size_t>(land.size(), kCrowdedLandLayers));
    sea.resize(std::min<std::size_t>(sea.size(), kCrowdedSeaLayers));
    fill_layer_rows(dice, land, sea, d);
}

// A polyline ground rising and falling above the crown out to 40 to 50 m,
// one to three fills under it (tops falling, the last above the crown) and
// one to four surcharge zones.
void crowd_ground(Dice& dice, DesignData& d) {
    KanseijiData& k = d.kanseiji_dat;
    TihyouData& t = d.tihyou_dat;
    const double crown = d.sekkei_dat.crown_jobu;
    k.shape_sw = GroundShape::Embankment;
    t.ground_ang = {};
    t.surcharge_q = {};
    t.morid_tbl = {};
    t.josai_tbl = {};
    t.tikei_tbl = {};
    const double fill_top = level(crown + dice.real(0.5, 3.0, 0.1));
    std::size_t p = 0;
    t.tikei_tbl[p++] = TikeiPoint{0.0, crown};
    double x = dice.chance(0.5) ? 0.0 : dice.real(0.5, 3.0, 0.5);
    if (x > 0.0) t.tikei_tbl[p++] = TikeiPoint{x, crown};
    const int bends = dice.integer(2, 5);
    for (int i = 0; i < bends; ++i) {
        x = level(x + dice.real(1.0, 8.0, 0.5));
        const double y = i == 0 ? fill_top : level(crown + dice.real(0.0, fill_top - crown, 0.1));
        t.tikei_tbl[p++] = TikeiPoint{x, y};
    }
    const double last_level = t.tikei_tbl[p - 1].y;
    t.tikei_tbl[p] = TikeiPoint{std::max(level(x + 1.0), dice.real(40.0, 50.0, 1.0)), last_level};
    const int fills = dice.integer(1, kCrowdedFills);
    double top = fill_top;
    for (int f = 0; f < fills && top > crown + 0.05; ++f) {
        t.morid_tbl[static_cast<std::size_t>(f)] = random_fill(dice, top);
        top = level(top - dice.real(0.1, std::max(0.1, (top - crown) / 2.0), 0.1));
    }
    double start = dice.real(0.0, 2.0, 0.5);
    const int zones = dice.integer(1, kCrowdedZones);
    for (int z = 0; z < zones; ++z) {
        const double width = dice.real(1.0, 10.0, 0.5);
        const double q = dice.real(5.0, 30.0, 1.0);
        t.josai_tbl[static_cast<std::size_t>(z)] =
            JosaiRow{start, level(start + width), q, level(q / 2.0)};
        start = level(start + width + dice.real(0.0, 3.0, 0.5));
    }
}

// One to three forces on the wall between the crown and the seabed.
// Other forces of the normal and the seismic case: one to most of them, or
// exactly most when given.
void crowd_forces(Dice& dice, DesignData& d, int most = kCrowdedForces, bool all = false) {
    static const char* const kNames[kForceRoom] = {"けん引力", "防舷材反力", "係船柱荷重",
                                                   "クレーン荷重", "衝撃力"};
    const SekkeiData& s = d.sekkei_dat;
    d.gairyoku_dat = {};
    const int forces = all ? most : dice.integer(1, most);
    for (int i = 0; i < forces; ++i) {
        GairyokuRec& f = d.gairyoku_dat.gairyoku_jyo[static_cast<std::size_t>(i)];
        f.name = kNames[i];
        f.direction = dice.chance(0.8) ? ForceSide::Active : ForceSide::Passive;
        f.force = dice.real(5.0, 50.0, 0.5);
        f.height = level(s.crown_jobu - dice.real(0.0, s.crown_jobu - s.seabed_kansei, 0.1));
        d.gairyoku_dat.gairyoku_jis[static_cast<std::size_t>(i)] = f;
    }
}

// The seismic case, its coefficient given or the product of the regional,
// ground-type and importance factors.
void crowd_seismic(Dice& dice, DesignData& d) {
    KanseijiData& k = d.kanseiji_dat;
    k.jis_sw = CheckBox::Checked;
    if (!dice.chance(0.5)) return;
    constexpr double kGroundFactors[] = {0.8, 1.0, 1.2};
    constexpr double kImportanceFactors[] = {0.8, 1.0, 1.2, 1.5};
    k.sindo_sw = SeismicCoefficientRule::ProductOfFactors;
    k.sindo_factor = {dice.real(0.05, 0.20, 0.01), kGroundFactors[dice.integer(0, 2)],
                      kImportanceFactors[dice.integer(0, 3)], 0.0};
    k.sindo_val = 0.0;
    if (k.mikake_sw == ApparentSeismicRule::Given) {
        const double product = k.sindo_factor[0] * k.sindo_factor[1] * k.sindo_factor[2];
        k.mikake_val = std::min(0.5, level(2.0 * product));
    }
}

// The H.H.W.L., H.W.L. and L.W.L. studied and drawn at once, under the
// waves the section already has.
void crowd_tides(DesignData& d) {
    SekoujiData& w = d.sekouji_dat;
    w.tide_kentou_sw = {CheckBox::Checked, CheckBox::Checked, CheckBox::Checked, CheckBox::Clear,
                        CheckBox::Clear};
    w.tide_sakuzu_sw = w.tide_kentou_sw;
    auto& rows = w.wave_sw == WaveFormula::Goda ? w.goda_tbl : w.kuroda_tbl;
    rows[0] = rows[1];
    if (w.hb_sw == BreakerDepthRule::FromSlope) derive_hb_levels(w);
}

void crowd_section(Dice& dice, DesignData& d) {
    crowd_layers(dice, d);
    if (dice.chance(0.8)) crowd_ground(dice, d);
    if (dice.chance(0.7)) crowd_forces(dice, d);
    crowd_seismic(dice, d);
    if (dice.chance(0.7)) crowd_tides(d);
}

// Detailed sections: a boring log of five to fourteen layers a side with
// thin seams (0.1 to 0.8 m) among them, a surveyed ground behind the wall
// (10 to 40 points over at most 60 m, now and then 20 to 60 points over up to
// 200 m), fills and up to five surcharge zones, and tides of a sea with a
// small range (the H.H.W.L., H.W.L. and L.W.L. within 0.3 m) now and then.
constexpr int kDetailedMinLayers = 5;
constexpr int kDetailedMaxLayers = 14;
constexpr double kThinSeamLow = 0.1;
constexpr double kThinSeamHigh = 0.8;
constexpr int kSurveyMinPoints = 10;
constexpr int kSurveyMaxPoints = 40;
constexpr double kSurveyLength = 60.0;
constexpr int kLongSurveyMinPoints = 20;
constexpr int kLongSurveyMaxPoints = 60;
constexpr double kLongSurveyLength = 200.0;
// Highest rise of a surveyed ground above the crown, m.
constexpr double kSurveyRise = 3.0;
constexpr int kDetailedZones = kSurchargeRoom;
// Widest tide range of a sea with close tide levels, m.
constexpr double kCloseTideRange = 0.3;

// Tops of count layers from top down towards lowest, thin seams among them;
// none within 0.5 m of the lowest level.
std::vector<double> logged_layer_tops(Dice& dice, int count, double top, double lowest) {
    std::vector<double> tops{top};
    for (int i = 1; i < count; ++i) {
        const double room = (tops.back() - lowest) / static_cast<double>(count - i + 1);
        const double thickness = dice.chance(0.35)
                                     ? dice.real(kThinSeamLow, kThinSeamHigh, 0.1)
                                     : dice.real(kThinSeamHigh, std::max(1.0, 2.0 * room), 0.1);
        const double at = level(tops.back() - thickness);
        if (at <= lowest + 0.5) break;
        tops.push_back(at);
    }
    return tops;
}

void log_layers(Dice& dice, DesignData& d) {
    const SekkeiData& s = d.sekkei_dat;
    const std::vector<double> land = logged_layer_tops(
        dice, dice.integer(kDetailedMinLayers, kDetailedMaxLayers), s.crown_jobu, s.bottom_lvl);
    const std::vector<double> sea = logged_layer_tops(
        dice, dice.integer(kDetailedMinLayers, kDetailedMaxLayers), s.seabed_kansei, s.bottom_lvl);
    fill_layer_rows(dice, land, sea, d);
}

// A surveyed ground: points at increasing distances from the wall, their
// levels wandering between the crown and kSurveyRise above it; fills under
// it, the first topped at its highest point, and surcharge zones along it.
// How much a survey holds: its points over its length, its fills and zones
// (the most of them; all of them when the rows are to be filled).
struct Survey {
    int points = 0;
    double length = 0.0;
    int fills = kFillRoom;
    int zones = kDetailedZones;
    bool all_rows = false;
};

Survey random_survey(Dice& dice) {
    const bool long_survey = dice.chance(0.3);
    Survey survey;
    survey.points = long_survey ? dice.integer(kLongSurveyMinPoints, kLongSurveyMaxPoints)
                                : dice.integer(kSurveyMinPoints, kSurveyMaxPoints);
    survey.length = long_survey ? dice.real(kSurveyLength, kLongSurveyLength, 1.0)
                                : dice.real(20.0, kSurveyLength, 1.0);
    return survey;
}

void survey_ground(Dice& dice, DesignData& d, const Survey& survey) {
    KanseijiData& k = d.kanseiji_dat;
    TihyouData& t = d.tihyou_dat;
    const double crown = d.sekkei_dat.crown_jobu;
    const int points = survey.points;
    const double length = survey.length;
    k.shape_sw = GroundShape::Embankment;
    t.ground_ang = {};
    t.surcharge_q = {};
    t.morid_tbl = {};
    t.josai_tbl = {};
    t.tikei_tbl = {};
    t.tikei_tbl[0] = TikeiPoint{0.0, crown};
    const double mean_step = length / static_cast<double>(points - 1);
    double x = 0.0;
    double y = crown;
    double highest = crown;
    for (int p = 1; p < points; ++p) {
        x = level(x + std::max(0.1, dice.real(0.3 * mean_step, 1.7 * mean_step, 0.1)));
        y = level(std::clamp(y + dice.real(-0.6, 0.8, 0.01), crown, crown + kSurveyRise));
        highest = std::max(highest, y);
        t.tikei_tbl[static_cast<std::size_t>(p)] = TikeiPoint{x, y};
    }
    double top = highest;
    const int fills = survey.all_rows ? survey.fills : dice.integer(1, survey.fills);
    for (int f = 0; f < fills && top > crown + 0.05; ++f) {
        t.morid_tbl[static_cast<std::size_t>(f)] = random_fill(dice, top);
        top = level(top - dice.real(0.1, std::max(0.1, (top - crown) / 2.0), 0.1));
    }
    double start = dice.real(0.0, 2.0, 0.5);
    const int zones = survey.all_rows ? survey.zones : dice.integer(2, survey.zones);
    for (int z = 0; z < zones && start < x; ++z) {
        const double width = dice.real(1.0, std::max(1.0, x / zones), 0.5);
        const double q = dice.real(5.0, 30.0, 1.0);
        t.josai_tbl[static_cast<std::size_t>(z)] =
            JosaiRow{start, level(start + width), q, level(q / 2.0)};
        start = level(start + width + dice.real(0.0, 3.0, 0.5));
    }
}

// Tides of a sea with a small range: the H.W.L. at most 0.3 m under the
// H.H.W.L. (now and then at it) and the L.W.L. within the range under that;
// a given residual water level stays between them.
void close_tides(Dice& dice, DesignData& d) {
    SekkeiData& s = d.sekkei_dat;
    const double hhwl = s.tide_lvl[0];
    const double hwl =
        dice.chance(0.2) ? hhwl : level(hhwl - dice.real(0.0, kCloseTideRange / 2.0, 0.01));
    const double lwl = dice.chance(0.1) ? hwl : level(hwl - dice.real(0.01, kCloseTideRange, 0.01));
    s.tide_lvl[1] = hwl;
    s.tide_lvl[2] = lwl;
    if (s.rwl_sw == ResidualLevelRule::Given)
        s.tide_lvl[4] = level(std::clamp(s.tide_lvl[4], lwl, hwl));
    SekoujiData& w = d.sekouji_dat;
    if (w.d_lvl > lwl) w.d_lvl = w.h_lvl;
    if (w.hb_sw == BreakerDepthRule::FromSlope) derive_hb_levels(w);
}

void detail_section(Dice& dice, DesignData& d) {
    log_layers(dice, d);
    if (dice.chance(0.5)) survey_ground(dice, d, random_survey(dice));
    if (dice.chance(0.6)) crowd_forces(dice, d);
    crowd_seismic(dice, d);
    if (dice.chance(0.6)) crowd_tides(d);
    if (dice.chance(0.4)) close_tides(dice, d);
}

// Deep sections: a boring log of ten layers a side up to the screen's room,
// thin seams among them, over a wall whose soil reaches 25 to 40 m under
// the seabed; otherwise as a detailed section.
constexpr int kDeepMinLayers = 10;
constexpr double kDeepSoilLow = 25.0;
constexpr double kDeepSoilHigh = 40.0;

void deepen_section(Dice& dice, DesignData& d) {
    SekkeiData& s = d.sekkei_dat;
    s.bottom_lvl = level(s.seabed_kansei - dice.real(kDeepSoilLow, kDeepSoilHigh, 1.0));
    const std::vector<double> land = logged_layer_tops(
        dice, dice.integer(kDeepMinLayers, kSoilLayerRoom), s.crown_jobu, s.bottom_lvl);
    const std::vector<double> sea = logged_layer_tops(
        dice, dice.integer(kDeepMinLayers, kSoilLayerRoom), s.seabed_kansei, s.bottom_lvl);
    fill_layer_rows(dice, land, sea, d);
    if (dice.chance(0.5)) survey_ground(dice, d, random_survey(dice));
    if (dice.chance(0.6)) crowd_forces(dice, d);
    crowd_seismic(dice, d);
    if (dice.chance(0.6)) crowd_tides(d);
    if (dice.chance(0.4)) close_tides(dice, d);
}

// Sections at the input's row limits: every layer row a side, thin seams
// among them, 60 ground points over 200 m (with the wall, the zones
// bounds the load program's 80), every fill and zone row, every other force
// of both cases, and tides within 0.3 m of each other.
constexpr int kRowLimitGroundPoints = 60;
constexpr double kRowLimitSurveyLength = 200.0;

void fill_every_row(Dice& dice, DesignData& d) {
    const SekkeiData& s = d.sekkei_dat;
    std::vector<double> land{s.crown_jobu};
    std::vector<double> sea{s.seabed_kansei};
    stack_thin_layers(dice, kSoilLayerRoom - 1, s.bottom_lvl, land);
    stack_thin_layers(dice, kSoilLayerRoom - 1, s.bottom_lvl, sea);
    fill_layer_rows(dice, land, sea, d);
    survey_ground(dice, d,
                  {kRowLimitGroundPoints, kRowLimitSurveyLength, kFillRoom, kSurchargeRoom, true});
    crowd_forces(dice, d, kForceRoom, true);
    crowd_seismic(dice, d);
    crowd_tides(d);
    close_tides(dice, d);
}

} // namespace

DesignData random_section(std::uint32_t seed, SectionProfile profile) {
    DesignData d;
    read_data_file(d, std::string(WTN_SOURCE_DIR) + "/installed/新規.tn2");
    Dice dice(seed);
    d.data_title = "ランダム断面 " + std::to_string(seed);
    fill_frame(dice, d);
    SekkeiData& s = d.sekkei_dat;
    const int method = dice.integer(0, 11);
    s.neire_sw = method < 6    ? EmbedmentMethod::Chang
                 : method < 8  ? EmbedmentMethod::ChangMultiLayer
                 : method < 9  ? EmbedmentMethod::CType
                 : method < 10 ? EmbedmentMethod::SType
                               : EmbedmentMethod::CTypeMultiLayer;
    fill_piles(dice, d);
    fill_ground(dice, d);
    fill_layers(dice, d);
    fill_cases(dice, d);
    const int studies = dice.integer(0, 9);
    s.kanseiji_sw = studies < 8 ? CheckBox::Checked : CheckBox::Clear;
    s.sekouji_sw = studies >= 5 ? CheckBox::Checked : CheckBox::Clear;
    fill_waves(dice, d);
    if (profile == SectionProfile::crowded) crowd_section(dice, d);
    if (profile == SectionProfile::detailed) detail_section(dice, d);
    if (profile == SectionProfile::deep) deepen_section(dice, d);
    if (profile == SectionProfile::row_limit) fill_every_row(dice, d);
    return d;
}

std::string random_section_summary(const DesignData& d) {
    auto count = [](const auto& layers, int& clay) {
        int n = 0;
        for (const DosouRec& l : layers) {
            if (l.unit_w[0] == 0.0) break;
            ++n;
            if (l.soil_sw == SoilKind::Clay) ++clay;
        }
        return n;
    };
    int clay = 0;
    const int land = count(d.dosou_dat.dosou_riku, clay);
    const int sea = count(d.dosou_dat.dosou_umi, clay);
    std::string text = std::to_string(land) + " land, " + std::to_string(sea) + " sea layers (" +
                       std::to_string(clay) + " clay), method " +
                       std::to_string(to_file_value(d.sekkei_dat.neire_sw));
    const PileType pile = d.yaita_dat.yaita_kind;
    text += pile == PileType::SteelPipe ? ", steel pipe" : pile == PileType::Pc ? ", PC" : ", U";
    text += d.kanseiji_dat.shape_sw == GroundShape::Embankment ? ", embankment" : ", straight";
    if (d.sekkei_dat.kanseiji_sw == CheckBox::Checked)
        text += d.kanseiji_dat.jis_sw == CheckBox::Checked ? ", normal and seismic" : ", normal";
    if (d.sekkei_dat.sekouji_sw == CheckBox::Checked)
        text += d.sekouji_dat.wave_sw == WaveFormula::Goda ? ", Goda's waves" : ", Kuroda / Hiroi";
    int forces = 0;
    for (const GairyokuRec& f : d.gairyoku_dat.gairyoku_jyo)
        forces += f.force != 0.0 ? 1 : 0;
    if (forces > 0) text += ", " + std::to_string(forces) + " forces";
    return text;
}

} // namespace wtn::test
