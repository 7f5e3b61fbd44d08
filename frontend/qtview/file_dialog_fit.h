// The file dialogs of the windowed programs (開く, 名前を付けて保存, the
// viewer's PDF出力) are Qt's own. Qt sizes their list's columns and sidebar for
// short Latin texts ("10/29/81 02:02PM", "mp3Folder"), which cuts the Japanese
// ones: the type of a project file (平文テキストドキュメント), the date and
// size in the Japanese form, the sidebar's コンピュータ.
#pragma once

class QFileDialog;

namespace wtn::qt {

// Widens the detail list's size, type and date columns and the sidebar to
// their Japanese texts, and the dialog to hold them. Call it once the dialog
// is Qt's own (DontUseNativeDialog) and before showing it: the widths
// replace narrower ones that the dialog restored from the user's settings.
// A native dialog is left as it is.
void fit_file_dialog(QFileDialog& dialog);

} // namespace wtn::qt
