// The customisation dialog: what OK stores, what Cancel leaves, the pages,
// the hints and the help button.
#include "custom_dialog.h"
#include "main_window_fixture.h"

#include "custom_file.h"

#include <gtest/gtest.h>

namespace wtn::mainwin::test {
namespace {

// Fixture for the dialog tests. Each test builds its own CustomDialog from this table, so OK
// writes into the same table the test then reads back.
struct CustomDialogTest : ::testing::Test {
    wtn::test::ProgramFolder folder{false};
    fake::HelpViewer help;
    CustomisationValues table;

    // Several values are chosen so that OK's changes show. Wall angle 2.04 comes back as 2.0,
    // division pitch 0.126 as 0.13, and crown rule 7 as 1. Tip condition 5 and the qu denominator
    // 62.5 are expected back unchanged.
    void SetUp() override {
        table.wall_friction_angle = 15.27;
        table.wall_angle = 2.04;
        table.pile_tip_condition = from_file_value<PileTipCondition>(5);
        table.division_pitch = 0.126;
        table.apparent_crown_rule = from_file_value<CrownApparentRule>(7);
        table.steel_significant_digits = 2;
        table.qu_denominator = 62.5;
    }
};

TEST_F(CustomDialogTest, OkStoresTheShownValuesAndPassesTheHiddenAngleThrough) {
    CustomDialog d(table, folder.path(), &help);
    d.form.load();
    // Line 11 with a value of none of the three buttons: none is on.
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(d.opt_ogm2[k]->value());
    // Any value but 0 shows the second button of its pair.
    EXPECT_TRUE(d.opt_ogm1[1]->value());
    // The box for the wall friction angle is hidden and disabled, yet its 15.27 must still reach
    // the table after OK.
    EXPECT_FALSE(d.txt_ogm1[0]->visible());
    EXPECT_FALSE(d.txt_ogm1[0]->enabled());
    // The first command button is OK. It unloads the form and closes the help viewer once, as the
    // help.closed count of 1 checks.
    d.cmd_ogm[0]->user_click();
    EXPECT_FALSE(d.form.loaded());
    EXPECT_DOUBLE_EQ(table.wall_friction_angle, 15.27); // hidden and not editable
    EXPECT_DOUBLE_EQ(table.wall_angle, 2.0);
    EXPECT_DOUBLE_EQ(table.division_pitch, 0.13);
    EXPECT_EQ(to_file_value(table.pile_tip_condition), 5);
    EXPECT_EQ(to_file_value(table.apparent_crown_rule), 1);
    EXPECT_DOUBLE_EQ(table.qu_denominator, 62.5);
    EXPECT_EQ(help.closed, 1);
}

// The digits box rounds half away from zero, so 2.5 becomes 3. Its text keeps the full value
// typed, as 9E9 shows 9000000000, but the stored value is clamped to the 16-bit range 32767 to
// -32768.
TEST_F(CustomDialogTest, DigitsBoxTakesFourCharactersAndAWholeNumber) {
    struct Case {
        const char* typed;
        const char* shown;
        int stored;
    };
    const std::vector<Case> cases = {{"3.4", "3", 3},
                                     {"2.5", "3", 3},
                                     {"9E9", "9000000000", 32767},
                                     {"-9E9", "-9000000000", -32768},
                                     // Refused: the value on entry stays.
                                     {"ab", "-32768", -32768}};
    // Each case builds a new dialog from the table the previous OK left behind. The refused "ab"
    // therefore shows the -32768 stored by the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CustomDialog d(table, folder.path(), &help);
        d.form.load();
        d.tab_ogm->user_select_tab(1);
        ASSERT_TRUE(d.form.set_focus(d.txt_ogm2[3]));
        d.txt_ogm2[3]->set_text(c.typed);
        d.form.set_focus(d.txt_ogm2[0]);
        EXPECT_EQ(d.txt_ogm2[3]->text(), c.shown);
        d.cmd_ogm[0]->user_click();
        EXPECT_EQ(table.steel_significant_digits, c.stored);
    }
    CustomDialog d(table, folder.path(), &help);
    // The four-character limit is set at construction, so no load is needed to check it.
    EXPECT_EQ(d.txt_ogm2[3]->max_length, 4u);
}

// The division pitch: at least 0.01 m, the least the box shows; a smaller
// value is refused when the box is left and the value on entry stays.
TEST_F(CustomDialogTest, DivisionPitchBelowItsLeastIsRefused) {
    struct Case {
        const char* typed;
        double stored;
        bool refused;
    };
    // A value of 0.125 rounds to two places, giving 0.13. A refused value keeps the entry value
    // 0.126, which OK then stores as 0.13.
    const std::vector<Case> cases = {{"0.01", 0.01, false},
                                     {"0.125", 0.13, false},
                                     {"0.004", 0.13, true},
                                     {"0", 0.13, true},
                                     {"-0.5", 0.13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> refusals;
        CustomDialog d(table, folder.path(), &help);
        d.form.on_input_refused = [&refusals](const std::string& m) { refusals.push_back(m); };
        d.form.load();
        d.tab_ogm->user_select_tab(1);
        ASSERT_TRUE(d.form.set_focus(d.txt_ogm2[2]));
        d.txt_ogm2[2]->set_text(c.typed);
        d.form.set_focus(d.txt_ogm2[0]);
        d.cmd_ogm[0]->user_click();
        EXPECT_DOUBLE_EQ(table.division_pitch, c.stored);
        // Exactly one refusal is expected per refused case, and its message names the 0.01 m
        // least.
        ASSERT_EQ(refusals.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_NE(refusals[0].find("0.01 以上"), std::string::npos) << refusals[0];
        }
        // Each case must start from the same entry value. An accepted 0.01 would otherwise become
        // the next case's fallback.
        table.division_pitch = 0.126;
    }
}

// Only the frame of the selected tab page is enabled. Focusing a box puts its hint in the status
// label, and a box without a hint clears it.
TEST_F(CustomDialogTest, PagesEnableTheirFrameAndBoxesShowTheirHints) {
    CustomDialog d(table, folder.path(), &help);
    d.form.load();
    EXPECT_TRUE(d.Frame1[0]->enabled());
    EXPECT_FALSE(d.Frame1[1]->enabled());
    d.tab_ogm->user_select_tab(1);
    EXPECT_FALSE(d.Frame1[0]->enabled());
    EXPECT_TRUE(d.Frame1[1]->enabled());
    ASSERT_TRUE(d.form.set_focus(d.txt_ogm2[0]));
    EXPECT_EQ(d.stv_opt->caption(), "指定した長さを地表面データに付加し計算を行います。");
    d.form.set_focus(d.txt_ogm2[1]);
    EXPECT_EQ(d.stv_opt->caption(), "");
    d.tab_ogm->user_select_tab(2);
    ASSERT_TRUE(d.form.set_focus(d.txt_ogm3[0]));
    EXPECT_EQ(d.stv_opt->caption(), "0.0なら3.0を使用し、L=3/βとなります。");
}

// Without the help file in the folder, help opens the bare file name and the dialog stays loaded.
// With the file present and a folder path ending in "/", help opens the folder path joined with a
// single slash. Both calls land in the same help.opened list.
TEST_F(CustomDialogTest, HelpOpensTheFolderFileOrTheBareName) {
    {
        CustomDialog d(table, folder.path(), &help);
        d.form.load();
        d.cmd_ogm[2]->user_click();
        EXPECT_TRUE(d.form.loaded());
    }
    folder.write("WTN_WIN.HLP", "<html></html>");
    CustomDialog d(table, folder.path() + "/", &help);
    d.form.load();
    d.cmd_ogm[2]->user_click();
    EXPECT_EQ(help.opened,
              (std::vector<std::string>{"WTN_WIN.HLP", folder.path() + "/WTN_WIN.HLP"}));
}

TEST(CustomisationCommand, CancelLeavesTheInstalledFileByteIdentical) {
    MainWindowFixture f;
    ASSERT_EQ(f.start(), StartResult::ready);
    const std::string before = f.folder.read(kCustomisationFileName);
    // The modal hook runs while Form5 is shown. It types 99.9 into the first box on the second
    // page and then presses the second button, Cancel.
    f.windows.on_modal = [](ui::Form& form) {
        form.find_as<ui::TextBox>("txt_ogm2", 0)->set_text("99.9");
        form.find_as<ui::CommandButton>("cmd_ogm", 1)->user_click();
    };
    f.window->edit_option->on_click();
    EXPECT_EQ(f.windows.modal_shown.back(), "Form5");
    EXPECT_EQ(f.folder.read(kCustomisationFileName), before);
}

} // namespace
} // namespace wtn::mainwin::test
