#pragma once

#include <SDL.h>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "frontend/sdl/MouseState.h"
#include "frontend/sdl/SdlDrawListRenderer.h"
#include "frontend/sdl/SdlLibraries.h"
#include "frontend/sdl/SdlOffscreenTarget.h"
#include "frontend/sdl/TouchTracker.h"
#include "platform/engine/Backend.h"
#include "platform/input/MouseTouch.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneDrawer.h"

namespace Platform {
class TextInput;
}

namespace Frontend::Sdl {

struct SdlBackendOptions {
    // Draw into memory instead of a window: no display needed, no events but quit signals.
    bool offscreen = false;
    std::string title = "Flyways";
    // The reference screen: the game's screen is this, widened or lengthened to the window's shape
    // (so the map fills any window and the HUD keeps this area at its centre).
    glm::ivec2 canvasSize{1080, 1920};
    // The window's starting size in screen points. A zero height chooses most of the display's
    // height; a zero width follows the canvas's shape. Offscreen, the picture's size in pixels
    // (the canvas's when either is zero).
    glm::ivec2 windowSize{0, 0};
    bool vsync = true;
    // Draw the window with SDL's software renderer instead of the GPU (machines whose GL driver
    // misbehaves; tests that must not load one).
    bool softwareRendering = false;
    // Exactly 1/60 s per frame and a clock that follows the frames, as fast as the machine goes
    // (screenshots after a given game time, tests). Otherwise the real clock at the target frame rate.
    bool fixedTimestep = false;
    std::filesystem::path assetsFolder = FLYWAYS_ASSETS_DIR;
};

// The game in an SDL2 window: a real clock, SDL's events as the frame's input and application
// events, and the scene tree drawn with SDL_Renderer.
//   - touches: finger events become the frame's touches (screen pixels of the canvas, origin bottom
//     left), and so does the primary mouse button, as one more finger (id 0 when no finger holds
//     it), so that a mouse drags and taps the map as a finger does; the button, the pointer and the
//     wheel also go to `Input::SetMouse`. Mouse events the system makes up from touches are left
//     out: the touches already carry them;
//   - Escape and a phone's back button become the frame's back request; one that nothing in the
//     game took (no popup open) closes the game on the next frame, as the close button does;
//   - focus gained and lost become `focusChanged`, the system's low-memory warning `lowMemory`;
//     closing the window loses the focus first (the game saves then) and asks the engine to quit;
//   - while the window is minimised or hidden, frames wait in the event queue instead of spinning;
//   - a frame's game time is the real time since the last one, at most `kMaxFrameDelta`.
class SdlBackend : public Platform::Backend {
public:
    // A stall (a dragged window, a debugger, a minimised window) counts as one slow frame, not a jump.
    static constexpr double kMaxFrameDelta = 0.1;

    static std::unique_ptr<SdlBackend> Create(SdlBackendOptions options, std::string& error);
    ~SdlBackend() override;

    double NextFrameDelta(const Platform::Engine& engine) override;
    double RealTimeSinceStartup() override;
    void PollEvents(Platform::Engine& engine) override;
    void Render(Platform::Engine& engine) override;

    // Writes the last frame drawn, at canvas size, as a PNG.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Writes the next frame as the window shows it (output pixels, letterbox included) as a PNG;
    // the outcome is `LastCaptureError()` after that frame (empty when it worked).
    void CaptureNextFrame(std::filesystem::path file) { captureFile_ = std::move(file); }
    const std::optional<std::string>& LastCaptureError() const { return captureError_; }

    const Platform::DrawList& LastFrame() const { return list_; }
    const SdlDrawListRenderer* Drawer() const { return drawer_.get(); }
    double LastRenderSeconds() const { return lastRenderSeconds_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The memory picture in offscreen mode, else null.
    const SdlOffscreenTarget* Offscreen() const { return offscreen_.get(); }
    const SdlBackendOptions& Options() const { return options_; }
    // The game's screen in canvas pixels now.
    glm::ivec2 Screen() const { return screen_; }
    // The screen for a window of `output` pixels: `reference` fits inside it, and it has the window's shape.
    static glm::ivec2 ScreenFor(glm::ivec2 reference, glm::ivec2 output);

private:
    explicit SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {}
    [[nodiscard]] bool Open(std::string& error);
    void Handle(Platform::Engine& engine, const SDL_Event& event);
    void HandleWindowEvent(Platform::Engine& engine, const SDL_WindowEvent& event);
    void SetFocus(Platform::Engine& engine, bool focused);
    void Close(Platform::Engine& engine);
    std::vector<Platform::Touch> TakeTouches();
    void UpdateScreen(Platform::Engine& engine);
    void FollowTextInput(Platform::Engine& engine);
    Platform::TextInput* FocusedTextInput(Platform::Engine& engine) const;
    glm::vec2 FingerPosition(float x, float y) const;
    void Capture();
    void PaceFrame(const Platform::Engine& engine);
    double Now() const;
    // The picture the renderer draws into, when it is one in memory; null for a GPU's.
    SDL_Surface* OutputSurface() const;

    SdlBackendOptions options_;
    glm::ivec2 screen_{1080, 1920};
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // the window's, or the offscreen target's
    bool softwareWindow_ = false;       // the window's renderer is SDL's software one, onto its surface
    std::unique_ptr<SdlOffscreenTarget> offscreen_;
    std::unique_ptr<SdlDrawListRenderer> drawer_;
    Platform::SceneDrawer sceneDrawer_;
    Platform::DrawList list_;

    TouchTracker touches_;
    MouseState mouse_;
    Platform::MouseTouch mouseTouch_;
    bool backPressed_ = false;
    std::optional<bool> focused_;
    bool minimised_ = false;
    bool textInputOn_ = false;
    float canvasDpi_ = 440.0f;
    bool paceFrames_ = true;

    Uint64 clockStart_ = 0;
    double clockFrequency_ = 1.0;
    double lastFrameStart_ = -1.0;
    double frameDue_ = 0.0;
    int64_t fixedFrames_ = 0;
    double lastRenderSeconds_ = 0.0;

    std::optional<std::filesystem::path> captureFile_;
    std::optional<std::string> captureError_;
};

}  // namespace Frontend::Sdl
