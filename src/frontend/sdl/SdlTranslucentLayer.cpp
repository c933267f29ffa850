#include "frontend/sdl/SdlTranslucentLayer.h"

#include <algorithm>
#include <cmath>

namespace Frontend::Sdl {

SdlTranslucentLayer::~SdlTranslucentLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

bool SdlTranslucentLayer::Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return true;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    if (viewport.w <= 0 || viewport.h <= 0) return false;
    if (!layer_ || viewport.w != width_ || viewport.h != height_) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h);
        width_ = layer_ ? viewport.w : 0;
        height_ = layer_ ? viewport.h : 0;
        if (!layer_) return false;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
    }
    scratch_.assign(vertices, vertices + vertexCount);
    for (SDL_Vertex& vertex : scratch_) {
        vertex.position.x *= scaleX;
        vertex.position.y *= scaleY;
    }
    // The layer is the viewport in output pixels; only the triangles' bounds need clearing and copying.
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) return false;
        const SDL_FPoint at = scratch_[static_cast<size_t>(indices[i])].position;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
    bounds.w = static_cast<int>(std::ceil(right)) + 2 - bounds.x;
    bounds.h = static_cast<int>(std::ceil(bottom)) + 2 - bounds.y;
    const SDL_Rect whole{0, 0, width_, height_};
    if (!SDL_IntersectRect(&bounds, &whole, &bounds)) return true;

    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, layer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &bounds);
    SDL_RenderGeometry(renderer_, nullptr, scratch_.data(), vertexCount, indices, indexCount);
    SDL_SetRenderTarget(renderer_, target);

    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderCopy(renderer_, layer_, &bounds, &bounds);
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    return true;
}

}  // namespace Frontend::Sdl
