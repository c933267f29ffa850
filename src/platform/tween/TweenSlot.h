#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSettings.h"

namespace Platform {

class Node;

// What a tween writes. `Value` goes through a setter; `Empty` writes nothing (delayed calls,
// sequence callbacks); `Sequence` drives its children.
enum class TweenKind : uint8_t { Empty, Move, MoveAxis, Scale, PunchScale, Rotate, Value, Path, Sequence };

// One child of a sequence: where it starts on the sequence's timeline and how long it runs
// (its delay and all its loops).
struct SequenceEntry {
    uint32_t child = 0;
    double start = 0.0;
    double span = 0.0;
};

// One tween as plain data. The fields read on every step come first. Internal to the tween
// engine; the game goes through TweenEngine and the builders.
struct TweenSlot {
    // --- read every step
    uint32_t generation = 1;
    uint32_t index = 0;
    TweenKind kind = TweenKind::Empty;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    Space space = Space::World;
    Axis axis = Axis::X;
    PathOrientation orientation = PathOrientation::None;
    bool live = false;       // created and not ended
    bool playing = true;     // false while paused
    bool realTime = false;   // steps with unscaled time
    bool started = false;    // start values captured
    bool nested = false;     // a child of a sequence, driven by it
    bool busy = false;       // its step (and so maybe one of its callbacks) is running
    bool endRequested = false;
    bool completeRequested = false;
    bool facingLeft = false;
    int32_t loops = 1;       // -1: endless
    int32_t vibrato = 0;
    float elasticity = 1.0f;
    float timeScale = 1.0f;
    double duration = 0.0;   // one pass, without the delay
    double delay = 0.0;
    double elapsed = 0.0;    // a top-level tween's position on its timeline (delay included)
    Node* node = nullptr;
    Lifeline* life = nullptr;  // the target's lifeline, if the tween has a target
    glm::vec4 from{0.0f};      // quaternions as (x, y, z, w)
    glm::vec4 to{0.0f};

    // --- read at creation, at ends and by callbacks
    std::shared_ptr<Lifeline> lifeOwner;  // keeps `life` readable after the target is gone
    std::shared_ptr<Lifeline> link;       // a second life the tween ends with
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;
    CatmullRomPath path;
    std::vector<SequenceEntry> entries;  // sorted by start
    double lastStart = 0.0;              // where `Join` puts the next child
    TweenHandle parent;                  // the sequence holding a nested tween
};

}  // namespace Platform
