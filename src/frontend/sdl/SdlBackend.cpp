#include "frontend/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

#include "frontend/sdl/SdlPngFile.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextInput.h"

namespace Frontend::Sdl {

namespace {

// Desktop screens that do not say their density are taken as this many dots per inch.
constexpr float kDefaultDesktopDpi = 96.0f;

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(SdlBackendOptions options, std::string& error) {
    if (options.canvasSize.x <= 0 || options.canvasSize.y <= 0) {
        error = "the canvas needs a size";
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(std::move(options)));
    if (!backend->Open(error)) return nullptr;
    return backend;
}

bool SdlBackend::Open(std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_APP_NAME, options_.title.c_str());
    // Events alone still turn Ctrl-C and SIGTERM into a quit, so an offscreen run ends cleanly too.
    libraries_ = SdlLibraries::Start(options_.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS, error);
    if (!libraries_) return false;

    if (options_.offscreen) {
        // A window size draws the canvas scaled into a picture of that size, as a window would.
        const glm::ivec2 size =
            options_.windowSize.x > 0 && options_.windowSize.y > 0 ? options_.windowSize : options_.canvasSize;
        offscreen_ = SdlOffscreenTarget::Create(size.x, size.y, error);
        if (!offscreen_) return false;
        renderer_ = offscreen_->Renderer();
    } else {
        int height = options_.windowSize.y;
        if (height <= 0) {
            SDL_Rect usable{0, 0, 540, 960};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 1000};
            height = std::max(240, static_cast<int>(usable.h * 0.9));
        }
        const int width =
            options_.windowSize.x > 0
                ? options_.windowSize.x
                : std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * options_.canvasSize.x /
                                                           options_.canvasSize.y)));
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (!options_.softwareRendering) {
            // Smooth edges where the GL renderer can have them; without, plain is fine.
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
            window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags | SDL_WINDOW_OPENGL);
        }
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
            if (!renderer_) {
                SDL_DestroyWindow(window_);
                window_ = nullptr;
            }
        }
        if (!window_) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
            window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
            if (!window_) {
                error = std::string("no window: ") + SDL_GetError();
                return false;
            }
            if (!options_.softwareRendering)
                renderer_ = SDL_CreateRenderer(window_, -1, options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) {
                error = std::string("no renderer for the window: ") + SDL_GetError();
                return false;
            }
        }
        SDL_SetWindowMinimumSize(window_, std::max(1, options_.canvasSize.x / 8),
                                 std::max(1, options_.canvasSize.y / 8));
        // Desktop SDL starts with text input on; it stays off until a text field has the focus.
        SDL_StopTextInput();

        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        softwareWindow_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Platform::Log::Write(Platform::LogLevel::Log, std::string("window ") + std::to_string(width) + "x" +
                                                          std::to_string(height) + ", renderer " + info.name);
    }
    // Frames are paced by the clock even with vsync: a driver may claim vsync and not wait, and a
    // faster display would run the game faster than its frame rate. With a working vsync at the
    // frame rate the wait is already over when it is checked.
    paceFrames_ = !options_.fixedTimestep;
    screen_ = options_.canvasSize;
    SDL_RenderSetLogicalSize(renderer_, screen_.x, screen_.y);
    drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_, options_.assetsFolder);
    if (!drawer_->Texts().HasFont())
        Platform::Log::Write(Platform::LogLevel::Error, "no font under " + options_.assetsFolder.string() + "/fonts");

    clockStart_ = SDL_GetPerformanceCounter();
    clockFrequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    return true;
}

SdlBackend::~SdlBackend() {
    drawer_.reset();
    if (window_) {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }
    offscreen_.reset();
}

double SdlBackend::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart_) / clockFrequency_;
}

// --- clock

double SdlBackend::NextFrameDelta(const Platform::Engine& engine) {
    const double frame = 1.0 / std::max(1, engine.time().targetFrameRate);
    if (options_.fixedTimestep) {
        ++fixedFrames_;
        return frame;
    }
    const double now = Now();
    const double delta = lastFrameStart_ < 0.0 ? frame : now - lastFrameStart_;
    lastFrameStart_ = now;
    return std::clamp(delta, 0.0, kMaxFrameDelta);
}

double SdlBackend::RealTimeSinceStartup() {
    if (options_.fixedTimestep) return static_cast<double>(fixedFrames_) / 60.0;
    return Now();
}

// --- events

glm::vec2 SdlBackend::FingerPosition(float x, float y) const {
    // With a logical size set, SDL hands finger positions over as fractions of the canvas.
    const glm::vec2 canvas(screen_);
    return {x * canvas.x, (1.0f - y) * canvas.y};
}

void SdlBackend::SetFocus(Platform::Engine& engine, bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    if (!focused) {
        touches_.CancelAll();
        // The release may go to another window; the press must not tap when the focus comes back.
        mouseTouch_.Cancel();
        mouse_.held = false;
    }
    engine.application().focusChanged.Emit(focused);
}

void SdlBackend::HandleWindowEvent(Platform::Engine& engine, const SDL_WindowEvent& event) {
    // The window's picture may have been made anew or drawn over: the next frame draws all of it.
    if (drawer_) drawer_->ForgetFrame();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(engine, true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(engine, false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateScreen(engine); break;
        default: break;
    }
}

void SdlBackend::Handle(Platform::Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: Close(engine); break;
        case SDL_APP_LOWMEMORY: engine.application().lowMemory.Emit(); break;
        case SDL_APP_WILLENTERBACKGROUND: SetFocus(engine, false); break;
        case SDL_APP_DIDENTERFOREGROUND: SetFocus(engine, true); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(engine, event.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Textures are gone with the device; make them again on the next frame.
            drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_, options_.assetsFolder);
            break;

        case SDL_FINGERDOWN:
            touches_.FingerDown(event.tfinger.touchId, event.tfinger.fingerId,
                                FingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            touches_.FingerMotion(event.tfinger.touchId, event.tfinger.fingerId,
                                  FingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            touches_.FingerUp(event.tfinger.touchId, event.tfinger.fingerId,
                              FingerPosition(event.tfinger.x, event.tfinger.y));
            break;

        // Mouse positions arrive in canvas pixels (the logical size), y down. Mouse events that the
        // system makes up from touches are left out: the touches already carry them.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_.seen = true;
            mouse_.position = {static_cast<float>(event.motion.x),
                               static_cast<float>(screen_.y) - static_cast<float>(event.motion.y)};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouse_.seen = true;
            mouse_.position = {static_cast<float>(event.button.x),
                               static_cast<float>(screen_.y) - static_cast<float>(event.button.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                mouse_.wentDown = true;
                mouse_.held = true;
            } else {
                mouse_.wentUp = true;
                mouse_.held = false;
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            mouse_.wheel += event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            break;

        case SDL_TEXTINPUT:
            if (Platform::TextInput* input = FocusedTextInput(engine)) input->Type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (Platform::TextInput* input = FocusedTextInput(engine)) input->SetComposition(event.edit.text);
            break;
        case SDL_KEYDOWN:
            if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) && !event.key.repeat) {
                // Inside a text field the key gives the edit up; elsewhere it goes back.
                if (Platform::TextInput* input = FocusedTextInput(engine))
                    input->CancelEdit();
                else
                    backPressed_ = true;
                break;
            }
            if (Platform::TextInput* input = FocusedTextInput(engine)) {
                if (event.key.keysym.sym == SDLK_BACKSPACE)
                    input->DeleteBackward();
                else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                    input->Submit();
            }
            break;
        default: break;
    }
}

Platform::TextInput* SdlBackend::FocusedTextInput(Platform::Engine& engine) const {
    const auto* events = engine.FindComponent<Platform::EventSystem>();
    Platform::Node* selected = events ? events->Selected() : nullptr;
    auto* input = selected ? selected->GetComponent<Platform::TextInput>() : nullptr;
    return input && input->IsFocused() ? input : nullptr;
}

void SdlBackend::FollowTextInput(Platform::Engine& engine) {
    if (!window_) return;
    // On phones this raises and lowers the on-screen keyboard.
    const bool wanted = FocusedTextInput(engine) != nullptr;
    if (wanted == textInputOn_) return;
    textInputOn_ = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

glm::ivec2 SdlBackend::ScreenFor(glm::ivec2 reference, glm::ivec2 output) {
    if (reference.x <= 0 || reference.y <= 0 || output.x <= 0 || output.y <= 0) return reference;
    // The reference fits inside and the screen reaches out along the window's longer side.
    const double aspect = static_cast<double>(output.x) / output.y;
    const double referenceAspect = static_cast<double>(reference.x) / reference.y;
    if (aspect > referenceAspect) return {static_cast<int>(std::lround(reference.y * aspect)), reference.y};
    return {reference.x, static_cast<int>(std::lround(reference.x / aspect))};
}

void SdlBackend::UpdateScreen(Platform::Engine& engine) {
    if (window_) {
        // The game's screen takes the window's shape, so the map fills it with no bars.
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const glm::ivec2 screen = ScreenFor(options_.canvasSize, {width, height});
        if (screen != screen_) {
            screen_ = screen;
            SDL_RenderSetLogicalSize(renderer_, screen_.x, screen_.y);
        }
    }
    if (window_) {
        float dpi = 0.0f;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0.0f)) dpi = kDefaultDesktopDpi;
        // The game measures in canvas pixels, which the window shows smaller or larger than the display's.
        int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        float scaleX = 1.0f, scaleY = 1.0f;
        SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
        // SDL's display density is per window point; output pixels may be finer on high-DPI screens.
        const float pointsPerOutputPixel = outputHeight > 0 ? static_cast<float>(windowHeight) / outputHeight : 1.0f;
        const float canvasPixelInPoints = scaleY * pointsPerOutputPixel;
        if (canvasPixelInPoints > 0.0f) canvasDpi_ = dpi / canvasPixelInPoints;
    }
    engine.input().SetScreen(glm::vec2(screen_), canvasDpi_);
}

void SdlBackend::Close(Platform::Engine& engine) {
    // As a phone does before it closes an app: the game saves on losing the focus.
    SetFocus(engine, false);
    engine.RequestQuit();
}

std::vector<Platform::Touch> SdlBackend::TakeTouches() {
    // The id is chosen before the fingers' frame is taken, so that it is free of fingers that end now too.
    const int mouseId = mouseTouch_.IsActive() ? mouseTouch_.Current().fingerId : touches_.FreeId();
    std::vector<Platform::Touch> touches = touches_.TakeFrame();
    if (const Platform::Touch* mouse =
            mouseTouch_.Step({mouse_.position, mouse_.wentDown, mouse_.held, mouse_.wentUp}, mouseId))
        touches.push_back(*mouse);
    if (mouseTouch_.IsActive())
        touches_.SetReservedId(mouseId);
    else
        touches_.ClearReservedId();
    return touches;
}

void SdlBackend::PollEvents(Platform::Engine& engine) {
    // The last frame's back request went unanswered: nothing was open to close.
    if (engine.input().BackRequested() && !engine.QuitRequested()) Close(engine);
    backPressed_ = false;
    mouse_.StartFrame();
    if (engine.time().frameCount <= 1) UpdateScreen(engine);
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
    // Nothing to show while minimised or hidden: wait in the queue until the window is back.
    while (window_ && minimised_ && !engine.QuitRequested()) {
        if (!SDL_WaitEvent(&event)) break;
        Handle(engine, event);
        while (SDL_PollEvent(&event)) Handle(engine, event);
    }
    engine.input().SetTouches(TakeTouches());
    if (mouse_.seen)
        engine.input().SetMouse(mouse_.position, mouse_.wentDown, mouse_.held, mouse_.wentUp, mouse_.wheel);
    engine.input().SetBackRequested(backPressed_);
    FollowTextInput(engine);
}

// --- drawing

void SdlBackend::Render(Platform::Engine& engine) {
    const double start = Now();
    sceneDrawer_.Build(engine, list_);
    drawer_->SetOutputSurface(OutputSurface());
    drawer_->Draw(list_);
    if (captureFile_) Capture();
    SDL_RenderPresent(renderer_);
    lastRenderSeconds_ = Now() - start;
    PaceFrame(engine);
}

SDL_Surface* SdlBackend::OutputSurface() const {
    if (offscreen_) return offscreen_->Surface();
    // The software renderer draws into the window's surface, which a resize makes anew.
    return window_ && softwareWindow_ ? SDL_GetWindowSurface(window_) : nullptr;
}

void SdlBackend::Capture() {
    const std::filesystem::path file = *std::exchange(captureFile_, std::nullopt);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    if (!surface) {
        error = SDL_GetError();
    } else {
        // Read the whole output, letterbox included: the viewport would clip to the canvas.
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer_, &viewport);
        float scaleX = 1.0f, scaleY = 1.0f;
        SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
        SDL_RenderSetViewport(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0)
            error = std::string("could not read the window: ") + SDL_GetError();
        else if (!SdlPngFile::Write(surface, file, error) && error.empty())
            error = "could not write " + file.string();
        SDL_FreeSurface(surface);
        SDL_RenderSetLogicalSize(renderer_, screen_.x, screen_.y);
    }
    captureError_ = error;
}

void SdlBackend::PaceFrame(const Platform::Engine& engine) {
    if (!paceFrames_) return;
    const double frame = 1.0 / std::max(1, engine.time().targetFrameRate);
    const double now = Now();
    if (frameDue_ - now > 0.001) SDL_Delay(static_cast<Uint32>((frameDue_ - now) * 1000.0));
    // Late by more than a frame: start counting afresh rather than rushing to catch up.
    frameDue_ = std::max(frameDue_ + frame, Now());
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (offscreen_) return offscreen_->SavePng(file, error);
    const auto target = SdlOffscreenTarget::Create(screen_.x, screen_.y, error);
    if (!target) return false;
    SdlDrawListRenderer renderer(target->Renderer(), options_.assetsFolder);
    renderer.SetOutputSurface(target->Surface());
    renderer.Draw(list_);
    SDL_RenderPresent(target->Renderer());
    return target->SavePng(file, error);
}

}  // namespace Frontend::Sdl
