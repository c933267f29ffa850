/*
 * Steps the engine by a fixed time, hands it one queued touch list per poll and leaves rendering
 * to a callback.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/engine/Engine.h"

namespace Platform {

double HeadlessBackend::NextFrameDelta(const Engine&) {
    if (realTimeFollowsFrames_) realTime_ += kFrameSeconds;
    return kFrameSeconds;
}

void HeadlessBackend::PollEvents(Engine& engine) {
    if (queuedTouches_.empty()) {
        // Without this, the last scripted frame's fingers would stay down.
        engine.input().SetTouches({});
        return;
    }
    engine.input().SetTouches(std::move(queuedTouches_.front()));
    queuedTouches_.pop_front();
}

void HeadlessBackend::Render(Engine& engine) {
    if (onRender) onRender(engine);
}

}  // namespace Platform
