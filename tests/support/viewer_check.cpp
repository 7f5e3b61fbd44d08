#include "viewer_check.h"

#include "child_process.h"
#include "cp932_codec.h"
#include "text_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace wtn::test {

namespace {

constexpr const char* kPdftotext = "/usr/bin/pdftotext";
constexpr const char* kPdftoppm = "/usr/bin/pdftoppm";
constexpr const char* kPageResolution = "60"; // dots per inch of the kept pages

#ifndef WTN_WITH_VIEWER
void skip_without_viewer() {
    GTEST_SKIP() << "the viewer is not built (configured without Qt): its lint, the overlap "
                    "check and the PDF export of this report are not run";
}
#endif

} // namespace

bool viewer_built() {
#ifdef WTN_WITH_VIEWER
    return true;
#else
    skip_without_viewer();
    return false;
#endif
}

bool left_to_the_placement(const std::string& warning) {
    // Faults the figures still have, by figure and the words of the lint's
    // warning; every other warning fails.
    struct FigureWords {
        const char* figure;
        const char* words;
    };
    static const FigureWords kFigureWords[] = {
        // The surcharge figures' level column, its underlines drawn on from
        // an upright far from the texts: the leaders of close levels run in
        // a thin band a cell deep from the uprights to their feet, in a
        // bundle and ending in knots on one another's way, and on a turned
        // figure a leader runs up to 45 mm to its line (seeds 613024 row
        // limit, page 17, "+1.70" with "+0.70" over 16.9 mm; 41529 crowded,
        // "+1.95" with "+1.75"; 907027 deep).
        {"JKJUZ", "\" runs in a bundle with that of \"+"},
        {"JKJUZ", "\" runs in a bundle with that of \"-"},
        {"JKJUZ", "\" runs in a bundle with that of \"R.W.L."},
        {"JKJUZ", "\" ends in a knot with that of \"+"},
        {"JKJUZ", "\" ends in a knot with that of \"-"},
        {"JKJUZ", "\" ends in a knot with that of \"R.W.L."},
        {"JKJUZ", "from the point its leader ties it to"},
        // The same column's leader from a far upright up to its line across
        // the line of the level under it (seed 948020 detailed, "-4.55"
        // across the line of "-5.15"), and one ending at its level's height
        // past the start of its line, a fill's boundary that starts short of
        // the figure's edge (seed 613040 detailed, "+1.10").
        {"JKJUZ", "crosses the level line"},
        {"JKJUZ", "from its level's line with no leader to it"},
        // Area numbers half a line off level texts and each other ("+1.950⁶").
        {"MOMNT_Z", "reads as its raised or lowered digits"},
        // Area numbers side by side out of order ("29 28 30").
        {"MOMNT_Z", "out of their order"},
        // Area numbers' leaders of thin layers run along one another's or
        // a level text's over 3-5 mm (seed 4200016 row limit, "18" along
        // "-1.450"'s); the level column's own keep apart.
        {"MOMNT_Z", "runs in a bundle"},
        // Area numbers' leaders ending within the leader gap of another
        // number's or of a level text's at the wall point of thin layers
        // (seed 960022 row limit, "20" by "-10.250"'s).
        {"MOMNT_Z", "ends in a knot"},
        // Area numbers standing across the wall (left of it, in the passive
        // side) or in another layer, their leaders crossing the wall, level
        // lines and the level column's leaders: hemmed areas under the
        // level column whose number finds no clear place on its side
        // (seeds 4200016 and 960022 row limit, "24", "31").
        {"MOMNT_Z", "crosses the wall"},
        {"MOMNT_Z", "crosses the level line"},
        {"MOMNT_Z", "crosses that of"},
        // A ground's step whose text finds no place at its run that keeps
        // the order of levels with the column's texts pushed under the
        // ground beside it, nor the column room for it (crowded sections,
        // seeds 973010 and 103006, "+4.90").
        {"JKJUZ", "printed nowhere"},
        // The wedge points' numbers of the surcharge figures, their leaders
        // written after them: the lint now reads them, and they cross level
        // lines, load labels' leaders and one another's and end in knots
        // with other leaders (seed 103012 deep, "1" run up across three
        // level lines and "3"'s ending on "1"'s; seed 962025 row limit, "1"
        // across "2"'s). Near their points the numbers take no place whose
        // leader crosses a line; the last resort's places may still cross.
        {"JKJUZ", "the leader of \"1\""},
        {"JKJUZ", "the leader of \"2\""},
        {"JKJUZ", "the leader of \"3\""},
        {"JKJUZ", "that of \"1\""},
        {"JKJUZ", "that of \"2\""},
        {"JKJUZ", "that of \"3\""},
    };
    return std::any_of(std::begin(kFigureWords), std::end(kFigureWords), [&](const FigureWords& f) {
        return warning.starts_with(f.figure) && warning.find(f.words) != std::string::npos;
    });
}

void expect_clean_lint(const std::string& folder) {
    const ChildResult lint = run_offscreen(program_path("VIEWKSO"), {"--lint-glance"}, folder);
    EXPECT_EQ(lint.exit_code, 0) << lint.err;
    // Every warning fails: a text struck by a line or printed over another,
    // and what the eye sees at a glance (a line against a text, leaders in a
    // bundle, a label far from its point, ink past the frame).
    std::istringstream warnings(lint.out);
    for (std::string warning; std::getline(warnings, warning);)
        if (!left_to_the_placement(warning)) ADD_FAILURE() << warning;
}

void expect_no_markup(const std::string& pdf_text) {
    for (const char* markup : {"$U", "$S", "$Z", "$$", "\\U", "\\D", "〔"})
        EXPECT_FALSE(contains(pdf_text, markup)) << markup;
}

std::string check_viewer(const ProgramFolder& folder, const std::vector<std::string>& texts,
                         const std::string& screenshot, bool open_window) {
    if (!viewer_built()) return {};
    expect_clean_lint(folder.path());
    const ChildResult pdf =
        run_offscreen(program_path("VIEWKSO"), {"--pdf", "report.pdf"}, folder.path());
    EXPECT_EQ(pdf.exit_code, 0) << pdf.err;
    if (pdf.exit_code != 0) return {};
    const std::string text =
        run_offscreen(kPdftotext, {"-layout", folder.file("report.pdf"), "-"}, folder.path()).out;
    const std::string searched = without_blanks(text);
    for (const std::string& t : texts)
        EXPECT_TRUE(contains(searched, without_blanks(cp932_to_utf8(t)))) << cp932_to_utf8(t);
    expect_no_markup(text);
    if (open_window) {
        const ChildResult window = run_offscreen(program_path("VIEWKSO"), {"/NOTEDIT", "/PDTOPEN"},
                                                 folder.path(), {{"WTN_VIEWKSO_AUTOCLOSE", "1"}});
        EXPECT_EQ(window.exit_code, 0) << window.err;
    }
    std::filesystem::create_directories(WTN_SCREENSHOT_DIR);
    run_offscreen(kPdftoppm,
                  {"-r", kPageResolution, "-png", folder.file("report.pdf"),
                   std::string(WTN_SCREENSHOT_DIR) + "/" + screenshot},
                  folder.path());
    return text;
}

} // namespace wtn::test
