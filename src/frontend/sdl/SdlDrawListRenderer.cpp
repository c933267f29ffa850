/*
 * Paints one draw list per call onto an SDL renderer: the still part first, then the batches in
 * list order. Triangle batches are copied into shared vertex and index buffers, then take one of
 * several routes: written straight into the frame's pixels when the frame is ready, otherwise
 * through SDL's geometry call or the layer. The areas drawn over the still part are marked, and
 * the next call hands those marks to the still drawing if the output still holds that picture.
 */
#include "frontend/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "frontend/sdl/LayerRasterizer.h"
#include "frontend/sdl/SdlColor.h"

namespace Frontend::Sdl {

namespace {

// The larger side of the largest triangle's bounds: a sprite's drawn size, even when several
// sprites of one texture share the batch.
float LargestTriangleSide(const Platform::DrawList& list, const Platform::DrawBatch& batch) {
    float largest = 0.0f;
    // Leftover indices that make no whole triangle are skipped. Two 64 by 32 sprites far apart
    // give 64 here, not the distance between them.
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
        glm::vec2 low(1e30f), high(-1e30f);
        for (uint32_t k = 0; k < 3; ++k) {
            const uint32_t index = batch.firstVertex + list.indices[batch.firstIndex + i + k];
            // If all three indices are out of range, high minus low is hugely negative and
            // `largest` keeps its value.
            if (index >= list.vertices.size()) continue;
            low = glm::min(low, list.vertices[index].position);
            high = glm::max(high, list.vertices[index].position);
        }
        largest = std::max({largest, high.x - low.x, high.y - low.y});
    }
    return largest;
}

// Two triangles (six indices into `vertices`) as an upright rectangle that shows a whole picture,
// in output pixels; false when they are anything else.
bool SpriteQuadOf(const SDL_Vertex* vertices, const int* six, glm::vec2 scale, SDL_Rect& at, bool& flipX, bool& flipY) {
    int corners[4];
    int count = 0;
    // Gathers the distinct indices: a rectangle such as 0 1 2 0 2 3 leaves exactly four, and a
    // fifth ends the search before `corners` overflows.
    for (int i = 0; i < 6; ++i)
        if (std::find(corners, corners + count, six[i]) == corners + count) {
            if (count == 4) return false;
            corners[count++] = six[i];
        }
    if (count != 4) return false;
    glm::vec2 low(1e30f), high(-1e30f);
    for (int corner : corners) {
        const glm::vec2 position(vertices[corner].position.x, vertices[corner].position.y);
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    constexpr float kNear = 1e-3f;
    // Gives 0 for the low edge, 1 for the high edge and -1 for neither. Without any width or
    // height, corners count as low only, so `seen` stays incomplete and the quad is refused.
    const auto side = [&](float value, float lowValue, float highValue) {
        return std::abs(value - lowValue) <= kNear ? 0 : std::abs(value - highValue) <= kNear ? 1 : -1;
    };
    int seen = 0;
    int shared[2];
    int sharedCount = 0;
    for (int corner : corners) {
        const SDL_Vertex& vertex = vertices[corner];
        const int right = side(vertex.position.x, low.x, high.x), bottom = side(vertex.position.y, low.y, high.y);
        if (right < 0 || bottom < 0) return false;
        // Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right; one bit for
        // each makes 0xF when all four are present.
        seen |= 1 << (right + 2 * bottom);
        // The picture's corners on the rectangle's: u runs left to right unless flipped, v top down.
        const bool uOne = vertex.tex_coord.x >= 1.0f - kNear, uZero = vertex.tex_coord.x <= kNear;
        const bool vOne = vertex.tex_coord.y >= 1.0f - kNear, vZero = vertex.tex_coord.y <= kNear;
        if (!(uOne || uZero) || !(vOne || vZero)) return false;
        // The first corner decides the flips and the others must agree. A picture turned by a
        // quarter gives differing answers and is refused.
        const bool cornerFlipX = uOne != (right == 1), cornerFlipY = vOne != (bottom == 1);
        if (corner == corners[0]) {
            flipX = cornerFlipX;
            flipY = cornerFlipY;
        } else if (cornerFlipX != flipX || cornerFlipY != flipY) {
            return false;
        }
        // A corner used by both triangles lies on their common edge. The diagonals 0-3 and 1-2
        // both add up to 3; the sides add up to 1, 2, 4 or 5.
        if (std::count(six, six + 3, corner) && std::count(six + 3, six + 6, corner) && sharedCount < 2)
            shared[sharedCount++] = right + 2 * bottom;
    }
    // Four corners, the two triangles meeting on a diagonal.
    if (seen != 0xF || sharedCount != 2 || shared[0] + shared[1] != 3) return false;
    // The size is rounded from the extent, not from the rounded edges, so it hardly depends on the
    // position: 10.4 to 20.8 gives x 10 and width 10, where rounded edges would give 11.
    at = {static_cast<int>(std::lround(low.x * scale.x)), static_cast<int>(std::lround(low.y * scale.y)),
          static_cast<int>(std::lround((high.x - low.x) * scale.x)),
          static_cast<int>(std::lround((high.y - low.y) * scale.y))};
    return true;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// `sprites_` is built from `textures_`, so keep `textures_` declared before it: members are
// initialised in declaration order, whatever the order here.
SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder)
    : renderer_(renderer),
      textures_(renderer, assetsFolder),
      texts_(renderer, assetsFolder),
      still_(renderer),
      shapes_(renderer),
      sprites_(textures_),
      layer_(renderer) {}

// `place` turns a list position into canvas coordinates with y down. The converted batch stays in
// `vertices_` and `indices_`, where `DrawSpritesOnFrame` and `FillOnFrame` read it.
template <class Place>
void SdlDrawListRenderer::DrawTriangles(const Platform::DrawList& list, const Platform::DrawBatch& batch,
                                        Place&& place) {
    if (batch.indexCount == 0) return;
    vertices_.resize(batch.vertexCount);
    glm::vec2 low(1e30f), high(-1e30f);
    for (uint32_t i = 0; i < batch.vertexCount; ++i) {
        const Platform::DrawVertex& from = list.vertices[batch.firstVertex + i];
        const glm::vec2 at = place(from.position);
        low = glm::min(low, at);
        high = glm::max(high, at);
        vertices_[i] = SDL_Vertex{{at.x, at.y}, ToSdlColor(from.color), {from.uv.x, from.uv.y}};
    }
    // In output pixels, a pixel more on each side for edges that round outwards.
    const glm::vec2 scale = frame_.Ready() ? frame_.Scale() : glm::vec2(outputScale_);
    // The clamp keeps the casts to int below in range, even for the 1e30 starting bounds or
    // vertices far off the screen.
    low = glm::clamp(low * scale, glm::vec2(-1e6f), glm::vec2(1e6f));
    high = glm::clamp(high * scale, glm::vec2(-1e6f), glm::vec2(1e6f));
    // From 10.2 to 20.6 the mark starts at 9 and is 14 wide, so it ends just before pixel 23.
    drawnOn_.Mark({static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
                   static_cast<int>(std::ceil(high.x) - std::floor(low.x)) + 3,
                   static_cast<int>(std::ceil(high.y) - std::floor(low.y)) + 3});
    // Indices count from the batch's first vertex, which is element 0 of `vertices_`, so they are
    // copied unchanged.
    indices_.assign(list.indices.begin() + batch.firstIndex,
                    list.indices.begin() + batch.firstIndex + batch.indexCount);
    // The size asked for is in output pixels. If no texture comes back, the batch takes the plain
    // routes and shows its vertex colours.
    SDL_Texture* texture =
        batch.texture ? textures_.Get(list.TextureOf(batch), LargestTriangleSide(list, batch) * outputScale_) : nullptr;
    if (!texture && frame_.Ready()) {
        FillOnFrame();
        return;
    }
    // A refusal comes before anything is drawn, so the whole batch can still go to SDL without
    // drawing a sprite twice.
    if (texture && frame_.Ready() && DrawSpritesOnFrame(list.TextureOf(batch), texture)) return;
    // Opaque plain triangles go straight into the picture, unblended.
    SDL_SetRenderDrawBlendMode(renderer_, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL applies the draw blend mode only to geometry without a texture; textured geometry
    // follows the texture's own mode.
    if (texture || batch.opaque) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        return;
    }
    // Translucent plain triangles go through the layer, blended onto the frame at once.
    if (!layer_.Draw(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size())))
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
}

// Works in two passes: the first reads every quad and may refuse the batch, the second draws. Keep
// them apart, or a late refusal would leave sprites that the caller draws again.
bool SdlDrawListRenderer::DrawSpritesOnFrame(std::string_view sprite, SDL_Texture* texture) {
    if (indices_.size() % 6 != 0) return false;
    const int vertexCount = static_cast<int>(vertices_.size());
    // Checked first because `SpriteQuadOf` reads the vertices without a range check.
    if (std::any_of(indices_.begin(), indices_.end(), [&](int index) { return index < 0 || index >= vertexCount; }))
        return false;
    quads_.clear();
    for (size_t i = 0; i < indices_.size(); i += 6) {
        SpriteQuad quad{};
        if (!SpriteQuadOf(vertices_.data(), indices_.data() + i, frame_.Scale(), quad.at, quad.flipX, quad.flipY))
            return false;
        // One colour over the whole picture.
        quad.color = vertices_[indices_[i]].color;
        for (size_t k = i + 1; k < i + 6; ++k)
            if (!SameColor(vertices_[indices_[k]].color, quad.color)) return false;
        quads_.push_back(quad);
    }
    frame_.Take();
    for (size_t i = 0; i < quads_.size(); ++i) {
        const SpriteQuad& quad = quads_[i];
        // Skipped quads keep their place in `quads_`, so quad i still matches the six indices from
        // 6 * i.
        if (quad.at.w <= 0 || quad.at.h <= 0 || quad.color.a == 0) continue;
        // Packed as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. Alpha stays out and goes to `Blend`, so
        // a fading sprite keeps asking for the same picture.
        const uint32_t tint = (uint32_t{quad.color.r} << 16) | (uint32_t{quad.color.g} << 8) | quad.color.b;
        if (const SdlPackedPicture* picture =
                sprites_.Get(sprite, quad.at.w, quad.at.h, tint, quad.flipX, quad.flipY)) {
            frame_.Blend(*picture, quad.at.x, quad.at.y, quad.color.a);
            continue;
        }
        // No picture at this size yet: drawn as before, stretched by SDL.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), vertexCount, indices_.data() + 6 * i, 6);
        // SDL has just drawn through the renderer, so the frame is taken again before the next
        // quad is blended into it.
        frame_.Take();
    }
    return true;
}

// Fills the triangles that `DrawTriangles` left in the buffers, one after another, into the
// frame's own pixels. The frame must be ready.
void SdlDrawListRenderer::FillOnFrame() {
    const int width = frame_.Width(), height = frame_.Height();
    const size_t pixels = static_cast<size_t>(width) * height;
    // Zeroed only when the pixel count changes, which spares a full wipe for each batch; otherwise
    // the raster gets the mask as the last call left it.
    if (mask_.size() != pixels) mask_.assign(pixels, 0);
    LayerRasterizer raster(frame_.Take(), frame_.Pitch(), 0, 0, width, height);
    raster.OntoOpaque();
    raster.UseMask(mask_.data());
    const glm::vec2 scale = frame_.Scale();
    const int vertexCount = static_cast<int>(vertices_.size());
    // Scales a copy, so `vertices_` stays in canvas coordinates. It reads without a check, so the
    // loop below tests the indices first.
    const auto inOutput = [&](int index) {
        SDL_Vertex vertex = vertices_[index];
        vertex.position.x *= scale.x;
        vertex.position.y *= scale.y;
        return vertex;
    };
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        raster.Fill(inOutput(a), inOutput(b), inOutput(c));
    }
    raster.Finish();
}

void SdlDrawListRenderer::Draw(const Platform::DrawList& list) {
    // At least 1, since a logical size of 0 by 0 would switch SDL's scaling off.
    const int width = std::max(1, static_cast<int>(std::lround(list.screenSize.x)));
    const int height = std::max(1, static_cast<int>(std::lround(list.screenSize.y)));
    if (width != logicalWidth_ || height != logicalHeight_) {
        // Letterboxing and scaling to the window, touches included, are SDL's from here on.
        SDL_RenderSetLogicalSize(renderer_, width, height);
        logicalWidth_ = width;
        logicalHeight_ = height;
    }
    // Read after the logical size is set, because SDL derives the scale from it: a 1080 by 1920
    // canvas on a 540 by 960 output gives 0.5.
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    outputScale_ = scaleY;
    frame_.Begin(renderer_, output_);
    // Our screen has y up from the bottom; SDL's runs down from the top.
    const float flip = static_cast<float>(height);

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The bars around a canvas of another shape than the output are black; without bars, what the
    // frame draws first covers every pixel.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // At scale 0.5 a canvas 1080 wide covers 540 pixels: an output 540 wide has no side bars, one
    // 600 wide has.
    const bool barless = std::lround(width * scaleX) >= outputWidth && std::lround(height * scaleY) >= outputHeight;
    if (!list.still || !barless) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Unless bars were cleared around it, the output holds the last frame.
    const bool kept = keptStill_ && barless;
    // Must run before `drawnOn_` is reset: the marks are still the last frame's, and they are
    // passed only when that frame is still in the output.
    const bool stillDrawn = list.still && still_.Draw(*list.still, list.stillSignature, list.view, list.background,
                                                      frame_, kept ? &drawnOn_ : nullptr);
    keptStill_ = stillDrawn;
    // From here the marks collect what this frame's batches cover, for the next call.
    if (frame_.Ready()) drawnOn_.Reset(frame_.Width(), frame_.Height());
    if (!stillDrawn) {
        SDL_SetRenderDrawColor(renderer_, ToByte(list.background.r), ToByte(list.background.g),
                               ToByte(list.background.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
        // Without a still picture, its triangles are placed by the view vertex by vertex, then
        // flipped: at height 1920, y 100 becomes 1820. Batches of other kinds are skipped here.
        if (list.still) {
            const Platform::View& view = list.view;
            for (const Platform::DrawBatch& batch : list.still->batches)
                if (batch.kind == Platform::DrawBatch::Kind::Triangles)
                    DrawTriangles(*list.still, batch, [&](glm::vec2 world) {
                        const glm::vec2 at = view.WorldToScreen(world);
                        return glm::vec2(at.x, flip - at.y);
                    });
        }
    }

    // List order is the drawing order, so later batches cover earlier ones.
    for (const Platform::DrawBatch& batch : list.batches) {
        switch (batch.kind) {
            case Platform::DrawBatch::Kind::Text:
                // A text index out of range draws nothing and marks nothing.
                if (batch.text < list.texts.size()) {
                    const Platform::TextRun& run = list.texts[batch.text];
                    drawnOn_.Mark(texts_.Draw(run, list.TextOf(run), list.screenSize, scaleY, frame_));
                }
                break;
            case Platform::DrawBatch::Kind::Copies: shapes_.Draw(list, batch, flip, frame_, drawnOn_); break;
            case Platform::DrawBatch::Kind::Triangles:
                DrawTriangles(list, batch, [flip](glm::vec2 at) { return glm::vec2(at.x, flip - at.y); });
                break;
        }
    }
    // Nothing above returns early, so each `Begin` is matched by this `End`.
    frame_.End();
    texts_.EndFrame();
    shapes_.EndFrame();
    sprites_.EndFrame();
}

}  // namespace Frontend::Sdl
