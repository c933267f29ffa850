#pragma once

#include <SDL.h>
#include <vector>

namespace Frontend::Sdl {

// Draws many translucent triangles of one colour (the airplanes' route lines) as the software
// renderer draws them fast: unblended into a clear picture of the output's size, colour and alpha
// as they are, then that picture blended onto the frame in one copy. Blending each triangle on its
// own would make SDL build and let go of a picture per triangle. Where triangles of one run overlap,
// the run shows its colour once, as a single translucent shape would.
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
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace Frontend::Sdl
