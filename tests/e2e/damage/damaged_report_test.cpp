// A report damaged after its run, or left by a program that did not finish:
// the run record (CAL_LOG.DAT) tells the viewer what the run wrote, and
// knows by its closing line when it lost a line or its end, so --lint and
// --pdf refuse it naming the fault (and --pdf writes no PDF), while a chain
// stopped on purpose still exports the pages it wrote.
#include "reference_designs.h"

#include "cal_writer.h"
#include "child_process.h"
#include "cp932_codec.h"
#include "program_folder.h"
#include "project_reader.h"
#include "run_record_file.h"
#include "text_search.h"
#include "viewer_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

namespace fs = std::filesystem;

void write_input(const ProgramFolder& folder, const std::string& example) {
    DesignData data;
    read_data_file(data, example_path(example));
    write_cal_file(data, folder.file("CAL_FILE.DAT"));
}

void run_programs(const ProgramFolder& folder, const std::vector<std::string>& programs) {
    for (const std::string& program : programs) {
        const ChildResult run = run_batch_in(folder, program);
        ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
}

ChildResult viewer(const ProgramFolder& folder, std::vector<std::string> args) {
    return run_offscreen(program_path("VIEWKSO"), std::move(args), folder.path());
}

// bytes cut at the line end nearest its middle.
std::string cut_at_middle_line_end(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\n', bytes.size() / 2) + 1);
}

// A page file without its second page: from its second "$1" line to its third.
std::string without_second_page(const std::string& bytes) {
    const std::size_t second = bytes.find("\n$1", bytes.find("\n$1") + 1);
    const std::size_t third = bytes.find("\n$1", second + 1);
    return bytes.substr(0, second) +
           bytes.substr(third == std::string::npos ? bytes.size() : third);
}

// bytes with one bit of a digit near their middle flipped: a value changed
// to another digit, the size and every line kept (the middle byte of a
// binary file without such a digit).
std::string one_bit_flipped(std::string bytes) {
    std::size_t at = bytes.find_first_of("0123456789", bytes.size() / 2);
    if (at == std::string::npos) at = bytes.size() / 2;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

void flip_one_bit(const ProgramFolder& f, const std::string& name) {
    f.write(name, one_bit_flipped(f.read(name)));
}

struct ReportDamage {
    const char* what;
    const char* file;
    void (*damage)(const ProgramFolder&, const std::string&);
    const char* lint;    // a line --lint prints
    const char* refusal; // a line of the refusal --pdf prints
};

const ReportDamage kReportDamages[] = {
    {"a page file cut at a line end", "JD102DAT.PDT",
     [](const ProgramFolder& f, const std::string& name) {
         f.write(name, cut_at_middle_line_end(f.read(name)));
     },
     "JD102DAT.PDT:0: error: ", "帳票ファイル(JD102DAT.PDT)の大きさが実行記録と違います。"},
    {"a page taken out of a page file", "JD102DAT.PDT",
     [](const ProgramFolder& f, const std::string& name) {
         f.write(name, without_second_page(f.read(name)));
     },
     "JD102DAT.PDT:0: error: ", "帳票ファイル(JD102DAT.PDT)の大きさが実行記録と違います。"},
    {"one bit of a page's value flipped", "JD102DAT.PDT", flip_one_bit,
     "JD102DAT.PDT:0: error: the bytes are not those CAL_LOG.DAT records",
     "帳票ファイル(JD102DAT.PDT)の内容が実行記録と違います。"},
    {"one bit of a generated template flipped", "DSKLST0.PFM", flip_one_bit,
     "DSKLST0.PFM:0: error: ", "帳票ファイル(DSKLST0.PFM)の内容が実行記録と違います。"},
    {"one bit of a drawing flipped", "JOKEN_Z0.PZK", flip_one_bit,
     "JOKEN_Z0.PZK:0: error: ", "帳票ファイル(JOKEN_Z0.PZK)の内容が実行記録と違います。"},
    {"one bit of a work file flipped", "NEIRE_CM.PRN", flip_one_bit,
     "NEIRE_CM.PRN:0: error: ", "ファイル(NEIRE_CM.PRN)の内容が実行記録と違います。"},
    {"a chapter left out", "JD000JKN.PDT",
     [](const ProgramFolder& f, const std::string& name) { fs::remove(f.file(name)); },
     "JD000JKN.PDT:0: error: missing", "帳票ファイル(JD000JKN.PDT)がありません。"},
    {"a generated template cut in a line", "DSKLST0.PFM",
     [](const ProgramFolder& f, const std::string& name) {
         const std::string bytes = f.read(name);
         f.write(name, bytes.substr(0, bytes.size() / 2 | 1));
     },
     "DSKLST0.PFM:0: error: ", "帳票ファイル(DSKLST0.PFM)の大きさが実行記録と違います。"},
    {"a drawing cut at a line end", "JOKEN_Z0.PZK",
     [](const ProgramFolder& f, const std::string& name) {
         f.write(name, cut_at_middle_line_end(f.read(name)));
     },
     "JOKEN_Z0.PZK:0: error: ", "帳票ファイル(JOKEN_Z0.PZK)の大きさが実行記録と違います。"},
    {"a report program started and not finished (killed)", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         const std::string bytes = f.read(name);
         f.write(name, closed_record(
                           bytes.substr(0, closed_record_length(bytes).value_or(0)) +
                           "start,SOLPRT,completed\r\n" +
                           record_file_line(kRecordFileKey, "JD000JKN.PDT", std::string(10, '0'))));
     },
     "CAL_LOG.DAT:0: error: SOLPRT started and did not finish",
     "プログラム(SOLPRT)が最後まで実行されていません。"},
    {"the run record cut in a line", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         const std::string bytes = f.read(name);
         f.write(name, bytes.substr(0, bytes.size() - 4));
     },
     "CAL_LOG.DAT:", "実行記録(CAL_LOG.DAT)が壊れています。"},
    {"a file line of the run record deleted", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         std::string bytes = f.read(name);
         const std::size_t line = bytes.find("file,JD102DAT.PDT,");
         f.write(name, bytes.erase(line, bytes.find('\n', line) + 1 - line));
     },
     "CAL_LOG.DAT:", "実行記録(CAL_LOG.DAT)が壊れています。"},
    // One byte changed: a listed name turned into another page's name, the
    // later line of which would stand for it; a control byte in a name,
    // which no message echoes.
    {"a listed name turned into another listed name", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         std::string bytes = f.read(name);
         bytes[bytes.find("file,JD102DAT.PDT,") + 7] = '2';
         f.write(name, bytes);
     },
     "CAL_LOG.DAT:", "実行記録(CAL_LOG.DAT)が壊れています。"},
    {"a control byte in a listed name", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         std::string bytes = f.read(name);
         bytes[bytes.find("file,JD102DAT.PDT,") + 9] = '\x01';
         f.write(name, bytes);
     },
     "CAL_LOG.DAT:", "実行記録(CAL_LOG.DAT)が壊れています。"},
    {"the run record cut just after a program's end", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         const std::string bytes = f.read(name);
         f.write(name, bytes.substr(0, bytes.find("end,SOLPRT\r\n") + 12));
     },
     "CAL_LOG.DAT:", "実行記録(CAL_LOG.DAT)が壊れています。"},
    // A record being rewritten when its program was killed is left under
    // its temporary name.
    {"the run record left under its temporary name", "CAL_LOG.DAT",
     [](const ProgramFolder& f, const std::string& name) {
         fs::rename(f.file(name), f.file(name + ".TMP~"));
     },
     "CAL_LOG.DAT:", "実行記録(CAL_LOG.DAT)が壊れています。"},
    // Without a record (a folder of an earlier version) the files are still
    // read for what they show themselves.
    {"a drawing cut in a line, no run record", "JOKEN_Z0.PZK",
     [](const ProgramFolder& f, const std::string& name) {
         fs::remove(f.file("CAL_LOG.DAT"));
         const std::string bytes = f.read(name);
         f.write(name, bytes.substr(0, bytes.find('\n', bytes.size() / 2) - 2));
     },
     "JOKEN_Z0.PZK:", "帳票ファイル(JOKEN_Z0.PZK)に誤りがあります。"},
};

TEST(DamagedReport, TheViewerRefusesWhatTheRunRecordDoesNotVouchFor) {
    if (!viewer_built()) return;
    ProgramFolder whole;
    write_input(whole, "uniform_sand.tn2");
    run_programs(whole, {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"});
    ASSERT_EQ(viewer(whole, {"--lint"}).exit_code, 0);
    for (const ReportDamage& d : kReportDamages) {
        SCOPED_TRACE(d.what);
        ProgramFolder folder(false);
        fs::copy(whole.path(), folder.path(), fs::copy_options::recursive);
        ASSERT_TRUE(folder.exists(d.file));
        d.damage(folder, d.file);

        const ChildResult lint = viewer(folder, {"--lint"});
        EXPECT_EQ(lint.exit_code, 1);
        EXPECT_NE(lint.out.find(d.lint), std::string::npos) << lint.out;
        const ChildResult pdf = viewer(folder, {"--pdf", "report.pdf"});
        EXPECT_EQ(pdf.exit_code, 1);
        EXPECT_NE(pdf.err.find(d.refusal), std::string::npos) << pdf.err;
        EXPECT_NE(pdf.err.find("出力できません"), std::string::npos) << pdf.err;
        EXPECT_EQ(pdf.err.find('\x01'), std::string::npos);
        EXPECT_FALSE(folder.exists("report.pdf"));
        // The window says the same words as it opens.
        const ChildResult window = run_offscreen(program_path("VIEWKSO"), {}, folder.path(),
                                                 {{"WTN_VIEWKSO_AUTOCLOSE", "1"}});
        EXPECT_NE(window.err.find(d.refusal), std::string::npos) << window.err;
        EXPECT_EQ(window.err.find('\x01'), std::string::npos);
    }
}

// The README's run by hand stops after the stability calculation: the check
// list and the trial pages are exported, and the chapters the run lacks
// told. The pages an earlier run left in the folder are no part of this
// run's report.
TEST(DamagedReport, AChainStoppedOnPurposeExportsWhatItWroteAndNoEarlierRunsPages) {
    if (!viewer_built()) return;
    ProgramFolder folder;
    write_input(folder, "uniform_sand.tn2");
    run_programs(folder, {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"});
    run_programs(folder, {"AUDSHEET", "TVNDAT", "TVNCAL"});
    ASSERT_TRUE(folder.exists("JD102DAT.PDT"));
    EXPECT_EQ(viewer(folder, {"--lint"}).exit_code, 0);
    const ChildResult pdf = viewer(folder, {"--pdf", "report.pdf"});
    ASSERT_EQ(pdf.exit_code, 0) << pdf.err;
    const std::string text = without_blanks(
        run_offscreen("/usr/bin/pdftotext", {folder.file("report.pdf"), "-"}, folder.path()).out);
    // A page file's title heads each of its pages.
    const auto title_of = [&](const std::string& name) {
        const std::string bytes = folder.read(name);
        return without_blanks(cp932_to_utf8(bytes.substr(0, bytes.find('\r'))));
    };
    EXPECT_TRUE(contains(text, title_of("AUDSHEET.PDT")));
    EXPECT_TRUE(contains(text, title_of("CTRAIAL0.PDT")));
    EXPECT_FALSE(contains(text, title_of("JD102DAT.PDT")));
    // What the run lacks is told, not dropped.
    for (const char* program : {"SOLPRT", "TVNPRN"})
        EXPECT_NE(pdf.err.find(std::string("完成時のプログラム(") + program +
                               ")が最後まで実行されていないため"),
                  std::string::npos)
            << pdf.err;
}

// A program that stops after its own message ends the run on purpose: the
// pages of the programs before it are the report, whole, and export; what
// the stopped program wrote is no part of it.
TEST(DamagedReport, AProgramStoppedByItsOwnMessageLeavesTheEarlierPagesToExport) {
    if (!viewer_built()) return;
    ProgramFolder folder;
    write_input(folder, "uniform_sand.tn2");
    run_programs(folder, {"AUDSHEET", "TVNDAT"});
    fs::remove(folder.file("TVNCSTM.DAT"));
    const ChildResult stopped = run_batch_in(folder, "TVNCAL");
    ASSERT_EQ(stopped.exit_code, 1);
    ASSERT_NE(stopped.err.find("TVNCSTM.DAT"), std::string::npos) << stopped.err;
    EXPECT_NE(folder.read("CAL_LOG.DAT").find("start,TVNCAL,completed\r\nstop,TVNCAL\r\n"),
              std::string::npos);
    const ChildResult lint = viewer(folder, {"--lint"});
    EXPECT_EQ(lint.exit_code, 0) << lint.out;
    const ChildResult pdf = viewer(folder, {"--pdf", "report.pdf"});
    ASSERT_EQ(pdf.exit_code, 0) << pdf.err;
    const std::string text = without_blanks(
        run_offscreen("/usr/bin/pdftotext", {folder.file("report.pdf"), "-"}, folder.path()).out);
    const std::string check_list = folder.read("AUDSHEET.PDT");
    EXPECT_TRUE(
        contains(text, without_blanks(cp932_to_utf8(check_list.substr(0, check_list.find('\r'))))));
}

} // namespace
} // namespace wtn::test
