#pragma once
// The steps every transformation command ends with: the grid rewritten from the
// square, then tested. When the grid could not be sized (ShowSquare has told
// the user and released the square) there is nothing to test. When there is
// no square at all (an earlier allocation failure released it) the procedure
// has already said so; rewriting the grid would only say it a second time.
#include "engine/Trap.h"
#include "engine/modMsCalcs.h"
#include "transforms/TransformPattern.h"

namespace transforms {

// Each step under the window's trap (strFormMsg), for the handlers that have one.
inline void showAndTestTrapped(Session& s) {
    if (!haveSquare(s)) return;
    bool shown = true;
    trapCommand(s, [&] { shown = modMsCalcs::ShowSquare(s); });
    if (shown) trapCommand(s, [&] { modMsCalcs::TestSquare(s); });
}

// For a handler without a trap: the routines trap their own errors.
inline void showAndTest(Session& s) {
    if (haveSquare(s) && modMsCalcs::ShowSquare(s)) modMsCalcs::TestSquare(s);
}

}  // namespace transforms
