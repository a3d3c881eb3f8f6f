#include "ui/QtPorts.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBox::show(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle), shown, QMessageBox::Ok,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace {
bool pointerBusy = false;
}

void QtMousePointer::set(std::int16_t value) {
    if (value == pointer::Hourglass) {
        if (pointerBusy) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        pointerBusy = true;
    } else if (value == pointer::Default) {
        if (!pointerBusy) return;
        QApplication::restoreOverrideCursor();
        pointerBusy = false;
    }
}

bool QtMousePointer::busy() {
    return pointerBusy;
}
