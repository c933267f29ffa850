#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace Platform {

class Engine;
struct Scene;

// Fills a freshly made scene with its nodes: the one place where a scene is composed.
using SceneBuilder = std::function<void(Engine&, Scene&)>;

enum class LoadSceneMode { Single, Additive };

// A scene load in the background. It reaches 0.9 on the frame after it was asked for and
// waits there while activation is held back; on the frame after activation is allowed the scene
// is built and the load is done.
class SceneLoad {
public:
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    Signal<> completed;

private:
    friend class SceneManager;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const { return builders_.contains(name); }

    // Loads at once. Single mode first unloads every scene but the persistent one.
    Scene& Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void Unload(const std::string& name);

    // Advances background loads; the engine calls it at the start of every frame.
    void ProcessFrame();

    // Raised once a scene has been built, by either kind of load.
    Signal<Scene&> sceneLoaded;

private:
    Engine& engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::shared_ptr<SceneLoad>> pending_;
};

}  // namespace Platform
