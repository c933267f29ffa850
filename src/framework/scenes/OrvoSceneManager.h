#pragma once

#include <deque>
#include <vector>

#include "framework/events/OrvoEvent.h"
#include "framework/scenes/OrvoScene.h"
#include "framework/scenes/SceneRequireMethod.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Engine;
}

namespace Helpers::OrvoScenes {

class TransitionCanvas;

// The framework's scene loader: loads one of the game's scenes in the background, optionally behind
// the transition cover or through the loading screen, and tells progress and completion through its
// events. One per run, kept with the services that live for the whole run; its loads run on the
// routine host, so they outlive the scene that asked for them.
class OrvoSceneManager {
public:
    // The scene shown while a load through the loading screen runs.
    static constexpr const char* kLoadingSceneName = "Loading";

    explicit OrvoSceneManager(Platform::Engine& engine);
    OrvoSceneManager(const OrvoSceneManager&) = delete;
    OrvoSceneManager& operator=(const OrvoSceneManager&) = delete;

    // The scene most recently asked for.
    OrvoScene ActiveScene = OrvoScene::None;
    Helpers::OrvoEvents::OrvoEvent<OrvoScene> OnSceneLoadStarted;
    Helpers::OrvoEvents::OrvoEvent<OrvoScene> OnSceneLoadCompleted;
    // The load's progress, 0 to 100.
    Helpers::OrvoEvents::OrvoEvent<float> OnProgressChangedCallback;

    // Loads the scene in place of every loaded one, behind the cover when one is given. `None` only
    // forgets the active scene.
    void LoadScene(OrvoScene scene, TransitionCanvas* canvas = nullptr);
    // Loads the scene through the loading screen, running `steps` in order before it takes over.
    void LoadSceneWithLoadingView(OrvoScene scene, std::vector<SceneRequireMethod> steps = {});

    // The scenes loaded so far, oldest first.
    const std::deque<OrvoScene>& SceneList() const { return _sceneList; }

private:
    // The log line, the active scene and the start event; false when there is nothing to load.
    bool BeginLoad(OrvoScene scene);
    void StartLoad(OrvoScene scene, Platform::Ref<TransitionCanvas> canvas);
    void Completed(OrvoScene scene);
    Platform::Routine LoadRoutine(OrvoScene scene, Platform::Ref<TransitionCanvas> canvas);
    Platform::Routine LoadWithViewRoutine(OrvoScene scene, std::vector<SceneRequireMethod> steps);

    Platform::Engine& _engine;
    std::deque<OrvoScene> _sceneList;
};

}  // namespace Helpers::OrvoScenes
