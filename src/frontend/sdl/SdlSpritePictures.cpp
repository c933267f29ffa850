/*
 * Keeps a tinted, flipped copy of each sprite at the exact pixel size it was asked for, so that
 * drawing needs no scaling. Get looks a picture up and, while the frame's budget lasts, has Make
 * fill a new one from the raster that textures_ supplies. EndFrame must be called once a frame: it
 * renews the budget and ages the pictures, and without it Get would soon stop making new ones.
 */
#include "frontend/sdl/SdlSpritePictures.h"

#include <algorithm>

namespace Frontend::Sdl {

namespace {

// x * tint / 255 for a byte, rounded.
uint32_t Times(uint32_t x, uint32_t tint) { return (x * tint + 127) / 255; }

}  // namespace

const SdlPackedPicture* SdlSpritePictures::Get(std::string_view name, int width, int height, uint32_t tint, bool flipX,
                                               bool flipY) {
    const int flips = (flipX ? 1 : 0) | (flipY ? 2 : 0);
    tint &= 0xFFFFFFu;
    // A sprite known to be missing is answered from here too, so it costs neither budget nor
    // another raster while it stays in the map.
    if (auto it = pictures_.find(KeyView{name, width, height, tint, flips}); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.missing ? nullptr : &it->second.pixels;
    }
    if (madeThisFrame_ >= kMakesPerFrame) return nullptr;
    ++madeThisFrame_;
    // Evicting before the insertion keeps the map within kMaxPictures and cannot remove the entry
    // about to be filled.
    if (pictures_.size() >= kMaxPictures) {
        pictures_.erase(std::min_element(pictures_.begin(), pictures_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        }));
    }
    Picture& picture = pictures_[Key{std::string(name), width, height, tint, flips}];
    picture.lastUsed = frame_;
    picture.missing = !Make(picture, name, width, height, tint, flips);
    return picture.missing ? nullptr : &picture.pixels;
}

bool SdlSpritePictures::Make(Picture& picture, std::string_view name, int width, int height, uint32_t tint, int flips) {
    SDL_Surface* drawn = textures_.Raster(name, width, height);
    if (!drawn) return false;
    ++makes_;
    scratch_.resize(static_cast<size_t>(width) * height);
    const uint32_t red = (tint >> 16) & 0xFF, green = (tint >> 8) & 0xFF, blue = tint & 0xFF;
    for (int y = 0; y < height; ++y) {
        const int fromRow = (flips & 2) ? height - 1 - y : y;
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(drawn->pixels) +
                                                            static_cast<ptrdiff_t>(fromRow) * drawn->pitch);
        uint32_t* out = scratch_.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[(flips & 1) ? width - 1 - x : x];
            out[x] = (pixel & 0xFF000000u) | (Times((pixel >> 16) & 0xFF, red) << 16) |
                     (Times((pixel >> 8) & 0xFF, green) << 8) | Times(pixel & 0xFF, blue);
        }
    }
    SDL_FreeSurface(drawn);
    picture.pixels.Pack(scratch_.data(), width, {0, 0, width, height});
    return true;
}

void SdlSpritePictures::EndFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    // Sweeping on every 60th frame means a picture goes 601 to 660 frames after its last use.
    if (frame_ % 60 != 0) return;
    std::erase_if(pictures_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace Frontend::Sdl
