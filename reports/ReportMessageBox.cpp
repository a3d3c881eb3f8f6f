#include "ReportMessageBox.h"

#include "PlainMessageBox.h"

void ReportMessageBox::show(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The no-table message ends with a line break: no empty last line.
    while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    showPlainMessage(parent_, shown);
}
