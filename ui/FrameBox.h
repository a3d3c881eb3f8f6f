#pragma once
// A frame as the window's layout expects it: a thin line around the area with
// the caption drawn on the top line, so controls placed from the frame's top
// edge sit just below the caption, whatever the widget style.
#include <QGroupBox>

class FrameBox : public QGroupBox {
    Q_OBJECT
  public:
    FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

  protected:
    void paintEvent(QPaintEvent* e) override;
};
