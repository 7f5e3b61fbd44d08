// Qt's own messages (a missing runtime folder, a font it falls back from, a
// platform plugin's notes) are written in English for Qt's developers and
// tell the user of a finished program nothing they can act on: every windowed
// program keeps them off the user's terminal. The two that end the program,
// a lost connection to the X server and a fatal error, are told in Japanese.
#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

namespace wtn::qt {

// The line the terminal gets for one of Qt's messages (ended with a line
// end), or an empty one for a message kept off it.
std::string terminal_line(QtMsgType type, const QString& message);

// Routes Qt's messages through terminal_line to the standard error. Call it
// before the application object is created: Qt reports from there on.
void keep_qt_messages_off_terminal();

} // namespace wtn::qt
