#pragma once
// The square store's module: the table of each order, the duplicate check and
// the saving of the current square into the database file s.dbFile.
//
// Each procedure opens the file, works, closes it, shows the hourglass while
// it works and reports its own failures ("Error: N - description" in
// s.st.strMsg). A failure is reported once and the procedure says so in its
// result, so the save commands stop there instead of letting the next
// procedure fail on the same cause.
#include "engine/Session.h"

namespace modDbManip {

// The one message of a save that reports success rather than a failure or refusal.
inline constexpr const char* kRegisteredMessage = "This magic square was registered successfully!";

// Makes the table "Ord" & n for the current order unless it exists. True when
// the table is there with the store's layout; false after reporting why not
// (the file cannot be opened, the order is too large for a table, an existing
// table of that name has other columns, the table cannot be written).
bool CreateOrderTable(Session& s);

// True when a record of the table equals the current square in every cell.
// False otherwise, and also when the check could not be made; then
// *failed (when given) is set to true and the failure has been reported.
// A missing table is no failure: nothing is registered in it.
bool IsSquareRegistered(Session& s, bool* failed = nullptr);

// Appends the current square to its order's table in one transaction and
// shows "This magic square was registered successfully!". False, after the
// report, when the record could not be written; the file is then unchanged.
// False too, with nothing written or shown and *registered (when given) set
// to true, when by then the table holds the square: another program saved it
// since IsSquareRegistered looked. The caller tells the user so.
bool SaveSquareRecord(Session& s, bool* registered = nullptr);
}  // namespace modDbManip

namespace frmMainHandlers {

// The "&Save" button and the File menu's "&Save" (which saves whatever the
// square holds, magic or not).
void cmdSaveSq_Click(Session& s);
void mnuSalvar_Click(Session& s);

}  // namespace frmMainHandlers
