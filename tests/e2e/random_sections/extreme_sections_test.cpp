// Sections at the far end of what the screens take, through the whole chain:
// a deep wall under a heavy surcharge and a large seismic coefficient, for
// each kind of pile and embedment method, gives the largest moments, forces,
// pressures and displacements the pages print. Every value of every page
// must fit its field (a number wider than its field would cover its unit or
// its neighbour: "kN·m/m" read as "N·m/m" is a thousand times wrong; a
// number printed as '*' across its field is one the field is too narrow
// for), and the viewer's lint of the pages must pass: no value over the
// template's text, no two values run into one number. Laid out as the
// viewer lays them out, no page writes below its body into the page number;
// a section with every row of the input filled gives the longest input
// check list.
#include "page_field_fit.h"
#include "random_section.h"
#include "reference_designs.h"
#include "report_folder.h"
#include "section_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wtn::test {
namespace {

namespace fs = std::filesystem;

struct Extreme {
    const char* what;
    std::uint32_t seed; // the random section the extreme one starts from
    PileType pile;
    EmbedmentMethod method;
    double wall_height; // crown to design seabed, m
    double surcharge;   // normal case; the seismic case takes half, kN/m2
    double seismic;     // design seismic coefficient
    bool waves;         // the construction stage studied too
    bool every_row;     // every row of the tables filled: the longest check list
};

// Every ground point the screens hold. The completed state's load program
// counts the zones' boundaries against the same room, so a section that
// fills every row is studied in the construction stage alone (below).
constexpr int kSurveyPoints = kGroundPointRoom;
constexpr double kSurveyStep = 1.5;    // m between ground points
constexpr double kSurveyGrade = 0.05;  // rise per point, m
constexpr double kSurveyRise = 1.5;    // highest rise of the ramp, m
constexpr double kSurveyZigzag = 0.05; // m

// Fifteen layers a side, the longest ground under three fills, five
// surcharge zones and five forces a case: each table of the input at its
// last row.
void fill_every_row(DesignData& d) {
    SekkeiData& s = d.sekkei_dat;
    const double land_step = (s.crown_jobu - s.seabed_kansei) / kSoilLayerRoom;
    const double sea_step = (s.seabed_kansei - s.bottom_lvl) / (kSoilLayerRoom + 1);
    for (int i = 0; i < kSoilLayerRoom; ++i) {
        const auto row = static_cast<std::size_t>(i);
        d.dosou_dat.dosou_riku[row] = d.dosou_dat.dosou_riku[0];
        d.dosou_dat.dosou_riku[row].top_lvl =
            std::round((s.crown_jobu - i * land_step) * 100) / 100;
        d.dosou_dat.dosou_umi[row] = d.dosou_dat.dosou_umi[0];
        d.dosou_dat.dosou_umi[row].top_lvl =
            std::round((s.seabed_kansei - i * sea_step) * 100) / 100;
    }
    d.kanseiji_dat.shape_sw = GroundShape::Embankment;
    TihyouData& t = d.tihyou_dat;
    t.surcharge_q = {};
    // A ground rising gently from the crown with a small zigzag, so a slip
    // line from the wall meets it; the first fill from its highest point,
    // the others under it but near the wall.
    double highest = s.crown_jobu;
    for (int p = 0; p < kSurveyPoints; ++p) {
        const double rise = std::min(kSurveyRise, kSurveyGrade * p) + kSurveyZigzag * (p % 2);
        t.tikei_tbl[static_cast<std::size_t>(p)] = TikeiPoint{p * kSurveyStep, s.crown_jobu + rise};
        highest = std::max(highest, s.crown_jobu + rise);
    }
    for (int f = 0; f < kFillRoom; ++f)
        t.morid_tbl[static_cast<std::size_t>(f)] = MoridRow{
            f == 0 ? highest : s.crown_jobu + kSurveyRise * (kFillRoom - f) / kFillRoom + 0.02,
            18.0, 20.0};
    for (int z = 0; z < kSurchargeRoom; ++z)
        t.josai_tbl[static_cast<std::size_t>(z)] =
            JosaiRow{5.0 * z, 5.0 * z + 4.0, 200.0 - 10.0 * z, 100.0 - 5.0 * z};
    for (int f = 0; f < kForceRoom; ++f) {
        GairyokuRec force{"係船柱荷重" + std::to_string(f + 1), ForceSide::Active,
                          500.0 + 100.0 * f, s.crown_jobu - 0.5 * f};
        d.gairyoku_dat.gairyoku_jyo[static_cast<std::size_t>(f)] = force;
        d.gairyoku_dat.gairyoku_jis[static_cast<std::size_t>(f)] = force;
    }
}

DesignData extreme_section(const Extreme& e) {
    DesignData d = random_section(e.seed, SectionProfile::plain);
    SekkeiData& s = d.sekkei_dat;
    s.neire_sw = e.method;
    s.kanseiji_sw = CheckBox::Checked;
    s.sekouji_sw = e.waves ? CheckBox::Checked : CheckBox::Clear;
    s.seabed_kansei = s.crown_jobu - e.wall_height;
    s.seabed_sekou = s.seabed_kansei;
    s.cohesion_lvl = s.seabed_kansei;
    // The pile's tip well under any virtual seabed the methods find.
    s.bottom_lvl = s.seabed_kansei - 2.0 * e.wall_height;
    s.embed_lvl = s.seabed_kansei - e.wall_height;
    // Sand under the whole wall on each side: the deep wall's earth
    // pressure grows with the depth alone.
    const bool curve = e.method == EmbedmentMethod::CTypeMultiLayer;
    d.dosou_dat = {};
    d.dosou_dat.dosou_riku[0] = sand_layer(s.crown_jobu, curve ? 3000.0 : 60000.0);
    d.dosou_dat.dosou_umi[0] = sand_layer(s.seabed_kansei, curve ? 3000.0 : 60000.0);
    if (e.method != EmbedmentMethod::Chang && e.method != EmbedmentMethod::ChangMultiLayer) {
        for (DosouHohoRec& side : d.dosou_dat.dosou_hoho) {
            side.hoho_sw = SideResistanceOption::Given;
            side.hoho_k[0] = 3000.0;
        }
    }
    YaitaData& y = d.yaita_dat;
    y.yaita_kind = e.pile;
    y.yaita_sel = {};
    y.pcyaita_sel = {};
    y.kokan_tbl = {};
    y.second_sw = YesNo::No;
    y.young_e = e.pile == PileType::Pc ? 34.8 : 200.0;
    if (e.pile == PileType::Pc) {
        y.pcyaita_sel[0].catalogue_id = 66;
    } else if (e.pile == PileType::SteelPipe) {
        y.kokan_tbl[0] = KokanRec{2000.0, 25.0, PipeJoint::PT, 0.0};
        // A pipe of SKY400 (yield 235 N/mm2): its own allowable stresses.
        y.stress_allow = {140.0, 210.0, 140.0, 0.0};
        y.second_sw = YesNo::Yes;
        y.kh_lm = 40000.0;
    } else {
        y.yaita_sel[0].catalogue_id = 36;
    }
    KanseijiData& k = d.kanseiji_dat;
    k.jyo_sw = CheckBox::Checked;
    k.jis_sw = CheckBox::Checked;
    k.sindo_sw = SeismicCoefficientRule::Given;
    k.sindo_val = e.seismic;
    k.mikake_sw = ApparentSeismicRule::Given;
    k.mikake_val = std::min(0.5, 2.0 * e.seismic);
    k.shape_sw = GroundShape::Straight;
    TihyouData& t = d.tihyou_dat;
    t = {};
    t.surcharge_q = {e.surcharge, e.surcharge / 2.0, 0.0};
    SekoujiData& w = d.sekouji_dat;
    w.d_lvl = w.h2_lvl = w.h_lvl = s.seabed_sekou;
    w.hb_sw = BreakerDepthRule::Given;
    for (double& hb : w.hb_lvl)
        hb = s.seabed_sekou;
    if (e.every_row) {
        fill_every_row(d);
        // The check list holds the whole input whatever is studied. The
        // completed state's load program takes fewer ground points with
        // five zones (the wall and the zones' bounds share its 80 points):
        // the construction stage alone is studied.
        s.kanseiji_sw = CheckBox::Clear;
        s.sekouji_sw = CheckBox::Checked;
    }
    return d;
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ExtremeSections : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeSections, PrintEveryValueInItsFieldAndLintClean) {
    const Extreme& e = GetParam();
    const DesignData data = extreme_section(e);
    SCOPED_TRACE(std::string(e.what) + ": " + random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder);
    ASSERT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    // The pages' faults and the figures': a value over its template's text,
    // values run into one number, a label struck, out of order or led
    // across another label's leader.
    for (const std::string& warning : run.lint_warnings)
        if (!left_to_the_placement(warning)) ADD_FAILURE() << warning;
    std::vector<std::string> errors;
    const tools::FieldWidths widths = tools::template_field_widths(
        (fs::path(WTN_SOURCE_DIR) / "tools" / "templates").string(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().extension() != ".PDT") continue;
        const tools::FieldFit fit = tools::check_page_fields(
            read_bytes(entry.path()), entry.path().filename().string(), widths);
        for (const std::string& overrun : fit.overruns)
            ADD_FAILURE() << overrun;
        for (const std::string& overflow : fit.overflows)
            ADD_FAILURE() << "too narrow: " << overflow;
        checked += fit.checked;
    }
    EXPECT_GT(checked, 100);
    // Laid out, no page's text runs below its body into the page number.
    const viewer::LoadedReport loaded = viewer::load_report(
        folder.path(), (fs::path(WTN_SOURCE_DIR) / "installed" / "templates").string());
    for (std::size_t p = 0; p < loaded.report.pages.size(); ++p)
        for (const viewer::TextRow& row : loaded.report.pages[p].rows)
            EXPECT_LT(row.line, viewer::kBodyLines)
                << "page " << p + 1 << ": " << row.source << " line " << row.source_line;
}

const Extreme kExtremes[] = {
    {"steel_chang", 75001, PileType::U, EmbedmentMethod::Chang, 40.0, 200.0, 0.25, false, false},
    {"pc_chang", 75002, PileType::Pc, EmbedmentMethod::Chang, 40.0, 200.0, 0.25, false, false},
    {"pipe_chang", 75003, PileType::SteelPipe, EmbedmentMethod::Chang, 40.0, 200.0, 0.25, true,
     false},
    {"steel_multilayer", 75004, PileType::U, EmbedmentMethod::ChangMultiLayer, 40.0, 200.0, 0.25,
     true, false},
    {"pc_ctype", 75005, PileType::Pc, EmbedmentMethod::CType, 40.0, 200.0, 0.25, false, false},
    {"steel_stype", 75006, PileType::U, EmbedmentMethod::SType, 40.0, 200.0, 0.25, false, false},
    {"pipe_ctype_curve", 75007, PileType::SteelPipe, EmbedmentMethod::CTypeMultiLayer, 40.0, 200.0,
     0.25, false, false},
    {"pc_every_row", 75008, PileType::Pc, EmbedmentMethod::Chang, 40.0, 200.0, 0.25, true, true},
};

INSTANTIATE_TEST_SUITE_P(Deep, ExtremeSections, ::testing::ValuesIn(kExtremes),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace wtn::test
