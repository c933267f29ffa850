#include "frontend/sdl/SdlFramePixels.h"

#include <algorithm>

#include "frontend/sdl/LayerRasterizer.h"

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

void SdlFramePixels::Blend(const SdlPackedPicture& picture, int x, int y, uint8_t alpha) const {
    if (!pixels_ || alpha == 0) return;
    const auto& rows = picture.Rows();
    // The rows and columns that land on the frame, in the picture's own.
    const int top = std::max(0, -y), bottom = std::min(static_cast<int>(rows.size()), height_ - y);
    const int left = std::max(0, -x), right = width_ - x;
    for (int row = top; row < bottom; ++row) {
        const SdlPackedPicture::Row& kept = rows[row];
        const int first = std::max(left, static_cast<int>(kept.first));
        const int end = std::min(right, static_cast<int>(kept.end));
        if (first >= end) continue;
        // Indexed by the picture's columns, as the target is.
        const uint32_t* source = picture.Pixels() + kept.offset - kept.first;
        auto* target =
            reinterpret_cast<uint32_t*>(reinterpret_cast<Uint8*>(pixels_) + static_cast<ptrdiff_t>(y + row) * pitch_) +
            x;
        if (alpha == 255) {
            for (int column = first; column < end; ++column) {
                const uint32_t over = source[column];
                if (over >= 0xFF000000u)
                    target[column] = over;
                else if (over >= 0x01000000u)
                    target[column] = LayerRasterizer::OntoOpaque(over, target[column]);
            }
            continue;
        }
        for (int column = first; column < end; ++column) {
            const uint32_t over = source[column];
            const uint32_t weight = ((over >> 24) * alpha + 127) / 255;
            if (weight)
                target[column] = LayerRasterizer::OntoOpaque((weight << 24) | (over & 0xFFFFFFu), target[column]);
        }
    }
}

uint32_t* SdlFramePixels::Take() const {
    if (pixels_) SDL_RenderFlush(renderer_);
    return pixels_;
}

}  // namespace Frontend::Sdl
