#include "CurrentSquare.h"
#include "DbEngine.h"
#include "OrderTable.h"
#include "Trap.h"
#include "modDbManip.h"

namespace modDbManip {

// Appends the square as one record; the engine writes it in one transaction,
// so the file holds the whole record or none of it. The success message comes
// only after the record is in the file: any failure is reported once and ends
// the procedure (a missing table too, which can only mean another program
// removed it after CreateOrderTable).
bool SaveSquareRecord(Session& s) {
    s.pointer.set(pointer::Hourglass);
    const bool saved = trap(s, MsgText::Module, true, [&] {
        const std::int16_t n = currentOrder(s.st);
        dao::Database db = dao::OpenDatabase(s.dbFile);
        dao::Recordset rs = db.OpenRecordset(orderTable::tableName(n), dao::dbOpenTable);
        rs.AddNew();
        rs.setValue("nOrd", n);
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j)
                rs.setValue(orderTable::cellName(i, j), s.st.lngMagicSq(i, j));
        rs.Update();
        rs.Close();
        db.Close();
    });
    if (!saved) return false;
    s.pointer.set(pointer::Default);
    s.st.strMsg = kRegisteredMessage;
    s.msgBox.show(s.st.strMsg);
    return true;
}

}  // namespace modDbManip
