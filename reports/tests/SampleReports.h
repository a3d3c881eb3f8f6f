#pragma once
// Reports of any order made from the report's own pieces, for tests that need
// orders the fixed store does not hold: `squares` squares of order n, square s
// holding s * n² + 1 .. (s + 1) * n² row by row, laid out in bands as the
// report lays them out (the last band padded with zeros).
#include <string>
#include <vector>

#include "reports/ReportText.h"

inline std::string sampleReport(int n, int squares) {
    const auto order = static_cast<std::int16_t>(n);
    const int k = reportText::squaresPerBand(order);
    std::string body;
    for (int first = 0; first < squares; first += k) {
        reportText::Band band(order, k);
        for (int s = first; s < first + k && s < squares; ++s)
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    band.at(r, (s - first) * n + c) = s * n * n + (r - 1) * n + c;
        reportText::appendBand(body, band);
    }
    reportText::Title title;
    title.order = order;
    title.constant = reportText::magicConstant(order);
    title.registered = squares;
    title.date = "05/06/2024";
    title.time = "14:03:07";
    return reportText::document(title, body);
}

// The numbers of each table row of a document, row by row, as text.
inline std::vector<std::vector<std::string>> rowNumbers(const std::string& doc) {
    std::vector<std::vector<std::string>> rows(1);
    const std::string cell = "\\intbl ";
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (doc.compare(i, 5, "\\row ") == 0) {
            rows.emplace_back();
        } else if (doc.compare(i, cell.size(), cell) == 0) {
            const std::size_t start = i + cell.size();
            const std::size_t end = doc.find("\\cell ", start);
            const std::string text = doc.substr(start, end - start);
            if (text != "| ") rows.back().push_back(text);
        }
    }
    rows.pop_back();
    return rows;
}
