// Result files written anew on every run: what a reader finds after a whole
// write, while it is written, after a writer stopped or killed part way,
// and on an unusual target; the files the run record lists, and what a
// later program of a run may read.
#include "file_io.h"
#include "run_record.h"
#include "run_record_file.h"
#include "stop_capture.h"
#include "whole_file_write.h"
#include "work_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <string>
#include <utility>

namespace wtn {
namespace {

using test::InWorkFolder;

class FileRewrite : public InWorkFolder {};

ino_t inode_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

TEST_F(FileRewrite, HoldsExactlyTheNewContentsWhateverWasThereBefore) {
    struct Case {
        const char* old_contents; // nullptr: no file yet
        std::string new_contents;
    };
    const Case cases[] = {
        {nullptr, "NEW\r\n"},
        {"", "NEW\r\n"},
        {"O", "NEW\r\n"},
        {"OLD CONTENTS, LONGER THAN THE NEW ONES\r\n", "NEW\r\n"},
        {"OLD\r\n", "NEW CONTENTS, LONGER THAN THE OLD ONES\r\n"},
        {"OLD CONTENTS\r\n", ""},
        {"OLD\r\n", std::string("A\0B\r\n", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old_contents == nullptr ? "(none)" : c.old_contents);
        std::remove("RESULT.PDT");
        if (c.old_contents != nullptr) folder_.write("RESULT.PDT", c.old_contents);
        CFile file = open_file("RESULT.PDT", "wt");
        ASSERT_TRUE(file);
        std::fwrite(c.new_contents.data(), 1, c.new_contents.size(), file.get());
        ASSERT_TRUE(close_written(file));
        EXPECT_EQ(folder_.read("RESULT.PDT"), c.new_contents);
    }
}

TEST_F(FileRewrite, KeepsTheFileAndCutsItWhenAStopUnwindsPastTheWriter) {
    folder_.write("KEKKA1.DAT", std::string(4000, 'O'));
    const ino_t before = inode_of("KEKKA1.DAT");
    {
        CFile file = open_file("KEKKA1.DAT", "wb");
        ASSERT_TRUE(file);
        std::fputs("PART", file.get());
        // Leaving the scope without close_written, as a stop unwinding to main does.
    }
    EXPECT_EQ(folder_.read("KEKKA1.DAT"), "PART");
    EXPECT_EQ(inode_of("KEKKA1.DAT"), before);
    EXPECT_FALSE(folder_.exists(temporary_name_of("KEKKA1.DAT")));
}

// While a file is written its name holds nothing: the old file is written
// over under the temporary name (the same file, not a new one) and renamed
// back when complete. A program killed then leaves the name empty, and the
// next run writes over what the killed one left under the temporary name.
TEST_F(FileRewrite, WhileItIsWrittenTheNameHoldsNothingAndAKilledWritersFileIsReused) {
    folder_.write("KEKKA2.DAT", std::string(4000, 'O'));
    const ino_t before = inode_of("KEKKA2.DAT");
    std::FILE* killed = open_rewrite("KEKKA2.DAT");
    ASSERT_NE(killed, nullptr);
    std::fputs("NEW DA", killed);
    std::fflush(killed);
    EXPECT_FALSE(folder_.exists("KEKKA2.DAT"));
    EXPECT_EQ(folder_.read(temporary_name_of("KEKKA2.DAT")), "NEW DA");
    std::fclose(killed); // as a kill closes it: never renamed

    CFile file = open_file("KEKKA2.DAT", "wb");
    ASSERT_TRUE(file);
    std::fputs("NEW DATA", file.get());
    EXPECT_TRUE(close_written(file));
    EXPECT_EQ(folder_.read("KEKKA2.DAT"), "NEW DATA");
    EXPECT_EQ(inode_of("KEKKA2.DAT"), before);
    EXPECT_FALSE(folder_.exists(temporary_name_of("KEKKA2.DAT")));
}

TEST_F(FileRewrite, TargetsThatAreNoRegularFile) {
    // A folder cannot be written: the open fails as fopen's does.
    ASSERT_EQ(::mkdir("FOLDER.PDT", 0755), 0);
    EXPECT_FALSE(open_file("FOLDER.PDT", "wt"));
    // A device is written as it is and never cut or moved.
    CFile device = open_file("/dev/null", "wb");
    ASSERT_TRUE(device);
    std::fputs("TEXT", device.get());
    EXPECT_TRUE(close_written(device));
    // A link is written through where it leads, and stays a link.
    folder_.write("TARGET.DAT", "OLD CONTENTS\r\n");
    ASSERT_EQ(::symlink("TARGET.DAT", "LINK.DAT"), 0);
    CFile linked = open_file("LINK.DAT", "wb");
    ASSERT_TRUE(linked);
    std::fputs("NEW\r\n", linked.get());
    EXPECT_TRUE(close_written(linked));
    EXPECT_EQ(folder_.read("TARGET.DAT"), "NEW\r\n");
    struct stat status {};
    ASSERT_EQ(::lstat("LINK.DAT", &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

// Each file put in place is listed with its size and sum in the run record
// when a run began here; the files exchanged with another program are not,
// and no record is begun by a writer.
TEST_F(FileRewrite, TheRunRecordListsEveryFilePutInPlaceWithItsSum) {
    const auto write = [](const char* name, const std::string& bytes) {
        CFile file = open_file(name, "wt");
        ASSERT_TRUE(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        EXPECT_TRUE(close_written(file));
    };
    write("JD102DAT.PDT", "PAGE\r\n");
    EXPECT_FALSE(folder_.exists("CAL_LOG.DAT"));

    const std::string began = "run,0123456789abcdef\r\nstart,SOLPRT,completed\r\n";
    folder_.write("CAL_LOG.DAT", closed_record(began));
    write("JD102DAT.PDT", "PAGE\r\n");
    write("DSKLST0.PFM", std::string(300, 'T'));
    write("JOKEN_Z0.PZK", "");
    write("GAI_JYO.PRN", "TABLE");
    write("ZEVOVE.DAT", "2\r\n");
    {
        // A file left to its scope's end is put in place and listed too.
        CFile file = open_file("JD102DAT.PDT", "wt");
        std::fputs("PAGE AGAIN\r\n", file.get());
    }
    EXPECT_EQ(folder_.read("CAL_LOG.DAT"),
              closed_record(began + record_file_line(kRecordFileKey, "JD102DAT.PDT", "PAGE\r\n") +
                            record_file_line(kRecordFileKey, "DSKLST0.PFM", std::string(300, 'T')) +
                            record_file_line(kRecordFileKey, "JOKEN_Z0.PZK", "") +
                            record_file_line(kRecordFileKey, "GAI_JYO.PRN", "TABLE") +
                            record_file_line(kRecordFileKey, "JD102DAT.PDT", "PAGE AGAIN\r\n")));
}

// Past the file-size limit (a full disk alike) a write fails instead of the
// signal ending the program: both write paths, a result file rewritten and
// a file replaced whole, report it and leave neither a temporary file nor a
// part of the file under its name. Run in a child, which the limit binds.
TEST_F(FileRewrite, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
    constexpr rlim_t kLimit = 100;
    const std::string bytes(1000, 'P');
    folder_.write("out.pdf", "EARLIER");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kLimit, kLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        CFile file = open_file("KEKKA1.DAT", "wb");
        const bool opened = static_cast<bool>(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        const bool rewrite_failed = opened && !close_written(file);
        const bool replace_failed =
            replace_file_whole("out.pdf", bytes) == WholeFileWrite::write_failed;
        ::_exit(rewrite_failed && replace_failed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(folder_.exists("KEKKA1.DAT"));
    EXPECT_FALSE(folder_.exists("KEKKA1.DAT.TMP~"));
    EXPECT_EQ(folder_.read("out.pdf"), "EARLIER");
    EXPECT_FALSE(folder_.exists("out.pdf.tmp~"));
}

// A run computes one input: the program that began it lists the input files
// and the stages the input studies, and a later one computes only those
// files and a stage they study. A file an earlier run wrote is not there for
// this run until a program of the run writes it again, a file this run wrote
// is read only as it was written, and only by the check list's readers or
// those of the stage it was written in.
TEST_F(FileRewrite, ALaterProgramReadsOnlyTheRunsInputAndFiles) {
    const std::string input = "swdat,1,1\r\n";
    const std::string began = "run,0123456789abcdef\r\nearlier,GAIRYOK.DAT\r\n"
                              "earlier,NEIRE.PRN\r\nstart,AUDSHEET,-\r\n" +
                              record_file_line(kRecordInputKey, "CAL_FILE.DAT", input) +
                              record_file_line(kRecordInputKey, "TVNCSTM.DAT", "OPTIONS");
    const std::string tied = began + "studies,1\r\n";

    // Where no run began, nothing is tied or refused.
    tie_run_studies(2);
    EXPECT_FALSE(folder_.exists("CAL_LOG.DAT"));

    folder_.write("CAL_LOG.DAT", closed_record(began));
    tie_run_studies(1);
    EXPECT_EQ(folder_.read("CAL_LOG.DAT"), closed_record(tied));

    struct Case {
        const char* what;
        std::string record_lines;
        int studies;
        bool refused;
    };
    const Case cases[] = {
        {"a stage the input studies", tied + "start,TVNDAT,completed\r\n", 1, false},
        {"a stage the input does not study", tied + "start,TVNWAV,construction\r\n", 1, true},
        {"the first program killed before it listed the studies",
         began + "start,TVNDAT,completed\r\n", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder_.write("CAL_LOG.DAT", closed_record(c.record_lines));
        const std::string stop = test::stop_text([&] { tie_run_studies(c.studies); });
        EXPECT_EQ(stop.empty(), !c.refused) << stop;
        if (c.refused) {
            EXPECT_TRUE(stop.find("AUDSHEET") != std::string::npos ||
                        stop.find("TVNWAV") != std::string::npos)
                << stop;
        }
    }

    // The inputs: as listed, changed since, and one not there when the run
    // began.
    folder_.write("CAL_LOG.DAT", closed_record(tied + "start,TVNDAT,completed\r\n"));
    folder_.write("CAL_FILE.DAT", input);
    folder_.write("TVNCSTM.DAT", "OPTIONS");
    EXPECT_TRUE(open_file("CAL_FILE.DAT", "rt"));
    EXPECT_TRUE(open_file("TVNCSTM.DAT", "rt"));
    for (const auto& [name, bytes] : {std::pair<const char*, const char*>{"TVNCSTM.DAT", "OPTIONZ"},
                                      {"CAL_FILE.DAT", "swdat,1,2\r\n"},
                                      {"PRG_SW.DAT", "0\r\n"}}) {
        SCOPED_TRACE(name);
        folder_.write(name, bytes);
        const std::string stop = test::stop_text([&] { open_file(name, "rt"); });
        EXPECT_NE(stop.find(name), std::string::npos) << stop;
    }
    folder_.write("TVNCSTM.DAT", "OPTIONS");

    // The files: one of an earlier run, one this run wrote, one changed since.
    folder_.write("GAIRYOK.DAT", "OLD");
    folder_.write("NEIRE.PRN", "OLD");
    {
        CFile file = open_file("NEIRE.PRN", "wb");
        std::fputs("NEW", file.get());
    }
    EXPECT_FALSE(open_file("GAIRYOK.DAT", "rb"));
    CFile current = open_file("NEIRE.PRN", "rb");
    ASSERT_TRUE(current);
    char read[4] = {};
    EXPECT_EQ(std::fread(read, 1, 3, current.get()), 3u);
    EXPECT_STREQ(read, "NEW");
    const std::string written = folder_.read("CAL_LOG.DAT");
    // By a later program of its stage or of the stage after it, it is read.
    const std::string tvndat = written.substr(0, *closed_record_length(written)) + "end,TVNDAT\r\n";
    for (const char* later : {"start,TVNCAL,completed\r\n", "start,TVNCAL,construction\r\n"}) {
        folder_.write("CAL_LOG.DAT", closed_record(tvndat + later));
        EXPECT_TRUE(open_file("NEIRE.PRN", "rb")) << later;
    }
    // Written by the construction stage, the completed state's reader
    // refuses it.
    folder_.write("CAL_LOG.DAT", closed_record(tvndat + "start,TVNWAV,construction\r\n"));
    {
        CFile file = open_file("NEIRE.PRN", "wb");
        std::fputs("NEW", file.get());
    }
    const std::string rewritten = folder_.read("CAL_LOG.DAT");
    folder_.write("CAL_LOG.DAT",
                  closed_record(rewritten.substr(0, *closed_record_length(rewritten)) +
                                "end,TVNWAV\r\nstart,SOLPRT,completed\r\n"));
    const std::string later_stage = test::stop_text([] { open_file("NEIRE.PRN", "rb"); });
    EXPECT_NE(later_stage.find("NEIRE.PRN"), std::string::npos) << later_stage;
    EXPECT_NE(later_stage.find("施工時の検討で書かれたもので,完成時の検討には使えません"),
              std::string::npos)
        << later_stage;
    folder_.write("NEIRE.PRN", "NEX");
    const std::string stop = test::stop_text([] { open_file("NEIRE.PRN", "rb"); });
    EXPECT_NE(stop.find("NEIRE.PRN"), std::string::npos) << stop;
    // A record not whole vouches for nothing.
    folder_.write("CAL_LOG.DAT", tied);
    EXPECT_NE(test::stop_text([] { open_file("NEIRE.PRN", "rb"); }).find("CAL_LOG.DAT"),
              std::string::npos);
}

} // namespace
} // namespace wtn
