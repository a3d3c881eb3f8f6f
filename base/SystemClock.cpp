#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/ClockPort.h"

namespace {

// The name LC_TIME takes from the environment, by the POSIX order.
const char* timeLocaleName() {
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "C";
}

// One locale object for the call; the C locale when the name is not installed.
class Locale {
  public:
    Locale() : loc_(newlocale(LC_ALL_MASK, timeLocaleName(), nullptr)) {
        if (loc_ == nullptr) loc_ = newlocale(LC_ALL_MASK, "C", nullptr);
    }
    ~Locale() {
        if (loc_ != nullptr) freelocale(loc_);
    }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;
    locale_t get() const { return loc_; }

  private:
    locale_t loc_;
};

// The locale's bytes as UTF-8; what cannot be converted becomes "?".
std::string toUtf8(const std::string& text, const char* codeset) {
    if (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0)
        return text;
    const iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
        if (toLeft == 0) break;
        *to++ = '?';  // a byte the locale's own character set does not know
        --toLeft;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    out.resize(out.size() - toLeft);
    return out;
}

}  // namespace

SystemClock::SystemClock(std::function<std::time_t()> now) : now_(std::move(now)) {}

std::string SystemClock::format(const char* pattern) const {
    const std::time_t moment = now_ ? now_() : std::time(nullptr);
    std::tm local{};
    localtime_r(&moment, &local);
    const Locale loc;
    if (loc.get() == nullptr) return std::string();
    char buf[256];
    const std::size_t n = strftime_l(buf, sizeof buf, pattern, &local, loc.get());
    return toUtf8(std::string(buf, n), nl_langinfo_l(CODESET, loc.get()));
}

std::string SystemClock::shortDate() const {
    return format("%x");
}
std::string SystemClock::timeText() const {
    return format("%X");
}
