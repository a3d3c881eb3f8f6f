#include "store/SymmetricCopy.h"

#include <vector>

#include "analysis/SquareForms.h"
#include "base/Numeric.h"
#include "engine/Trap.h"
#include "store/CurrentSquare.h"
#include "store/DbEngine.h"
#include "store/OrderTable.h"

namespace collection {

namespace {

bool sameUnder(const std::int32_t* stored, const std::int32_t* square, std::int32_t n,
               analysis::SquareForm form) {
    std::size_t k = 0;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c, ++k)
            if (analysis::formCell(stored, n, form, r, c) != square[k]) return false;
    return true;
}

}  // namespace

CopyKind copyKind(const std::int32_t* stored, const std::int32_t* square, std::int32_t n) {
    if (sameUnder(stored, square, n, {0, false})) return CopyKind::Exact;
    for (int turns = 1; turns < 4; ++turns)
        if (sameUnder(stored, square, n, {turns, false})) return CopyKind::Rotation;
    for (int turns = 0; turns < 4; ++turns)
        if (sameUnder(stored, square, n, {turns, true})) return CopyKind::Reflection;
    return CopyKind::None;
}

std::string copyMessage(std::int16_t n, const StoredCopy& copy) {
    const char* what = copy.kind == CopyKind::Rotation ? "rotation" : "reflection";
    return std::string("This magic square is a ") + what + " of square " +
           std::to_string(copy.position) + " already registered for order " + std::to_string(n) +
           "!\r\nRotated and reflected copies count as the same square: it will not be added.";
}

}  // namespace collection

namespace modDbManip {

collection::StoredCopy FindRegisteredCopy(Session& s, bool* failed) {
    *failed = false;
    s.pointer.set(pointer::Hourglass);
    collection::StoredCopy found;
    const bool checked = trapStep(s, [&] {
        const std::int16_t n = currentOrder(s.st);
        const std::int32_t* square = s.st.lngMagicSq.data();
        const std::vector<std::int32_t> wanted = analysis::frenicleSquare(square, n);
        dao::Database db = dao::OpenDatabase(s.dbFile);
        dao::Recordset rs;
        try {
            rs = db.OpenRecordset(orderTable::tableName(n), dao::dbOpenTable);
        } catch (const RuntimeError& e) {
            if (e.number() != err::ObjectNotFound) throw;
            return;
        }
        std::vector<std::int32_t> columns;
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j)
                columns.push_back(rs.fieldIndex(orderTable::cellName(i, j)));
        std::vector<std::int32_t> stored(columns.size());
        std::int32_t position = 0;
        while (!rs.isEOF()) {
            ++position;
            for (std::size_t k = 0; k < columns.size(); ++k)
                stored[k] = num::to32(rs.value(columns[k]));
            // Only a square whose standard form is the current one's can be a copy.
            const analysis::SquareForm form = analysis::frenicleForm(stored.data(), n);
            bool same = true;
            std::size_t k = 0;
            for (std::int32_t r = 0; r < n && same; ++r)
                for (std::int32_t c = 0; c < n && same; ++c, ++k)
                    same = analysis::formCell(stored.data(), n, form, r, c) == wanted[k];
            if (same) {
                const collection::CopyKind kind = collection::copyKind(stored.data(), square, n);
                if (kind == collection::CopyKind::Exact) {
                    found = {kind, position};
                    return;
                }
                if (found.kind == collection::CopyKind::None) found = {kind, position};
            }
            rs.MoveNext();
        }
    });
    if (!checked) {
        *failed = true;
        found = {};
    }
    s.pointer.set(pointer::Default);
    return found;
}

}  // namespace modDbManip
