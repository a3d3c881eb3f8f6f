#include "ui/QtPorts.h"

#include <QApplication>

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
