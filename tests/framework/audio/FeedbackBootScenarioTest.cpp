/*
 * Boots the whole game headless onto a recording audio output and checks what a player would hear
 * during the boot, after a restart and around a rewarded advertisement. The tests boot through one
 * fixture helper, run frames until the play scene, change a switch or open an advertisement
 * through the game's own services, and read the result back as the recorded volumes of the music
 * and effects groups. A switch changed in one boot has to hold in the next one within the same
 * test.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/ToneSounds.h"
#include "framework/notifications/InfoText.h"
#include "framework/notifications/NotificationManager.h"
#include "game/user/SettingsManager.h"
#include "platform/audio/RecordingAudio.h"
#include "scenarios/BootFixture.h"

namespace {

using Helpers::Audio::AudioManager;
using Platform::AudioGroup;

// Group volumes are compared exactly with these two, so a value part way between them fails a
// test.
constexpr float kFull = 0.0f;
constexpr float kSilent = -80.0f;

// The whole game booted headless with its sound going to a recording output.
class FeedbackBootScenarioTest : public Testing::BootFixture {
protected:
    Platform::RecordingAudio audio;

    // The options hold a pointer to the fixture's recorder, so a second call in the same test
    // restarts the game onto the same output.
    Game::Flow::GameApp& BootWithSound() {
        return Boot(std::nullopt, [this](Game::Flow::GameOptions& options) { options.audioOutput = &audio; });
    }
    float Music() const { return audio.GroupVolume(AudioGroup::Music); }
    float Effects() const { return audio.GroupVolume(AudioGroup::Effects); }
    Game::User::SettingsManager& Settings() { return Service<Game::User::SettingsManager>(); }
};

TEST_F(FeedbackBootScenarioTest, TheBootBringsUpTheSoundAtThePlayersSwitchesAndTheNotificationService) {
    BootWithSound();
    Frames(1);
    EXPECT_EQ(audio.Music(), std::string(Helpers::Audio::ToneSounds::kMusic))
        << "background music from the first frame";
    EXPECT_EQ(Music(), kSilent) << "silent until the boot has read the switches";
    EXPECT_EQ(Effects(), kSilent);
    for (const auto name :
         {Helpers::Audio::ToneSounds::kTakeOff, Helpers::Audio::ToneSounds::kCoin, Helpers::Audio::ToneSounds::kButton,
          Helpers::Audio::ToneSounds::kMerge, Helpers::Audio::ToneSounds::kPurchase})
        EXPECT_TRUE(audio.HasSound(std::string(name))) << name;
    EXPECT_FALSE(Service<Helpers::Notifications::NotificationManager>().WasInitialized());

    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_EQ(Music(), kFull);
    EXPECT_EQ(Effects(), kFull);
    EXPECT_TRUE(Service<Helpers::Notifications::NotificationManager>().WasInitialized());

    // The feedback services outlived the opening scene.
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->GetNode().GetScene(), &engine().PersistentScene());
    auto* info = Helpers::Notifications::InfoText::Instance();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsShowing());
    info->Show(Helpers::Notifications::InfoText::Type::NoRewarded);
    EXPECT_TRUE(info->IsShowing());
    // Nothing hides the text by hand: it has to go away on its own within these 80 frames.
    Frames(80);
    EXPECT_FALSE(info->IsShowing());
    EXPECT_EQ(audio.Music(), std::string(Helpers::Audio::ToneSounds::kMusic)) << "the music goes on in the play scene";
}

TEST_F(FeedbackBootScenarioTest, MusicSwitchedOffStaysOffAfterARestartAndEffectsFollowTheirSwitch) {
    BootWithSound();
    ASSERT_TRUE(RunUntilPlayScene());
    Settings().MusicStateChanged(false);
    EXPECT_EQ(Music(), kSilent);
    EXPECT_EQ(Effects(), kFull);

    // This second boot stands for a restart. The music was switched off before it and must come up
    // silent, while the untouched effects switch still gives full volume.
    BootWithSound();
    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_EQ(Music(), kSilent);
    EXPECT_EQ(Effects(), kFull);
    Settings().SoundStateChanged(false);
    EXPECT_EQ(Effects(), kSilent);
    Settings().MusicStateChanged(true);
    EXPECT_EQ(Music(), kFull);
}

TEST_F(FeedbackBootScenarioTest, ARewardedAdvertisementSilencesTheGameUntilItsAnswer) {
    BootWithSound();
    ASSERT_TRUE(RunUntilPlayScene());
    // With the effects off beforehand, the end of the advertisement must bring back the music
    // alone; lifting both groups to full would fail the last check.
    Settings().SoundStateChanged(false);
    auto& provider = Service<Helpers::Ads::ScriptedAdProvider>();
    // Manual timing holds the answer back until Release(), so the 30 frames below pass with the
    // advertisement still pending.
    provider.SetTiming(Helpers::Ads::ScriptedAdProvider::Timing::Manual);
    Service<Helpers::Ads::AdManager>().ShowRewardedAd({"offer_popup", "X2SpeedOffer"});
    ASSERT_EQ(provider.PendingCount(), 1u);
    Frames(30);
    EXPECT_EQ(Music(), kSilent);
    EXPECT_EQ(Effects(), kSilent);
    ASSERT_TRUE(provider.Release());
    EXPECT_EQ(Music(), kFull);
    EXPECT_EQ(Effects(), kSilent) << "the effects switch is still off";
}

}  // namespace
