#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentCallList.h"
#include "platform/core/ComponentCasts.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SearchCache.h"
#include "platform/core/Time.h"

namespace Platform {

class Engine;

// The node tree of one engine and the lifecycle of its components: scenes and their roots, the
// components in creation order, the Start/Update/LateUpdate walks, destruction at the end of the
// frame, and the routines components own. The engine adds the services and the frame loop; nodes
// and components reach their tree through here without knowing the services.
class SceneTree {
public:
    explicit SceneTree(Engine& engine);
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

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

    // The component as a T, or null, as a dynamic_cast would give it; remembered per pair of classes.
    template <class T>
    T* Cast(Component& component) const {
        return casts_.template Cast<T>(component);
    }

    // The components added and not yet removed.
    size_t ComponentCount() const { return componentCount_; }
    // How many nodes have ended (their lifelines gone dead) so far, kept alive by whoever holds it:
    // a system that holds the lifelines of many nodes reads them only once this has moved.
    std::shared_ptr<const uint64_t> EndedNodes() const { return endedNodes_; }

protected:
    ~SceneTree() = default;

    void FlushDestroyed();
    // At the engine's end, while its services still stand: newest scenes first, the persistent one
    // last, so the services it holds outlive the play scene.
    void TearDownAllScenes();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    Time time_;
    RoutineScheduler routines_{time_};

private:
    friend class Node;
    friend class Component;

    // Held while the engine walks a node's children with callbacks that may move them: a move
    // among those children waits for the outermost walk to end (see `Node::SetParent`).
    class Walk {
    public:
        Walk(SceneTree& tree, Node& node);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        SceneTree& tree_;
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
    // Takes a component out of the count and the call lists.
    void Unregister(Component& component);
    // Lists a component for the calls it is due (live, not yet started, overriding the call) and
    // takes it off the others; after each change of its state.
    void Relist(Component& component);
    // The base Update (LateUpdate) ran: the component's class does not override it.
    void LearnSkipped(Component& component);
    // One of the frame's walks over its call list; `Overrides` turns false once the base call ran.
    template <void (Component::*Call)(), bool Component::*Overrides>
    void RunFrameCalls(ComponentCallList& list, const char* what);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void TearDownRoots(Scene& scene);
    void TearDown(Node& node);
    void TearDown(Component& component);
    void EndLife(Node& node);
    template <class Call>
    void Guarded(Component& component, const char* what, Call&& call);
    // The same for a callback the component raises itself (Awake, OnEnable, OnDisable).
    void Guarded(Component& component, const char* what, void (Component::*callback)());

    Engine& engine_;
    // Filled by the searches of the tree, which are const, and counted as nodes end; declared
    // before the scenes, whose teardown still reports to them.
    mutable ComponentCasts casts_;
    mutable SearchCache searches_;
    std::shared_ptr<uint64_t> endedNodes_ = std::make_shared<uint64_t>(0);
    std::vector<std::unique_ptr<Scene>> scenes_;
    size_t activeScene_ = 1;
    size_t componentCount_ = 0;
    uint64_t nextOrder_ = 0;  // creation order, never reused
    // The frame's walks; each holds only the live components it will call.
    ComponentCallList starts_;
    ComponentCallList updaters_;
    ComponentCallList lateUpdaters_;
    // The classes found not to override Update or LateUpdate, so their next objects never join the
    // call lists: pooled objects and airplanes add many of the same classes.
    enum SkippedCalls : uint8_t { kSkipsUpdate = 1, kSkipsLateUpdate = 2 };
    std::unordered_map<const std::type_info*, uint8_t> skippedCalls_;
    std::vector<Ref<Node>> destroyedNodes_;
    std::vector<Ref<Component>> destroyedComponents_;
    std::vector<Ref<Component>> awaitingBuild_;
    int buildDepth_ = 0;
    int walkDepth_ = 0;
    bool makingPendingMoves_ = false;
    std::vector<PendingMove> pendingMoves_;
    bool shuttingDown_ = false;
};

}  // namespace Platform
