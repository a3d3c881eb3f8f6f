#include "ui/WindowPlace.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

QPoint topCentredFrame(const QRect& screen, const QSize& frame) {
    // Computed in floating point, as in twips; pixels take the whole part.
    const double left = (screen.width() - frame.width()) / 2.0;
    return QPoint(screen.x() + std::max(0, static_cast<int>(std::floor(left))), screen.y());
}

namespace {

// Watches the window until its frame is known and in place, then leaves it
// to the user, who may drag it anywhere.
class FramePlacer : public QObject {
  public:
    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        place();
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
                place();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void place() {
        const QScreen* screen = window_.screen();
        if (!screen) return;
        const QRect frame = window_.frameGeometry();
        const QPoint want = topCentredFrame(screen->geometry(), frame.size());
        const bool framed = frame.size() != window_.geometry().size();
        if (frame.topLeft() == want) {
            if (framed) done();
            return;
        }
        // A window manager that insists on another place wins after a few tries.
        if (framed && ++tries_ > 3) {
            done();
            return;
        }
        window_.move(want);
    }
    void done() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    int tries_ = 0;
};

}  // namespace

void placeFrameTopCentred(QWidget& window) {
    new FramePlacer(window);
}
