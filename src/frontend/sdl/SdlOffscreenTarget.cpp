/*
 * Pairs a 32-bit ARGB surface with a software renderer that draws into it, so finished frames can
 * be read pixel by pixel or saved as PNG. Create either returns both parts working or frees what
 * it made and sets the error.
 */
#include "frontend/sdl/SdlOffscreenTarget.h"

#include "frontend/sdl/SdlPngFile.h"

#include <SDL_image.h>
#include <cstring>

namespace Frontend::Sdl {

std::unique_ptr<SdlOffscreenTarget> SdlOffscreenTarget::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels cannot be made";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlOffscreenTarget>(new SdlOffscreenTarget(surface, renderer));
}

SdlOffscreenTarget::~SdlOffscreenTarget() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Platform::Color SdlOffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Platform::Color::Clear();
    Uint32 pixel = 0;
    // The pitch counts bytes and each pixel takes four: with a pitch of 40, pixel (3, 2) starts at
    // byte 2 * 40 + 3 * 4 = 92.
    std::memcpy(&pixel, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Platform::Color::FromBytes(r, g, b, a);
}

bool SdlOffscreenTarget::SavePng(const std::filesystem::path& file, std::string& error) const {
    return SdlPngFile::Write(surface_, file, error);
}

}  // namespace Frontend::Sdl
