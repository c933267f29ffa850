#include "platform/scenes/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace Platform {

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

Scene& SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) throw std::invalid_argument("no scene named \"" + name + "\"");
    Scene& scene = engine_.CreateScene(name);
    if (mode == LoadSceneMode::Single) {
        // Unload the others from the newest; the persistent scene (index 0) stays. The new scene is
        // made first, still empty: unloading the last old scene would otherwise make a stand-in
        // "Untitled" scene, and a loop waiting for one scene to remain would never end.
        for (;;) {
            const auto& loaded = engine_.LoadedScenes();
            auto old =
                std::find_if(loaded.rbegin(), loaded.rend() - 1, [&](const auto& s) { return s.get() != &scene; });
            if (old == loaded.rend() - 1) break;
            engine_.UnloadScene(**old);
        }
    }
    // The builder's new roots belong to the scene it builds, whichever mode loads it; a scene loaded
    // on top leaves the active scene as it was afterwards.
    Scene& previous = engine_.ActiveScene();
    engine_.SetActiveScene(scene);
    const auto restore = [&] {
        if (mode == LoadSceneMode::Additive && &previous != &scene) engine_.SetActiveScene(previous);
    };
    engine_.BeginBuild();
    try {
        builder->second(engine_, scene);
    } catch (...) {
        engine_.EndBuild();
        restore();
        throw;
    }
    engine_.EndBuild();
    restore();
    sceneLoaded.Emit(scene);
    return scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name, LoadSceneMode mode) {
    if (!builders_.contains(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    pending_.push_back(load);
    return load;
}

void SceneManager::Unload(const std::string& name) {
    if (Scene* scene = engine_.FindScene(name)) engine_.UnloadScene(*scene);
}

void SceneManager::ProcessFrame() {
    if (pending_.empty()) return;
    // Loads finish one at a time, in the order they were asked for.
    const auto load = pending_.front();
    if (load->progress < 0.9f) {
        load->progress = 0.9f;
        return;
    }
    if (!load->allowSceneActivation) return;
    pending_.erase(pending_.begin());
    Load(load->name, load->mode);
    load->progress = 1.0f;
    load->isDone = true;
    load->completed.Emit();
}

}  // namespace Platform
