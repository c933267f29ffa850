#pragma once

#include <cstdint>

#include "game/ui/offers/OfferType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class CanvasGroup;
}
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
class ButtonLook;
}  // namespace Helpers::UI
namespace Helpers::User {
class UserDataManager;
}
namespace Game::Map {
class MapManager;
}

namespace Game::UI {

class IRewardedOfferPopup;
class RewardedOfferTimer;

// A boost of the play screen that the player gets for a rewarded advertisement, bought with a tap
// on its button or through the offer popup that the button schedules on its own: first after a
// wait in the player's first play (the button stays hidden until then), then, when the
// configuration says so, again and again. A timed boost counts down on the button's timer display
// and ends by itself; a running boost is never saved.
//
// The node carries this component and the group of the button's visuals; the tap target
// (`_rewardButton`) is a child, and the countdown display, if any, lies below it.
class RewardedOfferButtonBase : public Platform::Component {
public:
    // What an offer reaches; everything may be absent, the player's data only in tests.
    struct Services {
        Helpers::Ads::AdManager* adManager = nullptr;
        Helpers::User::UserDataManager* udm = nullptr;
        Helpers::Analytics::AnalyticsManager* analytics = nullptr;
        Helpers::Haptic::HapticManager* haptics = nullptr;
        Helpers::Notifications::InfoText* infoText = nullptr;
        Game::Map::MapManager* maps = nullptr;
        // A component that is an IRewardedOfferPopup.
        Platform::Component* offerPopup = nullptr;
    };

    static constexpr const char* kRewardSource = "offer_popup";
    // The dimmed look of an offer that cannot be had now.
    static constexpr float kDimmedAlpha = 0.5f;
    // A special-jet popup that was shown or refused comes back after this long (plus the delay).
    static constexpr float kSpecialJetRepeatWait = 5.0f;

    ~RewardedOfferButtonBase() override;

    // --- scene wiring
    OfferType _offerType = OfferType::X2SpeedOffer;
    Platform::Ref<Helpers::UI::ButtonBase> _rewardButton;
    // The card's look, if it has one: the offer's colour, greyed while dimmed, filling while it runs.
    Platform::Ref<Helpers::UI::ButtonLook> _look;

    // Before the button wakes: stores the services, finds the group on the node and the countdown
    // display among the children.
    void OnInstaller(const Services& services);

    // Starts the boost (the advertisement completed) and ends it.
    virtual void UsedOffer();
    virtual void NotUsedOffer();

    // A tap on `_rewardButton`.
    void ButtonClick();
    // Proposes the offer through the popup now, or `time` seconds from now (a routine for the
    // caller to run; it does nothing if this button is gone by then).
    void ShowPopup();
    Platform::Routine ShowPopup(float time);

    // Dims (not interactable, no hits, half opacity) or undims the button.
    void SetDimmed(bool dimmed);

    // --- what the screen and the guidance read
    bool IsRewarded() const { return _isRewarded; }
    bool IsUsedOffer() const { return _usedOffer; }
    bool IsDimmed() const;
    bool IsTimed() const { return _isPurchasedTimerControl; }
    float TimeLeft() const { return _timer; }
    float TimerLimit() const { return _timerLimit; }
    // The tap target is on screen: shown and not faded out.
    bool IsShown() const;
    // The offer waits for its first popup, its button hidden until then (the new player's
    // introduction to each boost); never for the offers without a popup of their own.
    bool AwaitsFirstPopup() const { return SchedulesPopups() && !_showPopupRewardisFirstLogin; }
    RewardedOfferTimer* Timer() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The subclass's values at creation: the boost's length, the first popup's wait and whether
    // that popup was shown already.
    virtual void CreationValues() = 0;
    // Whether another boost that cannot run beside this one runs now; its popup then waits.
    virtual bool BlockedByOtherOffer() const { return false; }

    bool SchedulesPopups() const {
        return _offerType != OfferType::UnlockNewPlaneOffer && _offerType != OfferType::AddMergeAfterNewPlane;
    }
    Helpers::User::UserDataManager* Udm() const { return _udm; }
    Game::Map::MapManager* Maps() const;
    void ShowRewardButtonObject(bool shown);

    bool _isRewarded = false;
    float _timerLimit = 120.0f;
    float _showPopupFirstLoginTimer = 120.0f;
    bool _showPopupRewardisFirstLogin = false;
    float _timer = 0.0f;
    bool _isPurchasedTimerControl = false;
    bool _usedOffer = false;
    Helpers::Ads::AdManager* _adManager = nullptr;
    Helpers::User::UserDataManager* _udm = nullptr;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;

private:
    Platform::Routine ActiveButtonPopupControl(float time, bool isShowRewardButton);
    void StartPopupControl(float time);
    // Asks the popup to open for this offer; false when it refused.
    bool AskPopup();
    void OnRewardedResult(Helpers::Ads::AdResult result);
    void RefusedTap();
    void ShowLook();
    IRewardedOfferPopup* OfferPopup() const;
    void SetRewardButtonEnabled(bool enabled);

    Platform::Ref<RewardedOfferTimer> _rewardedOfferTimer;
    Helpers::Analytics::AnalyticsManager* _analytics = nullptr;
    Platform::Ref<Helpers::Haptic::HapticManager> _haptics;
    Platform::Ref<Helpers::Notifications::InfoText> _infoText;
    Platform::Ref<Game::Map::MapManager> _maps;
    Platform::Ref<Platform::Component> _offerPopup;
};

}  // namespace Game::UI
