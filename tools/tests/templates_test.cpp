/*
 * Tests the page templates. They check field markers in a single source line, and that the
 * installed templates are generated byte for byte from their sources. They check that each
 * template named by a program exists, lints clean and declares exactly the codes the programs
 * write, and that each installed file is named by a program and has a source. The field-fit check
 * is tested on a hand-made page and then on the kept golden pages. Paths come from WTN_SOURCE_DIR:
 * the sources are under tools/templates and the installed files under installed/templates.
 */
#include "cp932_codec.h"
#include "marked_text.h"
#include "page_field_fit.h"
#include "program_template_tables.h"
#include "report_files.h"
#include "report_folder.h"
#include "template_sources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace wtn::tools {
namespace {

const fs::path kSources = fs::path(WTN_SOURCE_DIR) / "tools" / "templates";
const fs::path kInstalled = fs::path(WTN_SOURCE_DIR) / "installed" / "templates";

// The whole file is read in binary form. A file that cannot be opened reads as empty, so the byte
// comparison fails for it.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(TemplateSources, FieldMarkersBecomeBlanksAndPositionsInPrintedCells) {
    struct Case {
        std::string line;
        std::string text;
        std::vector<std::pair<int, int>> code_column;
    };
    // The first case shows that a marker without a width leaves as many blanks as its own four
    // characters. In the second, each full-width character takes two cells, so {05} starts at 2 +
    // 2 = 4. In the third, the '$U' and '$Z' take no cells but the '3' takes one, giving 4 + 1 + 1
    // = 6. In the last, the two full-width characters put {99} at column 4.
    const Case cases[] = {
        {"  {00}m", "      m", {{0, 2}}},
        {"{04,2}年{05,2}月", "  年  月", {{4, 0}, {5, 4}}}, // two-cell fields against text
        {"kN/m$U3$Z {12,3}", "kN/m$U3$Z    ", {{12, 6}}},   // escapes take no cells
        {"天端{99,6}", "天端      ", {{99, 4}}},
    };
    for (const Case& c : cases) {
        TemplateSourceFile file{"T.PFM", {c.line}, std::nullopt, 1};
        std::vector<std::string> text, errors;
        const std::vector<SourceField> fields = extract_fields(file, text, errors);
        EXPECT_TRUE(errors.empty()) << c.line;
        EXPECT_EQ(text, std::vector<std::string>{c.text}) << c.line;
        ASSERT_EQ(fields.size(), c.code_column.size()) << c.line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].code, c.code_column[i].first) << c.line;
            EXPECT_EQ(fields[i].column, c.code_column[i].second) << c.line;
        }
    }
    // The bad markers are a one-digit code, a code that is not digits, a marker left unclosed, and
    // a zero width. Each must give exactly one error.
    for (const std::string bad : {"{0}", "{ab}", "{00", "{00,0}"}) {
        TemplateSourceFile file{"T.PFM", {bad}, std::nullopt, 1};
        std::vector<std::string> text, errors;
        extract_fields(file, text, errors);
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
}

TEST(InstalledTemplates, RegeneratedFromTheirSourcesByteForByte) {
    std::vector<std::string> errors;
    const std::vector<TemplateSourceFile> files = read_template_sources(kSources.string(), errors);
    std::set<std::string> generated;
    for (const TemplateSourceFile& file : files) {
        generated.insert(file.name);
        EXPECT_EQ(installed_bytes(file, errors), read_bytes(kInstalled / file.name))
            << file.name << " differs from its source: run make_templates";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Also checked the other way: a stray installed file with no source fails.
    for (const auto& entry : fs::directory_iterator(kInstalled))
        EXPECT_TRUE(generated.count(entry.path().filename().string()))
            << entry.path().filename() << " has no source";
}

TEST(InstalledTemplates, DeclareExactlyTheCodesTheProgramsWriteAndLintClean) {
    std::map<std::string, std::set<int>> written;
    // A template used by several programs must declare the union of the codes they write.
    for (const ProgramTemplates& program : kProgramTemplateTables) {
        for (const TemplateUse& use : program.table) {
            const std::vector<int> codes = template_codes(use);
            written[std::string(use.name)].insert(codes.begin(), codes.end());
        }
    }
    for (const auto& [name, codes] : written) {
        const fs::path path = kInstalled / name;
        ASSERT_TRUE(fs::exists(path)) << name << " is named by a program but not installed";
        viewer::Problems problems =
            viewer::lint_report(kInstalled.string(), kInstalled.string(), {path.string()});
        for (const viewer::Problem& p : problems)
            ADD_FAILURE() << viewer::problem_text(p);
        if (path.extension() != ".PFM") continue;
        std::vector<std::string> lines;
        std::istringstream in(read_bytes(path));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - 1));
        const std::optional<viewer::PageTemplate> form =
            viewer::parse_page_template(name, lines, problems);
        ASSERT_TRUE(form.has_value()) << name;
        std::set<int> declared;
        for (const viewer::TemplateField& field : form->fields)
            declared.insert(field.code);
        EXPECT_EQ(declared, codes) << name;
    }
    // Every installed file must be named by at least one program.
    for (const auto& entry : fs::directory_iterator(kInstalled))
        EXPECT_TRUE(written.count(entry.path().filename().string()))
            << entry.path().filename() << " is installed but no program names it";
}

// The field check itself: a value wider than its field, one printed as the
// overflow mark, and the template named by a heading or footing, which a
// "$R" or "$T" line between does not clear.
TEST(PageFieldFit, FlagsValuesWiderThanTheirFieldsAndOverflowMarks) {
    const FieldWidths widths{{"A.PFM", {{0, 8}, {1, 4}}}, {"H.PFM", {{0, 3}}}};
    const std::string page = "title\r\nheader\r\n"
                             "$1  A.PFM\r\n00   -12.345\r\n01  12345\r\n"
                             "$R  4\r\n00  ********\r\n"
                             "$T\r\n$H  H.PFM\r\n00  abcd\r\n"
                             "$0  B.PFM\r\n00  not a template of the sources\r\n";
    const FieldFit fit = check_page_fields(page, "P.PDT", widths);
    EXPECT_EQ(fit.checked, 4);
    ASSERT_EQ(fit.overruns.size(), 2u);
    EXPECT_EQ(fit.overruns[0], "P.PDT line 5: A.PFM code 1 '12345' takes 5 of 4 cells");
    EXPECT_EQ(fit.overruns[1], "P.PDT line 10: H.PFM code 0 'abcd' takes 4 of 3 cells");
    ASSERT_EQ(fit.overflows.size(), 1u);
    EXPECT_EQ(fit.overflows[0], "P.PDT line 7: A.PFM code 0 '********'");
}

// The value lines of the pages the chain tests keep as goldens: each value
// takes no more cells than its template's field gives it. A number's text is
// as wide as its format pads it, so this holds every format the goldens show
// to the width of its field: a wider one would cover the unit or value
// beside the field whenever the number fills it.
TEST(InstalledTemplates, GoldenPageValuesFitTheirFields) {
    std::vector<std::string> errors;
    const FieldWidths widths = template_field_widths(kSources.string(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const fs::path goldens = fs::path(WTN_SOURCE_DIR) / "tests" / "e2e";
    int checked = 0;
    // Both goldens are stored in UTF-8 and are converted back to the page's code page 932 before
    // the check.
    for (const char* name : {"solprt/expected/JD102DAT.PDT", "srgprt/expected/JW102HAT.PDT.txt"}) {
        const FieldFit fit =
            check_page_fields(utf8_to_cp932(read_bytes(goldens / name)), name, widths);
        // Only overruns fail here. Overflow marks in the goldens are not failures.
        for (const std::string& overrun : fit.overruns)
            ADD_FAILURE() << overrun;
        checked += fit.checked;
    }
    // Guards against a check that passes because no template name matched and nothing was
    // measured.
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace wtn::tools
