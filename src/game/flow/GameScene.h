#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}
namespace Platform {
class Engine;
struct Scene;
}  // namespace Platform

namespace Game::Flow {

// The composition root of the play scene "Game": the one place where the play scene is put
// together. It needs the services of the run, which the opening scene makes.
class GameScene {
public:
    static void Build(Platform::Engine& engine, Platform::Scene& scene);

    // Every subsystem of the play scene, one installer each, in the order their objects are made;
    // their wiring steps run afterwards in the same order.
    static void Compose(Helpers::OrvoScenes::Composition& composition);

private:
    static void InstallEventSystem(Helpers::OrvoScenes::Composition& composition);
};

}  // namespace Game::Flow
