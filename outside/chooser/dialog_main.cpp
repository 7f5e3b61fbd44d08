// ZEVOVE_DIALOG: the windowed half of the virtual-seabed chooser. ZEVOVE
// starts it in its own place when no answer is given in the environment; it
// shows the candidates of ZEVOVE.DAT in a modal dialog and, on OK, writes the
// chosen 0-based index on line 1 and exits 0. Cancel, closing the window or a
// bad exchange file leave the file as it was and exit 1.
#include "chooser_dialog.h"
#include "chooser_exchange.h"

#include "japanese_dialogs.h"
#include "qt_messages.h"

#include <QApplication>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

constexpr int kChosen = 0;
constexpr int kNotChosen = 1;

} // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails (EFBIG) and is reported naming
    // its file, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    wtn::ChooserRequest request;
    std::string error;
    if (!wtn::read_chooser_request(wtn::kChooserFileName, request, error)) {
        std::fprintf(stderr, "ZEVOVE: %s\n", error.c_str());
        return kNotChosen;
    }
    wtn::qt::keep_qt_messages_off_terminal();
    QApplication app(argc, argv);
    wtn::qt::install_japanese_dialogs(app);
    std::setlocale(LC_NUMERIC, "C");
    wtn::ChooserDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen_index() < 0) return kNotChosen;
    if (!wtn::write_chooser_choice(wtn::kChooserFileName, request, dialog.chosen_index())) {
        std::fprintf(stderr, "ZEVOVE: ファイル(%s)に書き込めません。\n", wtn::kChooserFileName);
        return kNotChosen;
    }
    return kChosen;
}
