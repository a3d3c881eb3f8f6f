#include "ui/GridShown.h"

void GridShown::keepWithin(int top, int bottom, int left, int right) {
    for (auto i = looks_.begin(); i != looks_.end();) {
        const auto row = static_cast<int>(i->first >> 32);
        const auto col = static_cast<int>(i->first & 0xffffffffu);
        const bool rowInView = row == 0 || (row >= top && row <= bottom);
        const bool colInView = col == 0 || (col >= left && col <= right);
        i = rowInView && colInView ? std::next(i) : looks_.erase(i);
    }
}
