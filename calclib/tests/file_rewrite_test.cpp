// Result files written anew on every run: what a reader finds after a whole
// write, while it is written, after a writer stopped or killed part way,
// and on an unusual target; and the pages, templates and drawings the run
// record lists.
#include "file_io.h"
#include "work_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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

// Each page, template or drawing put in place is listed with its size in
// the run record when a run began here; work files are not listed, and no
// record is begun by a writer.
TEST_F(FileRewrite, TheRunRecordListsThePagesTemplatesAndDrawingsPutInPlace) {
    const auto write = [](const char* name, const std::string& bytes) {
        CFile file = open_file(name, "wt");
        ASSERT_TRUE(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        EXPECT_TRUE(close_written(file));
    };
    write("JD102DAT.PDT", "PAGE\r\n");
    EXPECT_FALSE(folder_.exists("CAL_LOG.DAT"));

    folder_.write("CAL_LOG.DAT", "start,SOLPRT\r\nlines,1\r\n");
    write("JD102DAT.PDT", "PAGE\r\n");
    write("DSKLST0.PFM", std::string(300, 'T'));
    write("JOKEN_Z0.PZK", "");
    write("GAI_JYO.PRN", "TABLE");
    write("PFMTEMP.TMP", "WORK");
    {
        // A file left to its scope's end is put in place and listed too.
        CFile file = open_file("JD102DAT.PDT", "wt");
        std::fputs("PAGE AGAIN\r\n", file.get());
    }
    EXPECT_EQ(folder_.read("CAL_LOG.DAT"), "start,SOLPRT\r\n"
                                           "file,JD102DAT.PDT,6\r\n"
                                           "file,DSKLST0.PFM,300\r\n"
                                           "file,JOKEN_Z0.PZK,0\r\n"
                                           "file,JD102DAT.PDT,12\r\n"
                                           "lines,5\r\n");
}

} // namespace
} // namespace wtn
