#include "ui/FrameBox.h"

#include <QPainter>
#include <QStyle>

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int lineY = fm.height() / 2;
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, lineY, -1, -1));
    if (title().isEmpty()) return;
    const int indent = 6;
    const int pad = 2;
    const QRect text(indent + pad, 0, fm.horizontalAdvance(title()), fm.height());
    p.fillRect(text.adjusted(-pad, 0, pad, 0), palette().window());
    style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
