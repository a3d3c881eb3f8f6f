#pragma once
// Printing the result of `kolvane-cli square`: the header lines and the square
// as text, or one JSON object.
#include <cstdio>

#include "cli/CliPorts.h"

enum class SquareFormat { Text, Json };

// With summary, the square itself is left out (for large orders).
void printSquareResult(std::FILE* out, const CliSession& run, SquareFormat format, bool summary);
