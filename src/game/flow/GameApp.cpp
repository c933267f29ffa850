/*
 * Owns the run: it picks the configuration source and the devices, starts the engine with the
 * matching options, and registers the scene builders by name. Booting loads the opening scene, and
 * from then on the engine's scene list tells how far the game has come.
 */
#include "game/flow/GameApp.h"

#include "framework/config/RemoteConfigFile.h"
#include "game/config/BuildInfoFile.h"
#include "game/flow/GameScene.h"
#include "game/flow/LeaderBoardScene.h"
#include "game/flow/LevelManager.h"
#include "game/flow/OpeningScene.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "platform/scenes/SceneManager.h"

namespace Game::Flow {

namespace {

// Text wins over a file: with both set, the file is not read. With neither, the default-made
// configuration is used.
std::unique_ptr<Helpers::Config::IRemoteConfig> MakeRemoteConfig(const GameOptions& options) {
    using Helpers::Config::RemoteConfigFile;
    if (options.remoteConfigText)
        return std::make_unique<RemoteConfigFile>(RemoteConfigFile::Text{*options.remoteConfigText});
    if (!options.remoteConfigFile.empty()) return std::make_unique<RemoteConfigFile>(options.remoteConfigFile);
    return std::make_unique<RemoteConfigFile>();
}

Platform::EngineOptions EngineOptionsOf(const GameOptions& options) {
    Platform::EngineOptions engine;
    engine.dataFolder = options.dataFolder;
    engine.assetsFolder = options.assetsFolder;
    engine.seed = options.seed;
    engine.seededIdentity = options.seededIdentity;
    return engine;
}

}  // namespace

// The configuration is made from the member, because the parameter has already been moved from;
// this relies on `_options` being declared before `_remoteConfig`.
GameApp::GameApp(Platform::Backend& backend, GameOptions options)
    : _options(std::move(options)), _remoteConfig(MakeRemoteConfig(_options)) {
    _engine = std::make_unique<Platform::Engine>(backend, EngineOptionsOf(_options));
    // A recorder is made only where the caller gave no device. The haptics one takes the engine's
    // clock, so the engine must exist by now.
    if (!_options.hapticsLibrary) _ownHaptics = std::make_unique<Platform::RecordingHapticsLibrary>(&_engine->time());
    if (!_options.audioOutput) _ownAudio = std::make_unique<Platform::RecordingAudio>();
}

// Defined here because the header only forward-declares the types its pointers own.
GameApp::~GameApp() { _engine.reset(); }

void GameApp::RegisterScenes() {
    auto& scenes = _engine->scenes();
    Platform::HapticsLibrary& haptics = _options.hapticsLibrary ? *_options.hapticsLibrary : *_ownHaptics;
    Platform::AudioOutput& audio = _options.audioOutput ? *_options.audioOutput : *_ownAudio;
    // Refers to the configuration and devices without owning them, so a device passed in by the
    // caller must outlive this object.
    const OpeningScene::Inputs inputs{*_remoteConfig, haptics, _options.adProvider, &audio};
    scenes.Register(kOpeningSceneName, [inputs](Platform::Engine& engine, Platform::Scene& scene) {
        OpeningScene::Build(engine, scene, inputs);
    });
    scenes.Register(kGameSceneName,
                    [](Platform::Engine& engine, Platform::Scene& scene) { GameScene::Build(engine, scene); });
    scenes.Register(LeaderBoardScene::kName, &LeaderBoardScene::Build);
}

void GameApp::Boot() {
    if (_options.useBuildStamp) Game::Config::BuildInfoFile::AddTo(_engine->resources());
    // Scenes are loaded by name, so they must be registered before the first load.
    RegisterScenes();
    _engine->scenes().Load(kOpeningSceneName);
}

bool GameApp::InPlayScene() const { return _engine->FindScene(kGameSceneName) != nullptr; }

LevelManager* GameApp::FindLevelManager() const { return _engine->FindComponent<LevelManager>(); }

}  // namespace Game::Flow
