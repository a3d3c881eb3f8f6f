#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "base/ClockPort.h"

namespace {

std::locale userLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

// %x and %X are the locale's own date and time representations.
std::string formatNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream out;
    out.imbue(userLocale());
    out << std::put_time(&local, format);
    return out.str();
}

}  // namespace

std::string SystemClock::shortDate() const {
    return formatNow("%x");
}
std::string SystemClock::timeText() const {
    return formatNow("%X");
}
