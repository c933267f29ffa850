#pragma once

#include <SDL.h>
#include <filesystem>
#include <vector>

#include "frontend/sdl/SdlFramePixels.h"
#include "frontend/sdl/SdlShapePictures.h"
#include "frontend/sdl/SdlStillPicture.h"
#include "frontend/sdl/SdlTextRenderer.h"
#include "frontend/sdl/SdlTextures.h"
#include "frontend/sdl/SdlTranslucentLayer.h"
#include "platform/render/DrawList.h"

namespace Frontend::Sdl {

// Draws a frame's draw list with an SDL renderer: the canvas scaled to fit the output and centred,
// black bars around it, the still world as a kept picture (or the background colour and its
// triangles when the view turns), then every batch in order (triangles through SDL_RenderGeometry,
// without blending where they are opaque, through one layer per batch where they are translucent, or
// filled straight into the frame's pixels where those are in reach; texts through SDL_ttf; copies of
// baked shapes from their pictures). Does not present. A frame like the last allocates nothing.
class SdlDrawListRenderer {
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder);

    void Draw(const Platform::DrawList& list);
    // The picture the renderer draws into when it is one in memory (a software renderer's surface):
    // plain triangles are then filled straight into it. Null leaves all drawing to SDL.
    void SetOutputSurface(SDL_Surface* surface) { output_ = surface; }

    SDL_Renderer* Renderer() const { return renderer_; }
    SdlTextRenderer& Texts() { return texts_; }
    const SdlStillPicture& Still() const { return still_; }
    const SdlShapePictures& Shapes() const { return shapes_; }

private:
    // Draws the triangle batches of `list` whose vertices `place` puts in canvas pixels, y down.
    template <class Place>
    void DrawTriangles(const Platform::DrawList& list, const Platform::DrawBatch& batch, Place&& place);
    // Fills the plain triangles in `vertices_` and `indices_` straight into the frame's pixels.
    void FillOnFrame();

    SDL_Renderer* renderer_;
    SdlTextures textures_;
    SdlTextRenderer texts_;
    SdlStillPicture still_;
    SdlShapePictures shapes_;
    SdlTranslucentLayer layer_;
    SDL_Surface* output_ = nullptr;
    SdlFramePixels frame_;
    std::vector<uint8_t> mask_;  // one byte a frame pixel, clear between batches
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float outputScale_ = 1.0f;  // output pixels per canvas pixel in this frame
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
};

}  // namespace Frontend::Sdl
