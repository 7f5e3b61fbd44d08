#include "file_dialog_fit.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace wtn::qt {
namespace {

// The columns of the dialog's file model.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The widest size the list shows: below 1024 of the next unit, with two
// decimals and a thousands separator ("1,023.99 GiB").
constexpr qint64 kWidestSize = (Q_INT64_C(1) << 40) - (Q_INT64_C(1) << 23);

// A listed file whose name says nothing of its type is typed by its content:
// the projects and older inputs, which are text, and anything else.
constexpr const char* kContentTypes[] = {"text/plain", "application/octet-stream"};

// The room an item view's cell takes beside its text: the focus frame's
// margin on each side, as Qt's item delegate draws it, and one character's
// slack against rounding of the font's advances.
int cell_padding(const QWidget& view) {
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return 2 * margin + view.fontMetrics().averageCharWidth();
}

// A header section's room: its text, its margins and the sort indicator.
int header_width(const QHeaderView& header, int column) {
    const QStyle& style = *header.style();
    const QString text =
        header.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return header.fontMetrics().horizontalAdvance(text) +
           2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) +
           style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) +
           header.fontMetrics().averageCharWidth();
}

int widest_text(const QWidget& view, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, view.fontMetrics().horizontalAdvance(text));
    return widest + cell_padding(view);
}

// The types the dialog lists: folders, the types of the endings its
// filters name, and the types read from a file's content.
int widest_type(const QWidget& view, const QStringList& filters) {
    const QMimeDatabase mime_types;
    QStringList types = {QCoreApplication::translate("QFileDialog", "Folder")};
    static const QRegularExpression ending(QStringLiteral("\\*(\\.\\w+)"));
    for (const QString& filter : filters) {
        for (const QRegularExpressionMatch& match : ending.globalMatch(filter)) {
            types << mime_types
                         .mimeTypeForFile(QStringLiteral("x") + match.captured(1),
                                          QMimeDatabase::MatchExtension)
                         .comment();
        }
    }
    for (const char* name : kContentTypes)
        types << mime_types.mimeTypeForName(QLatin1String(name)).comment();
    return widest_text(view, types);
}

// Texts as the dialog's file model writes them, in the locale it uses.
int widest_date(const QWidget& view) {
    const QDateTime widest(QDate(2026, 12, 28), QTime(23, 58));
    return widest_text(view, {QLocale::system().toString(widest, QLocale::ShortFormat)});
}

int widest_size(const QWidget& view) {
    const QLocale locale = QLocale::system();
    return widest_text(view,
                       {locale.formattedDataSize(kWidestSize), locale.formattedDataSize(1023)});
}

void widen_column(QTreeView& view, int column, int width) {
    width = std::max(width, header_width(*view.header(), column));
    if (view.columnWidth(column) < width) view.setColumnWidth(column, width);
}

// The sidebar's places (the computer, the home folder), each with its icon.
int sidebar_width(const QListView& sidebar) {
    const QAbstractItemModel* places = sidebar.model();
    int widest = 0;
    for (int row = 0; places != nullptr && row < places->rowCount(); ++row)
        widest = std::max(widest, sidebar.sizeHintForIndex(places->index(row, 0)).width());
    return widest + 2 * sidebar.frameWidth();
}

} // namespace

void fit_file_dialog(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (list == nullptr || sidebar == nullptr || splitter == nullptr) return;

    widen_column(*list, kSizeColumn, widest_size(*list));
    widen_column(*list, kTypeColumn, widest_type(*list, dialog.nameFilters()));
    widen_column(*list, kDateColumn, widest_date(*list));

    // Every column whole beside a vertical scroll bar, and every place of the
    // sidebar whole: the dialog may not be made narrower than that. A name
    // column that the user widened past the screen (its width comes back
    // from the settings) leaves the list no wider than the screen beside
    // the sidebar.
    const int places = sidebar_width(*sidebar);
    int columns = 0;
    for (int column = 0; column < list->header()->count(); ++column) {
        if (!list->isColumnHidden(column)) columns += list->columnWidth(column);
    }
    int list_width =
        columns + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
    if (const QScreen* screen = dialog.screen())
        list_width = std::min(list_width, screen->availableGeometry().width() - places);
    list->setMinimumWidth(list_width);
    sidebar->setMinimumWidth(places);
    QList<int> sizes = splitter->sizes();
    if (!sizes.isEmpty() && sizes.front() < places) {
        sizes.front() = places;
        splitter->setSizes(sizes);
    }
    dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
}

} // namespace wtn::qt
