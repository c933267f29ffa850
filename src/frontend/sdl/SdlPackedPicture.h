#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace Frontend::Sdl {

// A picture kept as only the part of each row that is not clear, the rows one after another in one
// block: a copy onto the frame reads what it draws, in order, and nothing of the clear corners.
class SdlPackedPicture {
public:
    struct Row {
        uint32_t offset = 0;  // of the row's first kept pixel in `Pixels()`
        uint16_t first = 0;   // the columns kept, first to end, of the picture's width
        uint16_t end = 0;
    };

    // Keeps the rectangle `from` of `pixels` (unpremultiplied ARGB, `pitch` pixels a row).
    void Pack(const uint32_t* pixels, int pitch, SDL_Rect from);

    const uint32_t* Pixels() const { return pixels_.data(); }
    const std::vector<Row>& Rows() const { return rows_; }
    bool Empty() const { return pixels_.empty(); }

private:
    std::vector<uint32_t> pixels_;
    std::vector<Row> rows_;
};

}  // namespace Frontend::Sdl
