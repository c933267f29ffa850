#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "frontend/sdl/SdlFramePixels.h"
#include "platform/render/TextRun.h"

namespace Frontend::Sdl {

// Draws text runs with the shipped fonts. Each distinct text is rasterised once, in its colours and
// with its halo, at the size it has in output pixels (so it stays sharp however the canvas is
// scaled), and copied pixel for pixel when its size is within a step of that (a stretched or
// faded copy takes SDL's slow blitter). Onto a frame in reach it is blended straight in, only the
// covered part of each row, faded as it goes; elsewhere a fading text is drawn from a few pre-faded
// copies of its picture, made when first needed. Texts not drawn for a while are let go.
class SdlTextRenderer {
public:
    static constexpr int kKeepFrames = 120;    // frames an unused text stays rasterised
    static constexpr size_t kMaxTexts = 2048;  // beyond this the least recently drawn go first
    static constexpr int kSpareEntries = 256;  // made at the start, to hold new texts without allocating
    static constexpr int kMaxFontPixels = 512;
    static constexpr int kStepsPerDoubling = 24;  // raster sizes above 24 pixels, about 3% apart
    // A size within this share and half a pixel of its raster's is drawn unstretched: small sizes
    // are rasterised in whole pixels, so the half pixel keeps them all unstretched.
    static constexpr float kUnstretched = 0.015f;
    static constexpr int kFadeSteps = 8;  // pre-faded pictures per text, alpha 1/8 to 7/8

    // Fonts are "fonts/DejaVuSans.ttf" and "fonts/DejaVuSans-Bold.ttf" under the assets folder.
    SdlTextRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsFolder);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool HasFont() const { return !fontFiles_[0].empty(); }

    static constexpr int kMaxOutlinePixels = 16;

    // Draws `text` laid out as `run` says on a canvas of `canvasSize` pixels; `outputScale` is output
    // pixels per canvas pixel. An unstretched text is blended straight into `frame` when it is ready.
    // Gives the output pixels it may have drawn on (empty when none).
    SDL_Rect Draw(const Platform::TextRun& run, std::string_view text, glm::vec2 canvasSize, float outputScale,
                  const SdlFramePixels& frame);
    // The size `text` laid out as `run` says takes on the canvas, in canvas pixels (zero when it
    // cannot be drawn).
    glm::vec2 Measure(const Platform::TextRun& run, std::string_view text, float outputScale);
    // Lets go of texts unused for `kKeepFrames` frames.
    void EndFrame();

private:
    struct Rasterised {
        SDL_Texture* texture = nullptr;           // null: the text could not be drawn
        SDL_Surface* pixels = nullptr;            // the picture, to blend from or make faded copies of
        SDL_Texture* faded[kFadeSteps - 1] = {};  // at alpha (i + 1) / kFadeSteps, made when first needed
        int width = 0;                            // the glyphs' extent, halo left out
        int height = 0;
        int halo = 0;  // pixels of halo on each side of the texture
        int64_t lastUsed = 0;
    };
    // text, bold, pixels, wrap width, alignment, face colour, halo colour, halo pixels
    using Key = std::tuple<std::string, bool, int, int, int, uint32_t, uint32_t, int>;
    // The same, to look a text up without copying it.
    using KeyView = std::tuple<std::string_view, bool, int, int, int, uint32_t, uint32_t, int>;

    static int RasterPixels(float outputPixels);
    static int HaloPixels(const Platform::TextRun& run, float outputScale);
    using Texts = std::map<Key, Rasterised, std::less<>>;

    // Puts a halo of `color` `halo` pixels wide behind the glyphs of a white text of `alpha`.
    SDL_Surface* Colour(SDL_Surface* white, SDL_Color face, SDL_Color color, int halo);
    static float DrawScale(const Platform::TextRun& run, float outputScale);
    TTF_Font* Font(bool bold, int pixels);
    Rasterised* Rasterise(const Platform::TextRun& run, std::string_view text, float outputScale);
    // The picture to copy for `alpha`; null when it cannot be made.
    SDL_Texture* Faded(Rasterised& text, float alpha);
    static void Release(Rasterised& text);
    // Releases a text and keeps its entry for the next new one.
    void LetGo(Texts::iterator text);

    SDL_Renderer* renderer_;
    std::string fontFiles_[2];  // regular, bold (bold falls back to regular)
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    Texts texts_;
    std::vector<Texts::node_type> spareEntries_;  // of texts let go, to hold new ones
    std::vector<Uint32> fadeScratch_;
    std::string rasterisedText_;  // the text being rasterised, ended by a null for SDL_ttf
    // Colour's buffers: the glyphs' coverage, its row maxima for each halo radius, the halo.
    std::vector<Uint8> coverage_;
    std::vector<std::vector<Uint8>> spreads_;
    std::vector<Uint8> ring_;
    int64_t frame_ = 0;
    bool reportedMissingFont_ = false;
};

}  // namespace Frontend::Sdl
