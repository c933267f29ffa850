#pragma once

#include <SDL.h>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Frontend::Sdl {

// Sprite images by name, loaded on first use from `sprites/<name>.png` or `sprites/<name>.svg` under
// the assets folder and kept for the renderer's life. A picture (SVG) is rasterised at the size it is
// drawn at, in steps of half an octave, so an icon is sharp on a card and on a badge alike; each
// size is rasterised once. A name without an image is remembered as missing (and reported once), so
// it costs nothing on later frames.
class SdlTextures {
public:
    static constexpr int kMinPictureSize = 16;
    static constexpr int kMaxPictureSize = 1024;

    SdlTextures(SDL_Renderer* renderer, std::filesystem::path assetsFolder)
        : renderer_(renderer), assetsFolder_(std::move(assetsFolder)) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // The texture of a sprite drawn `pixels` output pixels across (its larger side), or null for an
    // empty name or one without an image.
    SDL_Texture* Get(std::string_view name, float pixels = 0.0f);

    // A new ARGB8888 picture of a sprite at exactly `width` x `height` pixels, for the caller to free:
    // a picture (SVG) rasterised at that size, an image stretched to it. Null for a name without an
    // image or a size it cannot be drawn at.
    SDL_Surface* Raster(std::string_view name, int width, int height);

    // The side, in pixels, at which a picture drawn `pixels` across is rasterised.
    static int PictureSize(float pixels);

private:
    struct Sprite {
        bool isPicture = false;  // an SVG, rasterised per size
        bool missing = false;
        SDL_Texture* image = nullptr;          // a PNG at its own size
        std::map<int, SDL_Texture*> pictures;  // an SVG's rasterisations by size
        std::string svg;                       // the SVG's text, read once
    };

    Sprite& Find(std::string_view name);
    SDL_Texture* Picture(const std::string& name, Sprite& sprite, int size);

    SDL_Renderer* renderer_;
    std::filesystem::path assetsFolder_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace Frontend::Sdl
