#include "reports/ReportBuilder.h"

#include <utility>
#include <vector>

#include "base/BusyPointer.h"
#include "base/ErrorTrap.h"
#include "base/Numeric.h"
#include "base/RuntimeError.h"
#include "reports/ReportText.h"
#include "store/DbEngine.h"
#include "store/OrderTable.h"

namespace reportBuilder {

std::string noSquaresMessage(std::int16_t order) {
    return "There are no magic squares recorded for order " + std::to_string(order);
}

std::string noTableMessage(std::int16_t order) {
    const std::string crlf = "\r\n";
    return "Error: " + std::to_string(err::ObjectNotFound) + crlf + "No table exists for n-Order " +
           std::to_string(order) + "!" + crlf +
           "You will need to save a magic square to create it," + crlf + "then try again." + crlf;
}

namespace {

class Builder {
  public:
    explicit Builder(Context& c) : c_(c) {}

    std::optional<std::string> run() {
        BusyPointer busy(c_.pointer);
        std::optional<std::string> doc = build();
        if (rs_.isOpen()) step([&] { rs_.Close(); });
        if (db_.isOpen()) step([&] { db_.Close(); });
        return doc;
    }

  private:
    std::optional<std::string> build() {
        // Without the database or the table every later step would only fail
        // again: one message, and the report box stays as it was.
        if (!step([&] { db_ = dao::OpenDatabase(c_.dbFile); })) return std::nullopt;
        const std::string table = orderTable::tableName(c_.intNOrderRel);
        try {
            rs_ = db_.OpenRecordset(table, dao::dbOpenTable);
        } catch (const RuntimeError& e) {
            if (e.number() == err::ObjectNotFound) {
                c_.pointer.set(pointer::Default);
                show(noTableMessage(c_.intNOrderRel));
            } else {
                report(e);
            }
            return std::nullopt;
        }
        if (rs_.isBOF() && rs_.isEOF()) {
            show(noSquaresMessage(c_.intNOrderRel));
            return std::nullopt;
        }

        reportText::Title title;
        title.date = c_.clock.shortDate();
        title.time = c_.clock.timeText();
        step([&] { c_.intNOrderDb = num::to16(rs_.value("nOrd")); });
        const std::int16_t n = c_.intNOrderDb;
        title.order = n;

        std::string body;
        step([&] {
            rs_.MoveLast();
            title.registered = rs_.RecordCount();
            rs_.MoveFirst();
        });
        step([&] { fillBody(n, body); });
        step([&] { title.constant = reportText::magicConstant(n); });
        return reportText::document(title, body);
    }

    // Band by band, k squares side by side; when the records run out inside
    // a band the squares left keep their zeros. (Reading or moving with no
    // current record is error 3021, which the report passes over; testing for
    // the end first comes to the same.) Any other failure ends the body with
    // its one message: going on would repeat it for every cell.
    void fillBody(std::int16_t n, std::string& body) {
        const int k = reportText::squaresPerBand(n);
        std::vector<std::int32_t> fields;
        if (n > 0) {
            // The last cell first: a table narrower than its order fails here,
            // before a band of that size is set up.
            rs_.fieldIndex(orderTable::cellName(n, n));
            fields.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    fields.push_back(rs_.fieldIndex(orderTable::cellName(i, j)));
        }
        reportText::Band band(n, k);
        while (!rs_.isEOF()) {
            if (k > 1) band.clear();
            for (int s = 0; s < k; ++s) {
                if (rs_.isEOF()) continue;
                std::size_t f = 0;
                for (int i = 1; i <= n; ++i)
                    for (int j = 1; j <= n; ++j)
                        band.at(i, s * n + j) = num::to32(rs_.value(fields[f++]));
                rs_.MoveNext();
            }
            reportText::appendBand(body, band);
        }
    }

    template <class Step>
    bool step(Step&& s) {
        return trapError(std::forward<Step>(s), [&](const RuntimeError& e) { report(e); });
    }

    // The common report: nothing for 3021, else "Error: N - description",
    // with the pointer back to the default before the report goes on.
    void report(const RuntimeError& e) {
        if (e.number() == err::NoCurrentRecord) return;
        c_.pointer.set(pointer::Default);
        show(errorReportText(e));
    }

    void show(const std::string& text) {
        c_.strMsg = text;
        c_.msgBox.show(c_.strMsg);
    }

    Context& c_;
    dao::Database db_;
    dao::Recordset rs_;
};

}  // namespace

std::optional<std::string> buildReport(Context& c) {
    return Builder(c).run();
}

}  // namespace reportBuilder
