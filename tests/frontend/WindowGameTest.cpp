#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/window/WindowGame.h"
#include "framework/scenes/ServiceContext.h"
#include "game/airplanes/AirPlane.h"
#include "game/camera/CameraManager.h"
#include "game/config/ConstantHolders.h"
#include "game/config/IncrementalPrice.h"
#include "game/flow/GameApp.h"
#include "game/map/GameProgress.h"
#include "game/user/PrefsManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "support/TempFolder.h"

namespace {

// The whole game in a real window, driven through SDL's event queue as a player's finger and
// keyboard would. SDL's dummy driver by default; FLYWAYS_TEST_VIDEO_DRIVER=x11 under Xvfb. The
// 1000 x 960 window shows a 2000 x 1920 screen (the 1080 x 1920 reference widened to the window's
// shape) at half size.
class WindowGameTest : public ::testing::Test {
protected:
    Testing::TempFolder temp;
    std::unique_ptr<App::WindowGame> game;

    void SetUp() override {
        const char* driver = std::getenv("FLYWAYS_TEST_VIDEO_DRIVER");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver && *driver ? driver : "dummy", SDL_HINT_OVERRIDE);
        App::WindowGame::Options options;
        options.game.dataFolder = temp.path() / "data";
        options.game.seed = 5;
        options.window.windowSize = {1000, 960};
        options.window.vsync = false;
        options.window.softwareRendering = true;
        options.window.fixedTimestep = true;
        options.sound = false;
        std::string error;
        game = App::WindowGame::Open(std::move(options), error);
        if (!game) GTEST_SKIP() << "no window on this video driver: " << error;
    }

    void TearDown() override {
        game.reset();
        Game::Config::ResetAllHolders();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Frames(int count) {
        for (int i = 0; i < count && !game->Closed(); ++i) game->Frame();
    }
    bool RunUntilPlayScene() {
        for (int i = 0; i < 600 && !game->app().InPlayScene(); ++i) game->Frame();
        return game->app().InPlayScene();
    }

    // Positions are fractions of the window, from its top left.
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.windowID = SDL_GetWindowID(game->backend().Window());
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 7;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // Mouse positions are canvas pixels from the bottom left, as the game sees them.
    void PushMouse(Uint32 type, glm::vec2 canvas) {
        SDL_Event event{};
        event.type = type;
        // The screen takes the window's shape: scaled to the window's height, no bars.
        const glm::vec2 screen(game->backend().Screen());
        const float scale = 960.0f / screen.y;
        const int x = static_cast<int>((1000.0f - screen.x * scale) / 2.0f + canvas.x * scale);
        const int y = static_cast<int>((screen.y - canvas.y) * scale);
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(game->backend().Window());
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(game->backend().Window());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    void Click(glm::vec2 canvas) {
        PushMouse(SDL_MOUSEBUTTONDOWN, canvas);
        Frames(1);
        PushMouse(SDL_MOUSEBUTTONUP, canvas);
        Frames(2);
    }
    void PushWheel(int steps) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(game->backend().Window());
        event.wheel.y = steps;
        event.wheel.preciseY = static_cast<float>(steps);
        SDL_PushEvent(&event);
    }
    // The pace the airplanes fly at, as the first one's flight shows it.
    float Pace() {
        const auto* airPlane = game->engine().FindComponent<Game::AirPlanes::AirPlane>();
        return airPlane && airPlane->TweenerMovement() ? game->engine().tweens().TimeScale(airPlane->TweenerMovement())
                                                       : -1.0f;
    }
    Helpers::User::UserDataManager& User() {
        return Helpers::OrvoScenes::ServiceContext::FindProject(game->engine())
            ->Services()
            .Get<Helpers::User::UserDataManager>();
    }

    void PushKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(game->backend().Window());
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
};

TEST_F(WindowGameTest, ATapOnTheMapSpeedsTheAirplanesUpAndEscapeSavesAndCloses) {
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(60);
    const auto pace = [this] { return Pace(); };
    const float idle = pace();
    ASSERT_GT(idle, 0.0f);

    // A tap in the middle of the map, clear of the buttons along the bottom.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.42f);
    Frames(1);
    PushFinger(SDL_FINGERUP, 0.5f, 0.42f);
    Frames(2);
    EXPECT_GT(pace(), idle);

    const std::filesystem::path save = temp.path() / "data" / Helpers::UserData::PrefsManager::kSaveFile;
    std::filesystem::remove(save);
    PushKey(SDLK_ESCAPE);
    Frames(5);
    EXPECT_TRUE(game->Closed());
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(WindowGameTest, TheMouseTapsTheMapDragsItZoomsItAndClicksTheButtons) {
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(60);
    const float idle = Pace();
    ASSERT_GT(idle, 0.0f);

    // A click on the map is a tap: the airplanes speed up.
    const glm::vec2 mapMiddle(540.0f, 1100.0f);
    Click(mapMiddle);
    EXPECT_GT(Pace(), idle);

    // A drag moves the camera's pan target against the pointer.
    auto* camera = Game::Camera::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Target(), nullptr);
    const glm::vec3 before = camera->Target()->Position();
    PushMouse(SDL_MOUSEBUTTONDOWN, mapMiddle);
    Frames(1);
    for (int step = 1; step <= 5; ++step) {
        PushMouse(SDL_MOUSEMOTION, mapMiddle + glm::vec2(-20.0f * step, 0.0f));
        Frames(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, mapMiddle + glm::vec2(-100.0f, 0.0f));
    Frames(2);
    EXPECT_GT(camera->Target()->Position().x, before.x) << "dragged left, the view went right";

    // The wheel zooms within the map's limits: away from the player in, towards out.
    const float size = camera->OrthographicSize > 0.0f ? camera->OrthographicSize : camera->ZoomOutMin();
    const float outward = size + 2.0f * App::WindowGame::kWheelZoomStep <= camera->ZoomOutMax() ? -2.0f : 2.0f;
    PushWheel(static_cast<int>(outward));
    Frames(2);
    EXPECT_NEAR(camera->OrthographicSize, size - outward * App::WindowGame::kWheelZoomStep, 1e-3f);

    // A click on the airplane button buys one airplane, and only one.
    const int64_t price = Game::Config::IncrementalPrice::AirPlane(0);
    User().Progress.CoinAmount = price + 1'000'000;
    User().ChangedCoinAmount();
    Frames(72);  // past the button's wait
    Platform::Node* button = game->engine().FindComponent<Platform::EventSystem>()->FindElement("button.airplane");
    ASSERT_NE(button, nullptr);
    const auto centre = Platform::EventSystem::ScreenCentre(*button);
    ASSERT_TRUE(centre.has_value());
    Click(*centre);
    EXPECT_EQ(Game::Map::GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 2);
}

TEST_F(WindowGameTest, AWindowOfAnotherShapeIsFilledByTheMapWithTheHudInTheReferenceAreaAtItsCentre) {
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(30);
    const glm::vec2 screen(game->backend().Screen());
    ASSERT_EQ(screen, glm::vec2(2000.0f, 1920.0f));
    // The cards keep their reference layout, centred: the row spans the middle 1080 pixels.
    const float left = (screen.x - 1080.0f) / 2.0f;
    auto* events = game->engine().FindComponent<Platform::EventSystem>();
    for (const char* card : {"button.airplane", "button.income", "button.settings"}) {
        const auto centre = Platform::EventSystem::ScreenCentre(*events->FindElement(card));
        ASSERT_TRUE(centre.has_value()) << card;
        EXPECT_GT(centre->x, left) << card;
        EXPECT_LT(centre->x, left + 1080.0f) << card;
    }

    // The window shows the map edge to edge: no black bars.
    const std::filesystem::path file = temp.path() / "wide-window.png";
    game->backend().CaptureNextFrame(file);
    Frames(1);
    ASSERT_TRUE(game->backend().LastCaptureError().has_value());
    ASSERT_EQ(*game->backend().LastCaptureError(), "");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(picture);
    for (const int x : {2, picture->w / 2, picture->w - 3}) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(picture->pixels)[(picture->h / 2) * picture->pitch / 4 + x],
                   picture->format, &r, &g, &b);
        EXPECT_GT(r + g + b, 60) << "the map reaches x " << x;
    }
    SDL_FreeSurface(picture);
    // A folder named here keeps the picture, to look at.
    if (const char* keep = std::getenv("FLYWAYS_TEST_KEEP_PICTURES"); keep && *keep)
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

#endif
