#include <vector>

#include "base/BusyPointer.h"
#include "engine/Trap.h"
#include "store/CurrentSquare.h"
#include "store/DbEngine.h"
#include "store/OrderTable.h"
#include "store/modDbManip.h"

namespace modDbManip {

// Reads every record of the order's table and compares it with the square
// cell by cell. Only a record equal in all n * n cells is a duplicate: a
// square differing in one cell is a new square at any order. The columns are
// looked up by name once and then read by position.
Lookup IsSquareRegistered(Session& s) {
    BusyPointer busy(s.pointer);
    bool found = false;
    const bool checked = trapStep(s, [&] {
        const std::int16_t n = currentOrder(s.st);
        dao::Database db = dao::OpenDatabase(s.dbFile);
        const std::string table = orderTable::tableName(n);
        dao::Recordset rs;
        try {
            rs = db.OpenRecordset("SELECT DISTINCT * FROM " + table + ";", dao::dbOpenDynaset);
        } catch (const RuntimeError& e) {
            // A missing table holds no square: quietly not registered.
            if (e.number() != err::ObjectNotFound) throw;
            return;
        }
        if (rs.isBOF() && rs.isEOF()) return;
        std::vector<std::int32_t> columns;
        columns.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j)
                columns.push_back(rs.fieldIndex(orderTable::cellName(i, j)));
        const std::int32_t* cells = s.st.lngMagicSq.data();
        const std::size_t count = columns.size();
        rs.MoveFirst();
        while (!rs.isEOF()) {
            std::size_t k = 0;
            while (k < count && rs.value(columns[k]) == cells[k]) ++k;
            if (k == count) {
                found = true;
                return;
            }
            rs.MoveNext();
        }
        rs.Close();
        db.Close();
    });
    if (!checked) return Lookup::Failed;
    return found ? Lookup::Registered : Lookup::NotRegistered;
}

}  // namespace modDbManip
