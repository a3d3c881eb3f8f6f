#include "ui/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

#include "base/ContextIDs.h"

std::optional<int> helpContextOf(const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        const QVariant id = w->property(kHelpContextProperty);
        bool ok = false;
        const int number = id.toInt(&ok);
        if (id.isValid() && ok) return number;
        // The menu bar and the menus opened from it (their parent) share one topic.
        if (qobject_cast<const QMenuBar*>(w) != nullptr) return ContextIDs::HelpMenu;
    }
    return std::nullopt;
}

void ContextHelp::install() {
    static ContextHelp* filter = nullptr;
    if (filter != nullptr || qApp == nullptr) return;
    filter = new ContextHelp(qApp);
    qApp->installEventFilter(filter);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    // Key events reach the window first and then the widget with the focus
    // (or the open popup); act on the widget and stop the key there.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    const auto id = helpContextOf(static_cast<QWidget*>(watched));
    if (!id) return false;
    ContextIDs::ShowHelpContext(*id);
    key->accept();
    return true;
}
