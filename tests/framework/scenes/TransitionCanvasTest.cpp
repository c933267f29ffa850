/*
 * Checks the fading cover: hidden after injection, faded in by Show, faded out and switched off by
 * Hide. The frame counts rest on 60 frames a second, so the default 0.2 s fade takes 12 frames.
 * Callbacks made by Note append to calls, which shows both whether and in what order they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scenes/TransitionCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::OrvoScenes::TransitionCanvas;

class TransitionCanvasTest : public Testing::EngineFixture {
protected:
    // The member order matters: MakeCover, run by the next initializer, needs node to exist
    // already and must not touch calls, which is built later.
    Platform::Node& node = engine.CreateNode("TransitionCanvas");
    TransitionCanvas& cover = MakeCover();
    std::vector<std::string> calls;

    TransitionCanvas& MakeCover() {
        node.AddComponent<Platform::Canvas>();
        Platform::Node& image = node.CreateChild("Cover");
        image.AddComponent<Platform::UiRect>().Stretch();
        image.AddComponent<Platform::Image>();
        auto& made = node.AddComponent<TransitionCanvas>();
        made.OnInject();
        return made;
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(TransitionCanvasTest, InjectionKeepsItAcrossLoadsHiddenWithItsImage) {
    EXPECT_EQ(node.GetScene(), &engine.PersistentScene());
    EXPECT_FALSE(node.ActiveSelf());
    cover.Show();
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(cover.Opacity(), 0.0f) << "the cover image found below the node starts clear";
}

TEST_F(TransitionCanvasTest, FadesOnRealTimeEvenWhileTheGameIsPaused) {
    engine.SetTimeScale(0.0f);
    cover.Show(Note("shown"));
    Frames(6);
    EXPECT_GT(cover.Opacity(), 0.0f);
    EXPECT_LT(cover.Opacity(), 1.0f);
    EXPECT_TRUE(calls.empty());
    Frames(6);  // 0.2 s in all
    EXPECT_EQ(cover.Opacity(), 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});

    cover.OnHideCompleted += Note("hide-completed");
    cover.Hide(Note("hidden"));
    // One frame short of the fade's end, so the node must still be active.
    Frames(11);
    EXPECT_TRUE(node.ActiveSelf()) << "still fading";
    Frames(1);
    EXPECT_EQ(cover.Opacity(), 0.0f);
    // The callback passed to Hide runs before the subscribers of OnHideCompleted.
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden", "hide-completed"}));
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(TransitionCanvasTest, ShowDuringHideStopsTheHideAndStartsClear) {
    cover.Show();
    Frames(12);
    cover.OnHideCompleted += Note("hide-completed");
    cover.Hide(Note("hidden"));
    Frames(5);
    ASSERT_LT(cover.Opacity(), 1.0f);
    cover.Show(Note("shown again"));
    // Show restarts from clear and does not continue from the opacity the hide had reached.
    EXPECT_EQ(cover.Opacity(), 0.0f);
    // Long enough for the new 12-frame fade and for the seven frames the old hide had left, so a
    // late report would be caught.
    Frames(30);
    EXPECT_EQ(calls, std::vector<std::string>{"shown again"}) << "the stopped hide never reports";
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(cover.Opacity(), 1.0f);
}

TEST_F(TransitionCanvasTest, DurationIsSettable) {
    cover.SetDuration(1.0f).Show(Note("shown"));
    // At 1 s the fade needs 60 frames, and 59 must not be enough.
    Frames(59);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
}

}  // namespace
