#pragma once

#include <SDL.h>
#include <filesystem>
#include <vector>

#include "frontend/sdl/SdlTextRenderer.h"
#include "frontend/sdl/SdlTextures.h"
#include "platform/render/DrawList.h"

namespace Frontend::Sdl {

// Draws a frame's draw list with an SDL renderer: the canvas scaled to fit the output and centred,
// black bars around it, the background colour over the canvas, then every batch in order
// (triangles through SDL_RenderGeometry, texts through SDL_ttf). Does not present.
class SdlDrawListRenderer {
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder);

    void Draw(const Platform::DrawList& list);

    SDL_Renderer* Renderer() const { return renderer_; }
    SdlTextRenderer& Texts() { return texts_; }

private:
    SDL_Renderer* renderer_;
    SdlTextures textures_;
    SdlTextRenderer texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
};

}  // namespace Frontend::Sdl
