#pragma once

#include <memory>

#include "game/flow/GameOptions.h"

namespace Helpers::Config {
class IRemoteConfig;
}
namespace Platform {
class AudioOutput;
class Backend;
class Engine;
class HapticsLibrary;
}  // namespace Platform

namespace Game::Flow {

class LevelManager;

// The game on a back end: the engine, the scenes it knows and what the run was started with.
// `Boot` loads the opening scene; the frames then bring the game up to the play scene.
class GameApp {
public:
    static constexpr const char* kOpeningSceneName = "Opening";
    static constexpr const char* kGameSceneName = "Game";

    GameApp(Platform::Backend& backend, GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    Platform::Engine& engine() { return *_engine; }
    const GameOptions& options() const { return _options; }

    // Registers the scenes and loads the opening scene.
    void Boot();
    // Whether the play scene has taken over.
    bool InPlayScene() const;
    // The play scene's level flow, or null before it runs.
    LevelManager* FindLevelManager() const;

private:
    void RegisterScenes();

    GameOptions _options;
    std::unique_ptr<Helpers::Config::IRemoteConfig> _remoteConfig;
    std::unique_ptr<Platform::HapticsLibrary> _ownHaptics;
    std::unique_ptr<Platform::AudioOutput> _ownAudio;
    // Last, so that the scenes and their services go before what they were given.
    std::unique_ptr<Platform::Engine> _engine;
};

}  // namespace Game::Flow
