/*
 * Drives the game's state machine through its operations and checks the resulting state together
 * with the exact order of the events raised. EventJournal subscribes to the machine and writes one
 * line per event; Take hands over the lines and empties the journal, so a check sees just what
 * happened since the previous one. The later tests put a real TransitionCanvas between a tap and
 * the state change and advance it frame by frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/scenes/TransitionCanvas.h"
#include "game/flow/GameStateManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using Game::Flow::GameState;
using Game::Flow::GameStateManager;

// Writes down every event of the state machine, in order.
struct EventJournal {
    std::vector<std::string> lines;
    // The handlers hold this object's address, so a journal must stay where it was built for as
    // long as its machine raises events.
    explicit EventJournal(GameStateManager& states) {
        states.OnStateChanged += [this](GameState s) { lines.push_back("changed " + Game::Flow::GameStateName(s)); };
        states.OnLevelLoadState += [this] { lines.push_back("level load"); };
        states.OnGameViewState += [this] { lines.push_back("game view"); };
        states.OnLevelStarted += [this] { lines.push_back("level started"); };
        states.OnSuccessViewState += [this] { lines.push_back("success view"); };
        states.OnFailViewState += [this] { lines.push_back("fail view"); };
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

class GameStateManagerTest : public Testing::EngineFixture {
protected:
    // Declared before the journal, which subscribes to it while being constructed.
    GameStateManager states;
    EventJournal journal{states};
    std::vector<std::string> logLines;
    Platform::Log::Sink previousSink;

    void SetUp() override {
        previousSink =
            Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The base goes first, so that lines logged while it tears down still reach logLines; the
        // sink is put back before that member is destroyed.
        EngineFixture::TearDown();
        Platform::Log::SetSink(previousSink);
    }
};

TEST_F(GameStateManagerTest, LevelLoadPassesOnToLevelWithinTheCall) {
    EXPECT_EQ(static_cast<int>(states.CurrentState()), 0) << "no state before the first change";
    states.OnGameStart();
    EXPECT_EQ(states.CurrentState(), GameState::Level);
    // "level load" comes before "changed Level", so listeners of the loading state have finished
    // before the machine moves on.
    EXPECT_EQ(journal.Take(), (Lines{"changed LevelLoad", "level load", "changed Level", "level started"}));
    EXPECT_EQ(logLines, (Lines{" Game State Changed LevelLoad", " Game State Changed Level"}));
}

TEST_F(GameStateManagerTest, GuardedOperationsActOnlyInTheirState) {
    // Rows with no events check that an operation called in the wrong state is ignored without a
    // sound: the state stays and no handler runs.
    const struct {
        GameState from;
        std::function<void(GameStateManager&)> operation;
        const char* name;
        GameState expected;
        Lines events;
    } cases[] = {
        {GameState::Level, [](auto& s) { s.TapToStartTapped(); }, "TapToStartTapped", GameState::Level, {}},
        {GameState::SuccessView, [](auto& s) { s.TapToStartTapped(); }, "TapToStartTapped", GameState::SuccessView, {}},
        {GameState::Level, [](auto& s) { s.RetryTapped(); }, "RetryTapped", GameState::Level, {}},
        {GameState::GameView, [](auto& s) { s.RetryTapped(); }, "RetryTapped", GameState::GameView, {}},
        {GameState::FailView,
         [](auto& s) { s.RetryTapped(); },
         "RetryTapped",
         GameState::Level,
         {"changed LevelLoad", "level load", "changed Level", "level started"}},
        {GameState::Level, [](auto& s) { s.SuccessEnded(); }, "SuccessEnded", GameState::Level, {}},
        {GameState::FailView, [](auto& s) { s.SuccessEnded(); }, "SuccessEnded", GameState::FailView, {}},
        {GameState::SuccessView,
         [](auto& s) { s.SuccessEnded(); },
         "SuccessEnded",
         GameState::Level,
         {"changed LevelLoad", "level load", "changed Level", "level started"}},
        {GameState::GameView, [](auto& s) { s.LevelFail(); }, "LevelFail", GameState::GameView, {}},
        {GameState::Level,
         [](auto& s) { s.LevelFail(); },
         "LevelFail",
         GameState::FailView,
         {"changed FailView", "fail view"}},
        {GameState::FailView, [](auto& s) { s.LevelSuccess(); }, "LevelSuccess", GameState::FailView, {}},
        {GameState::Level,
         [](auto& s) { s.LevelSuccess(); },
         "LevelSuccess",
         GameState::SuccessView,
         {"changed SuccessView", "success view"}},
        {GameState::Level,
         [](auto& s) { s.ChangeState(GameState::GameView); },
         "ChangeState(GameView)",
         GameState::GameView,
         {"changed GameView", "game view"}},
    };
    for (const auto& c : cases) {
        GameStateManager machine;
        // Enters the starting state before the journal subscribes, so the row's list holds the
        // operation's events alone.
        machine.ChangeState(c.from);
        EventJournal events(machine);
        c.operation(machine);
        EXPECT_EQ(machine.CurrentState(), c.expected) << c.name << " from " << Game::Flow::GameStateName(c.from);
        EXPECT_EQ(events.lines, c.events) << c.name << " from " << Game::Flow::GameStateName(c.from);
    }
}

TEST_F(GameStateManagerTest, TapToStartChangesToLevelBehindTheCover) {
    Platform::Node& node = engine.CreateNode("TransitionCanvas");
    node.CreateChild("Cover").AddComponent<Platform::Image>();
    auto& cover = node.AddComponent<Helpers::OrvoScenes::TransitionCanvas>();
    cover.OnInject();
    states.OnInject(&cover);
    states.ChangeState(GameState::GameView);
    // Throws away the events of entering GameView.
    journal.Take();

    states.TapToStartTapped();
    states.TapToStartTapped();  // a second tap while covering restarts the fade, nothing more
    // Covering takes 12 frames: after 11 the state is unchanged, and the twelfth changes it. Both
    // taps come before the first frame, so the restarted fade still ends on the twelfth.
    Frames(11);
    EXPECT_EQ(states.CurrentState(), GameState::GameView) << "not before the cover is fully shown";
    Frames(1);
    EXPECT_EQ(states.CurrentState(), GameState::Level);
    // One pair of events for two taps, and no LevelLoad, unlike the path through OnGameStart.
    EXPECT_EQ(journal.Take(), (Lines{"changed Level", "level started"}));
    EXPECT_EQ(cover.Opacity(), 1.0f);
    // Uncovering takes another 12 frames, after which the canvas node switches itself off.
    Frames(12);
    EXPECT_EQ(cover.Opacity(), 0.0f);
    EXPECT_FALSE(node.ActiveSelf()) << "uncovered again";
}

TEST_F(GameStateManagerTest, ACoverFinishingAfterThePlaySceneWentChangesNothing) {
    Platform::Node& node = engine.CreateNode("TransitionCanvas");
    node.CreateChild("Cover").AddComponent<Platform::Image>();
    auto& cover = node.AddComponent<Helpers::OrvoScenes::TransitionCanvas>();
    cover.OnInject();
    {
        // Lives in an inner scope, so it is destroyed with the fade under way and its completion
        // still to come.
        GameStateManager gone;
        gone.OnInject(&cover);
        gone.ChangeState(GameState::GameView);
        gone.TapToStartTapped();
    }
    Frames(30);  // would touch the destroyed state machine if the cover still called it
    // The 30 frames are well past the 12 that covering needs, so the fade did finish. The cover
    // stays opaque, since nobody is left to start the uncovering.
    EXPECT_EQ(cover.Opacity(), 1.0f);
}

}  // namespace
