#pragma once
// How much of a grid cell's width its text may use before the style elides it
// ("…"): the body's cells lose the item view's text margins on both sides,
// the fixed cells (header sections) the header's label margins.
#include <QString>

class GridCells;
class QFontMetrics;
class QHeaderView;
class QTableView;

// The text room of a body cell whose visual rectangle is cellWidth wide.
int bodyTextRoom(const QTableView& view, int cellWidth);
// The text room of a header section sectionWidth wide.
int headerTextRoom(const QHeaderView& header, int sectionWidth);

// The advance of the widest text the cells hold, fixed cells included. Every
// digit is measured as the font's widest, so any number of as many digits fits.
int widestCellText(const GridCells& cells, const QFontMetrics& fm);
// The same measure of one cell's text.
int cellTextWidth(const GridCells& cells, int row, int col, const QFontMetrics& fm);
