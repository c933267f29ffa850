#pragma once

#include <SDL.h>
#include <cstdint>
#include <glm/vec2.hpp>

#include "frontend/sdl/SdlPackedPicture.h"

namespace Frontend::Sdl {

// The frame's own pixels, when the renderer draws into a picture in memory that we can reach (SDL's
// software renderer onto its surface): fills and copies written straight into it skip what SDL does
// per call in software (a picture made and let go of per blended triangle, a test of every pixel
// of a triangle's bounds, a stretched copy through a picture of its own). Pixels are 32-bit RGB
// with the alpha byte, if any, opaque; rows run down from the viewport's top left, in output pixels.
class SdlFramePixels {
public:
    // Reaches the frame for what follows: false (nothing reachable) for a null surface, one of
    // another format, or a renderer that draws into a texture now.
    bool Begin(SDL_Renderer* renderer, SDL_Surface* surface);
    void End() { pixels_ = nullptr; }
    bool Ready() const { return pixels_ != nullptr; }

    // The viewport's pixels, once what SDL still holds queued has landed; call before writing.
    uint32_t* Take() const;
    int Pitch() const { return pitch_; }  // bytes a row
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Output pixels per canvas pixel.
    glm::vec2 Scale() const { return scale_; }

    // Blends a picture onto the frame with its top left at (`x`, `y`), its alpha times `alpha` / 255;
    // what falls off the frame is left out. Call `Take` first.
    void Blend(const SdlPackedPicture& picture, int x, int y, uint8_t alpha) const;
    // The same from a whole picture, `width` x `height`, `pitch` pixels a row: one with clear gaps
    // and margins, as a text's, whose clear and opaque stretches cost little.
    void Blend(const uint32_t* picture, int pitch, int width, int height, int x, int y, uint8_t alpha) const;

    // The renderer's viewport in output pixels, whatever its scale.
    static SDL_Rect OutputViewport(SDL_Renderer* renderer);

private:
    // Columns `first` to `end` of a row of a picture (`source`, indexed by the picture's columns)
    // onto the frame's row (`target`, indexed alike).
    // Four clear pixels are passed by and four opaque ones copied when `sparse`.
    static void BlendRow(const uint32_t* source, uint32_t* target, int first, int end, uint8_t alpha, bool sparse);
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<Uint8*>(pixels_) + static_cast<ptrdiff_t>(y) * pitch_);
    }

    SDL_Renderer* renderer_ = nullptr;
    uint32_t* pixels_ = nullptr;
    int pitch_ = 0, width_ = 0, height_ = 0;
    glm::vec2 scale_{1.0f};
};

}  // namespace Frontend::Sdl
