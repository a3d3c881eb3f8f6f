#include "base/BusyPointer.h"
#include "store/modDbManip.h"
#include "ui/logic/frmMainSave.h"

namespace frmMainHandlers {
namespace {

void tellAlreadyRegistered(Session& s) {
    s.strFormMsg = "This magic square is already registered!\r\nIt will not be added again.";
    s.msgBox.show(s.strFormMsg);
}

// Make sure the table exists, look for the square, add it if it is new. The
// first failure has been reported by the procedure that met it and ends the
// command. True when the square turned out to be registered already. A square
// another program saves between the look and the append is found again by
// the append, and told as registered.
bool saveUnlessRegistered(Session& s) {
    using modDbManip::Lookup;
    if (!modDbManip::CreateOrderTable(s)) return false;
    const Lookup found = modDbManip::IsSquareRegistered(s);
    if (found == Lookup::Failed) return false;
    if (found == Lookup::Registered) return true;
    return modDbManip::SaveSquareRecord(s) == modDbManip::SaveOutcome::AlreadyRegistered;
}

}  // namespace

void cmdSaveSq_Click(Session& s) {
    if (saveUnlessRegistered(s)) tellAlreadyRegistered(s);
}

// The menu command also shows the hourglass around the whole sequence.
void mnuSalvar_Click(Session& s) {
    bool registered = false;
    {
        BusyPointer busy(s.pointer);
        registered = saveUnlessRegistered(s);
    }
    if (registered) tellAlreadyRegistered(s);
}

}  // namespace frmMainHandlers
