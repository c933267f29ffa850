/*
 * Forwards the mediation's advertisement events to the analytics sink once the sink has reported
 * that it is ready. Initialize puts the check off to the next frame; DependenciesChecked then
 * either stops there or marks the helper available and subscribes it. After that each life-cycle
 * event becomes a crash-log entry through Breadcrumb, and each impression becomes two revenue
 * records.
 */
#include "framework/analytics/AnalyticsServiceHelper.h"

#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsRecord.h"
#include "framework/analytics/IAnalyticsSink.h"
#include "framework/logging/LogManager.h"
#include "platform/engine/Engine.h"

namespace Helpers::Analytics {

using Helpers::Ads::AdInfo;
using Helpers::Ads::ImpressionData;
using Helpers::Logging::LogManager;

namespace {

constexpr std::string_view kTag = "AnalyticsService";

// Both parameters are taken by value because the coroutine goes on after the call that made it has
// returned; references to the caller's temporaries would dangle by the next frame.
Platform::Routine AnswerNextFrame(std::weak_ptr<bool> alive, std::function<void()> answer) {
    co_await Platform::NextFrame{};
    // The answer holds a bare pointer to the helper, so it must not run after the helper is gone.
    if (!alive.expired()) answer();
}

}  // namespace

AnalyticsServiceHelper::AnalyticsServiceHelper(Platform::Engine& engine, IAnalyticsSink& sink,
                                               Helpers::Ads::AdMediationEvents& mediation,
                                               ServiceEnvironment environment)
    : _engine(engine), _sink(sink), _mediation(mediation), _environment(environment) {}

// The handlers are bound to this object, so a subscription left behind would let the mediation
// call into a destroyed helper. The mediation must still exist at this point if the helper has
// subscribed.
AnalyticsServiceHelper::~AnalyticsServiceHelper() { Unsubscribe(); }

void AnalyticsServiceHelper::Initialize() {
    if (_initialized) return;
    // Set before the check has run and not cleared when it fails, so a second call neither repeats
    // the check nor retries it.
    _initialized = true;
    // The answer comes like an outside service's would: later, on the main thread.
    _engine.routines().Start(AnswerNextFrame(_alive, [this] { DependenciesChecked(_sink.CheckDependencies()); }),
                             nullptr);
}

void AnalyticsServiceHelper::DependenciesChecked(const std::string& status) {
    // An empty status means ready; other text is the reason for the failure. Returning here leaves
    // the helper unsubscribed, so no advertisement event is recorded.
    if (!status.empty()) {
        LogManager::Error("Could not resolve all analytics dependencies: " + status, kTag);
        LogManager::Info("Analytics service failed to start: " + status, kTag);
        return;
    }
    LogManager::Debug("Analytics service is ready", kTag);
    if (_environment == ServiceEnvironment::Development) _sink.SetDebugLogging(true);
    _available = true;
    Subscribe();
}

void AnalyticsServiceHelper::Subscribe() {
    // Without this guard a second call would add every handler again and each event would be
    // recorded twice.
    if (_subscribed) return;
    _subscribed = true;
    _mediation.OnInterstitialReady += {this, &AnalyticsServiceHelper::InterstitialReady};
    _mediation.OnInterstitialOpened += {this, &AnalyticsServiceHelper::InterstitialOpened};
    _mediation.OnInterstitialClosed += {this, &AnalyticsServiceHelper::InterstitialClosed};
    _mediation.OnRewardedReady += {this, &AnalyticsServiceHelper::RewardedReady};
    _mediation.OnRewardedOpened += {this, &AnalyticsServiceHelper::RewardedOpened};
    _mediation.OnRewardedClosed += {this, &AnalyticsServiceHelper::RewardedClosed};
    _mediation.OnBannerLoaded += {this, &AnalyticsServiceHelper::BannerLoaded};
    _mediation.OnImpression += {this, &AnalyticsServiceHelper::Impression};
}

// Each removal must name the same object and method as its addition in Subscribe, so a new handler
// needs a line in both.
void AnalyticsServiceHelper::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _mediation.OnInterstitialReady -= {this, &AnalyticsServiceHelper::InterstitialReady};
    _mediation.OnInterstitialOpened -= {this, &AnalyticsServiceHelper::InterstitialOpened};
    _mediation.OnInterstitialClosed -= {this, &AnalyticsServiceHelper::InterstitialClosed};
    _mediation.OnRewardedReady -= {this, &AnalyticsServiceHelper::RewardedReady};
    _mediation.OnRewardedOpened -= {this, &AnalyticsServiceHelper::RewardedOpened};
    _mediation.OnRewardedClosed -= {this, &AnalyticsServiceHelper::RewardedClosed};
    _mediation.OnBannerLoaded -= {this, &AnalyticsServiceHelper::BannerLoaded};
    _mediation.OnImpression -= {this, &AnalyticsServiceHelper::Impression};
}

void AnalyticsServiceHelper::Breadcrumb(std::string_view name, const AdInfo& info) {
    if (!_available) return;
    // An interstitial opened by the network "Scripted" is recorded as the event "inter_show =>
    // Scripted". The entry carries no level.
    _sink.Send(AnalyticsRecord{AnalyticsRecord::kCrashLog, std::string(name) + " => " + info.AdNetwork, std::nullopt});
}

void AnalyticsServiceHelper::InterstitialReady(AdInfo info) { Breadcrumb("inter_load", info); }
void AnalyticsServiceHelper::InterstitialOpened(AdInfo info) { Breadcrumb("inter_show", info); }
void AnalyticsServiceHelper::InterstitialClosed(AdInfo info) { Breadcrumb("inter_close", info); }
void AnalyticsServiceHelper::RewardedReady(AdInfo info) { Breadcrumb("rewarded_load", info); }
void AnalyticsServiceHelper::RewardedOpened(AdInfo info) { Breadcrumb("rewarded_show", info); }
void AnalyticsServiceHelper::RewardedClosed(AdInfo info) { Breadcrumb("rewarded_close", info); }
void AnalyticsServiceHelper::BannerLoaded(AdInfo info) { Breadcrumb("banner_load", info); }

void AnalyticsServiceHelper::Impression(ImpressionData impression) {
    AnalyticsRecord record{AnalyticsRecord::kAnalytics, std::string(AnalyticsEventNames::AdImpression), std::nullopt};
    record.Parameters["ad_platform"] = kAdPlatform;
    record.Parameters["ad_source"] = impression.AdNetwork;
    record.Parameters["ad_unit_name"] = impression.InstanceName;
    record.Parameters["ad_format"] = impression.AdUnit;
    // An impression without a revenue is reported as 0.0, so the value is a number in either case.
    record.Parameters["value"] = impression.Revenue.value_or(0.0);
    record.Parameters["currency"] = kCurrency;
    _sink.Send(record);
    // The second event reuses the whole record under another name, so a parameter added above
    // reaches both events.
    record.Event = AnalyticsEventNames::CustomAdImpression;
    _sink.Send(record);
}

}  // namespace Helpers::Analytics
