// The run record as the viewer reads it: which programs did not finish,
// which files were listed at what size, and where a record is damaged.
#include "run_record_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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

std::string joined_stopped(const RunRecord& record) {
    return joined(record.stopped);
}

TEST(RunRecord, ReadsUnfinishedAndStoppedProgramsListedFilesAndDamage) {
    const std::string audsheet = "start,AUDSHEET\r\nfile,CHKLST0.PFM,120,00000000000000ff\r\nfile,"
                                 "AUDSHEET.PDT,900,00000000000000ff\r\nend,AUDSHEET\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        const char* unfinished;
        const char* stopped;
        const char* files;
        int damaged_line;
    };
    const Case cases[] = {
        {"a whole run", closed_record(audsheet + "start,TVNDAT\r\nend,TVNDAT\r\n"), "", "",
         "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"LF line ends",
         "start,TVNCAL\nfile,CTRAIAL0.PDT,5,00000000000000ff\nend,TVNCAL\nlines,3\n", "", "",
         "CTRAIAL0.PDT=5;", 0},
        {"killed after its start",
         closed_record(audsheet + "start,SOLPRT\r\nfile,JD000JKN.PDT,77,00000000000000ff\r\n"),
         "SOLPRT;", "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;JD000JKN.PDT=77;", 0},
        {"killed, then the next program run by hand",
         closed_record(audsheet + "start,TVNDAT\r\nstart,TVNCAL\r\nend,TVNCAL\r\n"), "TVNDAT;", "",
         "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"stopped with its message: what it wrote is left out",
         closed_record(audsheet +
                       "start,TVNCAL\r\nfile,CTRAIAL0.PDT,50,00000000000000ff\r\nstop,TVNCAL\r\n"),
         "", "TVNCAL;", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"a file a stopped program wrote again is left out",
         closed_record(
             audsheet +
             "start,AUDSHEET\r\nfile,AUDSHEET.PDT,901,00000000000000ff\r\nstop,AUDSHEET\r\n"),
         "", "AUDSHEET;", "CHKLST0.PFM=120;", 0},
        {"a file written again keeps its place at its last size",
         closed_record(
             audsheet +
             "start,AUDSHEET\r\nfile,AUDSHEET.PDT,901,00000000000000ff\r\nend,AUDSHEET\r\n"),
         "", "", "CHKLST0.PFM=120;AUDSHEET.PDT=901;", 0},
        {"empty", "", "", "", "", 1},
        {"last line cut", audsheet + "start,TVN", "", "", "", 5},
        {"cut just after a program's end", audsheet, "", "", "", 5},
        {"cut in its closing line", closed_record(audsheet).substr(0, audsheet.size() + 5), "", "",
         "", 5},
        {"a line lost", closed_record(audsheet).erase(audsheet.find("file,AUDSHEET"), 40), "", "",
         "", 4},
        {"a line after the closing line", closed_record(audsheet) + "start,TVNDAT\r\n", "", "", "",
         5},
        {"a closing line counting more", audsheet + "lines,5\r\n", "", "", "", 5},
        {"an end of another program", closed_record("start,TVNDAT\r\nend,TVNWAV\r\n"), "", "", "",
         2},
        {"a stop of another program", closed_record("start,TVNDAT\r\nstop,TVNWAV\r\n"), "", "", "",
         2},
        {"an end without a start", closed_record("end,TVNDAT\r\n"), "", "", "", 1},
        {"a file outside any program",
         closed_record(audsheet + "file,JD102DAT.PDT,10,00000000000000ff\r\n"), "", "", "", 5},
        {"a work file", closed_record("start,TVNDAT\r\nfile,GAIRYOK.DAT,10,00000000000000ff\r\n"),
         "TVNDAT;", "", "GAIRYOK.DAT=10;", 0},
        {"files of earlier runs and the input",
         closed_record("earlier,JD000JKN.PDT\r\nearlier,NEIRE.PRN\r\n" + audsheet.substr(0, 16) +
                       "input,CAL_FILE.DAT,2048,0123456789abcdef\r\n" + audsheet.substr(16)),
         "", "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"a file without its sum (an older record)",
         closed_record("start,TVNCAL\r\nfile,CTRAIAL0.PDT,10\r\n"), "", "", "", 2},
        {"a sum one digit short",
         closed_record("start,TVNCAL\r\nfile,CTRAIAL0.PDT,10,00000000000000f\r\n"), "", "", "", 2},
        {"a sum in capitals",
         closed_record("start,TVNCAL\r\nfile,CTRAIAL0.PDT,10,00000000000000FF\r\n"), "", "", "", 2},
        {"an input outside any program",
         closed_record("input,CAL_FILE.DAT,10,00000000000000ff\r\n"), "", "", "", 1},
        {"an earlier file after a start", closed_record(audsheet + "earlier,NEIRE.PRN\r\n"), "", "",
         "", 5},
        {"a file outside the folder",
         closed_record("start,TVNDAT\r\nfile,../OTHER/A.PDT,10,00000000000000ff\r\n"), "", "", "",
         2},
        {"a size no number",
         closed_record("start,TVNCAL\r\nfile,CTRAIAL0.PDT,1x,00000000000000ff\r\n"), "", "", "", 2},
        {"a negative size",
         closed_record("start,TVNCAL\r\nfile,CTRAIAL0.PDT,-1,00000000000000ff\r\n"), "", "", "", 2},
        {"a field too many", closed_record("start,TVNCAL,1\r\n"), "", "", "", 1},
        {"an unknown key", closed_record("start,TVNCAL\r\nbegin,TVNPRN\r\n"), "", "", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunRecord record = parse_run_record(c.bytes);
        EXPECT_EQ(record.damaged_line, c.damaged_line);
        if (c.damaged_line != 0) continue;
        EXPECT_EQ(joined(record.unfinished), c.unfinished);
        EXPECT_EQ(joined_stopped(record), c.stopped);
        EXPECT_EQ(files_of(record), c.files);
    }
    // What the writers write reads back.
    const std::string drawing(4321, 'L');
    const std::string input = "swdat,1,1\r\n";
    const RunRecord written =
        parse_run_record(closed_record(record_mark_line(kRecordEarlierKey, "NEIRE.PRN") +
                                       record_mark_line(kRecordStartKey, "TVNPRN") +
                                       record_file_line(kRecordInputKey, "CAL_FILE.DAT", input) +
                                       record_file_line(kRecordFileKey, "MOMNT_Z0.PZK", drawing) +
                                       record_mark_line(kRecordEndKey, "TVNPRN")));
    EXPECT_EQ(written.damaged_line, 0);
    EXPECT_TRUE(written.unfinished.empty());
    EXPECT_EQ(files_of(written), "MOMNT_Z0.PZK=4321;");
    EXPECT_EQ(joined(written.earlier), "NEIRE.PRN;");
    EXPECT_EQ(written.starts, 1);
    ASSERT_EQ(written.files.size(), 1u);
    EXPECT_TRUE(matches_record(written.files[0], drawing));
    ASSERT_EQ(written.inputs.size(), 1u);
    EXPECT_TRUE(matches_record(written.inputs[0], input));
    EXPECT_FALSE(matches_record(written.inputs[0], "swdat,1,2\r\n"));
}

// Any one bit of a file flipped changes its sum, wherever the bit is; so
// does a byte changed in a long file, or two bytes swapped.
TEST(RunRecord, EveryOneBitChangeChangesTheSum) {
    const std::string page = "JD102DAT\r\n  26   1   5  10  30   0        BERTH-1\r\n01  3.50\r\n";
    const std::uint64_t sum = content_sum(page);
    for (std::size_t at = 0; at < page.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = page;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            EXPECT_NE(content_sum(flipped), sum) << "byte " << at << " bit " << bit;
        }
    }
    std::string swapped = page;
    const std::size_t year = swapped.find("26");
    std::swap(swapped[year], swapped[year + 1]);
    EXPECT_NE(content_sum(swapped), sum);
    EXPECT_NE(content_sum(std::string(100000, '0')), content_sum(std::string(99999, '0') + "1"));
}

// The writers extend a record only when it is closed and its count holds,
// so a record that lost a line or its end is never made whole again.
TEST(RunRecord, OnlyAClosedRecordWhoseCountHoldsIsExtended) {
    const std::string lines =
        "start,AUDSHEET\r\nfile,AUDSHEET.PDT,900,00000000000000ff\r\nend,AUDSHEET\r\n";
    EXPECT_EQ(closed_record(lines), lines + "lines,3\r\n");
    EXPECT_EQ(closed_record_length(closed_record(lines)), lines.size());
    EXPECT_EQ(closed_record_length(closed_record("")), 0u);
    std::string lost = closed_record(lines);
    lost.erase(lines.find("file,"), lines.find("end,") - lines.find("file,"));
    for (const std::string& bytes :
         {lines, closed_record(lines).substr(0, lines.size() + 6), lost, std::string(),
          closed_record(lines) + "end,AUDSHEET\r\n", lines + "lines,x\r\n"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(closed_record_length(bytes));
    }
}

} // namespace
} // namespace wtn
