#pragma once
// The current date and time as texts in the system's formats, as the report's
// title shows them. Tests use a fixed clock; the window program and
// kolvane-cli read the system's. The texts are UTF-8.
#include <string>
#include <utility>

class ClockPort {
  public:
    virtual ~ClockPort() = default;
    // The date in the system's short date format ("05/06/2024").
    virtual std::string shortDate() const = 0;
    // The time in the system's time format ("14:03:07").
    virtual std::string timeText() const = 0;
};

// The system clock formatted by the user's locale (LC_TIME from the
// environment; the C locale when that names none that exists).
class SystemClock : public ClockPort {
  public:
    std::string shortDate() const override;
    std::string timeText() const override;
};

// A clock that always tells the same two texts.
class FixedClock : public ClockPort {
  public:
    FixedClock(std::string date, std::string time)
        : date_(std::move(date)), time_(std::move(time)) {}
    std::string shortDate() const override { return date_; }
    std::string timeText() const override { return time_; }

  private:
    std::string date_;
    std::string time_;
};
