#pragma once
// Inside the square-file reader: the JSON form (SquareFile.h).
#include <string>

#include "SquareFile.h"

namespace squareFile::detail {

void readJson(const std::string& content, Contents& out);

}  // namespace squareFile::detail
