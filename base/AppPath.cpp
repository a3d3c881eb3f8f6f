#include "base/AppPath.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    return home;
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the template to target through a temporary file in target's folder,
// then links it into place: a store appears whole or not at all, and one that
// another run made in the meantime is never replaced.
void makeFromTemplate(const fs::path& templateFile, const fs::path& target) {
    std::ifstream in(templateFile, std::ios::binary);
    if (!in) return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;

    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return;
    std::string temp = (target.parent_path() / ".kx.mdb.XXXXXX").string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return;
    // mkstemp makes the file 0600; a store gets the user's usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) == 0 && written) ::link(temp.c_str(), target.c_str());
    ::unlink(temp.c_str());
}

}  // namespace

std::string applicationFolder() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

AppPlaces currentPlaces() {
    return {applicationFolder(), environment("XDG_DATA_HOME"), homeFolder()};
}

std::string databaseFileLocation(const AppPlaces& places) {
    const fs::path beside = fs::path(places.programFolder) / "kx.mdb";
    if (isFile(beside)) return beside.string();
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    const fs::path dataHome = fs::path(places.dataHome).is_absolute()
                                  ? fs::path(places.dataHome)
                                  : fs::path(places.home) / ".local" / "share";
    return (dataHome / "kolvane" / "kx.mdb").lexically_normal().string();
}

std::string installedDataFile(const std::string& programFolder, const std::string& name) {
    return (fs::path(programFolder) / ".." / "share" / "kolvane" / name)
        .lexically_normal()
        .string();
}

std::string defaultDatabaseFile(const AppPlaces& places) {
    std::string store = databaseFileLocation(places);
    std::error_code ec;
    if (!fs::exists(store, ec) && !ec)
        makeFromTemplate(installedDataFile(places.programFolder, "kx.mdb"), store);
    return store;
}

std::string defaultDatabaseFile() {
    return defaultDatabaseFile(currentPlaces());
}
