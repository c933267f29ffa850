#include "frontend/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace Frontend::Sdl {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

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
            if (batch.text < list.texts.size()) texts_.Draw(list.texts[batch.text], flip, scaleY);
            continue;
        }
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture = textures_.Get(batch.texture);
        SDL_RenderGeometry(renderer_, texture, vertices_.data() + batch.firstVertex, static_cast<int>(batch.vertexCount),
                           indices_.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
    texts_.EndFrame();
}

}  // namespace Frontend::Sdl
