#pragma once

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Color.h"

namespace Frontend::Sdl {

// A picture in memory with a software renderer drawing into it: frames without any display.
class SdlOffscreenTarget {
public:
    static std::unique_ptr<SdlOffscreenTarget> Create(int width, int height, std::string& error);
    ~SdlOffscreenTarget();
    SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
    SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    // The pixel at (x, y), counted from the top left.
    Platform::Color PixelAt(int x, int y) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace Frontend::Sdl
