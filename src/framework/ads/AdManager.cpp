/*
 * Stands between the game and an ad provider: it decides whether an advertisement may be shown,
 * passes requests on, and turns the provider's signals into its own events and analytics.
 * Initialize comes first; both forms drop the previous provider and end in Install, which
 * subscribes and starts the new one. A show call stores its request, and the handlers report with
 * that stored request when the provider answers. The handlers also restart the clock that spaces
 * out interstitials.
 */
#include "framework/ads/AdManager.h"

#include <fmt/format.h>

#include "framework/ads/InternetConnection.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/logging/LogManager.h"
#include "platform/engine/Engine.h"

namespace Helpers::Ads {

using Helpers::Analytics::AnalyticsManager;
using Helpers::Logging::LogManager;

Platform::Ref<AdManager> AdManager::_instance;

// Wants exactly nine characters from 0-9 and a-f: "0123abcde" passes, while "0123ABCDE" and
// anything shorter or longer do not.
bool AdManager::IsValidAppKey(std::string_view key) {
    if (key.size() != 9) return false;
    for (const char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The manager built last becomes the shared instance. The connection watcher is optional;
// HasInternet asks the device without it.
AdManager::AdManager(Platform::Engine& engine, InternetConnection* internetConnection) : _engine(engine) {
    if (internetConnection) _internetConnection = internetConnection->HandleAs<InternetConnection>();
    _instance = Handle();
}

// The handlers come off the provider before the members they use are destroyed; then the lifeline
// tells whoever still holds it that this object is gone.
AdManager::~AdManager() {
    Detach();
    _life->alive = false;
}

void AdManager::Initialize(const std::string& userId, const AdSettings& settings,
                           Helpers::Analytics::ServiceEnvironment environment, std::unique_ptr<IAdProvider> provider) {
    // Has to run before the new provider is stored, because Detach also empties _ownedProvider.
    Detach();
    _ownedProvider = std::move(provider);
    Install(userId, settings, environment, _ownedProvider.get());
}

// The provider here is borrowed, not owned. Its lifeline is how Provider notices that it has gone;
// with a null lifeline the provider counts as alive until the next Detach, so it must last that
// long.
void AdManager::Initialize(const std::string& userId, const AdSettings& settings,
                           Helpers::Analytics::ServiceEnvironment environment, IAdProvider& provider,
                           std::shared_ptr<Platform::Lifeline> providerLife) {
    Detach();
    _providerLife = std::move(providerLife);
    Install(userId, settings, environment, &provider);
}

void AdManager::Install(const std::string& userId, const AdSettings& settings,
                        Helpers::Analytics::ServiceEnvironment environment, IAdProvider* provider) {
    _interThreshold = settings.InterTimer;
    _rewardedAfterInterTimeReset = settings.RewardedAfterInterTimeReset;
    // The wait starts at installation, so the first interstitial is held back too: with a
    // threshold of 60, none shows in the first 60 seconds.
    _lastInterTime = RealTime();
    if (settings.AppKey && !IsValidAppKey(*settings.AppKey)) {
        LogManager::Warning(
            "Advertisements are off: the ad mediation's application key is not 9 lowercase "
            "hexadecimal digits",
            "AdManager");
    }
    // Without a usable key there is no mediation to talk to; the settings reader has said why.
    if (!provider || !settings.AppKey || !IsValidAppKey(*settings.AppKey)) {
        // _adProvider is still null after Detach, so from here on the show calls reach no provider
        // and readiness is false.
        _ownedProvider.reset();
        _providerLife.reset();
        return;
    }
    _adProvider = provider;
    _adProvider->OnSdkInitialized += {this, &AdManager::HandleSdkInitialized};
    _adProvider->OnInterstitialStarted += {this, &AdManager::HandleInterstitialStarted};
    _adProvider->OnInterstitialClosed += {this, &AdManager::HandleInterstitialClosed};
    _adProvider->OnRewardedStarted += {this, &AdManager::HandleRewardedStarted};
    _adProvider->OnRewardedResult += {this, &AdManager::HandleRewardedResult};
    // Subscribed before the provider starts, so an SDK that is ready at once is not missed.
    _adProvider->OnInitialize(*this, userId, environment);
}

void AdManager::Detach() {
    // Goes through Provider so that a borrowed provider that has already gone is not touched to
    // unsubscribe from it.
    if (IAdProvider* provider = Provider()) {
        provider->OnSdkInitialized -= {this, &AdManager::HandleSdkInitialized};
        provider->OnInterstitialStarted -= {this, &AdManager::HandleInterstitialStarted};
        provider->OnInterstitialClosed -= {this, &AdManager::HandleInterstitialClosed};
        provider->OnRewardedStarted -= {this, &AdManager::HandleRewardedStarted};
        provider->OnRewardedResult -= {this, &AdManager::HandleRewardedResult};
    }
    _adProvider = nullptr;
    _ownedProvider.reset();
    _providerLife.reset();
}

IAdProvider* AdManager::Provider() {
    if (_adProvider && _providerLife && !_providerLife->alive) {
        // The provider's component is gone; so is everything it would have answered.
        _adProvider = nullptr;
        _providerLife.reset();
    }
    return _adProvider;
}

double AdManager::RealTime() const { return _engine.time().unscaledTime; }

// The watcher's answer wins while it exists; the device is asked when none was given or it has
// since been destroyed.
bool AdManager::HasInternet() const {
    if (const InternetConnection* watcher = _internetConnection.Get()) return watcher->IsReachable();
    return _engine.device().InternetReachability() != Platform::NetworkReachability::NotReachable;
}

bool AdManager::IsRewardedReady() {
    IAdProvider* provider = Provider();
    return provider && provider->IsRewardedReady();
}

void AdManager::ShowRewardedAd(const RewardedRequest& request) {
    IAdProvider* provider = Provider();
    if (!provider) return;
    // The request and the flag are set before the call, so a provider that answers from inside it
    // finds them in place.
    _currentRewardedRequest = request;
    _rewardedShowing = true;
    provider->ShowRewardedAd(request.Source);
}

bool AdManager::CanShowInterstitial() {
    // The comparison below is strict: at a threshold of 30, exactly 30 seconds is still too early.
    // The time counts from installation or from the last advertisement that restarted the clock.
    const double elapsed = RealTime() - _lastInterTime;
    LogManager::Info(
        fmt::format("CanShowInterstitial - {0} , interThreshold {1}", static_cast<float>(elapsed), _interThreshold));
    IAdProvider* provider = Provider();
    // Never one advertisement over another: a rewarded one on screen holds the interstitials back.
    return !_rewardedShowing && elapsed > _interThreshold && provider && provider->IsInterstitialReady();
}

void AdManager::ShowInterstitialAd(const InterstitialRequest& request) {
    if (CanShowInterstitial()) {
        _currentInterRequest = request;
        // CanShowInterstitial has just found a provider, so the pointer is used without another
        // check.
        Provider()->ShowInterstitialAd(request.Source);
        return;
    }
    // TimerFail stands for every refusal, not only for the timer: a rewarded advertisement on
    // screen, no provider, or no interstitial ready end here too.
    OnInterstitialResult.SafeInvoke(AdResult::TimerFail, _currentInterRequest);
}

void AdManager::LoadRewardedAd() {
    // Offline, listeners hear of the failure and the provider is not asked.
    if (!HasInternet()) {
        OnAdRequestFailed.SafeInvoke(AdFormat::Rewarded);
        return;
    }
    // Announced before the provider is called, so listeners learn of the request ahead of an
    // answer that comes at once.
    OnAdRequestSent.SafeInvoke(AdFormat::Rewarded);
    if (IAdProvider* provider = Provider()) provider->LoadRewardedAd();
}

void AdManager::LoadInterstitialAd() {
    if (!HasInternet()) {
        OnAdRequestFailed.SafeInvoke(AdFormat::Interstitial);
        return;
    }
    OnAdRequestSent.SafeInvoke(AdFormat::Interstitial);
    if (IAdProvider* provider = Provider()) provider->LoadInterstitialAd();
}

void AdManager::HideBanner() {
    if (IAdProvider* provider = Provider()) provider->HideBanner();
}

void AdManager::HandleSdkInitialized() {
    _sdkInitialized = true;
    _sdkInitCallback.SafeInvoke();
    // The callbacks are meant for one call; once cleared, a repeated signal from the provider does
    // not run them again.
    _sdkInitCallback.Clear();
}

void AdManager::HandleInterstitialStarted() {
    OnInterstitialStarted.SafeInvoke(_currentInterRequest);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->InterstitialImpression(_currentInterRequest);
}

void AdManager::HandleInterstitialClosed(AdResult result) {
    // The wait runs from the moment of closing, not of opening, so a long advertisement does not
    // use it up. TimerFail leaves the clock as it was.
    if (result != AdResult::TimerFail) _lastInterTime = RealTime();
    OnInterstitialResult.SafeInvoke(result, _currentInterRequest);
}

void AdManager::HandleRewardedStarted() {
    OnRewardedStarted.SafeInvoke(_currentRewardedRequest);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->RewardedImpression(_currentRewardedRequest);
}

void AdManager::HandleRewardedResult(AdResult result) {
    // Cleared before the listeners run, so one that asks for an interstitial is not refused on
    // account of the advertisement that just ended.
    _rewardedShowing = false;
    // While _firstRewarded is zero or less, a result restarts the interstitial wait whatever the
    // settings say. The counter goes up with each result, so later ones restart it only when
    // RewardedAfterInterTimeReset is on.
    if (_firstRewarded <= 0 || _rewardedAfterInterTimeReset) _lastInterTime = RealTime();
    // A listener may start the next advertisement; report this one with the request it belonged to.
    const RewardedRequest request = _currentRewardedRequest;
    OnRewardedResult.SafeInvoke(result, request);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->RewardedResult(request, result);
    ++_firstRewarded;
}

}  // namespace Helpers::Ads
