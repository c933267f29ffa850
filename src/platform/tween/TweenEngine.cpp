#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenValueWriter.h"

namespace Platform {

namespace {

// Frame times are sums of float deltas; a point within a microsecond of a pass's end counts as
// that end, so an end value is never left one frame short by rounding.
constexpr double kTolerance = 1e-6;
// A pass too short for the frame would otherwise loop without end inside one step.
constexpr int64_t kMaxPassesPerStep = 1024;

double Seconds(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

// The pass that position q (> 0) falls in; a position on a pass's end belongs to that pass.
int64_t PassAt(double q, double duration) {
    return static_cast<int64_t>(std::ceil((q - kTolerance) / duration)) - 1;
}

void Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, std::string("tween callback: ") + error.what());
    }
}

void Warn(const char* text) { Log::Write(LogLevel::Warning, text); }

}  // namespace

// ---------------------------------------------------------------- making tweens

TweenSlot& TweenEngine::Make(TweenKind kind, float duration, TweenHandle& handle) {
    handle = storage_.Acquire();
    TweenSlot& slot = storage_.At(handle.index);
    slot.kind = kind;
    slot.duration = Seconds(duration);
    roots_.push_back(handle);
    return slot;
}

TweenSlot& TweenEngine::MakeForNode(TweenKind kind, Node& node, float duration, TweenHandle& handle) {
    TweenSlot& slot = Make(kind, duration, handle);
    slot.node = &node;
    slot.lifeOwner = node.Handle().Life();
    slot.life = slot.lifeOwner.get();
    return slot;
}

Tween TweenEngine::Move(Node& node, const glm::vec3& to, float duration, Space space) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::Move, node, duration, handle);
    slot.to = glm::vec4(to, 0.0f);
    slot.space = space;
    return Tween(*this, handle);
}

Tween TweenEngine::MoveAxis(Node& node, Axis axis, float to, float duration, Space space) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::MoveAxis, node, duration, handle);
    slot.to.x = to;
    slot.axis = axis;
    slot.space = space;
    return Tween(*this, handle);
}

Tween TweenEngine::Scale(Node& node, const glm::vec3& to, float duration) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::Scale, node, duration, handle);
    slot.to = glm::vec4(to, 0.0f);
    return Tween(*this, handle);
}

Tween TweenEngine::PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::PunchScale, node, duration, handle);
    slot.to = glm::vec4(punch, 0.0f);
    slot.vibrato = std::max(vibrato, 1);
    slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(*this, handle);
}

Tween TweenEngine::Rotate(Node& node, const glm::quat& to, float duration, Space space) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::Rotate, node, duration, handle);
    slot.to = glm::vec4(to.x, to.y, to.z, to.w);
    slot.space = space;
    return Tween(*this, handle);
}

Tween TweenEngine::Path(Node& node, std::span<const glm::vec3> points, float duration, const PathOptions& options) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(points.empty() ? TweenKind::Empty : TweenKind::Path, node, duration, handle);
    if (points.size() < 2) Warn("path tween: a path needs at least two points; the node stays put");
    slot.path.Build(points, options.closed, options.samplesPerSegment);
    slot.orientation = options.orientation;
    slot.space = options.space;
    return Tween(*this, handle);
}

Tween TweenEngine::MakeValue(std::shared_ptr<Lifeline> target, std::function<glm::vec4()> get,
                             std::function<void(const glm::vec4&)> set, const glm::vec4& to, float duration) {
    TweenHandle handle;
    TweenSlot& slot = Make(TweenKind::Value, duration, handle);
    slot.lifeOwner = std::move(target);
    slot.life = slot.lifeOwner.get();
    slot.get = std::move(get);
    slot.set = std::move(set);
    slot.to = to;
    return Tween(*this, handle);
}

void TweenEngine::SetStart(TweenHandle handle, const glm::vec4& from) {
    if (TweenSlot* slot = storage_.Resolve(handle)) slot->from = from;
}

Tween TweenEngine::DelayedCall(float seconds, std::function<void()> callback) {
    TweenHandle handle;
    TweenSlot& slot = Make(TweenKind::Empty, seconds, handle);
    slot.onComplete = std::move(callback);
    return Tween(*this, handle);
}

Sequence TweenEngine::CreateSequence() {
    TweenHandle handle;
    Make(TweenKind::Sequence, 0.0f, handle);
    return Sequence(*this, handle);
}

// ---------------------------------------------------------------- building sequences

TweenSlot* TweenEngine::OpenSequence(TweenHandle sequence) {
    TweenSlot* slot = storage_.Resolve(sequence);
    if (!slot || slot->kind != TweenKind::Sequence) return nullptr;
    if (slot->nested || slot->started || slot->busy || slot->elapsed > 0.0) {
        Warn("sequence: children can only be added before it starts and while it is in no other sequence");
        return nullptr;
    }
    return slot;
}

void TweenEngine::AddChild(TweenHandle sequence, Placement placement, double time, TweenHandle child) {
    TweenSlot* seq = OpenSequence(sequence);
    TweenSlot* slot = storage_.Resolve(child);
    if (!seq || !slot) return;
    if (slot == seq || slot->nested || slot->started || slot->busy || slot->elapsed > 0.0) {
        Warn("sequence: a child must be a tween that has not started and is in no sequence");
        return;
    }
    const double passes = slot->loops < 0 ? 1.0 : static_cast<double>(std::max(slot->loops, 1));
    const double span = slot->delay + slot->duration * passes;
    const double start = placement == Placement::Append ? seq->duration
                         : placement == Placement::Join ? seq->lastStart
                                                        : time;
    slot->nested = true;
    slot->parent = sequence;
    rootsDirty_ = true;
    const auto at = std::upper_bound(seq->entries.begin(), seq->entries.end(), start,
                                     [](double s, const SequenceEntry& e) { return s < e.start; });
    seq->entries.insert(at, SequenceEntry{child.index, start, span});
    seq->lastStart = start;
    seq->duration = std::max(seq->duration, start + span);
}

void TweenEngine::AddInterval(TweenHandle sequence, double seconds) {
    if (TweenSlot* seq = OpenSequence(sequence)) {
        seq->lastStart = seq->duration;
        seq->duration += seconds;
    }
}

void TweenEngine::AddCallback(TweenHandle sequence, Placement placement, double time, std::function<void()> callback) {
    if (!OpenSequence(sequence)) return;
    TweenHandle handle;
    TweenSlot& slot = Make(TweenKind::Empty, 0.0f, handle);
    slot.onComplete = std::move(callback);
    AddChild(sequence, placement, time, handle);
}

// ---------------------------------------------------------------- control

const TweenSlot* TweenEngine::RootOf(const TweenSlot* slot) const {
    while (slot && slot->nested) slot = storage_.Resolve(slot->parent);
    return slot;
}

bool TweenEngine::IsActive(TweenHandle handle) const {
    const TweenSlot* root = RootOf(storage_.Resolve(handle));
    return root && !root->endRequested;
}

bool TweenEngine::IsPlaying(TweenHandle handle) const {
    const TweenSlot* root = RootOf(storage_.Resolve(handle));
    return root && !root->endRequested && root->playing;
}

void TweenEngine::Pause(TweenHandle handle) {
    if (TweenSlot* slot = storage_.Resolve(handle); slot && !slot->nested) slot->playing = false;
}

void TweenEngine::Play(TweenHandle handle) {
    if (TweenSlot* slot = storage_.Resolve(handle); slot && !slot->nested) slot->playing = true;
}

void TweenEngine::SetTimeScale(TweenHandle handle, float rate) {
    if (TweenSlot* slot = storage_.Resolve(handle); slot && !slot->nested) slot->timeScale = rate > 0.0f ? rate : 0.0f;
}

float TweenEngine::TimeScale(TweenHandle handle) const {
    const TweenSlot* slot = storage_.Resolve(handle);
    return slot && !slot->nested && !slot->endRequested ? slot->timeScale : 0.0f;
}

float TweenEngine::Duration(TweenHandle handle) const {
    const TweenSlot* slot = storage_.Resolve(handle);
    return slot ? static_cast<float>(slot->duration) : 0.0f;
}

void TweenEngine::Kill(TweenHandle handle, bool complete) {
    TweenSlot* slot = storage_.Resolve(handle);
    if (slot && !slot->nested) End(*slot, complete);
}

bool TweenEngine::Targets(const TweenSlot& slot, const Lifeline* life) const {
    if (slot.life == life || slot.link.get() == life) return true;
    for (const SequenceEntry& entry : slot.entries)
        if (Targets(storage_.At(entry.child), life)) return true;
    return false;
}

template <class Match>
int TweenEngine::KillMatching(Match&& match, bool complete) {
    int ended = 0;
    // By index: completing fires callbacks, which may add tweens at the back.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot* slot = storage_.Resolve(roots_[i]);
        if (!slot || slot->nested || slot->endRequested || !match(*slot)) continue;
        End(*slot, complete);
        ++ended;
    }
    return ended;
}

int TweenEngine::KillTarget(const Lifeline* life, bool complete) {
    if (!life) return 0;
    return KillMatching([&](const TweenSlot& slot) { return Targets(slot, life); }, complete);
}

int TweenEngine::KillTarget(const Node& node, bool complete) { return KillTarget(node.Handle().Life().get(), complete); }

int TweenEngine::KillTarget(const Component& component, bool complete) {
    return KillTarget(component.Lifetime().get(), complete);
}

int TweenEngine::KillAll(bool complete) {
    return KillMatching([](const TweenSlot&) { return true; }, complete);
}

WaitUntil TweenEngine::WaitForCompletion(TweenHandle handle) {
    return WaitUntil{[this, handle] { return !IsActive(handle); }};
}

size_t TweenEngine::ActiveCount() const {
    size_t count = 0;
    for (const TweenHandle handle : roots_)
        if (const TweenSlot* slot = storage_.Resolve(handle); slot && !slot->nested && !slot->endRequested) ++count;
    return count;
}

void TweenEngine::End(TweenSlot& root, bool complete) {
    if (root.endRequested) return;
    if (root.busy) {
        // Its own step is running (we are inside one of its callbacks): end it once that returns.
        root.endRequested = true;
        root.completeRequested = complete;
        return;
    }
    if (complete) Finish(root, root.elapsed);
    Free(root);
}

void TweenEngine::Free(TweenSlot& root) {
    for (const SequenceEntry& entry : root.entries) Free(storage_.At(entry.child));
    storage_.Release(root.index);
    rootsDirty_ = true;
}

void TweenEngine::Finish(TweenSlot& root, double from) {
    const double d = root.duration;
    double end;
    if (root.loops < 0) {
        // An endless tween completes at the end of the pass it is in.
        const double q = from - root.delay;
        const double passes = d > 0.0 && q > 0.0 ? std::max(std::ceil((q - kTolerance) / d), 1.0) : 1.0;
        end = root.delay + passes * d;
    } else {
        end = root.delay + d * static_cast<double>(std::max(root.loops, 1));
    }
    root.busy = true;
    root.endRequested = false;
    Advance(root, root, from, std::max(end, from), true);
    root.endRequested = true;  // whatever its callbacks ask, it ends now
    Invoke(root.onComplete);
    root.busy = false;
}

// ---------------------------------------------------------------- stepping

void TweenEngine::Step(float deltaTime, float unscaledDeltaTime) {
    // Tweens made by callbacks during this pass are appended and start on the next step.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot* slot = storage_.Resolve(roots_[i]);
        if (!slot || slot->nested) continue;
        StepRoot(*slot, slot->realTime ? unscaledDeltaTime : deltaTime);
    }
    if (rootsDirty_) {
        rootsDirty_ = false;
        std::erase_if(roots_, [this](TweenHandle handle) {
            const TweenSlot* slot = storage_.Resolve(handle);
            return !slot || slot->nested;
        });
    }
}

void TweenEngine::StepRoot(TweenSlot& root, float delta) {
    if (!TweenValueWriter::TargetAlive(root)) {
        Free(root);
        return;
    }
    if (!root.playing) return;
    const double from = root.elapsed;
    const double to = from + static_cast<double>(delta > 0.0f ? delta : 0.0f) * root.timeScale;
    root.busy = true;
    const bool ended = Advance(root, root, from, to, false);
    root.busy = false;
    root.elapsed = to;
    if (root.endRequested) {
        root.endRequested = false;
        if (root.completeRequested && !ended) Finish(root, from);
        Free(root);
    } else if (ended) {
        Free(root);
    }
}

// Moves a tween from one position of its timeline (its delay, then its passes) to another and
// writes the values there; positions before the delay's end mean "not started". Going forwards
// it fires the tween's callbacks and returns true when its last pass has just ended (or had
// ended before). `root` is the top-level tween, checked after every callback in case one of
// them has asked for it to end.
bool TweenEngine::Advance(TweenSlot& slot, TweenSlot& root, double from, double to, bool quiet) {
    const double d = slot.duration;
    const bool endless = slot.loops < 0 && !slot.nested;
    const int64_t passes = endless ? std::numeric_limits<int64_t>::max() : std::max<int64_t>(slot.loops, 1);
    const double total = endless ? std::numeric_limits<double>::infinity() : d * static_cast<double>(passes);
    double qa = from - slot.delay;
    double qb = to - slot.delay;
    if (qb < qa) {
        Retreat(slot, root, qa, qb);
        return false;
    }
    if (!slot.started) qa = std::min(qa, -1.0);
    if (qb < -kTolerance) return false;
    if (qa >= total - kTolerance) return true;
    if (!slot.started) {
        slot.started = true;
        TweenValueWriter::CaptureStart(slot);
    }
    if (d <= 0.0) {
        // A pass of no length is over as soon as it is reached.
        RenderPass(slot, root, 0, -1.0, 0.0, quiet);
        if (quiet) return true;
        Invoke(slot.onUpdate);
        if (root.endRequested) return false;
        Invoke(slot.onStepComplete);
        if (root.endRequested) return false;
        Invoke(slot.onComplete);
        return true;
    }
    const bool reachesEnd = qb >= total - kTolerance;
    const int64_t firstPass = std::max<int64_t>(PassAt(qa, d), -1);
    const double firstPos = qa - static_cast<double>(firstPass) * d;
    int64_t lastPass = reachesEnd ? passes - 1 : std::min(PassAt(qb, d), passes - 1);
    double lastPos = reachesEnd ? d : std::min(qb - static_cast<double>(lastPass) * d, d);
    int64_t pass = std::max<int64_t>(firstPass, 0);
    if (lastPass - pass > kMaxPassesPerStep) pass = lastPass - 1;
    for (; pass <= lastPass; ++pass) {
        double passFrom = -1.0;  // the pass has only just begun
        if (pass == firstPass) {
            if (firstPos >= d - kTolerance) continue;  // that pass had ended already
            passFrom = firstPos;
        }
        double passTo = pass == lastPass ? lastPos : d;
        if (passTo >= d - kTolerance) passTo = d;
        RenderPass(slot, root, pass, passFrom, passTo, quiet);
        if (root.endRequested) return false;
        if (!quiet) {
            Invoke(slot.onUpdate);
            if (root.endRequested) return false;
        }
        if (passTo < d) break;
        if (!quiet) {
            Invoke(slot.onStepComplete);
            if (root.endRequested) return false;
        }
        if (pass == passes - 1) {
            if (!quiet) Invoke(slot.onComplete);
            return true;
        }
        if (slot.loopType == LoopType::Restart && slot.kind == TweenKind::Sequence) Rewind(slot);
    }
    return false;
}

// The way back, when a yoyo sequence runs a child backwards: values only, no callbacks.
void TweenEngine::Retreat(TweenSlot& slot, TweenSlot& root, double from, double to) {
    const double d = slot.duration;
    if (!slot.started || d <= 0.0) return;
    const int64_t passes = std::max<int64_t>(slot.loops, 1);
    const double total = d * static_cast<double>(passes);
    if (from <= 0.0 || to >= total) return;
    from = std::min(from, total);
    to = std::max(to, 0.0);
    auto passOf = [&](double q) { return std::min(static_cast<int64_t>(std::floor(q / d)), passes - 1); };
    const int64_t firstPass = passOf(from);
    const int64_t lastPass = passOf(to);
    for (int64_t pass = firstPass; pass >= lastPass; --pass) {
        const double passFrom = pass == firstPass ? from - static_cast<double>(pass) * d : d;
        const double passTo = pass == lastPass ? to - static_cast<double>(pass) * d : 0.0;
        RenderPass(slot, root, pass, passFrom, passTo, true);
        if (root.endRequested) return;
    }
}

// Writes one pass from one position to another; a yoyo's odd passes run backwards.
void TweenEngine::RenderPass(TweenSlot& slot, TweenSlot& root, int64_t pass, double from, double to, bool quiet) {
    const double d = slot.duration;
    if (slot.loopType == LoopType::Yoyo && (pass & 1) != 0) {
        from = d - std::max(from, 0.0);
        to = d - to;
    }
    if (slot.kind == TweenKind::Sequence) {
        Walk(slot, root, from, to, quiet);
    } else {
        TweenValueWriter::Write(slot, d > 0.0 ? static_cast<float>(to / d) : 1.0f);
    }
}

// Moves every child of a sequence that the stretch from..to touches, in timeline order (reverse
// order going backwards), so the one that starts later writes last.
void TweenEngine::Walk(TweenSlot& sequence, TweenSlot& root, double from, double to, bool quiet) {
    const std::vector<SequenceEntry>& entries = sequence.entries;
    if (to >= from) {
        for (const SequenceEntry& entry : entries) {
            if (to - entry.start < -kTolerance) break;
            Advance(storage_.At(entry.child), root, from - entry.start, to - entry.start, quiet);
            if (root.endRequested) return;
        }
    } else {
        for (size_t i = entries.size(); i-- > 0;) {
            const SequenceEntry& entry = entries[i];
            if (from - entry.start <= 0.0) continue;
            Advance(storage_.At(entry.child), root, from - entry.start, to - entry.start, quiet);
            if (root.endRequested) return;
        }
    }
}

// Puts every child that has begun back on its start values, latest first, for a restarting pass.
void TweenEngine::Rewind(TweenSlot& sequence) {
    for (size_t i = sequence.entries.size(); i-- > 0;) {
        TweenSlot& child = storage_.At(sequence.entries[i].child);
        if (child.kind == TweenKind::Sequence) {
            Rewind(child);
        } else if (child.started) {
            TweenValueWriter::Write(child, 0.0f);
        }
    }
}

}  // namespace Platform
