#pragma once
// The system clock in the formats of the system's locale, as Qt knows them.
#include "base/ClockPort.h"

class QtClock : public ClockPort {
  public:
    std::string shortDate() const override;
    std::string timeText() const override;
};
