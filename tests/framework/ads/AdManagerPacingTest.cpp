/*
 * Checks how AdManager spaces interstitials: one may show only when more time than the configured
 * timer has passed since the last restart of the interval. The tests move the clock by hand with
 * At, ask for advertisements, and read back the recorded events and LastInterTime. They cover what
 * restarts the interval, what leaves it alone, and which request a refusal reports.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdsFixture.h"

namespace {

using Helpers::Ads::AdResult;
using Helpers::Ads::InterstitialRequest;
using Helpers::Ads::RewardedRequest;
using Calls = std::vector<std::string>;

class AdManagerPacingTest : public Testing::AdsFixture {
protected:
    const InterstitialRequest levelView{"level_view"};

    AdManagerPacingTest() {
        // The clock is set before Initialize because initialization starts the interval; the tests
        // below count from 10.
        At(10.0);
        Initialize();
    }
    // Asks for an interstitial in a frame that starts at `seconds`; true when one was shown.
    bool InterstitialAt(double seconds) {
        At(seconds);
        ads.ShowInterstitialAd(levelView);
        const Calls events = Take();
        // A shown interstitial records its start before its result, while a refusal records a
        // result only, so the first event tells them apart.
        return !events.empty() && events.front() == "inter_started:level_view";
    }
};

TEST_F(AdManagerPacingTest, TheIntervalIsStrictlyLongerThanTheTimer) {
    Testing::LogCapture log;
    At(100.0);
    ads.ShowInterstitialAd(levelView);
    // Refused before any interstitial was shown: the result carries the empty request.
    EXPECT_EQ(Take(), (Calls{"inter_result:TimerFail:"}));
    // The elapsed time is 100 - 10 = 90, equal to the threshold, and equal is still refused.
    EXPECT_EQ(log.Count(" CanShowInterstitial - 90 , interThreshold 90"), 1u);
    EXPECT_DOUBLE_EQ(ads.LastInterTime(), 10.0);

    At(100.5);
    ads.ShowInterstitialAd(levelView);
    EXPECT_EQ(Take(), (Calls{"inter_started:level_view", "inter_result:Completed:level_view"}));
    EXPECT_EQ(provider->Calls().back(), "show_interstitial:level_view");
}

TEST_F(AdManagerPacingTest, AnInterstitialsEndRestartsTheInterval) {
    ASSERT_TRUE(InterstitialAt(101.0));
    EXPECT_DOUBLE_EQ(ads.LastInterTime(), 101.0);
    EXPECT_FALSE(InterstitialAt(150.0));
    // Exactly 90 seconds after 101. The refusal at 150 did not move the clock, or 191.25 would be
    // refused too.
    EXPECT_FALSE(InterstitialAt(191.0));
    EXPECT_TRUE(InterstitialAt(191.25));
}

TEST_F(AdManagerPacingTest, ARefusedRequestCarriesThePreviousRequestAndLeavesTheClock) {
    ASSERT_TRUE(InterstitialAt(101.0));
    At(120.0);
    ads.ShowInterstitialAd(InterstitialRequest{"another_screen"});
    // The result names the last request that was shown, not the refused "another_screen".
    EXPECT_EQ(Take(), (Calls{"inter_result:TimerFail:level_view"}));
    EXPECT_DOUBLE_EQ(ads.LastInterTime(), 101.0);
    EXPECT_EQ(ads.CurrentInterRequest().Source, "level_view");
}

TEST_F(AdManagerPacingTest, AnInterstitialThatIsNotReadyIsRefusedLikePacing) {
    provider->SetInterstitialAvailable(false);
    // 490 seconds have passed since initialization, so only the missing advertisement can cause
    // this refusal.
    EXPECT_FALSE(InterstitialAt(500.0));
    EXPECT_DOUBLE_EQ(ads.LastInterTime(), 10.0);
    EXPECT_EQ(provider->Calls(), (Calls{"initialize"}));
}

TEST_F(AdManagerPacingTest, AProviderCloseWithTimerFailLeavesTheClock) {
    At(50.0);
    // The close is raised straight from the provider with no request made, so the results below
    // end in an empty source.
    provider->OnInterstitialClosed.SafeInvoke(AdResult::TimerFail);
    EXPECT_DOUBLE_EQ(ads.LastInterTime(), 10.0);
    provider->OnInterstitialClosed.SafeInvoke(AdResult::DisplayFailed);
    EXPECT_DOUBLE_EQ(ads.LastInterTime(), 50.0);
    EXPECT_EQ(Take(), (Calls{"inter_result:TimerFail:", "inter_result:DisplayFailed:"}));
}

// Whichever the setting, the run's first rewarded result restarts the interval; later ones only
// when the setting says so.
TEST_F(AdManagerPacingTest, RewardedResultsPushTheNextInterstitialBack) {
    for (const bool resetAlways : {false, true}) {
        SCOPED_TRACE(resetAlways);
        Helpers::Ads::AdManager manager(engine, nullptr);
        auto made = std::make_unique<Helpers::Ads::ScriptedAdProvider>(engine);
        At(1000.0);
        manager.Initialize("player-1", Settings(resetAlways), Helpers::Analytics::ServiceEnvironment::Production,
                           std::move(made));
        At(1080.0);
        manager.ShowRewardedAd({"offer_popup", "X2SpeedOffer"});
        // The first rewarded result moves the clock under both settings.
        EXPECT_DOUBLE_EQ(manager.LastInterTime(), 1080.0);
        At(1170.0);
        manager.ShowRewardedAd({"offer_popup", "X2SpeedOffer"});
        EXPECT_DOUBLE_EQ(manager.LastInterTime(), resetAlways ? 1170.0 : 1080.0);

        // Without the reset, 1170.5 - 1080 = 90.5 seconds have passed and the interstitial shows;
        // with it only 0.5 have, and it is refused.
        At(1170.5);
        bool shown = false;
        manager.OnInterstitialStarted.InvokeOnce += [&](InterstitialRequest) { shown = true; };
        manager.ShowInterstitialAd(levelView);
        EXPECT_EQ(shown, !resetAlways);
    }
}

TEST_F(AdManagerPacingTest, TheTimerComesFromTheSettings) {
    Helpers::Ads::AdManager manager(engine, nullptr);
    At(0.0);
    // A timer of 30 counted from 0 refuses at 30.0 and allows at 30.25, so the default of 90 is
    // not in use.
    manager.Initialize("player-1", Settings(false, 30.0f), Helpers::Analytics::ServiceEnvironment::Production,
                       std::make_unique<Helpers::Ads::ScriptedAdProvider>(engine));
    bool shown = false;
    manager.OnInterstitialStarted += [&](InterstitialRequest) { shown = true; };
    At(30.0);
    manager.ShowInterstitialAd(levelView);
    EXPECT_FALSE(shown);
    At(30.25);
    manager.ShowInterstitialAd(levelView);
    EXPECT_TRUE(shown);
}

}  // namespace
