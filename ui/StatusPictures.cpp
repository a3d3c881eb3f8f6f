#include "ui/StatusPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// A 3 x 3 grid on white paper, blue lines, the middle cell tinted.
void paintGrid(QPainter& p, int size) {
    const qreal inset = size * 0.12;
    const QRectF box(inset, inset, size - 2 * inset, size - 2 * inset);
    const qreal cell = box.width() / 3;
    p.fillRect(box, Qt::white);
    p.fillRect(QRectF(box.left() + cell, box.top() + cell, cell, cell), QColor(0xd6, 0xe4, 0xf7));
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), std::max(1.0, size / 40.0)));
    for (int k = 1; k < 3; ++k) {
        p.drawLine(QPointF(box.left() + k * cell, box.top()),
                   QPointF(box.left() + k * cell, box.bottom()));
        p.drawLine(QPointF(box.left(), box.top() + k * cell),
                   QPointF(box.right(), box.top() + k * cell));
    }
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), std::max(2.0, size / 22.0)));
    p.drawRect(box);
}

QPixmap blank(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap magicPicture(int size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paintGrid(p, size);
    return pm;
}

QPixmap notMagicPicture(int size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paintGrid(p, size);
    // The prohibition sign: a red ring with a bar from top left to bottom right.
    const qreal stroke = size * 0.09;
    const QRectF ring(stroke / 2 + 1, stroke / 2 + 1, size - stroke - 2, size - stroke - 2);
    p.setPen(QPen(QColor(0xd0, 0x10, 0x10), stroke, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    const QPointF c = ring.center();
    const qreal r = ring.width() / 2 * 0.7071;
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    return pm;
}
