// placeholder: being written
#include "frmMainTransforms.h"
#include "modMsCalcsTransforms.h"
namespace modMsCalcs {
void ReflectHoriz(Session&) {}
void ReflectVert(Session&) {}
void TranslateHoriz(Session&, std::int16_t&, std::int16_t&, std::int16_t&) {}
void TranslateVert(Session&, std::int16_t&, std::int16_t&, std::int16_t&) {}
void TranslateDiag(Session&, std::int16_t&, std::int16_t&, std::int16_t&) {}
void InterchangeCells(Session&) {}
}  // namespace modMsCalcs
namespace frmMainHandlers {
void cmdRotate_Click(Session&) {}
void cmdReflectH_Click(Session&) {}
void cmdReflectV_Click(Session&) {}
void cmdTranslation_Click(Session&) {}
void optN_Click(Session&) {}
void optNe_Click(Session&) {}
void optE_Click(Session&) {}
void optSe_Click(Session&) {}
void optS_Click(Session&) {}
void optSw_Click(Session&) {}
void optW_Click(Session&) {}
void optNw_Click(Session&) {}
void cmdInterchange_Click(Session&) {}
void flxgrdMagicSq_MouseUp(Session&) {}
}  // namespace frmMainHandlers
