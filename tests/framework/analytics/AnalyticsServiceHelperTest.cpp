/*
 * Checks how the helper forwards advertisement notifications to an analytics sink once its
 * dependency check has passed. Initialize starts the check, the answer arrives on the next frame,
 * and only a good answer makes the helper available and subscribes it to the mediation events.
 * From then on life-cycle events become crash-log breadcrumbs, and an impression becomes a pair of
 * analytics records. The tests drive this by raising events on a shared mediation object, stepping
 * frames and counting listeners.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdMediationEvents.h"
#include "framework/analytics/AnalyticsServiceHelper.h"
#include "framework/analytics/AnalyticsTestSupport.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Ads::AdInfo;
using Helpers::Analytics::AnalyticsServiceHelper;
using Helpers::Analytics::ServiceEnvironment;
using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

class AnalyticsServiceHelperTest : public Testing::EngineFixture {
protected:
    Testing::RecordingSink sink;
    // Outlives the helpers, which are locals of the tests: a helper removes its listeners from
    // this object when it is destroyed.
    Helpers::Ads::AdMediationEvents mediation;
    const AdInfo info{"unityads", "unity_rv", "rewarded_video"};

    // Every life-cycle notification once, in the order of the breadcrumb names.
    void RaiseLifeCycle() {
        mediation.OnInterstitialReady.SafeInvoke(info);
        mediation.OnInterstitialOpened.SafeInvoke(info);
        mediation.OnInterstitialClosed.SafeInvoke(info);
        mediation.OnRewardedReady.SafeInvoke(info);
        mediation.OnRewardedOpened.SafeInvoke(info);
        mediation.OnRewardedClosed.SafeInvoke(info);
        mediation.OnBannerLoaded.SafeInvoke(info);
    }
};

TEST_F(AnalyticsServiceHelperTest, BreadcrumbsAndImpressionsFlowOnlyOnceTheServiceIsReady) {
    AnalyticsServiceHelper helper(engine, sink, mediation, ServiceEnvironment::Production);
    helper.Initialize();
    // The dependency check answers on the next frame; nothing before it is kept.
    RaiseLifeCycle();
    mediation.OnImpression.SafeInvoke({"unityads", "unity_rv", "rewarded_video", 0.012});
    // Events raised before the answer are dropped, not queued; the exact list after the frame
    // would otherwise start with them.
    EXPECT_TRUE(sink.records.empty());
    EXPECT_FALSE(helper.Available());
    Frames(1);
    ASSERT_TRUE(helper.Available());
    EXPECT_FALSE(sink.debug);

    RaiseLifeCycle();
    EXPECT_EQ(sink.Names(), (Names{"crash_log/inter_load => unityads", "crash_log/inter_show => unityads",
                                   "crash_log/inter_close => unityads", "crash_log/rewarded_load => unityads",
                                   "crash_log/rewarded_show => unityads", "crash_log/rewarded_close => unityads",
                                   "crash_log/banner_load => unityads"}));
    sink.records.clear();

    mediation.OnImpression.SafeInvoke({"unityads", "unity_rv", "rewarded_video", 0.012});
    // An impression without a known revenue. It is still reported, with the value 0.0 checked on
    // records[2] below.
    mediation.OnImpression.SafeInvoke({"EditorAds", "simulated", "interstitial", std::nullopt});
    // One impression gives two records, so indices 0 and 1 belong to the first and 2 and 3 to the
    // second.
    EXPECT_EQ(sink.Names(), (Names{"analytics/ad_impression", "analytics/custom_ad_impression",
                                   "analytics/ad_impression", "analytics/custom_ad_impression"}));
    const Json paid = Json::parse(R"({"ad_platform":"ironSource","ad_source":"unityads","ad_unit_name":"unity_rv",
                                      "ad_format":"rewarded_video","value":0.012,"currency":"USD"})");
    EXPECT_EQ(sink.records[0].Parameters.dump(), paid.dump());  // in this order
    EXPECT_EQ(sink.records[1].Parameters, paid);
    EXPECT_EQ(sink.records[2].Parameters["value"], 0.0);
}

TEST_F(AnalyticsServiceHelperTest, MissingDependenciesLeaveTheServiceUnavailableForTheWholeRun) {
    // Set before Initialize, because the helper takes its answer from the sink's
    // CheckDependencies.
    sink.dependencyProblem = "cannot open analytics.jsonl: Permission denied";
    Testing::LogCapture log;
    AnalyticsServiceHelper helper(engine, sink, mediation, ServiceEnvironment::Development);
    helper.Initialize();
    Frames(2);
    EXPECT_FALSE(helper.Available());
    // The problem text appears in two log lines, and the first line of the log must be an error.
    EXPECT_EQ(log.Count("Permission denied"), 2u);
    EXPECT_EQ(log.lines.front().level, Platform::LogLevel::Error);
    RaiseLifeCycle();
    mediation.OnImpression.SafeInvoke({"unityads", "unity_rv", "rewarded_video", 0.5});
    EXPECT_TRUE(sink.records.empty());
    // Even a development build leaves detailed logging off when the check fails.
    EXPECT_FALSE(sink.debug);
    // The helper never subscribed, so later events cannot reach it at all.
    EXPECT_EQ(mediation.OnImpression.ListenerCount(), 0u);
}

TEST_F(AnalyticsServiceHelperTest, StartsOnceAndLogsInDetailInDevelopmentBuilds) {
    for (const auto environment : {ServiceEnvironment::Local, ServiceEnvironment::Development}) {
        Testing::RecordingSink each;
        // Made after its sink and destroyed before it at the end of the pass, so the sink is still
        // there while the helper shuts down.
        AnalyticsServiceHelper helper(engine, each, mediation, environment);
        helper.Initialize();
        // A repeated call must have no effect; a second subscription would raise the listener
        // count below to 2.
        helper.Initialize();
        Frames(1);
        // False for Local and true for Development.
        EXPECT_EQ(each.debug, environment == ServiceEnvironment::Development);
        EXPECT_EQ(mediation.OnImpression.ListenerCount(), 1u);
    }
    // Each helper let go of the notifications as it went.
    EXPECT_EQ(mediation.OnImpression.ListenerCount(), 0u);
    EXPECT_EQ(mediation.OnBannerLoaded.ListenerCount(), 0u);
}

TEST_F(AnalyticsServiceHelperTest, AHelperGoneBeforeTheAnswerIsNotCalledBack) {
    {
        AnalyticsServiceHelper helper(engine, sink, mediation, ServiceEnvironment::Production);
        helper.Initialize();
    }
    // Runs the frame on which the answer was due. The helper is already gone, so a callback still
    // pending would touch a destroyed object or leave a listener behind.
    Frames(1);
    EXPECT_EQ(mediation.OnImpression.ListenerCount(), 0u);
}

}  // namespace
