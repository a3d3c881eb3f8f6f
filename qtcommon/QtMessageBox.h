#pragma once
// The message box on Qt: modal over its parent window (the report window may
// cover the main window), an OK button only, no icon, captioned with the
// application title. The text is shown as plain text, one line per line
// break; a text that ends with a line break gets no empty last line.
#include "base/UiPorts.h"

class QWidget;

class QtMessageBox : public MessageBoxPort {
  public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void show(const std::string& text) override;

  private:
    QWidget* parent_;
};
