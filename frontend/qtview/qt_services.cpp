/*
 * Qt implementations of the front end's services: message boxes, file dialogs, settings kept in an
 * INI file, running a helper program while answering its output line by line, a help window, and
 * showing forms as dialogs. Each request arrives in the front end's own types, is turned into Qt's
 * through to_qt and the mapping helpers below, and its answer is turned back with from_qt. Boxes,
 * file dialogs and modal forms are parented to owner_, so they open over the main window once it
 * is set.
 */
#include "qt_services.h"

#include "cp932_codec.h"
#include "file_dialog_fit.h"
#include "form_binder.h"
#include "form_window.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace wtn::qt {
namespace {

// Chooses the box's default button; a value outside the listed cases falls back to Ok.
QMessageBox::StandardButton to_button(wtn::BoxAnswer answer) {
    switch (answer) {
    case wtn::BoxAnswer::Ok:
        return QMessageBox::Ok;
    case wtn::BoxAnswer::Cancel:
        return QMessageBox::Cancel;
    case wtn::BoxAnswer::Yes:
        return QMessageBox::Yes;
    case wtn::BoxAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// None, and any unlisted value, give a box without an icon.
QMessageBox::Icon to_icon(wtn::BoxIcon icon) {
    switch (icon) {
    case wtn::BoxIcon::Information:
        return QMessageBox::Information;
    case wtn::BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case wtn::BoxIcon::Critical:
        return QMessageBox::Critical;
    case wtn::BoxIcon::Question:
        return QMessageBox::Question;
    case wtn::BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Any unlisted value gives a box with Ok alone.
QMessageBox::StandardButtons to_buttons(wtn::BoxButtons buttons) {
    switch (buttons) {
    case wtn::BoxButtons::Ok:
        return QMessageBox::Ok;
    case wtn::BoxButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case wtn::BoxButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case wtn::BoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// "Desc (*.tn2)|*.tn2|Old (*.wtn)|*.wtn" as Qt name filters "Desc (*.tn2)".
QStringList name_filters(const std::string& filter) {
    // Descriptions and patterns alternate, so pairs are read at i and i+1; an odd last part
    // without a pattern is dropped. "Desc (*.tn2)|*.tn2|Old (*.wtn)|*.wtn" has four parts and
    // gives two filters, at i = 0 and 2.
    QStringList parts = to_qt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // Qt separates the patterns of one filter with spaces, so "*.tn2;*.wtn" becomes "*.tn2
        // *.wtn".
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = parts[i];
        // Qt reads the patterns from the parentheses of the description.
        qsizetype open = description.indexOf(QLatin1Char('('));
        // The description's own parentheses are dropped and rebuilt from the pattern: "Desc
        // (*.tn2)" becomes "Desc", then "Desc (*.tn2)" again, so the listed patterns are always
        // the ones that filter.
        if (open >= 0) description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + pattern + QStringLiteral(")");
    }
    return filters;
}

// Help files are HTML in UTF-8; an older page in code page 932 is read as such.
QString read_help_text(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters, which sends the bytes to the code page 932
    // reading; a UTF-8 page that itself contains U+FFFD is read that way too.
    if (!text.contains(QChar::ReplacementCharacter)) return text;
    return to_qt(cp932_to_utf8_lossy(std::string_view(bytes.constData(), bytes.size())));
}

} // namespace

wtn::BoxAnswer QtMessageBoxes::show(const wtn::MessageRequest& request) {
    QMessageBox box(to_icon(request.icon), to_qt(request.title), to_qt(request.text),
                    to_buttons(request.buttons), owner_);
    box.setDefaultButton(to_button(request.default_button));
    // The box of a running program opens over a disabled main window.
    box.setEnabled(true);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return wtn::BoxAnswer::Yes;
    case QMessageBox::No:
        return wtn::BoxAnswer::No;
    case QMessageBox::Cancel:
        return wtn::BoxAnswer::Cancel;
    case QMessageBox::Ok:
        return wtn::BoxAnswer::Ok;
    default:
        break;
    }
    // Any other result: a Yes/No box counts as No, every other box as Cancel.
    return request.buttons == wtn::BoxButtons::YesNo ? wtn::BoxAnswer::No : wtn::BoxAnswer::Cancel;
}

std::optional<std::string> QtFileDialogs::choose(const wtn::FileRequest& request) {
    QFileDialog dialog(owner_, to_qt(request.title), to_qt(request.initial_dir));
    // Qt's own dialog is needed for fit_file_dialog, which leaves a native one as it is.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Saving over an existing file asks nothing in this dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(name_filters(request.filter));
    QString suffix = to_qt(request.default_ext);
    // setDefaultSuffix takes the ending without its point: ".tn2" becomes "tn2".
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!request.file_name.empty()) dialog.selectFile(to_qt(request.file_name));
    fit_file_dialog(dialog);
    // Cancelling, or accepting with nothing selected, gives no file.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return from_qt(chosen.front());
}

// The settings file is in the user's scope, with "Tvn_win2" as both organisation and application.
QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Tvn_win2"),
                                            QStringLiteral("Tvn_win2"))) {}

QtSettingsStore::QtSettingsStore(const QString& ini_file)
    : settings_(std::make_unique<QSettings>(ini_file, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

std::string QtSettingsStore::get(const std::string& section, const std::string& key) {
    // A key missing from the file reads as an empty string.
    return from_qt(settings_->value(to_qt(section) + QLatin1Char('/') + to_qt(key)).toString());
}

void QtSettingsStore::set(const std::string& section, const std::string& key,
                          const std::string& value) {
    settings_->setValue(to_qt(section) + QLatin1Char('/') + to_qt(key), to_qt(value));
    // Written to disk after every change, not only when the store is destroyed.
    settings_->sync();
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::all(const std::string& section) {
    std::vector<std::pair<std::string, std::string>> values;
    // Inside the group childKeys gives the section's own keys, relative to it, so value(key) reads
    // them directly.
    settings_->beginGroup(to_qt(section));
    for (const QString& key : settings_->childKeys()) {
        values.emplace_back(from_qt(key), from_qt(settings_->value(key).toString()));
    }
    settings_->endGroup();
    return values;
}

int QtProcessRunner::run_and_wait(
    const wtn::ProcessRequest& request,
    const std::function<std::optional<std::string>(const std::string& line)>& on_line) {
    QProcess process;
    process.setProgram(to_qt(request.program));
    QStringList args;
    for (const std::string& a : request.args)
        args << to_qt(a);
    process.setArguments(args);
    process.setWorkingDirectory(to_qt(request.work_dir));
    // The child starts from this program's environment; request.env adds variables or overrides
    // them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : request.env)
        env.insert(to_qt(name), to_qt(value));
    process.setProcessEnvironment(env);
    // The child's standard error goes straight to this program's; only its standard output is read
    // as lines.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    // A box that a line opens runs the event loop until it is answered; the
    // output that arrives meanwhile waits in pending, so the program's boxes
    // open one at a time and in their order.
    QByteArray pending;
    bool handling = false;
    bool ended = false;
    bool failed = false;
    QEventLoop loop;
    auto handle_line = [&](const QByteArray& line) {
        if (!on_line) return;
        std::optional<std::string> answer = on_line(line.toStdString());
        // An answer is sent as one line, only to a process still running, and the write is waited
        // for so it reaches the child before the next line is handled.
        if (answer && process.state() == QProcess::Running) {
            process.write(QByteArray::fromStdString(*answer + "\n"));
            process.waitForBytesWritten();
        }
    };
    auto read_lines = [&] {
        pending += process.readAllStandardOutput();
        // When a box opened by on_line runs the event loop, this is reached again; the new bytes
        // are only appended, and the outer call handles them in order.
        if (handling) return;
        handling = true;
        qsizetype end = 0;
        // With pending "A\r\nB", "A" is handled without its "\r" and "B" waits for its line end or
        // the process's end.
        while ((end = pending.indexOf('\n')) >= 0) {
            QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.endsWith('\r')) line.chop(1);
            handle_line(line);
            // Output that arrived while the line was handled is picked up here, since the nested
            // call returned early.
            pending += process.readAllStandardOutput();
        }
        handling = false;
        // The process ended while a box was open; the wait ends now that the box has returned.
        if (ended) loop.quit();
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, read_lines);
    QObject::connect(&process, &QProcess::finished, &loop, [&] {
        ended = true;
        // A box still open holds the wait: the loop ends when it returns.
        if (!handling) loop.quit();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        failed = true;
        loop.quit();
    });
    process.start();
    // A program that cannot be started is reported at once, whether the error came during start()
    // or is only recorded.
    if (failed || process.error() == QProcess::FailedToStart) return wtn::kProgramNotStarted;
    // finished may already have come during start(); the loop is then not entered.
    if (!ended) loop.exec();
    // Waits without a time limit should the process still be running after the loop.
    if (process.state() != QProcess::NotRunning) process.waitForFinished(-1);
    read_lines();
    // Last output without a line end is handled as one line.
    if (!pending.isEmpty()) handle_line(pending);
    if (process.error() == QProcess::FailedToStart) return wtn::kProgramNotStarted;
    // A crash is told apart from a normal exit with its code.
    if (process.exitStatus() != QProcess::NormalExit) return wtn::kProgramCrashed;
    return process.exitCode();
}

QtHelpViewer::~QtHelpViewer() {
    // The help window has no parent, so it is deleted here.
    delete window_;
}

void QtHelpViewer::close() {
    if (window_ != nullptr) window_->hide();
}

void QtHelpViewer::show_contents(const std::string& help_file) {
    QFile file(to_qt(help_file));
    if (!file.open(QIODevice::ReadOnly)) {
        wtn::show_note(boxes_, "ヘルプ", "ヘルプファイル " + help_file + " が開けません。",
                       wtn::BoxIcon::Exclamation);
        return;
    }
    QString html = read_help_text(file.readAll());
    // Built on first use and reused; later calls replace its page.
    if (window_ == nullptr) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("help_window"));
        // Help left open does not keep the program running after the main
        // window has closed.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->resize(640, 480);
        auto* layout = new QVBoxLayout(window_);
        auto* browser = new QTextBrowser(window_);
        browser->setObjectName(QStringLiteral("help_browser"));
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
    }
    auto* browser = window_->findChild<QTextBrowser*>(QStringLiteral("help_browser"));
    // Relative images and links are looked up in the help file's folder.
    browser->setSearchPaths({QFileInfo(file).absolutePath()});
    browser->setHtml(html);
    // The page's title names the window, or the file's name when it has none.
    window_->setWindowTitle(browser->documentTitle().isEmpty() ? QFileInfo(file).fileName()
                                                               : browser->documentTitle());
    window_->show();
    window_->raise();
}

void QtWindowSystem::show_modal(ui::Form& form) {
    FormDialog dialog(form, owner_);
    dialog.setWindowModality(Qt::ApplicationModal);
    form.load();
    // A form that stays unloaded opens no dialog; the dialog is destroyed on return either way.
    if (!form.loaded()) return;
    dialog.exec();
}

void QtWindowSystem::show_modeless(ui::Form& form) {
    // Without a parent; deleteLater on finished frees it.
    auto* dialog = new FormDialog(form, nullptr);
    form.load();
    QPointer<FormDialog> guard(dialog);
    // The dialog goes when the form unloads.
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect area = screen->geometry();
        // Centred on the primary screen's whole area.
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    dialog->show();
    // Painted and its events processed now, without user input, so the window shows before control
    // goes back to the caller.
    dialog->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::pair<int, int> QtWindowSystem::screen_size() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 800 by 600 is assumed.
    if (screen == nullptr) return {800, 600};
    QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

} // namespace wtn::qt
