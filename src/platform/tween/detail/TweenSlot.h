#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSettings.h"
#include "platform/tween/detail/TweenRun.h"

namespace Platform {

// One child of a sequence: where it starts on the sequence's timeline and how long it runs
// (its delay and all its loops).
struct SequenceEntry {
    uint32_t child = 0;
    double start = 0.0;
    double span = 0.0;
};

// The rest of a tween, beside its TweenRun: read at creation, at the ends of passes, by
// sequences and by callbacks. Internal to the tween engine; the game goes through TweenEngine
// and the builders.
struct TweenSlot {
    CatmullRomPath path;  // first: a path's step reads its first two cache lines
    uint32_t index = 0;
    LoopType loopType = LoopType::Restart;
    bool started = false;  // start values captured
    bool busy = false;     // its step (and so maybe one of its callbacks) is running
    bool endRequested = false;
    bool completeRequested = false;
    int32_t loops = 1;  // -1: endless
    int32_t vibrato = 0;
    float elasticity = 1.0f;
    float timeScale = 1.0f;
    double duration = 0.0;  // one pass, without the delay
    double delay = 0.0;
    // A top-level tween's position on its timeline (delay included). While its run takes the
    // short road, the position is `passBegin` + the run's progress × `duration` instead.
    double elapsed = 0.0;
    double passBegin = 0.0;
    glm::vec4 from{0.0f};  // Value and Rotate (quaternions as x, y, z, w)
    glm::vec4 to{0.0f};
    std::shared_ptr<Lifeline> lifeOwner;  // keeps the run's `life` readable after the target is gone
    std::shared_ptr<Lifeline> link;       // a second life the tween ends with
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;
    std::vector<SequenceEntry> entries;  // sorted by start
    double lastStart = 0.0;              // where `Join` puts the next child
    TweenHandle parent;                  // the sequence holding a nested tween
};

}  // namespace Platform
