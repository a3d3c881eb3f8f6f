#pragma once
// The screen's mouse pointer on Qt (the message box is qtcommon/QtMessageBox.h).
#include "base/UiPorts.h"
#include "qtcommon/QtMessageBox.h"

// The screen-wide pointer: the hourglass (11) is one application override
// cursor, the default (0) removes it. There is one screen pointer, so every
// instance shares the state: setting the hourglass twice still needs only one
// default to undo it, and a default without an hourglass does nothing.
class QtMousePointer : public MousePointerPort {
  public:
    void set(std::int16_t value) override;
    static bool busy();
};
