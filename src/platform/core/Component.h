#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {

class Engine;
class SceneTree;
class Node;

// Behaviour attached to a node. The engine calls, in this order over a component's life:
//   Awake      once, when it is added to an active node (or when its node first becomes active);
//   OnEnable   each time it becomes active and enabled;
//   Start      once, before its first Update;
//   Update, LateUpdate  every frame while active and enabled;
//   OnDisable  each time it stops being active and enabled (also before destruction);
//   OnDestroy  once, when it is destroyed at the end of the frame.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    // Kept beside the node: many components ask for the clock every frame.
    Engine& GetEngine() const { return *engine_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Removes this component at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    Ref<Component> Handle() const { return {const_cast<Component*>(this), life_}; }
    template <class T>
    Ref<T> HandleAs() {
        return {static_cast<T*>(this), life_};
    }
    const std::shared_ptr<Lifeline>& Lifetime() const { return life_; }
    // Counts the times this component's node went inactive; routines started before stop then.
    uint32_t Deactivations() const { return deactivations_; }

    // Stops the LateUpdate calls while the component stays enabled, for one with nothing to do until
    // another component wakes it; resumed, it is called again in its place in creation order (in
    // this frame's walk if that has not passed it yet).
    void PauseLateUpdate(bool paused);
    bool LateUpdatePaused() const { return lateUpdatePaused_; }

    // Starts a routine owned by this component: it ends when the node is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Memory for a routine started again and again; see RoutineFrames.
    RoutineFrames& RoutineMemory();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only tell the engine to stop calling them, so frames skip the many
    // components that never overrode them. An override must not call them.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneTree;

    // Brings the callbacks in line with the node's active state.
    void RefreshActivity();

    Node* node_ = nullptr;
    SceneTree* tree_ = nullptr;
    Engine* engine_ = nullptr;
    std::shared_ptr<Lifeline> life_ = std::make_shared<Lifeline>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    bool awaitingBuild_ = false;  // added inside a build scope: wakes when the scope closes
    bool updates_ = true;         // false once Update is known not to be overridden
    bool lateUpdates_ = true;
    bool lateUpdatePaused_ = false;
    uint32_t deactivations_ = 0;
    uint64_t order_ = 0;  // creation order, the order of the engine's calls
};

}  // namespace Platform
