#pragma once
// A field's focus handler (the order fields' GotFocus, which selects the
// text), run whenever the field gets the focus and once more when the mouse
// button that gave it comes up: the click would otherwise put the cursor
// where it landed. The filter lives as long as the field it watches.
#include <QObject>
#include <functional>

class QWidget;

class SelectOnFocus : public QObject {
    Q_OBJECT
  public:
    // Installs itself on `field`, which owns it.
    SelectOnFocus(QWidget* field, std::function<void()> gotFocus);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QWidget* field_;
    std::function<void()> gotFocus_;
    bool selectOnRelease_ = false;
};
