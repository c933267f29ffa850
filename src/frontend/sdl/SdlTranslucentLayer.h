#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Frontend::Sdl {

// Draws translucent plain triangles (route lines, trails, see-through plates) as one picture, where
// the frame's pixels are out of reach (SdlFramePixels fills them straight in otherwise): filled
// by our own rasteriser into a clear picture of the output's size, each triangle going over the
// ones before it, then that picture blended onto the frame in one copy. SDL's software renderer
// would blend each triangle on its own, through a picture it makes and lets go of per triangle and
// a test of every pixel of the triangle's bounds. Where triangles of one colour overlap, they show
// it once, as a single translucent shape would.
class SdlTranslucentLayer {
public:
    explicit SdlTranslucentLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTranslucentLayer();
    SdlTranslucentLayer(const SdlTranslucentLayer&) = delete;
    SdlTranslucentLayer& operator=(const SdlTranslucentLayer&) = delete;

    // Draws triangles whose vertices are in canvas pixels (y down); false, with nothing drawn, when
    // the layer cannot be made, and the caller blends them as usual.
    bool Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* layer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> mask_;
};

}  // namespace Frontend::Sdl
