#include "ui/NoInheritedTip.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace {

class TipStop : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return false;
        const auto* w = static_cast<QWidget*>(watched);
        if (!w->toolTip().isEmpty()) return false;
        QToolTip::hideText();
        e->accept();
        return true;
    }
};

}  // namespace

void showNoInheritedTip(QWidget& widget) {
    widget.installEventFilter(new TipStop(&widget));
}
