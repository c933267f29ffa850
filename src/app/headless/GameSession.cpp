/*
 * Drives one game frame by frame and feeds it scripted touches. Boot makes a fresh back end and
 * game and steps it through Frames, which hands the back end each frame's touches before the
 * engine steps. Queued changes wait in `_frames`; as a frame is played they move into `_held`,
 * from which fingers left down are repeated. The counters of flights and exceptions and the
 * reached-play flag outlive a restart, while touches and the flight watch are cleared. Until the
 * first Boot there is no game, so the calls that go through `_app` must wait for it.
 */
#include "app/headless/GameSession.h"

#include <cmath>
#include <utility>

#include "app/headless/SceneComponents.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/scenes/ServiceContext.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/config/ConstantHolders.h"
#include "game/flow/GameApp.h"
#include "game/flow/GameStateManager.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/EventSystem.h"

namespace App {

namespace {

using Helpers::OrvoScenes::ServiceContext;

}  // namespace

GameSession::GameSession(Game::Flow::GameOptions options, Drawing drawing)
    : _options(std::move(options)), _drawing(drawing) {
    _options.adProvider = Game::Flow::GameOptions::AdProviderKind::Scripted;
    // A headless run is the same for the same seed, its player id included.
    _options.seededIdentity = true;
    // Counts exceptions on their way through, then passes every line on to the sink that was there
    // before, or to standard error if there was none.
    _previousSink = Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
        if (level == Platform::LogLevel::Exception) ++_exceptionsLogged;
        if (_previousSink)
            _previousSink(level, line);
        else
            Platform::Log::WriteToStandardError(level, line);
    });
}

GameSession::~GameSession() {
    // The game ends first, so exceptions logged in its teardown still reach the counting sink.
    // That sink captures `this` and must be replaced before the session's memory goes.
    _app.reset();
    Platform::Log::SetSink(_previousSink);
}

Platform::Engine& GameSession::engine() { return _app->engine(); }
const Platform::Engine& GameSession::engine() const { return _app->engine(); }

void GameSession::Make() {
    // The old game was built on the old back end by reference, so it must be gone before
    // `_backend` is replaced below.
    _app.reset();
    Game::Config::ResetAllHolders();
    // Watched services are told apart by address alone. A new game could get the same address as
    // the old one, and without this reset its flights would be taken as already watched.
    _watchedFlights = nullptr;
    _frames.clear();
    _held.clear();
    _backend = std::make_unique<Platform::HeadlessBackend>();
    _app = std::make_unique<Game::Flow::GameApp>(*_backend, _options);
}

void GameSession::Boot(int64_t frameLimit) {
    Make();
    _app->Boot();
    // Play may begin before the limit, which ends the wait early; a limit of 0 runs no frame here.
    for (int64_t frame = 0; frame < frameLimit && !_app->InPlayScene(); ++frame) Frames(1);
    // The play scene settles in its state on its first frame.
    if (_app->InPlayScene()) Frames(1);
    _reachedPlay = _reachedPlay || _app->InPlayScene();
    // Ad timing, flight watch and popup hold are applied to the running game's objects, so they
    // are set again after each boot.
    if (auto* ads = Ads()) ads->SetTiming(Helpers::Ads::ScriptedAdProvider::Timing::NextFrame);
    WatchFlights();
    SetOfferPopupBusy(_offerPopupBusy);
}

void GameSession::SetOfferPopupBusy(bool busy) {
    _offerPopupBusy = busy;
    // Switched-off popups are included, so one that is not showing yet is held too.
    for (auto* popup : SceneComponents::All<Game::UI::RewardedOfferPopup>(engine(), true)) popup->SetHeld(busy);
}

void GameSession::Restart() { Boot(); }

// Half a second is 30 frames; 0.01 s is 0.6 of a frame and gives 1, while 0.005 s is 0.3 and gives
// 0.
int64_t GameSession::FramesFor(double seconds) { return static_cast<int64_t>(std::llround(seconds / kFrameSeconds)); }

void GameSession::Frames(int64_t count) {
    Platform::Engine& game = engine();
    for (int64_t i = 0; i < count; ++i) {
        // Touches must be queued before the step that is to see them. With nothing queued and no
        // finger down the back end is left alone.
        if (!_frames.empty() || !_held.empty()) _backend->QueueFrameTouches(NextFrameTouches());
        game.Step();
        // A play scene without airplanes yet is looked at again once a second.
        if (!_watchedFlights && game.time().frameCount % 60 == 0) WatchFlights();
    }
    // A game that stayed on its opening screen (an update notice the script answers) may get there later.
    if (!_reachedPlay) _reachedPlay = _app->InPlayScene();
}

// Takes the next queued frame, if there is one, and brings `_held` up to date from it before
// filling in the resting fingers. In the other order, a finger lifted in this frame could be
// listed from its old held state.
std::vector<Platform::Touch> GameSession::NextFrameTouches() {
    std::vector<Platform::Touch> touches;
    if (!_frames.empty()) {
        touches = std::move(_frames.front());
        _frames.pop_front();
    }
    for (const Platform::Touch& touch : touches) {
        if (touch.phase == Platform::TouchPhase::Ended || touch.phase == Platform::TouchPhase::Canceled)
            _held.erase(touch.fingerId);
        else
            _held[touch.fingerId] = touch.position;
    }
    // Fingers that stay down without a change of their own this frame.
    for (const auto& [finger, position] : _held) {
        // With finger 0 held and only finger 1 changing, finger 0 is added as stationary with no
        // movement; a finger that has its own change this frame is not listed twice.
        bool listed = false;
        for (const Platform::Touch& touch : touches) listed = listed || touch.fingerId == finger;
        if (!listed) touches.push_back({finger, position, {0.0f, 0.0f}, Platform::TouchPhase::Stationary, 1});
    }
    return touches;
}

// The tap's frames go behind those already queued, so it plays after earlier touches, not together
// with them.
void GameSession::QueueTap(glm::vec2 screenPoint) {
    for (auto& touches : Platform::EventSystem::TapTouches(screenPoint)) _frames.push_back(std::move(touches));
}

void GameSession::QueueTouch(int fingerId, glm::vec2 screenPoint, Platform::TouchPhase phase) {
    // A finger changes once per frame: a second change of the same finger goes to a frame of its own.
    const auto mentions = [fingerId](const std::vector<Platform::Touch>& frame) {
        for (const Platform::Touch& touch : frame)
            if (touch.fingerId == fingerId) return true;
        return false;
    };
    // Changes of finger 0, finger 1 and finger 0 again take two frames: the first holds both
    // fingers, the second the last change. Only the last queued frame is looked at, which keeps
    // changes in the order they were queued.
    if (_frames.empty() || mentions(_frames.back())) _frames.emplace_back();
    // Where the finger was before this change: in an earlier queued frame, or held now.
    glm::vec2 previous = screenPoint;
    // The held position is the starting guess and each later queued one replaces it, so the newest
    // wins. Held at x 100 with a move to 120 queued, a new change to 150 gets a delta of 30. A
    // finger with no earlier position gets a delta of zero.
    if (auto held = _held.find(fingerId); held != _held.end()) previous = held->second;
    for (const auto& frame : _frames)
        for (const Platform::Touch& touch : frame)
            if (touch.fingerId == fingerId) previous = touch.position;
    _frames.back().push_back({fingerId, screenPoint, screenPoint - previous, phase, 1});
}

// Answers for the moment after all queued frames have played, not for now: a held finger whose
// lift is already queued counts as up.
bool GameSession::IsFingerDown(int fingerId) const {
    bool down = _held.contains(fingerId);
    for (const auto& frame : _frames)
        for (const Platform::Touch& touch : frame)
            if (touch.fingerId == fingerId)
                down = touch.phase != Platform::TouchPhase::Ended && touch.phase != Platform::TouchPhase::Canceled;
    return down;
}

// Looked up on each call and not kept, since a restart replaces the game and its services.
Helpers::User::UserDataManager* GameSession::User() const {
    const ServiceContext* project = ServiceContext::FindProject(_app->engine());
    return project ? project->Services().Find<Helpers::User::UserDataManager>() : nullptr;
}

Helpers::Ads::ScriptedAdProvider* GameSession::Ads() const {
    const ServiceContext* project = ServiceContext::FindProject(_app->engine());
    return project ? project->Services().Find<Helpers::Ads::ScriptedAdProvider>() : nullptr;
}

Game::Flow::GameStateManager* GameSession::States() const {
    Platform::Scene* scene = _app->engine().FindScene(Game::Flow::GameApp::kGameSceneName);
    const ServiceContext* context = scene ? ServiceContext::FindInScene(*scene) : nullptr;
    return context ? context->Services().Find<Game::Flow::GameStateManager>() : nullptr;
}

// Can be called repeatedly: the address check keeps it to one subscription per services object, as
// a second one would count each flight twice. Before the play scene or its first airplane exists
// it does nothing, and Frames tries again later.
void GameSession::WatchFlights() {
    if (!_app->InPlayScene()) return;
    auto* airPlane = engine().FindComponent<Game::AirPlanes::AirPlane>();
    if (!airPlane) return;
    Game::AirPlanes::AirPlaneServices& services = airPlane->Services();
    if (_watchedFlights == &services) return;
    _watchedFlights = &services;
    services.flights.SetDrawn(_drawing == Drawing::Drawn);
    services.FlightCompleted += [this](const Game::AirPlanes::FlightReport&) { ++_flightsCompleted; };
}

}  // namespace App
