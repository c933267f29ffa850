#pragma once

#include <SDL.h>
#include <filesystem>
#include <vector>

#include "frontend/sdl/SdlFrameDamage.h"
#include "frontend/sdl/SdlFramePixels.h"
#include "frontend/sdl/SdlShapePictures.h"
#include "frontend/sdl/SdlSpritePictures.h"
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
// filled straight into the frame's pixels where those are in reach; sprites upright on the screen
// from pictures at their drawn size onto a frame in reach; texts through SDL_ttf; copies of baked
// shapes from their pictures). Does not present. A frame like the last allocates nothing. Onto a frame
// in reach that holds the last frame, the still picture is put back only where the last frame drew
// over it.
class SdlDrawListRenderer {
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder);

    void Draw(const Platform::DrawList& list);
    // The output may have been drawn over or made anew since the last frame (a window's picture
    // after a resize or exposure): the next frame draws all of it.
    void ForgetFrame() { keptStill_ = false; }
    // The picture the renderer draws into when it is one in memory (a software renderer's surface):
    // plain triangles are then filled straight into it. Null leaves all drawing to SDL.
    void SetOutputSurface(SDL_Surface* surface) { output_ = surface; }

    SDL_Renderer* Renderer() const { return renderer_; }
    SdlTextRenderer& Texts() { return texts_; }
    const SdlStillPicture& Still() const { return still_; }
    const SdlShapePictures& Shapes() const { return shapes_; }
    const SdlSpritePictures& Sprites() const { return sprites_; }

private:
    // Draws the triangle batches of `list` whose vertices `place` puts in canvas pixels, y down.
    template <class Place>
    void DrawTriangles(const Platform::DrawList& list, const Platform::DrawBatch& batch, Place&& place);
    // Fills the plain triangles in `vertices_` and `indices_` straight into the frame's pixels.
    void FillOnFrame();
    // Draws the sprite triangles in `vertices_` and `indices_` onto the frame from pictures at their
    // size, when every two of them are an upright rectangle showing the whole sprite; false, with
    // nothing drawn, when they are not.
    bool DrawSpritesOnFrame(std::string_view sprite, SDL_Texture* texture);

    SDL_Renderer* renderer_;
    SdlTextures textures_;
    SdlTextRenderer texts_;
    SdlStillPicture still_;
    SdlShapePictures shapes_;
    SdlSpritePictures sprites_;
    SdlTranslucentLayer layer_;
    SDL_Surface* output_ = nullptr;
    SdlFramePixels frame_;
    SdlFrameDamage drawnOn_;     // what this frame drew over the still picture
    bool keptStill_ = false;     // the output holds the last frame: its still picture and what it drew over it
    std::vector<uint8_t> mask_;  // one byte a frame pixel, clear between batches
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    struct SpriteQuad {
        SDL_Rect at;  // in output pixels
        SDL_Color color;
        bool flipX, flipY;
    };
    std::vector<SpriteQuad> quads_;
    float outputScale_ = 1.0f;  // output pixels per canvas pixel in this frame
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
};

}  // namespace Frontend::Sdl
