#pragma once
// The application icon: a small coloured 3 x 3 magic square, drawn by us at
// 16, 32, 48 and 64 pixels. Used by the main window and the About box; the
// desktop entry's assets/kolvane.png is its 64-pixel picture.
#include <QIcon>
#include <QPixmap>

QIcon appIcon();
QPixmap appIconPixmap(int size);
