// AUDSHEET as the run chain starts it, in a prepared program folder: the
// golden check list with its generated templates and index page, the run
// stamp in CAL_FILE.INF, the stamp carried to a later program's pages, and
// the conditions that stop the run.
#include "cp932_codec.h"
#include "golden_run.h"
#include "wall_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wtn::test {
namespace {

using Lines = std::vector<std::string>;
using Stamp = std::array<int, 6>; // year (two digits), month, day, hour, minute, second

// Reads the wall clock in local time as a Stamp, its six fields in the order CAL_FILE.INF keeps
// them. std::array compares field by field, year first, so EXPECT_LE orders two stamps as times
// within one century, to the second.
Stamp clock_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from zero, hence the % 100 and the + 1: tm_year 125 with
    // tm_mon 0 gives year 25, month 1.
    return {local.tm_year % 100, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,       local.tm_min,     local.tm_sec};
}

// Takes the six numbers from the third to eighth lines of the run information. at() throws when
// fewer than eight lines exist, and stoi throws on a line that holds no number, so a short or
// garbled file fails the test instead of yielding a stamp.
Stamp stamp_of(const Lines& info) {
    Stamp stamp{};
    for (std::size_t i = 0; i < stamp.size(); ++i)
        stamp[i] = std::stoi(info.at(i + 2));
    return stamp;
}

// Every line ends in CR LF, the last included, so an expected file compares byte for byte with
// what folder.read returns.
std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The two files every golden case starts from: the calculation input and the run information as
// the front end leaves it.
void prepare_golden(const ProgramFolder& folder) {
    folder.write("CAL_FILE.DAT", golden_input());
    folder.write("CAL_FILE.INF", front_end_run_info());
}

TEST(AudsheetRun, GoldenListWithOneTemplatePerBlockAndTheStampedIndex) {
    ProgramFolder folder;
    prepare_golden(folder);
    const ChildResult run = run_audsheet(folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const Lines golden = golden_list_lines();
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(folder.read("CHKLIST.TMP"), joined(golden));

    // The golden list cut at its markers.
    std::vector<Lines> blocks;
    // A line starting with '@' opens a new block and is itself dropped. Any other line goes into
    // the latest block, so the golden list must open with a marker for back() to have a block.
    for (const std::string& line : golden) {
        if (line.rfind('@', 0) == 0)
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    // Fourteen blocks, so the templates checked are CHKLST0.PFM to CHKLST13.PFM.
    ASSERT_EQ(blocks.size(), 14u);
    Lines counts;
    Lines index = {"入力データチェックリスト"}; // code page 932 here
    const Lines info = file_lines(folder, "CAL_FILE.INF");
    ASSERT_EQ(info.size(), 8u);
    std::string header;
    // Each stamp field is printed as "%4d", making a 24-character header. For example,
    // {25,1,2,3,4,5} gives "  25   1   2   3   4   5", followed by eight spaces and kDataName.
    for (const int value : stamp_of(info)) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "%4d", value);
        header += cell;
    }
    index.push_back(header + "        " + kDataName);
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const std::string name = "CHKLST" + std::to_string(k) + ".PFM";
        counts.push_back(std::to_string(blocks[k].size()));
        // A template holds its own name, its row count, then the block's rows; CHKCNT.TMP gets the
        // counts alone, one per line in block order.
        Lines pfm = {name, std::to_string(blocks[k].size())};
        pfm.insert(pfm.end(), blocks[k].begin(), blocks[k].end());
        EXPECT_EQ(folder.read(name), joined(pfm)) << name;
        // The index page holds the title, the stamped header, then one "$0  " line per template in
        // block order.
        index.push_back("$0  " + name);
    }
    EXPECT_EQ(folder.read("CHKCNT.TMP"), joined(counts));
    EXPECT_EQ(folder.read("AUDSHEET.PDT"), joined(index));
}

TEST(AudsheetRun, StampsTheFrontEndsRunInfoAndKeepsNameAndTitle) {
    ProgramFolder folder;
    prepare_golden(folder);
    const Lines before = file_lines(folder, "CAL_FILE.INF");
    // Clock readings taken just before and after the run bracket the stamp AUDSHEET writes. Both
    // have one-second resolution, so a stamp equal to either end passes.
    const Stamp earliest = clock_now();
    const ChildResult run = run_audsheet(folder);
    const Stamp latest = clock_now();
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Lines after = file_lines(folder, "CAL_FILE.INF");
    ASSERT_EQ(after.size(), 8u);
    // The run rewrites only the stamp; the name and title lines must come through unchanged.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    const Stamp stamp = stamp_of(after);
    EXPECT_LE(earliest, stamp);
    EXPECT_LE(stamp, latest);
}

TEST(AudsheetRun, WithoutRunInfoWritesANewOneWithTheStamp) {
    ProgramFolder folder;
    folder.write("CAL_FILE.DAT", golden_input());
    const Stamp earliest = clock_now();
    const ChildResult run = run_audsheet(folder);
    const Stamp latest = clock_now();
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Lines after = file_lines(folder, "CAL_FILE.INF");
    ASSERT_EQ(after.size(), 8u);
    // With no run information present, the run creates all eight lines, leaving name and title
    // empty.
    EXPECT_EQ(after[0], "");
    EXPECT_EQ(after[1], "");
    EXPECT_LE(earliest, stamp_of(after));
    EXPECT_LE(stamp_of(after), latest);
}

// The later programs of the run print AUDSHEET's stamp: the trial-result
// pages of the stability calculation carry the check list's header line.
TEST(AudsheetRun, LaterPagesOfTheRunCarryItsHeaderLine) {
    ProgramFolder folder;
    folder.write("CAL_FILE.DAT", input_file_text(WallSection{}));
    folder.write("TVNCSTM.DAT", customisation_text());
    folder.write("CAL_FILE.INF", front_end_run_info());
    // The programs run in order in one folder, and any nonzero exit stops the test. The second
    // line of TVNCAL's trial pages must then equal the check list's stamped header line.
    for (const char* program : {"AUDSHEET", "TVNDAT", "TVNCAL"}) {
        const ChildResult run = run_batch_in(folder, program);
        ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
    const Lines list = file_lines(folder, "AUDSHEET.PDT");
    const Lines trials = file_lines(folder, "CTRAIAL0.PDT");
    ASSERT_GE(list.size(), 2u);
    ASSERT_GE(trials.size(), 2u);
    EXPECT_EQ(trials[1], list[1]);
}

// One stop condition. prepare alters a golden folder; message is CP932 text, converted before it
// is searched for; stamped tells whether CAL_FILE.INF was restamped before the stop.
struct StopCase {
    const char* name;
    std::function<void(const ProgramFolder&)> prepare; // after the golden files
    const char* message;                               // part of the box text
    bool stamped;                                      // CAL_FILE.INF rewritten before the stop
};

TEST(AudsheetRun, StopsWithAMessageAndWritesNoIndexPage) {
    const StopCase cases[] = {
        {"no customisation file",
         [](const ProgramFolder& f) { std::filesystem::remove(f.file("TVNCSTM.DAT")); },
         "(ERROR)-カスタマイズ用ファイル(TVNCSTM.DAT)がオープンできません.", false},
        {"no calculation input",
         [](const ProgramFolder& f) { std::filesystem::remove(f.file("CAL_FILE.DAT")); },
         "(ERROR)-データファイルが選択されていません.", false},
        {"a selected catalogue id in no catalogue",
         [](const ProgramFolder& f) {
             f.write("CAL_FILE.DAT", golden_input(3, "tyait, 21 , 99 \r\n"));
         },
         "(ERROR)-矢板データファイルに選択された矢板(番号 99)がありません.", true},
        {"a steel catalogue missing",
         [](const ProgramFolder& f) { std::filesystem::remove(f.file("YAITA.D03")); },
         "矢板データファイル(YAITA.D03)がオープンできません.", true},
        {"a user PC pile without the user's PC catalogue",
         [](const ProgramFolder& f) {
             f.write("CAL_FILE.DAT", golden_input(7, "apdyt, 3 \r\n"));
             std::filesystem::remove(f.file("PCYAITA.APD"));
         },
         "追加矢板ファイルがオープンできません.", true},
        {"a folder in place of the list file",
         [](const ProgramFolder& f) { std::filesystem::create_directory(f.file("CHKLIST.TMP")); },
         "印字用ファイル(CHKLIST.TMP)がオープンできません.", true},
        {"a folder in place of the run information",
         [](const ProgramFolder& f) {
             std::filesystem::remove(f.file("CAL_FILE.INF"));
             std::filesystem::create_directory(f.file("CAL_FILE.INF"));
         },
         "(ERROR)-ファイル(CAL_FILE.INF)が作成できません.", false},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        prepare_golden(folder);
        c.prepare(folder);
        // Whether CAL_FILE.INF is a regular file picks the check. A directory in its place must
        // still be one, a stamped case must carry kDataName and a nonzero stamp, and any other
        // case must leave its bytes as they were.
        const bool info_is_file = std::filesystem::is_regular_file(folder.file("CAL_FILE.INF"));
        const std::string before = info_is_file ? folder.read("CAL_FILE.INF") : "";
        const ChildResult run = run_audsheet(folder);
        EXPECT_EQ(run.exit_code, 1);
        // The expected text is "エラー: " plus the case's message, built in CP932 and converted to
        // UTF-8 before it is looked for in run.err.
        EXPECT_NE(run.err.find(cp932_to_utf8(std::string("エラー: ") + c.message)),
                  std::string::npos)
            << run.err;
        // No stop, whatever its cause, may leave an index page behind.
        EXPECT_FALSE(folder.exists("AUDSHEET.PDT"));
        if (!info_is_file) {
            EXPECT_TRUE(std::filesystem::is_directory(folder.file("CAL_FILE.INF")));
        } else if (c.stamped) {
            const Lines after = file_lines(folder, "CAL_FILE.INF");
            ASSERT_EQ(after.size(), 8u);
            EXPECT_EQ(after[0], kDataName);
            EXPECT_NE(stamp_of(after), (Stamp{0, 0, 0, 0, 0, 0}));
        } else {
            EXPECT_EQ(folder.read("CAL_FILE.INF"), before);
        }
    }
}

} // namespace
} // namespace wtn::test
