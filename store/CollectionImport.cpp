// The import: every square through the save's rules, the whole file in one
// transaction. The duplicate checks do not query the table once per square
// (that would read the table 10,000 times for 10,000 squares): each order's
// stored squares are read once into hashes of their numbers and of their
// standard forms, and a hash that matches is confirmed against the numbers.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "analysis/SquareForms.h"
#include "store/Collection.h"
#include "store/CollectionStore.h"
#include "store/OrderTable.h"
#include "store/SymmetricCopy.h"

namespace collection {
namespace {

using Cells = std::vector<std::int32_t>;

std::uint64_t mix(std::uint64_t h, std::int32_t v) {
    return (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
}

std::uint64_t cellsHash(const Cells& cells) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int32_t v : cells) h = mix(h, v);
    return h;
}

std::uint64_t formHash(const Cells& cells, std::int32_t n) {
    const analysis::SquareForm form = analysis::frenicleForm(cells.data(), n);
    std::uint64_t h = 1469598103934665603ull;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            h = mix(h, analysis::formCell(cells.data(), n, form, r, c));
    return h;
}

// A square of the table: stored before the import (read again by rowid when
// a hash matches) or added by it (its numbers are in the file's contents).
struct Known {
    std::int32_t position = 0;
    std::int64_t rowid = 0;
    const Cells* added = nullptr;
};

class TableImport {
  public:
    TableImport(dao::Database& db, std::int16_t n, bool symmetric)
        : db_(db), n_(n), symmetric_(symmetric) {
        const std::string table = orderTable::tableName(n);
        if (db.tableExists(table))
            orderTable::checkLayout(db, n);
        else
            db.appendTableDef(orderTable::definition(db, n));
        dao::Recordset scan = db.OpenRecordset("SELECT rowid, * FROM " + table + " ORDER BY rowid",
                                               dao::dbOpenDynaset);
        const Cells fields = detail::cellFields(scan, n);
        const std::int32_t rowidField = scan.fieldIndex("rowid");
        Cells cells;
        while (!scan.isEOF()) {
            detail::readCells(scan, fields, cells);
            remember(cells, Known{++count_, scan.value(rowidField), nullptr});
            scan.MoveNext();
        }
        append_ = db.OpenRecordset(table, dao::dbOpenTable);
        // Past the last record: an append then has no record to come back to.
        if (!append_.isEOF()) {
            append_.MoveLast();
            append_.MoveNext();
        }
        fields_ = detail::cellFields(append_, n);
        orderField_ = append_.fieldIndex("nOrd");
    }

    // The position of the stored square equal to `cells`, else 0.
    std::int32_t exactCopy(const Cells& cells) {
        const auto range = exact_.equal_range(cellsHash(cells));
        for (auto it = range.first; it != range.second; ++it)
            if (numbers(it->second) == cells) return it->second.position;
        return 0;
    }

    // A stored square that `cells` is a rotation or reflection of.
    StoredCopy symmetricCopy(const Cells& cells) {
        const auto range = forms_.equal_range(formHash(cells, n_));
        for (auto it = range.first; it != range.second; ++it) {
            const CopyKind kind = copyKind(numbers(it->second).data(), cells.data(), n_);
            if (kind == CopyKind::Rotation || kind == CopyKind::Reflection)
                return {kind, it->second.position};
        }
        return {};
    }

    void append(const Cells& cells) {
        append_.AddNew();
        append_.setValue(orderField_, n_);
        for (std::size_t k = 0; k < cells.size(); ++k) append_.setValue(fields_[k], cells[k]);
        append_.Update();
        remember(cells, Known{++count_, 0, &cells});
    }

  private:
    void remember(const Cells& cells, const Known& k) {
        exact_.emplace(cellsHash(cells), k);
        if (symmetric_) forms_.emplace(formHash(cells, n_), k);
    }

    Cells numbers(const Known& k) {
        if (k.added) return *k.added;
        dao::Recordset rs = db_.OpenRecordset("SELECT * FROM " + orderTable::tableName(n_) +
                                                  " WHERE rowid = " + std::to_string(k.rowid),
                                              dao::dbOpenDynaset);
        Cells cells;
        detail::readCells(rs, detail::cellFields(rs, n_), cells);
        return cells;
    }

    dao::Database& db_;
    std::int16_t n_;
    bool symmetric_;
    std::int32_t count_ = 0;
    std::unordered_multimap<std::uint64_t, Known> exact_;
    std::unordered_multimap<std::uint64_t, Known> forms_;
    dao::Recordset append_;
    Cells fields_;
    std::int32_t orderField_ = 0;
};

std::string copyReason(std::int32_t line, std::int16_t n, const StoredCopy& copy) {
    return "line " + std::to_string(line) + ": a " +
           (copy.kind == CopyKind::Rotation ? "rotation" : "reflection") + " of square " +
           std::to_string(copy.position) + " of order " + std::to_string(n) +
           ", which is stored already";
}

}  // namespace

ImportSummary importSquares(const std::string& dbFile, const squareFile::Contents& contents,
                            const ImportOptions& options) {
    ImportSummary sum;
    sum.refused = contents.refusals;
    dao::Database db = dao::OpenDatabase(dbFile);
    const std::int16_t largest = orderTable::largestOrder(db.maxColumns());
    db.BeginTrans();
    std::map<std::int16_t, TableImport> tables;
    auto cancel = [&] {
        tables.clear();
        db.Rollback();
        ImportSummary cancelled;
        cancelled.cancelled = true;
        return cancelled;
    };
    const std::size_t total = contents.squares.size();
    for (std::size_t k = 0; k < total; ++k) {
        if (options.progress && k % 128 == 0 && !options.progress(k, total)) return cancel();
        const squareFile::Square& sq = contents.squares[k];
        const std::string line = "line " + std::to_string(sq.line);
        if (sq.order > largest) {
            sum.refused.push_back({sq.line, line + ": a square of order " +
                                                std::to_string(sq.order) +
                                                " cannot be stored: the largest order a table "
                                                "can hold is " +
                                                std::to_string(largest)});
            continue;
        }
        const auto n = static_cast<std::int16_t>(sq.order);
        auto it = tables.find(n);
        if (it == tables.end()) it = tables.try_emplace(n, db, n, options.symmetric).first;
        TableImport& table = it->second;
        if (table.exactCopy(sq.cells) != 0) {
            ++sum.alreadyStored;
            continue;
        }
        if (options.symmetric) {
            const StoredCopy copy = table.symmetricCopy(sq.cells);
            if (copy.kind != CopyKind::None) {
                sum.refused.push_back({sq.line, copyReason(sq.line, n, copy)});
                continue;
            }
        }
        table.append(sq.cells);
        ++sum.added;
    }
    if (options.progress && !options.progress(total, total)) return cancel();
    tables.clear();
    db.CommitTrans();
    std::stable_sort(
        sum.refused.begin(), sum.refused.end(),
        [](const squareFile::Refusal& a, const squareFile::Refusal& b) { return a.line < b.line; });
    return sum;
}

std::string summaryText(const ImportSummary& summary, std::size_t listed) {
    if (summary.cancelled) return "The import was cancelled: the store is as it was.";
    std::string text = std::to_string(summary.added) + " added, " +
                       std::to_string(summary.alreadyStored) + " already stored, " +
                       std::to_string(summary.refused.size()) + " refused.";
    const std::size_t shown = std::min(listed, summary.refused.size());
    for (std::size_t k = 0; k < shown; ++k) text += "\r\n" + summary.refused[k].reason;
    if (shown < summary.refused.size())
        text += "\r\n... and " + std::to_string(summary.refused.size() - shown) + " more refused.";
    return text;
}

}  // namespace collection
