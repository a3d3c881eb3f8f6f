#pragma once
// The grid port without a screen: cells, column widths and a selection that
// tests and kolvane-cli set by hand.
#include <cstdint>
#include <vector>

#include "engine/GridPort.h"

class MemoryGrid : public GridPort {
  public:
    GridCells& cells() override { return cells_; }
    const GridCells& cells() const { return cells_; }
    void refresh() override { ++refreshes_; }
    void setColWidth(std::int32_t col, std::int16_t twips) override;
    std::int32_t rowSel() const override { return rowSel_; }
    std::int32_t colSel() const override { return colSel_; }
    void setColSel(std::int32_t col) override { colSel_ = col; }

    // A plain click on a cell, as the grid would record it.
    void select(std::int32_t row, std::int32_t col) { rowSel_ = row, colSel_ = col; }
    std::int16_t colWidth(std::int32_t col) const;
    int refreshes() const { return refreshes_; }

  private:
    GridCells cells_;
    std::vector<std::int16_t> widths_;
    std::int32_t rowSel_ = 1;
    std::int32_t colSel_ = 1;
    int refreshes_ = 0;
};
