/*
 * Steps a headless engine frame by frame and checks which scenes the manager loads and what it
 * announces while doing so. The fixture registers three small scenes, and its subscribers and log
 * sink append to events, progress and logLines, which the tests compare afterwards. A load is
 * announced inside the call that asks for it but finishes over later frames, so the frame count
 * before an expectation is part of that expectation. A cover puts a fade before and after the
 * load, and the loading view puts a scene and a list of steps in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scenes/OrvoSceneManager.h"
#include "framework/scenes/TransitionCanvas.h"
#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::OrvoScenes::OrvoScene;
using Helpers::OrvoScenes::OrvoSceneManager;
using Helpers::OrvoScenes::SceneRequireMethod;
using Helpers::OrvoScenes::TransitionCanvas;

class OrvoSceneManagerTest : public Testing::EngineFixture {
protected:
    OrvoSceneManager manager{engine};
    std::vector<std::string> logLines;
    std::vector<std::string> events;
    std::vector<float> progress;
    // The sink in place before the test. SetUp swaps it for one that captures this fixture, so
    // TearDown must put it back before the fixture goes.
    Platform::Log::Sink previousSink;

    void SetUp() override {
        previousSink =
            Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        // Each builder makes one root node named after its scene, such as GameRoot. The lambda
        // copies the pointer to a string literal, which stays valid after the loop.
        for (const char* name : {"Opening", "Game", "Loading"})
            engine.scenes().Register(
                name, [name](Platform::Engine& e, Platform::Scene&) { e.CreateNode(std::string(name) + "Root"); });
        manager.OnSceneLoadStarted += [this](OrvoScene scene) { events.push_back("started " + Name(scene)); };
        manager.OnSceneLoadCompleted += [this](OrvoScene scene) { events.push_back("completed " + Name(scene)); };
        manager.OnProgressChangedCallback += [this](float value) { progress.push_back(value); };
    }
    void TearDown() override {
        // The base tears down first, while the fixture's sink is still set, so lines logged on the
        // way down still have a place to go.
        EngineFixture::TearDown();
        Platform::Log::SetSink(previousSink);
    }
    static std::string Name(OrvoScene scene) { return std::string(Helpers::OrvoScenes::OrvoSceneName(scene)); }
    bool Loaded(const std::string& name) { return engine.FindScene(name) != nullptr; }
    // Searches for a part of a line, so whatever else the logged line carries does not matter.
    bool Logged(const std::string& line) {
        for (const auto& logged : logLines)
            if (logged.find(line) != std::string::npos) return true;
        return false;
    }
    // Builds the node, its image child and the component in that order, because OnInject looks for
    // the cover image below the node. OnInject is called by hand and leaves the node inactive.
    TransitionCanvas& MakeCover() {
        Platform::Node& node = engine.CreateNode("TransitionCanvas");
        node.CreateChild("Cover").AddComponent<Platform::Image>();
        auto& cover = node.AddComponent<TransitionCanvas>();
        cover.OnInject();
        return cover;
    }
};

TEST_F(OrvoSceneManagerTest, LoadingNoneOnlyForgetsTheActiveScene) {
    TransitionCanvas& cover = MakeCover();
    // Set by hand so that the change to None can be seen.
    manager.ActiveScene = OrvoScene::Game;
    manager.LoadScene(OrvoScene::None, &cover);
    // Longer than the 12 frames of a default fade, so a fade or a load begun by mistake would have
    // shown by now.
    Frames(20);
    EXPECT_TRUE(Logged("Loading Scene => None"));
    EXPECT_EQ(manager.ActiveScene, OrvoScene::None);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(cover.GetNode().ActiveSelf()) << "no fade";
}

TEST_F(OrvoSceneManagerTest, ProgressJumpsFromAtMost45ToANumberShortOfDone) {
    manager.LoadScene(OrvoScene::Game);
    EXPECT_TRUE(Logged("Loading Scene => Game"));
    EXPECT_EQ(events, std::vector<std::string>{"started Game"});
    Frames(3);
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_EQ(events, (std::vector<std::string>{"started Game", "completed Game"}));
    // With two values or more, the loop below checks at least one that came before the final jump.
    ASSERT_GE(progress.size(), 2u);
    // Loading progress counts for half the bar and is reported below 0.9, so these values stay
    // within 0.9 * 50 = 45.
    for (size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LE(progress[i], 45.0f);
    const float last = progress.back();
    EXPECT_GE(last, 90.0f);
    EXPECT_LE(last, 99.0f);
    EXPECT_EQ(last, static_cast<float>(static_cast<int>(last))) << "a whole number";
    EXPECT_EQ(manager.SceneList(), std::deque<OrvoScene>{OrvoScene::Game});
}

TEST_F(OrvoSceneManagerTest, BehindTheCoverTheLoadWaitsForItAndUncoversAfterwards) {
    engine.scenes().Load("Opening");
    TransitionCanvas& cover = MakeCover();
    manager.LoadScene(OrvoScene::Game, &cover);
    // One frame short of the 12 that a 0.2 s fade takes at 60 frames a second.
    Frames(11);
    EXPECT_TRUE(progress.empty()) << "the load starts once the cover is fully shown";
    EXPECT_TRUE(Loaded("Opening"));
    // Frame 12 ends the fade, which leaves three frames for the load, as many as the uncovered
    // load above is given.
    Frames(4);
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_FALSE(Loaded("Opening")) << "the load replaces the loaded scenes";
    EXPECT_TRUE(cover.GetNode().ActiveSelf());
    // Enough for the whole 12-frame fade-out, which began by frame 15 at the latest.
    Frames(12);
    EXPECT_FALSE(cover.GetNode().ActiveSelf()) << "uncovered after the load";
    EXPECT_EQ(events, (std::vector<std::string>{"started Game", "completed Game"}));
}

TEST_F(OrvoSceneManagerTest, ThroughTheLoadingScreenStepsRunInOrderAndCompletionComesOnceAfterTakeOver) {
    std::vector<std::string> ran;
    auto step = [&](const char* title, int percent, int frames) {
        SceneRequireMethod method;
        method.PercentageValue = percent;
        method.Title = title;
        // The captures live in this closure and not in the coroutine's own frame, so the callback
        // must stay alive until its routine has finished. The title is noted when the body first
        // runs, which makes ran show the true order of the steps.
        method.Callback = [&ran, title, frames]() -> Platform::Routine {
            ran.push_back(title);
            for (int i = 0; i < frames; ++i) co_await Platform::NextFrame{};
        };
        return method;
    };
    manager.OnSceneLoadCompleted += [this](OrvoScene) { EXPECT_TRUE(Loaded("Game")) << "completion after take-over"; };
    manager.LoadSceneWithLoadingView(OrvoScene::Game, {step("config", 20, 3), step("user", 30, 2)});
    Frames(3);
    EXPECT_TRUE(Loaded("Loading"));
    // Leaves room for the five frames the two steps wait, 3 + 2, and for the play scene to take
    // over.
    Frames(20);
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_FALSE(Loaded("Loading"));
    EXPECT_TRUE(Logged("Loading Scene Loaded"));
    EXPECT_EQ(ran, (std::vector<std::string>{"config", "user"}));
    EXPECT_EQ(events, (std::vector<std::string>{"started Game", "completed Game"}));
    // The loading screen was loaded on the way but is not entered in the list.
    EXPECT_EQ(manager.SceneList(), std::deque<OrvoScene>{OrvoScene::Game});
    // Below 0.9 the bar fills half the way; then each step reports before and after it.
    const std::vector<float> tail(progress.end() - 4, progress.end());
    // The first step reports 50 before and 50 + 20 = 70 after, the second 70 before and 70 + 30 =
    // 100 after.
    EXPECT_EQ(tail, (std::vector<float>{50.0f, 70.0f, 70.0f, 100.0f}));
    for (size_t i = 0; i + 4 < progress.size(); ++i) EXPECT_LE(progress[i], 45.0f);
}

TEST_F(OrvoSceneManagerTest, AMissingSceneIsReportedAndNothingLoads) {
    // No enumerator name is printed for this value, so the log shows the bare number.
    manager.LoadScene(static_cast<OrvoScene>(7));
    EXPECT_TRUE(Logged("Loading Scene => 7"));
    EXPECT_TRUE(Logged("There is no scene"));

    // An engine that knows the play scene but has no loading screen.
    Platform::HeadlessBackend otherBackend;
    Platform::Engine other(otherBackend);
    other.scenes().Register("Game", [](Platform::Engine&, Platform::Scene&) {});
    OrvoSceneManager otherManager(other);
    otherManager.LoadSceneWithLoadingView(OrvoScene::Game);
    other.Step();
    other.Step();
    // The log sink is shared by the whole process, so lines from the second engine's manager
    // arrive in logLines too.
    EXPECT_TRUE(Logged("There is no loading scene \"Loading\""));
    EXPECT_EQ(other.FindScene("Game"), nullptr);
    // The subscribers hang on the fixture's manager alone, so this speaks of the load of value 7,
    // which announced no start either.
    EXPECT_TRUE(events.empty());
}

}  // namespace
