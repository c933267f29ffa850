/*
 * Checks the volume of the music and effects groups as the player's switches change and
 * advertisements come and go. The manager is wired to a function that reads the switches and to
 * the real advertising facade, whose notifications tell it when an advertisement starts and ends.
 * While one is on screen both groups are silent; when it ends, the switches as they are then
 * decide the levels. The tests hold an advertisement open until they release it and read the
 * levels from the recording output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ads/AdsFixture.h"
#include "framework/audio/AudioManager.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/engine/Engine.h"

namespace {

using Helpers::Ads::InterstitialRequest;
using Helpers::Ads::ScriptedAdProvider;
using Helpers::Audio::AudioManager;
using Helpers::Audio::AudioSwitches;
using Platform::AudioGroup;
using Call = Platform::RecordingAudio::Call;

// The level of a group that is switched on with the default maximum, and below it the level of one
// that is off or muted.
constexpr float kFull = 0.0f;
constexpr float kSilent = -80.0f;

// The audio manager over a recording output, following the real advertising facade, whose
// advertisements stay on screen until the test answers them.
class AudioManagerLevelsTest : public Testing::AdsFixture {
protected:
    static constexpr float kInterTimer = 30.0f;

    Platform::RecordingAudio output;
    AudioManager* audio = nullptr;
    // The player's switches as the settings hold them now.
    AudioSwitches switches;
    // Only moves forward, so the pacing interval is measured from one interstitial to the next
    // across a whole test.
    double realTime = 0.0;

    void SetUp() override {
        audio = &engine.CreateNode("AudioManager").AddComponent<AudioManager>(output);
        // Passes a function instead of a value, so that the manager can read the switches as they
        // are when an advertisement ends.
        audio->OnInject({[this] { return switches; }, &ads});
        Initialize(Settings(false, kInterTimer));
        // Keeps an advertisement pending until Release, which gives the tests time to look at the
        // levels during it.
        provider->SetTiming(ScriptedAdProvider::Timing::Manual);
    }

    float Music() const { return output.GroupVolume(AudioGroup::Music); }
    float Effects() const { return output.GroupVolume(AudioGroup::Effects); }
    void ShowRewarded() { ads.ShowRewardedAd({"offer_popup", "X2SpeedOffer"}); }
    // An interstitial that pacing lets through: the interval has passed.
    void ShowInterstitial() {
        // One second more than the interval: the requests fall at 31, 62, 93 and so on, each 31 s
        // after the last and past the 30 s pacing.
        realTime += kInterTimer + 1.0;
        At(realTime);
        ads.ShowInterstitialAd(InterstitialRequest("level_view"));
    }
};

TEST_F(AudioManagerLevelsTest, BothGroupsAreSilentDuringAnAdvertisementAndFollowTheSwitchesAfterIt) {
    using Answer = ScriptedAdProvider::Answer;
    struct Case {
        bool music;
        bool effects;
        float musicLevel;  // while no advertisement plays
        float effectsLevel;
        Answer answer;  // of a rewarded advertisement; an interstitial that fails never shows
    };
    const Case cases[] = {
        {true, true, kFull, kFull, Answer::Complete},
        {true, false, kFull, kSilent, Answer::Skip},
        {false, true, kSilent, kFull, Answer::Complete},
        {false, false, kSilent, kSilent, Answer::Fail},
    };
    // Both kinds run through the same switch table, since they reach the manager through different
    // notifications.
    for (const bool rewarded : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (rewarded ? "rewarded" : "interstitial") << ", music " << c.music
                                            << ", effects " << c.effects);
            switches = {c.music, c.effects};
            audio->Initialize(switches);
            EXPECT_EQ(Music(), c.musicLevel);
            EXPECT_EQ(Effects(), c.effectsLevel);

            // The failing answer is kept for rewarded advertisements, because a failing
            // interstitial would never be on screen to silence anything.
            provider->SetAnswer(rewarded ? c.answer : Answer::Complete);
            rewarded ? ShowRewarded() : ShowInterstitial();
            // Makes sure the advertisement is really open; otherwise the checks for silence would
            // say nothing about it.
            ASSERT_EQ(provider->PendingCount(), 1u);
            EXPECT_TRUE(audio->AdvertisementOnScreen());
            EXPECT_EQ(Music(), kSilent);
            EXPECT_EQ(Effects(), kSilent);
            Frames(3);
            EXPECT_EQ(Music(), kSilent) << "still silent while it plays";

            ASSERT_TRUE(provider->Release());
            EXPECT_FALSE(audio->AdvertisementOnScreen());
            // The levels must come back whatever the answer was, completed, skipped or failed.
            EXPECT_EQ(Music(), c.musicLevel);
            EXPECT_EQ(Effects(), c.effectsLevel);
        }
    }
}

TEST_F(AudioManagerLevelsTest, AnInterstitialRefusedByPacingAppliesTheSwitchesWithoutSilencingAnything) {
    switches = {false, true};
    audio->Initialize(switches);
    // Clears what Initialize recorded, so that the list below holds the refused request's calls
    // alone.
    output.ClearCalls();
    ads.ShowInterstitialAd(InterstitialRequest("level_view"));  // the interval has not passed yet
    EXPECT_EQ(provider->PendingCount(), 0u);
    // The comparison is exact and includes the order, effects before music. The effects group gets
    // its full level straight away, with no silent step before it.
    EXPECT_EQ(output.Calls(), (std::vector<Call>{{Call::Kind::SetGroupVolume, "", kFull, false, AudioGroup::Effects},
                                                 {Call::Kind::SetGroupVolume, "", kSilent, false, AudioGroup::Music}}));
}

TEST_F(AudioManagerLevelsTest, ARefusedInterstitialDuringARewardedAdvertisementLeavesTheSoundOff) {
    // The level view asks for interstitials on its timer whatever else is on screen.
    audio->Initialize(switches);
    ShowRewarded();
    ads.ShowInterstitialAd(InterstitialRequest("level_view"));
    // A refused interstitial normally applies the switches, as the test above shows. Here both are
    // on, so doing that would bring the sound back under the running advertisement.
    EXPECT_EQ(Music(), kSilent);
    EXPECT_EQ(Effects(), kSilent);
    ASSERT_TRUE(provider->Release());
    EXPECT_EQ(Music(), kFull);
    EXPECT_EQ(Effects(), kFull);
}

TEST_F(AudioManagerLevelsTest, ASwitchChangeAppliesAtOnceExceptDuringAnAdvertisementWhereItWaitsForTheEnd) {
    audio->Initialize(switches);
    switches.Music = false;
    audio->OnSettingsChanged(switches);
    EXPECT_EQ(Music(), kSilent);
    EXPECT_EQ(Effects(), kFull);

    ShowRewarded();
    // Swaps both switches while the advertisement runs. Music is now on but has to stay silent
    // until the release, after which the new pair applies and not the one from the start.
    switches = {true, false};
    audio->OnSettingsChanged(switches);
    EXPECT_EQ(Music(), kSilent);
    EXPECT_EQ(Effects(), kSilent);
    ASSERT_TRUE(provider->Release());
    EXPECT_EQ(Music(), kFull);
    EXPECT_EQ(Effects(), kSilent);
}

TEST_F(AudioManagerLevelsTest, TheLevelsWhenOnAreTheMaximaAndAGoneManagerHearsNoMoreAdvertisements) {
    // The maxima are set before Initialize, which is the call that applies them.
    audio->MusicMaxVolume = -12;
    audio->EffectsMaxVolume = -6;
    audio->Initialize(switches);
    EXPECT_EQ(Music(), -12.0f);
    EXPECT_EQ(Effects(), -6.0f);
    EXPECT_EQ(AudioManager::Instance(), audio);

    // Taken as a baseline, because other listeners may be attached to the facade as well.
    const size_t listeners = ads.OnRewardedStarted.ListenerCount();
    audio->GetNode().Destroy();
    // Lets a frame pass so that the destruction has taken effect before it is checked.
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(ads.OnRewardedStarted.ListenerCount(), listeners - 1);
    ShowRewarded();
    ASSERT_TRUE(provider->Release());
    // A manager still listening would have muted the group and then restored it; the level left by
    // Initialize simply stays.
    EXPECT_EQ(Music(), -12.0f) << "nothing touched the output";
}

// Rewired to another facade (a later run's, made while the first still lives), the manager leaves the
// first: its advertisements no longer silence the game.
TEST_F(AudioManagerLevelsTest, RewiredToAnotherFacadeTheManagerNoLongerFollowsTheFirst) {
    audio->Initialize(switches);
    const size_t listeners = ads.OnRewardedStarted.ListenerCount();
    // Making a second facade turns it into the current instance while the first one keeps working.
    Helpers::Ads::AdManager later(engine, nullptr);
    ASSERT_EQ(Helpers::Ads::AdManager::Instance(), &later);
    audio->OnInject({[this] { return switches; }, &later});
    // Injecting again has to detach the manager from the old facade, or it would react to both.
    EXPECT_EQ(ads.OnRewardedStarted.ListenerCount(), listeners - 1);
    // Still goes through the first facade, which is the one the fixture's helper uses.
    ShowRewarded();
    EXPECT_EQ(Music(), kFull) << "the first facade's advertisement left the sound alone";
    ASSERT_TRUE(provider->Release());
}

}  // namespace
