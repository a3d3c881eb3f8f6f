#pragma once
// Message box and mouse pointer ports that remember what they were told, and
// HeadlessRun: a whole session over the headless ports, for tests and benchmarks.
#include <cstdint>
#include <string>
#include <vector>

#include "base/UiPorts.h"
#include "engine/Session.h"
#include "engine/headless/HeadlessWindow.h"
#include "engine/headless/MemoryGrid.h"

class RecordingMessageBox : public MessageBoxPort {
  public:
    std::vector<std::string> shown;

    void show(const std::string& text) override { shown.push_back(text); }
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
