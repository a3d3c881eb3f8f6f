#pragma once
// What each grid cell last showed on screen: its text and whether it was
// drawn red, recorded as the cell is painted whole. After the cells change,
// a cell in view whose look differs from the record (or that has none) is
// the only one to repaint.
#include <QString>
#include <cstdint>
#include <unordered_map>

class GridShown {
  public:
    struct Look {
        QString text;
        bool red = false;
        bool operator==(const Look& o) const { return red == o.red && text == o.text; }
    };

    void saw(int row, int col, Look look) { looks_[key(row, col)] = std::move(look); }
    // True when the cell was last painted whole looking like that.
    bool shows(int row, int col, const Look& look) const {
        const auto found = looks_.find(key(row, col));
        return found != looks_.end() && found->second == look;
    }
    void forget() { looks_.clear(); }
    // Forgets the cells outside rows top..bottom and columns left..right (and
    // outside the fixed row and column): out of view, they are painted anew
    // when they come back.
    void keepWithin(int top, int bottom, int left, int right);

  private:
    static std::uint64_t key(int row, int col) {
        return (std::uint64_t{static_cast<std::uint32_t>(row)} << 32) |
               static_cast<std::uint32_t>(col);
    }
    std::unordered_map<std::uint64_t, Look> looks_;
};
