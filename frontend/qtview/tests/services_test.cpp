// The Qt services: boxes with their titles and default buttons, the INI
// settings store, and programs started with their output lines answered.
#include "qt_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace wtn::qt {
namespace {

// The timer is queued before show, so its lambda runs inside the box's own modal loop. It records
// the title, the text and which button is the default, then presses Cancel, which show must
// return.
TEST(QtMessageBoxes, ShowsTitleTextAndDefaultButtonAndReturnsThePress) {
    QtMessageBoxes boxes;
    wtn::MessageRequest request;
    request.title = "\xE4\xBF\x9D\xE5\xAD\x98\xE7\xA2\xBA\xE8\xAA\x8D"; // a Japanese title
    request.text = "line 1\nline 2";
    request.icon = wtn::BoxIcon::Information;
    request.buttons = wtn::BoxButtons::YesNoCancel;
    request.default_button = wtn::BoxAnswer::No;
    QString title, text;
    bool no_is_default = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // This compares pointers, so it holds only when default_button mapped to the box's own No
        // button.
        no_is_default = box->defaultButton() == box->button(QMessageBox::No);
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(boxes.show(request), wtn::BoxAnswer::Cancel);
    // Compared as std::string, so the request's UTF-8 bytes must come back unchanged through
    // QString.
    EXPECT_EQ(title.toStdString(), request.title);
    EXPECT_EQ(text, "line 1\nline 2");
    EXPECT_TRUE(no_is_default);
}

TEST(QtSettingsStore, KeepsValuesPerSectionAcrossInstances) {
    QTemporaryDir dir;
    // The INI file lives in the temporary directory and goes with it when dir is destroyed.
    QString ini = dir.filePath("Tvn_win2.ini");
    {
        // The first store is scoped so it is destroyed before a second store opens the same file.
        QtSettingsStore store(ini);
        // A key not yet in the file reads as an empty string.
        EXPECT_EQ(store.get("Recent Files", "RecentFile1"), "");
        store.set("Recent Files", "RecentFile1", "/data/\xE6\xB8\xAF.tn2");
        store.set("Recent Files", "RecentFile2", "/data/b.tn2");
        // Same key in another section: all("Recent Files") must not include it, so the count stays
        // 2.
        store.set("Other", "RecentFile1", "x");
    }
    QtSettingsStore again(ini);
    auto all = again.all("Recent Files");
    // The test expects the pairs in key order, RecentFile1 before RecentFile2, with values read
    // back byte for byte.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0],
              (std::pair<std::string, std::string>{"RecentFile1", "/data/\xE6\xB8\xAF.tn2"}));
    EXPECT_EQ(all[1].first, "RecentFile2");
}

// Under CTest the home is the build tree's own: the recent files (kept in
// ~/.config/Tvn_win2/Tvn_win2.ini), the file dialog's history and every other
// setting a test writes stay out of the user's home.
TEST(QtSettingsStore, TestsKeepTheirSettingsInTheBuildTreesHome) {
    // WTN_TEST_HOME comes from the build. The checks below confirm that Qt's home, config, cache
    // and data locations all fall under it.
    const QString home = QStringLiteral(WTN_TEST_HOME);
    EXPECT_EQ(QDir::homePath(), home);
    const QString config = home + QStringLiteral("/.config");
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), config);
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                    .startsWith(home + QLatin1Char('/')));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                    .startsWith(home + QLatin1Char('/')));
    // The QtProject user scope must resolve to a file in the same config folder.
    EXPECT_EQ(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName(),
              config + QStringLiteral("/QtProject.conf"));

    const QString recent = config + QStringLiteral("/Tvn_win2/Tvn_win2.ini");
    // Removed first, so the exists check proves this set call created it. Removed again
    // afterwards, so no later run finds it.
    QFile::remove(recent);
    // A store built with no path must use Tvn_win2/Tvn_win2.ini under the config folder.
    QtSettingsStore().set("Recent Files", "RecentFile1", "/data/a.tn2");
    EXPECT_TRUE(QFileInfo::exists(recent));
    QFile::remove(recent);
}

TEST(QtProcessRunner, PassesLinesAnswersThemAndReturnsTheExitCode) {
    QTemporaryDir dir;
    QtProcessRunner runner;
    wtn::ProcessRequest request;
    request.program = "/bin/sh";
    // The shell prints a question carrying the env value, reads one answer, echoes it, prints its
    // working directory and exits with 3.
    request.args = {"-c", "echo \"question $WTN_UI_PIPE\"; read a; echo \"got $a\"; pwd; exit 3"};
    request.work_dir = dir.path().toStdString();
    request.env = {{"WTN_UI_PIPE", "1"}};
    std::vector<std::string> lines;
    int code =
        runner.run_and_wait(request, [&](const std::string& line) -> std::optional<std::string> {
            lines.push_back(line);
            // rfind at position 0 tests the prefix. A returned string becomes the program's input
            // line, shown by "got yes"; nullopt sends nothing.
            if (line.rfind("question", 0) == 0) return std::string("yes");
            return std::nullopt;
        });
    EXPECT_EQ(code, 3);
    // Three lines only: the answer written to the program is not passed back to the callback.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "question 1");
    EXPECT_EQ(lines[1], "got yes");
    // Both paths are canonicalised because pwd and QTemporaryDir can name the same folder
    // differently through symbolic links.
    EXPECT_EQ(QDir(QString::fromStdString(lines[2])).canonicalPath(),
              QDir(dir.path()).canonicalPath());
}

// The two sentinels must differ: kProgramNotStarted for a missing program, kProgramCrashed for a
// shell killed by signal 9. A null line callback is accepted.
TEST(QtProcessRunner, AProgramThatCannotStartOrIsKilledIsToldApart) {
    QtProcessRunner runner;
    wtn::ProcessRequest missing;
    missing.program = "/nonexistent/TVNDAT";
    EXPECT_EQ(runner.run_and_wait(missing, nullptr), wtn::kProgramNotStarted);
    wtn::ProcessRequest killed;
    killed.program = "/bin/sh";
    // $$ is the shell's own process id, so it dies by SIGKILL instead of exiting with a code.
    killed.args = {"-c", "kill -9 $$"};
    EXPECT_EQ(runner.run_and_wait(killed, nullptr), wtn::kProgramCrashed);
}

} // namespace
} // namespace wtn::qt

namespace wtn::qt {
namespace {

TEST(QtFileDialogs, IsQtsOwnDialogWithTheFiltersFolderAndName) {
    QTemporaryDir dir;
    QtFileDialogs files;
    wtn::FileRequest request;
    request.save = true;
    request.initial_dir = dir.path().toStdString();
    request.file_name = "quay";
    // The filter is given as label|pattern pairs; the dialog must receive only the two labels as
    // name filters.
    request.filter = "Tosvane\xEF\xBC\x92 (*.tn2)|*.tn2|Tosvane (*.wtn)|*.wtn";
    // Given with its dot, the extension must reach the dialog as the suffix "tn2".
    request.default_ext = ".tn2";
    QStringList filters;
    bool non_native = false;
    bool asks_overwrite = true;
    QString suffix;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        non_native = dialog->testOption(QFileDialog::DontUseNativeDialog);
        asks_overwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        suffix = dialog->defaultSuffix();
        // Accepting through the meta-object system takes the preset name in the preset folder.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    std::optional<std::string> chosen = files.choose(request);
    EXPECT_TRUE(non_native);
    EXPECT_FALSE(asks_overwrite);
    EXPECT_EQ(suffix, "tn2");
    EXPECT_EQ(filters, (QStringList{QString::fromUtf8("Tosvane\xEF\xBC\x92 (*.tn2)"),
                                    QStringLiteral("Tosvane (*.wtn)")}));
    ASSERT_TRUE(chosen.has_value());
    // The chosen path joins initial_dir, file_name and the default suffix.
    EXPECT_EQ(*chosen, dir.filePath("quay.tn2").toStdString());
}

} // namespace
} // namespace wtn::qt

#include "controls.h"
#include "form.h"
#include "form_window.h"

#include <QPushButton>

namespace wtn::qt {
namespace {

// The modal half: the timer clicks cmdOK inside show_modal's loop, on_click unloads the form, and
// show_modal returns with on_load run once. The modeless half returns at once with the form loaded
// and its window visible.
TEST(QtWindowSystem, AModalFormRunsUntilItUnloadsAndAModelessOneReturnsAtOnce) {
    QtWindowSystem windows;
    ui::Form form("frmAbout");
    form.client_width = 3000;
    form.client_height = 1500;
    auto& ok = form.add<ui::CommandButton>("cmdOK", {1500, 900, 1200, 400});
    ok.set_caption("OK");
    ok.on_click = [&] { form.unload(); };
    int loads = 0;
    form.on_load = [&] { ++loads; };
    QTimer::singleShot(0, [&] {
        // The window is a FormDialog, and its button carries the control's name cmdOK as its
        // object name.
        auto* dialog = qobject_cast<FormDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    windows.show_modal(form);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(form.loaded());

    ui::Form splash("frmSplash");
    splash.client_width = 4800;
    splash.client_height = 3000;
    splash.border = ui::Form::Border::None;
    windows.show_modeless(splash);
    EXPECT_TRUE(splash.loaded());
    bool shown = false;
    // The modeless window is found among the top-level widgets by the form's name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmSplash" && w->isVisible()) shown = true;
    }
    EXPECT_TRUE(shown);
    splash.unload();
    // Delivers pending deferred deletions before loaded() is checked after the unload.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash.loaded());
}

} // namespace
} // namespace wtn::qt
