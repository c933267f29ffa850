#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSettings.h"

namespace Platform {

class TweenEngine;
class Node;
class Component;
struct TweenSlot;

// Settings shared by every kind of tween, chained after creation:
//   engine.tweens().Move(node, target, 1.0f).SetEase(Ease::Linear).OnComplete([] { ... });
// Every setter does nothing once the tween has ended (a stale handle). Set them in the frame the
// tween is made: delay and loops act from the tween's first step.
// A tween placed in a sequence follows the sequence's clock: its own rate and clock choice are
// ignored there, and endless loops count as one.
template <class Self>
class TweenBuilder {
public:
    TweenBuilder(TweenEngine& engine, TweenHandle handle) : engine_(&engine), handle_(handle) {}

    TweenHandle Handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }

    Self& SetEase(Ease ease);
    // Seconds of waiting before the first pass.
    Self& SetDelay(float seconds);
    // `count` passes in all (1 plays once, -1 for ever); Yoyo runs every second pass backwards.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // The playback rate: 2 plays twice as fast. May also be changed later with TweenEngine::SetTimeScale.
    Self& SetTimeScale(float rate);
    // Real time ignores the game's time scale (overlays, popups, the transition cover).
    Self& SetRealTime(bool realTime = true);
    // Ends the tween quietly (no OnComplete) once this object is gone, like its own target does.
    Self& SetLink(std::shared_ptr<Lifeline> life);
    Self& SetLink(const Node& node);
    Self& SetLink(const Component& component);
    // Starts paused; TweenEngine::Play starts it.
    Self& Paused();
    // Once, when the last pass has ended (and on a kill with completion); not when killed otherwise.
    Self& OnComplete(std::function<void()> callback);
    // After every change of the values.
    Self& OnUpdate(std::function<void()> callback);
    // After each pass, loops included.
    Self& OnStepComplete(std::function<void()> callback);

protected:
    TweenSlot* Slot() const;
    Self& Me() { return static_cast<Self&>(*this); }

    TweenEngine* engine_;
    TweenHandle handle_;
};

// A tween of one target value.
class Tween : public TweenBuilder<Tween> {
public:
    using TweenBuilder::TweenBuilder;
};

// Children on one timeline. Build it in the frame it is made: once it has started, or once it
// sits in another sequence, it takes no more children. A child must be a tween that has not yet
// run a step and is in no other sequence; it is then driven by this sequence alone (its handle
// still answers IsActive, but Pause/Kill on it are ignored: address the sequence).
// Callbacks inside fire when the sequence passes them going forwards.
class Sequence : public TweenBuilder<Sequence> {
public:
    using TweenBuilder::TweenBuilder;

    // After everything so far.
    Sequence& Append(TweenHandle child);
    // At the start of the child that was added last, running alongside it.
    Sequence& Join(TweenHandle child);
    // At a time of its own, in seconds from the sequence's start.
    Sequence& Insert(float time, TweenHandle child);
    // An empty stretch after everything so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

}  // namespace Platform
