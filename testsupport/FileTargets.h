#pragma once
// What a report file's name may stand for, made in a test's own folder: a
// regular file, a link to one, a FIFO, a device node of our own, a folder, a
// write-protected file, a private file, or nothing yet. After a writer has
// run, check() says what is wrong at the path (empty when all is as it
// should be): written targets hold the new content with their old mode, the
// others are untouched, and no temporary file is left beside them.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct FileTarget {
    const char* name;
    bool written;        // the writer replaces the file; otherwise it refuses
    const char* reason;  // the refusal's reason, as the message gives it
};

extern const std::vector<FileTarget> kFileTargets;

class TargetFolder {
  public:
    TargetFolder();
    ~TargetFolder();
    TargetFolder(const TargetFolder&) = delete;
    TargetFolder& operator=(const TargetFolder&) = delete;

    // Makes the target; false when this system cannot make it (a device node
    // without the right to make one).
    bool make(const FileTarget& t);
    // The name the writer is given.
    const std::string& path() const { return path_; }
    // isNew tells the new content from any other.
    std::string check(const FileTarget& t,
                      const std::function<bool(const std::string&)>& isNew) const;

    static constexpr const char* kOld = "the old file\n";

  private:
    std::string folder_;
    std::string path_;
    std::string linked_;  // the file a link points to
    mode_t mode_ = 0;
    std::vector<std::string> made_;
};
