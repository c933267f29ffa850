/*
 * Runs an on-screen message through its whole life: shown at the bottom, slid up, held, faded out
 * and hidden. The fixture builds the node with its canvas, group and text, and wires in a haptic
 * manager backed by a recording library. Tests call Show, advance frames and read position, alpha
 * and the recorded vibrations. Showing the type already on screen changes nothing, while another
 * type restarts the animation.
 */
#include <gtest/gtest.h>

#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Notifications::InfoText;
using Type = Helpers::Notifications::InfoText::Type;
using Kind = Platform::HapticCall::Kind;

class InfoTextTest : public Testing::EngineFixture {
protected:
    // Takes the engine's clock; the engine belongs to the base fixture and so already exists when
    // this member is built.
    Platform::RecordingHapticsLibrary library{&engine.time()};
    Helpers::Haptic::HapticManager* haptics = nullptr;
    InfoText* info = nullptr;
    Platform::Text* text = nullptr;
    Platform::UiRect* rect = nullptr;
    Platform::CanvasGroup* group = nullptr;

    // InfoText takes the text, rect and group by reference, so those components are added first.
    // The haptic manager is initialized before it is handed over through OnInject.
    void SetUp() override {
        haptics = &engine.CreateNode("HapticManager").AddComponent<Helpers::Haptic::HapticManager>(library);
        haptics->Initialize();
        Platform::Node& node = engine.CreateNode("InfoText");
        node.AddComponent<Platform::Canvas>();
        group = &node.AddComponent<Platform::CanvasGroup>();
        Platform::Node& message = node.CreateChild("Message");
        rect = &message.AddComponent<Platform::UiRect>();
        text = &message.AddComponent<Platform::Text>();
        info = &node.AddComponent<InfoText>(*text, *rect, *group);
        info->OnInject(haptics);
        Frames(10);  // clear of the haptic manager's first frames
    }

    // The slide runs from -100 up to 0, so this value tells whether it has started, finished or
    // started over.
    float Y() const { return rect->AnchoredPosition().y; }
    // Counts just the Warning presets. Each Show that really starts a message adds one, which
    // makes a refused repeat visible.
    size_t Warnings() const {
        size_t count = 0;
        for (const auto& call : library.CallsOf(Kind::Preset))
            if (call.type == Platform::HapticTypes::Warning) ++count;
        return count;
    }
};

TEST_F(InfoTextTest, WiringMakesTheInstanceTillItGoesAndHidesItOnANodeKeptAcrossScenes) {
    EXPECT_EQ(InfoText::Instance(), info);
    EXPECT_FALSE(info->IsShowing());
    EXPECT_EQ(info->GetNode().GetScene(), &engine.PersistentScene());

    info->GetNode().Destroy();
    Frames(1);
    EXPECT_EQ(InfoText::Instance(), nullptr) << "a gone info text is no instance";
}

TEST_F(InfoTextTest, EachTypeShowsItsMessage) {
    const std::pair<Type, const char*> cases[] = {
        {Type::NoRewarded, "Video can't be loaded at this time."},
        {Type::CheckConnection, "Check your internet connection!"},
        {Type::InsufficientFunds, "You don't have enough coins!"},
    };
    // No frames run in between, so each type replaces the one before while that is still showing.
    // PrevType returns the type just shown, not the one before it.
    for (const auto& [type, message] : cases) {
        info->Show(type);
        EXPECT_EQ(text->String(), message);
        EXPECT_EQ(info->PrevType(), type);
    }
}

TEST_F(InfoTextTest, TheMessageSlidesUpStaysAndFadesOutThenHides) {
    info->Show(Type::NoRewarded);
    EXPECT_TRUE(info->IsShowing());
    EXPECT_EQ(Y(), -100.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Warnings(), 1u);

    struct Sample {
        int frames;  // since Show
        float y;
        float alpha;
        bool showing;
    };
    // Out-quad slide over 0.4 s, 0.5 s still, an out-quad fade over 0.4 s: 1.3 s in all.
    const Sample samples[] = {
        {12, -25.0f, 1.0f, true}, {24, 0.0f, 1.0f, true}, {54, 0.0f, 1.0f, true},
        {66, 0.0f, 0.25f, true},  {77, 0.0f, 0.0f, true}, {79, 0.0f, 0.0f, false},
    };
    // Samples count from Show but Frames advances from now, so each step runs only the difference:
    // 12, 12, 30, 12, 11, 2.
    int at = 0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.frames);
        Frames(sample.frames - at);
        at = sample.frames;
        EXPECT_NEAR(Y(), sample.y, 0.5f);
        EXPECT_NEAR(group->Alpha(), sample.alpha, 0.02f);
        EXPECT_EQ(info->IsShowing(), sample.showing);
    }
}

TEST_F(InfoTextTest, TheSameMessageIsNotRestartedWhileItShowsButAnotherReplacesIt) {
    info->Show(Type::NoRewarded);
    // After 0.5 s the slide is done and y rests at 0, so a restart would show up as -100.
    Frames(30);
    info->Show(Type::NoRewarded);
    EXPECT_EQ(Y(), 0.0f) << "not back at the bottom";
    EXPECT_EQ(Warnings(), 1u) << "no second vibration";

    info->Show(Type::CheckConnection);
    EXPECT_EQ(text->String(), "Check your internet connection!");
    EXPECT_EQ(Y(), -100.0f);
    EXPECT_EQ(Warnings(), 2u);
    Frames(12);
    EXPECT_NEAR(Y(), -25.0f, 0.5f) << "the animation started over";
    // 12 + 70 = 82 frames since the replacement, past the 78 that a full run takes.
    Frames(70);
    EXPECT_FALSE(info->IsShowing()) << "the replaced animation does not keep it on screen";
}

TEST_F(InfoTextTest, OnceHiddenTheSameMessageShowsAgain) {
    info->Show(Type::NoRewarded);
    // 80 frames outlast the 78-frame run, so the repeat is judged against a hidden message and
    // starts afresh with its own vibration.
    Frames(80);
    ASSERT_FALSE(info->IsShowing());
    info->Show(Type::NoRewarded);
    EXPECT_TRUE(info->IsShowing());
    EXPECT_EQ(Y(), -100.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(InfoTextTest, TheAnimationRunsOnRealTimeWhenGameTimeStands) {
    // With game time stopped, an animation tied to it would stay at its first frame; this one
    // still finishes within 80 frames.
    engine.SetTimeScale(0.0f);
    info->Show(Type::NoRewarded);
    Frames(80);
    EXPECT_FALSE(info->IsShowing());
    engine.SetTimeScale(1.0f);
}

}  // namespace
