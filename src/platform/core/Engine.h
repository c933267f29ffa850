#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/EnabledComponents.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenEngine.h"

namespace Platform {

class Camera;
class Canvas;
class SceneManager;
class VirtualCamera;

struct EngineOptions {
    std::filesystem::path dataFolder;                     // empty: the platform's default
    std::filesystem::path assetsFolder = FLYWAYS_ASSETS_DIR;
    uint64_t seed = 0;
    // The device identifier of a new data folder comes from the seeded source, so a scripted run
    // replays byte for byte; otherwise from the system's entropy, so that installs differ.
    bool seededIdentity = false;
};

// The application events of the platform.
struct ApplicationEvents {
    Signal<bool> focusChanged;  // true when focus is gained
    Signal<> lowMemory;
    Signal<> quitting;          // once, before the scenes are torn down
};

// The engine: owns the scene tree and the services, and runs frames in one fixed order:
//   input -> Start (new components) -> Update -> routines -> tweens -> LateUpdate -> render
//   -> end-of-frame routines -> destruction of what was destroyed during the frame.
class Engine {
public:
    Engine(Backend& backend, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame.
    void Step();
    // Runs frames until a quit is requested.
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    const Time& time() const { return time_; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }

    Backend& backend() { return backend_; }
    const EngineOptions& options() const { return options_; }
    ApplicationEvents& application() { return application_; }
    RoutineScheduler& routines() { return routines_; }
    TweenEngine& tweens() { return tweens_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Storage& storage() { return storage_; }
    Device& device() { return device_; }
    SceneManager& scenes() { return *sceneManager_; }
    // Kept by the components of these kinds, for the searches made every frame.
    EnabledComponents<Camera>& cameras() { return cameras_; }
    const EnabledComponents<Camera>& cameras() const { return cameras_; }
    EnabledComponents<VirtualCamera>& virtualCameras() { return virtualCameras_; }
    EnabledComponents<Canvas>& canvases() { return canvases_; }
    const EnabledComponents<Canvas>& canvases() const { return canvases_; }

    // --- scene tree
    // Makes a root node in the active scene.
    Node& CreateNode(std::string name);
    Scene& ActiveScene() { return *scenes_[std::min(activeScene_, scenes_.size() - 1)]; }
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    Scene* FindScene(const std::string& name);
    // Every loaded scene, the persistent one first.
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
    Scene& PersistentScene() { return *scenes_[0]; }
    // Destroys a scene's roots at once (with their callbacks) and forgets the scene.
    void UnloadScene(Scene& scene);
    // Finds the first live component of a type in the loaded scenes.
    template <class T>
    T* FindComponent() const {
        for (const auto& scene : scenes_)
            for (const auto& root : scene->roots)
                if (!root->IsDestroyed())
                    if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    // While a build scope is open, added components wait to wake (Awake, OnEnable) until the
    // outermost scope closes, so a prefab's components see each other fully wired.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    // Components in creation order (null where one was removed this frame).
    size_t ComponentCount() const { return registry_.size(); }

private:
    friend class Node;
    friend class Component;

    // Held while the engine walks a node's children with callbacks that may move them: a move
    // among those children waits for the outermost walk to end (see `Node::SetParent`).
    class Walk {
    public:
        Walk(Engine& engine, Node& node);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Engine& engine_;
        Node& node_;
    };
    // A move asked for during a walk of the mover's siblings.
    struct PendingMove {
        Ref<Node> node;
        bool reorder = false;  // a new sibling index rather than a new parent
        Ref<Node> parent;      // the new parent; none for a root
        bool toRoot = false;
        bool keepWorld = true;
        size_t index = 0;
    };
    void DeferMove(PendingMove move) { pendingMoves_.push_back(std::move(move)); }
    void MakePendingMoves();

    void Register(Component& component);
    // Takes a component out of the registry and the call lists.
    void Unregister(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void FlushDestroyed();
    void TearDown(Node& node);
    void TearDownRoots(Scene& scene);
    void TearDown(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CompactCallLists();
    template <class Call>
    void Guarded(Component& component, const char* what, Call&& call);
    // The same for a callback the component raises itself (Awake, OnEnable, OnDisable).
    void Guarded(Component& component, const char* what, void (Component::*callback)());

    Backend& backend_;
    EngineOptions options_;
    Time time_;
    ApplicationEvents application_;
    RoutineScheduler routines_{time_};
    TweenEngine tweens_;
    Input input_;
    Random random_;
    Resources resources_{*this};
    Storage storage_{options_.dataFolder};
    Device device_{*this};
    EnabledComponents<Camera> cameras_;
    EnabledComponents<VirtualCamera> virtualCameras_;
    EnabledComponents<Canvas> canvases_;
    std::unique_ptr<SceneManager> sceneManager_;

    // Filled by the searches of the tree, which are const; declared before the scenes, whose
    // teardown still reports to them.
    mutable ComponentCasts casts_;
    mutable SearchCache searches_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    size_t activeScene_ = 1;
    std::vector<Component*> registry_;
    // The registry less the components known not to override Update (LateUpdate), so frames do
    // not visit them; null where one was removed this frame.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    bool callListsStale_ = false;  // some listed component turned out not to override its call
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    bool registryHasGaps_ = false;
    size_t awaitingStart_ = 0;  // live components whose Start has not run
    std::vector<Ref<Node>> destroyedNodes_;
    std::vector<Ref<Component>> destroyedComponents_;
    std::vector<Ref<Component>> awaitingBuild_;
    int buildDepth_ = 0;
    int walkDepth_ = 0;
    bool makingPendingMoves_ = false;
    std::vector<PendingMove> pendingMoves_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
    double lastRealTime_ = 0.0;
};

}  // namespace Platform
