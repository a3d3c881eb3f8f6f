#pragma once
// The message box and the screen's mouse pointer on Qt.
#include "base/UiPorts.h"

class QWidget;

// A modal QMessageBox with an OK button only and no icon, captioned with the
// application title. The text is shown as plain text, one line per line break.
class QtMessageBox : public MessageBoxPort {
  public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void show(const std::string& text) override;

  private:
    QWidget* parent_;
};

// The screen-wide pointer: the hourglass (11) is one application override
// cursor, the default (0) removes it. There is one screen pointer, so every
// instance shares the state: setting the hourglass twice still needs only one
// default to undo it, and a default without an hourglass does nothing.
class QtMousePointer : public MousePointerPort {
  public:
    void set(std::int16_t value) override;
    static bool busy();
};
