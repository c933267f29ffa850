#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/events/OrvoEvent.h"
#include "game/ui/offers/IRewardedOfferPopup.h"
#include "game/ui/offers/OfferType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Image;
class Node;
class Text;
}  // namespace Platform
namespace Helpers::Ads {
class AdManager;
enum class AdResult : int32_t;
}  // namespace Helpers::Ads
namespace Helpers::Analytics {
class AnalyticsManager;
}
namespace Helpers::Haptic {
class HapticManager;
}
namespace Helpers::Notifications {
class InfoText;
}
namespace Helpers::UI {
class ButtonBase;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::UI {

// The one popup through which a boost is proposed: the offer's title and picture, a claim button
// that plays a rewarded advertisement and a no-thanks button that appears after two seconds. It
// grants nothing itself: it raises its reward event when the advertisement completed and its
// no-thanks event otherwise, and the offer that opened it listens for one showing.
//
// Going back (Escape, a phone's back button) while it is open is its no thanks once that is shown;
// before, it is taken and ignored, so that it never closes the game behind the popup.
//
// It opens for one offer at a time and refuses (the caller is told to wait) while it is open, while
// the map camera is away from its main view, while another popup of the game is shown, or while
// the leaderboard is open.
class RewardedOfferPopup : public Platform::Component, public IRewardedOfferPopup {
public:
    // What else keeps the popup from opening now. An unset question answers no.
    struct Gates {
        // The map camera is not on its main view (it follows a newly bought place).
        std::function<bool()> cameraAway;
        // A popup of the game's popup controller (settings, rate us) is shown.
        std::function<bool()> otherPopupOpen;
        // The leaderboard popup is open.
        std::function<bool()> leaderboardOpen;
    };

    struct Services {
        Helpers::Ads::AdManager* adManager = nullptr;
        Helpers::User::UserDataManager* udm = nullptr;
        Helpers::Analytics::AnalyticsManager* analytics = nullptr;
        Helpers::Haptic::HapticManager* haptics = nullptr;
        Helpers::Notifications::InfoText* infoText = nullptr;
        Gates gates;
    };

    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr const char* kRewardSource = "offer_popup";

    // The title of an offer and the index of its picture among the containers; none for the offer
    // of a plane for a merge, which keeps what was shown last.
    static const char* TitleOf(OfferType offerType);
    static int32_t ContainerOf(OfferType offerType);

    static RewardedOfferPopup* Instance() { return _instance.Get(); }

    // --- scene wiring
    Platform::Ref<Platform::Node> _popupPanel;
    Platform::Ref<Platform::Text> _titleText;
    Platform::Ref<Helpers::UI::ButtonBase> _rewardButton;
    Platform::Ref<Helpers::UI::ButtonBase> _noThanksButton;
    std::vector<Platform::Ref<Platform::Node>> _containers;
    Platform::Ref<Platform::Image> _planeImgMergeOffer;
    // One picture per airplane level; the caption under it names the level.
    std::vector<std::string> _planeList;
    Platform::Ref<Platform::Text> _planeCaption;

    // Becomes the instance.
    void OnInject(const Services& services);

    // --- IRewardedOfferPopup
    void ShowPlane(int32_t level) override { MergeOffer(level); }
    void OnShow(bool isActive, OfferType offerType, bool& activeWait) override;
    Helpers::OrvoEvents::OrvoEvent<>& RewardButtonEvent() override { return _rewardButtonEvent; }
    Helpers::OrvoEvents::OrvoEvent<>& NoThanksButtonEvent() override { return _noThanksButtonEvent; }

    void ClaimButton();
    void NoThanksButton();
    void Subscribe();
    void UnSubscribe();
    void ActiveContainer(int32_t index);
    void MergeOffer(int32_t levelID);

    // --- what the screen reads
    bool IsOpen() const;
    OfferType ShownOffer() const { return _offerType; }
    bool IsNoThanksShown() const;
    // Why the popup would refuse to open now; empty when it would open.
    std::string RefusalReason() const;
    // A held popup refuses every showing, as a busy one does: the scripted runner's way to keep
    // the offers out of a scenario about other parts of the game.
    void SetHeld(bool held) { _held = held; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Platform::Ref<RewardedOfferPopup> _instance;

    void SetButtonsEnabled(bool enabled);
    void SetPanelActive(bool active);
    void OnClaimResult(Helpers::Ads::AdResult result);
    void Event(const std::string& suffix) const;

    Helpers::OrvoEvents::OrvoEvent<> _rewardButtonEvent;
    Helpers::OrvoEvents::OrvoEvent<> _noThanksButtonEvent;
    Helpers::Ads::AdManager* _adManager = nullptr;
    OfferType _offerType = OfferType::X2SpeedOffer;
    Helpers::User::UserDataManager* _udm = nullptr;
    Helpers::Analytics::AnalyticsManager* _analytics = nullptr;
    Platform::Ref<Helpers::Haptic::HapticManager> _haptics;
    Platform::Ref<Helpers::Notifications::InfoText> _infoText;
    Gates _gates;
    Platform::RoutineHandle _noThanksDelay;
    bool _held = false;
};

}  // namespace Game::UI
