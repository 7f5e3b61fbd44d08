#include "qt_messages.h"

#include <cstdio>

namespace wtn::qt {

namespace {

// The start of the message with which Qt's X11 platform ends the program
// when the display went away (the X server ended, or the virtual display of
// a run without a screen was stopped with Ctrl+C).
constexpr const char* kX11ConnectionBroke = "The X11 connection broke";

void write_to_terminal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const std::string line = terminal_line(type, message);
    if (line.empty()) return;
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

std::string terminal_line(QtMsgType type, const QString& message) {
    if (message.startsWith(QLatin1String(kX11ConnectionBroke)))
        return "画面（Xサーバー）との接続が切れたため終了します。\n";
    if (type != QtFatalMsg) return {};
    // Qt stops right after a fatal message; its own words follow the
    // Japanese for whoever looks into the cause.
    return "表示の仕組み（Qt）が続けられないため終了します（" + message.simplified().toStdString() +
           "）。\n";
}

void keep_qt_messages_off_terminal() {
    qInstallMessageHandler(write_to_terminal);
}

} // namespace wtn::qt
