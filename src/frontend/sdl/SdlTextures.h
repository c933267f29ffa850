#pragma once

#include <SDL.h>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Frontend::Sdl {

// Sprite images by name, loaded on first use from `sprites/<name>.png` under the assets folder and
// kept for the renderer's life. A name without an image is remembered as missing (and reported
// once), so it costs nothing on later frames.
class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, std::filesystem::path assetsFolder)
        : renderer_(renderer), assetsFolder_(std::move(assetsFolder)) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // The texture of a sprite, or null for an empty name or one without an image.
    SDL_Texture* Get(std::string_view name);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path assetsFolder_;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace Frontend::Sdl
