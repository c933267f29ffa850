#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/FrameSum.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenClock.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSettings.h"
#include "platform/tween/TweenTargets.h"

namespace Platform {

class Node;
class Component;
struct TweenRun;
struct TweenSlot;
enum class TweenKind : uint8_t;

// Every animation of the game: node moves, scales, punches, rotations and paths, values of any
// object through a getter and setter (fades, colours, anchored positions), delayed calls and
// sequences. Reach it as `engine.tweens()`; the engine steps it once per frame, after routines
// and before LateUpdate.
//
// A tween reads its start values from its target on its first step (after its delay), then
// moves towards its end values over `duration` seconds of game time (or real time). Each step
// consumes its time and carries what is left into the next pass or the next child, so end values
// land exactly. A tween whose target (or link) is gone ends quietly, without OnComplete.
//
// Callbacks may make and kill tweens at any time: a tween made during a step starts on the next
// one; killing the tween whose callback is running takes effect when the callback returns.
// An exception thrown by a callback is logged and ends that callback only.
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // --- node tweens
    Tween Move(Node& node, const glm::vec3& to, float duration, Space space = Space::World);
    // One coordinate only; the others stay free for whatever else moves the node.
    Tween MoveAxis(Node& node, Axis axis, float to, float duration, Space space = Space::World);
    // Local scale.
    Tween Scale(Node& node, const glm::vec3& to, float duration);
    Tween Scale(Node& node, float to, float duration) { return Scale(node, glm::vec3(to), duration); }
    // Swings the local scale by up to `punch` and back to where it was: `vibrato` oscillations,
    // `elasticity` (0..1) how far it swings below the rest value. The ease shapes the time.
    Tween PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    Tween Rotate(Node& node, const glm::quat& to, float duration, Space space = Space::World);
    // Along a uniform Catmull-Rom curve through `points` (copied), starting on the first point,
    // at constant speed: the eased time fraction is the fraction of the curve's length.
    Tween Path(Node& node, std::span<const glm::vec3> points, float duration, const PathOptions& options = {});
    // Times a pass for a system that moves `node` itself: each step writes the eased fraction to
    // `clock`, which must outlive the tween. It ends with the node, like the node tweens.
    Tween Clock(Node& node, TweenClock& clock, float duration);
    // The same with no target to check at every step: it runs until it completes or is killed, so
    // its owner kills it when it lets the clock go. Such a clock sleeps between the ends of its
    // passes while the frames keep their length (see TweenClock), unless it has an OnUpdate or a link.
    Tween Clock(TweenClock& clock, float duration);
    // The eased fraction a clock's tween has reached, as of its last step. Inline, as the two
    // below: a system reads every clock of its own every frame.
    float ClockFraction(const TweenClock& clock) const {
        if (!clock.sleeping) return clock.fraction;
        return SleepingFraction(clock,
                                FrameSum::After(clock.progress, clock.step, StepsSeen(clock.order) - clock.frame));
    }
    // Whether it has moved since ReadClock last took it, which returns the fraction.
    bool ClockMoved(const TweenClock& clock) const {
        return clock.ticked || (clock.sleeping && StepsSeen(clock.order) > clock.frame);
    }
    // A sleeping clock read starts its sum afresh from where it has come to: the same sum, shorter.
    float ReadClock(TweenClock& clock) const {
        clock.ticked = false;
        if (!clock.sleeping) return clock.fraction;
        const uint64_t frame = StepsSeen(clock.order);
        clock.progress = FrameSum::After(clock.progress, clock.step, frame - clock.frame);
        clock.frame = frame;
        return SleepingFraction(clock, clock.progress);
    }

    // --- values of any object. `target` is the object's lifeline (null for none): once it has
    // ended the getter and setter are never called again. The getter runs on the first step.
    template <class Get, class Set>
    Tween Float(std::shared_ptr<Lifeline> target, Get get, Set set, float to, float duration) {
        return MakeValue(
            std::move(target), [get = std::move(get)]() { return glm::vec4(get(), 0.0f, 0.0f, 0.0f); },
            [set = std::move(set)](const glm::vec4& v) { set(v.x); }, glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
    }
    // From a given start instead of a getter (a counter counting up).
    template <class Set>
    Tween Float(std::shared_ptr<Lifeline> target, float from, float to, float duration, Set set) {
        Tween tween = MakeValue(
            std::move(target), nullptr, [set = std::move(set)](const glm::vec4& v) { set(v.x); },
            glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
        SetStart(tween, glm::vec4(from, 0.0f, 0.0f, 0.0f));
        return tween;
    }
    template <class Get, class Set>
    Tween Color(std::shared_ptr<Lifeline> target, Get get, Set set, const glm::vec4& to, float duration) {
        return MakeValue(
            std::move(target), [get = std::move(get)]() { return glm::vec4(get()); },
            [set = std::move(set)](const glm::vec4& v) { set(v); }, to, duration);
    }
    template <class Get, class Set>
    Tween MoveAnchored(std::shared_ptr<Lifeline> target, Get get, Set set, const glm::vec2& to, float duration) {
        return MakeValue(
            std::move(target), [get = std::move(get)]() { return glm::vec4(glm::vec2(get()), 0.0f, 0.0f); },
            [set = std::move(set)](const glm::vec4& v) { set(glm::vec2(v.x, v.y)); }, glm::vec4(to, 0.0f, 0.0f),
            duration);
    }
    // The same for components that name their values the way the UI elements do (TweenTargets.h):
    // a group's alpha, a graphic's colour (Fade on a graphic moves its colour's alpha only, so a
    // colour change made meanwhile stays), a rectangle's anchored position.
    template <AlphaTarget T>
    Tween Fade(const Ref<T>& target, float to, float duration) {
        T* object = target.Get();
        if (!object) return Tween(*this, {});
        return Float(
            target.Life(), [object] { return object->Alpha(); }, [object](float a) { object->SetAlpha(a); }, to,
            duration);
    }
    template <ColorTarget T>
        requires(!AlphaTarget<T>)
    Tween Fade(const Ref<T>& target, float to, float duration) {
        T* object = target.Get();
        if (!object) return Tween(*this, {});
        return Float(
            target.Life(), [object] { return glm::vec4(object->Color()).a; },
            [object](float a) {
                glm::vec4 color = object->Color();
                color.a = a;
                object->SetColor(color);
            },
            to, duration);
    }
    template <ColorTarget T>
    Tween Color(const Ref<T>& target, const glm::vec4& to, float duration) {
        T* object = target.Get();
        if (!object) return Tween(*this, {});
        return Color(
            target.Life(), [object] { return glm::vec4(object->Color()); },
            [object](const glm::vec4& c) { object->SetColor(c); }, to, duration);
    }
    template <AnchoredTarget T>
    Tween MoveAnchored(const Ref<T>& target, const glm::vec2& to, float duration) {
        T* object = target.Get();
        if (!object) return Tween(*this, {});
        return MoveAnchored(
            target.Life(), [object] { return glm::vec2(object->AnchoredPosition()); },
            [object](const glm::vec2& p) { object->SetAnchoredPosition(p); }, to, duration);
    }

    // --- time and structure
    // Calls `callback` after `seconds` (it is the tween's OnComplete). SetLink ties it to an owner.
    Tween DelayedCall(float seconds, std::function<void()> callback);
    // An empty sequence; fill it in the same frame.
    Sequence CreateSequence();

    // --- control. Unset and stale handles are ignored; handles of tweens inside a sequence
    // answer the queries but take no commands.
    // Until it has completed or been killed.
    bool IsActive(TweenHandle handle) const;
    // Active and not paused.
    bool IsPlaying(TweenHandle handle) const;
    void Pause(TweenHandle handle);
    void Play(TweenHandle handle);
    // The playback rate, changed at any time (0 for a tween that is not active).
    void SetTimeScale(TweenHandle handle, float rate);
    float TimeScale(TweenHandle handle) const;
    // One pass in seconds, delay and loops not counted (0 when not active).
    float Duration(TweenHandle handle) const;
    // Ends a tween. With `complete` it first jumps to its end values (the end of the current pass
    // for an endless one) and fires OnComplete; callbacks inside a sequence are not fired then.
    void Kill(TweenHandle handle, bool complete = false);
    void Complete(TweenHandle handle) { Kill(handle, true); }
    // Ends every tween of an object (its target or link, or any child's in a sequence).
    // Returns how many were ended.
    int KillTarget(const Node& node, bool complete = false);
    int KillTarget(const Component& component, bool complete = false);
    int KillTarget(const Lifeline* life, bool complete = false);
    int KillAll(bool complete = false);
    // For a routine: `co_await engine.tweens().WaitForCompletion(handle);` resumes once the tween
    // is no longer active, however it ended.
    WaitUntil WaitForCompletion(TweenHandle handle);
    // Tweens running at top level (those inside sequences not counted).
    size_t ActiveCount() const;

    // Called by the engine once per frame.
    void Step(float deltaTime, float unscaledDeltaTime);

private:
    template <class>
    friend class TweenBuilder;
    friend class Sequence;

    enum class Placement { Append, Join, Insert };

    TweenSlot& Make(TweenKind kind, float duration, TweenHandle& handle);
    TweenSlot& MakeForNode(TweenKind kind, Node& node, float duration, TweenHandle& handle);
    Tween MakeValue(std::shared_ptr<Lifeline> target, std::function<glm::vec4()> get,
                    std::function<void(const glm::vec4&)> set, const glm::vec4& to, float duration);
    void SetStart(TweenHandle handle, const glm::vec4& from);
    TweenSlot* Editable(TweenHandle handle);
    TweenRun& RunOf(const TweenSlot& slot);
    void AddChild(TweenHandle sequence, Placement placement, double time, TweenHandle child);
    void AddInterval(TweenHandle sequence, double seconds);
    void AddCallback(TweenHandle sequence, Placement placement, double time, std::function<void()> callback);
    TweenSlot* OpenSequence(TweenHandle sequence);
    const TweenSlot* RootOf(const TweenSlot* slot) const;
    double Position(const TweenSlot& root) const;

    static float SleepingFraction(const TweenClock& clock, double progress) {
        return EaseValue(clock.ease, static_cast<float>(clock.backward ? 1.0 - progress : progress));
    }
    // The last step an entry has seen: during a walk, the entries not yet reached are one behind.
    uint64_t StepsSeen(uint64_t order) const { return order >= walkedTo_ ? frame_ - 1 : frame_; }
    bool StepInPass(TweenKind kind, uint8_t flags, const uint32_t& index, TweenRun& run, double scaled, double unscaled,
                    bool checkLives);
    void StepOne(TweenHandle handle, TweenRun& run, float delta, float unscaledDelta);
    uint32_t Sleep(TweenRun& run, const TweenSlot& slot, float deltaTime);
    void CatchUp(TweenRun& run, uint64_t frame);
    void Wake(TweenSlot& slot);
    void WakeAll();
    void StepRoot(TweenSlot& root, TweenRun& run, float delta);
    void FindPass(TweenSlot& root, TweenRun& run);
    bool Advance(TweenSlot& slot, TweenSlot& root, double from, double to, bool quiet);
    void Retreat(TweenSlot& slot, TweenSlot& root, double from, double to);
    void RenderPass(TweenSlot& slot, TweenSlot& root, int64_t pass, double from, double to, bool quiet);
    void Walk(TweenSlot& sequence, TweenSlot& root, double from, double to, bool quiet);
    void Rewind(TweenSlot& sequence);
    void Finish(TweenSlot& root, double from);
    void End(TweenSlot& root, bool complete);
    void Settle(TweenSlot& root, double from, bool ended);
    void Free(TweenSlot& root);
    bool Targets(const TweenSlot& slot, const Lifeline* life) const;
    template <class Match>
    int KillMatching(Match&& match, bool complete);

    // The slots, runs and path batch live behind this header (tween/detail/).
    struct State;
    std::unique_ptr<State> state_;
    uint64_t frame_ = 0;  // steps begun
    // During a walk, the order of the tween whose step may be running the game's code (those from
    // it on have not been stepped yet); beyond every order otherwise.
    uint64_t walkedTo_ = UINT64_MAX;
};

}  // namespace Platform
