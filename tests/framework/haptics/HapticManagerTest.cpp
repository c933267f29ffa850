/*
 * Drives the haptic manager against a library that records each request, and checks what was sent
 * and in which frame. A plain tap is rate limited, a tap with duration 0 is not, and a positive
 * duration gives either one continuous request or, without amplitude control, a simulated run of
 * taps, one per frame. Each tap also turns the vibration switch off for a few frames, so tests
 * step past that block before they expect the next tap to play. Frames last 1/60 s, and log output
 * is captured so that messages can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/haptics/HapticEventData.h"
#include "framework/haptics/HapticManager.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Haptic::CustomHapticType;
using Helpers::Haptic::HapticEventData;
using Helpers::Haptic::HapticManager;
using Platform::HapticCall;
using Platform::HapticTypes;
using Kind = Platform::HapticCall::Kind;

class HapticManagerTest : public Testing::EngineFixture {
protected:
    // Reads the engine's clock to stamp calls with their frame. The engine belongs to the base
    // class, so it is built before this member and destroyed after it.
    Platform::RecordingHapticsLibrary library{&engine.time()};
    HapticManager* manager = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    Platform::Log::Sink previousSink;

    // Splits the log: errors go to one list and messages of other levels to the other, so a test
    // can count errors without seeing ordinary lines.
    void SetUp() override {
        previousSink = Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
            (level == Platform::LogLevel::Error ? errors : lines).emplace_back(text);
        });
    }
    // The base teardown runs while the capturing sink is still installed, so what it logs lands in
    // the lists. The sink points to this fixture and must be replaced before the fixture is
    // destroyed.
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Log::SetSink(previousSink);
    }

    // Adds a new manager on its own node and points `manager` at it. Pass false to leave
    // initialisation to the test; a custom pattern cannot play before that.
    HapticManager& Make(bool initialize = true) {
        manager = &engine.CreateNode("Services").AddComponent<HapticManager>(library);
        if (initialize) manager->Initialize();
        return *manager;
    }
    // Runs frames until `frame` has run.
    void UntilFrame(int64_t frame) { Frames(static_cast<int>(frame - engine.time().frameCount)); }
    std::vector<int64_t> PresetFrames(HapticTypes type) const {
        std::vector<int64_t> frames;
        for (const auto& call : library.CallsOf(Kind::Preset))
            if (call.type == type) frames.push_back(call.frame);
        return frames;
    }
    size_t Presets() const { return library.CallsOf(Kind::Preset).size(); }
};

TEST_F(HapticManagerTest, RateLimitedTapsNeedATenthOfASecondAndAFreeSwitch) {
    Make();
    struct Step {
        int64_t frame;
        bool plays;
        const char* why;
    };
    // The frames are chosen so that each refusal has its own cause. 0.1 s is 6 frames: frame 5 is
    // too early at 0.083 s, frame 7 is late enough. The tap at frame 7 blocks the switch until
    // frame 12, where the switch is free again but the time limit still holds.
    const Step steps[] = {
        {0, false, "the last tap counts as played at time 0"},
        {5, false, "still within the first 0.1 s"},
        {7, true, "0.117 s after start"},
        {10, false, "the short block after the tap at frame 7"},
        {12, false, "the block is over, but only 0.083 s have passed"},
        {14, true, "0.117 s after the last tap"},
    };
    for (const Step& step : steps) {
        UntilFrame(step.frame);
        if (step.frame == 12) {
            EXPECT_TRUE(manager->AreVibrationsEnabled());
        }
        // Compares against the count before the tap, because the recorded calls pile up over the
        // steps.
        const size_t before = Presets();
        manager->Play(HapticTypes::LightImpact);
        EXPECT_EQ(Presets() - before, step.plays ? 1u : 0u) << "frame " << step.frame << ": " << step.why;
    }
}

TEST_F(HapticManagerTest, TheShortBlockHoldsTheSwitchOffForFiveFrames) {
    Make();
    UntilFrame(10);
    manager->Play(HapticTypes::MediumImpact);
    EXPECT_FALSE(manager->AreVibrationsEnabled());
    // Four frames after the tap the block still holds; the fifth, below, ends it.
    Frames(4);
    EXPECT_FALSE(manager->AreVibrationsEnabled());
    manager->Play(HapticTypes::MediumImpact, 0.0f);  // dropped: the switch is off
    manager->PlayTransient(1.0f, 1.0f);
    Frames(1);
    EXPECT_TRUE(manager->AreVibrationsEnabled());
    EXPECT_EQ(Presets(), 1u);
    EXPECT_TRUE(library.CallsOf(Kind::Transient).empty());
}

TEST_F(HapticManagerTest, AtMostAThousandRateLimitedTapsPlayAndUnlimitedOnesDoNotCount) {
    Make();
    // Unlimited taps: even at time 0, and none of them uses up the allowance.
    for (int i = 0; i < 10; ++i) {
        // The explicit duration of 0 selects the tap without a rate limit. It still starts a
        // block, so the loop waits for that to end before the next tap.
        manager->Play(HapticTypes::LightImpact, 0.0f);
        Frames(HapticManager::kBlockFrames);
    }
    EXPECT_EQ(Presets(), 10u);
    for (int i = 0; i < 1001; ++i) {
        // Seven frames are 0.117 s, which clears both the 0.1 s limit and the block, so only the
        // allowance can refuse a tap.
        Frames(7);
        manager->Play(HapticTypes::LightImpact);
    }
    // 10 unlimited taps plus 1000 limited ones make 1010. An unlimited tap still plays after the
    // allowance is used up.
    EXPECT_EQ(Presets(), 1010u) << "the 1001st rate-limited tap is dropped";
    Frames(7);
    manager->Play(HapticTypes::LightImpact, 0.0f);
    EXPECT_EQ(Presets(), 1011u);
}

TEST_F(HapticManagerTest, WithoutAmplitudeControlALongVibrationIsOneTapPerFrame) {
    library.SetAmplitudeControl(false);
    Make();
    UntilFrame(20);
    manager->Play(HapticTypes::LightImpact, 0.5f);
    EXPECT_TRUE(manager->IsContinuousPlaying());
    // 0.5 s is 30 taps, in frames 20 to 49. The vibration still counts as playing at frame 49 and
    // has ended at frame 50.
    Frames(29);
    EXPECT_TRUE(manager->IsContinuousPlaying());
    Frames(1);
    EXPECT_FALSE(manager->IsContinuousPlaying());
    // Extra frames, so that a tap after the end would be caught.
    Frames(10);
    std::vector<int64_t> expected;
    for (int64_t frame = 20; frame < 50; ++frame) expected.push_back(frame);
    EXPECT_EQ(PresetFrames(HapticTypes::LightImpact), expected);
    EXPECT_TRUE(library.CallsOf(Kind::Continuous).empty());
}

TEST_F(HapticManagerTest, SimulatedStepsRoundHalvesToEven) {
    library.SetAmplitudeControl(false);
    Make();
    struct Case {
        float duration;
        size_t taps;
    };
    // The number of taps is the duration times 60, rounded. 0.025 s gives 1.5 and becomes 2, while
    // 0.075 s gives 4.5 and becomes 4; rounding halves upwards would give 5. 0.004 s gives 0.24,
    // so there are no taps at all.
    for (const Case c : {Case{0.025f, 2}, Case{0.075f, 4}, Case{0.0125f, 1}, Case{0.5f, 30}, Case{0.004f, 0}}) {
        // Lets the block and any vibration from the previous case run out before the calls are
        // cleared.
        Frames(60);
        library.ClearCalls();
        manager->Play(HapticTypes::SoftImpact, c.duration);
        if (c.taps == 0) {
            EXPECT_FALSE(manager->IsContinuousPlaying()) << "no step to wait for";
        }
        Frames(60);
        EXPECT_EQ(Presets(), c.taps) << "duration " << c.duration;
        EXPECT_FALSE(manager->IsContinuousPlaying());
    }
}

TEST_F(HapticManagerTest, WithAmplitudeControlALongVibrationIsOneRequestAndALogLine) {
    Make();
    manager->Play(HapticTypes::LightImpact, 0.5f);
    const auto continuous = library.CallsOf(Kind::Continuous);
    ASSERT_EQ(continuous.size(), 1u);
    // The caller gives no intensity or sharpness, so 1 and 0.3 are the values the manager fills in
    // itself.
    EXPECT_EQ(continuous[0].intensity, 1.0f);
    EXPECT_EQ(continuous[0].sharpness, 0.3f);
    EXPECT_EQ(continuous[0].duration, 0.5f);
    EXPECT_EQ(continuous[0].type, HapticTypes::LightImpact);
    EXPECT_TRUE(continuous[0].vibrated);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(
        lines.back(),
        "[HapticManager] Playing LightImpact type haptic with.\n{\nIntensity: 1\nSharpness: 0.3\nDuration: 0.5\n}");
}

TEST_F(HapticManagerTest, AChainPlaysEachEventAfterThePreviousOne) {
    // 0.19 s is 11.4 frames, so a wait of that length ends on the 12th frame.
    library.SetPresetDuration(HapticTypes::MediumImpact, 0.19);
    Make();
    auto first = std::make_shared<HapticEventData>(HapticTypes::MediumImpact, 1.0f, 0.5f, 0.0f);
    auto second = std::make_shared<HapticEventData>(HapticTypes::HeavyImpact, 0.8f, 0.2f, 0.19f);
    auto third = std::make_shared<HapticEventData>(HapticTypes::RigidImpact, 1.0f, 1.0f, 0.0f);
    first->Append(second);
    // Lands behind `second`, not in its place, since Append walks to the end of the chain.
    first->Append(third);
    UntilFrame(10);
    first->Play(*manager);
    Frames(40);
    // The tap's pattern length plus one frame; then the vibration's own duration.
    EXPECT_EQ(PresetFrames(HapticTypes::MediumImpact), (std::vector<int64_t>{10}));
    const auto continuous = library.CallsOf(Kind::Continuous);
    ASSERT_EQ(continuous.size(), 1u);
    // The tap at frame 10 waits 12 frames for its pattern and one more, giving 23. The vibration
    // then waits 12 frames for its own 0.19 s, which puts the last event at frame 35.
    EXPECT_EQ(continuous[0].frame, 23);
    EXPECT_EQ(continuous[0].type, HapticTypes::HeavyImpact);
    EXPECT_EQ(PresetFrames(HapticTypes::RigidImpact), (std::vector<int64_t>{35}));
}

TEST_F(HapticManagerTest, AppendGoesToTheEndAndReturnsTheFirstFollower) {
    HapticEventData head(HapticTypes::Selection, 1.0f, 1.0f, 0.0f);
    auto b = std::make_shared<HapticEventData>(HapticTypes::Success, 1.0f, 1.0f, 0.0f);
    auto c = std::make_shared<HapticEventData>(HapticTypes::Failure, 1.0f, 1.0f, 0.0f);
    // With nothing to append and no follower yet, the head returns itself.
    EXPECT_EQ(head.Append(nullptr), &head);
    EXPECT_EQ(head.Append(b), b.get());
    // The return value is still the first follower, although the new event is linked behind it.
    EXPECT_EQ(head.Append(c), b.get());
    EXPECT_EQ(head.Next, b);
    EXPECT_EQ(b->Next, c);
}

TEST_F(HapticManagerTest, StopContinuousEndsTheVibrationAndItsChain) {
    for (const bool amplitudeControl : {true, false}) {
        library.SetAmplitudeControl(amplitudeControl);
        library.ClearCalls();
        Make();
        Frames(20);
        // The arguments are intensity, sharpness and duration, so this lasts 0.5 s and is stopped
        // after 10 of its 30 frames.
        HapticEventData vibration(HapticTypes::LightImpact, 1.0f, 0.3f, 0.5f);
        vibration.Append(std::make_shared<HapticEventData>(HapticTypes::Warning, 1.0f, 1.0f, 0.0f));
        manager->Play(vibration);
        Frames(10);
        // Stays 0 with amplitude control, where the vibration is a continuous request and not a
        // series of taps.
        const size_t taps = PresetFrames(HapticTypes::LightImpact).size();
        manager->StopContinuous();
        EXPECT_FALSE(manager->IsContinuousPlaying());
        // Long enough for the rest of the vibration and its follower to have played, had the stop
        // missed either.
        Frames(60);
        EXPECT_EQ(PresetFrames(HapticTypes::LightImpact).size(), taps) << "amplitude control " << amplitudeControl;
        EXPECT_TRUE(PresetFrames(HapticTypes::Warning).empty()) << "amplitude control " << amplitudeControl;
        // The library is told to stop in both modes, even when the vibration was only simulated.
        EXPECT_EQ(library.CallsOf(Kind::StopContinuous).size(), 1u);
        manager->GetNode().Destroy();
    }
}

TEST_F(HapticManagerTest, ANewSimulatedVibrationReplacesTheRunningOne) {
    library.SetAmplitudeControl(false);
    Make();
    UntilFrame(20);
    manager->Play(HapticTypes::LightImpact, 0.5f);
    Frames(10);
    manager->Play(HapticTypes::MediumImpact, 0.0f);  // a tap in between does not orphan the simulation
    Frames(HapticManager::kBlockFrames);
    manager->Play(HapticTypes::HeavyImpact, 0.5f);
    Frames(60);
    // The simulated taps go on during the block that the single tap at frame 30 starts. The new
    // vibration takes over at frame 35, so the old one has 16 taps instead of 30.
    EXPECT_EQ(PresetFrames(HapticTypes::LightImpact).size(), 16u);  // frames 20 to 35
    EXPECT_EQ(PresetFrames(HapticTypes::HeavyImpact).size(), 30u);
    EXPECT_FALSE(manager->IsContinuousPlaying());
}

TEST_F(HapticManagerTest, ThePlayersSwitchDuringABlockDecidesHowItEnds) {
    Make();
    UntilFrame(10);
    manager->Play(HapticTypes::LightImpact);
    // Comes while the block is already holding the switch off. The block must remember this
    // choice, or its end would turn vibration back on.
    manager->SetHapticsActive(false);
    Frames(10);
    EXPECT_FALSE(manager->AreVibrationsEnabled()) << "off stays off after the block";
    manager->Play(HapticTypes::LightImpact, 0.0f);
    EXPECT_EQ(Presets(), 1u);

    manager->SetHapticsActive(true);
    EXPECT_TRUE(manager->AreVibrationsEnabled());
    // Ten frames, or 0.167 s, have passed since the last limited tap, so the rate limit does not
    // interfere here.
    manager->Play(HapticTypes::LightImpact);
    EXPECT_FALSE(manager->AreVibrationsEnabled());
    manager->SetHapticsActive(true);
    EXPECT_TRUE(manager->AreVibrationsEnabled()) << "on comes at once, block or not";
}

TEST_F(HapticManagerTest, AManagerGoneDuringABlockGivesTheSwitchBack) {
    Make();
    UntilFrame(10);
    manager->Play(HapticTypes::LightImpact);
    // The block keeps the library's own switch off, and the routine that would end it goes with
    // the node. The manager therefore has to restore the switch as it goes.
    manager->GetNode().Destroy();
    Frames(1);
    EXPECT_TRUE(library.HapticsEnabled());
}

TEST_F(HapticManagerTest, EventValuesAreClampedIntoRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();
    struct Case {
        float intensity, sharpness, duration;
        float wantIntensity, wantSharpness, wantDuration;
    };
    // Intensity and sharpness are held to 0..1 and duration to 0 and above. NaN needs a case of
    // its own, since it passes through an ordinary comparison-based clamp; it becomes 0. An
    // infinite duration becomes the largest finite float.
    for (const Case c : {Case{1.5f, -0.2f, -1.0f, 1.0f, 0.0f, 0.0f}, Case{0.4f, 0.6f, 2.0f, 0.4f, 0.6f, 2.0f},
                         Case{nan, nan, nan, 0.0f, 0.0f, 0.0f},
                         Case{1.0f, 1.0f, std::numeric_limits<float>::infinity(), 1.0f, 1.0f, big}}) {
        const HapticEventData data(HapticTypes::Warning, c.intensity, c.sharpness, c.duration);
        EXPECT_EQ(data.Intensity, c.wantIntensity);
        EXPECT_EQ(data.Sharpness, c.wantSharpness);
        EXPECT_EQ(data.Duration, c.wantDuration);
        EXPECT_EQ(data.Next, nullptr);
    }
}

TEST_F(HapticManagerTest, AnEndlessSimulatedVibrationDoesNotOverflowItsStepCount) {
    library.SetAmplitudeControl(false);
    Make();
    // Multiplying this duration by 60 exceeds the range of float, and converting such a value to
    // an integer is undefined, so the step count has to be limited first.
    manager->Play(HapticTypes::LightImpact, std::numeric_limits<float>::max());
    Frames(3);
    EXPECT_TRUE(manager->IsContinuousPlaying());
    // One tap comes from the Play call itself and one from each of the three frames.
    EXPECT_EQ(Presets(), 4u);
}

TEST_F(HapticManagerTest, CustomPatternsPlayByNameFromTheResources) {
    engine.resources().AddText("CustomHaptics/Android/Pulse",
                               R"({"waveForm":{"pattern":[0,40,20,60],"amplitudes":[0,255,0,128]},"ahapFile":"{}"})");
    // Has no ahapFile entry, which must not prevent loading.
    engine.resources().AddText("CustomHaptics/Android/3", R"({"waveForm":{"pattern":[10],"amplitudes":[200]}})");
    // The next three are refused: two timings with one amplitude, an amplitude above 255, and text
    // that is not JSON.
    engine.resources().AddText("CustomHaptics/Android/Uneven", R"({"waveForm":{"pattern":[10,10],"amplitudes":[1]}})");
    engine.resources().AddText("CustomHaptics/Android/Loud", R"({"waveForm":{"pattern":[10],"amplitudes":[256]}})");
    engine.resources().AddText("CustomHaptics/Android/Text", "not json");

    Make(false);
    manager->Play("Pulse");
    EXPECT_EQ(errors, (std::vector<std::string>{"[HapticManager] HapticManager is not initialized!"}));
    EXPECT_TRUE(library.Calls().empty());

    errors.clear();
    manager->Initialize();
    EXPECT_EQ(errors.size(), 3u) << "each unreadable pattern is reported";
    EXPECT_EQ(manager->AndroidWaveFormDictionary.size(), 2u);

    manager->Play("Pulse");
    auto played = library.CallsOf(Kind::AndroidWaveForm);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].timings, (std::vector<int64_t>{0, 40, 20, 60}));
    EXPECT_EQ(played[0].amplitudes, (std::vector<int32_t>{0, 255, 0, 128}));
    // In an Android waveform, -1 means that the pattern does not repeat.
    EXPECT_EQ(played[0].repeat, -1);
    EXPECT_EQ(played[0].type, HapticTypes::None);
    EXPECT_EQ(lines.back(), "[HapticManager] Playing Pulse.");
    EXPECT_FALSE(manager->AreVibrationsEnabled());

    // Lets the block started by the first pattern end; otherwise the pattern played below would be
    // dropped.
    Frames(HapticManager::kBlockFrames);
    errors.clear();
    manager->Play("Missing");
    EXPECT_EQ(errors, (std::vector<std::string>{"[HapticManager] Custom haptic Missing is missing!"}));
    // The number is turned into the resource name "3".
    manager->Play(CustomHapticType{3});
    played = library.CallsOf(Kind::AndroidWaveForm);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].amplitudes, (std::vector<int32_t>{200}));
}

TEST_F(HapticManagerTest, InitialisationHappensOnTheFirstFrameAndCanBeAwaited) {
    Make(false);
    bool ready = false;
    engine.routines().Start(manager->InitializeEventDrivenHaptics([&] { ready = true; }), nullptr);
    // Starting the routine does not call back at once; the callback needs a frame to pass.
    EXPECT_FALSE(ready);
    Frames(1);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(HapticManagerTest, TheSwitchTakenAtStartIsRestoredAfterEachBlock) {
    // Set before the manager exists, because the manager takes over the state it finds.
    library.SetHapticsEnabled(false);  // the player turned vibration off in an earlier run
    Make();
    manager->Play(HapticTypes::LightImpact, 0.0f);
    EXPECT_EQ(Presets(), 0u);
    manager->SetHapticsActive(true);
    manager->Play(HapticTypes::LightImpact, 0.0f);
    Frames(HapticManager::kBlockFrames);
    // The block returns to the player's latest choice, not to the off state found at the start.
    EXPECT_TRUE(manager->AreVibrationsEnabled());
    EXPECT_EQ(Presets(), 1u);
}

}  // namespace
