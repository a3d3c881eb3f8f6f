#include "QtPorts.h"

#include <QApplication>

#include "PlainMessageBox.h"

void QtMessageBox::show(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    showPlainMessage(parent_, shown);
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
