// The run record as the viewer reads it: which programs did not finish,
// which files were listed at what size, and where a record is damaged.
#include "run_record_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace wtn {
namespace {

// Renders the file list as "name=size;" for each entry in record order, so one string comparison
// checks names, sizes and order together; an empty list gives "".
std::string files_of(const RunRecord& record) {
    std::string out;
    for (const RecordedFile& file : record.files)
        out += file.name + "=" + std::to_string(file.size) + ";";
    return out;
}

// Puts a ";" after each name, e.g. {"A", "B"} gives "A;B;". An empty vector gives "", which is
// what a case with no programs expects.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += name + ";";
    return out;
}

std::string joined_stopped(const RunRecord& record) {
    return joined(record.stopped);
}

// The record's first line: the run's identity.
const std::string kRun = "run,0123456789abcdef\r\n";

// Each case builds a record from raw lines and states what the parser must report. The damaged
// line counts from 1, and 0 means the record is whole. In audsheet the lines are run (1), start
// (2), two files (3, 4) and end (5), so a fault at the closing position reports 6.
TEST(RunRecord, ReadsUnfinishedAndStoppedProgramsListedFilesAndDamage) {
    const std::string audsheet =
        kRun + "start,AUDSHEET,-\r\nfile,CHKLST0.PFM,120,00000000000000ff\r\nfile,"
               "AUDSHEET.PDT,900,00000000000000ff\r\nend,AUDSHEET\r\n";
    const std::string tvndat = kRun + "start,TVNDAT,completed\r\n";
    const std::string tvncal = kRun + "start,TVNCAL,completed\r\n";
    // unfinished, stopped and files hold the strings the helpers above produce, e.g. "SOLPRT;" or
    // "CHKLST0.PFM=120;".
    struct Case {
        const char* what;
        std::string bytes;
        const char* unfinished;
        const char* stopped;
        const char* files;
        int damaged_line;
    };
    const Case cases[] = {
        {"a whole run", closed_record(audsheet + "start,TVNDAT,completed\r\nend,TVNDAT\r\n"), "",
         "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"killed after its start",
         closed_record(audsheet +
                       "start,SOLPRT,completed\r\nfile,JD000JKN.PDT,77,00000000000000ff\r\n"),
         "SOLPRT;", "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;JD000JKN.PDT=77;", 0},
        {"killed, then the next program run by hand",
         closed_record(audsheet +
                       "start,TVNDAT,completed\r\nstart,TVNCAL,completed\r\nend,TVNCAL\r\n"),
         "TVNDAT;", "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"stopped with its message: what it wrote is left out",
         closed_record(
             audsheet +
             "start,TVNCAL,-\r\nfile,CTRAIAL0.PDT,50,00000000000000ff\r\nstop,TVNCAL\r\n"),
         "", "TVNCAL;", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"a file a stopped program wrote again is left out",
         closed_record(
             audsheet +
             "start,AUDSHEET,-\r\nfile,AUDSHEET.PDT,901,00000000000000ff\r\nstop,AUDSHEET\r\n"),
         "", "AUDSHEET;", "CHKLST0.PFM=120;", 0},
        {"a file written again keeps its place at its last size",
         closed_record(
             audsheet +
             "start,AUDSHEET,-\r\nfile,AUDSHEET.PDT,901,00000000000000ff\r\nend,AUDSHEET\r\n"),
         "", "", "CHKLST0.PFM=120;AUDSHEET.PDT=901;", 0},
        {"empty", "", "", "", "", 1},
        {"last line cut", audsheet + "start,TVN", "", "", "", 6},
        {"cut just after a program's end", audsheet, "", "", "", 6},
        {"cut in its closing line", closed_record(audsheet).substr(0, audsheet.size() + 5), "", "",
         "", 6},
        {"a line lost", closed_record(audsheet).erase(audsheet.find("file,AUDSHEET"), 40), "", "",
         "", 5},
        {"a line after the closing line", closed_record(audsheet) + "start,TVNDAT,completed\r\n",
         "", "", "", 6},
        {"a closing line counting more",
         closed_record(audsheet + "end,AUDSHEET\r\n").erase(audsheet.size(), 14), "", "", "", 6},
        {"LF line ends: other bytes than those summed",
         [] {
             std::string lf = closed_record(kRun + "start,TVNCAL,-\r\nend,TVNCAL\r\n");
             // Each pass erases one CR and searches again from the start, until none remain.
             for (std::size_t at; (at = lf.find('\r')) != std::string::npos;)
                 lf.erase(at, 1);
             return lf;
         }(),
         "", "", "", 4},
        {"a listed name turned into another listed name",
         [&] {
             std::string renamed = closed_record(audsheet);
             renamed[renamed.find("CHKLST0")] = 'X';
             return renamed;
         }(),
         "", "", "", 6},
        {"a control byte in a listed name",
         [&] {
             std::string renamed = closed_record(audsheet);
             // A 0x01 byte inside the name makes the file line itself invalid, so the damage is
             // reported at that line (3) rather than at the closing line.
             renamed[renamed.find("CHKLST0") + 3] = '\x01';
             return renamed;
         }(),
         "", "", "", 3},
        {"an older record: no run line, a start without its stage",
         "start,TVNCAL\r\nend,TVNCAL\r\nlines,2\r\n", "", "", "", 1},
        {"a closing line without its sum", audsheet + "lines,5\r\n", "", "", "", 6},
        {"a second run line", closed_record(tvndat + kRun), "", "", "", 3},
        {"a run line not first", closed_record("start,TVNDAT,-\r\n" + kRun), "", "", "", 1},
        {"a run identity short of a digit", closed_record("run,0123456789abcde\r\n"), "", "", "",
         1},
        {"a start of an unknown stage", closed_record(kRun + "start,TVNDAT,1\r\n"), "", "", "", 2},
        {"a start without its stage", closed_record(kRun + "start,TVNDAT\r\n"), "", "", "", 2},
        {"an end of another program", closed_record(tvndat + "end,TVNWAV\r\n"), "", "", "", 3},
        {"a stop of another program", closed_record(tvndat + "stop,TVNWAV\r\n"), "", "", "", 3},
        {"an end without a start", closed_record(kRun + "end,TVNDAT\r\n"), "", "", "", 2},
        {"a file outside any program",
         closed_record(audsheet + "file,JD102DAT.PDT,10,00000000000000ff\r\n"), "", "", "", 6},
        {"a work file", closed_record(tvndat + "file,GAIRYOK.DAT,10,00000000000000ff\r\n"),
         "TVNDAT;", "", "GAIRYOK.DAT=10;", 0},
        {"files of earlier runs, the inputs and the studies",
         closed_record(kRun + "earlier,JD000JKN.PDT\r\nearlier,NEIRE.PRN\r\n" +
                       audsheet.substr(kRun.size(), 18) +
                       "input,CAL_FILE.DAT,2048,0123456789abcdef\r\n"
                       "input,TVNCSTM.DAT,20,0123456789abcdef\r\nstudies,3\r\n" +
                       audsheet.substr(kRun.size() + 18)),
         "", "", "CHKLST0.PFM=120;AUDSHEET.PDT=900;", 0},
        {"an input listed twice",
         closed_record(tvndat + "input,TVNCSTM.DAT,20,0123456789abcdef\r\n"
                                "input,TVNCSTM.DAT,20,0123456789abcdef\r\n"),
         "", "", "", 4},
        {"the studies listed twice", closed_record(tvndat + "studies,1\r\nstudies,1\r\n"), "", "",
         "", 4},
        {"studies no switch value", closed_record(tvndat + "studies,4\r\n"), "", "", "", 3},
        {"a file without its sum (an older record)",
         closed_record(tvncal + "file,CTRAIAL0.PDT,10\r\n"), "", "", "", 3},
        {"a sum one digit short",
         closed_record(tvncal + "file,CTRAIAL0.PDT,10,00000000000000f\r\n"), "", "", "", 3},
        {"a sum in capitals", closed_record(tvncal + "file,CTRAIAL0.PDT,10,00000000000000FF\r\n"),
         "", "", "", 3},
        {"an input outside any program",
         closed_record(kRun + "input,CAL_FILE.DAT,10,00000000000000ff\r\n"), "", "", "", 2},
        {"an earlier file after a start", closed_record(audsheet + "earlier,NEIRE.PRN\r\n"), "", "",
         "", 6},
        {"a file outside the folder",
         closed_record(tvndat + "file,../OTHER/A.PDT,10,00000000000000ff\r\n"), "", "", "", 3},
        {"a size no number", closed_record(tvncal + "file,CTRAIAL0.PDT,1x,00000000000000ff\r\n"),
         "", "", "", 3},
        {"a negative size", closed_record(tvncal + "file,CTRAIAL0.PDT,-1,00000000000000ff\r\n"), "",
         "", "", 3},
        {"a field too many", closed_record(kRun + "start,TVNCAL,-,1\r\n"), "", "", "", 2},
        {"an unknown key", closed_record(tvncal + "begin,TVNPRN\r\n"), "", "", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunRecord record = parse_run_record(c.bytes);
        EXPECT_EQ(record.damaged_line, c.damaged_line);
        // For a damaged record only the line number is checked; its program and file lists are not
        // compared.
        if (c.damaged_line != 0) continue;
        EXPECT_EQ(joined(record.unfinished), c.unfinished);
        EXPECT_EQ(joined_stopped(record), c.stopped);
        EXPECT_EQ(files_of(record), c.files);
    }
    // What the writers write reads back.
    const std::string drawing(4321, 'L');
    const std::string input = "swdat,1,1\r\n";
    // Built only from the writer functions, in the order the parser accepts: run, earlier files, a
    // start, then input, studies and file lines inside the program, and its end. Each listed size
    // and sum comes from the content passed in.
    const RunRecord written =
        parse_run_record(closed_record(record_mark_line(kRecordRunKey, "fedcba9876543210") +
                                       record_mark_line(kRecordEarlierKey, "NEIRE.PRN") +
                                       record_start_line("TVNPRN", RunStage::construction) +
                                       record_file_line(kRecordInputKey, "CAL_FILE.DAT", input) +
                                       record_mark_line(kRecordStudiesKey, "2") +
                                       record_file_line(kRecordFileKey, "MOMNT_Z0.PZK", drawing) +
                                       record_mark_line(kRecordEndKey, "TVNPRN")));
    EXPECT_EQ(written.damaged_line, 0);
    EXPECT_EQ(written.run_id, "fedcba9876543210");
    EXPECT_TRUE(written.unfinished.empty());
    // Only the "file" line lands in files, and 4321 is the drawing's byte length; the input is
    // kept apart in inputs.
    EXPECT_EQ(files_of(written), "MOMNT_Z0.PZK=4321;");
    EXPECT_EQ(joined(written.earlier), "NEIRE.PRN;");
    EXPECT_EQ(written.starts, 1);
    EXPECT_EQ(written.studies, 2);
    ASSERT_EQ(written.files.size(), 1u);
    // A listed file and an ended program both carry the stage given on their start line.
    EXPECT_EQ(written.files[0].stage, RunStage::construction);
    ASSERT_EQ(written.ended.size(), 1u);
    EXPECT_EQ(written.ended[0].program, "TVNPRN");
    EXPECT_EQ(written.ended[0].stage, RunStage::construction);
    // matches_record compares a listed entry with content; changing one byte of the input ("1" to
    // "2") makes it fail.
    EXPECT_TRUE(matches_record(written.files[0], drawing));
    ASSERT_EQ(written.inputs.size(), 1u);
    EXPECT_TRUE(matches_record(written.inputs[0], input));
    EXPECT_FALSE(matches_record(written.inputs[0], "swdat,1,2\r\n"));
}

// One byte of a whole record changed anywhere, to any other byte, leaves it
// damaged: its closing line sums every byte before it, and the closing line
// itself is read as digits.
TEST(RunRecord, EveryOneByteChangeDamagesTheRecord) {
    const std::string record =
        closed_record(kRun + "start,AUDSHEET,-\r\nfile,JD102DAT.PDT,10,00000000000000ff\r\n"
                             "file,JD202DAT.PDT,10,00000000000000ff\r\nend,AUDSHEET\r\n");
    // The unchanged record must be whole; otherwise every change below would count as damage
    // trivially.
    ASSERT_EQ(parse_run_record(record).damaged_line, 0);
    int whole = 0;
    // Tries all 255 other values at every byte position, including the closing line's count and
    // sum digits.
    for (std::size_t at = 0; at < record.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            if (static_cast<char>(value) == record[at]) continue;
            std::string changed = record;
            changed[at] = static_cast<char>(value);
            // A change passes only if both the parser and closed_record_length refuse it. A change
            // that either one accepts is counted.
            if (parse_run_record(changed).damaged_line == 0 || closed_record_length(changed))
                ++whole;
        }
    }
    EXPECT_EQ(whole, 0);
}

// Any one bit of a file flipped changes its sum, wherever the bit is; so
// does a byte changed in a long file, or two bytes swapped.
TEST(RunRecord, EveryOneBitChangeChangesTheSum) {
    const std::string page = "JD102DAT\r\n  26   1   5  10  30   0        BERTH-1\r\n01  3.50\r\n";
    const std::uint64_t sum = content_sum(page);
    // Flips each of the 8 bits of every byte in turn; each flipped copy must sum differently from
    // the original.
    for (std::size_t at = 0; at < page.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = page;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            EXPECT_NE(content_sum(flipped), sum) << "byte " << at << " bit " << bit;
        }
    }
    std::string swapped = page;
    const std::size_t year = swapped.find("26");
    // "26" becomes "62": the same bytes in another order, so the sum must depend on byte order.
    std::swap(swapped[year], swapped[year + 1]);
    EXPECT_NE(content_sum(swapped), sum);
    // Two 100000-byte strings that differ only in their last byte: a change at the far end of a
    // long file must still show.
    EXPECT_NE(content_sum(std::string(100000, '0')), content_sum(std::string(99999, '0') + "1"));
}

// The writers extend a record only when it is closed and its count and sum
// hold, so a record that lost a line or its end is never made whole again.
TEST(RunRecord, OnlyAClosedRecordWhoseCountHoldsIsExtended) {
    const std::string lines =
        "start,AUDSHEET,-\r\nfile,AUDSHEET.PDT,900,00000000000000ff\r\nend,AUDSHEET\r\n";
    // Room for 16 hex digits plus the terminating NUL.
    char sum[17];
    // %016llx writes the sum as exactly 16 lowercase hex digits, zero-padded, which is the form
    // the parser requires of sums.
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(content_sum(lines)));
    // The closing line holds the count of lines before it (3 here) and the sum of all the bytes
    // before it.
    EXPECT_EQ(closed_record(lines), lines + "lines,3," + sum + "\r\n");
    // The length is the byte count before the closing line, where a writer appends. An empty
    // closed record gives 0.
    EXPECT_EQ(closed_record_length(closed_record(lines)), lines.size());
    EXPECT_EQ(closed_record_length(closed_record("")), 0u);
    std::string lost = closed_record(lines);
    // Removes the whole file line. Offsets taken in lines still hold in the closed copy because it
    // begins with lines. The closing line then counts 3 lines where 2 remain.
    lost.erase(lines.find("file,"), lines.find("end,") - lines.find("file,"));
    // In order: never closed, cut just after "lines,", a line lost, empty, a line after the
    // closing line, and a closing line without a valid count or sum.
    for (const std::string& bytes :
         {lines, closed_record(lines).substr(0, lines.size() + 6), lost, std::string(),
          closed_record(lines) + "end,AUDSHEET\r\n", lines + "lines,x\r\n"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(closed_record_length(bytes));
    }
}

} // namespace
} // namespace wtn
