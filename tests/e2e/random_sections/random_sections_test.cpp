// A fixed sample of random sections through the chain and the viewer's lint,
// and the sections that found a fault, kept by their seeds. A section the
// system refuses with its own message completes without a report; a crash, a
// sanitizer report or a stop without a message fails, and so does every lint
// warning of a page.
#include "cal_writer.h"
#include "cp932_codec.h"
#include "derived_values.h"
#include "input_file.h"
#include "random_section.h"
#include "section_chain.h"
#include "stop_capture.h"
#include "viewer_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

// The sample: seeds kFirstSeed to kFirstSeed + kShards * kSectionsPerShard - 1,
// in shards that the test runner can run side by side.
constexpr std::uint32_t kFirstSeed = 1;
constexpr int kShards = 10;
constexpr int kSectionsPerShard = 5;

void expect_section_runs_clean(std::uint32_t seed) {
    const DesignData data = random_section(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder);
    EXPECT_NE(run.end, ChainEnd::failed) << run.program << ": " << run.message;
    // Without the viewer (a build without Qt) the chain runs unlinted.
    if (!viewer_lints()) return;
    for (const std::string& warning : run.lint_warnings)
        if (!left_to_the_placement(warning)) ADD_FAILURE() << warning;
}

class RandomSections : public ::testing::TestWithParam<int> {};

TEST_P(RandomSections, RunThroughTheChainAndLintClean) {
    for (int i = 0; i < kSectionsPerShard; ++i)
        expect_section_runs_clean(kFirstSeed +
                                  static_cast<std::uint32_t>(GetParam() * kSectionsPerShard + i));
}

INSTANTIATE_TEST_SUITE_P(Sample, RandomSections, ::testing::Range(0, kShards));

// Goda's depths as the engineer enters them: the ground at five significant
// wave heights out (hb) at or below the ground h in front of the wall, the
// crown d of toe works at or above it and under a wet L.W.L., so that no
// section is spent on a negative p1 or an hb at or above the water; hb both
// derived from the slope and typed, toe works now and then.
TEST(RandomSectionData, GodasDepthsStandAsOnTheSeabed) {
    int goda = 0;
    int typed = 0;
    int toe_works = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const DesignData d = random_section(seed);
        const SekoujiData& w = d.sekouji_dat;
        if (w.wave_sw != WaveFormula::Goda) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        ++goda;
        for (std::size_t k : {std::size_t{1}, std::size_t{2}})
            EXPECT_LE(w.hb_lvl[k], w.h_lvl);
        EXPECT_GE(w.d_lvl, w.h_lvl);
        const double lwl = d.sekkei_dat.tide_lvl[2];
        if (w.h_lvl < lwl) {
            EXPECT_LT(w.d_lvl, lwl);
        }
        typed += w.hb_sw == BreakerDepthRule::Given ? 1 : 0;
        toe_works += w.d_lvl > w.h_lvl ? 1 : 0;
    }
    EXPECT_GT(typed, 0);
    EXPECT_GT(goda - typed, 0);
    EXPECT_GT(toe_works, 0);
}

// Row-limit sections fill the rows the screens hold: every layer row a side,
// sixty ground points, fills (as many as stand above the crown), every other
// force of both cases, and the zones up to their room where the ground is
// long enough for them.
TEST(RandomSectionData, RowLimitSectionsFillEveryRow) {
    constexpr int kSections = 40;
    auto used = [](const auto& rows, auto is_used) {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), is_used));
    };
    int full_zones = 0;
    for (std::uint32_t seed = 1; seed <= kSections; ++seed) {
        const DesignData d = random_section(seed, SectionProfile::row_limit);
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto layer = [](const DosouRec& l) { return l.unit_w[0] != 0.0; };
        EXPECT_EQ(used(d.dosou_dat.dosou_riku, layer), kSoilLayerRoom);
        EXPECT_EQ(used(d.dosou_dat.dosou_umi, layer), kSoilLayerRoom);
        const TihyouData& t = d.tihyou_dat;
        EXPECT_EQ(used(t.tikei_tbl, [](const TikeiPoint& p) { return p.x > 0.0; }) + 1, 60);
        EXPECT_GE(used(t.morid_tbl, [](const MoridRow& f) { return f.wet_w != 0.0; }), 1);
        for (const auto& forces : {d.gairyoku_dat.gairyoku_jyo, d.gairyoku_dat.gairyoku_jis})
            EXPECT_EQ(used(forces, [](const GairyokuRec& f) { return f.force != 0.0; }),
                      kForceRoom);
        full_zones += used(t.josai_tbl, [](const JosaiRow& z) { return z.q_normal != 0.0; }) ==
                      kSurchargeRoom;
    }
    EXPECT_GT(full_zones, kSections / 2);
}

// Crowded sections hold what they promise and what the screens accept: thin
// layers (under 1 m) stacked on both sides, each side's tops falling and
// above the lowest level; a layer line within 0.2 m of the residual water
// level; a polyline ground under the top fill, fills falling to above the
// crown, with surcharge zones; other forces; three tide levels studied;
// either rule of the seismic coefficient.
TEST(RandomSectionData, CrowdedSectionsHoldWhatCrowdsAFigure) {
    constexpr int kSections = 300;
    auto thin_stack = [](const auto& layers, double bottom) {
        int run = 0;
        int longest = 0;
        for (std::size_t i = 0; i + 1 < layers.size() && layers[i + 1].unit_w[0] != 0.0; ++i) {
            EXPECT_GT(layers[i].top_lvl, layers[i + 1].top_lvl);
            EXPECT_GT(layers[i + 1].top_lvl, bottom);
            run = layers[i].top_lvl - layers[i + 1].top_lvl < 1.0 + 1e-9 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest >= 2;
    };
    int stacked = 0, near_rwl = 0, polyline = 0, forces = 0, tides = 0, factors = 0;
    for (std::uint32_t seed = 11001; seed < 11001 + kSections; ++seed) {
        const DesignData d = random_section(seed, SectionProfile::crowded);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SekkeiData& s = d.sekkei_dat;
        const DosouData& l = d.dosou_dat;
        stacked += thin_stack(l.dosou_riku, s.bottom_lvl) && thin_stack(l.dosou_umi, s.bottom_lvl);
        const double rwl = residual_water_level(s);
        for (std::size_t i = 1; i < l.dosou_riku.size() && l.dosou_riku[i].unit_w[0] != 0.0; ++i) {
            if (std::abs(l.dosou_riku[i].top_lvl - rwl) <= 0.2 + 1e-9) {
                ++near_rwl;
                break;
            }
        }
        const TihyouData& t = d.tihyou_dat;
        if (d.kanseiji_dat.shape_sw == GroundShape::Embankment && t.josai_tbl[0].end_x > 0.0) {
            int points = 1;
            for (; points < kGroundPointRoom && t.tikei_tbl[points].x > 0.0; ++points) {
                EXPECT_GE(t.tikei_tbl[points].x, t.tikei_tbl[points - 1].x);
                EXPECT_LE(t.tikei_tbl[points].y, t.morid_tbl[0].top_lvl);
            }
            int fills = 1;
            for (; t.morid_tbl[fills].wet_w != 0.0; ++fills)
                EXPECT_LT(t.morid_tbl[fills].top_lvl, t.morid_tbl[fills - 1].top_lvl);
            EXPECT_GT(t.morid_tbl[fills - 1].top_lvl, s.crown_jobu);
            polyline += points >= 5 && fills >= 1;
        }
        forces += d.gairyoku_dat.gairyoku_jyo[0].force > 0.0;
        const auto& studied = d.sekouji_dat.tide_kentou_sw;
        tides += studied[0] == CheckBox::Checked && studied[1] == CheckBox::Checked &&
                 studied[2] == CheckBox::Checked;
        factors += d.kanseiji_dat.sindo_sw == SeismicCoefficientRule::ProductOfFactors;
    }
    EXPECT_EQ(stacked, kSections);
    for (int count : {near_rwl, polyline, forces, tides, factors}) {
        EXPECT_GT(count, kSections / 4);
        EXPECT_LT(count, kSections);
    }
}

// Every section the generators give is one a quay can have: the reader
// takes it whole, with no relation between its items refused (a refused
// section would only ever test the refusal). Seeds of each profile, the
// kept sections' ranges among them.
TEST(RandomSectionData, EverySectionReadsWithoutARefusal) {
    struct Sample {
        SectionProfile profile;
        std::uint32_t first;
        std::uint32_t count;
    };
    const Sample samples[] = {
        {SectionProfile::plain, 1, 400},        {SectionProfile::plain, 5101, 100},
        {SectionProfile::crowded, 11001, 150},  {SectionProfile::crowded, 32401, 100},
        {SectionProfile::detailed, 82001, 150}, {SectionProfile::detailed, 86001, 100},
    };
    const ProgramFolder folder;
    const std::string path = folder.file("CAL_FILE.DAT");
    for (const Sample& sample : samples) {
        for (std::uint32_t seed = sample.first; seed < sample.first + sample.count; ++seed) {
            DesignData data = random_section(seed, sample.profile);
            write_cal_file(data, path);
            InputRecord input;
            const std::string stop = stop_text([&] { read_input(input, path); });
            EXPECT_EQ(stop, "") << "seed " << seed << ": " << random_section_summary(data);
        }
    }
}

// Sections that found a fault of a page, kept by their seeds: each runs to
// its report with a clean lint, prints the texts given (blanks left out), and
// keeps its pages as PNG.
struct KeptSection {
    const char* name;
    std::uint32_t seed;
    std::vector<std::string> texts;
    SectionProfile profile = SectionProfile::plain;
};

// The kept sections are about their printed pages, which only the viewer
// reads; some need the virtual-seabed chooser, a Qt program too.
bool kept_sections_can_run() {
    return viewer_lints();
}

void expect_kept_section(const KeptSection& k) {
    const DesignData data = random_section(k.seed, k.profile);
    SCOPED_TRACE(std::string(k.name) + ", seed " + std::to_string(k.seed) + ": " +
                 random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder);
    ASSERT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    std::vector<std::string> texts;
    for (const std::string& t : k.texts)
        texts.push_back(utf8_to_cp932(t));
    check_viewer(folder, texts, std::string("random_section_") + std::to_string(k.seed));
}

// A fresh seed kept for a fault its figures had.
struct GlanceSeed {
    std::uint32_t seed;
    SectionProfile profile;
};

// Runs the seed's section through the chain, read at a glance, and expects
// no warning from the figures whose files start with one of prefixes (none
// at all where no prefix is given); look, where given, reads its folder
// further.
void expect_read_at_a_glance(const GlanceSeed& k, const std::vector<std::string>& prefixes,
                             const std::function<void(const ProgramFolder&)>& look = {}) {
    const DesignData data = random_section(k.seed, k.profile);
    SCOPED_TRACE("seed " + std::to_string(k.seed) + ": " + random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder, LintReading::at_a_glance);
    ASSERT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    for (const std::string& w : run.lint_warnings) {
        if (left_to_the_placement(w)) continue;
        const bool from_figure =
            prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(),
                                            [&](const std::string& p) { return w.starts_with(p); });
        EXPECT_FALSE(from_figure) << w;
    }
    if (look) look(folder);
}

// Runs the seed's section through the chain, read at a glance, and expects
// no warning that names the fault the seed was kept for (which the figures
// may still show elsewhere, and the other tests then forgive).
void expect_fault_gone(const GlanceSeed& k, const std::function<bool(const std::string&)>& fault) {
    const DesignData data = random_section(k.seed, k.profile);
    SCOPED_TRACE("seed " + std::to_string(k.seed) + ": " + random_section_summary(data));
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder, LintReading::at_a_glance);
    ASSERT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    for (const std::string& w : run.lint_warnings)
        EXPECT_FALSE(fault(w)) << w;
}

TEST(RandomSectionFaults, LargeValuesKeepTheirUnitsAndTheTemplateText) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // Chang's method, seismic case: δ3 of 1007.666 cm and δ of 1268.759
        // cm covered the "c" of their unit.
        {"Chang's displacement page", 2195, {"=1007.666cm", "=1268.759cm"}},
        // The standard curves: θ of 1000.000 × 10^-3 rad covered the ×, δ2 of
        // 2810.800 cm its unit.
        {"curves' displacement page", 1025, {"θ=1000.000×10", "=2810.800cm"}},
        // The transfer matrix: θ of some 190 × 10^-3 rad covered the × (the
        // refined elements give 196.188 after corrosion).
        {"transfer matrix's displacement page", 2092, {"θ=196.188×10"}},
        // A steel pipe by the C-type method: the subscript of "lmMAX" in the
        // heading of the β page and the exponent 1/4 of the formula below it
        // printed over each other.
        {"lmMAX heading over the β formula", 1006, {"(kh/4EI)1/4"}},
        // Earth and water pressures nearly balanced above the virtual
        // seabed (ΣP 0.636 kN/m): the resultant's height of -261.277 m
        // covered its unit.
        {"resultant's height of the pressures", 32455, {"=-261.277m"}, SectionProfile::crowded},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

TEST(RandomSectionFaults, DiagramLabelsStayClearOfTheirDiagrams) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // Earth-pressure figure, seismic case: the labels of thin sea layers
        // stacked down beside the top of a long passive line, which ran out
        // through "pp= 23.900".
        {"passive labels beside a long passive line", 1024, {"pp=23.900kN/m"}},
        // External-force figure: the lowest net label, at the foot of the
        // diagram, stood in the caption's line.
        {"net label over the active caption", 1121, {"（主働土圧＋残留水圧図）"}},
        // External-force figure, seismic case: the hydrodynamic pressure's
        // label left of a value near the frame's left side stood outside it.
        {"hydrodynamic label at the frame", 1069, {"動水圧=4.489kN/m"}},
        // External-force figure, seismic case, 7.6 m of water: the
        // hydrodynamic pressure's value near the frame's left side left no
        // room for its label, which its own curve ran through.
        {"hydrodynamic label beside its curve", 5174, {"動水圧=10.746kN/m"}},
        // External-force figure, seismic case: the number of a thin area at
        // the diagram's top struck by the leader of the net label beside it.
        {"area number beside a net label's leader", 8661, {"+0.750", "+0.550"}},
        // External-force figure, seismic case, thin layers at the diagram's
        // foot: the lowest strip's area held no place for its number clear of
        // the level texts' leaders, and one of them ran through it.
        {"area number among thin layers' leaders", 8072, {"-11.000", "-10.700"}},
        // Wave report: an area of the wave pressure thinner than its number
        // held it between two of its lines, the outline striking it.
        {"area number of a sliver of wave pressure", 6238, {"0.916kN/m", "5.484kN/m"}},
        // External-force figure: the lowest level's text in a strip thinner
        // than it, crossed by the net diagram's diagonal along its whole
        // length; the passive caption under it left it no place.
        {"lowest level's text over the passive caption", 9130, {"-4.300", "-4.100"}},
        // Wave report, Kuroda / Hiroi: the L.W.L. 0.30 m above the seabed
        // struck the seabed's "D.L. +0.25" on the design-condition figure,
        // and the lever arm's "h=" stood over the L.W.L. text of the sketch.
        {"seabed level under a tide level", 1048, {"D.L.+0.25", "h=0.698m"}},
        // Wave report: a resultant just above the L.W.L.: the tide level's
        // mark stood over the resultant's level text.
        {"resultant's level over the tide mark", 1128, {"+0.677m"}},
        // Wave report: an L.W.L. 0.1 m under the resultant: the resultant's
        // level stroke ran through the L.W.L. text of the sketch.
        {"tide text under the resultant's stroke", 7358, {"L.W.L.+0.800m", "+0.900m"}},
        // Wave report with still water: an L.W.L. 0.08 m over the resultant:
        // the tide stroke ran through the P text on the force arrow.
        {"P text under the tide stroke", 7362, {"P=85.042kN/m", "L.W.L.+0.850m", "+0.773m"}},
        // A passive label whose leader no place of the figure kept clear
        // stayed beside its anchor, over an active label moved there. The
        // active side's leaders of its thin layers come closer than the
        // leader blank, so its values stand in a table by level.
        {"passive label hemmed in by an active one's leader",
         33643,
         {"pp=0.000kN/m", "-4.05029.708"},
         SectionProfile::crowded},
        // Wave report, design-condition figure of a deep section: texts
        // stacked under their own lines (the H.W.L. under the H.H.W.L., the
        // lowest boundary under the one above) hung with their heads on the
        // level lines, which ran along their characters.
        {"level lines along the heads of stacked texts",
         190004,
         {"H.W.L.+2.95", "-26.65"},
         SectionProfile::deep},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

TEST(RandomSectionFaults, DesignConditionLevelsAndThinLayerLabelsStandClear) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // An L.W.L. 0.9 m under the H.W.L.: the H.W.L.'s line ran through the
        // L.W.L.'s text and the two texts printed over each other.
        {"L.W.L. close under the H.W.L.", 1032, {"H.W.L.+0.85", "L.W.L.-0.05"}},
        // A 0.5 m sand layer under the ground's slope: its label squeezed
        // between the layer's lines, the lower one through the characters'
        // feet.
        {"thin sand layer's label", 1092, {"γ=18.000,γ'=10.000,φ=39.0ﾟ", "+2.20"}},
        // The design seabed 2.0 m under the H.W.L., the L.W.L. between: the
        // L.W.L.'s mark, with no room within its reach, stood on the D.L.
        // text.
        {"L.W.L. mark between the H.W.L. and the D.L.", 1462, {"D.L.-1.90", "L.W.L.-0.50"}},
        // A thin top layer under surcharge blocks: its label, moved up out of
        // the layer, was struck by the blocks drawn after it.
        {"thin top layer under the blocks", 1455, {"γ=18.000,γ'=9.500,φ=39.0ﾟ", "6.00kN/m"}},
        // An L.W.L. 0.3 m under the H.W.L.: the H.W.L.'s text, moved along its
        // line, was struck by the crown's mark line drawn after it.
        {"H.W.L. text beside the crown's mark", 5045, {"H.W.L.+0.45", "+1.15"}},
        // A thin land clay layer whose label, with no room on its side, went
        // across the wall among the sea layers, struck by their line drawn
        // after it; its leader ended in the sea.
        {"thin land layer's label across the wall", 1591, {"ｃ=0.000・Ｚ+56.000", "-9.20"}},
        // A thin sea clay layer between two sand layers holding their labels
        // at their middles: no place left for its two lines, which stayed
        // between its own lines.
        {"thin sea clay between full layers", 1636, {"ｃ=3.100・Ｚ+15.000", "-18.30"}},
        // An L.W.L. 0.1 m under the design seabed: the sea layer's label took
        // the L.W.L.'s line, its mark stood on the D.L. text.
        {"L.W.L. mark under the design seabed", 7159, {"D.L.-2.00", "L.W.L.-2.10"}},
        // A clay label placed half a unit under the R.W.L. line, printed on
        // it once its place was cut to whole units.
        {"clay label under the R.W.L.", 7499, {"ｃ=0.000・Ｚ+21.000", "R.W.L.+3.00"}},
        // Two thin clay layers one under the other: the second label found
        // no place and stayed across its layer's lines.
        {"two thin clay layers", 7504, {"ｃ=0.000・Ｚ+39.000", "ｃ=0.000・Ｚ+48.000"}},
        // A thin sand layer's label whose foot stood on the R.W.L. mark's
        // head, into the triangle's strokes.
        {"thin layer's label on the R.W.L. mark", 7519, {"γ=19.000,γ'=11.000,φ=26.0ﾟ"}},
        // The L.W.L. 1.7 m over the design seabed on a small scale: the
        // texts stood on their lines, judged clear of the figure but not of
        // the L.W.L.'s mark under its line, whose strokes struck the D.L.
        // text.
        {"D.L. text under the L.W.L.'s mark", 89416, {"D.L.-2.65", "L.W.L.-0.95"}},
        // A top layer just tall enough for its label, cut by the R.W.L.
        // line, above a thin sand layer: taken as holding its label, it took
        // the room below first and the thin layer's label stayed on its
        // layer's line.
        {"top layer cut by the R.W.L.", 8729, {"γ=18.500,γ'=10.000,φ=37.0ﾟ", "-5.75"}},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

TEST(RandomSectionFaults, CrowdedConditionFigureLabelsStayClear) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // A thin sea layer's label off its layer took the room between the
        // H.W.L. and the L.W.L. 61 units below it: the L.W.L. text stayed on
        // its line, struck by the H.W.L. line.
        {"L.W.L. text under a close H.W.L.", 13004, {"L.W.L.+0.25"}, SectionProfile::crowded},
        {"H.W.L. and L.W.L. texts over each other",
         13063,
         {"H.W.L.+1.60", "L.W.L.+0.60"},
         SectionProfile::crowded},
        // Seven thin land layers under the R.W.L.: the labels off their
        // layers stepped left from the wall's side until one found no place
        // and stood on its layer's lines and the R.W.L. text.
        {"thin land layers' labels under the R.W.L.",
         13131,
         {"R.W.L.+0.20", "γ=17.000,γ'=7.000"},
         SectionProfile::crowded},
        // With the room over the raised texts' leaders kept, a block's text
        // found its place under the ground, where the side's column then
        // stacked a level text over it.
        {"surcharge text in the level column's room",
         85038,
         {"17.00kN/m", "-9.60"},
         SectionProfile::detailed},
        // A surcharge block's label with no room over the ground stood under
        // the land side's lines, where the column of the thin layers'
        // labels, stacked after it, printed over it.
        {"block label in the soil labels' column",
         88002,
         {"5.00kN/m", "γ=18.000,γ'=10.000,φ=36.0ﾟ"},
         SectionProfile::detailed},
        // The crown's text, moved up off its mark, stood under the raised
        // R.W.L. text of the land side, a lower level.
        {"crown's text under a raised R.W.L.",
         85049,
         {"+3.35", "R.W.L.+2.12"},
         SectionProfile::detailed},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

// Crowded design-condition figures whose labels' leaders or underlines ran
// through a text or across the water levels' leaders: stacked labels'
// leaders past the crown's or a surcharge block's text, raised level
// texts' leaders down through a block's text, a moved label's underline
// through the label above.
TEST(RandomSectionFaults, CrowdedConditionFigureLeadersPassNoText) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // Soil labels stacked over the figure for deep layers: their leaders
        // ran down past the higher layers' labels, crossing their leaders and
        // striking the crown's text.
        {"stacked labels' leaders over the figure",
         82029,
         {"ｃ=3.000・Ｚ+69.000", "+1.35"},
         SectionProfile::detailed},
        // A stacked label's leader from over the figure struck a surcharge
        // block's text standing over the wall.
        {"stacked label's leader past a surcharge text",
         82034,
         {"11.00kN/m", "γ=17.500,γ'=9.000,φ=38.0ﾟ"},
         SectionProfile::detailed},
        // A land side with little room under the ground: its highest level
        // texts stood over the surcharge blocks, their leaders down through
        // a block's text placed before them.
        {"raised level texts' leaders past a surcharge text",
         84008,
         {"28.00kN/m", "+1.45"},
         SectionProfile::detailed},
        // A sea label placed over the figure at the nearest legible place of
        // the band: its leader crossed the H.W.L.'s and L.W.L.'s leaders (on
        // the wave figure, a land label kept from crossing found no place
        // near and stayed on its layer's lines).
        {"free label's leader across the water levels' leaders",
         82039,
         {"H.W.L.+2.15", "γ=18.500,γ'=10.500,φ=33.0ﾟ"},
         SectionProfile::detailed},
        // A thin sea layer's label moved along its layer's middle, across
        // it: the underline over its head, never judged, ran through the
        // label of the layer above.
        {"label's underline through the label above",
         86050,
         {"γ=17.500,γ'=9.000,φ=34.0ﾟ"},
         SectionProfile::detailed},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

// Labels that find no place near their layer or block, on the most crowded
// sections: each takes the nearest legible place of the figure band.
TEST(RandomSectionFaults, CrowdedConditionFigureLabelsFarFromTheirLayers) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // A stack of thin sea layers on a narrow sea side under a wide
        // polyline ground: the level and water texts at the side's far end
        // and the labels of the layers about them left no place within
        // reach, and three labels stood on the stack, over each other.
        {"thin sea layers' labels with no place near them",
         20059,
         {"γ=16.000,γ'=6.000", "γ=16.000,γ'=7.500,φ=30.0ﾟ"},
         SectionProfile::crowded},
        // A uniform surcharge on a sloping straight ground: its text, along
        // the slope, was not in the figure's ink, and a thin top layer's
        // label stood on it.
        {"surcharge text along a sloping ground", 20106, {"15.00kN/m"}, SectionProfile::crowded},
        // The last surcharge zone ends at the ground's far end: its label,
        // centred over its block, ran past the frame.
        {"zone label at the ground's far end", 41529, {"28.00kN/m"}, SectionProfile::crowded},
        // Thin sea layers whose labels no underlined leader reaches from the
        // band: each is tied to a free point of its layer instead, its
        // leader starting clear of the label over that layer's end.
        {"sea labels tied to a free point of their layers",
         31657,
         {"γ=17.000,γ'=8.000,φ=39.0ﾟ"},
         SectionProfile::crowded},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

TEST(RandomSectionFaults, SurchargeFigureTextsStandClearOfTheWedge) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // A wedge point's number inside the arc of the angle mark at the
        // wedge's foot.
        {"point number in the angle's arc", 1040, {"1.4391m"}},
        // The wedge width's dimension line through the R.W.L. text close
        // under the ground top; the top layer's angle written past the frame
        // where the wedge leaves the ground at its edge.
        {"R.W.L. under the ground top, wedge at the frame",
         1139,
         {"R.W.L.+0.55", "ζ=43°46′44″", "39.6347m"}},
        // A wedge narrower than its width's text, close layers under the
        // ground top: the text reached across the wall.
        {"narrow wedge's width", 1202, {"2.2313m"}},
        // Steep ground, a wedge narrower than its width's text between close
        // layers, the top layer's angle text beside it: no clear place under
        // the dimension line, so the text stayed where the slip line struck
        // it; it now stands past the dimension's end.
        {"narrow wedge's width among close layers", 1409, {"2.4120m", "3.6120m", "3.0519m"}},
        {"narrow wedge's width under the ground top's layer line", 7550, {"2.0738m", "2.2663m"}},
        // The wedge width's text moved back along its row until only its
        // last character, "m", stood over the wall.
        {"wedge width's text at the wall", 7494, {"3.1526m"}},
        // The top layer's angle text, written before the wedge width, left
        // the width's text no room but under the angle's own level line.
        {"angle text beside the wedge width", 8361, {"ζ=38°3′33″", "8.2034m"}},
        // With no room under its dimension, the width's text moved up onto
        // the dimension's own arrow, which ran along its foot.
        {"wedge width's text on its own dimension", 33489, {"3.9893m"}, SectionProfile::crowded},
        // Four thin layers under the ground top: a level text placed before
        // the angle marks at the slip line's bends, one of whose arcs ran
        // through it.
        {"level text beside an angle mark's arc", 8653, {"+1.40", "35.9652m"}},
        // Two wedge points' numbers half a line apart: "2" and "3" read as
        // "2" with a raised "3".
        {"wedge point numbers half a line apart", 83102, {"2.5000m"}, SectionProfile::crowded},
        // The wedge width's text, placed after the level texts, stood half a
        // blank from the "+2.60" on its line: "+2.6046.5161m".
        {"wedge width beside a level text", 87255, {"46.5161m", "+2.60"}, SectionProfile::crowded},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

TEST(RandomSectionFaults, SurchargeFigureTextsStandClearOfTheBlocks) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // Close zones: each zone's label struck by the next block's side.
        {"zone labels beside the next block", 1141, {"5.00kN/m", "9.00kN/m", "15.00kN/m"}},
        // A zone's width printed wider than its dimension line, over the
        // zone label beside it.
        {"zone width over the next zone's label", 1372, {"0.4872m", "24.00kN/m"}},
        // A narrow zone at the wall: its width centred on its dimension
        // reached past the frame.
        {"narrow zone's width at the wall", 8462, {"0.3980m", "0.4515m"}},
        // A large zone's label stacked over its neighbour's stood higher
        // than the zone dimension line's highest place, which ran through it.
        {"zone dimension line over a stacked zone label", 8458, {"25.00kN/m", "1.5000m"}},
        // A zone label struck by the leader of the label before it, with no
        // clear place within its first reach (design-condition figure).
        {"zone label under a neighbour's leader", 8700, {"11.00kN/m", "14.00kN/m"}},
        // Four narrow zones at the wall: their labels stacked up to the
        // title band, and the zones' dimension line, kept under the band
        // with its texts, ran through them.
        {"zone dimension line through stacked zone labels",
         91269,
         {"25.00kN/m", "1.0000m"},
         SectionProfile::crowded},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

// Fresh sections whose figures a checking engineer could not read at a
// glance, though no text was struck: the leaders of thin layers' labels
// merging into a bundle or a wedge, labels far from their layers, lines
// stopping on a text, a value's unit run into the next number, rows of
// texts touching.
TEST(RandomSectionFaults, FiguresReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // Wave figure: the L.W.L.'s line runs on into "L.W.L.", the wall's
        // top ends on "矢板天端".
        {"lines stopping on the wave figure's texts",
         170021,
         {"L.W.L.+2.52", "矢板天端+3.35"},
         SectionProfile::detailed},
        // Thin land layers: their labels stacked under the section, tied by
        // leaders from the wall that merge into a wedge.
        {"soil labels' leaders in a bundle",
         170031,
         {"γ=16.500,γ'=8.000,φ=35.0ﾟ"},
         SectionProfile::detailed},
        // A thin layer's label 4 cm and more from its layer.
        {"soil label far from its layer",
         170046,
         {"γ=16.500,γ'=8.500,φ=39.0ﾟ"},
         SectionProfile::detailed},
        // Surcharge figure: a zone's width and the next one's read as
        // "1.5000m4.5853m".
        {"zone widths run together", 170016, {"1.5000m", "4.5853m"}, SectionProfile::detailed},
        // Wave figure of a deep section: a level line cut at "-8.60".
        {"level line stopping on its text", 170023, {"-8.60"}, SectionProfile::deep},
        // Fifteen layers a side: the labels' leaders in a bundle, labels far
        // from their layers.
        {"deep section's soil labels",
         170019,
         {"γ=18.000,γ'=10.500,φ=34.0ﾟ"},
         SectionProfile::deep},
        {"deep section's label far from its layer",
         170034,
         {"γ=18.000,γ'=10.000,φ=29.0ﾟ"},
         SectionProfile::deep},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

// Fresh sections whose water levels' texts and lines, or wedge angles'
// texts, ran into each other (a test of their own, so that the runner runs
// the sections side by side).
TEST(RandomSectionFaults, WaterLevelsAndWedgeAnglesReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const KeptSection kept[] = {
        // Every input row filled: the wave figure's H.W.L. line runs on into
        // its text; two wedge angles' texts of the surcharge figures touch,
        // row on row.
        {"row-limit section's wave figure",
         170007,
         {"H.W.L.+2.16", "矢板天端+2.90"},
         SectionProfile::row_limit},
        {"row-limit section's wedge angles",
         170004,
         {"ζ=43°6′34″", "ζ=43°50′23″"},
         SectionProfile::row_limit},
        // The R.W.L.'s mark stood on the top land layer's label, its lowest
        // stroke along the head of "φ".
        {"water mark on a soil label",
         180002,
         {"γ=16.500,γ'=7.500,φ=28.0ﾟ", "R.W.L.+2.69"},
         SectionProfile::detailed},
        // A ground profile five times as long as the section is deep, drawn
        // 10-13 mm tall: the H.W.L.'s, L.W.L.'s and D.L.'s leaders ended in
        // one point and crossed the thin layers' lines.
        {"row-limit section drawn too low",
         2100008,
         {"H.W.L.+0.23", "L.W.L.+0.19", "D.L.-2.00"},
         SectionProfile::row_limit},
        {"deep section drawn too low", 2100005, {"D.L.-3.20"}, SectionProfile::deep},
        // A seabed falling 9 degrees from the wall, drawn at the model's
        // angle across levels stretched against the widths.
        {"sloping seabed", 3410004, {"D.L.-3.20"}, SectionProfile::detailed},
    };
    for (const KeptSection& k : kept)
        expect_kept_section(k);
}

// Earth-pressure figures of sections with many thin layers: the value
// labels stacked 5-12 cm from their points with their leaders run together,
// and the column of levels fanned into a wedge. Read as the eye does, the
// figures now hold no fault; where a side's labels could not stand near
// their points its values are in a table by level on the figure, one table
// a side, never cut into pieces with their headings repeated.
TEST(RandomSectionFaults, EarthPressureFiguresReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    struct Kept {
        std::uint32_t seed;
        SectionProfile profile;
        const char* table; // a side's table heading the normal case's figure holds, if any
    };
    const Kept kept[] = {
        {85049, SectionProfile::detailed, "受働土圧強度"},
        {171004, SectionProfile::deep, "受働土圧強度"},
        {171004, SectionProfile::row_limit, "主働土圧強度"},
        // Both sides' tables with no free room of their size beside the
        // diagrams' bounding boxes: their rows split down to single lines,
        // printed over each other and over the diagrams.
        {241004, SectionProfile::row_limit, "受働土圧強度"},
        // The same, and once the tables stood clear, the residual-water
        // labels crowded against a table with their leaders crossing.
        {241010, SectionProfile::row_limit, "主働土圧強度"},
        {377007, SectionProfile::row_limit, "主働土圧強度"},
        // The captions under the diagrams stood on the last value label's
        // underline.
        {241009, SectionProfile::deep, nullptr},
        // One side's table placed before the other side's labels, which
        // were then printed over it (the seismic case's figure).
        {377012, SectionProfile::deep, nullptr},
        // Two boundaries 0.02 m apart: their leaders' level parts side by
        // side, then slants parting only slowly, ran together as one stroke.
        {32455, SectionProfile::crowded, "主働土圧強度"},
        // Thin layers' steps 0.7 mm apart: the leaders of "pa= 51.005" and
        // "pa= 26.405" met in a point and ran on beside the steps, so that
        // no value could be traced to its step.
        {1300004, SectionProfile::detailed, "主働土圧強度"},
        // The active diagram of 14 thin layers a strip 1-6 mm high on the
        // passive diagram's scale, with 25 mm of empty frame beside it.
        {1320000, SectionProfile::row_limit, "主働土圧強度"},
        // The leaders of thin layers' levels run 0.6 mm apart over 3-5 mm
        // to the level column; the figure measured them by a looser rule
        // than the table of blanks and kept both levels of each pair.
        {1630001, SectionProfile::row_limit, "主働土圧強度"},
        {1400001, SectionProfile::row_limit, nullptr},
    };
    for (const Kept& k : kept) {
        expect_read_at_a_glance({k.seed, k.profile}, {"DOATU_Z"}, [&](const ProgramFolder& folder) {
            if (k.table != nullptr) {
                EXPECT_NE(folder.read("DOATU_Z0.PZK").find(utf8_to_cp932(k.table)),
                          std::string::npos);
            }
            for (const char* figure : {"DOATU_Z0.PZK", "DOATU_Z1.PZK"}) {
                const std::string drawing = folder.read(figure);
                for (const char* heading : {"主働土圧強度", "受働土圧強度"}) {
                    const std::string h = utf8_to_cp932(heading);
                    const std::size_t first = drawing.find(h);
                    EXPECT_TRUE(first == std::string::npos ||
                                drawing.find(h, first + 1) == std::string::npos)
                        << figure << ": " << heading << " more than once";
                }
            }
        });
    }
}

// Wave-load figures: the wave pressure (7.994 kN/m2 at most) drawn on the
// still water's scale (81.81 kN/m2) was a strip 3 mm wide with its areas'
// numbers on its outline. Read as the eye does, they hold no fault.
TEST(RandomSectionFaults, WaveLoadFiguresReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    expect_read_at_a_glance({1310007, SectionProfile::deep}, {"HMOMNTZ"});
}

// Construction-stage condition figures of sections with thin layers under
// the seabed: soil labels squeezed between their layer's lines or run along
// a level text's leader, the bare levels' leaders carried out past the tide
// texts 45 mm from their texts, a soil table split in two for want of the
// room the smaller section leaves, and a seabed's text pushed into its
// hatching by tide texts too many to stand between the crest and the seabed;
// level lines run on under or over the column of levels whose texts stand
// off their lines, so that a text read as another level's. Read as the eye
// does, they hold no fault, and the land side's constants stand in one
// table.
TEST(RandomSectionFaults, WaveConditionFigureReadsAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    struct Kept {
        std::uint32_t seed;
        SectionProfile profile;
        const char* fault;
    };
    const Kept kept[] = {
        {241001, SectionProfile::deep, "a thin layer's label on its lower line"},
        {241002, SectionProfile::deep, "a label along a level text's leader, beside its text"},
        {241021, SectionProfile::row_limit, "a label touched by a level text's underline"},
        {241026, SectionProfile::deep, "bare levels' leaders from the tide texts' upright"},
        {241007, SectionProfile::detailed, "\"-18.50\" 45 mm from its line"},
        {377304, SectionProfile::row_limit, "the soil table split in two"},
        {834030, SectionProfile::deep,
         "\"D.L. +0.45\" pushed under the seabed by the tides' texts"},
        {929323, SectionProfile::detailed,
         "\"-3.90\" under the line of -4.70 run on over the column, its leader unread"},
        {929313, SectionProfile::row_limit, "\"H.H.W.L. +1.45\" far from its line"},
        {931076, SectionProfile::row_limit,
         "\"-4.95\"'s underline run on into the line of another level"},
        {1400001, SectionProfile::deep,
         "thin layers' levels stacked far under their lines, leaders in a bundle"},
    };
    const std::string heading = utf8_to_cp932("土質定数（陸側）");
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.fault);
        expect_read_at_a_glance(
            {k.seed, k.profile}, {"W_JOKENZ"}, [&](const ProgramFolder& folder) {
                const std::string figure = folder.read("W_JOKENZ.PZK");
                const std::size_t first = figure.find(heading);
                if (first != std::string::npos) {
                    EXPECT_EQ(figure.find(heading, first + 1), std::string::npos)
                        << "two soil tables";
                }
            });
    }
}

// A fresh section kept for its surcharge figures, and where given a row
// of the angle table the seismic case's first figure holds.
struct SurchargeSeed {
    std::uint32_t seed;
    SectionProfile profile;
    const char* row = nullptr;
};

void expect_surcharge_read_at_a_glance(const SurchargeSeed& k) {
    expect_read_at_a_glance({k.seed, k.profile}, {"JKJUZ"}, [&](const ProgramFolder& folder) {
        if (k.row != nullptr) {
            EXPECT_NE(folder.read("JKJUZ100.PZK").find(utf8_to_cp932(k.row)), std::string::npos);
        }
    });
}

// Surcharge figures of fresh sections whose texts a line ran along or
// stopped at: the wedge width under a level line close under the ground
// top, a zone label over the leg of an angle mark or just past the end of
// the zones' dimension line, a wedge point's number under a load arrow.
// Read as the eye does, the figures hold no fault.
TEST(RandomSectionFaults, SurchargeFiguresReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const SurchargeSeed kept[] = {
        {241001, SectionProfile::deep},      // "7.7487m" under the ground top's level line
        {241017, SectionProfile::deep},      // the wedge width on every figure of a side
        {241003, SectionProfile::row_limit}, // "ｗ1 =  6.00 kN/m2" over an angle mark's leg
        {241023, SectionProfile::detailed},  // "ｗ2'= 10.50 kN/m2" at a dimension line's end
        {241011, SectionProfile::detailed},  // a wedge point's number under a load arrow
        {241013, SectionProfile::detailed},  // point numbers against the arrows and the slip line
    };
    for (const SurchargeSeed& k : kept)
        expect_surcharge_read_at_a_glance(k);
}

// Fresh sections whose surcharge figures ran a zone's width into an angle
// table's row ("1.2057m" and "-1.30  ζ= 61°27′47″") or a wedge angle into
// its own level's text ("+1.05 ζ= 56°20′ 2″"): each stands a full blank off
// the other, on every figure of the section.
TEST(RandomSectionFaults, SurchargeWidthsAndAnglesStandAFullBlankOffTheTexts) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    // 6500001: the angle half a line over the width on a turned figure
    // ("2.9167m ζ= 60°14′ 4″"), sharing a part of its line. 7740017: the
    // wedge width with no clear place under its dimension, tied from it to
    // the band's nearest place, right after a zone's label on its line
    // ("ｗ1'=  6.00 kN/m2 25.8646m").
    for (const GlanceSeed& k : {GlanceSeed{1740018, SectionProfile::row_limit},
                                GlanceSeed{1740007, SectionProfile::detailed},
                                GlanceSeed{6500001, SectionProfile::detailed},
                                GlanceSeed{7740017, SectionProfile::detailed}}) {
        expect_fault_gone(k, [](const std::string& w) {
            return w.starts_with("JKJUZ") &&
                   (w.find("on one line and read as one entry") != std::string::npos ||
                    (w.find("m\" and \"ζ=") != std::string::npos &&
                     w.find("read as one entry") != std::string::npos));
        });
    }
}

// A fresh section whose design-condition figure printed a ground step's
// level at its run, then stacked the side's column, whose leader to a level
// 0.01 m lower on the same page line ran through the step's text and across
// its leader ("+6.24" and "+6.25").
TEST(RandomSectionFaults, ConditionColumnLeadersPassTheStepTexts) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    expect_fault_gone({7940100, SectionProfile::detailed}, [](const std::string& w) {
        return w.starts_with("JOKEN_Z") && (w.find("is struck through by") != std::string::npos ||
                                            w.find("crosses that of") != std::string::npos);
    });
}

// Fresh sections whose surcharge figures tied a wedge point's number with
// no room by its point across a layer's line into the next layer ("1" out
// of a layer thinner than a number under the ground, "1" and "2" out of
// layers thinner than a digit's cell and blanks but not than its ink and
// blanks), or across the leader of another number or a load's label: the
// numbers now stand in their point's layer or over the section, and their
// leaders cross none.
TEST(RandomSectionFaults, SurchargePointNumbersStayInTheirLayers) {
    static const char* const kNumbers[] = {"\"1\"", "\"2\"", "\"3\""};
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    for (const GlanceSeed& k :
         {GlanceSeed{4500006, SectionProfile::deep}, GlanceSeed{4500007, SectionProfile::deep},
          GlanceSeed{4600009, SectionProfile::deep}, GlanceSeed{4600010, SectionProfile::deep},
          GlanceSeed{997033, SectionProfile::deep}}) {
        expect_fault_gone(k, [](const std::string& w) {
            return w.starts_with("JKJUZ") &&
                   std::any_of(std::begin(kNumbers), std::end(kNumbers), [&](const char* number) {
                       return w.find(std::string("the leader of ") + number) != std::string::npos ||
                              w.find(std::string("that of ") + number) != std::string::npos;
                   });
        });
    }
}

// Fresh sections whose surcharge figures tied a wedge point's number with
// no room by its point to a clear place past the reach at which a leader
// still reads, where places within it were clear ("1" 55 mm off its point
// in a layer under the ground thinner than a number; a row "2 3" at the
// wedge's corner under the angle table 79 mm off along the ground, its
// places over the ground's flat line all kept a cell's blank too far off the
// line for the row's other number to stand by it): the numbers now stand
// within that reach.
TEST(RandomSectionFaults, SurchargePointNumbersStandWithinReachOfTheirPoints) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    for (const GlanceSeed& k : {GlanceSeed{6950001, SectionProfile::detailed},
                                GlanceSeed{7710006, SectionProfile::row_limit}}) {
        expect_fault_gone(k, [](const std::string& w) {
            const std::size_t quote = w.find(": \"");
            if (!w.starts_with("JKJUZ") || quote == std::string::npos ||
                w.find("from the point its leader ties it to") == std::string::npos)
                return false;
            const std::size_t end = w.find('"', quote + 3);
            const std::string text = w.substr(quote + 3, end - quote - 3);
            return !text.empty() && std::all_of(text.begin(), text.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
        });
    }
}

// Fresh sections whose surcharge figures set a zone's label with no place
// the engine found at the band's nearest clear place that a straight leader
// reached, 43 mm off its block past the angle table, where a bent leader
// reached one within the reach at which a leader still reads ("ｗ1 = 12.00
// kN/m2"): the label now stands within that reach.
TEST(RandomSectionFaults, SurchargeZoneLabelsStandWithinReachOfTheirBlocks) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    expect_fault_gone({7800024, SectionProfile::row_limit}, [](const std::string& w) {
        return w.starts_with("JKJUZ") && w.find("kN/m2\" stands") != std::string::npos;
    });
}

// Fresh sections whose surcharge figures left a wedge point's number with no
// room by its point, under blocks and their labels: a row of two numbers at
// the wedge's corner tied from over the ground with its leader written after
// the number it does not end by, both far from any line and read with no
// leader (seed 7700222, "1" and "2" on its figure JKJUZ106), and a number
// tied from the level column's side, its leader ending on a level's
// ("+2.85" and "1", 7700110), and a number whose leader passed a unit off
// the leader gap by another number's point a little apart, which the
// other's leader then left from in a knot ("1" and "2", 7700111). The
// numbers, placed before the zones' labels, now stand by the blocks over
// their point or are tied to it.
TEST(RandomSectionFaults, SurchargePointNumbersStandByOrTiedToTheirPoints) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    static const char* const kNumbers[] = {"\"1\"", "\"2\"", "\"3\""};
    auto names_a_number = [](const std::string& w) {
        return std::any_of(std::begin(kNumbers), std::end(kNumbers),
                           [&](const char* number) { return w.find(number) != std::string::npos; });
    };
    expect_fault_gone({7700222, SectionProfile::deep}, [&](const std::string& w) {
        return w.starts_with("JKJUZ106") && names_a_number(w) &&
               w.find("in no closed area and with no leader") != std::string::npos;
    });
    for (const GlanceSeed& k : {GlanceSeed{7700110, SectionProfile::detailed},
                                GlanceSeed{7700111, SectionProfile::detailed}}) {
        expect_fault_gone(k, [&](const std::string& w) {
            return w.starts_with("JKJUZ") && names_a_number(w) &&
                   w.find("ends in a knot") != std::string::npos;
        });
    }
}

// Fresh sections whose surcharge figures tied a level text pushed off its
// line by a leader ending where its line is not drawn (a fill's line that
// starts on the ground past the column's leaders' feet): the text now
// stands at its line, on it or tied to it, on every figure of the section.
// And column texts whose underline runs on from the upright to a leader
// slanting back shallow to its line's end, or to its level's point on the
// ground's way: the lint reads them as tied, as the eye does.
TEST(RandomSectionFaults, SurchargeLevelTextsAreTiedToTheirLinesAsDrawn) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    for (const GlanceSeed& k : {GlanceSeed{930002, SectionProfile::detailed}, // "+4.98"
                                GlanceSeed{9100002, SectionProfile::deep},    // "+3.85"
                                GlanceSeed{914033, SectionProfile::deep},     // "+4.60", "+5.66"
                                GlanceSeed{103006, SectionProfile::deep}}) {  // "+2.67", "+2.65"
        expect_fault_gone(k, [](const std::string& w) {
            return w.starts_with("JKJUZ") && w.find("with no leader to it") != std::string::npos;
        });
    }
}

// Fresh sections whose surcharge figures' level column left a text on its
// line a unit under it, where the stacking put it: the line, drawn round the
// text in two pieces, read as the text's leader running to the wall ("-23.20"
// 130 mm from the wall). A text not tied now stands on its line itself.
TEST(RandomSectionFaults, SurchargeLevelTextsOnTheirLinesStandOnThem) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    for (const GlanceSeed& k : {GlanceSeed{6200004, SectionProfile::deep}}) {
        expect_fault_gone(k, [](const std::string& w) {
            return w.starts_with("JKJUZ") &&
                   w.find("from the point its leader ties it to") != std::string::npos;
        });
    }
}

// Fresh sections whose surcharge figures' level column tied the texts of
// levels a few centimetres apart to their lines by leaders from one upright
// to feet a cell back: the leaders ran in a bundle and ended in knots on
// one another's way ("+1.70" with "+0.70" over 16.9 mm on a turned figure),
// or one ran across the line of the level under it ("-4.55" across the line
// of "-5.15"). Each leader now keeps the leader gap from the others over its
// whole course and crosses no other level's line.
TEST(RandomSectionFaults, SurchargeLevelColumnLeadersCanEachBeFollowed) {
    static const char* const kLevelStarts[] = {"+", "-", "R.W.L."};
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {613024, SectionProfile::row_limit}, // seventeen levels within 8 mm, turned
        {41529, SectionProfile::crowded},    // "-3.15" with "-3.35"
        {948020, SectionProfile::detailed},  // "-4.55" across the line of "-5.15"
        {6200002, SectionProfile::row_limit},
        {6200003, SectionProfile::detailed}, // "+3.25" with "+3.05"
    };
    for (const GlanceSeed& k : kept) {
        expect_fault_gone(k, [](const std::string& w) {
            // A level text's leader (the wedge points' numbers are another
            // part's): in a bundle or a knot with another level text's, or
            // across a level's line.
            auto level_leader = [&](const char* words) {
                return std::any_of(
                    std::begin(kLevelStarts), std::end(kLevelStarts), [&](const char* start) {
                        return w.find(words + std::string(start)) != std::string::npos;
                    });
            };
            if (!w.starts_with("JKJUZ") || !level_leader("the leader of \"")) return false;
            return w.find("crosses the level line") != std::string::npos ||
                   level_leader("runs in a bundle with that of \"") ||
                   level_leader("ends in a knot with that of \"");
        });
    }
}

// A failure angle's text in a surcharge figure: where it stands, which way
// its line runs (turned: down the page) and whether it is a table's row (a
// level before the angle).
struct AngleText {
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
    bool turned = false;
    bool row = false;
};

std::vector<AngleText> angle_texts(const std::string& figure) {
    const std::string zeta = utf8_to_cp932("ζ=");
    std::vector<AngleText> texts;
    std::size_t from = 0;
    std::string command;
    while (from < figure.size()) {
        const std::size_t end = figure.find("\r\n", from);
        const std::string line =
            figure.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? figure.size() : end + 2;
        const std::size_t z = line.find(zeta);
        AngleText t;
        int turn = 0;
        double width = 0.0;
        if (z != std::string::npos && command.starts_with("K ") &&
            std::sscanf(command.c_str(), "K %lf %lf %lf %lf %d", &t.x, &t.y, &width, &t.height,
                        &turn) == 5) {
            t.turned = turn != 0;
            t.row = line.find_first_not_of(' ') != z;
            texts.push_back(t);
        }
        command = line;
    }
    return texts;
}

// Fresh sections whose surcharge figure had an angle table's row on the
// line of a level whose angle stood alone beside it ("+0.68  ζ= 52°18′58″"
// with "ζ= 49°25′53″", the angle of -4.60): the level read as carrying two
// angles. A table's row keeps off the lines kept for the other angles, and
// an angle off its level off the rows' lines.
TEST(RandomSectionFaults, SurchargeAnglesShareNoLineWithATableRow) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {6200007, SectionProfile::deep}, // "ζ= 49°25′53″" on the line of "+0.68"'s row
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JKJUZ"}, [&](const ProgramFolder& folder) {
            std::size_t rows = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                const std::string name = entry.path().filename().string();
                if (!name.starts_with("JKJUZ")) continue;
                const std::vector<AngleText> texts = angle_texts(folder.read(name));
                rows += static_cast<std::size_t>(std::count_if(
                    texts.begin(), texts.end(), [](const AngleText& t) { return t.row; }));
                for (const AngleText& a : texts)
                    for (const AngleText& r : texts) {
                        if (a.row || !r.row || a.turned != r.turned) continue;
                        const double apart = a.turned ? a.x - r.x : a.y - r.y;
                        EXPECT_GE(std::fabs(apart), 0.5 * a.height)
                            << name << ": an angle at " << a.x << ", " << a.y
                            << " on the line of a row at " << r.x << ", " << r.y;
                    }
            }
            EXPECT_GT(rows, 0U) << "no angle table read";
        });
}

// Fresh sections whose zone labels stood in a stair over narrow blocks with
// no tie, or were struck by a block's side or printed over each other in
// the design-condition figure, and whose wedge point numbers stood one blank
// off a text or run into one number ("1" and "2" as "12"). Every label now
// stands by its block or is tied to it, every number a full blank off the
// texts about it.
TEST(RandomSectionFaults, SurchargeLabelsTiedAndNumbersApart) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {1203001, SectionProfile::row_limit}, // zone labels untied on every figure
        {1203006, SectionProfile::deep},      // point numbers "1" and "2" run together
        {1203007, SectionProfile::row_limit}, // design-condition zone labels over each other
        {1203022, SectionProfile::detailed},  // a point number one blank off a width
        // Zone labels in a stair over narrow blocks, a block's leader
        // running on under another zone's label and read as that one's.
        {3710006, SectionProfile::row_limit},
        {3710001, SectionProfile::row_limit},
        // A zone's width on one line with the next zone's label beside it
        // ("0.9467m ｗ4 = 26.00 kN/m2").
        {3720002, SectionProfile::deep},
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JKJUZ", "JOKEN_Z"});
}

// Surcharge figures of wedges through a run of thin layers, whose failure
// angles were stacked over each other near the wall and struck by the level
// lines: they now stand in a table of the levels their marks stand on, or a
// table whose last row stood on the ground line as if it named it; level
// texts pushed under the ground only just, or with their own line across
// their heads. Read as the eye does, the figures hold no fault.
TEST(RandomSectionFaults, SurchargeFigureAngleTablesReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const SurchargeSeed kept[] = {
        {241001, SectionProfile::row_limit, "-6.80  ζ= 36°36′51″"},
        {241019, SectionProfile::row_limit},
        {170004, SectionProfile::row_limit},
        // A level text pushed under the ground only just, or with its own
        // line (a fill's, running on through the column) across its head.
        {613012, SectionProfile::row_limit},
        {613018, SectionProfile::deep},
        {241012, SectionProfile::deep},
        {563106, SectionProfile::deep},
        {613040, SectionProfile::detailed},
    };
    for (const SurchargeSeed& k : kept)
        expect_surcharge_read_at_a_glance(k);
}

// A run of close bends too long for one table beside the wedge: in two,
// the lower one ending with the deepest bend.
TEST(RandomSectionFaults, SurchargeFigureAngleTablesInTwoReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const SurchargeSeed kept[] = {
        {613024, SectionProfile::row_limit, "-6.10  ζ= 50°23′24″"},
        {613015, SectionProfile::row_limit},
        {563102, SectionProfile::row_limit},
        {948020, SectionProfile::detailed}, // the table's last row over the ground line
    };
    for (const SurchargeSeed& k : kept)
        expect_surcharge_read_at_a_glance(k);
}

// Fresh sections whose design-condition figure had a line against a text:
// a layer's number or soil label grazed by a layer line, the seabed's
// hatching or a level's leader, a number standing over a sloping seabed in
// the water; a load's label touched by the next one's leader or by its own
// stub of a leader; a level text's underline against a load's label; a
// load's label with no room over the blocks taken to the nearest free room,
// under the ground among the soil layers, where it read as a layer's, or on
// a block's sloping outline that rose to its foot; a water level's text on
// its line with the ground along its capitals' heads. Read as the eye does,
// those figures (and their external-force figures) now hold no fault.
TEST(RandomSectionFaults, ConditionFiguresReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {241003, SectionProfile::detailed},  // "①" over a sloping seabed, on its line
        {241004, SectionProfile::detailed},  // a soil label and "②" against lines
        {241010, SectionProfile::deep},      // "①" under the seabed's hatching
        {241008, SectionProfile::deep},      // a soil label on the layer line over it
        {241028, SectionProfile::row_limit}, // a soil label's "°" against a level's leader
        {241004, SectionProfile::deep},      // "ｗ4" against the next label's leader
        {241002, SectionProfile::detailed},  // a load label's own stub of a leader
        {517306, SectionProfile::row_limit}, // the crown's underline against "ｗ1'"
        {905032, SectionProfile::row_limit}, // "ｗ5" under the ground, among the layers
        {106016, SectionProfile::row_limit}, // "ｗ5" with no room over the blocks at full size
        {109013, SectionProfile::row_limit}, // "ｗ5'" on a block's sloping outline
        {934026, SectionProfile::deep},      // the ground along "R.W.L. +0.90"'s head
        {931077, SectionProfile::detailed},  // "①" under the seabed's hatching strokes
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z", "MOMNT_Z"});
}

// Fresh sections whose design-condition figure drew layer lines through the
// water over a sloping seabed, or tied a level's text across lines.
TEST(RandomSectionFaults, ConditionFigureLevelsOverASlopingSeabedReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        // Layer lines through the water over a sloping seabed; ended at it,
        // a line cut within a text's width of the wall, "-8.20", its text
        // once moved across the wall, then left in the water.
        {7100009, SectionProfile::detailed},
        {7100009, SectionProfile::deep}, // "-16.30" and "-28.80" off their lines
        // The seabed's leader across the thin layers' lines under it.
        {7100000, SectionProfile::deep},
        {7100007, SectionProfile::deep},
        // A ground step's text tied to its run by a leader through its own
        // "+" ("+4.40").
        {9100003, SectionProfile::deep},
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z", "MOMNT_Z"});
}

// Fresh sections whose design-condition figure drove the ground top's text
// off its mark, the first load's label standing there: moved along past the
// wall to under the land side's ground ("+3.80"), or left on its mark run
// together with the label ("+2.90" and "ｗ1'"). The marks' texts now keep
// their marks, the loads' labels kept off them. The figures' other faults
// (the loads' leaders) are the other tests'.
TEST(RandomSectionFaults, ConditionFigureMarkTextsKeepTheirMarks) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    struct Kept {
        GlanceSeed section;
        const char* text; // the ground top's text, as the lint quotes it
    };
    const Kept kept[] = {
        {{6500021, SectionProfile::row_limit}, "\"+3.80\""},
        {{8270012, SectionProfile::row_limit}, "\"+2.90\""},
    };
    for (const Kept& k : kept)
        expect_fault_gone(k.section, [&](const std::string& w) {
            return w.starts_with("JOKEN_Z") && w.find(k.text) != std::string::npos;
        });
}

// Fresh sections whose design-condition figure drew a layer boundary whose
// level it printed nowhere: the level column left out the boundaries of
// layers in the soil table, but the table printed ranges only for layers
// too thin for their numbers ("-8.20" of a numbered layer on no line, in
// no column and in no row). The column now leaves out only the levels the
// table prints, and every level drawn is printed.
TEST(RandomSectionFaults, DesignConditionFiguresPrintEveryLevel) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {991001, SectionProfile::detailed}, // -6.40, -14.00 and -21.20, both cases
        {991018, SectionProfile::detailed}, // -17.15 and -32.06
        {991043, SectionProfile::detailed}, // -12.15 and -18.65
        {991008, SectionProfile::deep},     // -18.40 and -18.90
        {991018, SectionProfile::deep},     // -17.55 and -19.85
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z"});
}

// Fresh sections whose design-condition figure set values less than two
// blank cells apart on one line: a layer's constants against its foot's level
// half a line lower ("φ =26.0ﾟ -13.00"), two zone labels ("ｗ1 = 26.00 kN/m2
// ｗ2 = 21.00 kN/m2"). Read as the eye does, they no longer run together.
TEST(RandomSectionFaults, ConditionFigureValuesStandApart) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {1650000, SectionProfile::detailed}, // "φ =26.0ﾟ" and "-13.00"
        {1400001, SectionProfile::deep},     // "φ =39.0ﾟ" and "-7.60"
        {1400010, SectionProfile::deep},     // "ｗ1" and "ｗ2", constants and "-14.55"
        {1400020, SectionProfile::detailed}, // "ｗ1 =   25.00 kN/m2" and "ｗ2"
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z"});
}

// Fresh sections whose figures set a zone's label half a line over a
// level's text beside it, less than a full blank apart ("ｗ5'= 13.50 kN/m2"
// and the ground step's "+6.10", on every surcharge figure of the seismic
// case: they read as one entry); tied two labels from the ends of narrow
// blocks side by side, one leader starting 0.4 mm from the other ("ｗ2'" and
// "ｗ3'" in a knot on the design-condition figure); crossed the leaders of
// two labels on their way to narrow blocks by the wall; or, once those
// traded places, ran a ground step's underline on past its text across a
// label's leader ("ｗ4" and "+5.67"). A label now keeps the full blank from a value sharing any
// part of its line, its leader starts the leader gap off the others', the labels trade places
// rather than cross, and the step's underline keeps off them.
TEST(RandomSectionFaults, ZoneLabelsStandApartFromValuesAndTieTheirBlocksApart) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {7700214, SectionProfile::deep},      // "+6.10" and "ｗ5'", "ｗ2'" and "ｗ3'"
        {7710001, SectionProfile::row_limit}, // "ｗ2'" across "ｗ3'"
        {7710010, SectionProfile::row_limit}, // "ｗ2" across "ｗ3", both cases
        {7710118, SectionProfile::deep},      // "+5.67"'s underline across "ｗ4"'s leader
    };
    // The wedge points' numbers, placed after the labels, are their own
    // placement's: a knot with one of theirs is not these faults.
    for (const GlanceSeed& k : kept)
        expect_fault_gone(k, [](const std::string& w) {
            const bool zone_label = w.find(" kN/m2\"") != std::string::npos;
            const bool with_label_or_level = w.find("that of \"ｗ") != std::string::npos ||
                                             w.find("that of \"+") != std::string::npos ||
                                             w.find("that of \"-") != std::string::npos;
            return (w.starts_with("JKJUZ") || w.starts_with("JOKEN_Z")) && zone_label &&
                   (w.find("read as one entry") != std::string::npos ||
                    (with_label_or_level && (w.find("ends in a knot") != std::string::npos ||
                                             w.find("crosses that of") != std::string::npos)));
        });
}

// Fresh sections with narrow blocks side by side at the wall, whose labels
// are wider than their blocks: the farther zone's label reached back over
// the nearer zone's block and closed its way up, so that the nearer label,
// left with no place, was printed where it was wanted, over the label beside
// it and struck by its block ("ｗ2 =  6.00 kN/m2" over "ｗ1"), or sent 65 to
// 101 mm off to the band; and a label tied by a leader running 0.6 mm beside
// a level text's ("ｗ2'" and "+2.87"); and a label whose leader found no
// way up from the middle of its narrow block's top (the label beside over
// it, the area numbers' leaders beyond), printed where it was wanted and
// struck by the block beside its own ("ｗ1'"). The labels now stand as a
// stair reaching on over the zones beyond, a leader keeps the leader gap off
// the figure's leaders, and a label left without a place is tied from the
// point along its block's top whose leader reaches one.
TEST(RandomSectionFaults, ZoneLabelsOverNarrowBlocksStandAsAStairOffOtherLeaders) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {7820538, SectionProfile::deep}, // "ｗ2" over "ｗ1" and struck, or far off
        {7820514, SectionProfile::deep}, // "ｗ2'"'s leader beside "+2.87"'s
        {7930015, SectionProfile::deep}, // "ｗ1'" struck by the block beside its own
    };
    for (const GlanceSeed& k : kept)
        expect_fault_gone(k, [](const std::string& w) {
            const bool zone_label = w.find(" kN/m2\"") != std::string::npos;
            const bool far = w.find("mm from the point") != std::string::npos;
            return w.starts_with("JKJUZ") && zone_label &&
                   (far || w.find("struck") != std::string::npos ||
                    w.find("touch") != std::string::npos ||
                    w.find("print over each other") != std::string::npos ||
                    w.find("runs in a bundle") != std::string::npos);
        });
}

// The foot (page Y of its K command) of the text written at position at of
// a figure, none where no K command stands before it.
std::optional<double> foot_of_text_at(const std::string& figure, std::size_t at) {
    const std::size_t k = figure.rfind("K ", at);
    double x = 0.0;
    double y = 0.0;
    if (k == std::string::npos || std::sscanf(figure.c_str() + k, "K %lf %lf", &x, &y) != 2)
        return std::nullopt;
    return y;
}

// Fresh sections whose design-condition figure set two texts a little over
// a cell apart, the second half a line lower, so that they read as one
// entry: a sea layer's level texts over a sloping seabed ("-4.50" and
// "-5.70" read as a range), a layer's constants and the R.W.L. beside them
// ("φ =30.0ﾟ R.W.L. +1.60"). Sharing any part of a line, the two keep a
// blank apart.
TEST(RandomSectionFaults, ConditionFigureTextsOffALineReadApart) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    struct Kept {
        GlanceSeed section;
        const char* left;  // the text on the left, UTF-8
        const char* right; // the text beside it
    };
    const Kept kept[] = {
        {{4400052, SectionProfile::detailed}, "-4.50", "-5.70"},
        {{5600000, SectionProfile::detailed}, "γ =  16.000,γ'=   7.500,φ =30.0ﾟ", "R.W.L. +1.60"},
    };
    for (const Kept& k : kept) {
        expect_read_at_a_glance(k.section, {"JOKEN_Z"}, [&](const ProgramFolder& folder) {
            const std::string figure = folder.read("JOKEN_Z0.PZK");
            // The K command's place, height and full-width cell of the text
            // written as a line of its own.
            struct Written {
                double x = 0.0, y = 0.0, height = 0.0, cell = 0.0;
            };
            auto written = [&](const std::string& text, Written& w) {
                const std::size_t at = figure.find("\r\n" + text + "\r\n");
                const std::size_t k = figure.rfind("K ", at);
                return at != std::string::npos && k != std::string::npos &&
                       std::sscanf(figure.c_str() + k, "K %lf %lf %lf %lf", &w.x, &w.y, &w.height,
                                   &w.cell) == 4;
            };
            // Each byte of the figure's text is a half-width cell.
            const std::string left = utf8_to_cp932(k.left);
            Written a, b;
            ASSERT_TRUE(written(left, a)) << k.left;
            ASSERT_TRUE(written(utf8_to_cp932(k.right), b)) << k.right;
            // Sharing a part of a line, the left text's cells and a typed
            // blank (a half-width cell) apart at least.
            const double half = 0.5 * a.cell;
            if (std::fabs(b.y - a.y) < a.height) {
                EXPECT_GE(b.x - a.x - static_cast<double>(left.size()) * half, half - 1.0)
                    << "\"" << k.left << "\" at " << a.x << ", " << a.y << "; \"" << k.right
                    << "\" at " << b.x << ", " << b.y;
            }
        });
    }
}

// A fresh section whose sea side's soil table, too long for the room kept
// over the section, went on in a second part standing in the water between
// the L.W.L. and the seabed, where it read as naming the water. The room
// counted only the layers that surely go to the tables at the figure's
// full size; it is now worked out again at the scale it leaves, and no part
// of a table stands in the water.
TEST(RandomSectionFaults, NoSoilTableStandsInTheWater) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    expect_read_at_a_glance(
        {991018, SectionProfile::detailed}, {"JOKEN_Z"}, [](const ProgramFolder& folder) {
            const std::string figure = folder.read("JOKEN_Z0.PZK");
            const std::string heading = utf8_to_cp932("土質定数（海側）");
            const std::size_t hwl = figure.find("\r\nH.W.L.");
            ASSERT_NE(hwl, std::string::npos);
            const std::optional<double> water = foot_of_text_at(figure, hwl);
            ASSERT_TRUE(water.has_value());
            int parts = 0;
            for (std::size_t at = figure.find(heading); at != std::string::npos;
                 at = figure.find(heading, at + 1)) {
                const std::optional<double> foot = foot_of_text_at(figure, at);
                ASSERT_TRUE(foot.has_value());
                EXPECT_LT(*foot, *water) << "a part of the sea side's table in the water";
                ++parts;
            }
            EXPECT_GE(parts, 1);
        });
}

// Fresh sections whose external-force figure had a line against a text: an
// area's leader starting in the level text over its centre, and a level's
// underline running on into a value's leader (read as tied 4 cm off); a
// passive side so much wider than the active one that the wall stood by the
// frame's right side and its level texts ran into the value labels; an
// active diagram narrower than the level column over it, or narrower only
// where it has values, the values' leaders slanting through the level texts
// (the column now stands over the water, left of the wall); a cut spike of
// three thin layers whose values stood each on the next one's line (they
// now stand stacked over the spike); two areas' numbers half a line off
// each other, side by side ("39" and "46" read as "3946"); a number that
// found no legible place once the numbers before it had kept their leaders
// off one another, or whose last resort stood right before a level's text
// ("7+0.400"); numbers one blank from a level's text ("2 +0.710" read as one
// entry) or from another number ("5 6"), and numbers moved out of thin
// areas through the gap cut round a level's text, standing 2 mm off any line
// with no leader; numbers' leaders bent level off long uprights of their
// own, which the lint read as level lines from a wall printed nowhere
// ("+2.35", "+1.10"); numbers half a line or less under or over a level's
// text beside them, read as its lowered or raised digits ("+0.750" and
// "6"), or over another number placed with them ("11" over "12"), or under
// a number on its band, the active diagram's caption moved clear of the
// diagram's foot ("18"); the number of a sliver at the crown, hemmed in by
// the level column beside the wall, sent across the wall ("1"). Read as the
// eye does, those figures (and their design-condition figures) now hold no
// fault.
TEST(RandomSectionFaults, LoadFiguresReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {241008, SectionProfile::row_limit}, // an area's leader from under "+0.800"
        {241013, SectionProfile::detailed},  // the same under "+1.300"
        {241007, SectionProfile::deep},      // "-9.800"'s underline run on
        {613024, SectionProfile::row_limit}, // areas' centres under "-6.800" and "-7.000"
        {613025, SectionProfile::row_limit}, // the active caption by the last value's leader
        {997032, SectionProfile::deep},      // level texts into the values, the wall far right
        {112033, SectionProfile::deep},      // level texts over a narrow active diagram
        {933005, SectionProfile::deep},      // the same, at +1.600 to +1.200
        {957022, SectionProfile::deep},      // the same where only the valued rows are narrow
        {6950001, SectionProfile::detailed}, // "1" of a sliver at the crown across the wall
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z", "MOMNT_Z"});
}

// The external-force figures' area numbers and value labels that found no
// clear place on crowded sections (three tests, so that the runner can run
// the sections side by side).
TEST(RandomSectionFaults, LoadFigureNumbersLeftNoPlaceReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {934032, SectionProfile::row_limit},  // "123.750～126.250kN/m2" on a spike's line
        {940015, SectionProfile::row_limit},  // "39" and "46" half a line apart
        {948014, SectionProfile::row_limit},  // "6" boxed in by earlier numbers' leaders
        {955022, SectionProfile::row_limit},  // "7" left no place by "1" and "2"
        {967035, SectionProfile::detailed},   // "7" tied right before "+0.400"
        {1310089, SectionProfile::row_limit}, // numbers' leaders bent level read as levels
        {1203001, SectionProfile::row_limit}, // "1" a blank from "+0.660", "13" off its area
        {1203002, SectionProfile::deep},      // "2" a blank from "+0.710", "6" off its area
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z", "MOMNT_Z"});
}

TEST(RandomSectionFaults, LoadFigureNumbersApartFromTextsReadAtAGlance) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {1203013, SectionProfile::detailed},  // "5" a blank from "6", "4" off its area
        {5100001, SectionProfile::deep},      // "6" and "10" half a line under "+0.750", "-0.350"
        {5300001, SectionProfile::row_limit}, // "5" half a line off "+2.800"
        {5300004, SectionProfile::row_limit}, // "7" and "8" half a line off "+1.450"
        {4200005, SectionProfile::deep},      // "11" half a line off "12"
        {4200002, SectionProfile::row_limit}, // "16" off "17", "18" over the active caption
        {4200013, SectionProfile::row_limit}, // "19" half a line off "-1.550"
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JOKEN_Z", "MOMNT_Z"});
}

// Fresh sections whose external-force figure stacked the level texts of
// thin layers far from their levels: the column's leaders slanted side by
// side in a strip half a cell wide ("-1.100" with "-1.300" over 5.8 mm),
// their ends in knots, and across the lines of the levels they passed
// ("+1.110"). The leaders now keep the leader gap from one another and the
// level lines give way round them.
TEST(RandomSectionFaults, LoadLevelColumnLeadersKeepApartAndCrossNoLevel) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    // A level text's leader against another level text's, or across a
    // level line.
    const std::regex column_fault(
        R"(^MOMNT_Z.*the leader of " *[-+][0-9.]+ " ()"
        R"(runs in a bundle with that of " *[-+]|ends in a knot with that of " *[-+]|)"
        R"(crosses the level line))");
    for (const GlanceSeed& k :
         {GlanceSeed{5310001, SectionProfile::deep}, GlanceSeed{4200005, SectionProfile::row_limit},
          GlanceSeed{6400107, SectionProfile::deep},
          GlanceSeed{6400003, SectionProfile::row_limit}})
        expect_fault_gone(k,
                          [&](const std::string& w) { return std::regex_search(w, column_fault); });
}

// The leaders of an external-force figure's area numbers: the line drawn
// just before each number (its K command), as page points.
std::vector<std::array<double, 4>> area_number_leaders(const std::string& figure) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < figure.size()) {
        const std::size_t end = figure.find("\r\n", from);
        lines.push_back(figure.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    std::vector<std::array<double, 4>> leaders;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& number = lines[i + 1];
        const bool whole = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (!whole || !lines[i].starts_with("K ") || !lines[i - 1].starts_with("L ")) continue;
        std::array<double, 4> l{};
        if (std::sscanf(lines[i - 1].c_str(), "L %lf %lf %lf %lf", &l[0], &l[1], &l[2], &l[3]) == 4)
            leaders.push_back(l);
    }
    return leaders;
}

bool segments_cross(const std::array<double, 4>& p, const std::array<double, 4>& q) {
    auto side = [](double ax, double ay, double bx, double by, double x, double y) {
        return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    };
    const double d1 = side(q[0], q[1], q[2], q[3], p[0], p[1]);
    const double d2 = side(q[0], q[1], q[2], q[3], p[2], p[3]);
    const double d3 = side(p[0], p[1], p[2], p[3], q[0], q[1]);
    const double d4 = side(p[0], p[1], p[2], p[3], q[2], q[3]);
    return d1 * d2 < 0.0 && d3 * d4 < 0.0;
}

// Fresh sections whose external-force figure tied area numbers of thin
// triangles by leaders that crossed one another ("17"'s running up through
// "18"'s), so that neither could be followed to its number. A number's
// leader now crosses no other where a legible place allows; a number placed
// early, whose leader the later ones then had to cross, is placed again
// among them all, and numbers standing in a row in another order than
// their areas trade places.
TEST(RandomSectionFaults, AreaNumbersLeadersDoNotCross) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {945011, SectionProfile::detailed},  // "17" and "18" under "-5.100"
        {945013, SectionProfile::row_limit}, // "29", "31" and "32" by "-4.650"
        {945023, SectionProfile::row_limit}, // "3" to "7" at the crown
        {958031, SectionProfile::row_limit}, // "4"'s leader across those of "5", "6" and "8"
        {958036, SectionProfile::deep},      // "17"'s across those of "14" and "15"
        {960022, SectionProfile::row_limit}, // "37" and "42" in the other order than their areas
        {960022, SectionProfile::detailed},  // "14" and "15" the same
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"MOMNT_Z"}, [&](const ProgramFolder& folder) {
            for (const char* name : {"MOMNT_Z0.PZK", "MOMNT_Z1.PZK"}) {
                const auto leaders = area_number_leaders(folder.read(name));
                for (std::size_t i = 0; i < leaders.size(); ++i)
                    for (std::size_t j = i + 1; j < leaders.size(); ++j)
                        EXPECT_FALSE(segments_cross(leaders[i], leaders[j]))
                            << name << ": leaders " << i << " and " << j;
            }
        });
}

// Fresh sections whose external-force figure had triangles of a low layer
// too narrow where the layer is high enough for their number, their points
// by a level's text beside the wall: with no place inside, a number stood
// across the layer's line with its leader ("15" of seed 7800004 detailed),
// or away from every line with none ("35" of seed 7740113 row limit). Such
// a number now stands on its band, level with its point and inside its
// row's outline, the lines giving way about it. A band's number stood on
// its own levels' lines where their texts stood out past numbers by the
// wall, their leaders run along the levels and not cut round it ("3" of
// seed 7860014 detailed): it now keeps past those leaders as past a text.
TEST(RandomSectionFaults, AreaNumbersOfNarrowTrianglesStandOnTheirBands) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const std::regex fault(
        R"(^MOMNT_Z0.*("15" crosses the level line|"35" stands|"3" is struck through))");
    for (const GlanceSeed& k : {GlanceSeed{7800004, SectionProfile::detailed},
                                GlanceSeed{7740113, SectionProfile::row_limit},
                                GlanceSeed{7860014, SectionProfile::detailed}})
        expect_fault_gone(k, [&](const std::string& w) { return std::regex_search(w, fault); });
}

// Fresh sections where a line stopped less than a blank from a text: a
// load label's leader ending on its writing ("ｗ5"), the next label's leader
// passing beside the crown's "+3.85", a wedge point's number on the end of
// its own leader, level texts of the surcharge figure beside the slip line,
// a load label's leader run down beside the wall, off its own block, to end
// by the crown's text, a wedge point's number under the level column that
// stood over its point, against a level's underline. The placement now keeps
// the blank beside a text as the eye wants it, a load label's leader ends on
// its own block or is left out, and a point's number with no place near its
// point nor a leader to one moves on along its line, well apart from the
// level texts. And a failure angle pushed down onto its own level's line by
// the leader of the angle under it, a layer thinner than a text apart (the
// two now stand in a table of their levels), a load label's lowered digit
// on the sea side's water mark ("ｗ1'"), and an area's number beside the
// leader of one placed again to mend a crossing.
TEST(RandomSectionFaults, LinesStopABlankShortOfTexts) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {834017, SectionProfile::row_limit}, // "ｗ5 = 25.00 kN/m2" on its leader's end
        {951001, SectionProfile::row_limit}, // "+3.85" beside the leader of "ｗ2'"
        {951009, SectionProfile::deep},      // "-6.60" on the surcharge figure
        {962025, SectionProfile::row_limit}, // point number "2" on its own leader
        {962022, SectionProfile::detailed},  // "3.8731m" beside a line
        {962006, SectionProfile::row_limit}, // point number "3" beside a line
        {998025, SectionProfile::row_limit}, // "ｗ2"'s leader off its block, by "+3.40"
        {997033, SectionProfile::deep},      // point number "1" under "+3.75"'s underline
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {});
}

// The same of the surcharge figures' angles, numbers and ground steps.
TEST(RandomSectionFaults, AngleAndStepTextsStopABlankShortOfLines) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {103012, SectionProfile::deep},      // a ζ's underline ending by "-10.20"'s head
        {942020, SectionProfile::deep},      // a ζ's underline ending over "-2.70"'s "-"
        {964013, SectionProfile::deep},      // "ζ= 57°41′47″" on its own level's line
        {964028, SectionProfile::row_limit}, // "ｗ1'"'s "1" on the sea side's water mark
        {974025, SectionProfile::row_limit}, // "5" beside "4"'s leader, "4" placed again
        {3150001, SectionProfile::deep},     // a ground step's "+2.41" on a load arrow's tip
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {});
}

// Surcharge figures whose far ground wanders a few units about the ground
// top's level: the level's text at its line's end had the ground along its
// head or through its characters' feet, and on the row-limit sections the
// column was too tall to go under the ground. The text now stands on the
// ground, or the column goes under it with its rows closed up. And one
// whose slip line leaves the ground beside "R.W.L.": the column moves on
// towards the lines' ends, clear of it. And fills whose lines start on the
// ground short of the column, behind leaders' feet taken back by the water
// mark: the lines ran on through the column's first text; it now stands
// wholly under them. And a column under the wedge width's dimension line,
// whose end tick reached down onto its first text: the texts stand under
// the ticks' feet too. And one whose slip line leaves the ground by the
// lines' ends, through the texts pushed off their lines, with no place for
// the whole column clear of it: those texts alone move back, and so do
// texts on their lines there that it struck. And texts on their lines over
// a ground falling away, where a surcharge block, drawn after them, stood
// through them: they keep a blank over the blocks' tops.
TEST(RandomSectionFaults, LevelColumnKeepsClearOfTheGroundAndTheSlipLine) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {973026, SectionProfile::detailed},  // "+5.95" under the ground
        {973010, SectionProfile::row_limit}, // the ground through the feet of "+5.40"
        {973039, SectionProfile::row_limit}, // 21 levels, "+5.35" under the ground
        {984011, SectionProfile::deep},      // the slip line beside "R.W.L. +2.93"
        {999019, SectionProfile::detailed},  // "+5.09" stays on its line past the ground's end
        {102008, SectionProfile::detailed},  // "+4.85"'s line over the head of "+5.05"
        {906007, SectionProfile::row_limit}, // "+4.45"'s line over the head of "+5.25"
        {909002, SectionProfile::detailed},  // the width dimension's end tick on "+4.45"
        {103006, SectionProfile::deep},      // the slip line through "+2.65" and "R.W.L."
        {914033, SectionProfile::deep},      // the same through "+2.80", on its line
        {930011, SectionProfile::detailed},  // "+4.93" over the ground, under a block
        {930002, SectionProfile::detailed},  // "+4.98" the same
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JKJUZ"});
}

// Surcharge figures whose ground's steps' levels were placed after every
// other text and found no room left by the blocks' labels, the wedge's
// widths, angles and point numbers. They are now laid out with the level
// column, before those texts: at their runs, or in the column tied to their
// runs. And one where a step's row in the column pushed the layers' texts
// under the ground onto it: a step whose row leaves another text of the
// column no clear place is looked for at its run alone. A step's run lying
// back by the column's side, its text at the head of the column: the
// leader left the underline's far end and ran back through the text
// ("+5.82", figure turned); it now leaves the end nearer the run. Two texts
// tied to their lines one unit apart: the second's leader crossed the
// first's underline ("+1.88" through that of "+1.87"). A step whose run
// lies far back, which the column reached only moved back past where it
// tied a layer's text soundly: that text left the column and every leader
// stretched ("+6.07" over "+6.05").
TEST(RandomSectionFaults, SurchargeGroundStepsLaidOutWithTheLevelColumn) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {4700001, SectionProfile::row_limit}, // "+5.27" with no room left
        {4700006, SectionProfile::row_limit}, // the same, by the blocks' labels
        {5400009, SectionProfile::row_limit}, // "+4.24" the same
        {5400002, SectionProfile::row_limit}, // a step's row put "+4.15" on the ground
        {7800029, SectionProfile::row_limit}, // "+5.82" struck by its own leader
        {7800019, SectionProfile::row_limit}, // "+5.96" the same
        {7800024, SectionProfile::detailed},  // "+1.88" across the underline of "+1.87"
        {7860024, SectionProfile::row_limit}, // "+6.07" took the column far back
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JKJUZ"});
    // The far labels are left to the placement: the column stood back for
    // "+6.07" had its texts down to "+2.45" far from their feet as well.
    expect_fault_gone({7860024, SectionProfile::row_limit}, [](const std::string& w) {
        return w.starts_with("JKJUZ") &&
               w.find("from the point its leader ties it to") != std::string::npos &&
               (w.find("\"+6.07\"") != std::string::npos ||
                w.find("\"+2.45\"") != std::string::npos);
    });
}

// The X of every heading of a side's soil table in a figure file (the
// heading's text line follows the K command that places it).
std::vector<int> soil_table_heading_xs(const std::string& figure, const char* heading_text) {
    const std::string heading = "\r\n" + utf8_to_cp932(heading_text) + "\r\n";
    std::vector<int> xs;
    for (std::size_t at = figure.find(heading); at != std::string::npos;
         at = figure.find(heading, at + 1)) {
        const std::size_t command = figure.rfind("\r\nK", at - 1);
        int x = 0;
        if (command != std::string::npos &&
            std::sscanf(figure.c_str() + command + 3, "%d", &x) == 1)
            xs.push_back(x);
    }
    return xs;
}

// Condition figures whose sea-side soil table had no room for itself whole:
// its parts stood with a heading each, one right under the other, one beside
// the crest and one among the land side's layers, where it read as a land
// layer's label. A part that fits right under the one before now goes on
// from it as one table, and no part stands on the other side of the wall.
// The room kept over the section now holds every layer the figure tables,
// so the table stands whole over the water (a second part stood under the
// tide lines, in the water, where the room counted too few layers).
TEST(RandomSectionFaults, SoilTableStaysOneTableOnItsSide) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    struct Kept {
        GlanceSeed section;
        const char* figure;
        std::size_t was; // headings of the sea side's table before
    };
    const Kept kept[] = {
        {{984001, SectionProfile::detailed}, "JOKEN_Z0.PZK", 3},
        {{984001, SectionProfile::deep}, "JOKEN_Z1.PZK", 4},
    };
    for (const Kept& k : kept) {
        expect_read_at_a_glance(k.section, {"JOKEN_Z"}, [&](const ProgramFolder& folder) {
            const std::size_t headings =
                soil_table_heading_xs(folder.read(k.figure), "土質定数（海側）").size();
            EXPECT_EQ(headings, 1U) << "seed " << k.section.seed << ", was " << k.was;
        });
    }
}

// Surcharge figures whose slip line leaves the ground by the frame's corner,
// among the level column's texts: an angle text with no place on its level
// stood off it without a leader, right over a piece of the ground line of
// its own width, which read as its underline, and the slip line leaving that
// piece's end as its leader to a point some 6 to 10 cm off. It now stands
// over no such line. And one whose angle text stood over a surcharge block,
// its leader down through the block among the arrows and across the top
// line that the block's label stands on: no leader of an angle text passes
// through a block of its figure's case now. And angle texts moved up off
// their levels, their leaders across the next level's line, which tied them
// to the layer over it: no leader of an angle text crosses a level line now.
TEST(RandomSectionFaults, AngleTextOffItsLevelStandsOnNoOtherLine) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {907027, SectionProfile::deep},  // "ζ= 36°23′39″" over the ground's last piece
        {906008, SectionProfile::deep},  // "ζ= 39°12′29″" the same
        {943014, SectionProfile::deep},  // "ζ= 53°25′23″"'s leader through "ｗ2'"'s block
        {6800004, SectionProfile::deep}, // "ζ= 45° 0′ 0″"'s leader across "-1.35"'s line
    };
    for (const GlanceSeed& k : kept)
        expect_read_at_a_glance(k, {"JKJUZ"});
}

// Condition figures with a soil table on each side of the wall, where one
// side's table found no room for itself whole on its side: it stood whole
// across the wall, in the room the other side's table wanted, and that one
// then split into parts over the figure (six on row-limit 100012), stood
// across the wall in its turn (row-limit 100032), or on a flat embankment
// section (row-limit 905030) found no room at all and printed over the
// first. A table now stays on its side, in two parts where it must; the
// strip kept for the leaders of the land side's raised level texts is room
// for it again once those texts and leaders stand. And where the land table
// still crossed the wall (detailed 931003), it stood in the water over the
// sea side's "D.L." text, placed after it: the sea side's level texts now
// stand before any soil table is placed.
TEST(RandomSectionFaults, SoilTablesEachStayOnTheirSideOfTheWall) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const GlanceSeed kept[] = {
        {905030, SectionProfile::row_limit},
        {100012, SectionProfile::row_limit},
        {100032, SectionProfile::row_limit},
        {931003, SectionProfile::detailed},
    };
    for (const GlanceSeed& k : kept) {
        expect_read_at_a_glance(k, {"JOKEN_Z"}, [&](const ProgramFolder& folder) {
            for (const char* name : {"JOKEN_Z0.PZK", "JOKEN_Z1.PZK"}) {
                if (!folder.exists(name)) continue;
                SCOPED_TRACE(name);
                const std::string figure = folder.read(name);
                const std::vector<int> land = soil_table_heading_xs(figure, "土質定数（陸側）");
                const std::vector<int> sea = soil_table_heading_xs(figure, "土質定数（海側）");
                ASSERT_FALSE(land.empty());
                ASSERT_FALSE(sea.empty());
                // The sea on the left: every part of the land side's table
                // right of every part of the sea side's.
                EXPECT_GT(*std::min_element(land.begin(), land.end()),
                          *std::max_element(sea.begin(), sea.end()));
                EXPECT_LE(land.size(), 2U);
                EXPECT_LE(sea.size(), 2U);
            }
        });
    }
}

// A passive spike in one thin layer (144 kN/m2 against some 40 elsewhere)
// set the external-force figure's width and squeezed the other diagrams
// into a strip. The width is now the rest's; the spike runs to the frame's
// side, cut there, with its values written beside it.
TEST(RandomSectionFaults, PassiveSpikeIsCutWithItsValues) {
    if (!kept_sections_can_run())
        GTEST_SKIP() << "the viewer and the chooser are not built (configured without Qt)";
    const DesignData data = random_section(86050, SectionProfile::detailed);
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(data, folder, LintReading::at_a_glance);
    ASSERT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    for (const std::string& w : run.lint_warnings) {
        if (left_to_the_placement(w)) continue;
        EXPECT_NE(w.rfind("MOMNT_Z", 0), 0U) << w;
    }
    const std::string figure = folder.read("MOMNT_Z0.PZK");
    EXPECT_NE(figure.find(utf8_to_cp932("144.000～145.330kN/m")), std::string::npos);
}

} // namespace
} // namespace wtn::test
