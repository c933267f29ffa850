#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneTree.h"
#include "platform/tween/FrameSum.h"
#include "platform/tween/detail/PathBatch.h"
#include "platform/tween/detail/TweenStorage.h"
#include "platform/tween/detail/TweenValueWriter.h"

namespace Platform {

struct TweenEngine::State {
    TweenStorage storage;
    PathBatch paths;
    // Top-level tweens in creation order, with their runs (which never move); stale entries skipped.
    // What the walk reads of every tween is an entry of `roots`, small so that a frame streams
    // through few cache lines: its run, the generation its handle has, and for a sleeping clock the
    // step from which it wants stepping again (the low 32 bits of the step's number; 0 for none),
    // so that the walk passes it without reading its run. The same place of `keys` holds what
    // finds it: its slot and its place in the order of steps.
    struct Root {
        TweenRun* run;
        uint32_t generation;
        uint32_t wake = 0;
    };
    struct Key {
        uint64_t order;  // increasing along the list
        uint32_t index;
    };
    std::vector<Root> roots;
    std::vector<Key> keys;
    uint64_t nextOrder = 1;
    // The node tweens' targets' lifelines are read only when a node may have ended since the start
    // of the last walk that read them all: the count of the tree's ended nodes (that of the
    // first node tweened) at that start; or always, for a node of another tree. A tween made
    // for a node already gone has the next walk read them all.
    std::shared_ptr<const uint64_t> endedNodes;
    uint64_t livesRead = 0;
    bool goneTargetMade = false;
    bool foreignTargets = false;
    // Clocks sleep on frames of this length, once two frames in a row have had it (frames that
    // follow the real time, each of its own length, would only wake them at once); a frame of
    // another length wakes them all.
    float sleepDelta = -1.0f;
    bool steady = false;
    bool anyAsleep = false;
    // During a walk: the entries before `kept` are the ones already stepped, those from `index`
    // on (the one being stepped first) not yet.
    bool walking = false;
    size_t kept = 0;
    size_t index = 0;
    size_t count = 0;

    TweenHandle HandleAt(size_t at) const { return {keys[at].index, roots[at].generation}; }

    // The place of the entry with that order, or SIZE_MAX.
    size_t Find(uint64_t order) const {
        auto search = [&](size_t from, size_t to) -> size_t {
            const auto begin = keys.begin() + static_cast<std::ptrdiff_t>(from);
            const auto end = keys.begin() + static_cast<std::ptrdiff_t>(to);
            const auto at = std::lower_bound(begin, end, order, [](const Key& k, uint64_t o) { return k.order < o; });
            return at != end && at->order == order ? static_cast<size_t>(at - keys.begin()) : SIZE_MAX;
        };
        if (!walking) return search(0, keys.size());
        return order < keys[index].order ? search(0, kept) : search(index, count);
    }
};

TweenEngine::TweenEngine() : state_(std::make_unique<State>()) {}
TweenEngine::~TweenEngine() = default;

TweenSlot* TweenEngine::Editable(TweenHandle handle) { return state_->storage.Resolve(handle); }
TweenRun& TweenEngine::RunOf(const TweenSlot& slot) { return state_->storage.RunOf(slot); }

namespace {

// Frame times are sums of float deltas; a point within a microsecond (a millionth of the pass
// for long passes) of a pass's end counts as that end, so an end value is never left one frame
// short by rounding.
constexpr double kTolerance = 1e-6;
// A pass too short for the frame would otherwise loop without end inside one step.
constexpr int64_t kMaxPassesPerStep = 1024;
// A sleeping clock's entry names the step that wakes it by the low 32 bits of its number (0 is
// before every step): the walk compares once. Every clock is woken as those bits start again.
uint32_t WakeAt(uint64_t step) { return static_cast<uint32_t>(std::min<uint64_t>(step, UINT32_MAX)); }

double Tolerance(double duration) { return kTolerance * std::max(1.0, duration); }

double Seconds(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

// The pass that position q (> 0) falls in; a position on a pass's end belongs to that pass.
int64_t PassAt(double q, double duration) {
    return static_cast<int64_t>(std::ceil((q - Tolerance(duration)) / duration)) - 1;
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

// Still the tween a handle names, at top level.
bool Current(const TweenRun& run, uint32_t generation) {
    return run.generation == generation && (run.flags & (TweenRun::kLive | TweenRun::kNested)) == TweenRun::kLive;
}

}  // namespace

// ---------------------------------------------------------------- making tweens

TweenSlot& TweenEngine::Make(TweenKind kind, float duration, TweenHandle& handle) {
    handle = state_->storage.Acquire();
    TweenSlot& slot = state_->storage.At(handle.index);
    RunOf(slot).kind = kind;
    slot.duration = Seconds(duration);
    state_->roots.push_back({&state_->storage.Run(handle.index), handle.generation});
    state_->keys.push_back({state_->nextOrder++, handle.index});
    return slot;
}

TweenSlot& TweenEngine::MakeForNode(TweenKind kind, Node& node, float duration, TweenHandle& handle) {
    TweenSlot& slot = Make(kind, duration, handle);
    TweenRun& run = RunOf(slot);
    run.node = &node;
    slot.lifeOwner = node.Handle().Life();
    run.life = slot.lifeOwner.get();
    State& state = *state_;
    if (!state.foreignTargets) {
        std::shared_ptr<const uint64_t> ended = node.Tree().EndedNodes();
        if (!state.endedNodes) {
            state.endedNodes = std::move(ended);
            state.livesRead = *state.endedNodes;
        } else if (ended != state.endedNodes) {
            state.foreignTargets = true;
        }
    }
    if (!run.life->alive) state.goneTargetMade = true;
    return slot;
}

Tween TweenEngine::Move(Node& node, const glm::vec3& to, float duration, Space space) {
    TweenHandle handle;
    TweenRun& run = RunOf(MakeForNode(TweenKind::Move, node, duration, handle));
    run.to = to;
    run.Set(TweenRun::kLocal, space == Space::Local);
    return Tween(*this, handle);
}

Tween TweenEngine::MoveAxis(Node& node, Axis axis, float to, float duration, Space space) {
    TweenHandle handle;
    TweenRun& run = RunOf(MakeForNode(TweenKind::MoveAxis, node, duration, handle));
    run.to.x = to;
    run.detail = static_cast<uint8_t>(axis);
    run.Set(TweenRun::kLocal, space == Space::Local);
    return Tween(*this, handle);
}

Tween TweenEngine::Scale(Node& node, const glm::vec3& to, float duration) {
    TweenHandle handle;
    RunOf(MakeForNode(TweenKind::Scale, node, duration, handle)).to = to;
    return Tween(*this, handle);
}

Tween TweenEngine::PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::PunchScale, node, duration, handle);
    RunOf(slot).to = punch;
    slot.vibrato = std::max(vibrato, 1);
    slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(*this, handle);
}

Tween TweenEngine::Rotate(Node& node, const glm::quat& to, float duration, Space space) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(TweenKind::Rotate, node, duration, handle);
    slot.to = glm::vec4(to.x, to.y, to.z, to.w);
    RunOf(slot).Set(TweenRun::kLocal, space == Space::Local);
    return Tween(*this, handle);
}

Tween TweenEngine::Path(Node& node, std::span<const glm::vec3> points, float duration, const PathOptions& options) {
    TweenHandle handle;
    TweenSlot& slot = MakeForNode(points.empty() ? TweenKind::Empty : TweenKind::Path, node, duration, handle);
    if (points.size() < 2) Warn("path tween: a path needs at least two points; the node stays put");
    slot.path.Build(points, options.closed, options.samplesPerSegment);
    TweenRun& run = RunOf(slot);
    run.detail = options.orientation == PathOrientation::SideView2D ? TweenRun::kFacingSideView : 0;
    run.Set(TweenRun::kLocal, options.space == Space::Local);
    return Tween(*this, handle);
}

Tween TweenEngine::Clock(Node& node, TweenClock& clock, float duration) {
    TweenHandle handle;
    TweenRun& run = RunOf(MakeForNode(TweenKind::Clock, node, duration, handle));
    run.clock = &clock;
    return Tween(*this, handle);
}

Tween TweenEngine::Clock(TweenClock& clock, float duration) {
    TweenHandle handle;
    RunOf(Make(TweenKind::Clock, duration, handle)).clock = &clock;
    clock.sleeping = false;
    clock.order = state_->keys.back().order;
    return Tween(*this, handle);
}

// ---------------------------------------------------------------- sleeping clocks
//
// A clock that stands inside its pass would move by the same amount every frame until the frame
// its pass ends: its run sleeps (`detail` set) and its entry names the step that ends the pass;
// whatever looks at it before then (a command, its fraction) first brings it to the step it has
// reached. Its progress is then exactly the running sum the frames would have made, so its pass
// ends on the same frame, and in the same order among the other tweens, as if it had been stepped.

void TweenEngine::CatchUp(TweenRun& run, uint64_t frame) {
    if (run.kind != TweenKind::Clock || run.detail == 0) return;
    run.detail = 0;
    TweenClock& clock = *run.clock;
    run.progress = FrameSum::After(clock.progress, clock.step, frame - clock.frame);
    if (!clock.sleeping) return;
    clock.sleeping = false;
    clock.fraction = EaseValue(run.ease, static_cast<float>(clock.backward ? 1.0 - run.progress : run.progress));
    // It ticked if it moved on since it was last read.
    clock.ticked = clock.ticked || frame > clock.frame;
}

// Before a command: the clock comes to where it stands and is stepped again from its next step.
void TweenEngine::Wake(TweenSlot& slot) {
    TweenRun& run = RunOf(slot);
    if (run.kind != TweenKind::Clock || run.detail == 0) return;
    const uint64_t order = run.clock->order;
    CatchUp(run, StepsSeen(order));
    if (const size_t at = state_->Find(order); at != SIZE_MAX) state_->roots[at].wake = 0;
}

// Before a frame of another length, at the start of a step.
void TweenEngine::WakeAll() {
    if (!state_->anyAsleep) return;
    state_->anyAsleep = false;
    for (State::Root& root : state_->roots) {
        if (root.wake == 0) continue;
        root.wake = 0;
        if (root.run->generation == root.generation) CatchUp(*root.run, frame_ - 1);
    }
}

// After a clock's step: the wake of its entry (0 for the next step).
uint32_t TweenEngine::Sleep(TweenRun& run, const TweenSlot& slot, float deltaTime) {
    if (run.kind != TweenKind::Clock || !state_->steady || run.life || slot.endRequested || slot.busy ||
        (run.flags & (TweenRun::kNested | TweenRun::kHasUpdate | TweenRun::kRealTime | TweenRun::kHasLink)) != 0)
        return 0;
    TweenClock& clock = *run.clock;
    const uint64_t frame = frame_;
    double step = 0.0;
    uint64_t frames = FrameSum::kNever;
    if (run.Has(TweenRun::kPlaying)) {
        if (run.limit <= 0.0f) return 0;  // between passes: the long road every step
        step = static_cast<double>(std::max(deltaTime, 0.0f)) * run.rate;
        if (step > 0.0) {
            frames = FrameSum::FramesBelow(run.progress, step, run.limit);
            if (frames == 0) return 0;
        }
    }
    run.detail = 1;
    state_->anyAsleep = true;
    clock.progress = run.progress;
    clock.step = step;
    clock.frame = frame;
    clock.ease = run.ease;
    clock.backward = run.Has(TweenRun::kBackward);
    // One that stands still (paused, or at no pace) keeps the fraction it last wrote.
    clock.sleeping = step > 0.0;
    return WakeAt(static_cast<uint32_t>(frame) + frames + 1);
}

Tween TweenEngine::MakeValue(std::shared_ptr<Lifeline> target, std::function<glm::vec4()> get,
                             std::function<void(const glm::vec4&)> set, const glm::vec4& to, float duration) {
    TweenHandle handle;
    TweenSlot& slot = Make(TweenKind::Value, duration, handle);
    slot.lifeOwner = std::move(target);
    RunOf(slot).life = slot.lifeOwner.get();
    slot.get = std::move(get);
    slot.set = std::move(set);
    slot.to = to;
    return Tween(*this, handle);
}

void TweenEngine::SetStart(TweenHandle handle, const glm::vec4& from) {
    if (TweenSlot* slot = state_->storage.Resolve(handle)) slot->from = from;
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

namespace {
// Has not run a step that reached it, and is driven by no sequence.
bool Untouched(const TweenSlot& slot, const TweenRun& run) {
    return !run.Has(TweenRun::kNested) && !slot.started && !slot.busy && slot.elapsed <= 0.0;
}
}  // namespace

TweenSlot* TweenEngine::OpenSequence(TweenHandle sequence) {
    TweenSlot* slot = state_->storage.Resolve(sequence);
    if (!slot || RunOf(*slot).kind != TweenKind::Sequence) return nullptr;
    if (!Untouched(*slot, RunOf(*slot))) {
        Warn("sequence: children can only be added before it starts and while it is in no other sequence");
        return nullptr;
    }
    return slot;
}

void TweenEngine::AddChild(TweenHandle sequence, Placement placement, double time, TweenHandle child) {
    TweenSlot* seq = OpenSequence(sequence);
    TweenSlot* slot = state_->storage.Resolve(child);
    if (!seq || !slot) return;
    if (slot == seq || !Untouched(*slot, RunOf(*slot))) {
        Warn("sequence: a child must be a tween that has not started and is in no sequence");
        return;
    }
    const double passes = slot->loops < 0 ? 1.0 : static_cast<double>(std::max(slot->loops, 1));
    const double span = slot->delay + slot->duration * passes;
    const double start = placement == Placement::Append ? seq->duration
                         : placement == Placement::Join ? seq->lastStart
                                                        : time;
    RunOf(*slot).Set(TweenRun::kNested, true);
    slot->parent = sequence;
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
    while (slot && state_->storage.RunOf(*slot).Has(TweenRun::kNested)) slot = state_->storage.Resolve(slot->parent);
    return slot;
}

double TweenEngine::Position(const TweenSlot& root) const {
    const TweenRun& run = state_->storage.RunOf(root);
    return run.limit > 0.0f ? root.passBegin + run.progress * root.duration : root.elapsed;
}

bool TweenEngine::IsActive(TweenHandle handle) const {
    const TweenSlot* root = RootOf(state_->storage.Resolve(handle));
    return root && !root->endRequested;
}

bool TweenEngine::IsPlaying(TweenHandle handle) const {
    const TweenSlot* root = RootOf(state_->storage.Resolve(handle));
    return root && !root->endRequested && state_->storage.RunOf(*root).Has(TweenRun::kPlaying);
}

void TweenEngine::Pause(TweenHandle handle) {
    if (TweenSlot* slot = state_->storage.Resolve(handle); slot && !RunOf(*slot).Has(TweenRun::kNested)) {
        Wake(*slot);
        RunOf(*slot).Set(TweenRun::kPlaying, false);
    }
}

void TweenEngine::Play(TweenHandle handle) {
    if (TweenSlot* slot = state_->storage.Resolve(handle); slot && !RunOf(*slot).Has(TweenRun::kNested)) {
        Wake(*slot);
        RunOf(*slot).Set(TweenRun::kPlaying, true);
    }
}

void TweenEngine::SetTimeScale(TweenHandle handle, float rate) {
    TweenSlot* slot = state_->storage.Resolve(handle);
    if (!slot || RunOf(*slot).Has(TweenRun::kNested)) return;
    // The same pace again (tap-to-speed tells every airplane) changes nothing.
    if (slot->timeScale == (rate > 0.0f ? rate : 0.0f)) return;
    Wake(*slot);
    slot->timeScale = rate > 0.0f ? rate : 0.0f;
    TweenRun& run = RunOf(*slot);
    if (run.limit > 0.0f) run.rate = static_cast<float>(slot->timeScale / slot->duration);
}

float TweenEngine::TimeScale(TweenHandle handle) const {
    const TweenSlot* slot = state_->storage.Resolve(handle);
    return slot && !state_->storage.RunOf(*slot).Has(TweenRun::kNested) && !slot->endRequested ? slot->timeScale : 0.0f;
}

float TweenEngine::Duration(TweenHandle handle) const {
    const TweenSlot* slot = state_->storage.Resolve(handle);
    return slot ? static_cast<float>(slot->duration) : 0.0f;
}

void TweenEngine::Kill(TweenHandle handle, bool complete) {
    TweenSlot* slot = state_->storage.Resolve(handle);
    if (slot && !RunOf(*slot).Has(TweenRun::kNested)) End(*slot, complete);
}

bool TweenEngine::Targets(const TweenSlot& slot, const Lifeline* life) const {
    if (state_->storage.RunOf(slot).life == life || slot.link.get() == life) return true;
    for (const SequenceEntry& entry : slot.entries)
        if (Targets(state_->storage.At(entry.child), life)) return true;
    return false;
}

template <class Match>
int TweenEngine::KillMatching(Match&& match, bool complete) {
    int ended = 0;
    // By index: completing fires callbacks, which may add tweens at the back.
    const size_t count = state_->roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot* slot = state_->storage.Resolve(state_->HandleAt(i));
        if (!slot || RunOf(*slot).Has(TweenRun::kNested) || slot->endRequested || !match(*slot)) continue;
        End(*slot, complete);
        ++ended;
    }
    return ended;
}

int TweenEngine::KillTarget(const Lifeline* life, bool complete) {
    if (!life) return 0;
    return KillMatching([&](const TweenSlot& slot) { return Targets(slot, life); }, complete);
}

int TweenEngine::KillTarget(const Node& node, bool complete) {
    return KillTarget(node.Handle().Life().get(), complete);
}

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
    for (size_t i = 0; i < state_->roots.size(); ++i) {
        const TweenSlot* slot = state_->storage.Resolve(state_->HandleAt(i));
        if (slot && !state_->storage.RunOf(*slot).Has(TweenRun::kNested) && !slot->endRequested) ++count;
    }
    return count;
}

void TweenEngine::End(TweenSlot& root, bool complete) {
    if (root.endRequested) return;
    Wake(root);
    if (root.busy) {
        // Its own step is running (we are inside one of its callbacks): end it once that returns.
        root.endRequested = true;
        root.completeRequested = complete;
        return;
    }
    if (complete) Finish(root, Position(root));
    Free(root);
}

void TweenEngine::Free(TweenSlot& root) {
    for (const SequenceEntry& entry : root.entries) Free(state_->storage.At(entry.child));
    state_->storage.Release(root.index);
}

void TweenEngine::Finish(TweenSlot& root, double from) {
    const double d = root.duration;
    double end;
    if (root.loops < 0) {
        // An endless tween completes at the end of the pass it is in.
        const double q = from - root.delay;
        const double passes = d > 0.0 && q > 0.0 ? std::max(std::ceil((q - Tolerance(d)) / d), 1.0) : 1.0;
        end = root.delay + passes * d;
    } else {
        end = root.delay + d * static_cast<double>(std::max(root.loops, 1));
    }
    RunOf(root).limit = 0.0f;
    root.busy = true;
    root.endRequested = false;
    Advance(root, root, from, std::max(end, from), true);
    root.endRequested = true;  // whatever its callbacks ask, it ends now
    Invoke(root.onComplete);
    root.busy = false;
}

// ---------------------------------------------------------------- stepping

void TweenEngine::Step(float deltaTime, float unscaledDeltaTime) {
    State& state = *state_;
    std::vector<State::Root>& roots = state.roots;
    std::vector<State::Key>& keys = state.keys;
    TweenStorage& storage = state.storage;
    const float scaled = std::max(deltaTime, 0.0f);
    const float unscaled = std::max(unscaledDeltaTime, 0.0f);
    const uint64_t frame = ++frame_;
    const uint32_t frameBits = static_cast<uint32_t>(frame);
    const double scaledStep = scaled, unscaledStep = unscaled;
    state.steady = scaled == state.sleepDelta;
    if (!state.steady || frameBits == 0) {
        WakeAll();
        state.sleepDelta = scaled;
    }
    // Tweens made by callbacks during this pass are appended and start on the next step.
    const size_t count = roots.size();
    // Ended and nested tweens leave the list in this same pass: the ones still running move down
    // to `kept`, in order, and the place each leaves is cleared at once, so that a callback
    // walking the list meanwhile meets every tween once.
    size_t kept = 0;
    state.walking = true;
    state.count = count;
    // Nodes end only in the game's code, which a step inside a pass does not run.
    const uint64_t endedAtStart = state.endedNodes ? *state.endedNodes : 0;
    bool checkLives = state.foreignTargets || state.goneTargetMade || endedAtStart != state.livesRead;
    state.goneTargetMade = false;
    auto keep = [&](size_t i) {
        if (kept != i) {
            roots[kept] = roots[i];
            keys[kept] = keys[i];
            roots[i].generation = 0;
        }
        ++kept;
    };
    // Only a step that runs the game's code may add tweens, and so move the list.
    State::Root* list = roots.data();
    // The walk fetches nothing ahead: it streams through the list and the runs, and a frame's
    // targets are mostly made in order, so the machine's own prefetcher keeps ahead of it; fetches
    // by hand cost more than they saved (bench/tweens).
    for (size_t i = 0; i < count; ++i) {
        if (list[i].wake > frameBits) {
            keep(i);  // asleep: it keeps its place in the order
            continue;
        }
        TweenRun& run = *list[i].run;
        const uint8_t flags = run.flags;
        if (run.generation != list[i].generation || (flags & (TweenRun::kLive | TweenRun::kNested)) != TweenRun::kLive)
            continue;  // ended, or gone into a sequence
        const TweenKind kind = run.kind;
        const bool clock = kind == TweenKind::Clock;
        if (clock) CatchUp(run, frame - 1);  // a clock whose sleep ends here
        if (!StepInPass(kind, flags, keys[i].index, run, scaledStep, unscaledStep, checkLives)) {
            // Where the walk stands, for the game's code this step may run.
            const TweenHandle handle = state.HandleAt(i);
            state.kept = kept;
            state.index = i;
            walkedTo_ = keys[i].order;
            StepOne(handle, run, scaled, unscaled);
            list = roots.data();
            checkLives = checkLives || (state.endedNodes && *state.endedNodes != endedAtStart);
            if (!Current(run, handle.generation)) continue;
        }
        if (clock) list[i].wake = Sleep(run, storage.At(keys[i].index), scaled);
        keep(i);
    }
    state.walking = false;
    walkedTo_ = UINT64_MAX;
    state.livesRead = endedAtStart;
    state.paths.Flush();
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(kept), roots.begin() + static_cast<std::ptrdiff_t>(count));
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(kept), keys.begin() + static_cast<std::ptrdiff_t>(count));
}

// The short road, inline: a step inside a pass of a tween that runs none of the game's code
// (no setter, no OnUpdate) and has no link to check touches only its run and its target.
// False, having changed nothing, for every other step. `index` (its slot's) is read only by the
// kinds that read their slot, so a move never touches the list's keys. The target's lifeline is
// read only when `checkLives` says that a node may have ended since the lives were last read.
// `kind` and `flags` are the run's, as the walk read them.
inline bool TweenEngine::StepInPass(TweenKind kind, uint8_t flags, const uint32_t& index, TweenRun& run, double scaled,
                                    double unscaled, bool checkLives) {
    if ((flags & (TweenRun::kPlaying | TweenRun::kHasUpdate | TweenRun::kHasLink)) != TweenRun::kPlaying ||
        kind == TweenKind::Value || (checkLives && run.life && !run.life->alive))
        return false;
    const double progress = run.progress + ((flags & TweenRun::kRealTime) != 0 ? unscaled : scaled) * run.rate;
    if (!(progress < run.limit)) return false;
    run.progress = progress;
    const float fraction = static_cast<float>((flags & TweenRun::kBackward) != 0 ? 1.0 - progress : progress);
    if (kind == TweenKind::Move) {
        const float e = EaseInPass(run.ease, fraction);
        const glm::vec3 position = (1.0f - e) * run.from + e * run.to;
        if ((flags & TweenRun::kLocal) != 0) {
            run.node->SetLocalPosition(position);
        } else {
            run.node->SetPosition(position);
        }
    } else if (kind == TweenKind::Path) {
        state_->paths.Add(run, state_->storage.At(index), fraction);
    } else if (kind == TweenKind::Clock) {
        run.clock->fraction = EaseInPass(run.ease, fraction);
        run.clock->ticked = true;
    } else if (kind != TweenKind::Empty) {
        TweenValueWriter::WriteAlive(run, state_->storage.At(index), fraction);
    }
    return true;
}

void TweenEngine::StepOne(TweenHandle handle, TweenRun& run, float delta, float unscaledDelta) {
    TweenSlot& slot = state_->storage.At(handle.index);
    if (!TweenValueWriter::TargetAlive(run, slot)) {
        state_->paths.Flush();  // dropping its callbacks runs destructors of whatever they hold
        Free(slot);             // quietly: a tween of something gone just stops
        return;
    }
    if (!run.Has(TweenRun::kPlaying)) return;
    if (run.Has(TweenRun::kRealTime)) delta = unscaledDelta;
    // Inside its pass still, with a setter or OnUpdate: the game's code, which may kill tweens
    // (this one too) or take away what a gathered path writes to.
    const double progress = run.progress + static_cast<double>(delta) * run.rate;
    if (progress < run.limit) {
        run.progress = progress;
        const float fraction = static_cast<float>(run.Has(TweenRun::kBackward) ? 1.0 - progress : progress);
        state_->paths.Flush();
        slot.busy = true;
        TweenValueWriter::WriteLive(run, slot, fraction);
        if (run.Has(TweenRun::kHasUpdate)) Invoke(slot.onUpdate);
        slot.busy = false;
        if (slot.endRequested) Settle(slot, Position(slot), false);
        return;
    }
    state_->paths.Flush();
    StepRoot(slot, run, delta);
}

void TweenEngine::StepRoot(TweenSlot& root, TweenRun& run, float delta) {
    const double from = Position(root);
    const double to = from + static_cast<double>(delta) * root.timeScale;
    run.limit = 0.0f;  // the position lives in `elapsed` again
    root.elapsed = to;
    root.busy = true;
    const bool ended = Advance(root, root, from, to, false);
    root.busy = false;
    if (root.endRequested || ended) {
        Settle(root, from, ended);
    } else {
        FindPass(root, run);
    }
}

// After a step whose callbacks asked for the end, or that reached it.
void TweenEngine::Settle(TweenSlot& root, double from, bool ended) {
    if (root.endRequested) {
        root.endRequested = false;
        if (root.completeRequested && !ended) Finish(root, from);
    }
    Free(root);
}

// Opens the short road for a top-level leaf tween that stands inside a pass.
void TweenEngine::FindPass(TweenSlot& root, TweenRun& run) {
    run.limit = 0.0f;
    const double d = root.duration;
    const double q = root.elapsed - root.delay;
    if (run.kind == TweenKind::Sequence || !root.started || d <= 0.0 || q < 0.0) return;
    const int64_t pass = std::max<int64_t>(PassAt(q, d), 0);
    if (root.loops >= 0 && pass >= std::max<int64_t>(root.loops, 1)) return;
    root.passBegin = root.delay + static_cast<double>(pass) * d;
    run.progress = (root.elapsed - root.passBegin) / d;
    run.rate = static_cast<float>(root.timeScale / d);
    run.Set(TweenRun::kBackward, root.loopType == LoopType::Yoyo && (pass & 1) != 0);
    // Below the pass's end by the tolerance of Advance, rounded down, so the short road never
    // walks past a point where the long one would have ended the pass.
    const double limit = 1.0 - Tolerance(d) / d;
    float rounded = static_cast<float>(limit);
    if (static_cast<double>(rounded) > limit) rounded = std::nextafter(rounded, 0.0f);
    run.limit = std::max(rounded, 0.0f);
}

// Moves a tween from one position of its timeline (its delay, then its passes) to another and
// writes the values there; positions before the delay's end mean "not started". Going forwards
// it fires the tween's callbacks and returns true when its last pass has just ended (or had
// ended before). `root` is the top-level tween, checked after every callback in case one of
// them has asked for it to end.
bool TweenEngine::Advance(TweenSlot& slot, TweenSlot& root, double from, double to, bool quiet) {
    const TweenRun& run = RunOf(slot);
    const double d = slot.duration;
    const double tolerance = Tolerance(d);
    const bool endless = slot.loops < 0 && !run.Has(TweenRun::kNested);
    const int64_t passes = endless ? std::numeric_limits<int64_t>::max() : std::max<int64_t>(slot.loops, 1);
    const double total = endless ? std::numeric_limits<double>::infinity() : d * static_cast<double>(passes);
    double qa = from - slot.delay;
    double qb = to - slot.delay;
    if (qb < qa) {
        Retreat(slot, root, qa, qb);
        return false;
    }
    if (!slot.started) qa = std::min(qa, -1.0);
    if (qb < -tolerance) return false;
    if (qa >= total - tolerance) return true;
    if (!slot.started) {
        slot.started = true;
        TweenValueWriter::CaptureStart(RunOf(slot), slot);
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
    const bool reachesEnd = qb >= total - tolerance;
    const int64_t firstPass = std::max<int64_t>(PassAt(qa, d), -1);
    const double firstPos = qa - static_cast<double>(firstPass) * d;
    const int64_t lastPass = reachesEnd ? passes - 1 : std::min(PassAt(qb, d), passes - 1);
    const double lastPos = reachesEnd ? d : std::min(qb - static_cast<double>(lastPass) * d, d);
    int64_t pass = std::max<int64_t>(firstPass, 0);
    if (lastPass - pass > kMaxPassesPerStep) pass = lastPass - 1;
    for (; pass <= lastPass; ++pass) {
        double passFrom = -1.0;  // the pass has only just begun
        if (pass == firstPass) {
            if (firstPos >= d - tolerance) continue;  // that pass had ended already
            passFrom = firstPos;
        }
        double passTo = pass == lastPass ? lastPos : d;
        if (passTo >= d - tolerance) passTo = d;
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
        if (slot.loopType == LoopType::Restart && run.kind == TweenKind::Sequence) Rewind(slot);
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
    TweenRun& run = RunOf(slot);
    if (run.kind == TweenKind::Sequence) {
        Walk(slot, root, from, to, quiet);
    } else {
        TweenValueWriter::Write(run, slot, d > 0.0 ? static_cast<float>(to / d) : 1.0f);
    }
}

// Moves every child of a sequence that the stretch from..to touches, in timeline order (reverse
// order going backwards), so the one that starts later writes last.
void TweenEngine::Walk(TweenSlot& sequence, TweenSlot& root, double from, double to, bool quiet) {
    const std::vector<SequenceEntry>& entries = sequence.entries;
    if (to >= from) {
        for (const SequenceEntry& entry : entries) {
            if (to - entry.start < -kTolerance) break;
            Advance(state_->storage.At(entry.child), root, from - entry.start, to - entry.start, quiet);
            if (root.endRequested) return;
        }
    } else {
        for (size_t i = entries.size(); i-- > 0;) {
            const SequenceEntry& entry = entries[i];
            if (from - entry.start <= 0.0) continue;
            Advance(state_->storage.At(entry.child), root, from - entry.start, to - entry.start, quiet);
            if (root.endRequested) return;
        }
    }
}

// Puts every child that has begun back on its start values, latest first, for a restarting pass.
void TweenEngine::Rewind(TweenSlot& sequence) {
    for (size_t i = sequence.entries.size(); i-- > 0;) {
        TweenSlot& child = state_->storage.At(sequence.entries[i].child);
        TweenRun& run = RunOf(child);
        if (run.kind == TweenKind::Sequence) {
            Rewind(child);
        } else if (child.started) {
            TweenValueWriter::Write(run, child, 0.0f);
        }
    }
}

}  // namespace Platform
