#include "matrix_chapter.h"

#include "displacement_figure.h"
#include "displacement_pages.h"
#include "error_messages.h"
#include "field_text.h"
#include "format_values.h"
#include "stress_pages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wtn {

namespace {

constexpr BlockStart kSamePage = BlockStart::same_page;

// Lines a table of the corroded state keeps together: two a row plus its
// heading and closing lines.
constexpr int kElementTableLines = 6;
constexpr int kNodeTableLines = 7;
constexpr int kHeadValueLines = 8;
constexpr int kDivisionLines = 2;
constexpr int kDivisionFloorLines = 1;
// The division pitch prints with two decimals, or with as many more as it
// has (0.125), up to kMaxPitchDecimals.
constexpr int kPitchWidth = 5;
constexpr int kMinPitchDecimals = 2;
constexpr int kMaxPitchDecimals = 4;
constexpr double kPitchDigitTolerance = 1e-9;
constexpr int kEmbedmentPageLines = 6;

// Item numbers: the section pages are item 1; Chang's multi-layer method
// adds its element table before the node tables.
constexpr int kFirstItemWithElements = 2;
constexpr int kFirstItem = 1;

// The sections the tables show: before corrosion and, with corrosion, the
// seabed-mud section (the embedded part lies in it).
std::vector<std::size_t> table_sections(const StabilityReport& r) {
    if (!r.with_corrosion()) return {kSectionUncorroded};
    return {kSectionUncorroded, kSectionSeabedMud};
}

void write_state_label(PageFile& page, const StabilityReport& r, std::size_t section) {
    if (!r.with_corrosion()) return;
    page.value(99, section == kSectionUncorroded ? "(腐食前)" : "(腐食後)");
}

// The longest element of a section: method 4 halves the division pitch
// until its results no longer change, so this says the division it took.
double longest_element(const MatrixElements& e) {
    double longest = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(e.count); ++i)
        longest = std::max(longest, e.length[i]);
    return longest;
}

// The fewest decimals, from kMinPitchDecimals, that show the pitch as it is.
int pitch_decimals(double pitch) {
    for (int d = kMinPitchDecimals; d < kMaxPitchDecimals; ++d) {
        const double scale = std::pow(10.0, d);
        if (std::fabs(std::round(pitch * scale) / scale - pitch) < kPitchDigitTolerance) return d;
    }
    return kMaxPitchDecimals;
}

double virtual_seabed(const StabilityReport& r, int case_index) {
    return r.force_case.base[static_cast<std::size_t>(case_index)].level;
}

// A count outside the room of its arrays would print rows of another
// section or past the area: the work file is not one this program wrote.
void check_count(int count, std::size_t room, const char* what) {
    if (count >= 0 && static_cast<std::size_t>(count) <= room) return;
    stop_with_error(format_text("(ERROR)-根入れ部計算結果ファイル(neire.prn)の%sの数(%d)が"
                                "正しくありません.",
                                what, count));
}

} // namespace

void write_matrix_element_table(PageFile& page, const StabilityReport& r, int case_index) {
    page.block(BlockStart::new_page, "MATRX_TL.PFM");
    page.block(kSamePage, "MATRX_TB.PFM", "MATRX_TB.PZK");
    for (std::size_t s : table_sections(r)) {
        const MatrixElements& e = r.results.areas.matrix.elements[s];
        check_count(e.count, e.room(), "要素");
        if (s == kSectionSeabedMud) page.reserve(2 * e.count + kElementTableLines);
        page.table_begin();
        page.block(kSamePage, "MTRX1B.PFM");
        write_state_label(page, r, s);
        page.heading("MTRXB_HD.PFM");
        page.footing("MTRXB_FT.PFM");
        double top = virtual_seabed(r, case_index);
        for (std::size_t i = 0; i < static_cast<std::size_t>(e.count); ++i) {
            const double bottom = top - e.length[i];
            page.block(kSamePage, "MTRX2B.PFM");
            page.value(0, field_real(top, 8, 3));
            page.value(1, field_real(bottom, 8, 3));
            page.value(2, field_real(e.length[i], 8, 3));
            page.value(3, field_real(e.kh[i], 10, 1));
            page.value(4, field_real(e.beta[i], 10, 3));
            top = bottom;
        }
        page.block(kSamePage, "MTRX3B.PFM");
        page.clear_heading_and_footing();
        page.table_end();
    }
}

int write_matrix_result_tables(PageFile& page, const StabilityReport& r, int case_index,
                               int item_no) {
    const MatrixResult& m = r.results.areas.matrix;
    const double seabed = virtual_seabed(r, case_index);
    page.block(BlockStart::new_page, "MATRX_TH.PFM");
    page.formatted(99, "%3d", item_no);
    for (std::size_t s : table_sections(r)) {
        const MatrixNodeResult& n = m.nodes[s];
        check_count(n.point_count, kMatrixNodeRoom, "節点");
        if (s == kSectionSeabedMud) page.reserve(2 * n.point_count + kNodeTableLines);
        page.table_begin();
        page.block(kSamePage, "MATRX1.PFM");
        write_state_label(page, r, s);
        page.heading("MATRX_HD.PFM");
        page.footing("MATRX_FT.PFM");
        // The stored y is in metres and θ in radians: the table prints cm
        // and 1/1000 rad.
        for (std::size_t i = 0; i < static_cast<std::size_t>(n.point_count); ++i) {
            page.block(kSamePage, "MATRX2.PFM");
            page.value(0, field_real(seabed - n.depth[i], 8, 3));
            page.value(1, field_real(n.angle[i] * 1000.0, 8, 3));
            page.value(2, field_real(n.deflection[i] * 100.0, 8, 3));
            page.value(3, field_real(n.moment[i], 14, 3));
            page.value(4, field_real(n.shear[i], 10, 3));
        }
        page.block(kSamePage, "MATRX3.PFM");
        page.clear_heading_and_footing();
        page.table_end();

        const bool by_division = r.method() == EmbedmentMethod::CTypeMultiLayer;
        const bool at_floor = by_division && m.elements[s].division_floor != 0;
        page.reserve(kHeadValueLines + (by_division ? kDivisionLines : 0) +
                     (at_floor ? kDivisionFloorLines : 0));
        page.block(kSamePage, "MATRX4.PFM");
        page.value(0, field_real(n.angle[0] * 1000.0, 8, 3));
        page.value(1, field_real(n.deflection[0] * 100.0, 8, 3));
        page.value(2, field_real(m.moment[s], 10, 3));
        page.value(3, field_real(seabed - m.max_moment_depth[s], 8, 3));
        if (by_division) {
            const MatrixElements& e = m.elements[s];
            check_count(e.count, e.room(), "要素");
            page.block(kSamePage, "MATRXDIV.PFM");
            page.value(0, field_real(longest_element(e), 8, 3));
            const double pitch = r.custom.division_pitch;
            page.value(1, field_real(pitch, kPitchWidth, pitch_decimals(pitch)));
            // The finest division did not meet the halving rule: its
            // results may still change with the division.
            if (at_floor) page.block(kSamePage, "MATRXFLR.PFM");
        }
    }
    return item_no + 1;
}

void write_matrix_embedment_page(PageFile& page, const StabilityReport& r, int item_no) {
    page.reserve(kEmbedmentPageLines);
    page.block(kSamePage, "MATRXLEN.PFM");
    page.formatted(99, "%3d", item_no);
    page.value(0, field_real(r.input.joken.embedment_level, 7, 3));
}

void write_matrix_pages(const StabilityReport& r, ReportChapter& chapter) {
    PageFile& page = *chapter.page;
    const int c = chapter.case_index;
    const bool chang = r.method() == EmbedmentMethod::ChangMultiLayer;
    int item_no = kFirstItem;
    if (chang) {
        write_matrix_element_table(page, r, c);
        item_no = kFirstItemWithElements;
    }
    item_no = write_matrix_result_tables(page, r, c, item_no);
    item_no = r.concrete_pile ? write_cracking_moment_page(page, r, c, item_no)
                              : write_stress_check_page(page, r, c, item_no);
    // The depth of the maximum moment comes from the transfer matrices, so
    // the steel pipe's position page of Chang's method is left out.
    if (steel_pipe_pages_on(r)) {
        item_no = write_lmmax_pressure_page(page, r, c, item_no);
        item_no = write_secondary_stress_page(page, r, c, item_no);
        item_no = write_combined_stress_page(page, r, c, item_no);
    }
    draw_displacement_figure(r);
    item_no = write_displacement_pages(page, r, c, item_no, DisplacementSource::Matrix);
    item_no = chang ? write_chang_seabed_check_page(page, r, c, item_no)
                    : write_koken_seabed_check_page(page, r, c, item_no,
                                                    SeabedCheckKind::CTypeMultiLayer);
    write_matrix_embedment_page(page, r, item_no);
    page.close();
}

void write_matrix_report(const StabilityReport& report, int case_index, int level_index) {
    ReportChapter chapter = open_chapter(report, case_index, level_index);
    write_matrix_pages(report, chapter);
}

} // namespace wtn
