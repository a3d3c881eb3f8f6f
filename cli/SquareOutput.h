#pragma once
// Printing the result of `kolvane-cli square`: the header lines and the square
// as text, or one JSON object.
#include <cstdio>

#include "cli/CliPorts.h"

enum class SquareFormat { Text, Json };

// What some commands add to the output.
struct ExtraOutput {
    // The properties, failing lines and Frenicle transform (--classify).
    bool classify = false;
    // In the text form, the border sums as lines after the header (check).
    bool sumLines = false;
};

// With summary, the square itself is left out (for large orders).
void printSquareResult(std::FILE* out, const CliSession& run, SquareFormat format, bool summary,
                       const ExtraOutput& extra = {});
