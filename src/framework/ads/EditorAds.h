#pragma once

#include <string>
#include <string_view>

#include "framework/ads/AdMediationEvents.h"
#include "framework/ads/IAdProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class EventSystem;
class Node;
class Text;
class UiRect;
}  // namespace Platform

namespace Helpers::UI {
class ButtonBase;
}

namespace Helpers::Ads {

// Advertisements simulated on a desktop: a full-screen box that says "Interstitial" or "Rewarded"
// and waits for the player to press "Complete" (or, for a rewarded one, "Skip"). While it is up it
// takes every tap and keeps the UI focus. The SDK reports itself ready 0.2 s of game time after
// initialisation; there is always an advertisement to show, except while one is on screen.
//
// Sizes follow the screen: the label is 82 and the buttons' text 64 pixels high on a 1920-pixel
// screen, the label strip and buttons are 100 pixels high, the buttons half the screen wide.
class EditorAds : public Platform::Component, public IAdProvider {
public:
    static constexpr const char* kAdNetwork = "EditorAds";
    static constexpr float kInitializeDelay = 0.2f;
    // A standard phone banner, in density-independent pixels (160 per inch).
    static constexpr float kBannerHeightDp = 50.0f;
    static constexpr int kSortOrder = 32000;

    // `mediation`, if given, gets the mediation's life-cycle notifications; it must outlive this.
    explicit EditorAds(AdMediationEvents* mediation = nullptr) : _mediation(mediation) {}

    void OnInitialize(AdManager& adManager, const std::string& userId,
                      Helpers::Analytics::ServiceEnvironment environment) override;
    bool IsInterstitialReady() override { return !OnScreen(); }
    bool IsRewardedReady() override { return !OnScreen(); }
    void LoadInterstitialAd() override {}
    void LoadRewardedAd() override {}
    void ShowRewardedAd(std::string_view placement) override;
    void ShowInterstitialAd(std::string_view placement) override;
    void ShowBanner() override {}
    void HideBanner() override;

    // The banner box is scene data: set here, cleared by HideBanner.
    void SetBannerShown(bool shown);

    bool IsShowingInterstitial() const { return _interstitial; }
    bool IsShowingRewarded() const { return _rewarded; }
    bool IsShowingBanner() const { return _bannerShown; }

    // What the player presses.
    void Complete();
    void Skip();

protected:
    void Awake() override;
    void Update() override;

private:
    bool OnScreen() const { return _interstitial || _rewarded; }
    void Build();
    void Refresh();
    void Layout();
    void KeepFocus();
    void Opened(AdInfo info, bool interstitial);
    void Closed(bool interstitial);
    AdInfo Info(std::string_view unit) const { return {kAdNetwork, "simulated", std::string(unit)}; }

    AdMediationEvents* _mediation;
    bool _interstitial = false;
    bool _rewarded = false;
    bool _bannerShown = false;

    Platform::Ref<Platform::Node> _canvasNode;
    Platform::Ref<Platform::Node> _box;
    Platform::Ref<Platform::Text> _label;
    Platform::Ref<Platform::UiRect> _labelRect;
    Platform::Ref<Platform::UiRect> _completeRect;
    Platform::Ref<Platform::Text> _completeText;
    Platform::Ref<Platform::Node> _skip;
    Platform::Ref<Platform::UiRect> _skipRect;
    Platform::Ref<Platform::Text> _skipText;
    Platform::Ref<Platform::Node> _banner;
    Platform::Ref<Platform::UiRect> _bannerRect;
    Platform::Ref<Platform::EventSystem> _eventSystem;
};

}  // namespace Helpers::Ads
