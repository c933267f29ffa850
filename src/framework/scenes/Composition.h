#pragma once

#include <functional>
#include <vector>

#include "framework/scenes/ServiceRegistry.h"

namespace Platform {
class Engine;
struct Scene;
}  // namespace Platform

namespace Helpers::OrvoScenes {

// The composition of one scene, handed to each installer in turn. An installer makes its nodes and
// components in the scene, binds the services others need, and queues the wiring steps that hand
// each component its references:
//
//     void InstallMaps(Helpers::OrvoScenes::Composition& composition) {
//         auto& maps = composition.engine().CreateNode("Maps").AddComponent<MapManager>();
//         composition.services().AddComponent(maps);
//         composition.Wire([&maps, &services = composition.services()] {
//             maps.OnInject(services.Get<UserDataManager>());
//         });
//     }
//
// Wiring steps run after every installer has made its objects, in the order they were queued, and
// before any component of the scene wakes: scene builders run inside the engine's build scope, so
// Awake, OnEnable and Start all see their references set.
class Composition {
public:
    Composition(Platform::Engine& engine, Platform::Scene& scene, ServiceRegistry& services);
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    Platform::Engine& engine() const { return _engine; }
    Platform::Scene& scene() const { return _scene; }
    ServiceRegistry& services() const { return _services; }

    void Wire(std::function<void()> step);
    // Runs the queued steps once, in order; steps queued by a step run after it.
    void RunWiring();

private:
    Platform::Engine& _engine;
    Platform::Scene& _scene;
    ServiceRegistry& _services;
    std::vector<std::function<void()>> _wiring;
};

}  // namespace Helpers::OrvoScenes
