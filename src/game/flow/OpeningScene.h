#pragma once

#include "game/flow/GameOptions.h"

namespace Helpers::Config {
class IRemoteConfig;
}
namespace Helpers::OrvoScenes {
class Composition;
}
namespace Platform {
class AudioOutput;
class Engine;
class HapticsLibrary;
struct Scene;
}  // namespace Platform

namespace Game::Flow {

class OpeningView;

// The composition root of the opening scene "Opening". The first time it runs it makes the services
// that live for the whole run, on nodes kept across scene loads; every time, it makes the opening
// screen and hands it its references.
class OpeningScene {
public:
    // What the run brings from outside: both must outlive the engine's scenes.
    struct Inputs {
        const Helpers::Config::IRemoteConfig& remoteConfig;
        Platform::HapticsLibrary& hapticsLibrary;
        GameOptions::AdProviderKind adProvider = GameOptions::AdProviderKind::Simulated;
        // Where the sound goes; without one the run has no audio manager.
        Platform::AudioOutput* audioOutput = nullptr;
    };

    static void Build(Platform::Engine& engine, Platform::Scene& scene, const Inputs& inputs);

private:
    // The services of the run, one installer per service, in the order they are made and wired.
    static void InstallProjectServices(Helpers::OrvoScenes::Composition& composition, const Inputs& inputs);
    static OpeningView& BuildScreen(Platform::Engine& engine);
};

}  // namespace Game::Flow
