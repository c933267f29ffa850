#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/input/Touch.h"

namespace Platform {

// The back end for tests, the scripted runner and simulations: exactly 1/60 s of game time per
// frame, a real-time clock that follows game time unless a test moves it, touches queued by
// script, nothing drawn.
class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    double NextFrameDelta(const Engine& engine) override;
    double RealTimeSinceStartup() override { return realTime_; }
    void PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;

    // Queues the touches of one future frame (each call is one frame, in order).
    void QueueFrameTouches(std::vector<Touch> touches) { queuedTouches_.push_back(std::move(touches)); }
    // Moves the real-time clock by extra seconds beyond what frames advance (e.g. a paused app).
    void AdvanceRealTime(double seconds) { realTime_ += seconds; }
    // Lets frames stop moving the real-time clock, for tests that set it by hand.
    void SetRealTimeFollowsFrames(bool follows) { realTimeFollowsFrames_ = follows; }
    void SetRealTime(double seconds) { realTime_ = seconds; }
    // Called after each frame is "drawn"; the screenshot tool and tests hook in here.
    std::function<void(Engine&)> onRender;

private:
    std::deque<std::vector<Touch>> queuedTouches_;
    double realTime_ = 0.0;
    bool realTimeFollowsFrames_ = true;
};

}  // namespace Platform
