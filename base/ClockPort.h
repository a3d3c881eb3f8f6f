#pragma once
// The current date and time as texts in the system's formats, as the report's
// title shows them. Tests use a fixed clock; the window program and
// kolvane-cli both read the system's, so their titles agree. The texts are UTF-8.
#include <ctime>
#include <functional>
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

// The system clock in the C library's short date (%x) and time (%X) formats
// of the user's LC_TIME: the locale that LC_ALL, else LC_TIME, else LANG
// names when each call is made (the C locale when that names none that is
// installed), whatever the process's own setlocale() says. A locale of
// another character set is converted to UTF-8.
class SystemClock : public ClockPort {
  public:
    // `now` tells the moment (tests give a fixed one); the system's by default.
    explicit SystemClock(std::function<std::time_t()> now = {});
    std::string shortDate() const override;
    std::string timeText() const override;

  private:
    std::string format(const char* pattern) const;
    std::function<std::time_t()> now_;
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
