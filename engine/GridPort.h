#pragma once
// What the core needs of the main window's grid (flxgrdMagicSq). Rows, Cols and
// TextMatrix are the cell store; the rest is the control's own.
#include <cstdint>

#include "engine/GridCells.h"

class GridPort {
  public:
    virtual ~GridPort() = default;

    // Rows/Cols (resize) and TextMatrix (get/set).
    virtual GridCells& cells() = 0;
    // The grid is redrawn; a view rereads its size.
    virtual void refresh() = 0;
    virtual void setColWidth(std::int32_t col, std::int16_t twips) = 0;
    // A cell written in place, its column's width left as it is: a view that
    // fits its columns to the widest text makes room for this one without
    // measuring every cell again, as a new width would.
    virtual void cellWritten(std::int32_t /*row*/, std::int32_t /*col*/) {}
    // End cell of the current selection: the clicked cell, or after a drag the
    // cell where the mouse was released.
    virtual std::int32_t rowSel() const = 0;
    virtual std::int32_t colSel() const = 0;
    virtual void setColSel(std::int32_t col) = 0;
};
