#include "testsupport/FileTargets.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

const std::vector<FileTarget> kFileTargets = {
    {"RegularFile", true, ""},
    {"NewFile", true, ""},
    {"LinkToAFile", true, ""},
    {"PrivateFile", true, ""},
    {"Fifo", false, "it is a FIFO (named pipe), not a regular file"},
    {"Device", false, "it is a device, not a regular file"},
    {"Folder", false, "it is a folder, not a file"},
    {"WriteProtected", false, "the file is write-protected"},
};

namespace {

void writeOld(const std::string& path, mode_t mode) {
    std::ofstream(path, std::ios::binary) << TargetFolder::kOld;
    ::chmod(path.c_str(), mode);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string octal(mode_t mode) {
    std::ostringstream s;
    s << std::oct << (mode & 07777);
    return s.str();
}

}  // namespace

TargetFolder::TargetFolder() {
    std::string tmpl = (fs::temp_directory_path() / "kv-targets-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder");
    folder_ = tmpl;
    path_ = folder_ + "/Ord3.rtf";
}

TargetFolder::~TargetFolder() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

bool TargetFolder::make(const FileTarget& t) {
    const std::string name = t.name;
    mode_ = 0644;
    if (name == "RegularFile" || name == "WriteProtected" || name == "PrivateFile") {
        mode_ = name == "WriteProtected" ? 0444 : name == "PrivateFile" ? 0600 : 0644;
        writeOld(path_, mode_);
    } else if (name == "NewFile") {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_ = 0666 & ~mask;
    } else if (name == "LinkToAFile") {
        linked_ = folder_ + "/real.rtf";
        mode_ = 0640;
        writeOld(linked_, mode_);
        fs::create_symlink("real.rtf", path_);
        made_.push_back("real.rtf");
    } else if (name == "Fifo") {
        if (::mkfifo(path_.c_str(), 0644) != 0) return false;
    } else if (name == "Device") {
        // The numbers of the null device: nothing is lost if it were written.
        if (::mknod(path_.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return false;
    } else if (name == "Folder") {
        fs::create_directory(path_);
    }
    made_.push_back("Ord3.rtf");
    return true;
}

std::string TargetFolder::check(const FileTarget& t,
                                const std::function<bool(const std::string&)>& isNew) const {
    std::string wrong;
    struct stat st {};
    const std::string name = t.name;
    if (::lstat(path_.c_str(), &st) != 0) return "nothing is left at the path";
    const std::string file = linked_.empty() ? path_ : linked_;
    if (!linked_.empty() && !S_ISLNK(st.st_mode)) wrong += "the link was replaced; ";
    if (name == "Fifo" && !S_ISFIFO(st.st_mode)) wrong += "the FIFO was replaced; ";
    if (name == "Device" && !S_ISCHR(st.st_mode)) wrong += "the device was replaced; ";
    if (name == "Folder" && !S_ISDIR(st.st_mode)) wrong += "the folder was replaced; ";
    struct stat fst {};
    if (::stat(file.c_str(), &fst) == 0 && S_ISREG(fst.st_mode)) {
        const std::string now = readAll(file);
        const bool isOld = name == "RegularFile" || name == "LinkToAFile" ||
                           name == "PrivateFile" || name == "WriteProtected";
        if (t.written && !isNew(now)) wrong += "the file does not hold the new content; ";
        if (!t.written && isOld && now != kOld) wrong += "the old file was changed; ";
        if ((fst.st_mode & 07777) != mode_)
            wrong += "mode " + octal(fst.st_mode) + " instead of " + octal(mode_) + "; ";
    } else if (t.written) {
        wrong += "no regular file at the path; ";
    }
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(folder_))
        entries.push_back(e.path().filename().string());
    std::vector<std::string> expected = made_;
    std::sort(entries.begin(), entries.end());
    std::sort(expected.begin(), expected.end());
    if (entries != expected) {
        wrong += "the folder holds";
        for (const std::string& e : entries) wrong += " " + e;
        wrong += "; ";
    }
    return wrong;
}
