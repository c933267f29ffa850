#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ads/AdMediationEvents.h"
#include "framework/analytics/ServiceEnvironment.h"

namespace Platform {
class Engine;
}

namespace Helpers::Analytics {

class IAnalyticsSink;

// Starts the analytics and crash-reporting service and, once the service says it is ready, feeds it
// the ad mediation's life cycle: crash-report breadcrumbs ("inter_show => <network>") and the
// revenue of every impression. Nothing is queued before the service is ready; a service that never
// gets ready gets nothing.
//
// One per run, made by the composition (the sink and the mediation's notifications must outlive it).
class AnalyticsServiceHelper {
public:
    static constexpr std::string_view kAdPlatform = "ironSource";
    static constexpr std::string_view kCurrency = "USD";

    AnalyticsServiceHelper(Platform::Engine& engine, IAnalyticsSink& sink, Helpers::Ads::AdMediationEvents& mediation,
                           ServiceEnvironment environment);
    ~AnalyticsServiceHelper();
    AnalyticsServiceHelper(const AnalyticsServiceHelper&) = delete;
    AnalyticsServiceHelper& operator=(const AnalyticsServiceHelper&) = delete;

    // Starts the service once; the dependency check answers on the next frame.
    void Initialize();

    bool Initialized() const { return _initialized; }
    bool Available() const { return _available; }

private:
    void DependenciesChecked(const std::string& status);
    void Subscribe();
    void Unsubscribe();
    void Breadcrumb(std::string_view name, const Helpers::Ads::AdInfo& info);

    void InterstitialReady(Helpers::Ads::AdInfo info);
    void InterstitialOpened(Helpers::Ads::AdInfo info);
    void InterstitialClosed(Helpers::Ads::AdInfo info);
    void RewardedReady(Helpers::Ads::AdInfo info);
    void RewardedOpened(Helpers::Ads::AdInfo info);
    void RewardedClosed(Helpers::Ads::AdInfo info);
    void BannerLoaded(Helpers::Ads::AdInfo info);
    void Impression(Helpers::Ads::ImpressionData impression);

    Platform::Engine& _engine;
    IAnalyticsSink& _sink;
    Helpers::Ads::AdMediationEvents& _mediation;
    ServiceEnvironment _environment;
    bool _initialized = false;
    bool _available = false;
    bool _subscribed = false;
    // Lets the pending answer of the dependency check tell whether the helper is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Helpers::Analytics
