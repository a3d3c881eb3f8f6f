#include "engine/headless/MemoryGrid.h"

#include "base/RuntimeError.h"

void MemoryGrid::setColWidth(std::int32_t col, std::int16_t twips) {
    if (col < 0 || col >= cells_.cols()) throw RuntimeError(err::InvalidGridIndex);
    if (widths_.size() < static_cast<std::size_t>(cells_.cols()))
        widths_.resize(static_cast<std::size_t>(cells_.cols()), 0);
    widths_[static_cast<std::size_t>(col)] = twips;
}

std::int16_t MemoryGrid::colWidth(std::int32_t col) const {
    const auto i = static_cast<std::size_t>(col);
    return i < widths_.size() ? widths_[i] : 0;
}
