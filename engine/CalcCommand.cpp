#include "frmMainCalc.h"
// placeholder: being written
namespace frmMainHandlers {
void cmdCalcConst_Click(Session&) {}
void loadFirstSquare(Session&) {}
}  // namespace frmMainHandlers
