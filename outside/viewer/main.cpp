// VIEWKSO: the report viewer. Started by the front end as
// "VIEWKSO /NOTEDIT /PDTOPEN" in the program folder, it shows the page files
// of the current folder's last run (its run record, or every page file when
// there is none) in a window and always ends with exit code 0 or 1.
// "VIEWKSO --pdf FILE" writes the report as a PDF without a window, only
// when the lint finds no error; "VIEWKSO --lint [FILE...]" checks the run
// record, page files, templates and drawings, and that no text of the
// laid-out pages is struck through or printed over, nor a figure's text
// printed outside its frame.
// The two batch entries show nothing and run without a display; the window
// needs one and says so when there is none.
// WTN_VIEWKSO_AUTOCLOSE=1 closes the window as soon as it has been shown,
// so a test sees a real window come and go.
#include "font_ink.h"
#include "report_folder.h"
#include "report_name.h"
#include "report_output.h"
#include "viewer_window.h"

#include "japanese_dialogs.h"
#include "qt_messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using namespace wtn::viewer;

constexpr const char* kNoPages = "表示する帳票(*.PDT)がありません。";
constexpr const char* kNoDisplay =
    "画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。"
    "画面のある所で起動するか、VIEWKSO --pdf ファイル名 で PDF に出力してください。";
// The user's settings of the viewer (~/.config/VIEWKSO.ini): the folder of
// the last PDF export, proposed for the next.
constexpr const char* kSettingsName = "VIEWKSO";
constexpr const char* kLastExportFolderKey = "pdf/last_folder";

// The batch entries draw into memory only: unless the user chose a Qt
// platform, they take the offscreen one, which needs no display, so a
// machine without one (a server, a terminal session) runs them as well.
void use_offscreen_platform_unless_chosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// True when the environment names something the window can be shown on: an
// X or Wayland display, or a Qt platform the user chose. Without one Qt
// aborts as the application starts. An empty variable names nothing.
bool display_named() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

std::string current_folder() {
    return std::filesystem::current_path().string();
}

int run_lint(int argc, char** argv, FigureReading reading) {
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i)
        files.push_back(argv[i]);
    // The glyphs are measured with the report font; nothing is shown.
    use_offscreen_platform_unless_chosen();
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const Problems problems = lint_report(current_folder(), installed_templates_folder(), files,
                                          report_font_ink(), reading);
    bool failed = false;
    for (const Problem& p : problems) {
        std::printf("%s\n", problem_text(p).c_str());
        failed = failed || p.error;
    }
    return failed ? 1 : 0;
}

int run_pdf(const char* path) {
    // The lint's findings are for the report's developers (VIEWKSO --lint
    // lists them); the user is told in Japanese which file refuses output.
    const LoadedReport loaded = load_report(current_folder(), installed_templates_folder());
    // Whatever the lint takes for an error leaves no PDF.
    if (output_refused(loaded)) {
        std::fprintf(stderr, "VIEWKSO: %s\n", refusal_message(loaded).c_str());
        return 1;
    }
    if (loaded.report.pages.empty()) {
        std::fprintf(stderr, "VIEWKSO: %s\n", kNoPages);
        return 1;
    }
    // A run stopped short exports what it wrote, and says what it lacks.
    const std::string missing = missing_chapters_message(loaded);
    if (!missing.empty()) std::fprintf(stderr, "VIEWKSO: %s", missing.c_str());
    const QString title =
        QString::fromStdString(report_caption(read_report_name(current_folder())));
    if (!export_pdf(loaded.report, QString::fromLocal8Bit(path), title)) {
        std::fprintf(stderr, "VIEWKSO: PDFファイル(%s)を書き込めません。\n", path);
        return 1;
    }
    return 0;
}

int run_window(QApplication& app) {
    const bool autoclose = std::getenv("WTN_VIEWKSO_AUTOCLOSE") != nullptr;
    LoadedReport loaded = load_report(current_folder(), installed_templates_folder());
    // The window opens with what --pdf would say (a damaged record leaves no
    // page to show, and the window does not open).
    const std::string notice = opening_notice(loaded);
    if (loaded.report.pages.empty()) {
        const std::string text = notice.empty() ? std::string(kNoPages) : notice;
        std::fprintf(stderr, "VIEWKSO: %s\n", text.c_str());
        if (!autoclose) QMessageBox::warning(nullptr, "VIEWKSO", QString::fromStdString(text));
        return 1;
    }
    ViewerWindow window(std::move(loaded.report));
    if (output_refused(loaded))
        window.refuse_output(QString::fromStdString(refusal_message(loaded)));
    if (!notice.empty()) std::fprintf(stderr, "VIEWKSO: %s\n", notice.c_str());
    window.set_report_name(read_report_name(current_folder()));
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kSettingsName);
    window.set_last_export_folder(settings.value(kLastExportFolderKey).toString());
    window.show();
    if (!notice.empty() && !autoclose)
        QMessageBox::warning(&window, "VIEWKSO", QString::fromStdString(notice));
    if (autoclose) QTimer::singleShot(0, &window, [&window] { window.close(); });
    app.exec();
    if (!window.last_export_folder().isEmpty())
        settings.setValue(kLastExportFolderKey, window.last_export_folder());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails (EFBIG) and is reported naming
    // its file, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    wtn::qt::keep_qt_messages_off_terminal();
    const bool pdf = argc >= 2 && std::strcmp(argv[1], "--pdf") == 0;
    const bool lint = argc >= 2 && std::strcmp(argv[1], "--lint") == 0;
    // The figures read as the eye reads them too, for the sweep of fresh
    // sections.
    const bool lint_at_a_glance = argc >= 2 && std::strcmp(argv[1], "--lint-glance") == 0;
    if (lint) return run_lint(argc, argv, FigureReading::struck);
    if (lint_at_a_glance) return run_lint(argc, argv, FigureReading::at_a_glance);
    if (pdf && argc != 3) {
        std::fprintf(stderr, "使い方: VIEWKSO --pdf ファイル名\n");
        return 1;
    }
    if (pdf) {
        // The export draws with the GUI module alone: no widget styles or
        // dialog translations to load.
        use_offscreen_platform_unless_chosen();
        QGuiApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return run_pdf(argv[2]);
    }
    if (!display_named()) {
        std::fprintf(stderr, "VIEWKSO: %s\n", kNoDisplay);
        return 1;
    }
    wtn::qt::use_japanese_locale();
    QApplication app(argc, argv);
    wtn::qt::install_japanese_dialogs(app);
    std::setlocale(LC_NUMERIC, "C");
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '/') {
            std::fprintf(stderr,
                         "使い方: VIEWKSO [/NOTEDIT] [/PDTOPEN] | --pdf ファイル名 | --lint "
                         "[ファイル名...]\n");
            return 1;
        }
    }
    return run_window(app);
}
