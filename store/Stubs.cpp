// placeholder: being written
#include "modDbManip.h"
namespace modDbManip {
void CreateOrderTable(Session&) {}
bool IsSquareRegistered(Session&) { return false; }
void SaveSquareRecord(Session&) {}
}  // namespace modDbManip
namespace frmMainHandlers {
void cmdSaveSq_Click(Session&) {}
void mnuSalvar_Click(Session&) {}
}  // namespace frmMainHandlers
