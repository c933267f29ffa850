#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace Platform {

Component::~Component() {
    // Deleted with its node without a teardown of its own (added to a node on its way out): the
    // engine must not visit it again.
    if (engine_ && life_->alive) engine_->Unregister(*this);
    life_->alive = false;
    if (engine_) engine_->searches_.TreeChanged();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActivity();
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::Destroy() {
    if (destroyed_) return;
    GetEngine().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { GetEngine().routines().Stop(handle); }

void Component::StopAllRoutines() { GetEngine().routines().StopAllOwnedBy(this); }

void Component::RefreshActivity() {
    if (destroyed_ || awaitingBuild_) return;
    const bool nodeActive = node_->ActiveInHierarchy();
    Engine& engine = GetEngine();
    if (nodeActive && !awoken_) {
        awoken_ = true;
        engine.Guarded(*this, "Awake", &Component::Awake);
        if (destroyed_) return;
    }
    const bool shouldLive = nodeActive && enabled_ && awoken_;
    if (shouldLive && !live_) {
        live_ = true;
        if (!started_) ++engine.awaitingStart_;
        engine.Guarded(*this, "OnEnable", &Component::OnEnable);
    } else if (!shouldLive && live_) {
        live_ = false;
        if (!started_) --engine.awaitingStart_;
        engine.Guarded(*this, "OnDisable", &Component::OnDisable);
    }
}

}  // namespace Platform
