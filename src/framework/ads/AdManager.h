#pragma once

#include <memory>
#include <string>

#include "framework/ads/AdFormat.h"
#include "framework/ads/AdResult.h"
#include "framework/ads/AdSettings.h"
#include "framework/ads/IAdProvider.h"
#include "framework/ads/InterstitialRequest.h"
#include "framework/ads/RewardedRequest.h"
#include "framework/analytics/ServiceEnvironment.h"
#include "framework/events/OrvoEvent.h"
#include "platform/core/Ref.h"

namespace Platform {
class Engine;
}

namespace Helpers::Ads {

class InternetConnection;

// The one way the game shows advertisements. It paces interstitials by a minimum interval of real
// time, remembers which request the advertisement on screen belongs to, and turns the provider's
// answers into the events below, each carrying its request. The started events and the result
// events bracket the time an advertisement is on screen (the sound is silent in between).
//
// Before `Initialize` (or when the settings hold no usable application key) there is no provider:
// readiness answers false, shows do nothing and interstitials are refused with TimerFail.
class AdManager {
public:
    // Checks whether the application key is 9 lowercase hexadecimal digits.
    static bool IsValidAppKey(std::string_view key);

    // Becomes the instance. The connectivity watcher may be gone later; the device is asked then.
    AdManager(Platform::Engine& engine, InternetConnection* internetConnection);
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // The manager made last, while it lives.
    static AdManager* Instance() { return _instance.Get(); }
    // A weak handle to this manager: empty once it is destroyed.
    Platform::Ref<AdManager> Handle() { return {this, _life}; }

    Helpers::OrvoEvents::OrvoEvent<AdFormat> OnAdRequestSent;
    Helpers::OrvoEvents::OrvoEvent<AdFormat> OnAdRequestFailed;
    Helpers::OrvoEvents::OrvoEvent<RewardedRequest> OnRewardedStarted;
    Helpers::OrvoEvents::OrvoEvent<AdResult, RewardedRequest> OnRewardedResult;
    Helpers::OrvoEvents::OrvoEvent<InterstitialRequest> OnInterstitialStarted;
    // Also raised, with TimerFail, for a request refused by pacing.
    Helpers::OrvoEvents::OrvoEvent<AdResult, InterstitialRequest> OnInterstitialResult;

    // Called once at boot. Takes a provider it owns, or one that lives elsewhere (a component),
    // whose lifeline tells when it is gone.
    void Initialize(const std::string& userId, const AdSettings& settings,
                    Helpers::Analytics::ServiceEnvironment environment, std::unique_ptr<IAdProvider> provider);
    void Initialize(const std::string& userId, const AdSettings& settings,
                    Helpers::Analytics::ServiceEnvironment environment, IAdProvider& provider,
                    std::shared_ptr<Platform::Lifeline> providerLife);

    bool IsRewardedReady();
    void ShowRewardedAd(const RewardedRequest& request);
    void ShowInterstitialAd(const InterstitialRequest& request);
    void LoadRewardedAd();
    void LoadInterstitialAd();
    // The game shows no banner.
    void ShowBanner() {}
    void HideBanner();

    // Called once when the provider reports its SDK ready (not if it already has).
    void SubscribeSdkInitialized(const Helpers::OrvoEvents::Callback<>& callback) { _sdkInitCallback += callback; }
    void UnsubscribeSdkInitialized(const Helpers::OrvoEvents::Callback<>& callback) { _sdkInitCallback -= callback; }
    bool SdkInitialized() const { return _sdkInitialized; }

    // --- for diagnostics and tests
    float InterThreshold() const { return _interThreshold; }
    double LastInterTime() const { return _lastInterTime; }
    const InterstitialRequest& CurrentInterRequest() const { return _currentInterRequest; }
    const RewardedRequest& CurrentRewardedRequest() const { return _currentRewardedRequest; }
    bool HasProvider() { return Provider() != nullptr; }

private:
    void Install(const std::string& userId, const AdSettings& settings,
                 Helpers::Analytics::ServiceEnvironment environment, IAdProvider* provider);
    void Detach();
    IAdProvider* Provider();
    double RealTime() const;
    bool CanShowInterstitial();
    bool HasInternet() const;

    void HandleSdkInitialized();
    void HandleInterstitialStarted();
    void HandleInterstitialClosed(AdResult result);
    void HandleRewardedStarted();
    void HandleRewardedResult(AdResult result);

    static Platform::Ref<AdManager> _instance;
    std::shared_ptr<Platform::Lifeline> _life = std::make_shared<Platform::Lifeline>();
    // Rewarded results seen in this run; kept per manager, as one manager serves one run.
    int32_t _firstRewarded = 0;

    Platform::Engine& _engine;
    IAdProvider* _adProvider = nullptr;
    std::unique_ptr<IAdProvider> _ownedProvider;
    std::shared_ptr<Platform::Lifeline> _providerLife;
    Platform::Ref<InternetConnection> _internetConnection;
    InterstitialRequest _currentInterRequest;
    RewardedRequest _currentRewardedRequest;
    float _interThreshold = 0.0f;
    // Seconds of real time; kept in double so that the interval's strict end is exact.
    double _lastInterTime = 0.0;
    bool _rewardedAfterInterTimeReset = false;
    bool _sdkInitialized = false;
    // From a rewarded advertisement's show to its result.
    bool _rewardedShowing = false;
    Helpers::OrvoEvents::OrvoEvent<> _sdkInitCallback;
};

}  // namespace Helpers::Ads
