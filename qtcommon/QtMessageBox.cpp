#include "qtcommon/QtMessageBox.h"

#include "qtcommon/PlainMessageBox.h"

void QtMessageBox::show(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    showPlainMessage(parent_, shown);
}
