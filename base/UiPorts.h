#pragma once
// The message box and the screen's mouse pointer, as the core uses them.
#include <cstdint>
#include <string>

// A modal message box with an OK button only, captioned with the application
// title. One call is one box.
class MessageBoxPort {
  public:
    virtual ~MessageBoxPort() = default;
    virtual void show(const std::string& text) = 0;
};

namespace pointer {
constexpr std::int16_t Default = 0;
constexpr std::int16_t Hourglass = 11;
}  // namespace pointer

// The screen-wide mouse pointer (Screen.MousePointer).
class MousePointerPort {
  public:
    virtual ~MousePointerPort() = default;
    virtual void set(std::int16_t value) = 0;
};

inline constexpr const char* kAppTitle = "Kolvane Vellumar";
