#pragma once
// Every cell pick of the transformation commands, and its label, back to
// row 1, column 1: what a new square (Calculate, a loaded square) starts with.
#include "engine/Session.h"

namespace modMsCalcs {

void resetSelections(Session& s);

}  // namespace modMsCalcs
