/*
 * Loads sprite images by name and hands them out as textures, or as fresh surfaces through Raster.
 * Get and Raster both go through Find, which fills one map entry per name, holding a PNG's
 * texture, an SVG's text or a mark that there is no image. For an SVG, Get goes on to Picture,
 * which keeps one texture per rasterised size in that entry. The textures belong to the map and
 * are destroyed with it, while a surface from Raster belongs to its caller.
 */
#include "frontend/sdl/SdlTextures.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Frontend::Sdl {

namespace {

void Prepare(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

// Has to run while the renderer still exists, since the textures belong to it. Null checks are
// needed because a size that failed to rasterise stays in the map as null.
SdlTextures::~SdlTextures() {
    for (auto& [name, sprite] : sprites_) {
        if (sprite.image) SDL_DestroyTexture(sprite.image);
        for (auto& [size, texture] : sprite.pictures)
            if (texture) SDL_DestroyTexture(texture);
    }
}

int SdlTextures::PictureSize(float pixels) {
    // Written as a negation so that NaN also ends here, as does the default of 0 in Get.
    if (!(pixels > 0.0f)) return 64;
    // Half-octave steps, rounded up so the picture is never drawn larger than it was rasterised.
    const float step = std::ceil(std::log2(pixels) * 2.0f - 1e-3f) / 2.0f;
    // For example, 100 pixels gives log2 of about 6.64, doubled 13.29, rounded up to 14 and halved
    // to 7, so 128. The small amount subtracted keeps exact steps in place: 64 stays 64 instead of
    // moving on to 91. Above the upper clamp a picture does get stretched.
    return std::clamp(static_cast<int>(std::lround(std::exp2(step))), kMinPictureSize, kMaxPictureSize);
}

// The reference stays valid while other names are added, because map nodes don't move.
SdlTextures::Sprite& SdlTextures::Find(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    Sprite sprite;
    sprite.missing = true;
    // Sprite names come from data: keep them inside the sprites folder.
    if (Platform::Resources::IsValidPath(name)) {
        // With an error code the file tests return false instead of throwing, so an unreadable
        // path counts as no file.
        std::error_code error;
        const std::filesystem::path base = assetsFolder_ / "sprites" / std::string(name);
        const std::filesystem::path png = base.string() + ".png";
        const std::filesystem::path svg = base.string() + ".svg";
        // A PNG wins over an SVG of the same name, and the SVG is not tried even when the PNG
        // fails to load.
        if (std::filesystem::is_regular_file(png, error)) {
            sprite.image = IMG_LoadTexture(renderer_, png.string().c_str());
            if (sprite.image)
                Prepare(sprite.image);
            else
                Platform::Log::Write(Platform::LogLevel::Warning,
                                     "sprite \"" + std::string(name) + "\" could not be loaded: " + IMG_GetError());
            sprite.missing = !sprite.image;
        } else if (std::filesystem::is_regular_file(svg, error)) {
            std::ifstream in(svg, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            sprite.svg = std::move(text).str();
            sprite.isPicture = true;
            sprite.missing = sprite.svg.empty();
        }
    }
    if (sprite.missing)
        Platform::Log::Write(Platform::LogLevel::Log, "sprite \"" + std::string(name) + "\" has no image; drawn plain");
    return sprites_.emplace(std::string(name), std::move(sprite)).first->second;
}

SDL_Texture* SdlTextures::Picture(const std::string& name, Sprite& sprite, int size) {
    if (auto it = sprite.pictures.find(size); it != sprite.pictures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    // The reader may change the text it parses, so it gets a copy.
    std::string svg = sprite.svg;
    // The stream reads straight from this string without copying it, so the string must outlive
    // the stream.
    if (SDL_RWops* source = SDL_RWFromMem(svg.data(), static_cast<int>(svg.size()))) {
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size, size);
        SDL_RWclose(source);
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
    }
    if (texture)
        Prepare(texture);
    else
        Platform::Log::Write(Platform::LogLevel::Warning,
                             "picture \"" + name + "\" could not be drawn: " + IMG_GetError());
    // A failure is stored as null too, so it is logged once per size and not tried again on every
    // draw.
    sprite.pictures.emplace(size, texture);
    return texture;
}

// Keeps nothing of the result: each call rasterises the SVG text or reads the PNG from disk again,
// so callers should hold on to the surface.
SDL_Surface* SdlTextures::Raster(std::string_view name, int width, int height) {
    if (name.empty() || width <= 0 || height <= 0 || width > kMaxPictureSize || height > kMaxPictureSize)
        return nullptr;
    Sprite& sprite = Find(name);
    if (sprite.missing) return nullptr;
    SDL_Surface* drawn = nullptr;
    if (sprite.isPicture) {
        std::string svg = sprite.svg;  // the reader may change the text it parses
        if (SDL_RWops* source = SDL_RWFromMem(svg.data(), static_cast<int>(svg.size()))) {
            drawn = IMG_LoadSizedSVG_RW(source, width, height);
            SDL_RWclose(source);
        }
    } else {
        const std::filesystem::path png = assetsFolder_ / "sprites" / (std::string(name) + ".png");
        drawn = IMG_Load(png.string().c_str());
    }
    if (!drawn) return nullptr;
    // Done before any stretching, because the stretch needs source and target in the same format.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!picture || (picture->w == width && picture->h == height)) return picture;
    // A picture keeps its proportions and an image its size: stretched to the rectangle, as a copy would be.
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (stretched && SDL_SoftStretchLinear(picture, nullptr, stretched, nullptr) != 0) {
        SDL_FreeSurface(stretched);
        stretched = nullptr;
    }
    SDL_FreeSurface(picture);
    return stretched;
}

SDL_Texture* SdlTextures::Get(std::string_view name, float pixels) {
    if (name.empty()) return nullptr;
    auto found = sprites_.find(name);
    // Looked up again after Find, which returns only the sprite, while Picture also needs the
    // stored key.
    if (found == sprites_.end()) {
        Find(name);
        found = sprites_.find(name);
    }
    Sprite& sprite = found->second;
    if (sprite.missing) return nullptr;
    if (!sprite.isPicture) return sprite.image;
    // The map's own name: a copy of it here would be an allocation per draw of a long name.
    return Picture(found->first, sprite, PictureSize(pixels));
}

}  // namespace Frontend::Sdl
