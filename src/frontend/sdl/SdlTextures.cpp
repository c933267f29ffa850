#include "frontend/sdl/SdlTextures.h"

#include <SDL_image.h>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Frontend::Sdl {

SdlTextures::~SdlTextures() {
    for (auto& [name, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTextures::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;

    SDL_Texture* texture = nullptr;
    // Sprite names come from data: keep them inside the sprites folder.
    if (Platform::Resources::IsValidPath(name)) {
        const std::filesystem::path file = assetsFolder_ / "sprites" / (std::string(name) + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            texture = IMG_LoadTexture(renderer_, file.string().c_str());
            if (!texture)
                Platform::Log::Write(Platform::LogLevel::Warning,
                                     "sprite \"" + std::string(name) + "\" could not be loaded: " + IMG_GetError());
        }
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else Platform::Log::Write(Platform::LogLevel::Log, "sprite \"" + std::string(name) + "\" has no image; drawn plain");
    textures_.emplace(std::string(name), texture);
    return texture;
}

}  // namespace Frontend::Sdl
