#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/tween/Ease.h"

namespace Platform {

class Node;
struct Lifeline;
struct TweenClock;

// What a tween writes. `Value` goes through a setter; `Empty` writes nothing (delayed calls,
// sequence callbacks); `Clock` writes its eased fraction to a TweenClock; `Sequence` drives its
// children.
enum class TweenKind : uint8_t { Empty, Move, MoveAxis, Scale, PunchScale, Rotate, Value, Path, Clock, Sequence };

// The part of a tween that a step inside a pass reads: one cache line, kept in a dense array
// apart from the rest (TweenSlot), so that stepping thousands of tweens streams through memory.
// Internal to the tween engine.
struct alignas(64) TweenRun {
    static constexpr uint8_t kLive = 1;       // created and not ended
    static constexpr uint8_t kPlaying = 2;    // not paused
    static constexpr uint8_t kNested = 4;     // a child of a sequence, driven by it
    static constexpr uint8_t kRealTime = 8;   // steps with unscaled time
    static constexpr uint8_t kBackward = 16;  // the current pass runs backwards (yoyo)
    static constexpr uint8_t kHasUpdate = 32;
    static constexpr uint8_t kLocal = 64;          // works on the local transform
    static constexpr uint8_t kHasLink = 128;       // ends with a second lifeline too
    static constexpr uint8_t kFacingSideView = 1;  // `detail` of a path that turns its node
    static constexpr uint8_t kFacingLeft = 2;      // ... and faces left for now

    union {
        Node* node = nullptr;  // the node tweens' target
        TweenClock* clock;     // a Clock's
    };
    Lifeline* life = nullptr;  // the target's lifeline, if the tween has a target
    // The short road: a top-level leaf tween inside a pass moves `progress` (the fraction of the
    // pass) by `rate` per second while it stays below `limit`; a limit of 0 sends every step the
    // long way (TweenEngine::Advance).
    double progress = 0.0;
    float rate = 0.0f;
    float limit = 0.0f;
    uint32_t generation = 1;
    TweenKind kind = TweenKind::Empty;
    Ease ease = Ease::OutQuad;
    // Kind-specific: MoveAxis, the axis (0 x, 1 y, 2 z); Path, the facing (kFacing* below).
    uint8_t detail = 0;
    uint8_t flags = kPlaying;
    // Values of the node tweens (Move, MoveAxis in x, Scale; PunchScale: rest scale and punch).
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

    bool Has(uint8_t flag) const { return (flags & flag) != 0; }
    void Set(uint8_t flag, bool on) {
        flags = on ? static_cast<uint8_t>(flags | flag) : static_cast<uint8_t>(flags & ~flag);
    }
};
static_assert(sizeof(TweenRun) == 64, "a run is one cache line");

}  // namespace Platform
