#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Frontend::Sdl {

// The parts of a frame drawn over, in tiles of `kTile` output pixels: what the next frame must put
// back before it draws again, when all else it holds stays as it was.
class SdlFrameDamage {
public:
    static constexpr int kTile = 16;

    // Forgets every mark, for a frame `width` x `height` output pixels.
    void Reset(int width, int height);
    // Marks the tiles that a rectangle in output pixels touches (what lies off the frame is left out).
    void Mark(const SDL_Rect& area);
    bool Empty() const { return marked_ == 0; }
    // The marked tiles as rectangles of output pixels, each row of tiles in runs, cut to the frame.
    template <class Visit>
    void ForEachArea(Visit&& visit) const {
        for (int row = 0; row < rows_; ++row) {
            const uint8_t* marks = tiles_.data() + static_cast<size_t>(row) * columns_;
            for (int column = 0; column < columns_;) {
                if (!marks[column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marks[column]) ++column;
                const int x = first * kTile, y = row * kTile;
                visit(SDL_Rect{x, y, std::min(column * kTile, width_) - x, std::min(y + kTile, height_) - y});
            }
        }
    }

private:
    std::vector<uint8_t> tiles_;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    int marked_ = 0;
};

}  // namespace Frontend::Sdl
