// The run command driven through the main window with stand-in programs: the
// order of the programs per study, the results dialog after each stability
// calculation, what a stopped or failed program does to the chain, and the
// files the command writes and deletes.
#include "box_line.h"
#include "main_window_fixture.h"
#include "program_runs.h"
#include "run_chain.h"

#include "cal_writer.h"
#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wtn::mainwin::test {
namespace {

constexpr const char* kPipeResult = "\"完成時\",\"SP-IIIw\", -15.500,  18.500";

struct RunChainTest : ::testing::Test {
    MainWindowFixture f;
    std::vector<std::string> started;   // program names in order
    std::vector<bool> enabled_at_start; // Form1 enabled as each program started
    std::vector<std::string> status_at_start;
    std::vector<int> dialog_modes;

    void SetUp() override {
        ASSERT_EQ(f.start(), StartResult::ready);
        f.window->programs_dir = "/opt/wtn/bin";
        // The directory is cut off so that cases compare bare program names. Returning no code
        // here leaves the exit code to the fake's `exit_codes` map, which the stop test fills for
        // TVNDAT.
        f.processes.on_start = [this](const ProcessRequest& r) -> std::optional<int> {
            std::string name = r.program.substr(r.program.find_last_of('/') + 1);
            started.push_back(name);
            enabled_at_start.push_back(f.window->form.enabled());
            status_at_start.push_back(f.window->stv_gm.panel_text(1));
            // The results dialog reads the computed tip and length from KEKKA2.DAT. Without this
            // write it would find no table, since the run deletes result tables before starting.
            if (name == "TVNCAL") {
                // The result tables the stability calculation writes.
                f.folder.write("KEKKA1.DAT", "");
                write_text_file(f.folder.file("KEKKA2.DAT"), {kPipeResult});
            }
            return std::nullopt;
        };
        // Only Form2 is answered. Recording the mode and clicking OK at once lets the chain go on
        // unattended, and OK is what adopts the values and writes CAL_NEI.DAT.
        f.windows.on_modal = [this](ui::Form& form) {
            if (form.name() != "Form2") return;
            dialog_modes.push_back(f.data.kekka_mode);
            form.find_as<ui::CommandButton>("Command1")->user_click();
        };
    }

    // Sets the study switches and shows them on the screens, so that storing
    // the screens keeps them.
    void studies(bool completed, bool construction) {
        // List index 1 means checked and 0 clear, turned into the switch's stored code.
        f.data.sekkei_dat.kanseiji_sw = code_of_list_index<CheckBox>(completed ? 1 : 0);
        f.data.sekkei_dat.sekouji_sw = code_of_list_index<CheckBox>(construction ? 1 : 0);
        f.window->load_all_screens();
        // The snapshot follows, so that the run asks nothing.
        ASSERT_TRUE(f.window->file_commands().write_work_cal_file(kOrgFileName));
    }
};

// Each study adds its own four programs after AUDSHEET, completed stage first. Each study opens
// one dialog, in mode 1 for the completed stage and mode 2 for construction, and the check list
// alone ends with its own status.
TEST_F(RunChainTest, ProgramsAndDialogsFollowTheStudiesInOrder) {
    struct Case {
        bool completed, construction;
        std::vector<std::string> programs;
        std::vector<int> modes;
        // Empty when a case leaves the status panel blank.
        std::string status_after = ""; // the status panel once the run is over
    };
    const std::vector<Case> cases = {
        {false, false, {"AUDSHEET"}, {}, kCheckListOnlyStatus},
        {true, false, {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN"}, {1}, kRunEndedStatus},
        {false, true, {"AUDSHEET", "TVNWAV", "TVNCAL", "SRGPRT", "TVNPRN"}, {2}, kRunEndedStatus},
        {true,
         true,
         {"AUDSHEET", "TVNDAT", "TVNCAL", "SOLPRT", "TVNPRN", "TVNWAV", "TVNCAL", "SRGPRT",
          "TVNPRN"},
         {1, 2},
         kRunEndedStatus},
    };
    // The fixture lives across all cases, so the records and the fake's start list are cleared
    // before each run.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + std::to_string(c.construction));
        started.clear();
        enabled_at_start.clear();
        status_at_start.clear();
        dialog_modes.clear();
        f.processes.started.clear();
        studies(c.completed, c.construction);
        run_Click(*f.window);
        EXPECT_EQ(started, c.programs);
        EXPECT_EQ(dialog_modes, c.modes);
        // Every program must start with the main window disabled and the status panel naming it.
        // For example, TVNCAL shows "計算実行中：TVNCAL".
        for (std::size_t i = 0; i < started.size(); ++i) {
            EXPECT_FALSE(enabled_at_start[i]) << started[i];
            EXPECT_EQ(status_at_start[i], "計算実行中：" + started[i]);
        }
        // Every start uses the program folder, no arguments, and the project folder as working
        // directory. `WTN_UI_PIPE=1` is the only environment entry.
        for (const ProcessRequest& r : f.processes.started) {
            EXPECT_EQ(r.program.rfind("/opt/wtn/bin/", 0), 0u) << r.program;
            EXPECT_TRUE(r.args.empty());
            EXPECT_EQ(r.work_dir, f.folder.path());
            EXPECT_EQ(r.env,
                      (std::vector<std::pair<std::string, std::string>>{{"WTN_UI_PIPE", "1"}}));
        }
        EXPECT_TRUE(f.window->form.enabled());
        EXPECT_FALSE(f.window->running);
        EXPECT_EQ(f.window->stv_gm.panel_text(1), c.status_after);
        EXPECT_TRUE(f.box_texts().empty());
    }
    // The dialog adopted the computed values of KEKKA2.DAT for the report.
    EXPECT_EQ(f.folder.read("CAL_NEI.DAT"), "-15.500\r\n18.500\r\n");
    // The adopted values reach the project data as well as the file.
    EXPECT_EQ(f.data.caldt_vals, (std::array<double, 2>{-15.5, 18.5}));
    // Another project loaded (New, without saving the adopted values): the
    // line of the run is gone with its report.
    f.boxes.answers = {BoxAnswer::No};
    f.window->file_commands().file_new();
    EXPECT_EQ(f.window->stv_gm.panel_text(1), "");
}

// Exit code 1 is a stop: nothing further is shown beyond the boxes the program itself asked for.
// Other codes, a failed start and a crash each add one box. In every case the status panel names
// TVNDAT and the reason.
TEST_F(RunChainTest, StoppedProgramEndsTheChainQuietlyAndOtherEndsAreTold) {
    struct Case {
        int code;
        const char* told;                // part of the box text, "" for none
        std::vector<std::string> output; // what TVNDAT writes on the box pipe
        const char* status;              // the status panel once the run is over
    };
    // A box line is "BOX", title, buttons and text, separated by tabs. In the text a backslash-n
    // splits lines, and the status keeps only the first line with the "TVNDAT: " prefix dropped.
    // For example, the error case ends as "計算を中止しました（TVNDAT）：(ERROR)-土層がありません。".
    const std::string error = std::string("BOX\t") + kErrorBoxTitle + "\tok\t";
    const std::string warning = std::string("BOX\t") + kWarningBoxTitle + "\tyesno\t";
    const std::vector<Case> cases = {
        {1,
         "",
         {error + "TVNDAT: (ERROR)-土層がありません。\\n陸側土層を入力してください。"},
         "計算を中止しました（TVNDAT）：(ERROR)-土層がありません。"},
        {1,
         "",
         {warning + "根入れ長が不足します。続けますか？"},
         "計算を中止しました（TVNDAT）：警告に「いいえ」と答えました。"},
        {1, "", {}, "計算を中止しました（TVNDAT）：プログラムが終了コード 1 で終了しました。"},
        {3,
         "プログラム TVNDAT が終了コード 3 で終了しました。",
         {},
         "計算を中止しました（TVNDAT）：プログラム TVNDAT が終了コード 3 で終了しました。"},
        {kProgramNotStarted,
         "プログラム TVNDAT を起動できません。",
         {},
         "計算を中止しました（TVNDAT）：プログラム TVNDAT を起動できません。"},
        {kProgramCrashed,
         "プログラム TVNDAT が異常終了しました。",
         {},
         "計算を中止しました（TVNDAT）：プログラム TVNDAT が異常終了しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        started.clear();
        dialog_modes.clear();
        f.boxes.shown.clear();
        // No answers the yes/no warning case, which turns the stop reason into the "いいえ" sentence.
        f.boxes.answers = {BoxAnswer::No};
        studies(true, true);
        // The fake's tables are keyed by the full program path, not the bare name.
        f.processes.exit_codes[f.window->programs_dir + "/TVNDAT"] = c.code;
        f.processes.output[f.window->programs_dir + "/TVNDAT"] = c.output;
        run_Click(*f.window);
        EXPECT_EQ(f.window->stv_gm.panel_text(1), c.status);
        // Both studies are on, yet the chain ends at TVNDAT. No dialog opens, and no KEKKA1.DAT
        // appears since TVNCAL never ran.
        EXPECT_EQ(started, (std::vector<std::string>{"AUDSHEET", "TVNDAT"}));
        EXPECT_TRUE(dialog_modes.empty());
        EXPECT_FALSE(f.folder.exists("KEKKA1.DAT"));
        EXPECT_TRUE(f.window->form.enabled());
        EXPECT_FALSE(f.window->running);
        // On a quiet stop, the only boxes are those the program's output asked for: one line gives
        // one box, no lines give none.
        if (*c.told == '\0') {
            EXPECT_EQ(f.box_texts().size(), c.output.size());
        } else {
            ASSERT_EQ(f.box_texts().size(), 1u);
            EXPECT_NE(f.box_texts()[0].find(c.told), std::string::npos) << f.box_texts()[0];
        }
    }
}

// A title changed after the snapshot makes the run ask to save. On Cancel, only CAL_FILE.DAT is
// written. CAL.DAT and CAL_FILE.INF stay absent, and the old results and pages survive because
// deletion comes later in the run.
TEST_F(RunChainTest, CancelInTheSaveQuestionRewritesOnlyTheInputFile) {
    studies(true, false);
    f.folder.write("KEKKA1.DAT", "old");
    f.folder.write("OLD.PDT", "old");
    f.data.data_title = "変更した業務";
    f.window->load_all_screens();
    f.boxes.answers = {BoxAnswer::Cancel};
    run_Click(*f.window);
    ASSERT_EQ(f.boxes.questions().size(), 1u);
    EXPECT_EQ(f.boxes.questions()[0].text, "検討条件が更新されています。保存しますか？");
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(f.folder.exists("CAL_FILE.DAT"));
    EXPECT_FALSE(f.folder.exists("CAL.DAT"));
    EXPECT_FALSE(f.folder.exists("CAL_FILE.INF"));
    EXPECT_TRUE(f.folder.exists("KEKKA1.DAT"));
    EXPECT_TRUE(f.folder.exists("OLD.PDT"));
    EXPECT_TRUE(f.window->form.enabled());
}

// Adopted values differing from the snapshot do not count as a changed input, so the run asks
// nothing and writes CAL.DAT.
TEST_F(RunChainTest, AdoptedValuesAloneChangedRunWithoutAQuestion) {
    studies(false, false);
    f.data.caldt_vals = {12.0, 20.0};
    run_Click(*f.window);
    EXPECT_TRUE(f.boxes.questions().empty());
    EXPECT_EQ(started, std::vector<std::string>{"AUDSHEET"});
    EXPECT_TRUE(f.folder.exists("CAL.DAT"));
}

// CAL_FILE.INF holds the data name, the title padded to 36 characters and six lines of " 0 ".
TEST_F(RunChainTest, RunInformationHoldsTheBareNameThePaddedTitleAndSixZeros) {
    const std::string zeros = " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    studies(false, false);
    f.data.data_title = "岸壁";
    f.window->load_all_screens();
    ASSERT_TRUE(f.window->file_commands().write_work_cal_file(kOrgFileName));
    run_Click(*f.window);
    // "無題" and "岸壁" in code page 932, the title padded to 36 characters.
    EXPECT_EQ(f.folder.read("CAL_FILE.INF"),
              "\x96\xb3\x91\xe8\r\n\x8a\xdd\x95\xc7" + std::string(34, ' ') + "\r\n" + zeros);

    // The name "/p/wall.v2.tn2" becomes "wall": folder and everything from the first dot are
    // dropped, and the project keeps the bare name.
    f.data.data_name = "/p/wall.v2.tn2";
    f.data.data_title = "";
    f.window->load_all_screens();
    ASSERT_TRUE(f.window->file_commands().write_work_cal_file(kOrgFileName));
    run_Click(*f.window);
    // An empty title is written as 36 spaces.
    EXPECT_EQ(f.folder.read("CAL_FILE.INF"), "wall\r\n" + std::string(36, ' ') + "\r\n" + zeros);
    EXPECT_EQ(f.data.data_name, "wall");
}

// Only exact upper-case ".PDT" pages, KEKKA with one digit, and ZEVOVE.DAT go. KEKKA10.DAT,
// KEKKA.DAT, ".PDTX", lower-case ".pdt", backups and CAL_NEI.DAT are kept.
TEST_F(RunChainTest, OnlyReportPagesResultTablesAndTheChooserFileAreDeleted) {
    studies(false, false);
    for (const char* name : {"A.PDT", "CTRAIAL0.PDT", "KEKKA1.DAT", "KEKKA4.DAT", "ZEVOVE.DAT"})
        f.folder.write(name, "x");
    const std::vector<const char*> kept = {"KEKKA10.DAT", "KEKKA.DAT",      "A.PDTX",
                                           "CAL_NEI.DAT", "ZEVOVE.DAT.BAK", "a.pdt"};
    for (const char* name : kept)
        f.folder.write(name, "x");
    run_Click(*f.window);
    for (const char* name : {"A.PDT", "CTRAIAL0.PDT", "KEKKA1.DAT", "KEKKA4.DAT", "ZEVOVE.DAT"})
        EXPECT_FALSE(f.folder.exists(name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(f.folder.exists(name)) << name;
}

// A folder at a file's path makes writing that file fail.
TEST_F(RunChainTest, UnwritableLastRunInputOrAdoptedValuesStopTheRun) {
    studies(true, false);
    // A folder in the way of CAL.DAT: the run ends after the writer's
    // message, before anything is deleted or started.
    std::filesystem::create_directory(f.folder.file("CAL.DAT"));
    f.folder.write("OLD.PDT", "old");
    run_Click(*f.window);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(f.folder.exists("OLD.PDT"));
    ASSERT_EQ(f.box_texts().size(), 1u);
    EXPECT_NE(f.box_texts()[0].find("CAL.DAT"), std::string::npos);
    std::filesystem::remove(f.folder.file("CAL.DAT"));

    // CAL_NEI.DAT cannot be written: the report programs would print the
    // calculation's zeros, so the chain stops after the dialog.
    f.boxes.shown.clear();
    // The run now gets through TVNCAL, but the dialog's OK cannot write CAL_NEI.DAT. One box names
    // the file, and SOLPRT and TVNPRN never start.
    std::filesystem::create_directory(f.folder.file("CAL_NEI.DAT"));
    run_Click(*f.window);
    EXPECT_EQ(started, (std::vector<std::string>{"AUDSHEET", "TVNDAT", "TVNCAL"}));
    ASSERT_EQ(f.box_texts().size(), 1u);
    EXPECT_NE(f.box_texts()[0].find("CAL_NEI.DAT"), std::string::npos);
    EXPECT_TRUE(f.window->form.enabled());
}

// The running program asks for a second run, a print and a close from inside its start. None
// starts anything, the close returns false, and no box is shown.
TEST_F(RunChainTest, SecondRunPrintAndCloseAreRefusedWhileTheChainRuns) {
    studies(false, false);
    bool closed = true;
    f.processes.on_start = [this, &closed](const ProcessRequest&) -> std::optional<int> {
        started.push_back("AUDSHEET");
        run_Click(*f.window);
        f.window->commands.print();
        closed = f.window->form.unload();
        return std::nullopt;
    };
    run_Click(*f.window);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(f.box_texts().empty());
    EXPECT_FALSE(f.window->running);
}

// Both notes need only OK and give no answer back. The error title alone gets the critical icon.
TEST(ProgramBoxes, AnErrorBoxIsCriticalAndOtherNotesInformative) {
    fake::MessageBoxes boxes;
    EXPECT_EQ(answer_program_line(boxes, "BOX\tエラー\tok\t(ERROR)-001"), std::nullopt);
    EXPECT_EQ(answer_program_line(boxes, "BOX\tTVNDAT\tok\tdone"), std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Critical);
    EXPECT_EQ(boxes.shown[0].title, kErrorBoxTitle);
    EXPECT_EQ(boxes.shown[1].icon, BoxIcon::Information);
}

} // namespace
} // namespace wtn::mainwin::test
