#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "reports/ReportDialogs.h"

std::optional<QString> QtReportDialogs::saveFileName(QWidget* parent, const QString& proposed,
                                                     const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    dialog.selectFile(proposed);
    // Confirming an overwrite is the dialog's own default; say so for the reader.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtReportDialogs::setUpPrinter(QWidget* parent, QPrinter& printer, bool hasSelection) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}
