#include "ui/GridTextRoom.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <cstdint>

#include "engine/GridCells.h"

int bodyTextRoom(const QTableView& view, int cellWidth) {
    // The item view draws its text inside the focus frame's margin plus one.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return cellWidth - 2 * margin;
}

int headerTextRoom(const QHeaderView& header, int sectionWidth) {
    QStyleOptionHeader opt;
    opt.initFrom(&header);
    opt.orientation = header.orientation();
    opt.rect = QRect(0, 0, sectionWidth, std::max(header.height(), 1));
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &opt, &header);
    // The header elides within its label less its margin on both sides.
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, &header);
    return label.width() - 2 * margin;
}

namespace {

int digitCount(std::int64_t v) {
    int digits = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++digits;
    return digits;
}

QChar widestDigit(const QFontMetrics& fm) {
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest))
            widest = QLatin1Char(d);
    return widest;
}

// A number as wide as any other of as many digits and the same sign can be.
int numberWidth(std::int32_t v, QChar digit, const QFontMetrics& fm) {
    const QString digits(digitCount(v), digit);
    return fm.horizontalAdvance(v < 0 ? QLatin1Char('-') + digits : digits);
}

int textWidth(const std::string& text, const QFontMetrics& fm) {
    return text.empty() ? 0 : fm.horizontalAdvance(QString::fromStdString(text));
}

}  // namespace

int widestCellText(const GridCells& cells, const QFontMetrics& fm) {
    // The largest and the smallest number decide the longest digit runs; the
    // rare text cell is measured as it is.
    bool anyNumber = false;
    std::int32_t largest = 0;
    std::int32_t smallest = 0;
    int widestText = 0;
    auto number = [&](std::int32_t v) {
        largest = anyNumber ? std::max(largest, v) : v;
        smallest = anyNumber ? std::min(smallest, v) : v;
        anyNumber = true;
    };
    const std::int32_t cols = cells.cols();
    for (std::int32_t r = 0; r < cells.rows(); ++r) {
        // A row of numbers but for its last cell (the column right of the
        // square) is the usual case: taken as a run, at vector speed.
        std::int32_t c = 0;
        if (const std::int32_t* run = cols > 1 ? cells.numberRun(r, 0, cols - 1) : nullptr) {
            const auto [lo, hi] = std::minmax_element(run, run + cols - 1);
            number(*lo);
            number(*hi);
            c = cols - 1;
        }
        for (; c < cols; ++c) {
            if (cells.isNumber(r, c))
                number(cells.number(r, c));
            else
                widestText = std::max(widestText, textWidth(cells.text(r, c), fm));
        }
    }
    int widest = widestText;
    if (anyNumber) {
        const QChar digit = widestDigit(fm);
        if (largest >= 0) widest = std::max(widest, numberWidth(largest, digit, fm));
        if (smallest < 0) widest = std::max(widest, numberWidth(smallest, digit, fm));
    }
    return widest;
}

int cellTextWidth(const GridCells& cells, int row, int col, const QFontMetrics& fm) {
    if (!cells.contains(row, col)) return 0;
    if (cells.isNumber(row, col)) return numberWidth(cells.number(row, col), widestDigit(fm), fm);
    return textWidth(cells.text(row, col), fm);
}
