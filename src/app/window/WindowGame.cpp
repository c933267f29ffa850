/*
 * Builds the window, the sound and the game in that order, then steps the game until the engine
 * asks to quit. The game is handed the back end and the audio output, so both exist before it and
 * outlast it. Each frame steps the engine, records its times and then applies the mouse wheel.
 */
#include "app/window/WindowGame.h"

#include "app/window/FrameStats.h"
#include "frontend/sdl/SdlMixerAudio.h"
#include "frontend/sdl/SdlUrlOpener.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameApp.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace App {

std::unique_ptr<WindowGame> WindowGame::Open(Options options, std::string& error) {
    auto game = std::unique_ptr<WindowGame>(new WindowGame());
    game->_backend = Frontend::Sdl::SdlBackend::Create(options.window, error);
    if (!game->_backend) return nullptr;
    if (options.sound) {
        // Missing sound does not stop the game, so its message is kept apart from error, which the
        // caller reads when no window opens.
        std::string soundError;
        game->_audio = Frontend::Sdl::SdlMixerAudio::Create(options.game.assetsFolder, soundError);
        if (!game->_audio) Platform::Log::Write(Platform::LogLevel::Warning, "playing without sound: " + soundError);
    }
    // Null when sound is off or failed to open. It has to be set before the options are moved into
    // the game.
    options.game.audioOutput = game->_audio.get();
    game->_app = std::make_unique<Game::Flow::GameApp>(*game->_backend, std::move(options.game));
    // The store page, the terms of use and the privacy policy open in the browser.
    game->_app->engine().device().SetUrlOpener([](const std::string& url) { Frontend::Sdl::SdlUrlOpener::Open(url); });
    game->_app->Boot();
    return game;
}

WindowGame::~WindowGame() { _app.reset(); }

Platform::Engine& WindowGame::engine() { return _app->engine(); }

bool WindowGame::Closed() const { return _app->engine().QuitRequested(); }

void WindowGame::Frame(FrameStats* stats) {
    Platform::Engine& game = engine();
    game.Step();
    // Read after Step, so the times belong to the frame just finished.
    if (stats) stats->Add(game.time().unscaledDeltaTime, _backend->LastRenderSeconds());
    ZoomByWheel();
}

void WindowGame::ZoomByWheel() {
    // Phones pinch; a desktop has the wheel, and the map's camera takes it the same way.
    const float wheel = engine().input().MouseWheel();
    if (wheel == 0.0f) return;
    // There may be no camera yet, and one whose movement is stopped ignores the wheel; that turn
    // is dropped, not saved up.
    if (auto* camera = Game::Camera::CameraManager::Instance(); camera && !camera->StopCameraMovement())
        camera->Zoom(wheel * kWheelZoomStep);
}

void WindowGame::Run(FrameStats* stats) {
    while (!Closed()) Frame(stats);
    // Prints the last, partly filled period, which Add alone would leave unreported.
    if (stats) stats->Report();
}

}  // namespace App
