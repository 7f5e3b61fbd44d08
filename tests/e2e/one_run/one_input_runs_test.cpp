// A run computes one input: every program after the check list computes
// the calculation input the check list read, and reads only files its own
// run wrote; one program at a time holds the work folder. So a chain run on
// an input the check list never read, or two chains in one folder, never
// give a report of one section's pages under another's.
#include "reference_designs.h"

#include "cal_writer.h"
#include "child_process.h"
#include "program_folder.h"
#include "project_reader.h"
#include "viewer_check.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kEarthPressureChain = {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT",
                                                      "TVNPRN"};

// The front end's writing before a run: the input and the run information;
// construction_only: the example's construction stage studied alone.
void write_section(const ProgramFolder& folder, const std::string& example,
                   bool construction_only = false) {
    DesignData data;
    read_data_file(data, example_path(example));
    if (construction_only) {
        data.sekkei_dat.kanseiji_sw = CheckBox::Clear;
        data.sekkei_dat.sekouji_sw = CheckBox::Checked;
    }
    write_cal_file(data, folder.file("CAL_FILE.DAT"));
    folder.write("CAL_FILE.INF", example + "\r\nTITLE\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

void run_programs(const ProgramFolder& folder, const std::vector<std::string>& programs) {
    for (const std::string& program : programs) {
        const ChildResult run = run_batch_in(folder, program);
        ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> files_of(const ProgramFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        files[entry.path().filename().string()] = folder.read(entry.path().filename().string());
    return files;
}

// The chain run on a new input without the check list (killed before it
// wrote anything, or left out by hand): every later program refuses it,
// naming the file that is not the run's, and the report stays the earlier
// section's alone; the run information written anew for the new input no
// longer matches the earlier run's, so the viewer refuses that report.
TEST(OneInputRuns, AChainOnAnInputTheCheckListNeverReadIsRefused) {
    struct Case {
        const char* what;
        bool new_run_information;
        const char* refusal;
    };
    const Case cases[] = {
        {"the input written anew", false,
         "ファイル(CAL_FILE.DAT)が計算の初め(AUDSHEET)に読み込まれたものと違います"},
        {"the input and the run information written anew, as by the front end", true,
         "ファイル(CAL_FILE.INF)がこの計算で書かれた後に変わっています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        write_section(folder, "uniform_sand.tn2");
        run_programs(folder, kEarthPressureChain);
        const std::string run_information = folder.read("CAL_FILE.INF");
        write_section(folder, "sand_over_clay.tn2");
        if (!c.new_run_information) folder.write("CAL_FILE.INF", run_information);
        std::map<std::string, std::string> before = files_of(folder);
        for (std::size_t i = 1; i < kEarthPressureChain.size(); ++i) {
            const ChildResult run = run_batch_in(folder, kEarthPressureChain[i]);
            EXPECT_EQ(run.exit_code, 1) << kEarthPressureChain[i];
            EXPECT_NE(run.err.find(c.refusal), std::string::npos)
                << kEarthPressureChain[i] << ": " << run.err;
        }
        std::map<std::string, std::string> after = files_of(folder);
        // Only the record tells of the programs refused.
        before.erase("CAL_LOG.DAT");
        after.erase("CAL_LOG.DAT");
        EXPECT_TRUE(before == after);
        if (!viewer_built()) continue;
        if (!c.new_run_information) {
            expect_clean_lint(folder.path());
            continue;
        }
        const ChildResult lint = run_offscreen(program_path("VIEWKSO"), {"--lint"}, folder.path());
        EXPECT_EQ(lint.exit_code, 1);
        EXPECT_NE(lint.out.find("CAL_FILE.INF:0: error: "), std::string::npos) << lint.out;
    }
}

// Two chains in one folder, the second's check list run between the
// first's programs: the first's report program computes the second's
// input and finds the first's load tables are no files of this run, so it
// stops with its message instead of printing one section's loads under
// the other's name. The second chain then runs whole.
TEST(OneInputRuns, AChainOvertakenByAnotherInItsFolderStops) {
    ProgramFolder folder;
    write_section(folder, "uniform_sand.tn2");
    run_programs(folder, {"AUDSHEET", "TVNDAT", "TVNCAL"});
    write_section(folder, "sand_over_clay.tn2");
    run_programs(folder, {"AUDSHEET"});
    for (const char* program : {"SOLPRT", "TVNPRN"}) {
        const ChildResult overtaken = run_batch_in(folder, program);
        EXPECT_EQ(overtaken.exit_code, 1) << program << ": " << overtaken.err;
        EXPECT_FALSE(overtaken.err.empty()) << program;
    }
    run_programs(folder, {"TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"});
    if (viewer_built()) expect_clean_lint(folder.path());
}

// While one program holds the work folder, a program of a second chain is
// refused with its message, exit code 1 and nothing touched.
TEST(OneInputRuns, AProgramStartedWhileAnotherHoldsTheFolderIsRefused) {
    ProgramFolder folder;
    write_section(folder, "uniform_sand.tn2");
    run_programs(folder, {"AUDSHEET"});
    const std::map<std::string, std::string> before = files_of(folder);
    {
        // Held as a running program holds it.
        const int held = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        for (const char* program : {"AUDSHEET", "TVNDAT"}) {
            const ChildResult refused = run_batch_in(folder, program);
            EXPECT_EQ(refused.exit_code, 1) << program;
            EXPECT_NE(refused.err.find("このフォルダでは別の計算が実行中です"), std::string::npos)
                << program << ": " << refused.err;
        }
        ::close(held);
    }
    EXPECT_TRUE(files_of(folder) == before);
    run_programs(folder, {"TVNDAT"});
}

// A second chain's check list entering the folder after any program of a
// first chain (its input studying the other stage alone): every later
// program of the first chain stops with its message, touching no page; the
// second chain then runs whole and its report is clean. (Were both inputs
// to study both stages, the first chain's later programs would compute the
// second input, as programs of its run: one run of one input still.)
TEST(OneInputRuns, ASecondCheckListBetweenTwoProgramsOfAChainStopsTheRestOfIt) {
    const std::vector<std::string> first = {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"};
    const std::vector<std::string> second = {"TVNWAV", "TVNCAL", "SRGPRT", "TVNPRN"};
    for (std::size_t entered = 1; entered < first.size(); ++entered) {
        SCOPED_TRACE("the second check list after " + first[entered - 1]);
        ProgramFolder folder;
        write_section(folder, "uniform_sand.tn2");
        run_programs(folder, {first.begin(), first.begin() + static_cast<long>(entered)});
        write_section(folder, "kuroda_hiroi_waves.tn2", true);
        run_programs(folder, {"AUDSHEET"});
        for (std::size_t i = entered; i < first.size(); ++i) {
            std::map<std::string, std::string> before = files_of(folder);
            const ChildResult overtaken = run_batch_in(folder, first[i]);
            EXPECT_EQ(overtaken.exit_code, 1) << first[i] << ": " << overtaken.err;
            EXPECT_FALSE(overtaken.err.empty()) << first[i];
            std::map<std::string, std::string> after = files_of(folder);
            before.erase("CAL_LOG.DAT");
            after.erase("CAL_LOG.DAT");
            EXPECT_TRUE(before == after) << first[i];
        }
        run_programs(folder, second);
        if (viewer_built()) expect_clean_lint(folder.path());
    }
}

// A run of one study: the programs of the other stage are refused, saying
// the input does not study it; out of order (a stability calculation
// without its loads, a report before its calculation) a program finds the
// files it needs are no files of this run.
TEST(OneInputRuns, AProgramOfAStageNotStudiedOrOutOfOrderIsRefused) {
    ProgramFolder folder;
    write_section(folder, "uniform_sand.tn2");
    run_programs(folder, {"AUDSHEET"});
    for (const char* program : {"TVNWAV", "SRGPRT"}) {
        const ChildResult refused = run_batch_in(folder, program);
        EXPECT_EQ(refused.exit_code, 1) << program;
        EXPECT_NE(refused.err.find("施工時を検討しない設定です"), std::string::npos)
            << program << ": " << refused.err;
    }
    for (const char* program : {"TVNCAL", "SOLPRT", "TVNPRN"}) {
        const ChildResult refused = run_batch_in(folder, program);
        EXPECT_EQ(refused.exit_code, 1) << program << ": " << refused.err;
    }
    run_programs(folder, {"TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"});
    if (viewer_built()) expect_clean_lint(folder.path());
}

// After a run of both studies the construction stage's calculation holds
// the work files: the completed state's report run again would print the
// construction stage's values under the completed state's titles, so it is
// refused naming the file, and no page changes. The programs of the last
// stage run again write what they wrote.
TEST(OneInputRuns, AReportProgramRunAgainReadsOnlyItsOwnStagesFiles) {
    ProgramFolder folder;
    write_section(folder, "both_studies.tn2");
    run_programs(folder, {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN", "TVNWAV", "TVNCAL",
                          "SRGPRT", "TVNPRN"});
    std::map<std::string, std::string> before = files_of(folder);
    const ChildResult again = run_batch_in(folder, "SOLPRT");
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_NE(again.err.find("施工時の検討で書かれたもので,完成時の検討には使えません"),
              std::string::npos)
        << again.err;
    std::map<std::string, std::string> after = files_of(folder);
    before.erase("CAL_LOG.DAT");
    after.erase("CAL_LOG.DAT");
    EXPECT_TRUE(before == after);
    run_programs(folder, {"SRGPRT", "TVNPRN"});
    std::map<std::string, std::string> rerun = files_of(folder);
    rerun.erase("CAL_LOG.DAT");
    EXPECT_TRUE(rerun == before);
    if (viewer_built()) expect_clean_lint(folder.path());
}

// Every input file the run computes from, written anew between two
// programs, stops the next program that reads it, naming the file.
TEST(OneInputRuns, AnInputFileChangedBetweenTwoProgramsStopsTheNextReader) {
    struct Case {
        const char* file;
        std::vector<std::string> before; // the programs run before the change
        const char* reader;
    };
    const Case cases[] = {
        {"CAL_FILE.DAT", {"AUDSHEET", "TVNDAT"}, "TVNCAL"},
        {"CAL_FILE.INF", {"AUDSHEET", "TVNDAT"}, "TVNCAL"},
        {"TVNCSTM.DAT", {"AUDSHEET", "TVNDAT"}, "TVNCAL"},
        {"PRG_SW.DAT",
         {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN", "TVNWAV", "TVNCAL"},
         "SRGPRT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramFolder folder;
        write_section(folder, "both_studies.tn2");
        run_programs(folder, c.before);
        std::string bytes = folder.read(c.file);
        // A digit changed for another, the length kept.
        const std::size_t digit = bytes.find_first_of("0123456789");
        ASSERT_NE(digit, std::string::npos);
        bytes[digit] = bytes[digit] == '1' ? '0' : '1';
        folder.write(c.file, bytes);
        const ChildResult refused = run_batch_in(folder, c.reader);
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_NE(refused.err.find(std::string("ファイル(") + c.file + ")"), std::string::npos)
            << refused.err;
    }
}

// The record deleted by hand after a run: a program of a chain begun
// without the check list is refused, so the earlier check list is never
// exported over another input's pages.
TEST(OneInputRuns, AProgramAfterTheCheckListRefusesAFolderWhoseRecordWasDeleted) {
    ProgramFolder folder;
    write_section(folder, "uniform_sand.tn2");
    run_programs(folder, kEarthPressureChain);
    fs::remove(folder.file("CAL_LOG.DAT"));
    write_section(folder, "sand_over_clay.tn2");
    const std::map<std::string, std::string> before = files_of(folder);
    for (std::size_t i = 1; i < kEarthPressureChain.size(); ++i) {
        const ChildResult refused = run_batch_in(folder, kEarthPressureChain[i]);
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_NE(refused.err.find("実行記録ファイル(CAL_LOG.DAT)がありません"), std::string::npos)
            << kEarthPressureChain[i] << ": " << refused.err;
    }
    EXPECT_TRUE(files_of(folder) == before);
    run_programs(folder, kEarthPressureChain);
    if (viewer_built()) expect_clean_lint(folder.path());
}

} // namespace
} // namespace wtn::test
