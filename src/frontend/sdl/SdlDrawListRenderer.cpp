#include "frontend/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Frontend::Sdl {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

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
    : renderer_(renderer), textures_(renderer, assetsFolder), texts_(renderer, assetsFolder) {}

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

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, ToByte(list.background.r), ToByte(list.background.g), ToByte(list.background.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Our screen has y up from the bottom; SDL's runs down from the top.
    const float flip = static_cast<float>(height);
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Platform::DrawVertex& from = list.vertices[i];
        vertices_[i] = SDL_Vertex{{from.position.x, flip - from.position.y},
                                  {ToByte(from.color.r), ToByte(from.color.g), ToByte(from.color.b), ToByte(from.color.a)},
                                  {from.uv.x, from.uv.y}};
    }
    indices_.assign(list.indices.begin(), list.indices.end());

    for (const Platform::DrawBatch& batch : list.batches) {
        if (batch.kind == Platform::DrawBatch::Kind::Text) {
            if (batch.text < list.texts.size()) texts_.Draw(list.texts[batch.text], list.screenSize, scaleY);
            continue;
        }
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture =
            batch.texture.empty() ? nullptr : textures_.Get(batch.texture, LargestTriangleSide(list, batch) * scaleY);
        SDL_RenderGeometry(renderer_, texture, vertices_.data() + batch.firstVertex, static_cast<int>(batch.vertexCount),
                           indices_.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
    texts_.EndFrame();
}

}  // namespace Frontend::Sdl
