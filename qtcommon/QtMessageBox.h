#pragma once
// The report window's message box: modal over the report window (which may
// cover the main window), OK only, no icon, captioned with the application title.
#include "base/UiPorts.h"

class QWidget;

class ReportMessageBox : public MessageBoxPort {
  public:
    explicit ReportMessageBox(QWidget* parent) : parent_(parent) {}
    void show(const std::string& text) override;

  private:
    QWidget* parent_;
};
