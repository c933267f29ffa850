/*
 * Checks how a level starts, fails and completes, and what each outcome leaves in the game state,
 * the player's progress and the analytics sink. SetUp fills the progress and injects the shared
 * objects, and the first engine step then opens the level record. The tests set the state by hand,
 * call the outcome and read the result from states, user and sink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsTestSupport.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelDataManager.h"
#include "game/flow/LevelManager.h"
#include "game/user/UserDataFixture.h"

namespace {

using Game::Flow::GameState;

class LevelManagerTest : public Testing::UserDataFixture {
protected:
    Game::Flow::GameStateManager states;
    Game::Flow::LevelDataManager levels;
    Helpers::User::UserDataManager user{*engine};
    Testing::RecordingSink sink;
    Helpers::Analytics::AnalyticsManager analytics{sink, {}};
    Platform::Node& node = engine->CreateNode("LevelManager");
    Game::Flow::LevelManager& flow = node.AddComponent<Game::Flow::LevelManager>();

    // The progress is set before any frame runs, because the first step copies level 3 and 150
    // coins into the level record.
    void SetUp() override {
        user.Progress.Level = 3;
        user.Progress.CoinAmount = 150;
        flow.OnInject(states, levels, user, &analytics);
    }
    // The engine belongs to the base fixture and would outlive this class's members. Resetting it
    // here destroys the flow component while the states, user and analytics it was given still
    // exist.
    void TearDown() override { engine.reset(); }
    bool Logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const auto& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(LevelManagerTest, TheFirstFrameMakesTheLevelRecordAndStartsTheLevel) {
    engine->Step();
    EXPECT_EQ(states.CurrentState(), GameState::Level);
    const auto& data = flow.CurrentLevelData();
    EXPECT_EQ(data.Level, 3);
    EXPECT_EQ(data.InitialCoinAmount, 150);
    EXPECT_EQ(data.EarningsInLevel, 2000);
    EXPECT_TRUE(Logged("Started Level 3"));
    EXPECT_EQ(analytics.Level(), 3);
    EXPECT_EQ(sink.Names(), std::vector<std::string>{"publisher/level_started"});
    EXPECT_EQ(Game::Flow::LevelData{}.EarningsInLevel, 200) << "a bare record";
}

TEST_F(LevelManagerTest, FailingChangesTheStateOnlyWhilePlayingAndIsReportedAlways) {
    states.ChangeState(GameState::GameView);
    flow.LevelFailed();
    EXPECT_EQ(states.CurrentState(), GameState::GameView);
    states.ChangeState(GameState::Level);
    // Empties the sink, so that the names compared below come from the second failure alone.
    sink.Take();
    flow.LevelFailed();
    EXPECT_EQ(states.CurrentState(), GameState::FailView);
    EXPECT_EQ(sink.Names(), std::vector<std::string>{"publisher/level_failed"});
}

TEST_F(LevelManagerTest, CompletingPaysInAnyStateAndChangesTheStateOnlyWhilePlaying) {
    engine->Step();
    states.ChangeState(GameState::FailView);
    sink.Take();
    flow.LevelComplete();
    EXPECT_EQ(states.CurrentState(), GameState::FailView);
    EXPECT_EQ(user.Progress.Level, 4);
    // 150 coins plus the record's 2000 earnings make 2150, paid although the state is FailView.
    EXPECT_EQ(user.Progress.CoinAmount, 2150);
    ASSERT_EQ(sink.Names(), std::vector<std::string>{"publisher/level_completed"});
    // The event carries level 3, the one just finished, while the progress already says 4.
    EXPECT_EQ(sink.records[0].Level, 3) << "the level of the record in play";

    states.ChangeState(GameState::Level);
    flow.LevelComplete();
    EXPECT_EQ(states.CurrentState(), GameState::SuccessView);
    EXPECT_EQ(user.Progress.Level, 5);
    // The second completion adds the same 2000 to 2150.
    EXPECT_EQ(user.Progress.CoinAmount, 4150);
}

TEST_F(LevelManagerTest, ADestroyedLevelManagerNoLongerListens) {
    EXPECT_EQ(states.OnStateChanged.ListenerCount(), 1u);
    engine->Step();
    node.Destroy();
    // The counts are read a frame after Destroy, so the listeners need not vanish at once.
    engine->Step();
    EXPECT_EQ(states.OnStateChanged.ListenerCount(), 0u);
    EXPECT_EQ(engine->application().focusChanged.Count(), 0u);
}

}  // namespace
