#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/flow/GameOptions.h"
#include "platform/core/Log.h"
#include "platform/input/Touch.h"

namespace Platform {
class Engine;
class HeadlessBackend;
}  // namespace Platform
namespace Helpers::Ads {
class ScriptedAdProvider;
}
namespace Helpers::User {
class UserDataManager;
}
namespace Game::Flow {
class GameApp;
class GameStateManager;
}  // namespace Game::Flow

namespace App {

// One headless game as the runner drives it: the back end, the game on it, the touches of the
// frames to come and the fingers held down, and what the run has seen (paid flights, exceptions).
// A restart ends the game as a quit would and boots a new one on the same data folder.
class GameSession {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // How long a boot may take to reach the play scene before the run goes on without it (an
    // update notice may be in the way, and the script may want to answer it).
    static constexpr int kBootFrameLimit = 600;

    // Whether anything draws the game's frames (a screenshot does). With nothing drawn, airplanes
    // are placed only when something asks where they are, not every frame.
    enum class Drawing { Drawn, NothingDrawn };

    explicit GameSession(Game::Flow::GameOptions options, Drawing drawing = Drawing::Drawn);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Boots the game and runs it into the play scene's first frame of play, or for at most
    // `frameLimit` frames (a screenshot of the opening screen).
    void Boot(int64_t frameLimit = kBootFrameLimit);
    // Ends the game (the quit signal, the scenes torn down) and boots it again.
    void Restart();

    void Frames(int64_t count);
    // The frames needed to cover `seconds` of game time, rounded to the nearest frame.
    static int64_t FramesFor(double seconds);

    // --- touches, in screen pixels
    // A touch that begins and ends on a point over the next two frames.
    void QueueTap(glm::vec2 screenPoint);
    // One finger's change in the frame to come; a finger that is down stays down (stationary)
    // in every frame until it is lifted.
    void QueueTouch(int fingerId, glm::vec2 screenPoint, Platform::TouchPhase phase);
    bool IsFingerDown(int fingerId) const;

    Platform::Engine& engine();
    const Platform::Engine& engine() const;
    Game::Flow::GameApp& app() { return *_app; }
    Platform::HeadlessBackend& backend() { return *_backend; }

    // Null until the opening scene has made them.
    Helpers::User::UserDataManager* User() const;
    // The player's data folder as given; empty for the platform's default.
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    Helpers::Ads::ScriptedAdProvider* Ads() const;
    // Null outside the play scene.
    Game::Flow::GameStateManager* States() const;

    // Paid flights since the run started (restarts included).
    int64_t FlightsCompleted() const { return _flightsCompleted; }
    // Exceptions the engine logged since the run started.
    int64_t ExceptionsLogged() const { return _exceptionsLogged; }
    // Whether the game has run in its play scene since the run started.
    bool ReachedPlay() const { return _reachedPlay; }

    // Keeps the offer popup closed (it refuses as a busy popup does), now and after restarts.
    void SetOfferPopupBusy(bool busy);

private:
    void Make();
    void WatchFlights();
    std::vector<Platform::Touch> NextFrameTouches();

    Game::Flow::GameOptions _options;
    Drawing _drawing;
    std::unique_ptr<Platform::HeadlessBackend> _backend;
    std::unique_ptr<Game::Flow::GameApp> _app;

    std::deque<std::vector<Platform::Touch>> _frames;
    // The fingers down now, with their last position.
    std::map<int, glm::vec2> _held;

    // The flights are announced by the airplanes' shared services; which ones we listen to,
    // so a new play scene is picked up.
    const void* _watchedFlights = nullptr;
    int64_t _flightsCompleted = 0;
    int64_t _exceptionsLogged = 0;
    bool _reachedPlay = false;
    bool _offerPopupBusy = false;
    Platform::Log::Sink _previousSink;
};

}  // namespace App
