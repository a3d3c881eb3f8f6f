#include "testsupport/TestLocale.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

std::string testLocaleFolder() {
    static const std::string folder = [] {
        const fs::path p = fs::temp_directory_path() / ("kv-locales-" + std::to_string(::getpid()));
        fs::create_directories(p);
        // Removed when the process ends.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("kv-locales-" + std::to_string(::getpid())),
                           ec);
        });
        return p.string();
    }();
    return folder;
}

bool makeTestLocale(const std::string& name) {
    static std::set<std::string> made, failed;
    if (made.count(name)) return true;
    if (failed.count(name)) return false;
    const std::size_t dot = name.find('.');
    const std::string definition = name.substr(0, dot);
    const std::string charset = dot == std::string::npos ? "UTF-8" : name.substr(dot + 1);
    const std::string out = testLocaleFolder() + "/" + name;
    const std::string command =
        "localedef -i '" + definition + "' -f '" + charset + "' '" + out + "' >/dev/null 2>&1";
    const bool ok = std::system(command.c_str()) == 0 && fs::exists(fs::path(out) / "LC_TIME");
    (ok ? made : failed).insert(name);
    return ok;
}

LocaleScope::LocaleScope(const std::map<std::string, std::string>& vars) {
    std::map<std::string, std::string> all = vars;
    all.emplace("LOCPATH", testLocaleFolder());
    for (const auto& [name, value] : all) {
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        if (value.empty())
            ::unsetenv(name.c_str());
        else
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    tzset();
}

LocaleScope::~LocaleScope() {
    for (const auto& [name, value] : saved_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    tzset();
}
