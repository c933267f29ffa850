#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/WindowGame.h"
#include "game/airplanes/AirPlane.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/GameConstants.h"
#include "game/config/IncrementalConstants.h"
#include "game/config/RewardedConstants.h"
#include "game/flow/GameApp.h"
#include "game/user/PrefsManager.h"
#include "platform/core/Engine.h"
#include "support/TempFolder.h"

namespace {

// The whole game in a real window, driven through SDL's event queue as a player's finger and
// keyboard would. SDL's dummy driver by default; FLYWAYS_TEST_VIDEO_DRIVER=x11 under Xvfb. The
// 1000 x 960 window shows the 1080 x 1920 canvas at half size between bars 230 pixels wide.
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
        Game::Config::GameConstants::Reset();
        Game::Config::AirPlaneConstants::Reset();
        Game::Config::IncrementalConstants::Reset();
        Game::Config::RewardedConstants::Reset();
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
    // The pace the airplanes fly at, as the first one's flight shows it.
    const auto pace = [this] {
        const auto* airPlane = game->engine().FindComponent<Game::AirPlanes::AirPlane>();
        return airPlane && airPlane->TweenerMovement() ? game->engine().tweens().TimeScale(airPlane->TweenerMovement())
                                                        : -1.0f;
    };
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

}  // namespace

#endif
