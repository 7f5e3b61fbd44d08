// The run record as the viewer reads it: which programs did not finish,
// which files were listed at what size, and where a record is damaged.
#include "run_record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wtn {
namespace {

std::string files_of(const RunRecord& record) {
    std::string out;
    for (const RecordedFile& file : record.files)
        out += file.name + "=" + std::to_string(file.size) + ";";
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += name + ";";
    return out;
}

TEST(RunRecord, ReadsUnfinishedProgramsListedFilesAndDamage) {
    const std::string audsheet =
        "start,AUDSHEET\r\nfile,CHKLST0.PFM,120\r\nfile,AUDSHEET.PDT,900\r\nend,AUDSHEET\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        const char* unfinished;
        const char* files;
        int damaged_line;
    };
    const Case cases[] = {
        {"a whole run", audsheet + "start,TVNDAT\r\nend,TVNDAT\r\n", "",
         "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"LF line ends", "start,TVNCAL\nfile,CTRAIAL0.PDT,5\nend,TVNCAL\n", "", "CTRAIAL0.PDT=5;",
         0},
        {"killed after its start", audsheet + "start,SOLPRT\r\nfile,JD000JKN.PDT,77\r\n", "SOLPRT;",
         "CHKLST0.PFM=120;AUDSHEET.PDT=900;JD000JKN.PDT=77;", 0},
        {"stopped, then the next program run by hand",
         audsheet + "start,TVNDAT\r\nstart,TVNCAL\r\nend,TVNCAL\r\n", "TVNDAT;",
         "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"a file written again keeps its place at its last size",
         audsheet + "start,AUDSHEET\r\nfile,AUDSHEET.PDT,901\r\nend,AUDSHEET\r\n", "",
         "CHKLST0.PFM=120;AUDSHEET.PDT=901;", 0},
        {"empty", "", "", "", 1},
        {"last line cut", audsheet + "start,TVN", "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 5},
        {"an end of another program", "start,TVNDAT\r\nend,TVNWAV\r\n", "", "", 2},
        {"an end without a start", "end,TVNDAT\r\n", "", "", 1},
        {"a file outside any program", audsheet + "file,JD102DAT.PDT,10\r\n", "",
         "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 5},
        {"a work file", "start,TVNDAT\r\nfile,GAIRYOK.DAT,10\r\n", "", "", 2},
        {"a file outside the folder", "start,TVNDAT\r\nfile,../OTHER/A.PDT,10\r\n", "", "", 2},
        {"a size no number", "start,TVNCAL\r\nfile,CTRAIAL0.PDT,1x\r\n", "", "", 2},
        {"a negative size", "start,TVNCAL\r\nfile,CTRAIAL0.PDT,-1\r\n", "", "", 2},
        {"a field too many", "start,TVNCAL,1\r\n", "", "", 1},
        {"an unknown key", "start,TVNCAL\r\nbegin,TVNPRN\r\n", "", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunRecord record = parse_run_record(c.bytes);
        EXPECT_EQ(record.damaged_line, c.damaged_line);
        if (c.damaged_line != 0) continue;
        EXPECT_EQ(joined(record.unfinished), c.unfinished);
        EXPECT_EQ(files_of(record), c.files);
    }
    // What the writers write reads back.
    const RunRecord written = parse_run_record(record_mark_line(kRecordStartKey, "TVNPRN") +
                                               record_file_line("MOMNT_Z0.PZK", 4321) +
                                               record_mark_line(kRecordEndKey, "TVNPRN"));
    EXPECT_EQ(written.damaged_line, 0);
    EXPECT_TRUE(written.unfinished.empty());
    EXPECT_EQ(files_of(written), "MOMNT_Z0.PZK=4321;");
}

} // namespace
} // namespace wtn
