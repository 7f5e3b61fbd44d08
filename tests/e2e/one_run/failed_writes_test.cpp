// A write that fails part way, as on a full disk (here a file-size limit,
// which also fails a write past it): each program that writes says in
// words which file it could not write, ends with exit code 1 and leaves no
// temporary file; the next run in the folder runs whole.
#include "reference_designs.h"

#include "cal_writer.h"
#include "child_process.h"
#include "program_folder.h"
#include "project_reader.h"
#include "viewer_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

namespace fs = std::filesystem;

// Room for the messages on standard error, well short of a page.
constexpr long kFileSizeLimit = 2048;

const std::vector<std::string> kChain = {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN",
                                         "TVNWAV",   "TVNCAL", "SRGPRT", "TVNPRN"};

void write_section(const ProgramFolder& folder) {
    DesignData data;
    read_data_file(data, example_path("both_studies.tn2"));
    write_cal_file(data, folder.file("CAL_FILE.DAT"));
    folder.write("CAL_FILE.INF", "BOTH\r\nTITLE\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

void run_programs(const ProgramFolder& folder, const std::vector<std::string>& programs) {
    for (const std::string& program : programs) {
        const ChildResult run = run_batch_in(folder, program);
        ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
}

// Names of the temporary files in folder: a writer's ".TMP~" or an
// export's ".tmp~".
std::string temporary_files(const ProgramFolder& folder) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && (name.ends_with(".TMP~") || name.ends_with(".tmp~")))
            names += name + " ";
    }
    return names;
}

TEST(FailedWrites, EachBatchProgramNamesTheFileItCouldNotWriteAndLeavesNoTemporaryFile) {
    for (std::size_t k = 0; k < kChain.size(); ++k) {
        SCOPED_TRACE(kChain[k] + " (program " + std::to_string(k + 1) + " of the chain)");
        ProgramFolder folder;
        write_section(folder);
        run_programs(folder, std::vector<std::string>(kChain.begin(), kChain.begin() + k));
        ChildRun limited;
        limited.program = program_path(kChain[k]);
        limited.work_dir = folder.path();
        limited.unset_env = {"WTN_UI_PIPE"};
        limited.env = {{"WTN_ANSWER", "no"}};
        limited.file_size_limit = kFileSizeLimit;
        const ChildResult run = run_child(limited);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exit_code, 1) << run.err;
        EXPECT_NE(run.err.find("ファイル("), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("の書き込みに失敗しました"), std::string::npos) << run.err;
        EXPECT_EQ(temporary_files(folder), "");
        // The front end's 計算 runs the whole chain again.
        write_section(folder);
        run_programs(folder, kChain);
    }
}

TEST(FailedWrites, APdfExportNamesItsFileAndTheNextExportClearsAKilledOnesTemporaryFile) {
    if (!viewer_built()) return;
    ProgramFolder folder;
    write_section(folder);
    run_programs(folder, {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"});
    ChildRun limited;
    limited.program = program_path("VIEWKSO");
    limited.args = {"--pdf", "out.pdf"};
    limited.work_dir = folder.path();
    limited.env = {{"QT_QPA_PLATFORM", "offscreen"}};
    limited.file_size_limit = kFileSizeLimit;
    const ChildResult run = run_child(limited);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find("PDFファイル(out.pdf)を書き込めません。"), std::string::npos) << run.err;
    EXPECT_FALSE(folder.exists("out.pdf"));
    EXPECT_EQ(temporary_files(folder), "");

    // What an export killed part way leaves; a file of another kind of the
    // same ending is no export's and stays.
    folder.write("earlier.pdf.tmp~", "%PDF-1.4 cut");
    folder.write("notes.txt.tmp~", "the user's");
    const ChildResult next =
        run_offscreen(program_path("VIEWKSO"), {"--pdf", "out.pdf"}, folder.path());
    EXPECT_EQ(next.exit_code, 0) << next.err;
    EXPECT_TRUE(folder.exists("out.pdf"));
    EXPECT_FALSE(folder.exists("earlier.pdf.tmp~"));
    EXPECT_TRUE(folder.exists("notes.txt.tmp~"));
}

} // namespace
} // namespace wtn::test
