#pragma once
// Writes a report file whole or not at all: the text goes to a temporary file
// beside the target, which then replaces it. A failure raises error 75 with
// the file's name and the system's reason, and leaves any old file as it was.
#include <QString>
#include <string>

namespace reportFile {

void write(const QString& path, const std::string& content);

}  // namespace reportFile
