#include "RtfView.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace rtfView {

namespace {

// Twips are 1/1440 inch; the layout works in pixels of a 96 dpi screen and
// scales them for other devices.
constexpr double kTwipsPerPixel = 15.0;

Qt::Alignment alignment(rtf::Align a) {
    switch (a) {
        case rtf::Align::Center:
            return Qt::AlignHCenter;
        case rtf::Align::Right:
            return Qt::AlignRight;
        case rtf::Align::Justify:
            return Qt::AlignJustify;
        case rtf::Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

class Builder {
  public:
    Builder(const rtf::Document& model, const QFont& base) : model_(model), base_(base) {}

    std::unique_ptr<QTextDocument> build() {
        auto doc = std::make_unique<QTextDocument>();
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(base_);
        QTextOption option = doc->defaultTextOption();
        option.setTabStopDistance(model_.defaultTab / kTwipsPerPixel);
        doc->setDefaultTextOption(option);

        QTextCursor cursor(doc.get());
        bool first = true;
        QString line;
        for (const rtf::Paragraph& p : model_.paragraphs) {
            const QTextCharFormat& blockChars =
                charFormat(p.isRow ? firstCellFormat(p) : firstRunFormat(p));
            const QTextBlockFormat& block = p.isRow ? rowFormat(p) : paragraphFormat(p);
            if (first) {
                cursor.setBlockFormat(block);
                cursor.setBlockCharFormat(blockChars);
                first = false;
            } else {
                cursor.insertBlock(block, blockChars);
            }
            if (p.isRow) {
                insertRow(cursor, p, line);
            } else {
                for (const rtf::Run& run : p.runs) {
                    line = QString::fromLatin1(run.text.data(), static_cast<int>(run.text.size()));
                    line.replace(QLatin1Char('\n'), QChar::LineSeparator);
                    cursor.insertText(line, charFormat(run.format));
                }
            }
        }
        return doc;
    }

  private:
    static rtf::CharFormat firstCellFormat(const rtf::Paragraph& p) {
        return p.cells.empty() ? p.mark : p.cells.front().format;
    }
    static rtf::CharFormat firstRunFormat(const rtf::Paragraph& p) {
        return p.runs.empty() ? p.mark : p.runs.front().format;
    }
    static int key(const rtf::CharFormat& f) { return f.halfPoints * 2 + (f.bold ? 1 : 0); }

    const QTextCharFormat& charFormat(const rtf::CharFormat& f) {
        auto it = chars_.find(key(f));
        if (it != chars_.end()) return *it;
        QTextCharFormat cf;
        cf.setFontPointSize(f.halfPoints / 2.0);
        cf.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
        return *chars_.insert(key(f), cf);
    }

    const QTextBlockFormat& paragraphFormat(const rtf::Paragraph& p) {
        QTextBlockFormat bf;
        bf.setAlignment(alignment(p.align));
        if (!p.tabStops.empty()) {
            QList<QTextOption::Tab> tabs;
            for (int twips : p.tabStops)
                tabs.append(QTextOption::Tab(twips / kTwipsPerPixel, QTextOption::LeftTab));
            bf.setTabPositions(tabs);
        }
        paragraph_ = bf;
        return paragraph_;
    }

    // Rows of the same size, count and alignment share one format, which the
    // document then stores once.
    const QTextBlockFormat& rowFormat(const rtf::Paragraph& p) {
        const rtf::CharFormat f = firstCellFormat(p);
        const QString id = QStringLiteral("%1/%2/%3")
                               .arg(key(f))
                               .arg(p.cells.size())
                               .arg(static_cast<int>(p.align));
        auto it = rows_.find(id);
        if (it != rows_.end()) return *it;

        QFont font = base_;
        font.setPointSizeF(f.halfPoints / 2.0);
        font.setBold(f.bold);
        const qreal column = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) *
                             static_cast<qreal>(model_.longestCell + 2);
        QList<QTextOption::Tab> tabs;
        tabs.reserve(static_cast<int>(p.cells.size()));
        for (std::size_t c = 1; c <= p.cells.size(); ++c)
            tabs.append(QTextOption::Tab(column * static_cast<qreal>(c), QTextOption::RightTab));
        QTextBlockFormat bf;
        bf.setAlignment(alignment(p.align));
        bf.setTabPositions(tabs);
        return *rows_.insert(id, bf);
    }

    // One insertion per stretch of cells that share a format: per row, in a report.
    void insertRow(QTextCursor& cursor, const rtf::Paragraph& p, QString& line) {
        rtf::CharFormat current = firstCellFormat(p);
        line.clear();
        for (const rtf::Cell& cell : p.cells) {
            if (cell.format != current) {
                cursor.insertText(line, charFormat(current));
                line.clear();
                current = cell.format;
            }
            line += QLatin1Char('\t');
            line += QLatin1String(cell.text.data(), static_cast<int>(cell.text.size()));
        }
        cursor.insertText(line, charFormat(current));
    }

    const rtf::Document& model_;
    QFont base_;
    QHash<int, QTextCharFormat> chars_;
    QHash<QString, QTextBlockFormat> rows_;
    QTextBlockFormat paragraph_;
};

}  // namespace

std::unique_ptr<QTextDocument> toTextDocument(const rtf::Document& model, const QFont& base) {
    return Builder(model, base).build();
}

}  // namespace rtfView
