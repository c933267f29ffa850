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
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
        glm::vec2 low(1e30f), high(-1e30f);
        for (uint32_t k = 0; k < 3; ++k) {
            const uint32_t index = batch.firstVertex + list.indices[batch.firstIndex + i + k];
            if (index >= list.vertices.size()) continue;
            low = glm::min(low, list.vertices[index].position);
            high = glm::max(high, list.vertices[index].position);
        }
        largest = std::max({largest, high.x - low.x, high.y - low.y});
    }
    return largest;
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder)
    : renderer_(renderer),
      textures_(renderer, assetsFolder),
      texts_(renderer, assetsFolder),
      still_(renderer),
      shapes_(renderer),
      layer_(renderer) {}

template <class Place>
void SdlDrawListRenderer::DrawTriangles(const Platform::DrawList& list, const Platform::DrawBatch& batch,
                                        Place&& place) {
    if (batch.indexCount == 0) return;
    vertices_.resize(batch.vertexCount);
    for (uint32_t i = 0; i < batch.vertexCount; ++i) {
        const Platform::DrawVertex& from = list.vertices[batch.firstVertex + i];
        const glm::vec2 at = place(from.position);
        vertices_[i] = SDL_Vertex{{at.x, at.y}, ToSdlColor(from.color), {from.uv.x, from.uv.y}};
    }
    indices_.assign(list.indices.begin() + batch.firstIndex,
                    list.indices.begin() + batch.firstIndex + batch.indexCount);
    SDL_Texture* texture =
        batch.texture ? textures_.Get(list.TextureOf(batch), LargestTriangleSide(list, batch) * outputScale_) : nullptr;
    if (!texture && frame_.Ready()) {
        FillOnFrame();
        return;
    }
    // Opaque plain triangles go straight into the picture, unblended.
    SDL_SetRenderDrawBlendMode(renderer_, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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

void SdlDrawListRenderer::FillOnFrame() {
    const int width = frame_.Width(), height = frame_.Height();
    const size_t pixels = static_cast<size_t>(width) * height;
    if (mask_.size() != pixels) mask_.assign(pixels, 0);
    LayerRasterizer raster(frame_.Take(), frame_.Pitch(), 0, 0, width, height);
    raster.OntoOpaque();
    raster.UseMask(mask_.data());
    const glm::vec2 scale = frame_.Scale();
    const int vertexCount = static_cast<int>(vertices_.size());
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
    const int width = std::max(1, static_cast<int>(std::lround(list.screenSize.x)));
    const int height = std::max(1, static_cast<int>(std::lround(list.screenSize.y)));
    if (width != logicalWidth_ || height != logicalHeight_) {
        // Letterboxing and scaling to the window, touches included, are SDL's from here on.
        SDL_RenderSetLogicalSize(renderer_, width, height);
        logicalWidth_ = width;
        logicalHeight_ = height;
    }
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
    const bool barless = std::lround(width * scaleX) >= outputWidth && std::lround(height * scaleY) >= outputHeight;
    if (!list.still || !barless) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const bool stillDrawn = list.still && still_.Draw(*list.still, list.stillSignature, list.view, list.background);
    if (!stillDrawn) {
        SDL_SetRenderDrawColor(renderer_, ToByte(list.background.r), ToByte(list.background.g),
                               ToByte(list.background.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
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

    for (const Platform::DrawBatch& batch : list.batches) {
        switch (batch.kind) {
            case Platform::DrawBatch::Kind::Text:
                if (batch.text < list.texts.size())
                    texts_.Draw(list.texts[batch.text], list.screenSize, scaleY, frame_);
                break;
            case Platform::DrawBatch::Kind::Copies: shapes_.Draw(list, batch, flip, frame_); break;
            case Platform::DrawBatch::Kind::Triangles:
                DrawTriangles(list, batch, [flip](glm::vec2 at) { return glm::vec2(at.x, flip - at.y); });
                break;
        }
    }
    frame_.End();
    texts_.EndFrame();
    shapes_.EndFrame();
}

}  // namespace Frontend::Sdl
