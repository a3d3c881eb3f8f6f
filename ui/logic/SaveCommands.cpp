#include "base/UiPorts.h"
#include "store/modDbManip.h"

namespace frmMainHandlers {
namespace {

void tellAlreadyRegistered(Session& s) {
    s.strFormMsg = "This magic square is already registered!\r\nIt will not be added again.";
    s.msgBox.show(s.strFormMsg);
}

// Both Save commands: make sure the table exists, look for the square, add it
// if it is new. The first failure has been reported by the procedure that met
// it and ends the command. The menu command also shows the hourglass around
// the whole sequence. A square another program saves between the look and
// the append is found again by the append, and told as registered.
void saveSquare(Session& s, bool menu) {
    if (menu) s.pointer.set(pointer::Hourglass);
    auto done = [&] {
        if (menu) s.pointer.set(pointer::Default);
    };
    if (!modDbManip::CreateOrderTable(s)) return done();
    bool failed = false;
    bool registered = modDbManip::IsSquareRegistered(s, &failed);
    if (failed) return done();
    if (!registered) modDbManip::SaveSquareRecord(s, &registered);
    done();
    if (registered) tellAlreadyRegistered(s);
}

}  // namespace

void cmdSaveSq_Click(Session& s) {
    saveSquare(s, false);
}

void mnuSalvar_Click(Session& s) {
    saveSquare(s, true);
}

}  // namespace frmMainHandlers
