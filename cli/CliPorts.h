#pragma once
// kolvane-cli's own ports: message boxes on standard error, a pointer nobody
// sees, and the session of one run over the headless grid and window.
#include <cstdint>
#include <string>

#include "base/UiPorts.h"
#include "engine/Session.h"
#include "engine/headless/HeadlessWindow.h"
#include "engine/headless/MemoryGrid.h"

// Each box is its text on standard error as it stands, then a line break.
// Every box but the save's success message reports an error or a refusal.
class StderrMessageBox : public MessageBoxPort {
  public:
    void show(const std::string& text) override;
    int shown() const { return shown_; }
    bool errorShown() const { return errors_ > 0; }

  private:
    int shown_ = 0;
    int errors_ = 0;
};

class NoPointer : public MousePointerPort {
  public:
    void set(std::int16_t) override {}
};

struct CliSession {
    CliSession() { grid.cells().setFollowsSquare(true); }
    MemoryGrid grid;
    HeadlessWindow win;
    StderrMessageBox msgBox;
    NoPointer pointer;
    Session s{grid, win, msgBox, pointer};
};
