#include "figure_reading.h"
#include "page_layout.h"
#include "report_folder.h"
#include "report_name.h"

#include "program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cp932_codec.h"

namespace wtn::viewer {
namespace {

const std::string kHead = "title\r\n   7   2   3   9   5   7        DATA\r\n";

// A generated template of n lines "<tag>1" .. "<tag>n".
std::string generated(const std::string& name, int n, const std::string& tag) {
    std::string out = name + "\r\n" + std::to_string(n) + "\r\n";
    for (int i = 1; i <= n; ++i)
        out += tag + std::to_string(i) + "\r\n";
    return out;
}

std::string row_text(const TextRow& row) {
    std::string out;
    for (const PlacedGlyph& g : row.glyphs)
        out += g.glyph.text;
    return out;
}

struct Place {
    int page = -1;
    int line = -1;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "page " << p.page << " line " << p.line;
}

Place find_row(const Report& report, const std::string& prefix, int nth = 0) {
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        for (const TextRow& row : report.pages[p].rows) {
            if (row_text(row).rfind(prefix, 0) == 0 && nth-- == 0)
                return {static_cast<int>(p), row.line};
        }
    }
    return {};
}

class Layout : public ::testing::Test {
  protected:
    Layout() {
        folder.write("A3.PFM", generated("A3.PFM", 3, "a"));
        folder.write("B3.PFM", generated("B3.PFM", 3, "b"));
        folder.write("C60.PFM", generated("C60.PFM", 60, "c"));
        folder.write("D10.PFM", generated("D10.PFM", 10, "d"));
        folder.write("G7.PFM", generated("G7.PFM", 7, "g"));
        folder.write("E100.PFM", generated("E100.PFM", 100, "e"));
        folder.write("ROW.PFM", "ROW.PFM\r\n#FORM 1 00@1:0\r\n      \r\n");
        folder.write("CAP.PFM", generated("CAP.PFM", 3, "cap"));
        folder.write("HEAD.PFM", generated("HEAD.PFM", 2, "head"));
        folder.write("FOOT.PFM", generated("FOOT.PFM", 1, "foot"));
        folder.write("FULL.PZK", "FULL.PZK  t\r\n46 67\r\nQ    0    0 3900 5900 0 3\r\n");
        folder.write("HALF.PZK", "HALF.PZK  t\r\n46 31\r\n");
    }

    Report lay_out(const std::string& body) {
        folder.write("X.PDT", kHead + body);
        LoadedReport loaded = load_report(folder.path(), folder.path());
        problems = loaded.problems;
        return loaded.report;
    }

    test::ProgramFolder folder{false};
    Problems problems;
};

TEST_F(Layout, BlocksBreaksReservationsAndSplits) {
    struct Case {
        const char* what;
        std::string body;
        std::string row;
        int nth;
        Place expected;
    };
    const Case cases[] = {
        {"$0 continues", "$1  A3.PFM\r\n$0  B3.PFM\r\n", "b1", 0, {0, 3}},
        {"$1 breaks", "$1  A3.PFM\r\n$1  B3.PFM\r\n", "b1", 0, {1, 0}},
        {"$1 on an empty page does not break", "$1  B3.PFM\r\n", "b1", 0, {0, 0}},
        {"a block that does not fit moves on", "$0  C60.PFM\r\n$0  D10.PFM\r\n", "d1", 0, {1, 0}},
        {"a block that fits stays", "$0  C60.PFM\r\n$0  A3.PFM\r\n", "a1", 0, {0, 60}},
        {"$R breaks when fewer lines remain",
         "$0  C60.PFM\r\n$R  10\r\n$0  A3.PFM\r\n",
         "a1",
         0,
         {1, 0}},
        {"$R is no more than a conditional break",
         "$0  C60.PFM\r\n$R  5\r\n$0  A3.PFM\r\n",
         "a1",
         0,
         {0, 60}},
        {"$R on an empty page", "$R  200\r\n$0  A3.PFM\r\n", "a1", 0, {0, 0}},
        {"a group taller than a page is split", "$0  A3.PFM\r\n$0  E100.PFM\r\n", "e65", 0, {1, 0}},
        {"the split fills the first page", "$0  A3.PFM\r\n$0  E100.PFM\r\n", "e64", 0, {0, 66}},
        // 60 + 7 lines fill the page to its last line: the tall block
        // starts the next page rather than below the body.
        {"a split after a full page starts the next page",
         "$0  C60.PFM\r\n$0  G7.PFM\r\n$0  E100.PFM\r\n",
         "e1",
         0,
         {1, 0}},
        {"and its last line stays in the body",
         "$0  C60.PFM\r\n$0  G7.PFM\r\n$0  E100.PFM\r\n",
         "e100",
         0,
         {2, 32}},
        {"text after a drawing-only page",
         "$1                  FULL.PZK\r\n$0  A3.PFM\r\n",
         "a1",
         0,
         {1, 0}},
        {"a half-page drawing below its template's text",
         "$0  A3.PFM          HALF.PZK\r\n$0  B3.PFM\r\n",
         "b1",
         0,
         {0, 34}},
        {"fallback of a missing template",
         "$0  A3.PFM\r\n$0  NONE.PFM\r\n07  seven\r\n99\r\n",
         "07  seven",
         0,
         {0, 4}},
        {"fallback head", "$0  NONE.PFM\r\n", "〔NONE.PFM〕", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const Report report = lay_out(c.body);
        EXPECT_EQ(find_row(report, c.row, c.nth), c.expected) << c.what;
    }
}

TEST_F(Layout, TableHeadingAtopContinuationPagesAndFootingUnderTheLastRowThatFits) {
    std::string body = "$R  90\r\n$T\r\n$0  CAP.PFM\r\n$H  HEAD.PFM\r\n$F  FOOT.PFM\r\n";
    for (int i = 0; i < 70; ++i)
        body += "$0  ROW.PFM\r\n00  row" + std::to_string(i) + "\r\n";
    body += "$0  A3.PFM\r\n$H\r\n$F\r\n$L\r\n$0  B3.PFM\r\n";
    const Report report = lay_out(body);
    ASSERT_EQ(report.pages.size(), 2u);
    // Page 1: caption 0-2, rows on 3..65 (one line kept for the footing), footing 66.
    EXPECT_EQ(find_row(report, "cap1"), (Place{0, 0}));
    EXPECT_EQ(find_row(report, "row62"), (Place{0, 65}));
    EXPECT_EQ(find_row(report, "foot1"), (Place{0, 66}));
    EXPECT_EQ(find_row(report, "head1"), (Place{1, 0})); // not on the first page
    EXPECT_EQ(find_row(report, "row63"), (Place{1, 2}));
    EXPECT_EQ(find_row(report, "a1"), (Place{1, 9}));
    EXPECT_EQ(find_row(report, "foot1", 1), Place{}); // the table ends on page 2
    EXPECT_EQ(find_row(report, "b1"), (Place{1, 12}));
}

TEST_F(Layout, ValuesGoToTheFieldOfTheirCodeUntrimmed) {
    folder.write("F.PFM", "F.PFM\r\n#FORM 2 00@1:4 01@1:12 02@2:0 03@2:8\r\nab              cd\r\n"
                          "        kN/m$U3$Z\r\n");
    const Report report = lay_out("$0  F.PFM\r\n01    x\r\n00  $$5\r\n02  \r\n");
    ASSERT_EQ(report.pages.size(), 1u);
    const LaidPage& page = report.pages[0];
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(row_text(page.rows[0]), "ab  $5        x cd"); // "  x": blanks are columns
    EXPECT_EQ(row_text(page.rows[1]), "        kN/m3");
    EXPECT_EQ(page.rows[1].glyphs.back().glyph.shift, Shift::raised);
    EXPECT_EQ(page.rows[1].glyphs.back().cell, 12);
    EXPECT_TRUE(problems.empty()) << problem_text(problems.front());
}

// A code declared twice (the "/m" after both I and Z of a sheet pile) shows
// its value in both places.
TEST_F(Layout, AValueGoesToEveryFieldOfItsCode) {
    folder.write("U.PFM", "U.PFM\r\n#FORM 2 03@1:6 03@2:6\r\nI cm4\r\nZ cm3\r\n");
    const Report report = lay_out("$0  U.PFM\r\n03  /m\r\n");
    ASSERT_EQ(report.pages.size(), 1u);
    const LaidPage& page = report.pages[0];
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(row_text(page.rows[0]), "I cm4/m"); // blanks are no glyphs
    EXPECT_EQ(row_text(page.rows[1]), "Z cm3/m");
    EXPECT_TRUE(problems.empty()) << problem_text(problems.front());
}

TEST_F(Layout, EachPageFileStartsAChapterInNameOrder) {
    folder.write("B.PDT", "second\r\n" + kHead.substr(kHead.find("\r\n") + 2) + "$0  A3.PFM\r\n");
    folder.write("A.PDT", "first\r\n" + kHead.substr(kHead.find("\r\n") + 2) + "$0  A3.PFM\r\n");
    const LoadedReport loaded = load_report(folder.path(), folder.path());
    ASSERT_EQ(loaded.report.chapters.size(), 2u);
    EXPECT_EQ(loaded.report.chapters[0].title, "first");
    EXPECT_EQ(loaded.report.chapters[1].first_page, 1);
    EXPECT_EQ(loaded.report.pages[0].stamp, "07/02/03 09:05:07");
    EXPECT_EQ(loaded.report.pages[0].data_name, "DATA");
}

TEST(Lint, MalformedLinesOfEachFileKind) {
    struct Case {
        const char* file;
        std::string body; // after the first two lines
        std::string message;
        bool error;
    };
    const std::string pdt_head = kHead;
    const Case cases[] = {
        {"X.PDT", "$0  A3.PFM\r\n7  x\r\n", "X.PDT:4: error: malformed line", true},
        {"X.PDT", "$0  A3.PFM\r\n07 x\r\n", "X.PDT:4: error: malformed value line", true},
        {"X.PDT", "$Q\r\n", "X.PDT:3: error: unknown directive \"$Q\"", true},
        {"X.PDT", "$R  many\r\n", "X.PDT:3: error: malformed \"$R\"", true},
        {"X.PDT", "07  x\r\n", "X.PDT:3: error: value line outside a block", true},
        {"X.PDT", "$0  NONE.PFM\r\n", "X.PDT:3: error: missing template NONE.PFM", true},
        {"X.PDT", "$0" + std::string(18, ' ') + "NONE.PZK\r\n",
         "X.PDT:3: error: missing drawing NONE.PZK", true},
        {"X.PDT", "$0  ROW.PFM\r\n05  x\r\n", "X.PDT:4: error: code 5 is not a field of ROW.PFM",
         true},
        {"X.PDT", "$0  A3.PFM\r\n00  x\r\n", "X.PDT:4: error: code 0 is not a field of A3.PFM",
         true},
        {"X.PDT", "$0  ROW.PFM\r\n00  kN/m$U3\r\n", "X.PDT:4: error: unclosed escape", true},
        {"X.PDT", "$0  WIDE.PFM\r\n", "X.PDT:3: warning: a line of WIDE.PFM is wider", false},
        {"X.PDT", "$0  OVER.PFM\r\n00  xyz\r\n", "X.PDT:4: warning: the value of code 0 overlays",
         false},
        {"BAD.PFM", "", "BAD.PFM:2: error: malformed line count", true},
        {"FEW.PFM", "", "FEW.PFM:0: error: the template holds fewer text lines", true},
        {"MANY.PFM", "", "MANY.PFM:4: warning: lines after the counted ones are not printed",
         false},
        {"BADFIELD.PFM", "", "BADFIELD.PFM:2: error: malformed field \"0@1:2\"", true},
        {"LOWDRAW.PFM", "", "LOWDRAW.PFM:2: error: malformed field \"D@68\"", true},
        {"CMD.PZK", "", "CMD.PZK:3: error: bad command: 6 integers expected after \"L\"", true},
        {"CMD.PZK", "", "CMD.PZK:4: error: bad command: unknown letter", true},
        {"CMD.PZK", "", "CMD.PZK:5: warning: the command reaches outside", false},
        {"CMD.PZK", "", "CMD.PZK:7: error: unclosed escape", true},
        {"SIZE.PZK", "", "SIZE.PZK:2: error: malformed size line", true},
        {"TALL.PZK", "", "TALL.PZK:2: error: drawing taller than a page: 68 lines", true},
    };
    test::ProgramFolder folder(false);
    folder.write("A3.PFM", generated("A3.PFM", 3, "a"));
    folder.write("ROW.PFM", "ROW.PFM\r\n#FORM 1 00@1:0\r\n      \r\n");
    folder.write("OVER.PFM", "OVER.PFM\r\n#FORM 1 00@1:0\r\n  text\r\n");
    folder.write("WIDE.PFM", "WIDE.PFM\r\n1\r\n" + std::string(93, 'w') + "\r\n");
    folder.write("BAD.PFM", "BAD.PFM\r\nthree\r\n");
    folder.write("FEW.PFM", "FEW.PFM\r\n3\r\nonly\r\n");
    folder.write("MANY.PFM", "MANY.PFM\r\n1\r\none\r\ntwo\r\n");
    folder.write("BADFIELD.PFM", "BADFIELD.PFM\r\n#FORM 1 0@1:2\r\nx\r\n");
    folder.write("LOWDRAW.PFM", "LOWDRAW.PFM\r\n#FORM 1 D@68\r\nx\r\n");
    folder.write("CMD.PZK", "CMD.PZK  t\r\n46 10\r\nL 1 2 3\r\nZ 1 2 3 4 0 2\r\n"
                            "L 0 0 9000 0 0 2\r\nK 10 100 60 60 0 2\r\nab\\U\r\n");
    folder.write("SIZE.PZK", "SIZE.PZK  t\r\nlarge\r\n");
    folder.write("TALL.PZK", "TALL.PZK  t\r\n46 68\r\nL 0 0 100 100 0 2\r\n");
    for (const Case& c : cases) {
        std::string path = folder.file(c.file);
        if (std::string(c.file) == "X.PDT") folder.write(c.file, pdt_head + c.body);
        const Problems problems = lint_report(folder.path(), folder.path(), {path});
        bool found = false;
        for (const Problem& p : problems)
            found = found || problem_text(p).rfind(c.message, 0) == 0;
        EXPECT_TRUE(found) << c.message << "\n first problem: "
                           << (problems.empty() ? "none" : problem_text(problems.front()));
    }
}

TEST(Lint, ATrailByteOfFiveCTIsNoEscapeAndACleanDrawingHasNoProblem) {
    test::ProgramFolder folder(false);
    // "表U": 0x95 0x5C 'U'. The text line starts with "K" and is still text.
    folder.write("T.PZK", "T.PZK  t\r\n46 10\r\nK  100  200   60   60    0 2\r\n" +
                              utf8_to_cp932("表U") +
                              "\r\nL 0 0 3900 0 0 2\r\n"
                              "K  100  300   60   60 90 2\r\nK 1 2 3\r\n");
    EXPECT_TRUE(lint_report(folder.path(), folder.path(), {folder.file("T.PZK")}).empty());
    const MarkedText text = decode_drawing_text(utf8_to_cp932("表U"));
    ASSERT_EQ(text.glyphs.size(), 2u);
    EXPECT_EQ(text.glyphs[0].text, "表");
    EXPECT_EQ(text.glyphs[1].text, "U");
    EXPECT_EQ(text.glyphs[1].shift, Shift::normal);
}

// The project a report belongs to, from the run information of its folder:
// the title without its padding, the PDF named after the project file.
TEST(ReportName, TheRunInformationNamesTheReportAndItsPdf) {
    test::ProgramFolder folder(false);
    EXPECT_EQ(proposed_pdf_name(read_report_name(folder.path())), "report.pdf"); // no file
    folder.write("CAL_FILE.INF", utf8_to_cp932("岸壁A\r\n 東岸壁　改良" + std::string(28, ' ') +
                                               "\r\n26\r\n12\r\n11\r\n9\r\n5\r\n7\r\n"));
    const ReportName name = read_report_name(folder.path());
    EXPECT_EQ(name.data_name, "岸壁A");
    EXPECT_EQ(name.title, " 東岸壁　改良");
    EXPECT_EQ(report_caption(name), " 東岸壁　改良 (岸壁A)");

    struct Case {
        ReportName name;
        const char* caption;
        const char* pdf;
    };
    const Case cases[] = {
        {{"岸壁A", ""}, "岸壁A", "岸壁A.pdf"},    {{"無題", "東岸壁"}, "東岸壁 (無題)", "無題.pdf"},
        {{"", "東岸壁"}, "東岸壁", "report.pdf"}, {{"", ""}, "", "report.pdf"},
        {{"../up", ""}, "../up", "report.pdf"},   {{"..", ""}, "..", "report.pdf"},
        {{"a\\b", ""}, "a\\b", "report.pdf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(report_caption(c.name), c.caption) << c.name.data_name;
        EXPECT_EQ(proposed_pdf_name(c.name), c.pdf) << c.name.data_name;
    }
}

// The overlap check on a block whose template carries a drawing, with an ink
// that fills each glyph's cells from 0.88 of its size above the baseline to
// 0.12 below (the font's full height): texts on adjacent lines only touch,
// a lowered glyph reaches into the line below.
TEST(Lint, TextsStruckThroughOrPrintedOverOneAnotherAreNamed) {
    test::ProgramFolder folder(false);
    folder.write("T.PFM", "T.PFM\r\n#FORM 2 D@1\r\nk$Sc$Z\r\n2.5\r\n");
    folder.write("D.PZK", "D.PZK  t\r\n46 20\r\n"
                          "K 1000 1500 100 100 0 2\r\nAB\r\n"
                          "L  900 1450 1300 1450 0 2\r\n"
                          "K 2000 1500 100 100 0 2\r\nCD\r\n"
                          "L 1900 1600 2300 1600 0 2\r\n"
                          "K 3000 1500 100 100 0 2\r\nEF\r\n"
                          "K 3050 1500 100 100 90 2\r\nGH\r\n"
                          "L -340  150 -210  150 0 1\r\n");
    folder.write("X.PDT", kHead + "$0  T.PFM           D.PZK\r\n");
    const GlyphInk ink = [](const Glyph& g) -> std::optional<InkBox> {
        if (g.text == " ") return std::nullopt;
        return InkBox{0.0, -0.88, g.cells * 0.5, 0.12};
    };
    std::string report;
    for (const Problem& p : lint_report(folder.path(), folder.path(), {}, ink))
        report += problem_text(p) + "\n";
    for (const char* expected : {
             "D.PZK:4: warning: page 1 (X.PDT): \"AB\" is struck through by the L command of "
             "D.PZK:5",
             "D.PZK:10: warning: page 1 (X.PDT): \"EF\" and \"GH\" (D.PZK:12) print over each "
             "other",
             "T.PFM:3: warning: page 1 (X.PDT): \"c\" and \"2.5\" (T.PFM:4) print over each other",
             "T.PFM:4: warning: page 1 (X.PDT): \"2.5\" is struck through by the L command of "
             "D.PZK:13",
         })
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    EXPECT_EQ(report.find("\"CD\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"k\""), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 4) << report;
}

// An arrow strikes with its filled head (length 30 along the shaft, width 20
// across it, at the second point) as well as its shaft; an angle mark with
// its arc, turning counter-clockwise from the first leg to the third. Each
// case draws one mark and one text "AB" (ink 100 high over the anchor, 50
// wide a character, shrunk by the check's margin of 1).
TEST(Lint, ArrowHeadsAndAngleMarksStrikeTheTextsUnderThem) {
    const char* arrow = "Y  500 1000 1000 1000   30   20 2"; // head's foot 990..1010 at x 970
    const char* arc = "P 1500 1000 1000 1000 1000  500 2";   // quarter circle up, radius 500
    struct Case {
        const char* what;
        const char* mark;
        const char* text; // K command
        bool struck;
    };
    const Case cases[] = {
        {"under the head, clear of the shaft", arrow, "K  950 1105 100 100 0 2", true},
        {"just below the head's corner", arrow, "K  950 1112 100 100 0 2", false},
        {"beside the tail, which has no head", arrow, "K  450 1105 100 100 0 2", false},
        {"under the arc", arc, "K 1320  690 100 100 0 2", true},
        {"inside the angle, clear of the arc", arc, "K 1100  900 100 100 0 2", false},
        {"where a clockwise arc would run", arc, "K 1320 1400 100 100 0 2", false},
    };
    const GlyphInk ink = [](const Glyph& g) -> std::optional<InkBox> {
        return InkBox{0.0, -0.88, g.cells * 0.5, 0.12};
    };
    for (const Case& c : cases) {
        test::ProgramFolder folder(false);
        folder.write("T.PFM", "T.PFM\r\n#FORM 1\r\ntemplate\r\n");
        folder.write("D.PZK", std::string("D.PZK  t\r\n46 20\r\n") + c.mark + "\r\n" + c.text +
                                  "\r\nAB\r\n");
        folder.write("X.PDT", kHead + "$0  T.PFM           D.PZK\r\n");
        std::string report;
        for (const Problem& p : lint_report(folder.path(), folder.path(), {}, ink))
            report += problem_text(p) + "\n";
        const std::string struck = std::string("D.PZK:5: warning: page 1 (X.PDT): \"AB\" is struck "
                                               "through by the ") +
                                   c.mark[0] + " command of D.PZK:3\n";
        EXPECT_EQ(report, c.struck ? struck : "") << c.what;
    }
}

// A figure's title stands inside the frame the figure opens with, its other
// texts in the figure's band, the frame less the title band; a drawing
// without one, like a chart whose frame has no band and whose scale stands
// below it, keeps its texts inside its box: the body's width by its lines.
// Each case draws one text in a drawing of its own, after the title when
// the figure has one; a text across a line is struck by it as well, which
// another test sees.
TEST(Lint, AFiguresTextOutsideItsFrameIsNamed) {
    const std::string framed = "46 20\r\nQ    0    0 3900 1900 0 3\r\n"
                               "L    0  300 3900  300 0 3\r\n"
                               "K  100  225  150  150 0 3\r\nTITLE\r\n";
    const std::string untitled = "46 20\r\nQ    0    0 3900 1900 0 3\r\n"
                                 "L    0  300 3900  300 0 3\r\n";
    const std::string landscape = "46 20\r\nQ    0 1900 3900    0 0 3\r\n"
                                  "L  300 1900  300    0 0 3\r\n";
    const std::string chart = "46 20\r\nQ  500 1500 3800  300 0 3\r\n"
                              "L  500 1500  500  300 0 2\r\n";
    const std::string band = "the figure band of D.PZK (its frame less the title band, L command "
                             "of D.PZK:4)";
    struct Case {
        const char* what;
        std::string drawing; // size line and the commands before the text
        const char* text;    // K command and its text
        std::string message; // expected after "D.PZK:N: warning: page 1 (X.PDT): "; "" none
    };
    const Case cases[] = {
        {"inside the figure band", framed, "K 3600 1000 100 100 0 2\r\nAB", ""},
        {"past the frame's right side", framed, "K 3850 1000 100 100 0 2\r\nAB",
         "\"AB\" runs out of " + band},
        {"under the frame, within the box", framed, "K 1000 2000 100 100 0 2\r\nAB",
         "\"AB\" stands outside " + band},
        {"in the title band beside the title", framed, "K 2000  250 100 100 0 2\r\n8",
         "\"8\" stands outside " + band},
        {"across the title band's line", framed, "K 2000  350 100 100 0 2\r\n8",
         "\"8\" runs out of " + band},
        {"a title written in its band", untitled, "K  100  225 150 150 0 3\r\nTITLE", ""},
        {"a title past the frame's right side", untitled, "K 3850  225 150 150 0 3\r\nTITLE",
         "\"TITLE\" runs out of the frame of D.PZK (Q command of D.PZK:3)"},
        {"written upward along the landscape frame", landscape, "K  200 1800 100 100 90 2\r\nABCD",
         ""},
        {"upward past the landscape frame's top", landscape, "K  200  250 100 100 90 2\r\nABCDEF",
         "\"ABCDEF\" runs out of the frame of D.PZK (Q command of D.PZK:3)"},
        {"a chart's scale under its frame", chart, "K  485 1575 60 60 0 2\r\n0", ""},
        {"a chart's caption below the box", chart, "K 1000 2050 100 100 0 2\r\nAB",
         "\"AB\" runs out of the box of D.PZK"},
        {"off the body's left side", "46 20\r\n", "K -400  500 100 100 0 2\r\nABCD",
         "\"ABCD\" runs out of the box of D.PZK"},
        {"over the template's text above the box", "46 20\r\n", "K 1000  -50 100 100 0 2\r\nAB",
         "\"AB\" stands outside the box of D.PZK"},
    };
    const GlyphInk ink = [](const Glyph& g) -> std::optional<InkBox> {
        return InkBox{0.0, -0.88, g.cells * 0.5, 0.12};
    };
    for (const Case& c : cases) {
        test::ProgramFolder folder(false);
        folder.write("T.PFM", "T.PFM\r\n#FORM 1\r\ntemplate\r\n");
        folder.write("D.PZK", "D.PZK  t\r\n" + c.drawing + c.text + "\r\n");
        folder.write("X.PDT", kHead + "$0  T.PFM           D.PZK\r\n");
        std::string report;
        for (const Problem& p : lint_report(folder.path(), folder.path(), {}, ink)) {
            const std::string text = problem_text(p);
            if (text.find("command reaches outside") == std::string::npos &&
                text.find("is struck through") == std::string::npos)
                report += text + "\n";
        }
        if (c.message.empty()) {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find("warning: page 1 (X.PDT): " + c.message), std::string::npos)
            << c.what << "\n"
            << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << c.what << "\n" << report;
    }
}

// The lint's findings on a drawing of the given commands, one a line, the
// figure read at a glance.
std::string drawing_findings(const std::string& commands) {
    test::ProgramFolder folder(false);
    folder.write("T.PFM", "T.PFM\r\n#FORM 1\r\ntemplate\r\n");
    folder.write("D.PZK", "D.PZK  t\r\n46 30\r\n" + commands);
    folder.write("X.PDT", kHead + "$0  T.PFM           D.PZK\r\n");
    const GlyphInk ink = [](const Glyph& g) -> std::optional<InkBox> {
        if (g.text == " ") return std::nullopt;
        return InkBox{0.0, -0.88, g.cells * 0.5, 0.12};
    };
    std::string report;
    for (const Problem& p :
         lint_report(folder.path(), folder.path(), {}, ink, FigureReading::at_a_glance))
        report += problem_text(p) + "\n";
    return report;
}

// Two texts on one line read as one number when less than a blank cell
// stands between their inks and the first ends in a digit where the second
// begins as one: a level and the area number after it, two area numbers, a
// number and a signed level, an area number half a line off another (a
// raised digit; a level and a number stand on one line only when they
// share half their height). A blank between them, a raised exponent, a word, another line or
// another direction keeps them apart. The ink fills
// each glyph's cells, so glyphs written one after the other touch.
TEST(Lint, NumbersOnOneLineThatRunIntoEachOtherAreNamed) {
    struct Case {
        const char* what;
        const char* texts; // the drawing's commands
        const char* named; // the message's two texts, "" none
    };
    const Case cases[] = {
        {"a level and an area number",
         "K 1000 1000 100 100 0 2\r\n+0.730\r\n"
         "K 1300 1000 100 100 0 2\r\n8\r\n",
         "\"+0.730\" and \"8\" (D.PZK:6)"},
        {"two area numbers, the second written first",
         "K 1050 1000 100 100 0 2\r\n7\r\n"
         "K 1000 1000 100 100 0 2\r\n5\r\n",
         "\"5\" and \"7\" (D.PZK:4)"},
        {"a number and a signed level, a little higher",
         "K 1000 1000 100 100 0 2\r\n13\r\n"
         "K 1110 970 100 100 0 2\r\n-13.500\r\n",
         "\"13\" and \"-13.500\" (D.PZK:6)"},
        {"written upward",
         "K 1000 1000 100 100 90 2\r\n12\r\n"
         "K 1000  900 100 100 90 2\r\n.5\r\n",
         "\"12\" and \".5\" (D.PZK:6)"},
        {"less than a blank between them",
         "K 1000 1000 100 100 0 2\r\n+0.730\r\n"
         "K 1335 1000 100 100 0 2\r\n8\r\n",
         "\"+0.730\" and \"8\" (D.PZK:6)"},
        {"a blank between them",
         "K 1000 1000 100 100 0 2\r\n+0.730\r\n"
         "K 1350 1000 100 100 0 2\r\n8\r\n",
         ""},
        {"after a raised exponent",
         "K 1000 1000 100 100 0 2\r\nkN/m\\U2\r\n"
         "K 1250 1000 100 100 0 2\r\n3\r\n",
         ""},
        {"after a word",
         "K 1000 1000 100 100 0 2\r\nAB\r\n"
         "K 1100 1000 100 100 0 2\r\n3\r\n",
         ""},
        {"two area numbers more than half a line apart, as a raised digit",
         "K 1000 1000 100 100 0 2\r\n7\r\n"
         "K 1050 1060 100 100 0 2\r\n5\r\n",
         "\"7\" and \"5\" (D.PZK:6)"},
        {"a level and a number more than half a line apart",
         "K 1000 1000 100 100 0 2\r\n+0.730\r\n"
         "K 1300 1060 100 100 0 2\r\n8\r\n",
         ""},
        {"on the next line",
         "K 1000 1000 100 100 0 2\r\n12\r\n"
         "K 1100 1100 100 100 0 2\r\n34\r\n",
         ""},
        {"over three quarters of a line apart",
         "K 1000 1000 100 100 0 2\r\n12\r\n"
         "K 1100 1080 100 100 0 2\r\n34\r\n",
         ""},
        {"across each other's direction",
         "K 1000 1000 100 100 0 2\r\n12\r\n"
         "K 1300 1000 100 100 90 2\r\n34\r\n",
         ""},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(c.texts);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(std::string(c.named) + " run into one number"), std::string::npos)
            << c.what << "\n"
            << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << c.what << "\n" << report;
    }
}

TEST(Lint, TextsThatStateALevel) {
    struct Case {
        const char* text;
        bool level;
        double value;
    };
    const Case cases[] = {
        {"+1.23", true, 1.23},       {"  -4.560 ", true, -4.56}, {"R.W.L. +0.05", true, 0.05},
        {"+3.000m", false, 0.0},     {"12.5", false, 0.0},       {" pa=  -1.000kN/m2 ", false, 0.0},
        {"H.W.L.+1.00", false, 0.0}, {"+12", false, 0.0},        {"-.5", false, 0.0},
    };
    for (const Case& c : cases) {
        double value = 0.0;
        EXPECT_EQ(level_of_text(c.text, value), c.level) << c.text;
        if (c.level) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

// On one side of the wall the level texts read down the figure in the order
// of their levels; the figure may be turned on its sheet, its depth running
// across the page, which the order of most of its levels tells. Texts on
// either side of an upright line (the wall) are in no order to each other.
TEST(Lint, LevelTextsOutOfTheOrderOfTheirLevelsAreNamed) {
    struct Case {
        const char* what;
        std::string commands;
        const char* named; // the message's two texts, "" none
    };
    const Case cases[] = {
        {"in order down the figure",
         "K 1000 1000 100 100 0 2\r\n+1.00\r\nK 1000 1500 100 100 0 2\r\n-2.00\r\n"
         "K 1000 2000 100 100 0 2\r\n-5.00\r\n",
         ""},
        {"a level under a lower one",
         "K 1000 1000 100 100 0 2\r\n+1.00\r\nK 1000 1500 100 100 0 2\r\n-5.00\r\n"
         "K 1000 2000 100 100 0 2\r\n-2.00\r\nK 1000 2500 100 100 0 2\r\n-7.00\r\n",
         "\"-2.00\" stands under \"-5.00\" (D.PZK:6)"},
        {"the two on either side of the wall",
         "L 1500  500 1500 2800 0 2\r\n"
         "K 1000 1000 100 100 0 2\r\n+1.00\r\nK 1000 1500 100 100 0 2\r\n-5.00\r\n"
         "K 2000 2000 100 100 0 2\r\n-2.00\r\nK 2000 2500 100 100 0 2\r\n-7.00\r\n",
         ""},
        {"turned, the depth running right",
         "K 1000 2000 100 100 90 2\r\n+1.00\r\nK 1500 2000 100 100 90 2\r\n-2.00\r\n"
         "K 2000 2000 100 100 90 2\r\n-5.00\r\n",
         ""},
        {"turned, a level moved over higher ones",
         "K 1000 2000 100 100 90 2\r\n+1.00\r\nK 1500 2000 100 100 90 2\r\n-2.00\r\n"
         "K 2000 2000 100 100 90 2\r\n-5.00\r\nK 1250 2000 100 100 90 2\r\n-9.00\r\n"
         "K 2500 2000 100 100 90 2\r\n-8.00\r\n",
         "\"-2.00\" stands under \"-9.00\" (D.PZK:10)"},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(c.commands);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << c.what << "\n" << report;
    }
}

// Two labels, each underlined with a leader from its underline's end to its
// point, whose leaders cross are named; a leader crossing a line of the
// figure that ties no text (a layer's line) is not.
TEST(Lint, LabelLeadersThatCrossAreNamed) {
    const std::string labels = "K 1000 1000 100 100 0 2\r\nAB\r\nL 1000 1020 1100 1020 0 2\r\n"
                               "L 1100 1020 1500 1400 0 2\r\n"
                               "K 1000 1300 100 100 0 2\r\nCD\r\nL 1000 1320 1100 1320 0 2\r\n"
                               "L  800 1150 1800 1150 0 2\r\n";
    EXPECT_EQ(drawing_findings(labels + "L 1100 1320 1500 1700 0 2\r\n"), "");
    EXPECT_EQ(drawing_findings(labels + "L 1100 1320 1500 1100 0 2\r\n"),
              "D.PZK:6: warning: page 1 (X.PDT): the leader of \"AB\" crosses that of \"CD\" "
              "(D.PZK:11)\n");
}

// Two values of one page line whose fields meet read as one number.
TEST(Lint, PageValuesThatRunIntoEachOtherAreNamed) {
    test::ProgramFolder folder(false);
    folder.write("T.PFM", "T.PFM\r\n#FORM 2 01@1:0 02@1:4 03@2:0 04@2:5\r\n"
                          "          \r\n          \r\n");
    folder.write("X.PDT", kHead + "$0  T.PFM\r\n01  12.5\r\n02  3.00\r\n03  12.5\r\n"
                                  "04  3.00\r\n");
    const GlyphInk ink = [](const Glyph& g) -> std::optional<InkBox> {
        if (g.text == " ") return std::nullopt;
        return InkBox{0.08, -0.7, g.cells * 0.5 - 0.08, 0.0};
    };
    std::string report;
    for (const Problem& p : lint_report(folder.path(), folder.path(), {}, ink))
        report += problem_text(p) + "\n";
    EXPECT_EQ(report, "X.PDT:4: warning: page 1 (X.PDT): \"12.5\" and \"3.00\" (X.PDT:5) run "
                      "into one number\n");
}

// What the eye sees wrong in a figure (a drawing that opens with its frame
// and title band) though nothing is struck: each case draws "AB" (ink 900 to
// 1000 high, 1000 to 1100 wide; a half-width cell is 50) and what it is
// judged against, after the frame (D.PZK:3) and the band (D.PZK:4).
TEST(Lint, FigureFaultsTheEyeSeesAreNamed) {
    const std::string frame = "Q    0    0 3900 2900 0 3\r\nL    0  300 3900  300 0 3\r\n";
    const std::string ab = "K 1000 1000 100 100 0 2\r\nAB\r\n";
    // An area about a number and a level text on its line, and a number.
    const std::string area = "Q  950  850 1500 1100 0 1\r\n";
    const std::string number21 = "K 2000 2000 100 100 0 2\r\n21\r\n";
    // AB's underline (D.PZK:7) and leader (D.PZK:8) down to y.
    auto ab_tied = [&](int y) {
        return ab + "L 1000 1005 1100 1005 0 1\r\nL 1100 1005 1100 " + std::to_string(y) +
               " 0 1\r\n";
    };
    // A water level's mark, a ▽ with its tip at (x, y).
    auto mark = [](int x, int y) {
        const std::string left = std::to_string(x - 30) + " " + std::to_string(y - 50);
        const std::string right = std::to_string(x + 30) + " " + std::to_string(y - 50);
        const std::string tip = std::to_string(x) + " " + std::to_string(y);
        return "L " + left + " " + right + " 0 1\r\nL " + right + " " + tip + " 0 1\r\nL " + tip +
               " " + left + " 0 1\r\n";
    };
    struct Case {
        const char* what;
        std::string commands; // after the frame and the band
        const char* named;    // part of the one message expected, "" none
    };
    const Case cases[] = {
        {"a level line stopping on the text's start", ab + "L  500  950  995  950 0 2\r\n",
         "\"AB\" is touched by the L command of D.PZK:7"},
        {"a level line stopping a blank short", ab + "L  500  950  940  950 0 2\r\n", ""},
        {"a line along the text's top", ab + "L  900  895 1200  895 0 1\r\n",
         "\"AB\" is touched by the L command of D.PZK:7"},
        {"a line a little over the text", ab + "L  900  888 1200  888 0 1\r\n", ""},
        {"the text's own underline and leader", ab_tied(1400), ""},
        {"a water mark beside the text",
         ab + "L 1110  880 1170  880 0 1\r\nL 1170  880 1140  930 0 1\r\n"
              "L 1140  930 1110  880 0 1\r\n",
         "\"AB\" is touched by the water mark (L command of D.PZK:"},
        {"the frame against the text", "K   10 1000 100 100 0 2\r\nAB\r\n",
         "\"AB\" is touched by the Q command of D.PZK:3"},
        {"a line past the frame", "L 3000 2000 4000 2000 0 2\r\n",
         "the L command of D.PZK:5 runs 3.9 mm past the frame of D.PZK"},
        {"a line ending on the frame", "L 3000 2000 3900 2000 0 2\r\n", ""},
        {"a water mark printed on another 0.1 mm lower", mark(2000, 2000) + mark(2000, 2003),
         "the water mark (L command of D.PZK:5) stands on the water mark (L command of D.PZK:8)"},
        {"two water marks 1.6 mm apart", mark(2000, 2000) + mark(2100, 2000), ""},
        {"two leaders 0.3 mm apart over 19 mm",
         ab_tied(1600) + "K 1200 1000 100 100 0 2\r\nCD\r\nL 1200 1005 1300 1005 0 1\r\n"
                         "L 1200 1005 1108 1100 0 1\r\nL 1108 1100 1108 1600 0 1\r\n",
         "the leader of \"AB\" runs in a bundle with that of \"CD\""},
        {"two leaders 0.3 mm apart over 4 mm, longer than a text line",
         ab_tied(1200) + "K 1200 1000 100 100 0 2\r\nCD\r\nL 1200 1005 1300 1005 0 1\r\n"
                         "L 1200 1005 1108 1100 0 1\r\nL 1108 1100 1108 1200 0 1\r\n",
         "the leader of \"AB\" runs in a bundle with that of \"CD\""},
        {"two leaders 0.3 mm apart over 1.4 mm, shorter than a text line, their ends apart",
         ab_tied(1140) + "L 1100 1140 1000 1140 0 1\r\n" +
             "K 1200 1000 100 100 0 2\r\nCD\r\nL 1200 1005 1300 1005 0 1\r\n"
             "L 1200 1005 1108 1100 0 1\r\nL 1108 1100 1108 1140 0 1\r\n"
             "L 1108 1140 1208 1140 0 1\r\n",
         ""},
        {"two leaders 1.2 mm apart",
         ab_tied(1600) + "K 1200 1000 100 100 0 2\r\nCD\r\nL 1200 1005 1300 1005 0 1\r\n"
                         "L 1200 1005 1130 1100 0 1\r\nL 1130 1100 1130 1600 0 1\r\n",
         ""},
        {"a label 58 mm from its point", ab_tied(2500),
         "\"AB\" stands 58.5 mm from the point its leader ties it to"},
        {"a level line in pieces running on under the text",
         ab + "L  950 1020 1080 1020 0 2\r\nL 1080 1020 3000 1020 0 2\r\n", ""},
        {"two rows touching", ab + "K 1000 1102 100 100 0 2\r\nCD\r\n",
         "\"AB\" and \"CD\" (D.PZK:8) touch, row on row"},
        {"two rows a little apart", ab + "K 1000 1110 100 100 0 2\r\nCD\r\n", ""},
        {"an area's number one blank from a level",
         area + "K 1000 1000 100 100 0 2\r\n8\r\nK 1100 1000 100 100 0 2\r\n-1.000\r\n",
         "\"8\" stands less than a full blank from \"-1.000\" (D.PZK:9) on its line"},
        {"an area's number a full blank from a level",
         area + "K 1000 1000 100 100 0 2\r\n8\r\nK 1150 1000 100 100 0 2\r\n-1.000\r\n", ""},
        {"an area's number in no area, far from every line", "K 2000 2000 100 100 0 2\r\n21\r\n",
         "\"21\" stands 62.4 mm from the nearest line, in no closed area and with no leader"},
        {"an area's number in its area", "Q 1900 1800 2300 2100 0 1\r\n" + number21, ""},
        {"an area's number beside its area, a blank off it",
         "Q 2130 1800 2400 2100 0 1\r\n" + number21, ""},
        {"an area's number tied to its area by a leader",
         "L 2050 1600 2050 2005 0 1\r\n" + number21, ""},
        {"a value's unit and the next number",
         "K 1000 1000 100 100 0 2\r\n3.5000m\r\nK 1350 1000 100 100 0 2\r\n5.0000m\r\n",
         "\"3.5000m\" and \"5.0000m\" (D.PZK:8) run into one number"},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(frame + c.commands);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << c.what << "\n" << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << c.what << "\n" << report;
    }
}

// A line drawn with a text (the run of commands just before its K command,
// or just after its characters, with a loose end by it) that reads as its
// own underline or leader is part of it; the same line drawn apart from the
// text, or one running on into the text along its writing, still touches it. "AB" as above; the
// line drawn first is D.PZK:5.
TEST(Lint, ATextsOwnUnderlineAndLeaderDoNotTouchIt) {
    const std::string frame = "Q    0    0 3900 2900 0 3\r\nL    0  300 3900  300 0 3\r\n";
    const std::string ab = "K 1000 1000 100 100 0 2\r\nAB\r\n";
    const std::string other = "L  200 2000  300 2000 0 1\r\n";
    struct Case {
        const char* what;
        std::string commands; // after the frame and the band
        const char* named;    // part of the one message expected, "" none
    };
    const Case cases[] = {
        {"its leader up to its foot", "L 1050 1400 1050 1003 0 1\r\n" + ab, ""},
        {"its leader down to its head, drawn after it", ab + "L 1050  600 1050  897 0 1\r\n", ""},
        {"its leader slanting to its corner", "L 1300 1300 1103 1003 0 1\r\n" + ab, ""},
        {"its underline along its foot", "L  950 1003 1150 1003 0 1\r\n" + ab, ""},
        {"its leader bent, written from its end at the text",
         "L 1050 1003 1050 1200 0 1\r\nL 1050 1200 1300 1400 0 1\r\n" + ab, ""},
        {"the leader drawn apart from it", "L 1050 1400 1050 1003 0 1\r\n" + other + ab,
         "\"AB\" is touched by the L command of D.PZK:5"},
        {"the underline drawn apart from it", "L  950 1003 1150 1003 0 1\r\n" + other + ab,
         "\"AB\" is touched by the L command of D.PZK:5"},
        {"a stub of its own under it", "L 1050 1050 1050 1003 0 1\r\n" + ab,
         "\"AB\" is touched by the L command of D.PZK:5"},
        {"its line running on into its start", "L  500  950  995  950 0 1\r\n" + ab,
         "\"AB\" is touched by the L command of D.PZK:5"},
        {"its line running on into its end", "L 1600  950 1105  950 0 1\r\n" + ab,
         "\"AB\" is touched by the L command of D.PZK:5"},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(frame + c.commands);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << c.what << "\n" << report;
    }
}

// A line from the wall whose level, at the scale its figure's level texts
// give, no text prints is named; a level printed on its line, beyond its
// end, as a table row's range or on no line from the wall is not; a
// ground's step joined to the wall by its slope is a line from the wall, a
// block of another pen standing on it is none. A level's
// text with no leader standing lines off its line is named as far from it,
// and so is one at its level's height standing by no line there. Levels
// +1.00, -4.00, -9.00 and -14.00 are drawn from the wall at X 2000 a metre
// per 100 units, each text two cells beyond its line's end.
TEST(Lint, ALevelDrawnButPrintedNowhereIsNamed) {
    const std::string frame = "Q    0    0 3900 2900 0 3\r\nL    0  300 3900  300 0 3\r\n"
                              "L 2000  500 2000 2800 0 2\r\n";
    auto level = [](int y, const char* text) {
        const std::string at = std::to_string(y);
        std::string lines = "L 2000 " + at + " 3000 " + at + " 0 2\r\n";
        if (*text != '\0') lines += "K 3100 " + at + " 100 100 0 2\r\n" + text + "\r\n";
        return lines;
    };
    const std::string upper = level(1000, "+1.00") + level(1500, "-4.00");
    // "-9.00" a line and a half under its line, its underline run on
    // straight to X 3450, then turning off as given.
    auto column_text = [](const std::string& turn) {
        return "L 3370 2252 3450 2252 0 1\r\nL 3080 2252 3370 2252 0 1\r\n"
               "K 3100 2250 100 100 0 2\r\n-9.00\r\n" +
               turn + " 0 1\r\n";
    };
    const std::string lowest = level(2500, "-14.00");
    // The ground rising from the wall's +1.00 to a step at +3.00.
    const std::string ground = "L 2000 1000 2400  800 0 2\r\nL 2400  800 3400  800 0 2\r\n";
    struct Case {
        const char* what;
        std::string commands; // after the frame, its band and the wall
        const char* named;    // part of the one message expected, "" none
    };
    const Case cases[] = {
        {"every level on its line", upper + level(2000, "-9.00") + lowest, ""},
        {"a level printed nowhere", upper + level(2000, "") + lowest,
         "the line at level -9.00 (L command of D.PZK:12) is drawn, but its level is printed "
         "nowhere in the figure"},
        {"a level's text two lines over its line, with no leader",
         upper + level(2000, "") + lowest + "K 3100 1850 100 100 0 2\r\n-9.00\r\n",
         "\"-9.00\" stands 5.9 mm from its level's line with no leader to it"},
        {"a level's text in a column, its underline run on to an upright up to its line",
         upper + "L 2000 2000 3600 2000 0 2\r\n" + lowest + column_text("L 3450 2252 3450 2000"),
         ""},
        {"a level's text in a column, its underline drawn on from a far upright whose leader "
         "runs back to its line",
         upper + "L 2000 2000 2850 2000 0 2\r\n" + lowest +
             "L 2900 2252 3370 2252 0 1\r\nL 2900 2252 2850 2000 0 1\r\n"
             "K 3100 2250 100 100 0 2\r\n-9.00\r\n",
         ""},
        {"the same, its leader slanting back shallow to its line's end far along",
         upper + "L 2000 2000 2300 2000 0 2\r\n" + lowest +
             "L 2900 2252 3370 2252 0 1\r\nL 2900 2252 2300 2000 0 1\r\n"
             "K 3100 2250 100 100 0 2\r\n-9.00\r\n",
         ""},
        {"the same, its leader ending on its line's way",
         upper + "L 2000 2000 2850 2000 0 2\r\n" + lowest +
             "L 2900 2252 3370 2252 0 1\r\nL 2900 2252 2300 2000 0 1\r\n"
             "K 3100 2250 100 100 0 2\r\n-9.00\r\n",
         ""},
        {"the same, its leader ending on nothing short of its line",
         upper + "L 2000 2000 2850 2000 0 2\r\n" + lowest +
             "L 2900 2252 3370 2252 0 1\r\nL 2900 2252 2300 2100 0 1\r\n"
             "K 3100 2250 100 100 0 2\r\n-9.00\r\n",
         "\"-9.00\" stands 5.9 mm from its level's line with no leader to it"},
        {"a level's text half a line over its line",
         upper + level(2000, "") + lowest + "K 3100 1950 100 100 0 2\r\n-9.00\r\n", ""},
        {"a level's text at its level's height, standing away from its line's end with no "
         "leader",
         upper + level(2000, "") + lowest + "K 3500 2000 100 100 0 2\r\n-9.00\r\n",
         "\"-9.00\" at its level's height stands 19.5 mm from its level's line with no leader "
         "to it"},
        {"a level's text beyond a piece of its line jogged aside to it",
         upper +
             "L 2000 2000 2500 2000 0 2\r\nL 2500 2000 2550 2040 0 2\r\n"
             "L 2550 2040 3000 2040 0 2\r\nK 3100 2040 100 100 0 2\r\n-9.00\r\n" +
             lowest,
         ""},
        {"a level printed as a table row's range",
         upper + level(2000, "") + lowest + "K  200  600 100 100 0 2\r\n-4.00～-9.00\r\n", ""},
        {"a line standing off the wall", upper + "L 2100 2000 3000 2000 0 2\r\n" + lowest, ""},
        {"a ground's step joined to the wall by its slope, printed nowhere",
         upper + level(2000, "-9.00") + lowest + ground,
         "the line at level +3.00 (L command of D.PZK:19) is drawn, but its level is printed "
         "nowhere in the figure"},
        {"a ground's step printed on its line",
         upper + level(2000, "-9.00") + lowest + ground + "K 3500  800 100 100 0 2\r\n+3.00\r\n",
         ""},
        {"a block of another pen standing on the ground",
         upper + level(2000, "-9.00") + lowest + "L 2000 1000 2400  800 0 2\r\n" +
             "L 2400  800 2400  600 0 1\r\nL 2400  600 3000  600 0 1\r\n",
         ""},
        {"an area's number tied by a leader bent level off an upright of its own",
         upper + lowest +
             "L 2300 1700 2300 2300 0 2\r\nL 2300 2000 2800 2000 0 2\r\n"
             "K 2830 2050 100 100 0 2\r\n7\r\n",
         ""},
        {"too few level texts to read a scale by", level(1000, "+1.00") + level(2000, ""), ""},
        {"level texts in a row, giving no scale",
         "K 2500  600 100 100 0 2\r\n+1.00\r\nK 2900  600 100 100 0 2\r\n-4.00\r\n"
         "K 3300  600 100 100 0 2\r\n-9.00\r\nL 2000  640 3800  640 0 2\r\n" +
             level(2000, ""),
         ""},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(frame + c.commands);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << c.what << "\n" << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << c.what << "\n" << report;
    }
}

// The commands of a figure turned a quarter on the sheet, as a turned
// figure is drawn, within a frame of 3900 by 2900 whose band stands at its
// left: each point (x, y) to (y + 400, 3700 - x), texts written up the page.
std::string turned_on_sheet(const std::string& commands) {
    std::istringstream in(commands);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string letter;
        words >> letter;
        std::vector<int> n;
        for (int v = 0; words >> v;)
            n.push_back(v);
        auto point = [&](int x, int y) {
            return " " + std::to_string(y + 400) + " " + std::to_string(3700 - x);
        };
        std::string turned = line;
        if ((letter == "L" || letter == "Y") && n.size() >= 4) {
            turned = letter + point(n[0], n[1]) + point(n[2], n[3]);
            for (std::size_t i = 4; i < n.size(); ++i)
                turned += " " + std::to_string(n[i]);
        } else if (letter == "K" && n.size() >= 6) {
            turned = "K" + point(n[0], n[1]) + " " + std::to_string(n[2]) + " " +
                     std::to_string(n[3]) + " 90 " + std::to_string(n[5]);
        }
        out += turned + "\r\n";
    }
    return out;
}

// Leaders the eye cannot follow to their ends, every text's (a number's
// leader is the run of L commands written right before or right after it
// that ends by it, the one a run between two numbers points at): two
// ending in one point or within the leader gap of each other (a knot), two
// running closer than the gap over more than a text line (a bundle), and a
// leader crossing the wall, a level line or another's leader on its way.
// The wall (D.PZK:5) stands at X 2000 with level lines +1.00 (D.PZK:6) and
// -9.00 from it; the numbers stand between them, right of the wall.
TEST(Lint, LeadersInAKnotOrCrossingTheFigureAreNamed) {
    const std::string section = "Q    0    0 3900 2900 0 3\r\nL    0  300 3900  300 0 3\r\n"
                                "L 2000  500 2000 2800 0 2\r\n"
                                "L 2000 1000 3000 1000 0 2\r\nK 3100 1000 100 100 0 2\r\n+1.00\r\n"
                                "L 2000 2000 3000 2000 0 2\r\nK 3100 2000 100 100 0 2\r\n-9.00\r\n";
    // A number at (x, y) and the leader written before it, in pieces.
    auto number = [](const char* text, int x, int y, const std::string& leader) {
        return leader + "K " + std::to_string(x) + " " + std::to_string(y) + " 100 100 0 2\r\n" +
               text + "\r\n";
    };
    // A point's number with its leader written after it, as the surcharge
    // figures write theirs.
    auto number_then_leader = [](const char* text, int x, int y, const std::string& leader) {
        return "K " + std::to_string(x) + " " + std::to_string(y) + " 100 100 0 2\r\n" + text +
               "\r\n" + leader;
    };
    const std::string plus_four =
        "L 2000  700 3000  700 0 2\r\nK 3100  700 100 100 0 2\r\n+4.00\r\n";
    const std::string three = number("3", 2500, 1300, "L 2300 1400 2480 1280 0 1\r\n");
    // A label written as a text of its own (a surcharge zone's), and the
    // top of the blocks its leader ties it to.
    auto label = [](int x, int y, const char* text) {
        return "K " + std::to_string(x) + " " + std::to_string(y) + " 100 100 0 2\r\n" + text +
               "\r\n";
    };
    const std::string block_top = "L 2100 1800 2900 1800 0 1\r\n";
    // A level's line from the wall at y and its text in a column at
    // text_y, underlined, its leader running from the underline's left end
    // to the line.
    // A level's text in a column at text_y, underlined, its leader running
    // from the underline's left end to (3150, y).
    auto column_level = [](const char* text, int text_y, int y) {
        const std::string ty = std::to_string(text_y);
        return "L 3300 " + ty + " 3150 " + std::to_string(y) + " 0 1\r\nK 3300 " + ty +
               " 100 100 0 2\r\n" + text + "\r\nL 3300 " + ty + " 3600 " + ty + " 0 1\r\n";
    };
    auto tied_level = [](const char* text, int text_y, int y) {
        const std::string ty = std::to_string(text_y);
        return "L 2000 " + std::to_string(y) + " 3200 " + std::to_string(y) + " 0 2\r\nL 3300 " +
               ty + " 3150 " + std::to_string(y) + " 0 1\r\nK 3300 " + ty + " 100 100 0 2\r\n" +
               text + "\r\nL 3300 " + ty + " 3600 " + ty + " 0 1\r\n";
    };
    struct Case {
        const char* what;
        std::string commands; // after the section
        const char* named;    // part of the one message expected, "" none
    };
    const Case cases[] = {
        {"two leaders ending 0.2 mm apart",
         three + number("4", 2500, 1650, "L 2305 1400 2480 1580 0 1\r\n"),
         "the leader of \"3\" ends in a knot with that of \"4\" (D.PZK:17), 0.2 mm from it"},
        {"a leader ending on another",
         three + number("4", 2500, 1650, "L 2390 1340 2480 1580 0 1\r\n"),
         "the leader of \"4\" ends in a knot with that of \"3\" (D.PZK:14), 0.0 mm from it"},
        {"two leaders ending 1.2 mm apart",
         three + number("4", 2500, 1650, "L 2300 1430 2480 1580 0 1\r\n"), ""},
        {"two leaders 0.3 mm apart over 5.9 mm",
         number("3", 2500, 1260, "L 2200 1300 2380 1300 0 1\r\nL 2380 1300 2480 1250 0 1\r\n") +
             number("4", 2500, 1420,
                    "L 2230 1400 2250 1308 0 1\r\nL 2250 1308 2400 1308 0 1\r\n"
                    "L 2400 1308 2480 1380 0 1\r\n"),
         "the leader of \"3\" runs in a bundle with that of \"4\" (D.PZK:20), closer than 0.6 mm"},
        {"a number left of the wall tied across it",
         number("5", 1700, 1300, "L 2100 1400 1760 1300 0 1\r\n"),
         "the leader of \"5\" crosses the wall (L command of D.PZK:5)"},
        {"a number over the crown tied across the top line into its layer",
         number("5", 2500, 900, "L 2300 1400 2480 880 0 1\r\n"), ""},
        {"a number in the layer over a level line tied across it",
         "L 2000  700 3000  700 0 2\r\nK 3100  700 100 100 0 2\r\n+4.00\r\n" +
             number("5", 2500, 900, "L 2300 1400 2480 880 0 1\r\n"),
         "the leader of \"5\" crosses the level line (L command of D.PZK:6)"},
        {"a number over the crown tied across two levels",
         plus_four + number("5", 2500, 600, "L 2300 1100 2480 580 0 1\r\n"),
         "the leader of \"5\" crosses the level line"},
        {"a number tied to a level line, its leader's end a unit past it, within the pens' ink",
         plus_four + number("5", 2500, 900, "L 2300 1001 2480 880 0 1\r\n"), ""},
        {"a width's text right after its dimension, whose end ticks run from the level line "
         "over it across the next one",
         plus_four + "L 2100  700 2100 1090 0 1\r\nY 2100  900 2560  900 30 20 1\r\n"
                     "L 2560  700 2560 1090 0 1\r\nK 2200 1150 100 100 0 2\r\n5.0000m\r\n",
         ""},
        {"two levels' leaders ending on their own lines 0.3 mm apart",
         tied_level("-3.00", 1350, 1400) + tied_level("-3.08", 1500, 1408), ""},
        {"a level's leader crossing the next level's line 0.3 mm short of its own",
         tied_level("-3.00", 1500, 1400) + tied_level("-3.08", 1650, 1408), ""},
        {"two levels' leaders fanning to two points 0.3 mm apart off their lines",
         "L 2000 1400 2800 1400 0 2\r\nL 2000 1408 2800 1408 0 2\r\n" +
             column_level("-3.00", 1350, 1400) + column_level("-3.08", 1500, 1408),
         ""},
        {"a number over a layer too thin to hold it tied across the layer's line",
         "L 2000  700 3000  700 0 2\r\nK 3100  700 100 100 0 2\r\n+4.00\r\n"
         "L 2000 1030 3000 1030 0 2\r\nK 1000  600 100 100 0 2\r\n" +
             utf8_to_cp932("+1.00\uff5e+0.70") + "\r\n" +
             number("5", 2500, 980, "L 2380 1020 2480  960 0 1\r\n"),
         ""},
        {"a level's leader crossing another level's line 0.8 mm short of its own",
         tied_level("-3.00", 1500, 1400) + tied_level("-3.20", 1650, 1420),
         "the leader of \"-3.00\" crosses the level line (L command of D.PZK:17)"},
        {"two numbers' leaders crossing",
         three + number("4", 2500, 1650, "L 2300 1300 2480 1580 0 1\r\n"),
         "the leader of \"3\" crosses that of \"4\" (D.PZK:17)"},
        {"a label's leader reaching its point in pieces written with it, a number's ending on it",
         number("4", 2600, 1500, "L 2505 1315 2590 1420 0 1\r\n") +
             "K 2300 1200 100 100 0 2\r\nAB\r\nL 2500 1300 2500 1310 0 1\r\n"
             "L 2300 1215 2400 1215 0 1\r\nL 2400 1215 2430 1215 0 1\r\n"
             "L 2430 1215 2500 1300 0 1\r\n",
         "the leader of \"AB\" ends in a knot with that of \"4\" (D.PZK:14), 0.3 mm from it"},
        {"a number tied within its layer", three, ""},
        {"a number in the layer over a level line tied across it, its leader written after it",
         plus_four + number_then_leader("1", 2500, 900, "L 2480  880 2300 1400 0 1\r\n"),
         "the leader of \"1\" crosses the level line (L command of D.PZK:6)"},
        {"a number tied by a leader bent once, written after it from the point, across a level "
         "line",
         plus_four +
             number_then_leader("1", 2500, 900,
                                "L 2300 1400 2300 1100 0 1\r\nL 2300 1100 2460  890 0 1\r\n"),
         "the leader of \"1\" crosses the level line (L command of D.PZK:6)"},
        {"a number over the crown tied across the top line, its leader written before the next "
         "number, which stands under the line by the leader's end",
         number_then_leader("1", 2500, 960, "L 2480  950 2300 1400 0 1\r\n") +
             number_then_leader("3", 2500, 1120, "L 2480 1110 2350 1500 0 1\r\n"),
         ""},
        {"a leader written between two numbers, ending nearer the first, pointing at the second, "
         "across a level line",
         plus_four + number("4", 2500, 1312, "L 2700 1450 2570 1320 0 1\r\n") +
             number("5", 2500, 1470, "L 2300  850 2460 1345 0 1\r\n"),
         "the leader of \"5\" crosses the level line (L command of D.PZK:6)"},
        {"two labels written in a row, their leaders after the row crossing on the way to "
         "their blocks' tops",
         block_top + label(2200, 1150, "W1=5kN") + label(2600, 1150, "W2=6kN") +
             "L 2700 1800 2300 1180 0 1\r\nL 2300 1800 2700 1180 0 1\r\n",
         "the leader of \"W1=5kN\" crosses that of \"W2=6kN\" (D.PZK:16)"},
        {"two labels written in a row, each leader after the row on its own way",
         block_top + label(2200, 1150, "W1=5kN") + label(2600, 1150, "W2=6kN") +
             "L 2300 1800 2300 1180 0 1\r\nL 2700 1800 2700 1180 0 1\r\n",
         ""},
        {"a label's leader written before it, running under the label before it",
         "L 3300 1200 3300 1800 0 1\r\n" + label(2800, 1150, "W1=5kN") +
             "L 3300 1200 2640 1195 0 1\r\n" + label(2300, 1200, "W2=6kN"),
         "the leader of \"W2=6kN\" runs under \"W1=5kN\" (D.PZK:14) where its underline would "
         "stand"},
        {"a row of labels over the outline of their block written right before it (its "
         "top under both)",
         "L 2100 1800 3100 1800 0 1\r\nL 2200 1800 2200 1250 0 1\r\nL 2200 1250 3000 1250 0 1\r\n"
         "L 3000 1250 3000 1800 0 1\r\n" +
             label(2200, 1220, "W1=5kN") + label(2650, 1220, "W2=6kN"),
         ""},
        {"a layer's number over a level text's underline run on to its leader",
         "L 2000 1400 3150 1400 0 2\r\nL 3300 1404 3250 1404 0 2\r\nL 3250 1404 3150 1400 0 2\r\n"
         "K 3340 1404 100 100 0 2\r\n-3.00\r\nL 3300 1404 3600 1404 0 2\r\n"
         "K 3160 1384 100 100 0 2\r\n" +
             utf8_to_cp932("\u2461") + "\r\n",
         ""},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(section + c.commands);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << c.what << "\n" << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << c.what << "\n" << report;
    }
    // The same figures turned on the sheet read alike.
    const std::string turned_frame = "Q    0    0 3900 2900 0 3\r\nL  300    0  300 2900 0 3\r\n";
    const std::string figure = section.substr(section.find("L 2000  500"));
    for (const Case& c : cases) {
        const std::string report =
            drawing_findings(turned_frame + turned_on_sheet(figure + c.commands));
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << "turned: " << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << "turned: " << c.what << "\n"
                                                           << report;
    }
}

// A chart or a sketch without a figure frame keeps its texts where its
// template sets them: a scale number at its tick is no fault.
TEST(Lint, ADrawingWithoutAFigureFrameIsNotJudgedByEye) {
    EXPECT_EQ(drawing_findings("L  900  950  995  950 0 2\r\nK 1000 1000 100 100 0 2\r\n100\r\n"),
              "");
}

// Texts that read as one entry though each names something of its own,
// measured by the figures' blanks: a number half a line or less off another
// text, two values on one line less than a full blank apart, numbers of a row
// out of order. Glyphs as above (ink 88 over the foot and 12 under it, a
// half-width cell 50 wide); the texts stand in an area, so that no number
// is far from what it names.
TEST(Lint, EntriesThatReadAsOneAreNamed) {
    const std::string frame = "Q    0    0 3900 2900 0 3\r\nL    0  300 3900  300 0 3\r\n"
                              "Q  800  600 2400 1300 0 1\r\n";
    auto text = [](int x, int y, const char* what) {
        return "K " + std::to_string(x) + " " + std::to_string(y) + " 100 100 0 2\r\n" + what +
               "\r\n";
    };
    struct Case {
        const char* what;
        std::string texts; // after the frame, its band and the area
        const char* named; // part of the one message expected, "" none
    };
    const Case cases[] = {
        {"a number raised under half a line after a level",
         text(1000, 1000, "+1.950") + text(1340, 945, "6"),
         "\"6\" stands half a line or less off \"+1.950\" (D.PZK:7) and reads as its raised"},
        {"a number a third of a line over a level",
         text(1000, 1000, "+1.150") + text(1100, 870, "9"),
         "\"9\" stands half a line or less off \"+1.150\" (D.PZK:7)"},
        {"a number half a line over a level", text(1000, 1000, "+1.150") + text(1100, 850, "9"),
         ""},
        {"a number raised half a line off another, named once",
         text(1000, 1000, "3") + text(1110, 945, "4"),
         "\"3\" stands half a line or less off \"4\""},
        {"a number raised half a line, two blanks off a level",
         text(1000, 1000, "+1.950") + text(1400, 945, "6"), ""},
        {"two zone labels one blank apart",
         text(1000, 1000, "16.00kN") + text(1420, 1000, "15.00kN"),
         "\"16.00kN\" and \"15.00kN\" (D.PZK:9) stand less than a full blank apart on one line "
         "and read as one entry"},
        {"two zone labels a full blank apart",
         text(1000, 1000, "16.00kN") + text(1460, 1000, "15.00kN"), ""},
        {"a wedge length and a level one blank apart",
         text(1000, 1000, "29.3198m") + text(1460, 1000, "+2.82"),
         "\"29.3198m\" and \"+2.82\" (D.PZK:9) stand less than a full blank apart"},
        {"a width and an angle beside it, a part of a line lower, one blank apart",
         text(1000, 1000, "9.3015m") + text(1420, 1060, "A=45"),
         "\"9.3015m\" and \"A=45\" (D.PZK:9) share a part of a line less than a full blank "
         "apart and read as one entry"},
        {"a width and an angle beside it, a part of a line lower, a full blank apart",
         text(1000, 1000, "9.3015m") + text(1460, 1060, "A=45"), ""},
        {"a width and an angle a line under its end",
         text(1000, 1000, "9.3015m") + text(1300, 1110, "A=45"), ""},
        {"a caption and its value", text(1000, 1000, "pa=") + text(1200, 1000, "51.005"), ""},
        {"a table row's bracketed layer number and its constants",
         text(1000, 1000, "(21)") + text(1460, 1000, "18.000"), ""},
        {"numbers of a row out of order",
         text(1000, 1000, "29") + text(1200, 1000, "28") + text(1400, 1000, "30"),
         "\"29\" stands before \"28\" (D.PZK:9) in a row of numbers, out of their order"},
        {"numbers of a row in order",
         text(1000, 1000, "28") + text(1200, 1000, "29") + text(1400, 1000, "30"), ""},
        {"numbers out of order, two full blanks apart",
         text(1000, 1000, "29") + text(1300, 1000, "28"), ""},
    };
    for (const Case& c : cases) {
        const std::string report = drawing_findings(frame + c.texts);
        if (*c.named == '\0') {
            EXPECT_EQ(report, "") << c.what;
            continue;
        }
        EXPECT_NE(report.find(c.named), std::string::npos) << c.what << "\n" << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << c.what << "\n" << report;
    }
}

} // namespace
} // namespace wtn::viewer
