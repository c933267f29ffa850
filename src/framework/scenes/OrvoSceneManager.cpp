/*
 * Loads scenes in the background through routines, either directly or by way of a loading scene.
 * Both public loads pass BeginLoad first, which records the request and raises the start event;
 * the work then runs on the OrvoCoroutine host, reports progress frame by frame and ends in
 * Completed. The direct load can wait for a cover to fade in before it starts. The other one
 * brings up the loading scene, holds the target back while the caller's steps run, and only then
 * lets it activate.
 */
#include "framework/scenes/OrvoSceneManager.h"

#include <memory>
#include <string>

#include "framework/events/OrvoCoroutine.h"
#include "framework/logging/LogManager.h"
#include "framework/scenes/TransitionCanvas.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace Helpers::OrvoScenes {

using Helpers::Logging::LogManager;
using Helpers::OrvoEvents::OrvoCoroutine;

namespace {

// Loads stop short of 0.9 until they may activate; past it only the activation is left.
constexpr float kLoadedProgress = 0.9f;

// GCC 12 destroys temporaries of a `co_await` expression twice when they own something (a
// lambda's captures, a braced WaitUntil), so every wait here is made first and awaited by name.
Platform::WaitUntil Until(std::function<bool()> condition) { return Platform::WaitUntil{std::move(condition)}; }

}  // namespace

OrvoSceneManager::OrvoSceneManager(Platform::Engine& engine) : _engine(engine) {}

bool OrvoSceneManager::BeginLoad(OrvoScene scene) {
    const std::string name(OrvoSceneName(scene));
    LogManager::Info("Loading Scene => " + (name.empty() ? std::to_string(static_cast<int32_t>(scene)) : name));
    // Set ahead of the checks, so a request for None clears it and one for an unregistered scene
    // is still recorded.
    ActiveScene = scene;
    if (scene == OrvoScene::None) return false;
    if (name.empty() || !_engine.scenes().IsRegistered(name)) {
        LogManager::Error("There is no scene \"" + name + "\" to load");
        return false;
    }
    OnSceneLoadStarted.SafeInvoke(scene);
    return true;
}

void OrvoSceneManager::LoadScene(OrvoScene scene, TransitionCanvas* canvas) {
    if (!BeginLoad(scene)) return;
    if (!canvas) {
        StartLoad(scene, nullptr);
        return;
    }
    // The load starts only when Show calls back, and the cover is hidden later still, so a handle
    // travels along instead of the raw pointer and is asked again before Hide.
    Platform::Ref<TransitionCanvas> cover = canvas->HandleAs<TransitionCanvas>();
    canvas->Show([this, scene, cover] { StartLoad(scene, cover); });
}

void OrvoSceneManager::StartLoad(OrvoScene scene, Platform::Ref<TransitionCanvas> canvas) {
    OrvoCoroutine::Instance(_engine).Coroutine(LoadRoutine(scene, std::move(canvas)));
}

void OrvoSceneManager::Completed(OrvoScene scene) {
    // Listeners run before the scene joins the list, so SceneList() does not hold it yet during
    // the event.
    OnSceneLoadCompleted.SafeInvoke(scene);
    _sceneList.push_back(scene);
}

Platform::Routine OrvoSceneManager::LoadRoutine(OrvoScene scene, Platform::Ref<TransitionCanvas> canvas) {
    const std::shared_ptr<Platform::SceneLoad> load =
        _engine.scenes().LoadAsync(std::string(OrvoSceneName(scene)), Platform::LoadSceneMode::Single);
    while (load->progress < kLoadedProgress) {
        // Scaled by 50, so this loop reports less than 45: a progress of 0.6 is told as 30.
        OnProgressChangedCallback.SafeInvoke(load->progress * 50.0f);
        co_await Platform::NextFrame{};
    }
    // What is left is activation, which takes no telling: show a number short of done.
    OnProgressChangedCallback.SafeInvoke(static_cast<float>(_engine.random().Range(90, 100)));
    const Platform::WaitUntil loaded = Until([load] { return load->isDone; });
    co_await loaded;

    load->allowSceneActivation = true;
    Completed(scene);
    if (auto* cover = canvas.Get()) cover->Hide();
}

void OrvoSceneManager::LoadSceneWithLoadingView(OrvoScene scene, std::vector<SceneRequireMethod> steps) {
    if (!BeginLoad(scene)) return;
    if (!_engine.scenes().IsRegistered(kLoadingSceneName)) {
        LogManager::Error(std::string("There is no loading scene \"") + kLoadingSceneName + "\"");
        return;
    }
    OrvoCoroutine::Instance(_engine).Coroutine(LoadWithViewRoutine(scene, std::move(steps)));
}

Platform::Routine OrvoSceneManager::LoadWithViewRoutine(OrvoScene scene, std::vector<SceneRequireMethod> steps) {
    const auto loading = _engine.scenes().LoadAsync(kLoadingSceneName, Platform::LoadSceneMode::Single);
    const Platform::WaitUntil shown = Until([loading] { return loading->isDone; });
    co_await shown;

    // Requested only after the loading scene is up. Both use Single mode, so the target takes the
    // loading scene's place.
    const auto load = _engine.scenes().LoadAsync(std::string(OrvoSceneName(scene)), Platform::LoadSceneMode::Single);
    // Held back so that the loading scene stays up until the last step has ended.
    load->allowSceneActivation = false;
    LogManager::Info("Loading Scene Loaded");

    const bool hasSteps = !steps.empty();
    while (load->progress < kLoadedProgress) {
        // With steps, the load itself fills only the first half of the bar (0.6 is told as 30) and
        // the steps continue from 50; without them it has the whole bar (0.6 is told as 60).
        OnProgressChangedCallback.SafeInvoke(load->progress * (hasSteps ? 50.0f : 100.0f));
        co_await Platform::NextFrame{};
    }

    if (hasSteps) {
        // Steps of 30 and 20 report 50, 80, 80 and 100. The shares are added as given, without a
        // clamp, so they must sum to 50 for the bar to end at 100.
        float progress = 50.0f;
        for (SceneRequireMethod& step : steps) {
            OnProgressChangedCallback.SafeInvoke(progress);
            // A step without a callback is done at once and still adds its share. Otherwise its
            // routine has to stop running before the loop moves on, so the steps never overlap.
            if (step.Callback) {
                auto& host = OrvoCoroutine::Instance(_engine);
                const Platform::RoutineHandle running = host.Coroutine(step.Callback());
                const Platform::WaitUntil ended =
                    Until([this, running] { return !_engine.routines().IsRunning(running); });
                co_await ended;
            }
            step.IsDone = true;
            progress += static_cast<float>(step.PercentageValue);
            OnProgressChangedCallback.SafeInvoke(progress);
        }
    }

    // The scene counts as loaded once it has taken over, not while it is still on its way.
    load->allowSceneActivation = true;
    const Platform::WaitUntil activated = Until([load] { return load->isDone; });
    co_await activated;
    Completed(scene);
}

}  // namespace Helpers::OrvoScenes
