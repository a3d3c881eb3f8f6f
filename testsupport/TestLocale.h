#pragma once
// Locales for the clock's tests, made from the definitions Debian ships
// (the locales package) into a folder of this test process, so no system
// setting is touched. While a LocaleScope lives, LOCPATH points there and
// LC_ALL, LC_TIME, LANG and TZ hold what it was given; it restores them.
#include <map>
#include <optional>
#include <string>

// Makes `name` ("de_DE.UTF-8", from the definition de_DE and the character
// set UTF-8) once per process; false when it cannot be made here.
bool makeTestLocale(const std::string& name);

class LocaleScope {
  public:
    // Empty values unset the variable.
    explicit LocaleScope(const std::map<std::string, std::string>& vars);
    ~LocaleScope();
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// The folder the test locales are made in.
std::string testLocaleFolder();
