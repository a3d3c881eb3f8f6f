#pragma once
// F1 for the whole program: installed once on the application, it takes the
// widget the key went to (the focused control, or an open menu), walks up its
// parents to the first that carries the dynamic property "helpContextId"
// (int) and opens that topic through ContextIDs::ShowHelpContext. Windows set
// the property on themselves and on the controls and frames that have a number
// of their own. A menu bar and the menus opened from it take the menu topic
// (210) unless they carry a number themselves.
#include <QObject>
#include <optional>

#include "qtcommon/HelpContext.h"

class QWidget;

// The context number for a widget: its own, else its nearest ancestor's
// (a menu bar counting as 210).
std::optional<int> helpContextOf(const QWidget* w);

class ContextHelp : public QObject {
    Q_OBJECT
  public:
    // Installs the filter on the application; later calls do nothing.
    static void install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};
