#pragma once
// The square store's module: the table of each order, the duplicate check and
// the saving of the current square into the database file s.dbFile.
#include "Session.h"

namespace modDbManip {

void CreateOrderTable(Session& s);
bool IsSquareRegistered(Session& s);
void SaveSquareRecord(Session& s);

}  // namespace modDbManip

namespace frmMainHandlers {

// The "&Save" button and the File menu's "&Save" (which saves whatever the
// square holds, magic or not).
void cmdSaveSq_Click(Session& s);
void mnuSalvar_Click(Session& s);

}  // namespace frmMainHandlers
