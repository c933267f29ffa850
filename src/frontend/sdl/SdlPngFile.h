#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace Frontend::Sdl {

// Writes a picture as an opaque PNG file (a frame or a chart has nothing to see through) in one
// step: encoded in memory, then written beside the target, flushed and renamed over it, so a full
// disk leaves the old file (or none) and an error, never a cut picture.
class SdlPngFile {
public:
    [[nodiscard]] static bool Write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
};

}  // namespace Frontend::Sdl
