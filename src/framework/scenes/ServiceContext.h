#pragma once

#include "framework/scenes/ServiceRegistry.h"
#include "platform/core/Component.h"

namespace Platform {
class Engine;
struct Scene;
}  // namespace Platform

namespace Helpers::OrvoScenes {

// Holds the services of a context on a node, so that they live exactly as long as it: the project's
// context sits on a node kept across scene loads and lives for the whole run; a scene's context sits
// in its scene, and its registry falls back to the project's.
class ServiceContext : public Platform::Component {
public:
    explicit ServiceContext(const ServiceRegistry* parent = nullptr) : _services(parent) {}

    ServiceRegistry& Services() { return _services; }
    const ServiceRegistry& Services() const { return _services; }

    // The context kept across scene loads (the project's), or null before the first scene made it.
    static ServiceContext* FindProject(Platform::Engine& engine);
    // The context at the root of a loaded scene, or null.
    static ServiceContext* FindInScene(const Platform::Scene& scene);

private:
    ServiceRegistry _services;
};

}  // namespace Helpers::OrvoScenes
