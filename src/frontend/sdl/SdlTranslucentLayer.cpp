/*
 * Draws a batch of translucent triangles into a streaming texture the size of the viewport and
 * copies the touched part to the renderer in one blend. Draw works in output pixels: it scales the
 * vertices up, finds their bounds, then clears, fills and copies just that rectangle. The texture
 * and the mask buffer are kept between calls.
 */
#include "frontend/sdl/SdlTranslucentLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/sdl/LayerRasterizer.h"
#include "frontend/sdl/SdlFramePixels.h"

namespace Frontend::Sdl {

SdlTranslucentLayer::~SdlTranslucentLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

bool SdlTranslucentLayer::Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return true;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const SDL_Rect viewport = SdlFramePixels::OutputViewport(renderer_);
    if (viewport.w <= 0 || viewport.h <= 0) return false;
    // After a failed creation the layer is null and its size zero, so the next call tries again.
    if (!layer_ || viewport.w != width_ || viewport.h != height_) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, viewport.w, viewport.h);
        width_ = layer_ ? viewport.w : 0;
        height_ = layer_ ? viewport.h : 0;
        if (!layer_) return false;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
    }
    // The layer is the viewport in output pixels; only the triangles' bounds are cleared, filled and copied.
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (int i = 0; i < indexCount; ++i) {
        // Checked for the whole list before anything is drawn, so the caller can still draw the
        // batch itself.
        if (indices[i] < 0 || indices[i] >= vertexCount) return false;
        const SDL_FPoint at = vertices[indices[i]].position;
        left = std::min(left, at.x * scaleX);
        right = std::max(right, at.x * scaleX);
        top = std::min(top, at.y * scaleY);
        bottom = std::max(bottom, at.y * scaleY);
    }
    if (!(left <= right && top <= bottom)) return true;
    // Leaves a margin around the triangles: x from 10.3 to 20.6 gives a start of 9 and a width of
    // 14, pixels 9 to 22.
    SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
    bounds.w = static_cast<int>(std::ceil(right)) + 2 - bounds.x;
    bounds.h = static_cast<int>(std::ceil(bottom)) + 2 - bounds.y;
    const SDL_Rect whole{0, 0, width_, height_};
    if (!SDL_IntersectRect(&bounds, &whole, &bounds)) return true;

    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(layer_, &bounds, &pixels, &pitch) != 0) return false;
    // A locked texture's memory need not hold its former pixels, so each row is cleared, stepping
    // by the pitch, which may exceed the row's width.
    for (int y = 0; y < bounds.h; ++y)
        std::memset(static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch, 0, bounds.w * 4);
    LayerRasterizer raster(static_cast<uint32_t*>(pixels), pitch, bounds.x, bounds.y, bounds.w, bounds.h);
    mask_.assign(static_cast<size_t>(bounds.w) * bounds.h, 0);
    raster.UseMask(mask_.data());
    const auto inOutput = [&](int index) {
        SDL_Vertex vertex = vertices[index];
        vertex.position.x *= scaleX;
        vertex.position.y *= scaleY;
        return vertex;
    };
    for (int i = 0; i + 2 < indexCount; i += 3)
        raster.Fill(inOutput(indices[i]), inOutput(indices[i + 1]), inOutput(indices[i + 2]));
    // Must come before the unlock, after which the pixel pointer is no longer valid.
    raster.Finish();
    SDL_UnlockTexture(layer_);

    // The bounds are already in output pixels, so the scale is set to 1 for the copy and then put
    // back.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderCopy(renderer_, layer_, &bounds, &bounds);
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    return true;
}

}  // namespace Frontend::Sdl
