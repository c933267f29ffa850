/*
 * Owns the scenes and, through them, the nodes, and drives the components' callbacks. Components
 * get a running number when registered, and `Relist` places them by their flags in the lists that
 * the start, update and late update passes walk. Destruction has two steps: `QueueDestroy` marks
 * and queues, then `FlushDestroyed` runs the callbacks and frees the objects. Callbacks can change
 * the tree at any point, so loops here re-read sizes, queues hold handles instead of pointers, and
 * moves that would disturb a walk are put off until the outermost `Walk` ends.
 */
#include "platform/core/SceneTree.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Platform {

SceneTree::SceneTree(Engine& engine) : engine_(engine) {
    auto persistent = std::make_unique<Scene>();
    persistent->name = "KeptAcrossScenes";
    persistent->persistent = true;
    // The persistent scene must stay at index 0: `UnloadScene` looks for an active scene from
    // index 1 on and takes a list of one to mean that only this scene is left.
    scenes_.push_back(std::move(persistent));
    auto first = std::make_unique<Scene>();
    first->name = "Untitled";
    scenes_.push_back(std::move(first));
    activeScene_ = 1;
}

Node& SceneTree::CreateNode(std::string name) {
    // Uses plain `new` because the constructor is private to `Node` and its friend, out of reach
    // of `std::make_unique`.
    auto node = std::unique_ptr<Node>(new Node(*this, engine_, std::move(name)));
    Node& ref = *node;
    Scene& scene = ActiveScene();
    ref.scene_ = &scene;
    scene.roots.push_back(std::move(node));
    searches_.TreeChanged();
    return ref;
}

Scene& SceneTree::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>();
    scene->name = std::move(name);
    // The new scene does not become the active one. Each scene has its own allocation, so
    // references to it stay valid as `scenes_` grows.
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

void SceneTree::SetActiveScene(Scene& scene) {
    // A scene that is not in the list leaves the active one unchanged.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == &scene) activeScene_ = i;
}

Scene* SceneTree::FindScene(const std::string& name) {
    for (const auto& scene : scenes_)
        if (scene->name == name && !scene->persistent) return scene.get();
    return nullptr;
}

void SceneTree::TearDownRoots(Scene& scene) {
    // Newest roots first; callbacks may still look around, so each root stays listed until torn down.
    // They may also add roots (which go next), so the one torn down leaves by name, not by place.
    while (!scene.roots.empty()) {
        Node& root = *scene.roots.back();
        root.MarkDestroyed();
        TearDown(root);
        // If roots are A, B and tearing down B adds C, the list is A, B, C: removing the last
        // entry would delete C without its teardown, so B is looked up and C goes next.
        const auto it = std::find_if(scene.roots.begin(), scene.roots.end(),
                                     [&root](const auto& listed) { return listed.get() == &root; });
        if (it != scene.roots.end()) scene.roots.erase(it);
    }
}

void SceneTree::TearDownAllScenes() {
    // Set first, so that a callback calling `UnloadScene` only empties that scene and leaves
    // `scenes_` to the loop below.
    shuttingDown_ = true;
    while (!scenes_.empty()) {
        TearDownRoots(*scenes_.back());
        scenes_.pop_back();
    }
}

void SceneTree::UnloadScene(Scene& scene) {
    TearDownRoots(scene);
    if (scene.persistent || shuttingDown_) return;
    // Remembered by address because erasing shifts the indices. With scenes kept, A, B, C and C
    // active at 3, unloading A leaves C at 2. If the active scene is the one unloaded, no address
    // matches and the last scene takes over.
    const Scene* active = scenes_[activeScene_].get();
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    activeScene_ = scenes_.size() - 1;
    for (size_t i = 1; i < scenes_.size(); ++i)
        if (scenes_[i].get() == active) activeScene_ = i;
    if (scenes_.size() == 1) {
        // Keep somewhere for new nodes to go.
        CreateScene("Untitled");
        activeScene_ = 1;
    }
}

void SceneTree::EndBuild() {
    // Builds nest, and only the end of the outermost one wakes components.
    if (--buildDepth_ > 0) return;
    // Wake in the order the components were added; waking may add more.
    for (size_t i = 0; i < awaitingBuild_.size(); ++i) {
        // A component torn down before its turn has an expired handle and is passed over.
        if (Component* component = awaitingBuild_[i].Get()) {
            component->awaitingBuild_ = false;
            component->RefreshActivity();
        }
    }
    awaitingBuild_.clear();
}

SceneTree::Walk::Walk(SceneTree& tree, Node& node) : tree_(tree), node_(node) {
    // Two counts: the node's own shows that its children are being walked, while the tree's tells
    // when no walk is left anywhere.
    ++node_.walks_;
    ++tree_.walkDepth_;
}

SceneTree::Walk::~Walk() {
    // The node's count must drop before the pending moves are made, or a move among its children
    // would be put off again.
    --node_.walks_;
    if (--tree_.walkDepth_ == 0) tree_.MakePendingMoves();
}

void SceneTree::MakePendingMoves() {
    // A move made here may start a walk that defers more; this loop makes those too, in order.
    if (makingPendingMoves_) return;
    makingPendingMoves_ = true;
    for (size_t i = 0; i < pendingMoves_.size(); ++i) {
        // Copied, because a move made below may add to `pendingMoves_` and reallocate it.
        const PendingMove move = pendingMoves_[i];
        Node* node = move.node.Get();
        if (!node) continue;
        // Null either because a root place was asked for or because the parent has died since;
        // `toRoot` tells the two apart, so an orphaned request does not turn the node into a root.
        Node* parent = move.parent.Get();
        // Caught for each move, so the later ones are still made and `makingPendingMoves_` is
        // reset. This also runs from the destructor of `Walk`, which an exception must not leave.
        try {
            if (move.reorder) {
                node->SetSiblingIndex(move.index);
            } else if (move.toRoot || parent) {
                node->SetParent(parent, move.keepWorld);
            } else {
                Log::Write(LogLevel::Error, "Node " + node->Path() + " was not moved: its new parent is gone");
            }
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Exception, "Move of " + node->Path() + ": " + error.what());
        }
    }
    pendingMoves_.clear();
    makingPendingMoves_ = false;
}

void SceneTree::Register(Component& component) {
    component.order_ = nextOrder_++;
    ++componentCount_;
    // A type that `LearnSkipped` has recorded starts with those flags off, so its new components
    // never join the lists for calls they don't need.
    if (const auto known = skippedCalls_.find(&typeid(component)); known != skippedCalls_.end()) {
        if (known->second & kSkipsUpdate) component.updates_ = false;
        if (known->second & kSkipsLateUpdate) component.lateUpdates_ = false;
    }
}

void SceneTree::Relist(Component& component) {
    // Membership is worked out afresh from the flags, so change a flag first and call this after.
    // A live, started component with late updates paused, for example, ends up in `updaters_`
    // alone. `Leave` is called without checking that the component is listed.
    const bool live = component.live_ && component.life_->alive;
    const uint64_t order = component.order_;
    if (live && !component.started_)
        starts_.Join(component, order);
    else
        starts_.Leave(order);
    if (live && component.updates_)
        updaters_.Join(component, order);
    else
        updaters_.Leave(order);
    if (live && component.lateUpdates_ && !component.lateUpdatePaused_)
        lateUpdaters_.Join(component, order);
    else
        lateUpdaters_.Leave(order);
}

void SceneTree::LearnSkipped(Component& component) {
    // Shared by all components of the type, and bits are only ever added, so a flag may be turned
    // off only for a reason that holds for the whole type.
    uint8_t& skipped = skippedCalls_[&typeid(component)];
    if (!component.updates_) skipped |= kSkipsUpdate;
    if (!component.lateUpdates_) skipped |= kSkipsLateUpdate;
}

void SceneTree::QueueDestroy(Node& node) {
    node.MarkDestroyed();
    // No callback runs yet. Being a handle, an entry for a node that is queued twice or torn down
    // earlier simply comes up null in `FlushDestroyed`.
    destroyedNodes_.push_back(node.Handle());
}

void SceneTree::QueueDestroy(Component& component) {
    component.destroyed_ = true;
    // Searches skip destroyed components, so remembered answers that name this one have to go now,
    // not at the flush.
    searches_.TreeChanged();
    destroyedComponents_.push_back(component.Handle());
}

template <class Call>
void SceneTree::Guarded(Component& component, const char* what, Call&& call) {
    // An error in one component's callback ends that callback only; the frame goes on.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, std::string(what) + " of " + component.GetNode().Path() + ": " + error.what());
    }
}

void SceneTree::Guarded(Component& component, const char* what, void (Component::*callback)()) {
    Guarded(component, what, [&] { (component.*callback)(); });
}

void SceneTree::RunStarts() {
    // Components that wake during this pass wait for the next unless they were made before it
    // began and come after the one starting.
    if (starts_.Count() == 0) return;
    starts_.Walk(
        [this](Component& component) {
            // Leaves the list and counts as started before the call, so a `Start` that throws is
            // not tried again, and a `Relist` during it does not put the component back.
            starts_.LeaveVisited();
            component.started_ = true;
            Guarded(component, "Start", [&] { component.Start(); });
        },
        nextOrder_);
}

template <void (Component::*Call)(), bool Component::*Overrides>
void SceneTree::RunFrameCalls(ComponentCallList& list, const char* what) {
    list.Walk([&](Component& component) {
        // `Relist` lists live components whether or not they have started; one that wakes after
        // this frame's start pass is passed over here until its `Start` has run.
        if (!component.started_) return;
        Guarded(component, what, [&] { (component.*Call)(); });
        // Read back through the list: the callback may have destroyed the component.
        if (Component* after = list.Visited(); after && !(after->*Overrides)) {
            list.LeaveVisited();
            LearnSkipped(*after);
        }
    });
}

void SceneTree::RunUpdates() { RunFrameCalls<&Component::Update, &Component::updates_>(updaters_, "Update"); }

void SceneTree::RunLateUpdates() {
    RunFrameCalls<&Component::LateUpdate, &Component::lateUpdates_>(lateUpdaters_, "LateUpdate");
}

void SceneTree::TearDown(Component& component) {
    if (!component.life_->alive) return;  // already torn down
    if (component.live_) {
        // Cleared and relisted before `OnDisable`, so the component is already out of the call
        // lists while its callback runs.
        component.live_ = false;
        Relist(component);
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // A component that never woke gets no `OnDestroy`.
    if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.destroyed_ = true;
    searches_.TreeChanged();
    Unregister(component);
    // Comes last, so handles to the component still work inside its callbacks. The object itself
    // stays in memory until its node lets go of it.
    component.life_->alive = false;
}

void SceneTree::Unregister(Component& component) {
    --componentCount_;
    starts_.Leave(component.order_);
    updaters_.Leave(component.order_);
    lateUpdaters_.Leave(component.order_);
}

void SceneTree::TearDown(Node& node) {
    // Parent's components first, then the children: a component may still reach its children.
    const Walk walk(*this, node);
    // The size is read on each turn because callbacks may add components. Those already torn down
    // return at once, which lets the later pass cover the whole list again.
    for (size_t i = 0; i < node.components_.size(); ++i) TearDown(*node.components_[i]);
    for (size_t i = 0; i < node.children_.size(); ++i) TearDown(*node.children_[i]);
    // Components the children's callbacks added here go too.
    for (size_t i = 0; i < node.components_.size(); ++i) TearDown(*node.components_[i]);
    EndLife(node);
}

void SceneTree::EndLife(Node& node) {
    // Ends a node's life, and counts it, once only, however often teardown reaches it.
    if (!node.life_->alive) return;
    node.life_->alive = false;
    ++*endedNodes_;
}

void SceneTree::FlushDestroyed() {
    // Teardown callbacks may destroy more; keep going until nothing is queued.
    while (!destroyedNodes_.empty() || !destroyedComponents_.empty()) {
        // Taken out of the member, so that requests made by callbacks fill a fresh queue for the
        // next round and do not disturb this loop.
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (auto& handle : components) {
            Component* component = handle.Get();
            if (!component) continue;
            Node& node = component->GetNode();
            TearDown(*component);
            // Found by address, since callbacks may have changed the list; this deletes the
            // component.
            std::erase_if(node.components_, [&](const auto& owned) { return owned.get() == component; });
        }
        auto nodes = std::move(destroyedNodes_);
        destroyedNodes_.clear();
        for (auto& handle : nodes) {
            Node* node = handle.Get();
            if (!node) continue;
            // A node whose parent also goes is taken care of with that parent.
            if (node->parent_ && node->parent_->destroyed_) {
                // If P and its child C are both queued, C is skipped because tearing down and
                // deleting P covers it. A node with no queued ancestor in this batch is handled on
                // its own.
                bool ancestorQueued = false;
                for (auto& other : nodes)
                    if (other.Get() && node->IsDescendantOf(*other.Get())) ancestorQueued = true;
                if (ancestorQueued) continue;
            }
            // Torn down while still attached, so callbacks can reach the parent.
            TearDown(*node);
            node->DetachFromParent();  // the returned owner deletes the subtree here
        }
    }
    starts_.CloseGaps();
    updaters_.CloseGaps();
    lateUpdaters_.CloseGaps();
}

}  // namespace Platform
