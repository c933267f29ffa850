#include <gtest/gtest.h>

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
    ASSERT_EQ(calls.size(), 3u) << "the oldest call made room";
    EXPECT_EQ(calls[0].kind, HapticCall::Kind::SetEnabled);
    EXPECT_FALSE(calls[0].enabled);
    EXPECT_EQ(calls[1].kind, HapticCall::Kind::Transient);
    EXPECT_FALSE(calls[1].vibrated) << "the switch was off";
    EXPECT_EQ(calls[1].intensity, 0.5f);
    EXPECT_EQ(calls[1].frame, 2);
    EXPECT_EQ(calls[2].frame, 3);
    EXPECT_TRUE(library.HapticsEnabled());
}

TEST(HapticTypeName, NamesEveryKind) {
    EXPECT_EQ(Platform::HapticTypeName(HapticTypes::LightImpact), "LightImpact");
    EXPECT_EQ(Platform::HapticTypeName(HapticTypes::None), "None");
    EXPECT_EQ(Platform::HapticTypeName(static_cast<HapticTypes>(42)), "Unknown");
}

}  // namespace
