#include "frontend/sdl/SdlPackedPicture.h"

#include <algorithm>

namespace Frontend::Sdl {

void SdlPackedPicture::Pack(const uint32_t* pixels, int pitch, SDL_Rect from) {
    pixels_.clear();
    rows_.assign(static_cast<size_t>(std::max(0, from.h)), Row{});
    for (int y = 0; y < from.h; ++y) {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(from.y + y) * pitch + from.x;
        int first = 0, end = from.w;
        while (first < end && row[first] < 0x01000000u) ++first;
        while (end > first && row[end - 1] < 0x01000000u) --end;
        rows_[y] = {static_cast<uint32_t>(pixels_.size()), static_cast<uint16_t>(first), static_cast<uint16_t>(end)};
        pixels_.insert(pixels_.end(), row + first, row + end);
    }
}

}  // namespace Frontend::Sdl
