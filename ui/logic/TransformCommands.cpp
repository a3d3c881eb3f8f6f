// The buttons that change the square as a whole or exchange two positions:
// the procedure, then the grid rewritten and tested again.
#include "engine/Trap.h"
#include "engine/modMsCalcs.h"
#include "transforms/modMsCalcsTransforms.h"
#include "ui/logic/CommandSteps.h"
#include "ui/logic/frmMainTransforms.h"

namespace frmMainHandlers {

namespace {

// Procedure, ShowSquare, TestSquare, each trapped with the window's report;
// a failed step does not keep the next from running.
void transformAndShow(Session& s, void (*procedure)(Session&)) {
    trapCommand(s, [&] { procedure(s); });
    transforms::showAndTestTrapped(s);
}

}  // namespace

void cmdRotate_Click(Session& s) {
    transformAndShow(s, modMsCalcs::RotateSquare);
}
void cmdReflectH_Click(Session& s) {
    transformAndShow(s, modMsCalcs::ReflectHoriz);
}
void cmdReflectV_Click(Session& s) {
    transformAndShow(s, modMsCalcs::ReflectVert);
}

void cmdInterchange_Click(Session& s) {
    modMsCalcs::InterchangeCells(s);
    transforms::showAndTest(s);
}

}  // namespace frmMainHandlers
