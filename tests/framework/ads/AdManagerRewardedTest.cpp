/*
 * Checks the rewarded side of AdManager from a caller's point of view, with a scripted provider
 * that answers at once, on the next frame or when released. RewardedCaller stands for a screen of
 * the game: it adds a one-shot result handler, asks for an advertisement and counts what comes
 * back. The tests compare those counts with the recorded manager events, the provider's calls and
 * the analytics records. They also cover the application key, connectivity and the callbacks for a
 * ready SDK.
 */
#include <gtest/gtest.h>

#include <deque>

#include "framework/ads/AdsFixture.h"

namespace {

using Helpers::Ads::AdFormat;
using Helpers::Ads::AdManager;
using Helpers::Ads::AdResult;
using Helpers::Ads::RewardedRequest;
using Helpers::Ads::ScriptedAdProvider;
using Calls = std::vector<std::string>;

// What every rewarded caller of the game does: check readiness, disable its buttons, add a one-shot
// result handler, ask; grant on Completed, restore its buttons otherwise.
struct RewardedCaller {
    explicit RewardedCaller(AdManager& manager) : ads(manager) {}

    AdManager& ads;
    bool buttonsEnabled = true;
    int rewards = 0;
    // Counts handler runs apart from rewards, so a second answer shows up even when it grants
    // nothing.
    int answers = 0;
    std::vector<std::string> infoTexts;

    void Ask(const RewardedRequest& request) {
        // Readiness is asked before the buttons are disabled, so this early return has nothing to
        // restore.
        if (!ads.IsRewardedReady()) {
            infoTexts.push_back("NoRewarded");
            return;
        }
        buttonsEnabled = false;
        // The handler must be in place before ShowRewardedAd, because an immediate provider
        // answers inside that call. It captures `this`, so the caller has to stay at the same
        // address until the answer arrives.
        ads.OnRewardedResult.InvokeOnce += [this](AdResult result, RewardedRequest) {
            ++answers;
            if (result == AdResult::Completed) ++rewards;
            buttonsEnabled = true;
        };
        ads.ShowRewardedAd(request);
    }
};

class AdManagerRewardedTest : public Testing::AdsFixture {
protected:
    RewardedCaller caller{ads};
    const RewardedRequest request{"incremental_reward", "airPlane"};
};

TEST_F(AdManagerRewardedTest, TheCallersOneShotHandlerGetsTheAnswerOnceWhenEverItComes) {
    using Answer = ScriptedAdProvider::Answer;
    using Timing = ScriptedAdProvider::Timing;
    struct Case {
        Timing timing;
        Answer answer;
        const char* result;
        int rewards;
        const char* reported;  // the result event in analytics, if any
    };
    const Case cases[] = {
        {Timing::Immediate, Answer::Complete, "Completed", 1, "publisher/rewarded_completed"},
        {Timing::NextFrame, Answer::Skip, "Skipped", 0, "publisher/rewarded_skipped"},
        {Timing::Manual, Answer::Fail, "DisplayFailed", 0, nullptr},
        {Timing::Manual, Answer::Complete, "Completed", 1, "publisher/rewarded_completed"},
    };
    Initialize();
    // A deque leaves its elements in place when it grows at the end. The handlers and the `caller`
    // reference point at them, and a growing vector would move them.
    std::deque<RewardedCaller> callers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        RewardedCaller& caller = callers.emplace_back(ads);
        sink.records.clear();
        provider->SetTiming(c.timing);
        provider->SetAnswer(c.answer);
        caller.Ask(request);
        // An immediate answer has already come by now, with the buttons back on and both events
        // waiting for the later Take. The other timings must show a start and no result yet.
        if (c.timing != Timing::Immediate) {
            EXPECT_FALSE(caller.buttonsEnabled);
            EXPECT_EQ(Take(), (Calls{"rewarded_started:incremental_reward/airPlane"}));
            if (c.timing == Timing::NextFrame)
                Frames(1);
            else
                EXPECT_TRUE(provider->Release());
        }
        const std::string result = std::string("rewarded_result:") + c.result + ":incremental_reward/airPlane";
        const Calls expected = c.timing == Timing::Immediate
                                   ? Calls{"rewarded_started:incremental_reward/airPlane", result}
                                   : Calls{result};
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(caller.answers, 1);
        EXPECT_EQ(caller.rewards, c.rewards);
        EXPECT_TRUE(caller.buttonsEnabled);

        // An impression is expected even when the display fails; a null `reported` means that
        // nothing follows it.
        Calls reported{"publisher/rewarded_impression"};
        if (c.reported) reported.push_back(c.reported);
        EXPECT_EQ(sink.Names(), reported);
    }
    // A later advertisement of someone else does not reach handlers that have had their answer.
    ads.ShowRewardedAd({"offer_popup", "SpecialJetOffer"});
    // The provider still has the last case's manual timing, so the new advertisement is answered
    // only here.
    provider->Release();
    for (const RewardedCaller& each : callers) EXPECT_EQ(each.answers, 1);
}

TEST_F(AdManagerRewardedTest, AMediationValueOutsideItsThreeAnswersLeavesTheCallerWaiting) {
    Initialize();
    provider->SetTiming(ScriptedAdProvider::Timing::Manual);
    caller.Ask(request);
    Take();
    // The provider does deliver the value, but the manager raises no result for 7, so the caller's
    // one-shot handler stays queued.
    EXPECT_TRUE(provider->ReleaseRaw(7));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(caller.answers, 0);
    EXPECT_EQ(ads.OnRewardedResult.OneShotCount(), 1u);

    // The mediation's own numbers map as they should.
    const std::pair<int, const char*> values[] = {{2, "Completed"}, {1, "Skipped"}, {0, "DisplayFailed"}};
    for (const auto& [value, name] : values) {
        ads.ShowRewardedAd(request);
        Take();
        provider->ReleaseRaw(value);
        EXPECT_EQ(Take(), (Calls{std::string("rewarded_result:") + name + ":incremental_reward/airPlane"}));
    }
    // The handler left waiting by the 7 takes the first answer, 2, and grants one reward. The two
    // later values find no handler of this caller, so both counts stay at 1.
    EXPECT_EQ(caller.answers, 1);
    EXPECT_EQ(caller.rewards, 1);
}

TEST_F(AdManagerRewardedTest, NoAdvertisementToShowChangesNothingButTheInfoText) {
    Initialize();
    provider->SetRewardedAvailable(false);
    caller.Ask(request);
    EXPECT_EQ(caller.infoTexts, (Calls{"NoRewarded"}));
    EXPECT_TRUE(caller.buttonsEnabled);
    EXPECT_TRUE(Take().empty());

    // Shown anyway while none is available: no start, a failed result, and only that reaches analytics.
    ads.ShowRewardedAd(request);
    EXPECT_EQ(Take(), (Calls{"rewarded_result:DisplayFailed:incremental_reward/airPlane"}));
    EXPECT_TRUE(sink.records.empty());
}

TEST_F(AdManagerRewardedTest, WithoutAProviderNothingIsShownAndInterstitialsAreRefused) {
    caller.Ask(request);
    EXPECT_EQ(caller.infoTexts, (Calls{"NoRewarded"}));
    ads.ShowRewardedAd(request);
    ads.ShowInterstitialAd(Helpers::Ads::InterstitialRequest{"level_view"});
    // Only the interstitial is answered. The rewarded request raises no event and is not stored,
    // so a caller that skipped the readiness check would wait with its buttons off.
    EXPECT_EQ(Take(), (Calls{"inter_result:TimerFail:"}));
    EXPECT_TRUE(ads.CurrentRewardedRequest().Source.empty());
}

TEST_F(AdManagerRewardedTest, AnApplicationKeyThatIsNotNineLowercaseHexDigitsLeavesAdvertisementsOff) {
    struct Case {
        std::optional<std::string> key;
        bool on;
        size_t lines;
    };
    // The rejected keys each break one rule: upper case, eight digits, ten digits, and a letter
    // beyond f. A key that is absent also turns advertisements off, but without a log line.
    const Case cases[] = {
        {"1f6c3a9d2", true, 0}, {std::nullopt, false, 0}, {"1F6C3A9D2", false, 1},
        {"1f6c3a9d", false, 1}, {"1f6c3a9d2a", false, 1}, {"1f6c3a9g2", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.value_or("(none)"));
        Testing::LogCapture log;
        auto settings = Settings();
        settings.AppKey = c.key;
        Initialize(settings);
        EXPECT_EQ(ads.HasProvider(), c.on);
        EXPECT_EQ(ads.IsRewardedReady(), c.on);
        EXPECT_EQ(log.Count("Advertisements are off"), c.lines);
    }
}

TEST_F(AdManagerRewardedTest, LoadsAskTheProviderOnlyWithConnectivity) {
    Initialize();
    engine.device().SetInternetReachability(Platform::NetworkReachability::NotReachable);
    ads.LoadRewardedAd();
    ads.LoadInterstitialAd();
    EXPECT_EQ(Take(), (Calls{"request_failed:3", "request_failed:2"}));
    // Offline, the loads are reported as failed and never reach the provider, whose list still
    // holds only the initialization.
    EXPECT_EQ(provider->Calls(), (Calls{"initialize"}));

    // A carrier connection is enough for the same loads to go through.
    engine.device().SetInternetReachability(Platform::NetworkReachability::ReachableViaCarrier);
    ads.LoadRewardedAd();
    ads.LoadInterstitialAd();
    ads.HideBanner();
    ads.ShowBanner();
    EXPECT_EQ(Take(), (Calls{"request_sent:3", "request_sent:2"}));
    // HideBanner reaches the provider, while the ShowBanner after it adds no call to the list.
    EXPECT_EQ(provider->Calls(), (Calls{"initialize", "load_rewarded", "load_interstitial", "hide_banner"}));
}

TEST_F(AdManagerRewardedTest, TheSdkReadyCallbacksRunOnceAndAreThenForgotten) {
    int called = 0;
    // Subscribing comes before Initialize, during which the scripted provider reports that it is
    // ready.
    ads.SubscribeSdkInitialized([&] { ++called; });
    Initialize();
    EXPECT_TRUE(ads.SdkInitialized());
    EXPECT_EQ(called, 1);
    // A second ready signal finds the callback already dropped, so the count stays at 1.
    provider->OnSdkInitialized.SafeInvoke();
    EXPECT_EQ(called, 1);
}

TEST_F(AdManagerRewardedTest, AResultHandlerThatAsksForTheNextAdvertisementGetsItsOwnRequestReported) {
    Initialize();
    provider->SetTiming(ScriptedAdProvider::Timing::Manual);
    ads.ShowRewardedAd({"success_view", "claim_x3"});
    // The handler asks for a new advertisement while the first one's result is still being
    // delivered, so the current request changes under the manager.
    ads.OnRewardedResult.InvokeOnce += [this](AdResult, RewardedRequest) {
        ads.ShowRewardedAd({"leaderBoard_changed_name", "leaderBoard_changed_name"});
    };
    // Drops what the first request has recorded so far, leaving only what the release sets off.
    sink.records.clear();
    provider->Release();
    // The second advertisement waits for a release that never comes, so it adds an impression but
    // no completion.
    ASSERT_EQ(sink.records.size(), 2u);
    EXPECT_EQ(sink.records[0].Event, "rewarded_impression");
    EXPECT_EQ(sink.records[0].Parameters["source"], "leaderBoard_changed_name");
    EXPECT_EQ(sink.records[1].Event, "rewarded_completed");
    // The completion is recorded after the new request's impression and still names the request
    // that was answered, so the reward is credited to the right source.
    EXPECT_EQ(sink.records[1].Parameters["source"], "success_view");
    EXPECT_EQ(sink.records[1].Parameters["reward"], "claim_x3");
}

}  // namespace
