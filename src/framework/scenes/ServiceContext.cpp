/*
 * Finds a service context among the living root nodes of a scene, first match first; the project's
 * context is sought the same way in the engine's persistent scene.
 */
#include "framework/scenes/ServiceContext.h"

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Helpers::OrvoScenes {

ServiceContext* ServiceContext::FindInScene(const Platform::Scene& scene) {
    for (const auto& root : scene.roots)
        if (!root->IsDestroyed())
            if (auto* context = root->GetComponent<ServiceContext>()) return context;
    return nullptr;
}

ServiceContext* ServiceContext::FindProject(Platform::Engine& engine) { return FindInScene(engine.PersistentScene()); }

}  // namespace Helpers::OrvoScenes
