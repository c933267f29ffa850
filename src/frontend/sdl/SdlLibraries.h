#pragma once

#include <SDL.h>
#include <memory>
#include <string>

namespace Frontend::Sdl {

// Keeps SDL subsystems and SDL_ttf started while it lives. SDL counts starts per subsystem, so
// several owners (a window, a screenshot, a test) may overlap.
class SdlLibraries {
public:
    // Starts the subsystems (SDL_INIT_* flags) and the font library; null with `error` set on failure.
    static std::unique_ptr<SdlLibraries> Start(Uint32 subsystems, std::string& error);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    Uint32 Subsystems() const { return subsystems_; }

private:
    explicit SdlLibraries(Uint32 subsystems) : subsystems_(subsystems) {}
    Uint32 subsystems_;
};

}  // namespace Frontend::Sdl
