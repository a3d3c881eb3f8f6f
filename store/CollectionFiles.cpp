// Export and the files of export and import.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Collection.h"
#include "CollectionStore.h"
#include "OrderTable.h"
#include "TextFile.h"

namespace collection {

namespace {

constexpr std::int32_t kFileNotFound = 53;
constexpr std::int32_t kFileAccess = 75;

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw RuntimeError(kFileAccess, "Cannot write " + path + ": " + reason);
}

void appendOrder(dao::Database& db, std::int16_t n, squareFile::Writer& out) {
    dao::Recordset rs = db.OpenRecordset(orderTable::tableName(n), dao::dbOpenTable);
    const std::vector<std::int32_t> fields = detail::cellFields(rs, n);
    std::vector<std::int32_t> cells;
    while (!rs.isEOF()) {
        detail::readCells(rs, fields, cells);
        out.add(n, cells.data());
        rs.MoveNext();
    }
}

}  // namespace

std::string exportText(const std::string& dbFile, std::optional<std::int16_t> order,
                       squareFile::Format format) {
    squareFile::Writer out(format);
    dao::Database db = detail::openForReading(dbFile);
    if (order) {
        appendOrder(db, *order, out);
    } else {
        std::vector<std::int16_t> orders;
        for (const std::string& name : db.tableNames())
            if (const std::int16_t n = detail::orderOfTable(name)) orders.push_back(n);
        std::sort(orders.begin(), orders.end());
        for (const std::int16_t n : orders) appendOrder(db, n, out);
    }
    return out.finish();
}

// A temporary file beside the target, renamed over it once it is complete.
void writeExportFile(const std::string& path, const std::string& text, const std::string& dbFile) {
    std::error_code ec;
    if (std::filesystem::equivalent(path, dbFile, ec))
        cannotWrite(path, "it is the database of squares, which the export would replace");
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) cannotWrite(path, std::strerror(errno));
    std::size_t done = 0;
    int failure = 0;
    while (done < text.size() && failure == 0) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
        else if (!(wrote < 0 && errno == EINTR))
            failure = wrote < 0 ? errno : EIO;
    }
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) {
        // mkstemp makes the file private; an export is an ordinary document.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temp.c_str(), 0666 & ~mask);
        if (std::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    }
    if (failure != 0) {
        ::unlink(temp.c_str());
        cannotWrite(path, std::strerror(failure));
    }
}

squareFile::Contents readImportFile(const std::string& path) {
    const analysis::TextFileRead file = analysis::readTextFile(path);
    if (!file.ok()) throw RuntimeError(kFileNotFound, file.error);
    return squareFile::read(file.text, squareFile::formatOf(path, file.text));
}

}  // namespace collection
