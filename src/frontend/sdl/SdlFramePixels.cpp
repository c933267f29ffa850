/*
 * Writes pictures straight into the memory that a software renderer draws on. Begin checks that
 * the surface can be written directly and stores the address of the viewport's first pixel, Take
 * lets SDL's queued drawing land, and the two Blend methods clip a picture to the frame and hand
 * its rows to BlendRow. BlendRow takes four pixels at a time with SSE2 and finishes one by one.
 * The stored pointer is borrowed from the surface, so it holds only while that surface keeps its
 * pixels.
 */
#include "frontend/sdl/SdlFramePixels.h"

#include <algorithm>

#include "frontend/sdl/LayerRasterizer.h"
#include "frontend/sdl/PixelLanes.h"

namespace Frontend::Sdl {

bool SdlFramePixels::Begin(SDL_Renderer* renderer, SDL_Surface* surface) {
    // Cleared first, so that every early return below leaves Ready() false and the Blend methods
    // idle.
    pixels_ = nullptr;
    renderer_ = renderer;
    // With a render target set, SDL draws into a texture, so writes to the surface would miss the
    // current picture.
    if (!renderer || !surface || !surface->pixels || SDL_MUSTLOCK(surface) || SDL_GetRenderTarget(renderer))
        return false;
    const Uint32 format = surface->format->format;
    // Both formats keep red, green and blue in the same bits of a 32-bit word, so one blend serves
    // both.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const SDL_Rect viewport = OutputViewport(renderer);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect shown;
    // A viewport that starts left of or above the surface is refused, since its pixel (0, 0) would
    // have no address; one that runs past the right or bottom edge is merely cut.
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
    // SDL reports the viewport divided by the current scale, so the scale is set to 1 for the
    // query and put back afterwards.
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    return viewport;
}

namespace {

// x / 255 rounded, for x up to 255 * 255 + 255.
constexpr uint32_t Divide255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

#ifdef __SSE2__
// With `sparse`, four clear pixels are passed by and four opaque ones, unfaded, copied.
template <bool faded, bool sparse>
int BlendFours(const uint32_t* source, uint32_t* target, int first, int end, uint8_t alpha) {
    const __m128i fade = _mm_set1_epi16(alpha);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u)), zero = _mm_setzero_si128();
    int column = first;
    for (; column + 4 <= end; column += 4) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + column));
        auto* at = reinterpret_cast<__m128i*>(target + column);
        if constexpr (sparse) {
            const __m128i alpha4 = _mm_and_si128(over, alphas);
            // The mask has one bit per byte, so 0xFFFF means that all four alphas matched.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha4, zero)) == 0xFFFF) continue;
            // Opaque pixels may be copied only when unfaded; with a fade they turn translucent and
            // need the blend.
            if (!faded && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha4, alphas)) == 0xFFFF) {
                _mm_storeu_si128(at, over);
                continue;
            }
        }
        _mm_storeu_si128(at, PixelLanes::FourOntoOpaque<faded>(over, _mm_loadu_si128(at), fade));
    }
    // The first column not handled, for the caller's loop to go on from: columns 5 to 16 are done
    // up to 13, leaving 13, 14 and 15.
    return column;
}

template <bool sparse>
int BlendFours(const uint32_t* source, uint32_t* target, int first, int end, uint8_t alpha) {
    return alpha == 255 ? BlendFours<false, sparse>(source, target, first, end, alpha)
                        : BlendFours<true, sparse>(source, target, first, end, alpha);
}
#endif

}  // namespace

void SdlFramePixels::BlendRow(const uint32_t* source, uint32_t* target, int first, int end, uint8_t alpha,
                              bool sparse) {
    // Without a branch per pixel (glyphs' edges and holes would defeat its foresight): the blend is
    // exact for clear and opaque pixels alike, four pixels at a time where the processor can.
#ifdef __SSE2__
    first = sparse ? BlendFours<true>(source, target, first, end, alpha)
                   : BlendFours<false>(source, target, first, end, alpha);
#else
    (void)sparse;
#endif
    // Takes the up to three columns left over by the fours, or the whole row without SSE2.
    for (int column = first; column < end; ++column) {
        const uint32_t over = source[column];
        // The picture's alpha is scaled by the fade: 200 at `alpha` 128 gives 25600 / 255, rounded
        // to 100.
        const uint32_t weight = alpha == 255 ? over >> 24 : Divide255((over >> 24) * alpha);
        target[column] = LayerRasterizer::OntoOpaque((weight << 24) | (over & 0xFFFFFFu), target[column]);
    }
}

void SdlFramePixels::Blend(const SdlPackedPicture& picture, int x, int y, uint8_t alpha) const {
    if (!pixels_ || alpha == 0) return;
    // The rows and columns that land on the frame, in the picture's own.
    const int top = std::max(0, -y), bottom = std::min(picture.Height(), height_ - y);
    const int left = std::max(0, -x), right = width_ - x;
    if (top >= bottom || left >= right) return;
    const bool whole = alpha == 255;
    for (const SdlPackedPicture::Run& run : picture.Runs()) {
        if (run.row < top) continue;
        // Stopping here relies on the runs being stored in ascending row order.
        if (run.row >= bottom) break;
        const int first = std::max(left, static_cast<int>(run.first));
        const int end = std::min(right, static_cast<int>(run.end));
        if (first >= end) continue;
        // The run's pixels, indexed by the picture's columns.
        const uint32_t* source = picture.Pixels() + run.offset - run.first;
        // `target` is shifted so that the picture's columns index it: with `x` = -5, `left` is 5
        // and target[5] is the frame's column 0.
        uint32_t* target = Row(y + run.row) + x;
        if (run.opaque && whole)
            std::copy(source + first, source + end, target + first);
        else
            BlendRow(source, target, first, end, alpha, false);
    }
}

void SdlFramePixels::Blend(const uint32_t* picture, int pitch, int width, int height, int x, int y,
                           uint8_t alpha) const {
    if (!pixels_ || alpha == 0) return;
    const int top = std::max(0, -y), bottom = std::min(height, height_ - y);
    const int first = std::max(0, -x), end = std::min(width, width_ - x);
    // Rows need no such test, as the loop below does not run when `top` reaches `bottom`.
    if (first >= end) return;
    for (int row = top; row < bottom; ++row)
        BlendRow(picture + static_cast<ptrdiff_t>(row) * pitch, Row(y + row) + x, first, end, alpha, true);
}

uint32_t* SdlFramePixels::Take() const {
    // SDL batches its draw calls; without the flush, earlier ones could land later and cover what
    // is written directly.
    if (pixels_) SDL_RenderFlush(renderer_);
    return pixels_;
}

}  // namespace Frontend::Sdl
