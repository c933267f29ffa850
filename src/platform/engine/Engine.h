#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/EnabledComponents.h"
#include "platform/core/SceneTree.h"
#include "platform/core/Signal.h"
#include "platform/device/Device.h"
#include "platform/engine/Backend.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenEngine.h"

namespace Platform {

class Camera;
class Canvas;
class SceneManager;
class VirtualCamera;

struct EngineOptions {
    std::filesystem::path dataFolder;  // empty: the platform's default
    std::filesystem::path assetsFolder = FLYWAYS_ASSETS_DIR;
    uint64_t seed = 0;
    // The device identifier of a new data folder comes from the seeded source, so a scripted run
    // replays byte for byte; otherwise from the system's entropy, so that installs differ.
    bool seededIdentity = false;
};

// The application events of the platform.
struct ApplicationEvents {
    Signal<bool> focusChanged;  // true when focus is gained
    Signal<> lowMemory;
    Signal<> quitting;  // once, before the scenes are torn down
};

// The engine: the scene tree with the services, running frames in one fixed order:
//   input -> Start (new components) -> Update -> routines -> tweens -> LateUpdate -> render
//   -> end-of-frame routines -> destruction of what was destroyed during the frame.
class Engine : public SceneTree {
public:
    Engine(Backend& backend, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame.
    void Step();
    // Runs frames until a quit is requested.
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }

    Backend& backend() { return backend_; }
    const EngineOptions& options() const { return options_; }
    ApplicationEvents& application() { return application_; }
    TweenEngine& tweens() { return tweens_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Storage& storage() { return storage_; }
    Device& device() { return device_; }
    SceneManager& scenes() { return *sceneManager_; }
    // Kept by the components of these kinds, for the searches made every frame.
    EnabledComponents<Camera>& cameras() { return cameras_; }
    const EnabledComponents<Camera>& cameras() const { return cameras_; }
    EnabledComponents<VirtualCamera>& virtualCameras() { return virtualCameras_; }
    EnabledComponents<Canvas>& canvases() { return canvases_; }
    const EnabledComponents<Canvas>& canvases() const { return canvases_; }

private:
    Backend& backend_;
    EngineOptions options_;
    ApplicationEvents application_;
    TweenEngine tweens_;
    Input input_;
    Random random_;
    Resources resources_{*this};
    Storage storage_{options_.dataFolder};
    Device device_{*this};
    EnabledComponents<Camera> cameras_;
    EnabledComponents<VirtualCamera> virtualCameras_;
    EnabledComponents<Canvas> canvases_;
    std::unique_ptr<SceneManager> sceneManager_;

    bool quitRequested_ = false;
    double lastRealTime_ = 0.0;
};

}  // namespace Platform
