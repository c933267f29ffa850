/*
 * Rasterises text once per combination of words, weight, size, wrapping, colours and outline, and
 * draws it from the kept picture afterwards. Measure and Draw both go through Rasterise, which
 * finds the entry or fills a spare one; Draw then blends its pixels straight onto the frame or
 * hands SDL a texture, faded by Faded when the run is translucent. Font sizes are stepped by
 * RasterPixels, and DrawScale gives the factor that brings the result back to the wanted size.
 * EndFrame has to run once a frame, since ages are counted in its calls.
 */
#include "frontend/sdl/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace Frontend::Sdl {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

uint32_t Pack(SDL_Color c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
}

// Each pixel's largest alpha within `radius` along a row, for every row of `from` (w x h, no
// padding) written into `to` (w x h).
void RowMax(const std::vector<Uint8>& from, std::vector<Uint8>& to, int w, int h, int radius) {
    for (int y = 0; y < h; ++y) {
        const Uint8* row = from.data() + static_cast<size_t>(y) * w;
        Uint8* out = to.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            Uint8 most = 0;
            for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k) most = std::max(most, row[k]);
            out[x] = most;
        }
    }
}

// The remainder of the anchor's number picks the column, so the order of TextAnchor's values
// matters: 0 is left, 1 centre, 2 right.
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
    // Every entry the texts can need (a few hundred kilobytes) is made at once: a new text, however
    // many come in a frame, takes one of them.
    spareEntries_.reserve(kMaxTexts);
    Texts made;
    for (int i = 0; i < static_cast<int>(kMaxTexts); ++i) made.emplace(Key{{}, false, i, 0, 0, 0, 0, 0}, Rasterised{});
    while (!made.empty()) spareEntries_.push_back(made.extract(made.begin()));
    std::error_code error;
    const auto regular = assetsFolder / "fonts" / "DejaVuSans.ttf";
    const auto bold = assetsFolder / "fonts" / "DejaVuSans-Bold.ttf";
    if (std::filesystem::is_regular_file(regular, error)) fontFiles_[0] = regular.string();
    fontFiles_[1] = std::filesystem::is_regular_file(bold, error) ? bold.string() : fontFiles_[0];
}

// Frees whatever the entry owns and resets it, so it can go back among the spares without dangling
// pointers.
void SdlTextRenderer::Release(Rasterised& text) {
    if (text.texture) SDL_DestroyTexture(text.texture);
    for (SDL_Texture* faded : text.faded)
        if (faded) SDL_DestroyTexture(faded);
    if (text.pixels) SDL_FreeSurface(text.pixels);
    text = Rasterised{};
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, text] : texts_) Release(text);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

// Opens each weight and size once and keeps the result, null included: a size that failed is
// neither tried nor logged again.
TTF_Font* SdlTextRenderer::Font(bool bold, int pixels) {
    const auto key = std::make_pair(bold, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    const std::string& file = fontFiles_[bold ? 1 : 0];
    if (!file.empty()) {
        font = TTF_OpenFont(file.c_str(), pixels);
        if (!font)
            Platform::Log::Write(Platform::LogLevel::Error, "font " + file + " could not be opened: " + TTF_GetError());
    } else if (!reportedMissingFont_) {
        reportedMissingFont_ = true;
        Platform::Log::Write(Platform::LogLevel::Error, "no font under the assets folder; texts are not drawn");
    }
    fonts_.emplace(key, font);
    return font;
}

int SdlTextRenderer::RasterPixels(float outputPixels) {
    // Small sizes exactly; larger ones in steps of a 24th of an octave (about 3 %), drawn as they are
    // when that is close enough, scaled to the exact size otherwise. A zooming camera then reuses a
    // few rasterised sizes instead of making one per frame.
    if (!(outputPixels > 0.0f)) return 1;
    if (outputPixels <= 24.0f) return std::max(1, static_cast<int>(std::lround(outputPixels)));
    // At 100 pixels, log2 is 6.644, or 159.45 steps, which rounds to 159; 2 to the power 159 / 24
    // is 98.7, so the font is opened at 99 unless the limit is lower.
    const float step = std::round(std::log2(outputPixels) * kStepsPerDoubling) / kStepsPerDoubling;
    return std::clamp(static_cast<int>(std::lround(std::exp2(step))), 1, kMaxFontPixels);
}

int SdlTextRenderer::HaloPixels(const Platform::TextRun& run, float outputScale) {
    if (!(run.outlineWidth > 0.0f) || !(run.outline.a > 0.0f)) return 0;
    // In rasterised pixels, as the glyphs are.
    const int halo = static_cast<int>(std::lround(run.outlineWidth / DrawScale(run, outputScale)));
    // An outline thinner than half a rasterised pixel would round to 0 and vanish, so it gets at
    // least one.
    return std::clamp(halo, 1, kMaxOutlinePixels);
}

// Returns a new surface that the caller must free, larger than the glyphs by the halo on every
// side; the glyphs' surface is left to the caller as well. Null when SDL cannot make a surface.
SDL_Surface* SdlTextRenderer::Colour(SDL_Surface* glyphs, SDL_Color face, SDL_Color color, int halo) {
    SDL_Surface* source = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return nullptr;
    const int w = source->w + 2 * halo;
    const int h = source->h + 2 * halo;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(source);
        return nullptr;
    }
    // The glyphs' coverage, placed inside the halo's margin. The buffers are the renderer's, kept
    // from text to text, so a new text allocates nothing once they have grown.
    std::vector<Uint8>& coverage = coverage_;
    coverage.assign(static_cast<size_t>(w) * h, 0);
    SDL_LockSurface(source);
    for (int y = 0; y < source->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        for (int x = 0; x < source->w; ++x) coverage[static_cast<size_t>(y + halo) * w + x + halo] = row[x] >> 24;
    }
    SDL_UnlockSurface(source);
    SDL_FreeSurface(source);

    // A round halo: for each row offset, the row maximum over the disc's half-width at that offset.
    if (spreads_.size() < static_cast<size_t>(halo) + 1) spreads_.resize(static_cast<size_t>(halo) + 1);
    for (int k = 0; k <= halo; ++k) {
        spreads_[k].resize(coverage.size());
        RowMax(coverage, spreads_[k], w, h, k);
    }
    std::vector<Uint8>& ring = ring_;
    ring.assign(coverage.size(), 0);
    for (int dy = -halo; dy <= halo; ++dy) {
        // With a halo of 3 the half-widths are 3 for offsets 0 and 1, 2 for offset 2 and 0 for
        // offset 3. The 0.35 fills out the disc a little, as offset 1 shows: the root of 8 is 2.83
        // and would be cut to 2.
        const int k = static_cast<int>(std::floor(std::sqrt(static_cast<float>(halo * halo - dy * dy)) + 0.35f));
        const std::vector<Uint8>& spread = spreads_[std::min(k, halo)];
        for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
            const Uint8* from = spread.data() + static_cast<size_t>(y + dy) * w;
            Uint8* to = ring.data() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x) to[x] = std::max(to[x], from[x]);
        }
    }

    // The face over the halo, unpremultiplied.
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const float faceAlpha = coverage[i] / 255.0f;
            // The halo counts only where the face leaves room. A pixel half covered by the face,
            // with a full ring and an opaque halo, gets 0.5 from each, alpha 1 and the average of
            // both colours.
            const float haloAlpha = ring[i] / 255.0f * (color.a / 255.0f) * (1.0f - faceAlpha);
            const float alpha = faceAlpha + haloAlpha;
            Uint32 pixel = 0;
            if (alpha > 0.0f) {
                // Dividing by alpha gives back straight colours, which SDL_BLENDMODE_BLEND
                // expects; the test above keeps a pixel with no coverage from dividing by zero.
                auto mix = [&](Uint8 f, Uint8 o) {
                    return static_cast<Uint32>(std::lround((f * faceAlpha + o * haloAlpha) / alpha));
                };
                pixel = (static_cast<Uint32>(std::lround(alpha * 255.0f)) << 24) | (mix(face.r, color.r) << 16) |
                        (mix(face.g, color.g) << 8) | mix(face.b, color.b);
            }
            row[x] = pixel;
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

// Finds the text's entry or makes it, and marks it as used in this frame. Null means nothing to
// draw; an entry whose texture is null means drawing failed, and it is kept so that the failure is
// not repeated every frame. The pointer holds until the entry is let go, which a later call can do
// when the cache is full.
SdlTextRenderer::Rasterised* SdlTextRenderer::Rasterise(const Platform::TextRun& run, std::string_view words,
                                                        float outputScale) {
    if (words.empty() || !(run.pixelSize > 0.0f) || !(outputScale > 0.0f)) return nullptr;
    const int pixels = RasterPixels(run.pixelSize * outputScale);
    // The box's width in rasterised pixels.
    const int wrap = run.box.x > 0.0f ? std::max(1, static_cast<int>(run.box.x / DrawScale(run, outputScale))) : 0;
    const int alignment = WrapAlignment(run.anchor);
    // Colours are part of the text: the face opaque (fades are applied when drawn), the halo's
    // opacity relative to the face's.
    const SDL_Color face{ToByte(run.color.r), ToByte(run.color.g), ToByte(run.color.b), 255};
    const int halo = HaloPixels(run, outputScale);
    // Draw fades the whole picture by the face's alpha, so the halo is stored relative to it: a
    // face at 0.5 with an outline at 0.25 stores 0.5, which fades back to 0.25. ToByte caps an
    // outline more opaque than the face at the face's own opacity.
    const float haloAlpha = halo > 0 ? run.outline.a / std::max(run.color.a, 1e-3f) : 0.0f;
    const SDL_Color haloColor =
        halo > 0 ? SDL_Color{ToByte(run.outline.r), ToByte(run.outline.g), ToByte(run.outline.b), ToByte(haloAlpha)}
                 : SDL_Color{0, 0, 0, 0};
    const KeyView seek{words, run.bold, pixels, wrap, alignment, Pack(face), Pack(haloColor), halo};
    if (auto it = texts_.find(seek); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }

    Rasterised text;
    text.lastUsed = frame_;
    if (TTF_Font* font = Font(run.bold, pixels)) {
        // The font is shared by texts of different anchors, so the alignment is set anew before
        // each rendering.
        TTF_SetFontWrappedAlign(font, alignment);
        // A string_view need not end in a zero, which SDL_ttf requires.
        rasterisedText_.assign(words);
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, rasterisedText_.c_str(), face, static_cast<Uint32>(wrap));
        if (surface) {
            // Taken before the halo is added, so layout and Measure see the glyphs alone; Draw
            // adds the margin itself.
            text.width = surface->w;
            text.height = surface->h;
            if (halo > 0) {
                SDL_Surface* haloed = Colour(surface, face, haloColor, halo);
                SDL_FreeSurface(surface);
                surface = haloed;
                text.halo = haloed ? halo : 0;
            }
        }
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            surface = converted;
        }
        if (surface) {
            text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            text.pixels = surface;

            if (text.texture) SDL_SetTextureBlendMode(text.texture, SDL_BLENDMODE_BLEND);
        } else {
            Platform::Log::Write(Platform::LogLevel::Warning,
                                 "text could not be drawn: " + std::string(TTF_GetError()));
        }
    }
    // Room has to be made before a spare is taken: LetGo puts the evicted node among the spares,
    // and with all entries in use there is no other.
    if (texts_.size() >= kMaxTexts) {
        auto oldest = std::min_element(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        LetGo(oldest);
    }
    if (spareEntries_.empty()) {  // cannot be while each text holds one of those made at the start
        Key key{std::string(words), run.bold, pixels, wrap, alignment, Pack(face), Pack(haloColor), halo};
        return &texts_.emplace(std::move(key), std::move(text)).first->second;
    }
    // In a spare entry: its key's string keeps its room, so a text no longer than the one before
    // it there is added without allocating.
    Texts::node_type entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    // A key may be changed only while its node is outside the map. All eight fields are
    // overwritten, since the spare still carries the key it had before.
    auto& [characters, bold, size, width, align, faceColour, haloColour, haloPixels] = entry.key();
    characters.assign(words);
    bold = run.bold;
    size = pixels;
    width = wrap;
    align = alignment;
    faceColour = Pack(face);
    haloColour = Pack(haloColor);
    haloPixels = halo;
    entry.mapped() = std::move(text);
    return &texts_.insert(std::move(entry)).position->second;
}

// Gives the size in canvas pixels, outline left out, and zero for a text that cannot be drawn. The
// text is rasterised for it, so a Draw of the same run and words reuses the entry.
glm::vec2 SdlTextRenderer::Measure(const Platform::TextRun& run, std::string_view words, float outputScale) {
    const Rasterised* text = Rasterise(run, words, outputScale);
    if (!text || !text->texture) return glm::vec2(0.0f);
    return glm::vec2(static_cast<float>(text->width), static_cast<float>(text->height)) * DrawScale(run, outputScale);
}

float SdlTextRenderer::DrawScale(const Platform::TextRun& run, float outputScale) {
    // Canvas pixels per rasterised pixel.
    const float wanted = run.pixelSize * outputScale;
    // A size of 50 at an output scale of 2 wants 100 pixels; rasterised at 99, each of them covers
    // 100 / 99 / 2 = 0.505 canvas pixels.
    return wanted / static_cast<float>(RasterPixels(wanted)) / outputScale;
}

// Returns the rectangle touched, in output pixels with y down, or an empty one when nothing was
// drawn.
SDL_Rect SdlTextRenderer::Draw(const Platform::TextRun& run, std::string_view words, glm::vec2 canvasSize,
                               float outputScale, const SdlFramePixels& frame) {
    if (run.color.a <= 0.0f) return {};
    Rasterised* text = Rasterise(run, words, outputScale);
    if (!text || !text->texture) return {};

    const float scale = DrawScale(run, outputScale);
    const glm::vec2 size = glm::vec2(static_cast<float>(text->width), static_cast<float>(text->height)) * scale;
    const glm::vec2 fraction = Platform::AnchorFraction(run.anchor);
    const glm::vec2 box = run.box.x > 0.0f || run.box.y > 0.0f ? run.box : size;
    const glm::vec2 boxMin = run.position - box * fraction;
    // The anchor point of the text lands on run.position with or without a box: a text 40 wide
    // with fraction 0.5 at x 100 starts at 80.
    glm::vec2 textMin = boxMin + (box - size) * fraction;  // bottom left, y up
    const float halo = static_cast<float>(text->halo) * scale;
    if (run.keepOnScreen && run.rotation == 0.0f) {
        const glm::vec2 low = textMin - halo, high = textMin + size + halo;
        const bool partlyOn = high.x > 0.0f && high.y > 0.0f && low.x < canvasSize.x && low.y < canvasSize.y;
        const bool partlyOff = low.x < 0.0f || low.y < 0.0f || high.x > canvasSize.x || high.y > canvasSize.y;
        // A text wholly outside the canvas is left there; one that crosses an edge is moved in by
        // what sticks out, halo included.
        if (partlyOn && partlyOff) {
            textMin += glm::max(glm::vec2(0.0f) - low, glm::vec2(0.0f));
            textMin -= glm::max(high - canvasSize, glm::vec2(0.0f));
        }
    }

    const float canvasHeight = canvasSize.y;
    const SDL_FRect destination{textMin.x - halo, canvasHeight - (textMin.y + size.y + halo), size.x + 2.0f * halo,
                                size.y + 2.0f * halo};
    const float raster = static_cast<float>(RasterPixels(run.pixelSize * outputScale));
    // Rounding a small size to a whole font size is off by up to half a pixel, or 0.5 / raster of
    // the size, so that much is allowed on top of kUnstretched and small texts are copied one to
    // one.
    const bool unstretched =
        run.rotation == 0.0f && std::abs(scale * outputScale - 1.0f) <= kUnstretched + 0.5f / raster;
    // In output pixels, the picture's own size.
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const SDL_Rect at{static_cast<int>(std::lround(destination.x * scaleX)),
                      static_cast<int>(std::lround(destination.y * scaleY)), text->width + 2 * text->halo,
                      text->height + 2 * text->halo};
    if (unstretched && frame.Ready() && text->pixels && !SDL_MUSTLOCK(text->pixels)) {
        // Straight onto the frame, faded as it is blended.
        frame.Take();
        frame.Blend(static_cast<const uint32_t*>(text->pixels->pixels), text->pixels->pitch / 4, text->pixels->w,
                    text->pixels->h, at.x, at.y, ToByte(run.color.a));
        return at;
    }
    SDL_Texture* picture = Faded(*text, run.color.a);
    if (!picture) return {};
    if (unstretched) {
        SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
        SDL_RenderCopy(renderer_, picture, nullptr, &at);
        SDL_RenderSetScale(renderer_, scaleX, scaleY);
        return at;
    }
    // The corners of what is drawn, in canvas pixels, y down.
    glm::vec2 corners[4]{{destination.x, destination.y},
                         {destination.x + destination.w, destination.y},
                         {destination.x, destination.y + destination.h},
                         {destination.x + destination.w, destination.y + destination.h}};
    if (run.rotation == 0.0f) {
        SDL_RenderCopyF(renderer_, picture, nullptr, &destination);
    } else {
        // SDL turns clockwise on its downward y; ours is counter-clockwise about the anchor point.
        const SDL_FPoint pivot{run.position.x - destination.x, (canvasHeight - run.position.y) - destination.y};
        SDL_RenderCopyExF(renderer_, picture, nullptr, &destination, -run.rotation, &pivot, SDL_FLIP_NONE);
        const glm::vec2 centre(destination.x + pivot.x, destination.y + pivot.y);
        const float radians = glm::radians(-run.rotation), cosine = std::cos(radians), sine = std::sin(radians);
        for (glm::vec2& corner : corners) {
            const glm::vec2 away = corner - centre;
            corner = centre + glm::vec2(away.x * cosine - away.y * sine, away.x * sine + away.y * cosine);
        }
    }
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // A pixel more on each side for the filter's reach.
    const int left = static_cast<int>(std::floor(low.x * scaleX)) - 1,
              top = static_cast<int>(std::floor(low.y * scaleY)) - 1;
    // From 10.3 to 20.2 at scale 1, left is 9 and the right end 22, a width of 13.
    return {left, top, static_cast<int>(std::ceil(high.x * scaleX)) + 1 - left,
            static_cast<int>(std::ceil(high.y * scaleY)) + 1 - top};
}

// Gives the text's texture at the nearest of kFadeSteps opacities, making each step once and
// keeping it in the entry. Full opacity is the plain texture, and an alpha that rounds to step 0
// gives null, so nothing is drawn.
SDL_Texture* SdlTextRenderer::Faded(Rasterised& text, float alpha) {
    const int step = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * kFadeSteps));
    if (step >= kFadeSteps || !text.pixels) return text.texture;
    if (step <= 0) return nullptr;
    SDL_Texture*& faded = text.faded[step - 1];
    if (faded) return faded;
    SDL_Surface* source = text.pixels;
    faded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, source->w, source->h);
    if (!faded) return text.texture;
    fadeScratch_.resize(static_cast<size_t>(source->w) * source->h);
    // The step as a fraction of 256: at half opacity keep is 128, and an alpha of 200 becomes 200
    // * 128 >> 8 = 100. Colours stay as they are, being unpremultiplied.
    const Uint32 keep = static_cast<Uint32>(step * 256 / kFadeSteps);
    SDL_LockSurface(source);
    for (int y = 0; y < source->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        Uint32* out = fadeScratch_.data() + static_cast<size_t>(y) * source->w;
        for (int x = 0; x < source->w; ++x) out[x] = (((row[x] >> 24) * keep >> 8) << 24) | (row[x] & 0xFFFFFFu);
    }
    SDL_UnlockSurface(source);
    SDL_UpdateTexture(faded, nullptr, fadeScratch_.data(), source->w * 4);
    SDL_SetTextureBlendMode(faded, SDL_BLENDMODE_BLEND);
    return faded;
}

// Released first, so that the spare owns no texture or surface; its key keeps the string and its
// room.
void SdlTextRenderer::LetGo(Texts::iterator text) {
    Release(text->second);
    spareEntries_.push_back(texts_.extract(text));
}

void SdlTextRenderer::EndFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Taken first because LetGo extracts the node from texts_, after which it cannot lead to
        // the next one; other iterators stay valid.
        const auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames) LetGo(it);
        it = next;
    }
}

}  // namespace Frontend::Sdl
