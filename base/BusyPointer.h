#pragma once
// The hourglass for as long as the guard lives: set when it is made, the
// default pointer again when it leaves its scope, by whatever way it leaves.
// A report that puts the pointer back early (the module's step trap) is
// harmless: setting the default twice is setting it once.
#include "base/UiPorts.h"

class BusyPointer {
  public:
    explicit BusyPointer(MousePointerPort& pointer) : pointer_(pointer) {
        pointer_.set(pointer::Hourglass);
    }
    ~BusyPointer() { pointer_.set(pointer::Default); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    MousePointerPort& pointer_;
};
