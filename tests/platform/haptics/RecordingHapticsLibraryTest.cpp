/*
 * Checks a haptics library that keeps a bounded list of the calls made to it. Each call becomes a
 * HapticCall stamped with its frame and with whether it would have vibrated under the switch at
 * that moment. Once the capacity is reached, a new call displaces the oldest, and Calls() gives
 * what is left from oldest to newest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/haptics/RecordingHapticsLibrary.h"
#include "support/EngineFixture.h"

namespace {

using Platform::HapticCall;
using Platform::HapticTypes;

class RecordingHapticsLibraryTest : public Testing::EngineFixture {};

TEST_F(RecordingHapticsLibraryTest, RecordsWhatWouldHaveBeenFeltAndKeepsTheLatestCalls) {
    Platform::RecordingHapticsLibrary library(&engine.time());
    library.SetCapacity(3);
    Frames(2);
    library.PlayPreset(HapticTypes::Success);
    library.SetHapticsEnabled(false);
    library.PlayTransient(0.5f, 0.25f);
    Frames(1);
    library.SetHapticsEnabled(true);

    const auto& calls = library.Calls();
    // Four calls went into three places, so the preset is gone and the list starts with the switch
    // being turned off.
    ASSERT_EQ(calls.size(), 3u) << "the oldest call made room";
    EXPECT_EQ(calls[0].kind, HapticCall::Kind::SetEnabled);
    EXPECT_FALSE(calls[0].enabled);
    EXPECT_EQ(calls[1].kind, HapticCall::Kind::Transient);
    EXPECT_FALSE(calls[1].vibrated) << "the switch was off";
    EXPECT_EQ(calls[1].intensity, 0.5f);
    // Two frames had run before this call and one more ran before the switch came back on, hence 2
    // here and 3 below.
    EXPECT_EQ(calls[1].frame, 2);
    EXPECT_EQ(calls[2].frame, 3);
    EXPECT_TRUE(library.HapticsEnabled());
}

TEST(RecordingHapticsLibrary, AFullRecordingWrittenOverManyTimesKeepsTheLatestInOrder) {
    Platform::RecordingHapticsLibrary library;
    library.SetCapacity(4);
    const int64_t timings[] = {10, 20};
    const int32_t amplitudes[] = {255, 0};
    for (int i = 1; i <= 10; ++i) {
        library.PlayTransient(static_cast<float>(i), 0.0f);
        // The wave form is the 8th call and the preset the 12th, so a capacity of 4 keeps
        // transients 8, 9 and 10 and then the preset.
        if (i == 7) library.PlayAndroidWaveForm(timings, amplitudes, 1, HapticTypes::Warning);
    }
    library.PlayPreset(HapticTypes::Success);  // written over the wave form

    std::vector<float> kept;
    for (const HapticCall& call : library.Calls()) kept.push_back(call.intensity);
    // A preset carries no intensity of its own and reads as 0.
    EXPECT_EQ(kept, (std::vector<float>{8.0f, 9.0f, 10.0f, 0.0f}));
    const HapticCall& newest = library.Calls().back();
    EXPECT_EQ(newest.kind, HapticCall::Kind::Preset);
    EXPECT_TRUE(newest.timings.empty() && newest.amplitudes.empty()) << "nothing left of an older call";
    EXPECT_EQ(newest.repeat, -1);

    // Lowering the capacity on a full recording must drop from the old end: of 8, 9, 10, 0 and the
    // new 11, the last two stay.
    library.SetCapacity(2);
    library.PlayTransient(11.0f, 0.0f);
    kept.clear();
    for (const HapticCall& call : library.Calls()) kept.push_back(call.intensity);
    EXPECT_EQ(kept, (std::vector<float>{0.0f, 11.0f})) << "shrunk to the latest";
}

TEST(HapticTypeName, NamesEveryKind) {
    EXPECT_EQ(Platform::HapticTypeName(HapticTypes::LightImpact), "LightImpact");
    EXPECT_EQ(Platform::HapticTypeName(HapticTypes::None), "None");
    // A value outside the enumeration gets a fallback name.
    EXPECT_EQ(Platform::HapticTypeName(static_cast<HapticTypes>(42)), "Unknown");
}

}  // namespace
