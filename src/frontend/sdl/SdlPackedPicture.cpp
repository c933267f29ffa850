#include "frontend/sdl/SdlPackedPicture.h"

#include <algorithm>

namespace Frontend::Sdl {

namespace {

// Opaque stretches shorter than this are blended with their neighbours: a run costs more than the
// few blends it saves. Clear gaps shorter than this are blended over, which leaves them as they were.
constexpr int kShortestOpaqueRun = 16;
constexpr int kShortestClearGap = 16;

bool Clear(uint32_t pixel) { return pixel < 0x01000000u; }
bool Opaque(uint32_t pixel) { return pixel >= 0xFF000000u; }

}  // namespace

void SdlPackedPicture::Pack(const uint32_t* pixels, int pitch, SDL_Rect from) {
    pixels_.clear();
    runs_.clear();
    width_ = std::max(0, from.w);
    height_ = std::max(0, from.h);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(from.y + y) * pitch + from.x;
        // The length of the stretch of pixels like `row[x]` in `kind`, from `x` on.
        const auto stretch = [&](int x, bool (*kind)(uint32_t)) {
            int end = x;
            while (end < width_ && kind(row[end])) ++end;
            return end - x;
        };
        const auto add = [&](int first, int end, bool opaque) {
            if (!opaque && !runs_.empty() && !runs_.back().opaque && runs_.back().row == y &&
                runs_.back().end == first) {
                runs_.back().end = static_cast<uint16_t>(end);
            } else {
                runs_.push_back({static_cast<uint32_t>(pixels_.size()), static_cast<uint16_t>(y),
                                 static_cast<uint16_t>(first), static_cast<uint16_t>(end), opaque});
            }
            pixels_.insert(pixels_.end(), row + first, row + end);
        };
        int x = 0;
        while (x < width_) {
            const int clear = stretch(x, Clear);
            // Gaps at the row's ends are left out however short.
            if (clear >= kShortestClearGap || x == 0 || x + clear == width_) {
                x += clear;
                if (clear > 0) continue;
            }
            const int opaque = stretch(x, Opaque);
            if (opaque >= kShortestOpaqueRun) {
                add(x, x + opaque, true);
                x += opaque;
                continue;
            }
            // Blended up to the next long opaque stretch or long gap, or the row's end.
            int end = x + std::max(1, opaque);
            while (end < width_) {
                if (Opaque(row[end]) && stretch(end, Opaque) >= kShortestOpaqueRun) break;
                if (Clear(row[end])) {
                    const int gap = stretch(end, Clear);
                    if (gap >= kShortestClearGap || end + gap == width_) break;
                    end += gap;
                    continue;
                }
                ++end;
            }
            add(x, end, false);
            x = end;
        }
    }
}

}  // namespace Frontend::Sdl
