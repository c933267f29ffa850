#include "frontend/sdl/SdlFramePixels.h"

#include <algorithm>

namespace Frontend::Sdl {

bool SdlFramePixels::Begin(SDL_Renderer* renderer, SDL_Surface* surface) {
    pixels_ = nullptr;
    renderer_ = renderer;
    if (!renderer || !surface || !surface->pixels || SDL_MUSTLOCK(surface) || SDL_GetRenderTarget(renderer))
        return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const SDL_Rect viewport = OutputViewport(renderer);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&viewport, &whole, &shown) || shown.x != viewport.x || shown.y != viewport.y) return false;
    pitch_ = surface->pitch;
    width_ = shown.w;
    height_ = shown.h;
    scale_ = {scaleX, scaleY};
    pixels_ =
        reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(shown.y) * pitch_ +
                                    static_cast<ptrdiff_t>(shown.x) * 4);
    return true;
}

SDL_Rect SdlFramePixels::OutputViewport(SDL_Renderer* renderer) {
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    return viewport;
}

uint32_t* SdlFramePixels::Take() const {
    if (pixels_) SDL_RenderFlush(renderer_);
    return pixels_;
}

}  // namespace Frontend::Sdl
