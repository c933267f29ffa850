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
    scenes_.push_back(std::move(persistent));
    auto first = std::make_unique<Scene>();
    first->name = "Untitled";
    scenes_.push_back(std::move(first));
    activeScene_ = 1;
}

Node& SceneTree::CreateNode(std::string name) {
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
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

void SceneTree::SetActiveScene(Scene& scene) {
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
        const auto it = std::find_if(scene.roots.begin(), scene.roots.end(),
                                     [&root](const auto& listed) { return listed.get() == &root; });
        if (it != scene.roots.end()) scene.roots.erase(it);
    }
}

void SceneTree::TearDownAllScenes() {
    shuttingDown_ = true;
    while (!scenes_.empty()) {
        TearDownRoots(*scenes_.back());
        scenes_.pop_back();
    }
}

void SceneTree::UnloadScene(Scene& scene) {
    TearDownRoots(scene);
    if (scene.persistent || shuttingDown_) return;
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
    if (--buildDepth_ > 0) return;
    // Wake in the order the components were added; waking may add more.
    for (size_t i = 0; i < awaitingBuild_.size(); ++i) {
        if (Component* component = awaitingBuild_[i].Get()) {
            component->awaitingBuild_ = false;
            component->RefreshActivity();
        }
    }
    awaitingBuild_.clear();
}

SceneTree::Walk::Walk(SceneTree& tree, Node& node) : tree_(tree), node_(node) {
    ++node_.walks_;
    ++tree_.walkDepth_;
}

SceneTree::Walk::~Walk() {
    --node_.walks_;
    if (--tree_.walkDepth_ == 0) tree_.MakePendingMoves();
}

void SceneTree::MakePendingMoves() {
    // A move made here may start a walk that defers more; this loop makes those too, in order.
    if (makingPendingMoves_) return;
    makingPendingMoves_ = true;
    for (size_t i = 0; i < pendingMoves_.size(); ++i) {
        const PendingMove move = pendingMoves_[i];
        Node* node = move.node.Get();
        if (!node) continue;
        Node* parent = move.parent.Get();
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
    component.registryIndex_ = registry_.size();
    registry_.push_back(&component);
    component.updateIndex_ = updaters_.size();
    updaters_.push_back(&component);
    component.lateUpdateIndex_ = lateUpdaters_.size();
    lateUpdaters_.push_back(&component);
}

void SceneTree::QueueDestroy(Node& node) {
    node.MarkDestroyed();
    destroyedNodes_.push_back(node.Handle());
}

void SceneTree::QueueDestroy(Component& component) {
    component.destroyed_ = true;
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
    // Only a Start can make another component wait for its Start, so once none waits, none will
    // in this pass: most frames skip the walk over every component.
    const size_t count = registry_.size();
    for (size_t i = 0; i < count && awaitingStart_ > 0; ++i) {
        Component* component = registry_[i];
        if (component && component->live_ && !component->started_) {
            component->started_ = true;
            --awaitingStart_;
            Guarded(*component, "Start", [&] { component->Start(); });
        }
    }
}

void SceneTree::RunUpdates() {
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = updaters_[i];
        if (!component || !component->live_ || !component->started_) continue;
        if (!component->updates_) {
            callListsStale_ = true;
            continue;
        }
        Guarded(*component, "Update", [&] { component->Update(); });
    }
}

void SceneTree::RunLateUpdates() {
    const size_t count = lateUpdaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = lateUpdaters_[i];
        if (!component || !component->live_ || !component->started_) continue;
        if (!component->lateUpdates_) {
            callListsStale_ = true;
            continue;
        }
        Guarded(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
}

void SceneTree::CompactCallLists() {
    // Order is kept: both lists stay in creation order, like the registry.
    std::erase_if(updaters_, [](const Component* c) { return !c || !c->updates_; });
    std::erase_if(lateUpdaters_, [](const Component* c) { return !c || !c->lateUpdates_; });
    for (Component* component : registry_) component->updateIndex_ = component->lateUpdateIndex_ = kNotListed;
    for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = i;
    for (size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdateIndex_ = i;
    callListsStale_ = false;
}

void SceneTree::TearDown(Component& component) {
    if (!component.life_->alive) return;  // already torn down
    if (component.live_) {
        component.live_ = false;
        if (!component.started_) --awaitingStart_;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.destroyed_ = true;
    searches_.TreeChanged();
    Unregister(component);
    component.life_->alive = false;
}

void SceneTree::Unregister(Component& component) {
    if (component.live_ && !component.started_) --awaitingStart_;
    registry_[component.registryIndex_] = nullptr;
    if (component.updateIndex_ != kNotListed) updaters_[component.updateIndex_] = nullptr;
    if (component.lateUpdateIndex_ != kNotListed) lateUpdaters_[component.lateUpdateIndex_] = nullptr;
    registryHasGaps_ = true;
}

void SceneTree::TearDown(Node& node) {
    // Parent's components first, then the children: a component may still reach its children.
    const Walk walk(*this, node);
    for (size_t i = 0; i < node.components_.size(); ++i) TearDown(*node.components_[i]);
    for (size_t i = 0; i < node.children_.size(); ++i) TearDown(*node.children_[i]);
    // Components the children's callbacks added here go too.
    for (size_t i = 0; i < node.components_.size(); ++i) TearDown(*node.components_[i]);
    node.life_->alive = false;
}

void SceneTree::FlushDestroyed() {
    // Teardown callbacks may destroy more; keep going until nothing is queued.
    while (!destroyedNodes_.empty() || !destroyedComponents_.empty()) {
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (auto& handle : components) {
            Component* component = handle.Get();
            if (!component) continue;
            Node& node = component->GetNode();
            TearDown(*component);
            std::erase_if(node.components_, [&](const auto& owned) { return owned.get() == component; });
        }
        auto nodes = std::move(destroyedNodes_);
        destroyedNodes_.clear();
        for (auto& handle : nodes) {
            Node* node = handle.Get();
            if (!node) continue;
            // A node whose parent also goes is taken care of with that parent.
            if (node->parent_ && node->parent_->destroyed_) {
                bool ancestorQueued = false;
                for (auto& other : nodes)
                    if (other.Get() && node->IsDescendantOf(*other.Get())) ancestorQueued = true;
                if (ancestorQueued) continue;
            }
            TearDown(*node);
            node->DetachFromParent();  // the returned owner deletes the subtree here
        }
    }
    if (registryHasGaps_) {
        std::erase(registry_, nullptr);
        for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
    }
    if (registryHasGaps_ || callListsStale_) CompactCallLists();
    registryHasGaps_ = false;
}

}  // namespace Platform
