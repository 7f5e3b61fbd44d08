// The front end's file dialogs (開く, 名前を付けて保存) in Japanese, as the
// programs show them: every column of the detail list and every place of the
// sidebar wide enough for its Japanese text, and no text of the dialog's own in
// English. Each dialog is kept as a screenshot. Its own program: Qt reads the
// system locale once per process.
#include "file_commands.h"
#include "japanese_dialogs.h"
#include "qt_services.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace wtn::qt {
namespace {

constexpr int kListingTimeoutMs = 5000;
constexpr int kListingPollMs = 20;
constexpr int kTypeColumn = 2;

// A Latin letter outside an access key such as "(&N)".
const QRegularExpression kLatinLetter(QStringLiteral("[A-Za-z](?<!\\(&[A-Za-z])"));

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Waits until the list shows count rows with their types, which the model
// reads in a thread of its own.
bool wait_for_listing(const QTreeView& list, int count) {
    QElapsedTimer waited;
    waited.start();
    const QAbstractItemModel& model = *list.model();
    while (waited.elapsed() < kListingTimeoutMs) {
        QTest::qWait(kListingPollMs);
        if (model.rowCount(list.rootIndex()) != count) continue;
        bool typed = true;
        for (int row = 0; row < count; ++row) {
            if (model.index(row, kTypeColumn, list.rootIndex()).data().toString().isEmpty())
                typed = false;
        }
        if (typed) return true;
    }
    return false;
}

// The texts of the dialog's own, which the translation must have put in
// Japanese: labels, buttons and tool tips, the list's headings and the
// heading menu. File names, paths and the filters are the user's.
QStringList own_texts(const QFileDialog& dialog, const QTreeView& list) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    const QHeaderView& header = *list.header();
    for (int column = 0; column < header.count(); ++column)
        texts << list.model()->headerData(column, Qt::Horizontal).toString();
    for (const QAction* action : header.actions())
        texts << action->text();
    texts.removeAll(QString());
    return texts;
}

void check_dialog(QFileDialog& dialog, const char* name, const QString& file, const QString& type) {
    SCOPED_TRACE(name);
    dialog.setViewMode(QFileDialog::Detail);
    auto* list = dialog.findChild<QTreeView*>("treeView");
    auto* places = dialog.findChild<QListView*>("sidebar");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(places, nullptr);
    ASSERT_TRUE(wait_for_listing(*list, 2)) << "the folder was not listed";

    const QAbstractItemModel& model = *list->model();
    QMap<QString, QString> types;
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
        const QString file = model.index(row, 0, list->rootIndex()).data().toString();
        types[file] = model.index(row, kTypeColumn, list->rootIndex()).data().toString();
        for (int column = 1; column < model.columnCount(list->rootIndex()); ++column) {
            const QModelIndex cell = model.index(row, column, list->rootIndex());
            EXPECT_LE(list->sizeHintForIndex(cell).width(), list->columnWidth(column))
                << "cut: " << cell.data().toString().toStdString();
        }
    }
    EXPECT_EQ(types["図面"], "フォルダ");
    EXPECT_EQ(types[file], type);

    // The list beside the sidebar whole, without a horizontal scroll bar.
    int columns = 0;
    for (int column = 0; column < model.columnCount(list->rootIndex()); ++column)
        columns += list->columnWidth(column);
    EXPECT_LE(columns, list->viewport()->width());
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex place = places->model()->index(row, 0);
        EXPECT_LE(places->sizeHintForIndex(place).width(), places->viewport()->width())
            << "cut: " << place.data().toString().toStdString();
    }
    for (const QString& text : own_texts(dialog, *list))
        EXPECT_FALSE(text.contains(kLatinLetter)) << "in English: " << text.toStdString();

    QDir().mkpath(WTN_SCREENSHOT_DIR);
    EXPECT_TRUE(dialog.grab().save(QString(WTN_SCREENSHOT_DIR "/file_dialog_%1.png").arg(name)));
}

TEST(JapaneseFileDialogs, ColumnsAndSidebarHoldTheirJapaneseTextsWhole) {
    // Settings of their own: Qt's dialog restores the widths it saved last,
    // and starts here from its own.
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    use_japanese_locale();
    int argc = 1;
    char program[] = "file_dialog_fit_test";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    ASSERT_TRUE(install_japanese_dialogs(app));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("図面"));
    write_file(folder.filePath("岸壁.tn2"), "[Tosvane2]\r\nver=<2.00>\r\n");
    write_file(folder.filePath("報告書.pdf"), QByteArray("%PDF-1.4\n") + QByteArray(192000, ' '));

    // The viewer's PDF dialog is fitted alike; its filter shows the report.
    struct Case {
        const char* name;
        bool save;
        const char* filter;
        const char* file;
        const char* type;
    };
    const Case cases[] = {
        {"open", false, kOpenFilter, "岸壁.tn2", "平文テキストドキュメント"},
        {"save_as", true, kSaveFilter, "岸壁.tn2", "平文テキストドキュメント"},
        {"pdf", true, "PDF (*.pdf)|*.pdf", "報告書.pdf", "PDF ドキュメント"},
    };
    for (const Case& c : cases) {
        wtn::FileRequest request;
        request.save = c.save;
        request.initial_dir = folder.path().toStdString();
        request.filter = c.filter;
        QtFileDialogs files;
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            check_dialog(*dialog, c.name, c.file, c.type);
            checked = true;
            dialog->reject();
        });
        EXPECT_FALSE(files.choose(request).has_value());
        EXPECT_TRUE(checked) << c.name;
    }
}

} // namespace
} // namespace wtn::qt
