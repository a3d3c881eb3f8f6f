#pragma once
// The one report a construction or the grid binding makes when the square or
// the grid cannot be allocated, and the state it leaves behind: a 3 x 3 grid,
// the order field back at "3", no constant shown and lngMagicSq unallocated.
// The caller then stops, and so does the command that called it.
#include <cstdint>

#include "base/RuntimeError.h"
#include "engine/Session.h"
#include "engine/SquareArray.h"

namespace modMsCalcs {

// "Error: N -- description", two line breaks, "There is not enough memory to
// make", a line break, "a Magic Square of n-Order: " and n.
void showOutOfMemory(Session& s, const RuntimeError& e, std::int16_t n);

// A failed allocation for order n: error 7 (the square) or 30006 (the grid)
// takes the out-of-memory path above, any other error (9 for a size below 1)
// gets the common report with the pointer back to the default.
void reportAllocationFailure(Session& s, const RuntimeError& e, std::int16_t n);

// Re-dimensions one of the module's arrays for a construction of order n,
// with the busy pointer shown; a failure is reported as above. False when it
// failed and the construction must stop.
bool redimForOrder(Session& s, SquareArray& array, std::int32_t size, std::int16_t n);

}  // namespace modMsCalcs
