#pragma once
// The properties part of kolvane-cli's output (--classify): lines after
// "Magic:" in the text form, three more keys in the JSON object.
#include <string>

#include "analysis/SquareProperties.h"

// "Normal: yes" ... one line each (Magic: has its own line already), then
// "Frenicle: rotations R, reflected yes|no", "Failing lines: K" and one
// "Failing: LINE, sum S, difference D" line for each.
std::string classifyText(const analysis::Classification& c);

// ,"properties":{...},"failingLines":[...],"frenicle":{...}
std::string classifyJson(const analysis::Classification& c);
