#pragma once
// The program's run-time errors: a number and our own description, raised by
// the checked arithmetic, the arrays, the grid and the store, and reported by
// the trapping procedures as "Error: N - description".
#include <cstdint>
#include <stdexcept>
#include <string>

namespace err {
constexpr std::int32_t InvalidCall = 5;
constexpr std::int32_t Overflow = 6;
constexpr std::int32_t OutOfMemory = 7;
constexpr std::int32_t SubscriptOutOfRange = 9;
constexpr std::int32_t TypeMismatch = 13;
constexpr std::int32_t InvalidGridIndex = 381;
constexpr std::int32_t TableExists = 3010;
constexpr std::int32_t ObjectNotFound = 3011;
constexpr std::int32_t NoCurrentRecord = 3021;
constexpr std::int32_t IndexForbidsValue = 3022;
constexpr std::int32_t GridOutOfMemory = 30006;
constexpr std::int32_t DialogCancelled = 32755;
}  // namespace err

class RuntimeError : public std::runtime_error {
  public:
    // The description defaults to our own text for the number.
    explicit RuntimeError(std::int32_t number);
    RuntimeError(std::int32_t number, const std::string& description);

    std::int32_t number() const { return number_; }
    const std::string& description() const { return description_; }

  private:
    std::int32_t number_;
    std::string description_;
};

// Our own description of an error number ("Overflow" for 6); empty when unknown.
std::string errorDescription(std::int32_t number);

// "Error: 6 - Overflow": the common error report's text.
std::string errorReportText(const RuntimeError& e);
