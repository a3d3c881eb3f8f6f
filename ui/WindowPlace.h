#pragma once
// Where the main window's frame goes: centred horizontally on the screen, its
// outer edge at the top, so the title bar and its close box are on screen. A
// frame wider than the screen keeps its left edge (and the caption) in view.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint topCentredFrame(const QRect& screen, const QSize& frame);

// Puts the window's frame there now and again once the window manager has
// framed the window: before that Qt knows no frame, and a window moved to
// y = 0 would have its client area there and its title bar above the screen.
void placeFrameTopCentred(QWidget& window);
