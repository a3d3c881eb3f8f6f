#include "reports/ReportFile.h"

#include <QSaveFile>

#include "base/RuntimeError.h"

namespace reportFile {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw RuntimeError(err::FileAccess, ("Cannot write " + path + ": " + reason).toStdString());
}

}  // namespace

void write(const QString& path, const std::string& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail(path, file.errorString());
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(path, reason);
    }
    if (!file.commit()) fail(path, file.errorString());
}

}  // namespace reportFile
