#pragma once

#include <string>
#include <string_view>

#include "framework/ads/AdResult.h"
#include "framework/analytics/ServiceEnvironment.h"
#include "framework/events/OrvoEvent.h"

namespace Helpers::Ads {

class AdManager;

// Something that can show advertisements: the ad mediation of a store build, the desktop
// simulation, or a scripted stand-in. It answers on the main thread through its five events;
// subscribe and unsubscribe with += and -=.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    Helpers::OrvoEvents::OrvoEvent<> OnSdkInitialized;
    Helpers::OrvoEvents::OrvoEvent<> OnInterstitialStarted;
    Helpers::OrvoEvents::OrvoEvent<AdResult> OnInterstitialClosed;
    Helpers::OrvoEvents::OrvoEvent<> OnRewardedStarted;
    Helpers::OrvoEvents::OrvoEvent<AdResult> OnRewardedResult;

    virtual void OnInitialize(AdManager& adManager, const std::string& userId,
                              Helpers::Analytics::ServiceEnvironment environment) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void LoadRewardedAd() = 0;
    // `placement` is the asking request's source.
    virtual void ShowRewardedAd(std::string_view placement) = 0;
    virtual void ShowInterstitialAd(std::string_view placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Helpers::Ads
