#include "reports/ReportFile.h"

#include <QFile>

#include "base/SafeFile.h"

namespace reportFile {

void write(const QString& path, const std::string& content) {
    safeFile::write(QFile::encodeName(path).toStdString(), content);
}

}  // namespace reportFile
