#include "ui/QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "base/RuntimeError.h"

namespace {

// The message and the file question come while the menu command shows the
// busy pointer; show them with the ordinary arrow and put the pointer back.
class ArrowWhileAsking {
  public:
    ArrowWhileAsking() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileAsking() { QApplication::restoreOverrideCursor(); }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;
};

}  // namespace

QtPrinter::QtPrinter(MessageBoxPort& msgBox, QWidget* parent, FileQuestion ask,
                     PrinterCheck hasPrinter)
    : msgBox_(msgBox),
      parent_(parent),
      ask_(ask ? std::move(ask) : FileQuestion(&QtPrinter::askPdfFile)),
      hasPrinter_(hasPrinter ? std::move(hasPrinter) : PrinterCheck([] {
          return !QPrinterInfo::defaultPrinter().isNull();
      })) {}

QtPrinter::~QtPrinter() {
    // A document never ended is dropped: no half-written PDF, no partial job.
    if (painter_ && painter_->isActive()) {
        if (auto* printer = dynamic_cast<QPrinter*>(device_.get())) printer->abort();
        painter_->end();
    }
}

QString QtPrinter::askPdfFile(QWidget* parent) {
    QFileDialog dlg(parent, "Save the printout as PDF", QDir::home().filePath("MagicSquare.pdf"),
                    "PDF files (*.pdf)");
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDefaultSuffix("pdf");
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

bool QtPrinter::ensureTarget() {
    if (state_ != State::Unopened) return state_ == State::Open;
    if (hasPrinter_()) {
        device_ =
            std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        state_ = State::Open;
        return true;
    }
    state_ = State::Dead;
    QString path;
    {
        ArrowWhileAsking arrow;
        msgBox_.show(kNoPrinterText);
        path = ask_(parent_);
    }
    if (path.isEmpty()) return false;

    auto out = std::make_unique<QSaveFile>(path);
    if (!out->open(QIODevice::WriteOnly))
        throw RuntimeError(
            err::FileAccess,
            "The file " + QDir::toNativeSeparators(path).toStdString() + " cannot be written");
    auto pdf = std::make_unique<QPdfWriter>(out.get());
    pdf->setTitle("Magic Square");
    pdf->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdfOut_ = std::move(out);
    device_ = std::move(pdf);
    pdfFile_ = path;
    state_ = State::Open;
    return true;
}

bool QtPrinter::ensurePainter() {
    if (painter_) return true;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_.get())) {
        state_ = State::Dead;
        throw RuntimeError(err::PrinterError, "Printer error");
    }
    y_ = 0;
    return true;
}

void QtPrinter::applyFont() {
    QFont font(QString::fromStdString(fontName_));
    // "Courier" must stay fixed-pitch so the columns line up; fontconfig maps
    // both names to metric-compatible fonts where the originals are missing.
    if (fontName_ == "Courier") {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(fontSize_);
    font.setBold(bold_);
    painter_->setFont(font);
}

void QtPrinter::paintOneLine(const QString& line) {
    const QFontMetrics fm(painter_->font(), device_.get());
    const int height = fm.lineSpacing();
    if (y_ > 0 && y_ + height > device_->height()) {
        device_->newPage();
        y_ = 0;
    }
    painter_->drawText(0, y_ + fm.ascent(), line);
    y_ += height;
}

void QtPrinter::setFontName(const std::string& name) {
    if (ensureTarget()) fontName_ = name;
}

void QtPrinter::setFontSize(double points) {
    if (ensureTarget()) fontSize_ = points;
}

void QtPrinter::setBold(bool bold) {
    if (ensureTarget()) bold_ = bold;
}

void QtPrinter::printLine(const std::string& text) {
    if (!ensureTarget() || !ensurePainter()) return;
    applyFont();
    static const QRegularExpression kBreak("\r\n");
    for (const QString& line : QString::fromStdString(text).split(kBreak)) paintOneLine(line);
}

void QtPrinter::endDoc() {
    if (!ensureTarget() || !ensurePainter()) return;
    state_ = State::Dead;
    painter_->end();
    if (pdfOut_ && !pdfOut_->commit())
        throw RuntimeError(
            err::FileAccess,
            "The file " + QDir::toNativeSeparators(pdfFile_).toStdString() + " cannot be written");
}
