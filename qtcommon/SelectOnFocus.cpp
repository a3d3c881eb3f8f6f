#include "qtcommon/SelectOnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>
#include <utility>

SelectOnFocus::SelectOnFocus(QWidget* field, std::function<void()> gotFocus)
    : QObject(field), field_(field), gotFocus_(std::move(gotFocus)) {
    field_->installEventFilter(this);
}

// The field's own handling of the event comes first, then the handler, so
// that what the field does with the focus or the click cannot undo it.
bool SelectOnFocus::eventFilter(QObject* watched, QEvent* e) {
    if (watched != field_) return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::FocusIn) {
        static_cast<QObject*>(field_)->event(e);
        gotFocus_();
        selectOnRelease_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && selectOnRelease_) {
        selectOnRelease_ = false;
        static_cast<QObject*>(field_)->event(e);
        gotFocus_();
        return true;
    }
    return QObject::eventFilter(watched, e);
}
