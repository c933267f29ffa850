#pragma once

#include <vector>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace App {

// The live components of one kind in every loaded scene, the persistent scene first, each in tree
// order: what the state line and the bot read the game's parts through.
class SceneComponents {
public:
    template <class T>
    static std::vector<T*> All(const Platform::Engine& engine, bool includeInactive) {
        std::vector<T*> found;
        for (const auto& scene : engine.LoadedScenes())
            for (const auto& root : scene->roots)
                if (!root->IsDestroyed()) root->GetComponentsInChildren(found, includeInactive);
        return found;
    }
};

}  // namespace App
