#include "GridTextRoom.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <cstdint>

#include "GridCells.h"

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
    int positiveDigits = 0;
    int negativeDigits = 0;
    int widestText = 0;
    for (std::int32_t r = 0; r < cells.rows(); ++r) {
        for (std::int32_t c = 0; c < cells.cols(); ++c) {
            if (cells.isNumber(r, c)) {
                const std::int32_t v = cells.number(r, c);
                int& digits = v < 0 ? negativeDigits : positiveDigits;
                digits = std::max(digits, digitCount(v));
            } else {
                const std::string text = cells.text(r, c);
                if (!text.empty())
                    widestText =
                        std::max(widestText, fm.horizontalAdvance(QString::fromStdString(text)));
            }
        }
    }
    int widest = widestText;
    if (positiveDigits > 0)
        widest = std::max(widest, fm.horizontalAdvance(QString(positiveDigits, widestDigit)));
    if (negativeDigits > 0)
        widest = std::max(
            widest, fm.horizontalAdvance(QLatin1Char('-') + QString(negativeDigits, widestDigit)));
    return widest;
}
