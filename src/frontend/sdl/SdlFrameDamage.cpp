/*
 * Keeps one byte per tile of the frame: Reset sizes and clears the grid, Mark sets the bytes under
 * a rectangle, and ForEachArea reads them back as runs. Until a Reset gives the frame a size, Mark
 * clips everything away.
 */
#include "frontend/sdl/SdlFrameDamage.h"

#include <algorithm>

namespace Frontend::Sdl {

void SdlFrameDamage::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(columns_) * rows_, 0);
    marked_ = 0;
}

void SdlFrameDamage::Mark(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    const int left = std::max(0, area.x), top = std::max(0, area.y);
    const int right = std::min(width_, area.x + area.w), bottom = std::min(height_, area.y + area.h);
    if (left >= right || top >= bottom) return;
    // `right` and `bottom` are exclusive, hence the - 1: x from 10 to 32 touches tiles 0 and 1,
    // not 2.
    for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row) {
        uint8_t* marks = tiles_.data() + static_cast<size_t>(row) * columns_;
        std::fill(marks + left / kTile, marks + (right - 1) / kTile + 1, uint8_t{1});
    }
    ++marked_;
}

}  // namespace Frontend::Sdl
