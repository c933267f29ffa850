/*
 * Gives advertising tests a facade whose provider, clock and listeners are under the test's
 * control. The constructor stops real time from following the frames and subscribes to the
 * facade's events, which turn into strings in one shared list. A test calls Initialize to install
 * the provider, moves time with At, and reads the collected events with Take.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/AdManager.h"
#include "framework/ads/ScriptedAdProvider.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsTestSupport.h"
#include "support/EngineFixture.h"

namespace Testing {

// An advertising facade over a scripted provider, with analytics recorded and a real-time clock the
// test sets by hand. `journal` lists the facade's events as they come:
//   "inter_started:<source>", "inter_result:<result>:<source>",
//   "rewarded_started:<source>/<reward>", "rewarded_result:<result>:<source>/<reward>",
//   "request_sent:<format>", "request_failed:<format>".
class AdsFixture : public EngineFixture {
protected:
    static constexpr const char* kAppKey = "1f6c3a9d2";

    RecordingSink sink;
    // Built on the sink, which therefore has to be declared before it.
    Helpers::Analytics::AnalyticsManager analytics{sink, {}};
    Helpers::Ads::AdManager ads{engine, nullptr};
    // Not owned: it stays null until Initialize, and afterwards points at the provider the facade
    // owns.
    Helpers::Ads::ScriptedAdProvider* provider = nullptr;
    std::vector<std::string> journal;

    AdsFixture() {
        backend.SetRealTimeFollowsFrames(false);
        using namespace Helpers::Ads;
        ads.OnInterstitialStarted += [this](InterstitialRequest r) { journal.push_back("inter_started:" + r.Source); };
        ads.OnInterstitialResult += [this](AdResult result, InterstitialRequest r) {
            journal.push_back("inter_result:" + AdResultName(result) + ":" + r.Source);
        };
        ads.OnRewardedStarted +=
            [this](RewardedRequest r) { journal.push_back("rewarded_started:" + r.Source + "/" + r.RewardType); };
        ads.OnRewardedResult += [this](AdResult result, RewardedRequest r) {
            journal.push_back("rewarded_result:" + AdResultName(result) + ":" + r.Source + "/" + r.RewardType);
        };
        ads.OnAdRequestSent += [this](AdFormat f) { journal.push_back("request_sent:" + std::to_string(int(f))); };
        ads.OnAdRequestFailed += [this](AdFormat f) { journal.push_back("request_failed:" + std::to_string(int(f))); };
    }

    // The arguments come in another order than the fields they fill: the flag is first here, the
    // interval first in AdSettings.
    static Helpers::Ads::AdSettings Settings(bool rewardedAfterInterTimeReset = false, float interTimer = 90.0f) {
        return {interTimer, rewardedAfterInterTimeReset, std::string(kAppKey)};
    }
    void Initialize(const Helpers::Ads::AdSettings& settings = Settings()) {
        auto made = std::make_unique<Helpers::Ads::ScriptedAdProvider>(engine);
        // The pointer is taken before the move, since `made` is empty afterwards.
        provider = made.get();
        ads.Initialize("player-1", settings, Helpers::Analytics::ServiceEnvironment::Production, std::move(made));
    }
    // Runs one frame that starts at `seconds` of real time.
    void At(double seconds) {
        backend.SetRealTime(seconds);
        Frames(1);
    }
    // Empties the list as it returns it, so each check sees just the events since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

}  // namespace Testing
