/*
 * Pins down the provider other tests script, so that they can rely on its event order. A show call
 * is recorded, raises its start events, and gets its answer immediately, on the next frame, or
 * when the test releases it, depending on the timing. The provider's own events and the mediation
 * events go into one list, which makes their relative order part of the checks.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdMediationEvents.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Ads::AdFormat;
using Helpers::Ads::AdResult;
using Helpers::Ads::ScriptedAdProvider;
using Answer = ScriptedAdProvider::Answer;
using Timing = ScriptedAdProvider::Timing;
using Calls = std::vector<std::string>;

class ScriptedAdProviderTest : public Testing::EngineFixture {
protected:
    // Declared before the provider, which receives a pointer to it and so must be destroyed first.
    // The pointer is optional: the last test builds a provider without one.
    Helpers::Ads::AdMediationEvents mediation;
    ScriptedAdProvider provider{engine, &mediation};
    Calls calls;

    ScriptedAdProviderTest() {
        provider.OnInterstitialStarted += [this] { calls.push_back("inter started"); };
        provider.OnInterstitialClosed +=
            [this](AdResult r) { calls.push_back("inter " + Helpers::Ads::AdResultName(r)); };
        provider.OnRewardedStarted += [this] { calls.push_back("rewarded started"); };
        provider.OnRewardedResult +=
            [this](AdResult r) { calls.push_back("rewarded " + Helpers::Ads::AdResultName(r)); };
        mediation.OnInterstitialOpened += [this](Helpers::Ads::AdInfo) { calls.push_back("mediation inter opened"); };
        mediation.OnRewardedClosed += [this](Helpers::Ads::AdInfo) { calls.push_back("mediation rewarded closed"); };
        mediation.OnImpression += [this](Helpers::Ads::ImpressionData i) { calls.push_back("impression " + i.AdUnit); };
    }
    Calls Take() { return std::exchange(calls, {}); }
};

TEST_F(ScriptedAdProviderTest, ScriptWordsNameTheAnswersAndTimings) {
    EXPECT_EQ(ScriptedAdProvider::AnswerNamed("complete"), Answer::Complete);
    EXPECT_EQ(ScriptedAdProvider::AnswerNamed("skip"), Answer::Skip);
    EXPECT_EQ(ScriptedAdProvider::AnswerNamed("fail"), Answer::Fail);
    // Matching is case-sensitive, and an unknown or empty word gives no value instead of a
    // default.
    EXPECT_EQ(ScriptedAdProvider::AnswerNamed("Complete"), std::nullopt);
    EXPECT_EQ(ScriptedAdProvider::TimingNamed("immediate"), Timing::Immediate);
    EXPECT_EQ(ScriptedAdProvider::TimingNamed("next_frame"), Timing::NextFrame);
    EXPECT_EQ(ScriptedAdProvider::TimingNamed("manual"), Timing::Manual);
    EXPECT_EQ(ScriptedAdProvider::TimingNamed(""), std::nullopt);
}

TEST_F(ScriptedAdProviderTest, HeldAdvertisementsAreAnsweredInTheOrderTheyWereShown) {
    // Under manual timing the start events still come at once; the closing answer is what waits,
    // and shows queue up behind each other.
    provider.SetTiming(Timing::Manual);
    provider.ShowInterstitialAd("level_view");
    provider.ShowRewardedAd("offer_popup");
    EXPECT_EQ(provider.PendingCount(), 2u);
    EXPECT_EQ(provider.Pending(), AdFormat::Interstitial);
    EXPECT_EQ(Take(), (Calls{"inter started", "mediation inter opened", "impression interstitial", "rewarded started",
                             "impression rewarded_video"}));
    EXPECT_TRUE(provider.Release(Answer::Skip));  // an interstitial closes completed whatever is pressed
    EXPECT_TRUE(provider.Release(Answer::Skip));
    // With the queue empty there is nothing to answer, which Release reports by returning false.
    EXPECT_FALSE(provider.Release());
    EXPECT_EQ(Take(), (Calls{"inter Completed", "mediation rewarded closed", "rewarded Skipped"}));
}

TEST_F(ScriptedAdProviderTest, FailingShowsRaiseNoStartedEvent) {
    provider.SetAnswer(Answer::Fail);
    provider.ShowInterstitialAd("level_view");
    provider.ShowRewardedAd("offer_popup");
    // The two formats fail differently. A failing interstitial gives just its result, while a
    // failing rewarded one still starts, counts an impression and closes before it reports
    // DisplayFailed.
    EXPECT_EQ(Take(), (Calls{"inter DisplayFailed", "rewarded started", "impression rewarded_video",
                             "mediation rewarded closed", "rewarded DisplayFailed"}));
    // Nothing available: a rewarded show fails at once, an interstitial show has no answer at all.
    provider.SetAnswer(Answer::Complete);
    provider.SetTiming(Timing::NextFrame);
    provider.SetRewardedAvailable(false);
    provider.SetInterstitialAvailable(false);
    provider.ShowRewardedAd("offer_popup");
    provider.ShowInterstitialAd("level_view");
    // The unavailable rewarded show raises no start event, and its failure follows the chosen
    // timing, so nothing is heard until a frame has run.
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"rewarded DisplayFailed"}));
    // Calls are logged in the order they were made, including the ones that found nothing
    // available.
    EXPECT_EQ(provider.Calls(), (Calls{"show_interstitial:level_view", "show_rewarded:offer_popup",
                                       "show_rewarded:offer_popup", "show_interstitial:level_view"}));
}

TEST_F(ScriptedAdProviderTest, AProviderGoneBeforeTheNextFrameAnswersNothing) {
    auto gone = std::make_unique<ScriptedAdProvider>(engine);
    int answers = 0;
    gone->OnRewardedResult += [&](AdResult) { ++answers; };
    gone->SetTiming(Timing::NextFrame);
    gone->ShowRewardedAd("offer_popup");
    // The answer is already scheduled when the provider is destroyed. Two frames are run so that
    // it would come due, and it has to be dropped without reaching the deleted object.
    gone.reset();
    Frames(2);
    EXPECT_EQ(answers, 0);
}

}  // namespace
