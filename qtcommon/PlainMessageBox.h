#pragma once
// The program's message box: modal, captioned with the application title, the
// text as plain text in the windows' font, no icon, and an OK button without
// an icon either. It is made wide enough that the window manager's title bar
// shows the whole caption beside its buttons.
#include <QString>

class QMessageBox;
class QWidget;

// Builds the box (shown by the caller with exec()).
void setUpPlainMessageBox(QMessageBox& box, const QString& text);

// Builds and shows it.
void showPlainMessage(QWidget* parent, const QString& text);

// The width the box keeps at least, for the caption and the title bar's buttons.
int captionRoom(const QString& caption);
