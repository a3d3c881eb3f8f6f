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

}  // namespace

int widestCellText(const GridCells& cells, const QFontMetrics& fm) {
    QChar widestDigit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(d);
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
            if (cells.isNumber(r, c)) {
                number(cells.number(r, c));
            } else {
                const std::string text = cells.text(r, c);
                if (!text.empty())
                    widestText =
                        std::max(widestText, fm.horizontalAdvance(QString::fromStdString(text)));
            }
        }
    }
    const int positiveDigits = anyNumber && largest >= 0 ? digitCount(largest) : 0;
    const int negativeDigits = anyNumber && smallest < 0 ? digitCount(smallest) : 0;
    int widest = widestText;
    if (positiveDigits > 0)
        widest = std::max(widest, fm.horizontalAdvance(QString(positiveDigits, widestDigit)));
    if (negativeDigits > 0)
        widest = std::max(
            widest, fm.horizontalAdvance(QLatin1Char('-') + QString(negativeDigits, widestDigit)));
    return widest;
}
