/*
 * Shows the triangle batches of a draw list by copying from a larger picture of them instead of
 * drawing them each frame. Draw works out which part of the picture the view falls on, has Redraw
 * make the picture again when that part cannot be used, and copies it through SDL or, with a
 * software renderer whose frame is ready, through CopyOntoFrame. World and picture are tied
 * together by origin_ and pixelsPerUnit_, with y up in the world and down in the picture.
 * CopyOntoFrame compares the redraw count too, so a new picture is not taken for the one on the
 * frame.
 */
#include "frontend/sdl/SdlStillPicture.h"

#include <algorithm>
#include <cmath>

#include "frontend/sdl/SdlColor.h"

namespace Frontend::Sdl {

namespace {

// A view too large for its margin gets a picture cut to this side; the strip texture is twice as
// wide, so up to 16384 pixels.
constexpr int kMaxSide = 8192;

// Zooms this close show the picture pixel for pixel: less than half a pixel apart across a screen
// of 2,000 pixels. A camera easing into a zoom comes this close long before it stops moving.
bool SameZoom(float a, float b) { return std::abs(a - b) <= 5e-4f * std::max(a, b); }

}  // namespace

SdlStillPicture::SdlStillPicture(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    keepPixels_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlStillPicture::~SdlStillPicture() {
    if (picture_) SDL_DestroyTexture(picture_);
    if (strip_) SDL_DestroyTexture(strip_);
}

bool SdlStillPicture::Draw(const Platform::DrawList& still, uint64_t signature, const Platform::View& view,
                           const Platform::Color& background, const SdlFramePixels& frame,
                           const SdlFrameDamage* drawnOver) {
    if (std::abs(view.right.x - 1.0f) > 1e-6f || std::abs(view.right.y) > 1e-6f) return false;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const float pixelsPerUnit = view.PixelsPerUnit() * scaleY;
    if (!(pixelsPerUnit > 0.0f)) return false;
    // The canvas in output pixels, and the world point at its top left.
    const glm::vec2 viewSize = glm::round(view.screenSize * glm::vec2(scaleX, scaleY));
    // With a view of 800 by 600 pixels at 100 pixels per unit centred on (0, 0), this is (-4, 3).
    const glm::vec2 topLeft = view.center + glm::vec2(-viewSize.x, viewSize.y) * 0.5f / pixelsPerUnit;

    // Where the view falls on the picture, in the picture's pixels.
    auto placeOnPicture = [&](SDL_FRect& source) {
        const float stretch = pixelsPerUnit_ / pixelsPerUnit;
        // Continuing with those numbers, a picture made for that view has its origin at (-6, 4.5),
        // so the source starts at (200, 150), a quarter of the view in from the left and the top.
        source = {(topLeft.x - origin_.x) * pixelsPerUnit_, (origin_.y - topLeft.y) * pixelsPerUnit_,
                  viewSize.x * stretch, viewSize.y * stretch};
        return source.x >= 0.0f && source.y >= 0.0f && source.x + source.w <= static_cast<float>(width_) + 0.5f &&
               source.y + source.h <= static_cast<float>(height_) + 0.5f;
    };
    SDL_FRect source{};
    const bool zoomMoved = !SameZoom(pixelsPerUnit, pixelsPerUnit_);
    const bool zoomSettled = SameZoom(pixelsPerUnit, lastPixelsPerUnit_);
    const float stretch = pixelsPerUnit_ > 0.0f ? pixelsPerUnit / pixelsPerUnit_ : 0.0f;
    // The picture is stretched only while the zoom still differs from the last frame's. With a
    // picture made at 100 pixels per unit, a frame at 105 and then one at 110 stretch it; a second
    // frame at 110 counts as settled and redraws it sharp. placeOnPicture fills source here as a
    // side effect.
    const bool usable = picture_ && signature == signature_ && placeOnPicture(source) &&
                        (!zoomMoved || (!zoomSettled && stretch > 0.8f && stretch < 1.25f));
    lastPixelsPerUnit_ = pixelsPerUnit;
    if (!usable) {
        if (!Redraw(still, viewSize, topLeft, pixelsPerUnit, background)) return false;
        signature_ = signature;
        placeOnPicture(source);
    }

    // Output pixels from here: the copy is then one to one unless a zoom is under way.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_Rect from;
    SDL_Rect to{0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
    if (!zoomMoved || !usable) {
        from = {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)), to.w, to.h};
        // Rounding can push the part a pixel past the picture's edge, so it is moved back inside;
        // the max with 0 covers a picture smaller than the view.
        from.x = std::clamp(from.x, 0, std::max(0, width_ - from.w));
        from.y = std::clamp(from.y, 0, std::max(0, height_ - from.h));
    } else {
        from = {static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(std::lround(source.w)),
                static_cast<int>(std::lround(source.h))};
        from.w = std::min(from.w, width_ - from.x);
        from.h = std::min(from.h, height_ - from.y);
    }
    const bool unstretched = !zoomMoved || !usable;
    if (unstretched && frame.Ready() && !pixels_.empty() && to.w <= frame.Width() && to.h <= frame.Height()) {
        CopyOntoFrame(from, frame, drawnOver);
    } else {
        SDL_RenderCopy(renderer_, picture_, &from, &to);
        // The frame no longer holds a plain copy at a known place, so forgetting it makes the next
        // CopyOntoFrame copy everything.
        shown_ = {};
    }
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    return true;
}

void SdlStillPicture::CopyOntoFrame(const SDL_Rect& from, const SdlFramePixels& frame,
                                    const SdlFrameDamage* drawnOver) {
    uint32_t* target = frame.Take();
    const Shown shown{target, frame.Pitch(), frame.Width(), frame.Height(), from.x, from.y, redraws_};
    // All of these must match, as a different frame buffer, a scrolled view or a redrawn picture
    // would leave stale pixels outside the damaged areas.
    const bool keptAsItWas = drawnOver && shown == shown_;
    shown_ = shown;
    // The frame's rectangle `area` from the picture, row by row.
    const auto copy = [&](const SDL_Rect& area) {
        // Limits the area's right edge to both the frame and the picture, which may end before the
        // frame does.
        const int width = std::min(area.w, std::min(frame.Width(), width_ - from.x) - area.x);
        const int bottom = std::min(area.y + area.h, std::min(frame.Height(), height_ - from.y));
        if (width <= 0) return;
        for (int y = area.y; y < bottom; ++y)
            std::copy_n(pixels_.data() + static_cast<ptrdiff_t>(from.y + y) * width_ + from.x + area.x, width,
                        reinterpret_cast<uint32_t*>(reinterpret_cast<Uint8*>(target) +
                                                    static_cast<ptrdiff_t>(y) * frame.Pitch()) +
                            area.x);
    };
    if (keptAsItWas)
        drawnOver->ForEachArea(copy);
    else
        copy({0, 0, frame.Width(), frame.Height()});
}

bool SdlStillPicture::Redraw(const Platform::DrawList& still, glm::vec2 viewSize, glm::vec2 topLeft,
                             float pixelsPerUnit, const Platform::Color& background) {
    // A view of 800 by 600 gives a picture of 1200 by 900, drawn in four strips, the last of 900 -
    // 768 = 132 rows.
    const int width = std::min(kMaxSide, static_cast<int>(std::ceil(viewSize.x * (1.0f + 2.0f * kMargin))));
    const int height = std::min(kMaxSide, static_cast<int>(std::ceil(viewSize.y * (1.0f + 2.0f * kMargin))));
    if (width != width_ || height != height_ || !picture_) {
        if (picture_) SDL_DestroyTexture(picture_);
        if (strip_) SDL_DestroyTexture(strip_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        strip_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 2 * width, 2 * kStripRows);
        if (!picture_ || !strip_) {
            if (picture_) SDL_DestroyTexture(picture_);
            if (strip_) SDL_DestroyTexture(strip_);
            // Both are cleared together, so that neither half of the pair is drawn with or
            // destroyed a second time.
            picture_ = strip_ = nullptr;
            pixels_.clear();
            width_ = height_ = 0;
            return false;
        }
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(strip_, SDL_BLENDMODE_NONE);
        // Halving with a linear filter averages each two by two block.
        SDL_SetTextureScaleMode(strip_, SDL_ScaleModeLinear);
        width_ = width;
        height_ = height;
    }
    pixelsPerUnit_ = pixelsPerUnit;
    origin_ = topLeft + glm::vec2(-viewSize.x, viewSize.y) * kMargin / pixelsPerUnit;
    ++redraws_;

    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const Uint8 red = ToByte(background.r), green = ToByte(background.g), blue = ToByte(background.b);
    const float fine = 2.0f * pixelsPerUnit;
    for (int top = 0; top < height_; top += kStripRows) {
        const int rows = std::min(kStripRows, height_ - top);
        SDL_SetRenderTarget(renderer_, strip_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, red, green, blue, 255);
        SDL_RenderClear(renderer_);
        // World y runs up, so a strip starting 256 rows down at 100 pixels per unit has its origin
        // 2.56 units lower.
        const glm::vec2 stripOrigin = origin_ - glm::vec2(0.0f, static_cast<float>(top) / pixelsPerUnit);
        for (const Platform::DrawBatch& batch : still.batches) {
            if (batch.kind != Platform::DrawBatch::Kind::Triangles || batch.indexCount == 0) continue;
            vertices_.resize(batch.vertexCount);
            for (uint32_t i = 0; i < batch.vertexCount; ++i) {
                const Platform::DrawVertex& from = still.vertices[batch.firstVertex + i];
                vertices_[i] = {{(from.position.x - stripOrigin.x) * fine, (stripOrigin.y - from.position.y) * fine},
                                ToSdlColor(from.color),
                                {from.uv.x, from.uv.y}};
            }
            // The batch's vertices were copied to the front of vertices_ and the indices are
            // passed unchanged, so they have to count from the batch's first vertex.
            indices_.assign(still.indices.begin() + batch.firstIndex,
                            still.indices.begin() + batch.firstIndex + batch.indexCount);
            SDL_SetRenderDrawBlendMode(renderer_, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        }
        SDL_SetRenderTarget(renderer_, picture_);
        const SDL_Rect from{0, 0, 2 * width_, 2 * rows};
        const SDL_Rect to{0, top, width_, rows};
        SDL_RenderCopy(renderer_, strip_, &from, &to);
    }
    if (keepPixels_) {
        pixels_.resize(static_cast<size_t>(width_) * height_);
        // SDL reads from the current render target, so this has to come while picture_ is still
        // set. If it fails, the empty buffer makes Draw fall back to SDL_RenderCopy.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4) != 0)
            pixels_.clear();
    }
    SDL_SetRenderTarget(renderer_, target);
    return true;
}

}  // namespace Frontend::Sdl
