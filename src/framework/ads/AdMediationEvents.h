#pragma once

#include <optional>
#include <string>

#include "framework/events/OrvoEvent.h"

namespace Helpers::Ads {

// Which advertisement a mediation notification is about.
struct AdInfo {
    std::string AdNetwork;     // the network that served it
    std::string InstanceName;  // the network's placement instance
    std::string AdUnit;        // "interstitial", "rewarded_video", "banner"
};

// One paid impression, as the mediation reports it for revenue tracking.
struct ImpressionData {
    std::string AdNetwork;
    std::string InstanceName;
    std::string AdUnit;
    std::optional<double> Revenue;  // unset when the network reported none
};

// The ad mediation's own life-cycle notifications, apart from the results the game acts on: what
// was loaded, opened and closed, and which impressions were paid. The providers raise them; the
// analytics service turns them into crash-report breadcrumbs and revenue events.
class AdMediationEvents {
public:
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnInterstitialReady;
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnInterstitialOpened;
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnInterstitialClosed;
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnRewardedReady;
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnRewardedOpened;
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnRewardedClosed;
    Helpers::OrvoEvents::OrvoEvent<AdInfo> OnBannerLoaded;
    Helpers::OrvoEvents::OrvoEvent<ImpressionData> OnImpression;
};

}  // namespace Helpers::Ads
