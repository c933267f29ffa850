#include "frontend/sdl/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace Frontend::Sdl {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

int WrapAlignment(Platform::TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 0: return TTF_WRAPPED_ALIGN_LEFT;
        case 1: return TTF_WRAPPED_ALIGN_CENTER;
        default: return TTF_WRAPPED_ALIGN_RIGHT;
    }
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder)
    : renderer_(renderer) {
    std::error_code error;
    const auto regular = assetsFolder / "fonts" / "DejaVuSans.ttf";
    const auto bold = assetsFolder / "fonts" / "DejaVuSans-Bold.ttf";
    if (std::filesystem::is_regular_file(regular, error)) fontFiles_[0] = regular.string();
    fontFiles_[1] = std::filesystem::is_regular_file(bold, error) ? bold.string() : fontFiles_[0];
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, text] : texts_)
        if (text.texture) SDL_DestroyTexture(text.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextRenderer::Font(bool bold, int pixels) {
    const auto key = std::make_pair(bold, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    const std::string& file = fontFiles_[bold ? 1 : 0];
    if (!file.empty()) {
        font = TTF_OpenFont(file.c_str(), pixels);
        if (!font) Platform::Log::Write(Platform::LogLevel::Error, "font " + file + " could not be opened: " + TTF_GetError());
    } else if (!reportedMissingFont_) {
        reportedMissingFont_ = true;
        Platform::Log::Write(Platform::LogLevel::Error, "no font under the assets folder; texts are not drawn");
    }
    fonts_.emplace(key, font);
    return font;
}

int SdlTextRenderer::RasterPixels(float outputPixels) {
    // Small sizes exactly; larger ones in steps of a twelfth of an octave (about 6 %), drawn scaled to
    // the exact size. A zooming camera then reuses a few rasterised sizes instead of making one per frame.
    if (!(outputPixels > 0.0f)) return 1;
    if (outputPixels <= 24.0f) return std::max(1, static_cast<int>(std::lround(outputPixels)));
    const float step = std::round(std::log2(outputPixels) * 12.0f) / 12.0f;
    return std::clamp(static_cast<int>(std::lround(std::exp2(step))), 1, kMaxFontPixels);
}

SdlTextRenderer::Rasterised* SdlTextRenderer::Rasterise(const Platform::TextRun& run, float outputScale) {
    if (run.text.empty() || !(run.pixelSize > 0.0f) || !(outputScale > 0.0f)) return nullptr;
    const int pixels = RasterPixels(run.pixelSize * outputScale);
    // The box's width in rasterised pixels.
    const int wrap = run.box.x > 0.0f ? std::max(1, static_cast<int>(run.box.x / DrawScale(run, outputScale))) : 0;
    const int alignment = WrapAlignment(run.anchor);
    Key key{run.text, run.bold, pixels, wrap, alignment};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }

    Rasterised text;
    text.lastUsed = frame_;
    if (TTF_Font* font = Font(run.bold, pixels)) {
        TTF_SetFontWrappedAlign(font, alignment);
        // White, so that one rasterised text takes any colour by tinting.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
        if (surface) {
            text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            text.width = surface->w;
            text.height = surface->h;
            SDL_FreeSurface(surface);
            if (text.texture) SDL_SetTextureBlendMode(text.texture, SDL_BLENDMODE_BLEND);
        } else {
            Platform::Log::Write(Platform::LogLevel::Warning, "text could not be drawn: " + std::string(TTF_GetError()));
        }
    }
    if (texts_.size() >= kMaxTexts) {
        auto oldest = std::min_element(texts_.begin(), texts_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        texts_.erase(oldest);
    }
    return &texts_.emplace(std::move(key), text).first->second;
}

glm::vec2 SdlTextRenderer::Measure(const Platform::TextRun& run, float outputScale) {
    const Rasterised* text = Rasterise(run, outputScale);
    if (!text || !text->texture) return glm::vec2(0.0f);
    return glm::vec2(static_cast<float>(text->width), static_cast<float>(text->height)) * DrawScale(run, outputScale);
}

float SdlTextRenderer::DrawScale(const Platform::TextRun& run, float outputScale) {
    // Canvas pixels per rasterised pixel.
    const float wanted = run.pixelSize * outputScale;
    return wanted / static_cast<float>(RasterPixels(wanted)) / outputScale;
}

void SdlTextRenderer::Draw(const Platform::TextRun& run, float canvasHeight, float outputScale) {
    if (run.color.a <= 0.0f) return;
    const Rasterised* text = Rasterise(run, outputScale);
    if (!text || !text->texture) return;

    const glm::vec2 size =
        glm::vec2(static_cast<float>(text->width), static_cast<float>(text->height)) * DrawScale(run, outputScale);
    const glm::vec2 fraction = Platform::AnchorFraction(run.anchor);
    const glm::vec2 box = run.box.x > 0.0f || run.box.y > 0.0f ? run.box : size;
    const glm::vec2 boxMin = run.position - box * fraction;
    const glm::vec2 textMin = boxMin + (box - size) * fraction;  // bottom left, y up

    const SDL_FRect destination{textMin.x, canvasHeight - (textMin.y + size.y), size.x, size.y};
    SDL_SetTextureColorMod(text->texture, ToByte(run.color.r), ToByte(run.color.g), ToByte(run.color.b));
    SDL_SetTextureAlphaMod(text->texture, ToByte(run.color.a));
    if (run.rotation == 0.0f) {
        SDL_RenderCopyF(renderer_, text->texture, nullptr, &destination);
    } else {
        // SDL turns clockwise on its downward y; ours is counter-clockwise about the anchor point.
        const SDL_FPoint pivot{run.position.x - destination.x, (canvasHeight - run.position.y) - destination.y};
        SDL_RenderCopyExF(renderer_, text->texture, nullptr, &destination, -run.rotation, &pivot, SDL_FLIP_NONE);
    }
}

void SdlTextRenderer::EndFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Frontend::Sdl
