#pragma once
// The main window's transformation commands and grid click, Qt-free: the
// window's controls forward here. An option's click handler runs after the
// window has made that option the selected one.
#include "engine/Session.h"

namespace frmMainHandlers {

void cmdRotate_Click(Session& s);
void cmdReflectH_Click(Session& s);
void cmdReflectV_Click(Session& s);
void cmdTranslation_Click(Session& s);
void optN_Click(Session& s);
void optNe_Click(Session& s);
void optE_Click(Session& s);
void optSe_Click(Session& s);
void optS_Click(Session& s);
void optSw_Click(Session& s);
void optW_Click(Session& s);
void optNw_Click(Session& s);
void cmdInterchange_Click(Session& s);
void flxgrdMagicSq_MouseUp(Session& s);

}  // namespace frmMainHandlers
