#pragma once

#include <SDL.h>
#include <memory>
#include <string>

#include "frontend/sdl/SdlBackend.h"
#include "game/flow/GameOptions.h"

namespace Frontend::Sdl {
class SdlMixerAudio;
}
namespace Game::Flow {
class GameApp;
}
namespace Platform {
class Engine;
}

namespace App {

class FrameStats;

// The game booted in an SDL window, with SDL_mixer's sound when the machine has a sound device.
// Escape goes back: it closes the popup that is open, and with none open closes the window as its
// close button does (the back end loses the focus first, so the game saves, then quits). The mouse
// wheel zooms the map as a pinch does.
class WindowGame {
public:
    // Orthographic size per wheel step: a hundred pixels of pinch.
    static constexpr float kWheelZoomStep = 1.0f;

    struct Options {
        Game::Flow::GameOptions game;
        Frontend::Sdl::SdlBackendOptions window;
        // Off, the game plays into a recording output (tests, machines that should stay quiet).
        bool sound = true;
    };

    // Null with `error` set when no window can be opened (no display, no video driver).
    static std::unique_ptr<WindowGame> Open(Options options, std::string& error);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // One frame; `stats`, when given, gets its times.
    void Frame(FrameStats* stats = nullptr);
    // Frames until the window closes.
    void Run(FrameStats* stats = nullptr);
    bool Closed() const;
    bool HasSound() const { return _audio != nullptr; }

    Platform::Engine& engine();
    Game::Flow::GameApp& app() { return *_app; }
    Frontend::Sdl::SdlBackend& backend() { return *_backend; }

private:
    WindowGame() = default;
    void ZoomByWheel();

    std::unique_ptr<Frontend::Sdl::SdlMixerAudio> _audio;
    std::unique_ptr<Frontend::Sdl::SdlBackend> _backend;
    // Last, so that the game goes before its window and its sound.
    std::unique_ptr<Game::Flow::GameApp> _app;
};

}  // namespace App
