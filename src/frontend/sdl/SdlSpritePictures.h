#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "frontend/sdl/SdlPackedPicture.h"
#include "frontend/sdl/SdlTextures.h"

namespace Frontend::Sdl {

// Sprites drawn upright onto the frame from pictures made at the exact size they are drawn at, in
// their tint, flipped as drawn: a copy is then pixel for pixel, its opaque runs copied as they are
// (a stretched, tinted copy through SDL makes a picture of its own each time and blends every pixel).
// A sprite's sizes and tints are made a few a frame (a button growing in is drawn as before
// meanwhile) and let go when not drawn for a while.
class SdlSpritePictures {
public:
    static constexpr int kMakesPerFrame = 4;
    static constexpr int kKeepFrames = 600;
    static constexpr size_t kMaxPictures = 512;  // beyond this the least recently drawn go first

    explicit SdlSpritePictures(SdlTextures& textures) : textures_(textures) {}

    // The picture of sprite `name`, `width` x `height` pixels, its colours times `tint` (RGB bytes,
    // alpha left out), mirrored left to right and top to bottom as asked. Null when the sprite has no
    // image, or while this frame's pictures are all made.
    const SdlPackedPicture* Get(std::string_view name, int width, int height, uint32_t tint, bool flipX, bool flipY);
    void EndFrame();
    // Pictures made so far, for benchmarks: a steady frame makes none.
    int Makes() const { return makes_; }

private:
    struct Picture {
        SdlPackedPicture pixels;
        bool missing = false;  // the sprite could not be drawn at that size
        int64_t lastUsed = 0;
    };
    // name, width, height, tint, flips (1 left to right, 2 top to bottom)
    using Key = std::tuple<std::string, int, int, uint32_t, int>;
    using KeyView = std::tuple<std::string_view, int, int, uint32_t, int>;

    bool Make(Picture& picture, std::string_view name, int width, int height, uint32_t tint, int flips);

    SdlTextures& textures_;
    std::map<Key, Picture, std::less<>> pictures_;
    std::vector<uint32_t> scratch_;
    int64_t frame_ = 0;
    int madeThisFrame_ = 0;
    int makes_ = 0;
};

}  // namespace Frontend::Sdl
