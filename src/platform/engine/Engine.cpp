/*
 * Runs frames: Step moves the clock first, so every later phase of the frame reads the same times,
 * then calls the phases in order.
 */
#include "platform/engine/Engine.h"

#include "platform/scenes/SceneManager.h"

namespace Platform {

// `options_` is declared before `random_`, so it is already filled when the seed is read.
Engine::Engine(Backend& backend, EngineOptions options)
    : SceneTree(*this), backend_(backend), options_(std::move(options)), random_(options_.seed) {
    sceneManager_ = std::make_unique<SceneManager>(*this);
    // The first frame's unscaled delta counts from here: 3.0 now and 3.5 at the first Step give
    // 0.5.
    lastRealTime_ = backend_.RealTimeSinceStartup();
    time_.unscaledTime = lastRealTime_;
}

Engine::~Engine() {
    application_.quitting.Emit();
    TearDownAllScenes();
}

void Engine::Step() {
    const double delta = backend_.NextFrameDelta(*this);
    const double now = backend_.RealTimeSinceStartup();
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(now - lastRealTime_);
    time_.deltaTime = static_cast<float>(delta * time_.timeScale);
    time_.time += delta * time_.timeScale;
    time_.unscaledTime = now;
    lastRealTime_ = now;

    backend_.PollEvents(*this);
    sceneManager_->ProcessFrame();
    RunStarts();
    RunUpdates();
    routines_.ResumeFrame();
    tweens_.Step(time_.deltaTime, time_.unscaledDeltaTime);
    RunLateUpdates();
    backend_.Render(*this);
    routines_.ResumeEndOfFrame();
    FlushDestroyed();
}

// A quit requested during a frame takes effect once that frame has finished.
void Engine::Run() {
    while (!quitRequested_) Step();
}

}  // namespace Platform
