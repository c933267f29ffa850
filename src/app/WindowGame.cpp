#include "app/WindowGame.h"

#include "app/FrameStats.h"
#include "frontend/sdl/SdlMixerAudio.h"
#include "game/flow/GameApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace App {

std::unique_ptr<WindowGame> WindowGame::Open(Options options, std::string& error) {
    auto game = std::unique_ptr<WindowGame>(new WindowGame());
    game->_backend = Frontend::Sdl::SdlBackend::Create(options.window, error);
    if (!game->_backend) return nullptr;
    if (options.sound) {
        std::string soundError;
        game->_audio = Frontend::Sdl::SdlMixerAudio::Create(options.game.assetsFolder, soundError);
        if (!game->_audio) Platform::Log::Write(Platform::LogLevel::Warning, "playing without sound: " + soundError);
    }
    options.game.audioOutput = game->_audio.get();
    game->_app = std::make_unique<Game::Flow::GameApp>(*game->_backend, std::move(options.game));
    SDL_AddEventWatch(&WindowGame::WatchKeys, game.get());
    game->_app->Boot();
    return game;
}

WindowGame::~WindowGame() {
    SDL_DelEventWatch(&WindowGame::WatchKeys, this);
    _app.reset();
}

Platform::Engine& WindowGame::engine() { return _app->engine(); }

bool WindowGame::Closed() const { return _app->engine().QuitRequested(); }

// The game has no popup yet for Escape to close first, so Escape is the close button. The back
// end reads the queue; the watch only notes the key, and the close goes through the back end's
// own quit handling on the next frame.
int WindowGame::WatchKeys(void* self, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_ESCAPE && !event->key.repeat)
        static_cast<WindowGame*>(self)->_escapePressed = true;
    return 1;
}

void WindowGame::Frame(FrameStats* stats) {
    Platform::Engine& game = engine();
    game.Step();
    if (stats) stats->Add(game.time().unscaledDeltaTime, _backend->LastRenderSeconds());
    if (_escapePressed && !_closing) {
        _closing = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void WindowGame::Run(FrameStats* stats) {
    while (!Closed()) Frame(stats);
    if (stats) stats->Report();
}

}  // namespace App
