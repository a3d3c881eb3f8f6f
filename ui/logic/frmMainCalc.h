#pragma once
// The main window's "&Calculate" command, Qt-free: the window's button forwards here.
#include "engine/Session.h"

namespace frmMainHandlers {

void cmdCalcConst_Click(Session& s);

// The load step's part that needs no window: press "&Calculate" (the order
// field holds "3" at start), then put the six selections back to 1 and the
// click flag to False. Used by frmMain's Form_Load and by kolvane-cli.
void loadFirstSquare(Session& s);

}  // namespace frmMainHandlers
