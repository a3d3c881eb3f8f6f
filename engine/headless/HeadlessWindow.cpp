#include "engine/headless/HeadlessWindow.h"

HeadlessWindow::HeadlessWindow() {
    texts_ = {"3", "1", "1", "1"};
    captions_ = {"0000000000", "", "1", "1", "1", "1", "1", "1"};
    visible_ = {true, false};
    enabled_ = {false, true};
    checks_ = {1, 1};
}

void HeadlessWindow::setText(Field f, const std::string& text) {
    texts_[idx(f)] = text;
    // The order field's change event disables Save.
    if (f == Field::txtNOrder) enabled_[idx(Control::cmdSaveSq)] = false;
}

// Arial 8.25 pt digits are about 6 pixels wide; 15 twips a pixel, with a margin.
std::int32_t HeadlessWindow::magConstWidth() const {
    const auto len = static_cast<std::int32_t>(captions_[idx(Caption::lblMagConst)].size());
    return 15 * (6 * len + 2);
}
