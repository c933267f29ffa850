/*
 * Turns a node's active state and a component's own enabled flag into Awake, OnEnable and
 * OnDisable calls. Both SetEnabled and the node's activity walk end in RefreshActivity, which
 * compares the wanted state with live_ and calls back only on a change. Routines and destruction
 * are passed on to the tree, so those calls need a component already attached to a node.
 */
#include "platform/core/Component.h"

#include "platform/core/Node.h"
#include "platform/core/SceneTree.h"

namespace Platform {

Component::~Component() {
    // Deleted with its node without a teardown of its own (added to a node on its way out): the
    // engine must not visit it again.
    if (tree_ && life_->alive) tree_->Unregister(*this);
    life_->alive = false;
    if (tree_) tree_->searches_.TreeChanged();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActivity();
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::PauseLateUpdate(bool paused) {
    if (lateUpdatePaused_ == paused) return;
    lateUpdatePaused_ = paused;
    if (tree_ && life_->alive) tree_->Relist(*this);
}

void Component::Destroy() {
    if (destroyed_) return;
    tree_->QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return tree_->routines().Start(std::move(routine), this); }

void Component::StopRoutine(RoutineHandle handle) { tree_->routines().Stop(handle); }

void Component::StopAllRoutines() { tree_->routines().StopAllOwnedBy(this); }

RoutineFrames& Component::RoutineMemory() { return tree_->routines().Frames(); }

void Component::RefreshActivity() {
    if (destroyed_ || awaitingBuild_) return;
    const bool nodeActive = node_->ActiveInHierarchy();
    SceneTree& tree = *tree_;
    if (nodeActive && !awoken_) {
        // Set before the callback: a SetEnabled inside Awake comes back into this method and must
        // not run Awake again.
        awoken_ = true;
        tree.Guarded(*this, "Awake", &Component::Awake);
        if (destroyed_) return;
    }
    const bool shouldLive = nodeActive && enabled_ && awoken_;
    if (shouldLive && !live_) {
        // Flips before OnEnable runs, so a SetEnabled(false) inside it finds a live component and
        // runs OnDisable at once.
        live_ = true;
        tree.Relist(*this);
        tree.Guarded(*this, "OnEnable", &Component::OnEnable);
    } else if (!shouldLive && live_) {
        live_ = false;
        tree.Relist(*this);
        tree.Guarded(*this, "OnDisable", &Component::OnDisable);
    }
}

}  // namespace Platform
