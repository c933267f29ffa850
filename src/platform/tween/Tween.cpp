/*
 * Each chained setter looks its handle up anew, so one that no longer resolves changes nothing.
 * Flags and ease go to the tween's run, which the engine reads on every awake step; the rest goes
 * to its slot. Sequence methods only clamp their times and pass children, gaps and callbacks to
 * the engine, which places them on the timeline.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/detail/TweenSlot.h"

namespace Platform {

namespace {
// NaN fails the comparison as a negative does, and becomes 0.
double NonNegative(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }
}  // namespace

template <class Self>
TweenSlot* TweenBuilder<Self>::Slot() const {
    return engine_->Editable(handle_);
}

template <class Self>
Self& TweenBuilder<Self>::SetEase(Ease ease) {
    if (TweenSlot* slot = Slot()) engine_->RunOf(*slot).ease = ease;
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::SetDelay(float seconds) {
    if (TweenSlot* slot = Slot()) slot->delay = NonNegative(seconds);
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::SetLoops(int count, LoopType type) {
    if (TweenSlot* slot = Slot()) {
        // -5 gives -1 (endless), 0 gives 1, 3 stays 3.
        slot->loops = count < 0 ? -1 : std::max(count, 1);
        slot->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::SetTimeScale(float rate) {
    // The engine must wake a sleeping clock first and refresh the rate an open pass derives from
    // this one.
    engine_->SetTimeScale(handle_, rate);
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::SetRealTime(bool realTime) {
    if (TweenSlot* slot = Slot()) engine_->RunOf(*slot).Set(TweenRun::kRealTime, realTime);
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::SetLink(std::shared_ptr<Lifeline> life) {
    if (TweenSlot* slot = Slot()) {
        // Tested before the move empties `life`. The flag keeps the tween off StepInPass, which
        // checks no links.
        engine_->RunOf(*slot).Set(TweenRun::kHasLink, life != nullptr);
        slot->link = std::move(life);
    }
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::SetLink(const Node& node) {
    return SetLink(node.Handle().Life());
}

template <class Self>
Self& TweenBuilder<Self>::SetLink(const Component& component) {
    return SetLink(component.Lifetime());
}

template <class Self>
Self& TweenBuilder<Self>::Paused() {
    if (TweenSlot* slot = Slot()) engine_->RunOf(*slot).Set(TweenRun::kPlaying, false);
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::OnComplete(std::function<void()> callback) {
    // A DelayedCall keeps its callback here too, so this replaces it.
    if (TweenSlot* slot = Slot()) slot->onComplete = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) {
        engine_->RunOf(*slot).Set(TweenRun::kHasUpdate, static_cast<bool>(callback));
        slot->onUpdate = std::move(callback);
    }
    return Me();
}

template <class Self>
Self& TweenBuilder<Self>::OnStepComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onStepComplete = std::move(callback);
    return Me();
}

template class TweenBuilder<Tween>;
template class TweenBuilder<Sequence>;

Sequence& Sequence::Append(TweenHandle child) {
    // The child's delay and loops are measured now: 0.5 s delay and two 1 s passes take 2.5 s.
    engine_->AddChild(handle_, TweenEngine::Placement::Append, 0.0, child);
    return *this;
}

Sequence& Sequence::Join(TweenHandle child) {
    // Intervals and callbacks count as last added: after 2 s and AppendInterval(1), a join starts
    // at 2.
    engine_->AddChild(handle_, TweenEngine::Placement::Join, 0.0, child);
    return *this;
}

Sequence& Sequence::Insert(float time, TweenHandle child) {
    // May lengthen the sequence: a 1 s child at 5 in a 2 s sequence makes it 6 s.
    engine_->AddChild(handle_, TweenEngine::Placement::Insert, NonNegative(time), child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    engine_->AddInterval(handle_, NonNegative(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Becomes a child of zero length, fired by its own completion.
    engine_->AddCallback(handle_, TweenEngine::Placement::Append, 0.0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    engine_->AddCallback(handle_, TweenEngine::Placement::Insert, NonNegative(time), std::move(callback));
    return *this;
}

}  // namespace Platform
