#pragma once
// Message box and mouse pointer ports that remember what they were told, and
// HeadlessRun: a whole session over the headless ports.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/UiPorts.h"
#include "engine/Session.h"
#include "engine/headless/HeadlessWindow.h"
#include "engine/headless/MemoryGrid.h"

class RecordingMessageBox : public MessageBoxPort {
  public:
    // Called for each box as it is shown (kolvane-cli prints it).
    std::function<void(const std::string&)> onShow;
    std::vector<std::string> shown;

    void show(const std::string& text) override {
        shown.push_back(text);
        if (onShow) onShow(text);
    }
};

class RecordingPointer : public MousePointerPort {
  public:
    std::int16_t value = pointer::Default;
    int changes = 0;
    void set(std::int16_t v) override { value = v, ++changes; }
};

// A session over the headless ports, as tests and kolvane-cli use it.
struct HeadlessRun {
    MemoryGrid grid;
    HeadlessWindow win;
    RecordingMessageBox msgBox;
    RecordingPointer pointer;
    Session s{grid, win, msgBox, pointer};
};
