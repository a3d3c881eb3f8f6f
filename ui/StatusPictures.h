#pragma once
// The two status pictures of the main window, drawn by us: a small square grid
// (the grid holds a magic square), and the same grid crossed by a red
// prohibition sign (it does not).
#include <QPixmap>

QPixmap magicPicture(int size);
QPixmap notMagicPicture(int size);
