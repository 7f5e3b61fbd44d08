/*
 * Writes one wave-pressure chapter as its own page file for each reported block, and gives the
 * chapter title and level names that other code also uses. write_wave_chapter opens the PageFile
 * and runs the section writers in a fixed order: heading, wave length, design height, then Goda or
 * Kuroda-Hiroi pressures. After those come still-water pressure when it is on, the seabed heading,
 * the wave-force table, the still-water force, the force summary, the resultant's height and
 * finally the load drawing. Each writer opens a template block and fills its numbered fields, so
 * each field index must match a field of that template in kWaveReportTemplates. The still-water
 * switch and the listed other forces decide the section numbers and the lines reserved in the
 * later sections.
 */
#include "wave_chapter.h"

#include "field_text.h"
#include "format_values.h"
#include "page_file.h"
#include "report_switches.h"
#include "tide_level_switches.h"
#include "user_text.h"
#include "wave_inputs.h"
#include "wave_load_figure.h"
#include "wave_report_templates.h"

#include <cmath>

namespace wtn {
namespace {

// Indexed by the chapter's case index; only titles and headings of system switch 1 name the case.
constexpr const char* kCaseNames[2] = {"常  時", "地震時"};
// PageFile keeps this table's address, and the table lives for the whole program.
const TemplateTable kChapterTemplates = kWaveReportTemplates;

// The other external forces the summary lists: those of the chapter's case,
// and none with system switch 0.
struct ListedForces {
    const OtherForceRow* rows = nullptr;
    int count = 0;
};

// Returns a pointer and count into the input record rather than a copy. The count comes from the
// input's force counts, not the vector size. With system switch 0 it returns the empty default, so
// no summary rows are listed.
ListedForces listed_forces(const WaveReport& report, int case_index) {
    if (report.system_switch == 0) return {};
    const InputRecord& input = report.input;
    if (case_index == kCaseNormal) return {input.forces_normal.data(), input.force_normal_count};
    return {input.forces_seismic.data(), input.force_seismic_count};
}

// The level name is escaped because it may be the user's tide name. For chapter 3 of the seismic
// case at H.W.L. under switch 1, field 99 reads "3.地震時 <H.W.L.> の検討" and field 98 reads "3-1".
void write_heading(PageFile& page, const WaveReport& report, const ReportedBlock& r) {
    const std::string name = escape_user_text(report_level_name(report.input, r.level));
    page.block(BlockStart::new_page, "GAI_TITL.PFM");
    if (report.system_switch == 0) {
        page.formatted(99, "%d.<%s> の検討", r.chapter_no, name.c_str());
    } else {
        page.formatted(99, "%d.%s <%s> の検討", r.chapter_no, kCaseNames[r.case_index],
                       name.c_str());
    }
    page.formatted(98, "%d-1", r.chapter_no);
    page.block(BlockStart::same_page, "HAT_TITL.PFM");
}

// When the wave length was not computed for this level, only the length is printed, using JW_HLL0.
// Otherwise JW_HLL1 also shows the level's period and the depth used: depth_h for Goda, or the
// Kuroda-Hiroi depth_used.
void write_wave_length(PageFile& page, const InputRecord& input, const ReportedBlock& r) {
    const WaveBlock& b = r.block;
    const TideLevelRow& row = tide_row(input, r.level);
    if (!wave_length_computed(input, r.level)) {
        page.block(BlockStart::same_page, "JW_HLL0.PFM");
        page.formatted(0, "%7.2f", b.common.wave_length);
        return;
    }
    const double depth =
        b.formula == WaveFormula::Goda ? b.common.depth_h : b.kuroda_hiroi.depth_used;
    page.block(BlockStart::same_page, "JW_HLL1.PFM");
    page.formatted(0, "%7.2f", b.common.wave_length);
    page.formatted(1, "%6.2f", row.period);
    page.formatted(2, "%6.2f", depth);
}

// Goda prints the significant height beside the design height only when that height derives from
// it. Both Goda templates and the Kuroda-Hiroi template carry the " 2)" note in their last field.
void write_design_height(PageFile& page, const InputRecord& input, const ReportedBlock& r) {
    const WaveBlock& b = r.block;
    const double height = b.common.wave_height;
    if (b.formula == WaveFormula::Goda) {
        if (goda_height_from_significant(input, r.level)) {
            page.block(BlockStart::same_page, "JW_HHDG0.PFM");
            page.formatted(0, "%6.2f", b.common.significant_height);
            page.formatted(1, "%6.2f", height);
            page.value(2, " 2)");
        } else {
            page.block(BlockStart::same_page, "JW_HHDG1.PFM");
            page.formatted(0, "%6.2f", height);
            page.value(1, " 2)");
        }
        return;
    }
    // The symbol of the height: H_D of the port standard, H1/3 for a breaking
    // wave before wave-dissipating works, plain H under the other standards.
    std::string label = "  Ｈ$S $Z＝  ";
    if (port_standard(input)) {
        const bool works = dissipating_works_present(input);
        // H1/3 needs both a breaking wave (breaking == 1) and wave-dissipating works; any other
        // case under the port standard gets H_D.
        label = b.kuroda_hiroi.breaking == 1 && works ? "Ｈ$S1/3$Z＝  " : "  Ｈ$SD$Z＝  ";
    }
    page.block(BlockStart::same_page, "JW_HHDK0.PFM");
    page.value(0, label + field_real(height, 6, 2));
    page.value(1, " 2)");
}

void write_goda(PageFile& page, const WaveReport& report, const WaveBlock& b) {
    const InputRecord& input = report.input;
    const WaveCommon& w = b.common;
    const GodaValues& g = b.goda;
    const double lambda1 = input.wavsw.lambda1;
    const double lambda2 = input.nir_t.lambda2;
    // Input of version 0 computes p1 by the older form with the unit weight
    // of water and lambda1 alone; later versions with 1.03 and both rates.
    const bool older_form = input.version_number == 0;
    // Under version 0, lambda1 = 0.8 selects JW_HGY2/JW_HGY3, which print lambda1. lambda1 = 1.0
    // selects JW_HGY0/JW_HGY1, which have no lambda1 field.
    const bool reduced = lambda1 < 1.0;
    const char* first = "JW_HGY00.PFM";
    const char* first_drawing = "JW_HGY00.PZK";
    const char* second = "JW_HGY01.PFM";
    const char* second_drawing = "JW_HGY01.PZK";
    if (older_form) {
        first = reduced ? "JW_HGY2.PFM" : "JW_HGY0.PFM";
        first_drawing = reduced ? "JW_HGY2.PZK" : "JW_HGY0.PZK";
        second = reduced ? "JW_HGY3.PFM" : "JW_HGY1.PFM";
        second_drawing = reduced ? "JW_HGY3.PZK" : "JW_HGY1.PZK";
    }
    // The same weight fills field 4 of the first block and field 11 of the second, so both blocks
    // show one value.
    const double weight = older_form ? w.water_unit_weight : 1.03;

    page.block(BlockStart::same_page, first, first_drawing);
    page.formatted(0, "%7.2f", w.depth_h);
    page.formatted(1, "%7.2f", g.breaking_depth);
    page.formatted(2, "%7.2f", w.depth_h_dash);
    page.formatted(3, "%7.2f", w.depth_d);
    page.formatted(4, "%7.2f", weight);
    page.formatted(5, "%7.2f", w.wave_height);
    page.formatted(6, "%7.2f", w.wave_length);
    page.formatted(7, "%7.2f", w.incidence_angle);
    // Fields 8 and 9 are filled only for templates that carry them: lambda1 everywhere except the
    // unreduced version-0 form, and lambda2 only after version 0.
    if (!older_form || reduced) page.formatted(8, "%7.2f", lambda1);
    if (!older_form) page.formatted(9, "%7.2f", lambda2);

    page.block(BlockStart::same_page, second, second_drawing);
    page.formatted(0, "%6.2f", w.incidence_angle);
    page.formatted(1, "%6.2f", w.wave_height);
    page.formatted(2, "%6.3f", g.crest_height);
    page.formatted(3, "%6.2f", w.depth_h);
    page.formatted(4, "%7.2f", w.wave_length);
    page.formatted(5, "%6.3f", g.alpha1);
    page.formatted(6, "%6.2f", g.breaking_depth);
    page.formatted(7, "%6.2f", w.depth_d);
    page.formatted(8, "%6.3f", g.alpha2);
    page.formatted(9, "%6.2f", w.depth_h_dash);
    page.formatted(10, "%6.3f", g.alpha3);
    page.formatted(11, "%6.2f", weight);
    page.formatted(12, "%8.3f", g.p1);
    page.formatted(13, "%8.3f", g.p2);
    page.formatted(14, "%8.3f", g.p3);
    page.formatted(15, "%6.3f", g.alpha2a);
    page.formatted(16, "%6.3f", g.alpha2b);
    // Fields 99 and 98 repeat the rates in the second block under the same conditions as fields 8
    // and 9 of the first.
    if (!older_form || reduced) page.formatted(99, "%5.2f", lambda1);
    if (!older_form) page.formatted(98, "%5.2f", lambda2);
}

// There are three branches: a wave with breaking other than 1, a breaking wave with no dissipating
// works, and a breaking wave behind works. Each branch picks a port or other-standard template,
// and every branch ends by filling fields 99 and 98 with depth_d and the significant height.
void write_kuroda_hiroi(PageFile& page, const InputRecord& input, const WaveBlock& b) {
    const WaveCommon& w = b.common;
    const KurodaHiroiValues& k = b.kuroda_hiroi;
    const bool port = port_standard(input);
    const bool wide = k.wide_angle == 1;
    if (k.breaking != 1) {
        if (port)
            page.block(BlockStart::same_page, "JW_HCYK.PFM", "JW_HCYK.PZK");
        else
            page.block(BlockStart::same_page, "JW_HCYG.PFM", "JW_HCYG.PZK");
        page.formatted(0, "%6.2f", w.water_unit_weight);
        page.formatted(1, "%6.2f", k.depth_used);
        page.formatted(2, "%6.2f", w.wave_height);
        page.formatted(3, "%7.2f", w.wave_length);
        page.formatted(4, "%6.3f", k.level_rise);
        page.formatted(5, "%8.3f", k.pressure);
        page.formatted(6, "%8.3f", k.pressure_at_depth);
        page.formatted(7, "%8.3f", k.pressure_at_tide);
        if (port) page.formatted(8, "%6.2f", w.incidence_angle);
    } else if (!dissipating_works_present(input)) {
        // Breaking wave without wave-dissipating works.
        page.block(BlockStart::same_page, port ? "JW_HSYK.PFM" : "JW_HSYG.PFM");
        page.formatted(0, "%6.2f", w.water_unit_weight);
        page.formatted(1, "%6.2f", w.wave_height);
        page.formatted(2, "%6.2f", w.incidence_angle);
        // The port template of this branch takes no coefficient fields, so fields 3 to 5 stay
        // empty there.
        if (!port) {
            if (!wide) {
                page.value(3, "β＜45ﾟ");
                page.value(4, " 1.5");
                page.formatted(5, "x cos$U2$Z%6.2f", w.incidence_angle);
            } else {
                page.value(3, "β≧45ﾟ");
                page.value(4, "0.75");
                page.value(5, "     $U $Z      ");
            }
        }
        page.formatted(6, "%8.3f", k.pressure);
    } else {
        // Breaking wave behind wave-dissipating works.
        if (port)
            page.block(BlockStart::same_page, "JW_HSYKS.PFM", "JW_HSYKS.PZK");
        else
            page.block(BlockStart::same_page, "JW_HSYGS.PFM");
        page.formatted(0, "%6.2f", w.water_unit_weight);
        page.formatted(1, "%6.2f", w.wave_height);
        page.formatted(2, "%6.2f", w.incidence_angle);
        // The angle text and coefficient follow wide_angle: 1.0 times cos β for a narrow angle,
        // and a flat 0.7 when wide_angle is 1.
        if (!wide) {
            page.value(3, port ? "0≦β≦45ﾟの場合" : "β＜45ﾟ");
            page.value(4, "1.0");
            page.formatted(5, "x cos%6.2f", w.incidence_angle);
        } else {
            page.value(3, port ? "β＞45ﾟの場合" : "β≧45ﾟ");
            page.value(4, "0.7");
            page.value(5, "           ");
        }
        page.formatted(6, "%8.3f", k.pressure);
    }
    page.formatted(99, "%6.2f", w.depth_d);
    page.formatted(98, "%6.2f", w.significant_height);
}

void write_still_water_pressure(PageFile& page, const InputRecord& input, const WaveBlock& b) {
    const double seabed = input.tjkn1.construction_seabed;
    page.block(BlockStart::same_page, "STA_WP.PFM");
    page.formatted(0, "%8.3f", b.common.water_unit_weight);
    page.formatted(1, "%8.3f", b.common.tide_level);
    page.value(2, seabed < 0.0 ? " + " : " - ");
    page.formatted(3, "%8.3f", std::fabs(seabed));
    page.formatted(4, "%8.3f", b.still.width);
}

// The seabed section is numbered (3) when the still-water section comes before it, otherwise (2).
// The seabed is printed signed, for example -12.50.
void write_seabed_heading(PageFile& page, const InputRecord& input, bool still) {
    page.block(BlockStart::new_page, "KASOU3.PFM");
    page.value(99, still ? "(3)" : "(2)");
    page.formatted(0, "%+7.2f", input.tjkn1.construction_seabed);
}

// Fills fields 2 to 6 of the MOMENT2 block already open; the caller fills the row number and any
// "1/2x" in fields 0 and 1.
void write_piece(PageFile& page, const PressureSegment& s) {
    page.formatted(2, "%8.3fx", s.width);
    page.formatted(3, "%6.3f", s.height);
    page.formatted(4, "%8.3f", s.force);
    page.formatted(5, "%6.3f", s.lever_arm);
    page.formatted(6, "%10.3f", s.moment);
}

void write_wave_forces(PageFile& page, const WaveBlock& b, bool forces_listed) {
    const int count = b.forces.count;
    // Two lines per segment, plus 9 when a force summary with listed forces follows, or 14
    // otherwise. With 4 segments and no listed forces, that is 8 + 14 = 22 lines.
    page.reserve(2 * count + (forces_listed ? 9 : 14));
    page.table_begin();
    page.block(BlockStart::same_page, "MOMENT1.PFM");
    page.value(98, " 2)");
    page.value(99, "波圧の作用位置、合力の計算");
    // The heading and footing stay set only while the table is written and are cleared after its
    // total row, so later blocks do not carry them.
    page.heading("MOMNT_HD.PFM");
    page.footing("MOMNT_FT.PFM");
    for (int i = 0; i < count; ++i) {
        const PressureSegment& s = b.forces[i];
        page.block(BlockStart::same_page, "MOMENT2.PFM");
        page.formatted(0, "%3d", i + 1);
        // Only triangular segments get "1/2x" before their width; any other kind leaves field 1
        // blank.
        if (s.kind == kSegmentTriangle) page.value(1, "1/2x");
        write_piece(page, s);
    }
    page.block(BlockStart::same_page, "MOMENT3.PFM");
    page.formatted(0, "%8.3f", b.resultant.wave_force);
    page.formatted(1, "%10.3f", b.resultant.wave_moment);
    page.clear_heading_and_footing();
    page.table_end();
}

// The still-water force is a single triangle row, marked with "──" where wave segments carry their
// row number.
void write_still_water_force(PageFile& page, const WaveBlock& b) {
    page.reserve(9);
    page.block(BlockStart::same_page, "MOMENT1.PFM");
    page.value(98, " 3)");
    page.value(99, "静水圧の作用位置、合力の計算");
    page.block(BlockStart::same_page, "MOMENT2.PFM");
    page.value(0, "──");
    page.value(1, "1/2x");
    write_piece(page, b.still);
    page.block(BlockStart::same_page, "MOMENT4.PFM");
}

void write_summary_row(PageFile& page, const char* name, double force, double moment) {
    page.block(BlockStart::same_page, "GAI_MTM2.PFM");
    page.value(0, "──");
    page.value(1, name);
    page.formatted(2, "%8.3f", force);
    page.value(3, "───");
    page.formatted(4, "%10.3f", moment);
}

void write_force_summary(PageFile& page, const WaveBlock& b, const ListedForces& forces,
                         bool still) {
    // With no listed forces and no still water the summary is skipped, and the wave resultant is
    // the only total shown.
    if (forces.count == 0 && !still) return;
    // The still-water row adds two lines to the reserve, and its summary is numbered 4) because
    // still water took 3).
    const int fixed = still ? 4 : 2;
    page.reserve(fixed + 2 * forces.count + 14);
    page.block(BlockStart::same_page, "GAI_MTM1.PFM");
    page.value(99, still ? "4) " : "3) ");
    for (int i = 0; i < forces.count; ++i) {
        page.block(BlockStart::same_page, "GAI_MTM2.PFM");
        page.formatted(0, "%4d", i + 1);
        page.value(1, user_field(forces.rows[i].name, 20));
        page.formatted(2, "%8.3f", forces.rows[i].force);
    }
    // The still-water row comes before the wave row, and MOMENT3 closes with the block's total
    // force and moment.
    if (still) write_summary_row(page, "静水圧", b.still.force, b.still.moment);
    write_summary_row(page, "波圧", b.resultant.wave_force, b.resultant.wave_moment);
    page.block(BlockStart::same_page, "GAI_MTM3.PFM");
    page.formatted(0, "%8.3f", b.resultant.total_force);
    page.formatted(1, "%10.3f", b.resultant.total_moment);
}

void write_resultant_height(PageFile& page, const WaveBlock& b) {
    page.block(BlockStart::same_page, "H0.PFM");
    page.formatted(0, "%10.3f", b.resultant.total_moment);
    page.formatted(1, "%8.3f", b.resultant.total_force);
    page.formatted(2, "%8.3f", b.resultant.resultant_height);
}

} // namespace

std::string report_level_name(const InputRecord& input, int level) {
    // kTideUser takes the user's name. Any other level indexes the three fixed names, so it must
    // lie between 0 and 2.
    if (level == kTideUser) return input.wavsw.user_tide_name;
    static constexpr const char* kNames[] = {"H.H.W.L.", "H.W.L.", "L.W.L."};
    return kNames[level];
}

std::string wave_chapter_title(const WaveReport& report, const ReportedBlock& reported) {
    const std::string name = report_level_name(report.input, reported.level);
    // The name is left-justified to eight columns, so L.W.L. gives "施工時-L.W.L.  :波圧". Under switch
    // 1 the case name follows after a hyphen.
    if (report.system_switch == 0) return format_text("施工時-%-8s:波圧", name.c_str());
    return format_text("%-8s-%6s:波圧", name.c_str(), kCaseNames[reported.case_index]);
}

void write_wave_chapter(WaveReport& report, const ReportedBlock& reported) {
    const InputRecord& input = report.input;
    const WaveBlock& b = reported.block;
    const bool still = still_water_on(input);
    const ListedForces forces = listed_forces(report, reported.case_index);

    // The digit comes from the block's position in the file and its case. In the run tests,
    // ordinal 0 with the normal case gives JW102HAT.PDT, and ordinal 1 with the seismic case gives
    // JW402HAT.PDT.
    const std::string name = format_text(
        "JW%d02HAT.PDT", construction_chapter_digit(reported.ordinal, reported.case_index));
    // When this file cannot be opened, the run stops with a message naming it, as the run tests
    // check.
    PageFile page(name, wave_chapter_title(report, reported), report.run_info, &kChapterTemplates);
    write_heading(page, report, reported);
    write_wave_length(page, input, reported);
    write_design_height(page, input, reported);
    if (b.formula == WaveFormula::Goda)
        write_goda(page, report, b);
    else
        write_kuroda_hiroi(page, input, b);
    if (still) write_still_water_pressure(page, input, b);
    write_seabed_heading(page, input, still);
    write_wave_forces(page, b, forces.count > 0);
    if (still) write_still_water_force(page, b);
    write_force_summary(page, b, forces, still);
    write_resultant_height(page, b);
    // The drawing is written first so its name is known for the drawing block. The page is closed
    // last, after every section.
    const std::string drawing = write_wave_load_figure(report, reported);
    page.drawing_block(BlockStart::same_page, drawing);
    page.close();
}

} // namespace wtn
