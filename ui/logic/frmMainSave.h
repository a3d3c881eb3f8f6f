#pragma once
// The main window's two Save commands, Qt-free: the window's button and menu
// item forward here.
#include "engine/Session.h"

namespace frmMainHandlers {

// The "&Save" button and the File menu's "&Save" (which saves whatever the
// square holds, magic or not).
void cmdSaveSq_Click(Session& s);
void mnuSalvar_Click(Session& s);

}  // namespace frmMainHandlers
