#include "child_process.h"
#include "message_box.h"
#include "program_folder.h"
#include "run_record_file.h"

#include <gtest/gtest.h>

namespace wtn {
namespace {

using test::ChildResult;
using test::ChildRun;
using test::ProgramFolder;

ChildResult run_probe(const ProgramFolder& folder, const std::string& action, bool pipe,
                      const std::string& stdin_text = "",
                      std::map<std::string, std::string> env = {}, const std::string& value = "") {
    ChildRun run;
    run.program = FRAME_PROBE;
    run.args = {action};
    if (!value.empty()) run.args.push_back(value);
    run.work_dir = folder.path();
    run.env = std::move(env);
    run.env["WTN_UI_PIPE"] = std::string(pipe ? "1" : "0");
    if (!run.env.count("WTN_ANSWER")) run.unset_env = {"WTN_ANSWER"};
    run.stdin_text = stdin_text;
    return test::run_child(run);
}

TEST(BatchFrame, DriverThatReturnsExitsZeroWithItsFilesWritten) {
    ProgramFolder folder(false);
    ChildResult r = run_probe(folder, "", false);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(folder.read("probe.txt"), "started\r\ndone\r\n");
    EXPECT_EQ(r.err, "");
}

TEST(BatchFrame, ErrorBoxGoesToStandardErrorWithoutTheFrontEnd) {
    ProgramFolder folder(false);
    ChildResult r = run_probe(folder, "error", false);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "エラー: (ERROR)-カスタマイズ用ファイル(TVNCSTM.DAT)がオープンできません.\n");
    // The file the stop cut short is removed on the way out, not left as a result.
    EXPECT_FALSE(folder.exists("probe.txt"));
    EXPECT_FALSE(folder.exists("probe.txt.TMP~"));
}

// The run record holds the program's start before its driver runs, its end
// only when the driver returned and its stop after its message (its own, a
// No, or the frame's for an unexpected failure); a program killed leaves its
// start alone. Each line is added with the closing line counted and summed
// anew. A record that is not whole refuses the program, which leaves it as
// it is; without a record (no run began here) the program writes none,
// unless the check list of a run is there: its record was lost. A run begun
// by another chain while the program ran keeps its record.
TEST(BatchFrame, TheRunRecordHoldsTheStartAndHowTheProgramEnded) {
    const std::string run = "run,0123456789abcdef\r\n";
    const std::string begun = run + "start,AUDSHEET,-\r\nend,AUDSHEET\r\n";
    // A stopped program lists no file it was still writing.
    const std::string started = begun + "start,FRAME_PROBE,-\r\n";
    struct Case {
        const char* action;
        std::string lines;
    } cases[] = {{"", begun + "start,FRAME_PROBE,-\r\n" +
                          record_file_line(kRecordFileKey, "probe.txt", "started\r\ndone\r\n") +
                          "end,FRAME_PROBE\r\n"},
                 {"error", started + "stop,FRAME_PROBE\r\n"},
                 {"warn", started + "stop,FRAME_PROBE\r\n"},
                 {"throw", started + "stop,FRAME_PROBE\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ProgramFolder folder(false);
        folder.write("CAL_LOG.DAT", closed_record(begun));
        run_probe(folder, c.action, false, "", {{"WTN_ANSWER", "no"}});
        EXPECT_EQ(folder.read("CAL_LOG.DAT"), closed_record(c.lines));
        EXPECT_FALSE(folder.exists("CAL_LOG.DAT.TMP~"));
    }
    std::string changed = closed_record(begun);
    changed[changed.find("AUDSHEET")] = 'B';
    for (const std::string& damaged : {begun, begun + "lines,3\r\n", changed}) {
        ProgramFolder folder(false);
        folder.write("CAL_LOG.DAT", damaged);
        const ChildResult r = run_probe(folder, "", false);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find("実行記録ファイル(CAL_LOG.DAT)が壊れています"), std::string::npos)
            << r.err;
        EXPECT_EQ(folder.read("CAL_LOG.DAT"), damaged);
    }
    ProgramFolder none(false);
    EXPECT_EQ(run_probe(none, "", false).exit_code, 0);
    EXPECT_FALSE(none.exists("CAL_LOG.DAT"));

    ProgramFolder lost(false);
    lost.write("AUDSHEET.PDT", "check list\r\n");
    const ChildResult refused = run_probe(lost, "", false);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_NE(refused.err.find("実行記録ファイル(CAL_LOG.DAT)がありません"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(lost.exists("CAL_LOG.DAT"));
    EXPECT_FALSE(lost.exists("probe.txt"));

    ProgramFolder raced(false);
    raced.write("CAL_LOG.DAT", closed_record(begun));
    const std::string other_run = "run,fedcba9876543210\r\n";
    const ChildResult overtaken = run_probe(raced, "other-run", false, "", {}, other_run);
    EXPECT_EQ(overtaken.exit_code, 1);
    EXPECT_NE(overtaken.err.find("別の計算が始まった"), std::string::npos) << overtaken.err;
    EXPECT_EQ(raced.read("CAL_LOG.DAT"), closed_record(other_run + "start,AUDSHEET,-\r\n"));
}

TEST(BatchFrame, ErrorBoxIsOnePipeLineForTheFrontEnd) {
    ProgramFolder folder(false);
    ChildResult r = run_probe(folder, "own-error", true);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "BOX\tエラー\tok\town text\n");
    // A table text ending in a line feed travels as \n.
    ProgramFolder folder2(false);
    r = run_probe(folder2, "line-feed-error", true);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "BOX\tエラー\tok\t(ERROR)-データファイルが選択されていません.\\n\n");
}

TEST(BatchFrame, WarningAnsweredThroughThePipe) {
    struct Case {
        const char* answer;
        int exit_code;
        const char* file; // nullptr: none left
    } cases[] = {{"yes\n", 0, "started\r\nwent on\r\ndone\r\n"},
                 {"no\n", 1, nullptr},
                 {"", 1, nullptr}}; // front end gone: no
    for (const auto& c : cases) {
        ProgramFolder folder(false);
        ChildResult r = run_probe(folder, "warn", true, c.answer);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.answer;
        EXPECT_EQ(r.out, "BOX\t警告\tyesno\t崩壊角の確認\\n続けますか\n");
        if (c.file == nullptr)
            EXPECT_FALSE(folder.exists("probe.txt")) << c.answer;
        else
            EXPECT_EQ(folder.read("probe.txt"), c.file);
    }
}

TEST(BatchFrame, WarningWithoutTheFrontEndFollowsWtnAnswerAndDefaultsToNo) {
    struct Case {
        const char* answer; // nullptr: not set
        int exit_code;
    } cases[] = {{"yes", 0}, {"no", 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        ProgramFolder folder(false);
        std::map<std::string, std::string> env;
        if (c.answer) env["WTN_ANSWER"] = c.answer;
        ChildResult r = run_probe(folder, "warn", false, "", env);
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_EQ(r.err, "警告: 崩壊角の確認\n続けますか\n");
    }
}

TEST(BatchFrame, UnopenableOutputAndUnexpectedFailuresStopWithABox) {
    ProgramFolder folder(false);
    ChildResult r = run_probe(folder, "open-fail", false);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "エラー: 印字用ファイル(no/such/folder/x.PDT)がオープンできません.\n");
    r = run_probe(folder, "throw", false);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("unexpected"), std::string::npos);
}

// A computed value that is no number stops the program that computed it,
// before any of it reaches a file a later program or the viewer reads.
TEST(BatchFrame, ComputedValueThatIsNoNumberIsNeverWritten) {
    ProgramFolder folder(false);
    ChildResult r = run_probe(folder, "non-finite", false, "", {}, "-inf");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "エラー: (ERROR)-計算値が数値になりません(-inf).\n");
    EXPECT_FALSE(folder.exists("probe.txt"));
    r = run_probe(folder, "non-finite", false, "", {}, "nan");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "エラー: (ERROR)-計算値が数値になりません(nan).\n");
    r = run_probe(folder, "non-finite", false, "", {}, "1.25");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(folder.read("probe.txt"), "started\r\n     1.250\r\ndone\r\n");
}

TEST(BoxText, EscapesLineEndsTabsAndBackslashesBothWays) {
    const std::string text = "a\\b\tc\nd";
    EXPECT_EQ(escape_box_text(text), "a\\\\b\\tc\\nd");
    EXPECT_EQ(unescape_box_text(escape_box_text(text)), text);
}

TEST(BoxLine, ParsesWhatItFormatsAndRefusesOtherLines) {
    BoxLine box{"警告", BoxKind::yes_no, "二行\n\tタブ\\"};
    std::string line = format_box_line(box);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto parsed = parse_box_line(line + "\r");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->title, box.title);
    EXPECT_EQ(parsed->kind, BoxKind::yes_no);
    EXPECT_EQ(parsed->text, box.text);
    EXPECT_EQ(parse_box_line("BOX\tエラー\tok\t(ERROR)-1")->kind, BoxKind::ok);
    for (const char* other :
         {"", "BOX", "BOX\tt\tok", "BOX\tt\tmaybe\tx", "box\tt\tok\tx", "progress 50%"}) {
        EXPECT_FALSE(parse_box_line(other)) << other;
    }
    EXPECT_TRUE(is_yes_answer("YES \r"));
    EXPECT_TRUE(is_yes_answer("y"));
    EXPECT_FALSE(is_yes_answer(""));
    EXPECT_FALSE(is_yes_answer("no"));
}

} // namespace
} // namespace wtn
