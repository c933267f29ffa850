#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace Frontend::Sdl {

// A picture kept as runs of the pixels that are not clear, row by row, in one block: a copy onto the
// frame reads what it draws, in order, and nothing of the clear corners and gaps. A run is opaque
// (every pixel fully so, to be copied as it is) or to be blended.
class SdlPackedPicture {
public:
    struct Run {
        uint32_t offset = 0;  // of the run's first pixel in `Pixels()`
        uint16_t row = 0;
        uint16_t first = 0;  // the columns covered, first to end
        uint16_t end = 0;
        bool opaque = false;
    };

    // Keeps the rectangle `from` of `pixels` (unpremultiplied ARGB, `pitch` pixels a row).
    void Pack(const uint32_t* pixels, int pitch, SDL_Rect from);

    const uint32_t* Pixels() const { return pixels_.data(); }
    // Row by row from the top, left to right.
    const std::vector<Run>& Runs() const { return runs_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

private:
    std::vector<uint32_t> pixels_;
    std::vector<Run> runs_;
    int width_ = 0, height_ = 0;
};

}  // namespace Frontend::Sdl
