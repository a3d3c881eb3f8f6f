#pragma once
// Inside the square-file reader: the JSON form (SquareFile.h).
#include <string_view>

#include "analysis/SquareFile.h"

namespace squareFile::detail {

void readJson(std::string_view content, Contents& out);

}  // namespace squareFile::detail
