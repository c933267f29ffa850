#pragma once

#include <filesystem>
#include <string>

namespace Platform {
class Engine;
}

namespace Frontend::Sdl {

// Renders what the engine shows now (its scenes as the main camera sees them, the UI over them)
// into a PNG file the size of the engine's screen, without any window or display. Works with any
// back end, the headless one included. False with `error` set when it could not.
class SdlScreenshot {
public:
    [[nodiscard]] static bool Save(Platform::Engine& engine, const std::filesystem::path& file, std::string& error);
};

}  // namespace Frontend::Sdl
