#include "ReportFile.h"

#include <QFile>

#include "SafeFile.h"

namespace reportFile {

void write(const QString& path, const std::string& content) {
    safeFile::write(QFile::encodeName(path).toStdString(), content);
}

}  // namespace reportFile
