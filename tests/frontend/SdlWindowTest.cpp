/*
 * Drives the engine through a real SDL window by putting hand-made events on SDL's queue and
 * stepping the engine. A test pushes events, calls Step so that the backend turns them into
 * touches, mouse state, back requests or application signals, and then checks the result through
 * the engine's input, its quit flag or the lists the fixture fills. One test goes the other way
 * and reads a drawn frame back from a picture file. Order matters throughout: what is pushed
 * before a Step belongs to that frame, and several results last for one frame only.
 */
#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "frontend/sdl/SdlBackend.h"
#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/engine/Engine.h"
#include "platform/render/CameraBackground.h"
#include "platform/render/FilledPolygon.h"
#include "support/TempFolder.h"

namespace {

using Frontend::Sdl::SdlBackend;
using Platform::Engine;
using Platform::TouchPhase;

// A window on SDL's dummy video driver: no display needed, but SDL's own event handling
// (logical-size conversion of mouse and finger positions) takes part. FLYWAYS_TEST_VIDEO_DRIVER
// names another driver (offscreen, or x11 under Xvfb); the window draws in software unless
// FLYWAYS_TEST_GPU is set, so that no GL driver is loaded into the sanitized test program by
// default. A 1000 x 960 window shows the 1080 x 1920 canvas at half size between bars 230 pixels wide.
class SdlWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
    // Filled by the signal handlers connected in SetUp: one entry for each focus change the
    // application reports, true for gained and false for lost.
    std::vector<bool> focusChanges;
    int lowMemoryWarnings = 0;

    void SetUp() override {
        const char* driver = std::getenv("FLYWAYS_TEST_VIDEO_DRIVER");
        // An empty variable counts as unset and falls back to dummy. The hint has to be in place
        // before Create starts the video driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver && *driver ? driver : "dummy", SDL_HINT_OVERRIDE);
        Frontend::Sdl::SdlBackendOptions options;
        options.windowSize = {1000, 960};
        options.vsync = false;
        options.softwareRendering = std::getenv("FLYWAYS_TEST_GPU") == nullptr;
        options.fixedTimestep = true;
        std::string error;
        backend = SdlBackend::Create(options, error);
        // Skipping returns from SetUp at once, so the engine stays null; the test body is not run,
        // and TearDown copes because resetting an empty pointer does nothing.
        if (!backend) GTEST_SKIP() << "no window on this video driver: " << error;
        engine = std::make_unique<Engine>(*backend);
        engine->application().focusChanged.Connect([this](bool focused) { focusChanges.push_back(focused); });
        engine->application().lowMemory.Connect([this] { ++lowMemoryWarnings; });
        engine->Step();  // the window's own first events
        // Focus events from opening the window are dropped, so the tests see only the changes they
        // cause themselves.
        focusChanges.clear();
    }

    void TearDown() override {
        // The engine was built on a reference to the backend, so it has to go first.
        engine.reset();
        backend.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    Uint32 WindowId() const { return SDL_GetWindowID(backend->Window()); }

    void PushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = WindowId();
        event.window.event = which;
        SDL_PushEvent(&event);
    }
    // Takes window pixels counted from the top left. A which of 0 stands for an ordinary mouse;
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL derived from a touch.
    void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = WindowId();
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void PushMouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = WindowId();
        // Motion is sent as a drag, with the left button marked as held.
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
    // pixels. The touch and finger ids are constant, so a later up event belongs to the same
    // finger as the down event. The 42 also differs from the small ids the tests expect from the
    // input.
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.windowID = WindowId();
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 42;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = WindowId();
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // For events that concern the whole application, such as low memory or quit, and so carry no
    // window id.
    void Push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }
};

TEST_F(SdlWindowTest, TheScreenTakesTheWindowsShapeSoTheWorldFillsItWithoutBars) {
    Platform::Node& camera = engine->CreateNode("Main Camera");
    // Half the view height is 9.6 units, so 1920 canvas pixels cover 19.2 units, or 100 pixels a
    // unit. The square's centre at (-3, 4) lands at (1000 - 300, 960 + 400) = (700, 1360).
    camera.AddComponent<Platform::Camera>().SetOrthographicSize(9.6f);
    camera.AddComponent<Platform::CameraBackground>().color = {0.0f, 0.0f, 1.0f, 1.0f};
    auto& square = engine->CreateNode("square").AddComponent<Platform::FilledPolygon>();
    square.SetContours({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    square.color = {1.0f, 0.0f, 0.0f, 1.0f};
    // The window's 1000 x 960 make a 2000 x 1920 screen: the square at canvas 600..800 x 1260..1460.
    square.GetNode().SetLocalPosition({-3.0f, 4.0f, 0.0f});

    const Testing::TempFolder folder;
    const auto file = folder.path() / "sdl-window-test.png";
    // The capture is only requested here; the Step that follows draws the frame and writes the
    // file.
    backend->CaptureNextFrame(file);
    engine->Step();
    // The result is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(backend->LastCaptureError());
    ASSERT_EQ(*backend->LastCaptureError(), "");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A fixed format of four bytes a pixel lets the lookup below read pixels as Uint32, whatever
    // format the PNG was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->w, 1000);
    ASSERT_EQ(picture->h, 960);
    // From the top left, as the window shows it.
    auto at = [&](int x, int y) {
        Uint8 r, g, b;
        // The pitch is the row length in bytes, so it is divided by 4 to count in pixels.
        SDL_GetRGB(static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x], picture->format, &r, &g,
                   &b);
        return std::vector<int>{r, g, b};
    };
    EXPECT_EQ(at(5, 480), (std::vector<int>{0, 0, 255})) << "the world reaches the left edge";
    EXPECT_EQ(at(994, 480), (std::vector<int>{0, 0, 255})) << "and the right edge";
    EXPECT_EQ(at(500, 480), (std::vector<int>{0, 0, 255})) << "the middle";
    // The square's centre (700, 1360) halves to (350, 680) from the bottom, which is row 280 from
    // the top.
    EXPECT_EQ(at(350, 960 - 680), (std::vector<int>{255, 0, 0})) << "the square at half size";
    EXPECT_EQ(backend->Screen(), glm::ivec2(2000, 1920));
    SDL_FreeSurface(picture);
}

TEST_F(SdlWindowTest, FingersAndTheMouseArriveInCanvasPixelsFromTheBottomLeft) {
    // The finger comes down first and takes id 0; the mouse button is the next finger.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.25f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 500, 480);
    engine->Step();
    const auto& input = engine->input();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Across, 0.5 x 2000 = 1000. Upwards, a quarter down from the top leaves 0.75 x 1920 = 1440.
    // The mouse at (500, 480) doubles to (1000, 960), and flipping the height gives 1920 - 960 =
    // 960.
    EXPECT_NEAR(input.GetTouch(0).position.x, 1000.0f, 2.0f);
    EXPECT_NEAR(input.GetTouch(0).position.y, 1440.0f, 2.0f);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_NEAR(input.GetTouch(1).position.x, 1000.0f, 2.0f);
    EXPECT_NEAR(input.GetTouch(1).position.y, 960.0f, 2.0f);
    EXPECT_TRUE(input.MousePresent());
    EXPECT_TRUE(input.MouseButtonDown());
    EXPECT_TRUE(input.MouseButton());
    EXPECT_NEAR(input.MousePosition().x, 1000.0f, 2.0f);
    EXPECT_NEAR(input.MousePosition().y, 960.0f, 2.0f);
    EXPECT_EQ(input.ScreenSize(), glm::vec2(2000.0f, 1920.0f)) << "the reference widened to the window's shape";

    PushFinger(SDL_FINGERUP, 0.5f, 0.25f);
    PushMouseButton(SDL_MOUSEBUTTONUP, 250, 480);
    // Were this press taken, there would be a third touch or a pressed button, and the mouse would
    // stand at 1800 instead of 500.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 900, 100, SDL_TOUCH_MOUSEID);  // made up from a touch: not ours
    engine->Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_NEAR(input.GetTouch(1).position.x, 500.0f, 2.0f);
    EXPECT_FALSE(input.MouseButtonDown());
    EXPECT_FALSE(input.MouseButton());
    EXPECT_TRUE(input.MouseButtonUp());
    EXPECT_NEAR(input.MousePosition().x, 500.0f, 2.0f);

    // Ended touches and the button's up state last for one frame, so a Step without events clears
    // both.
    engine->Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.MouseButtonUp());
}

TEST_F(SdlWindowTest, TheMouseButtonIsFingerZeroThatMovesAndEnds) {
    const auto& input = engine->input();
    // Fails the test but still returns an empty touch when the count is not one, so GetTouch is
    // never called with a missing index.
    const auto only = [&] {
        EXPECT_EQ(input.TouchCount(), 1);
        return input.TouchCount() == 1 ? input.GetTouch(0) : Platform::Touch{};
    };
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 500, 480);
    engine->Step();
    EXPECT_EQ(only().fingerId, 0);
    EXPECT_EQ(only().phase, TouchPhase::Began);

    engine->Step();
    EXPECT_EQ(only().phase, TouchPhase::Stationary);

    // Ten window pixels right and ten up are twenty canvas pixels each; the y change is positive
    // because the canvas counts upwards.
    PushMouseMotion(510, 470);
    engine->Step();
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    EXPECT_NEAR(only().deltaPosition.x, 20.0f, 2.0f);
    EXPECT_NEAR(only().deltaPosition.y, 20.0f, 2.0f);

    // A finger that comes down meanwhile keeps clear of the mouse's id.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.25f);
    engine->Step();
    ASSERT_EQ(input.TouchCount(), 2);
    // The finger is listed ahead of the mouse although it came later, so touches must be told
    // apart by id and not by index.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    PushFinger(SDL_FINGERUP, 0.5f, 0.25f);
    // The first Step reports the finger as ended, the second removes it, and the mouse is alone
    // again for the checks below.
    engine->Step();
    engine->Step();

    // A click within one frame begins there and ends on the next.
    PushMouseButton(SDL_MOUSEBUTTONUP, 510, 470);
    engine->Step();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 300, 300);
    PushMouseButton(SDL_MOUSEBUTTONUP, 300, 300);
    engine->Step();
    EXPECT_EQ(only().phase, TouchPhase::Began);
    engine->Step();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    engine->Step();
    EXPECT_EQ(input.TouchCount(), 0);

    // Losing the focus with the button down cancels the touch, so that it taps nothing.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 500, 480);
    engine->Step();
    // Gaining the focus first makes sure that the loss is a real change, since a loss without
    // focus is not reported again.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->Step();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine->Step();
    EXPECT_EQ(only().phase, TouchPhase::Canceled);
    engine->Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlWindowTest, FocusLowMemoryAndClosingBecomeApplicationEvents) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_APP_LOWMEMORY);
    engine->Step();
    EXPECT_EQ(lowMemoryWarnings, 1);
    ASSERT_FALSE(focusChanges.empty());
    EXPECT_FALSE(focusChanges.back());
    // Only losses are counted, so the check does not depend on whether the first gain was reported
    // as a change.
    EXPECT_EQ(std::count(focusChanges.begin(), focusChanges.end(), false), 1) << "a repeated loss is one loss";

    // A finger down when the focus goes is canceled.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
    engine->Step();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine->Step();
    ASSERT_EQ(engine->input().TouchCount(), 1);
    EXPECT_EQ(engine->input().GetTouch(0).phase, TouchPhase::Canceled);

    // Closing the window: the focus goes first, so the game saves, then the engine is asked to quit.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->Step();
    focusChanges.clear();
    Push(SDL_QUIT);
    engine->Step();
    EXPECT_EQ(focusChanges, (std::vector<bool>{false}));
    EXPECT_TRUE(engine->QuitRequested());
}

// Stands for an open popup: it answers the back request while it is open.
class BackTaker : public Platform::Component {
public:
    bool open = true;
    int taken = 0;

protected:
    void Update() override {
        // The order of the test matters: a closed popup never calls TakeBackRequest, so the
        // request stays for the engine to act on.
        if (open && GetEngine().input().TakeBackRequest()) ++taken;
    }
};

TEST_F(SdlWindowTest, EscapeGoesBackAndClosesOnlyWhenNothingTakesIt) {
    auto& popup = engine->CreateNode("popup").AddComponent<BackTaker>();
    PushKey(SDLK_ESCAPE);
    engine->Step();
    // An untaken request closes the game on the second Step, as shown further down, so one Step
    // would not prove that the popup prevented it.
    engine->Step();
    EXPECT_EQ(popup.taken, 1);
    EXPECT_FALSE(engine->QuitRequested()) << "the popup took it";

    popup.open = false;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->Step();
    focusChanges.clear();
    PushKey(SDLK_ESCAPE);
    engine->Step();
    // The request stays visible for a whole frame, in which any component may take it; the engine
    // quits only on the next Step.
    EXPECT_TRUE(engine->input().BackRequested());
    EXPECT_FALSE(engine->QuitRequested());
    engine->Step();
    EXPECT_TRUE(engine->QuitRequested()) << "nothing open: back closes the game";
    EXPECT_EQ(focusChanges, (std::vector<bool>{false})) << "after losing the focus, as closing does";
    EXPECT_EQ(popup.taken, 1);
}

TEST_F(SdlWindowTest, AMinimisedWindowWaitsForEventsInsteadOfRunningFrames) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Step blocks this thread while the window is minimised, so the event that wakes it has to
    // come from another one.
    std::thread restorer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    // The clock starts after the thread does, so slightly less than 150 ms may be measured; the
    // limit of 140 allows for that.
    const auto start = std::chrono::steady_clock::now();
    engine->Step();
    const auto waited = std::chrono::steady_clock::now() - start;
    // A std::thread must be joined before it is destroyed, or the program terminates.
    restorer.join();
    EXPECT_GE(waited, std::chrono::milliseconds(140)) << "the frame waited for the window to come back";

    // Quitting while minimised ends the wait too.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Both events are queued before the Step and nothing restores the window this time, so only
    // the quit can end the wait.
    Push(SDL_QUIT);
    engine->Step();
    EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace

#endif
