#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/ui/incremental/IncrementalType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Platform
namespace Helpers::Ads {
class AdManager;
enum class AdResult : int32_t;
struct RewardedRequest;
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
class GameProgress;
class MapManager;
}  // namespace Game::Map

namespace Game::UI {

// A purchase button of the play screen: it keeps the price of the next purchase, chooses its look
// every frame (active, unaffordable, not possible, hidden), refuses taps that come too soon after
// the scene started or after a purchase, and lets a player who is short of coins buy with a
// rewarded advertisement once enough play time has passed.
//
// The four purchases derive from it and say what is possible, what it costs and what it does.
// The node carries the button's background image, its ButtonBase and its CanvasGroup.
class IncrementalButtonBase : public Platform::Component {
public:
    // The look chosen last: bought with coins, bought with an advertisement instead, not possible,
    // or not shown at all (the canvas group at zero opacity).
    enum class Look { Active, Unaffordable, Disabled, Hidden };

    // What a button reaches; everything but the player's data may be absent.
    struct Services {
        Helpers::User::UserDataManager* udm = nullptr;
        Helpers::Ads::AdManager* adManager = nullptr;
        Helpers::Analytics::AnalyticsManager* analytics = nullptr;
        Helpers::Haptic::HapticManager* haptics = nullptr;
        Helpers::Notifications::InfoText* infoText = nullptr;
        Game::Map::MapManager* maps = nullptr;
        Game::Map::GameProgress* progress = nullptr;
    };

    ~IncrementalButtonBase() override;

    // --- scene wiring
    Platform::Ref<Platform::Image> _iconImg;
    Platform::Ref<Platform::Image> _priceBgImg;
    Platform::Ref<Platform::Text> _priceText;
    Platform::Ref<Platform::Text> _titleText;
    std::string _activeIconBg, _activeButtonBg, _activePriceBg;
    std::string _inactiveIconBg, _inactiveButtonBg, _inactivePriceBg;
    Platform::Ref<Platform::Node> _rewardedObj;
    Platform::Ref<Helpers::UI::ButtonBase> _rewardButton;
    IncrementalType _incrementalType = IncrementalType::airPlane;

    // Before the button wakes.
    void OnInject(const Services& services);

    int64_t ButtonPrice() const { return _buttonPrice; }
    bool IsMax() const { return _isMax; }
    float ButtonClickTimer() const { return _buttonClickTimer; }
    float ClickButtonWaitTime() const { return _clickButtonWaitTime; }
    bool IsAffordable() const;
    Look CurrentLook() const { return _look; }
    // A new player's first play: the advertisement alternative is withheld until the saved flag
    // says enough play time has passed.
    bool AdAlternativeWithheld() const;

    // --- the purchase steps, per button
    virtual void NewMapPriceControl() {}
    // A tap on the main button.
    virtual void ButtonEvent();
    virtual void ButtonClickEarn() { ButtonAnimation(); }
    virtual void ButtonActiveInactiveControl() {}
    virtual void MaxCapacityControl() {}
    virtual void PriceBaseControl() {}
    virtual void RewardCompleted();

    void ActiveButton();
    void InActiveButton(bool isAlphaZero, bool isRewarded);
    void ButtonAnimation();
    // A tap on the advertisement alternative.
    void RewardControl();
    void RewardedTimerControl();
    // The price rule with L = level − startLevelIndex, then the limit and the look.
    void PriceControl(int32_t startPrice, int32_t val, int32_t level, float multiply, int32_t startLevelIndex = 0);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The price text: "MAX" and "Unlock New Zone" are the buttons' own words.
    void SetPriceText(const std::string& text);
    void SetPriceTextToPrice();
    // The player's data; the button does nothing before it has it.
    Helpers::User::UserDataManager* Udm() const { return _udm; }
    Game::Map::MapManager* Maps() const;
    Game::Map::GameProgress* Progress() const;
    Helpers::Analytics::AnalyticsManager* Analytics() const { return _analytics; }

    int64_t _buttonPrice = 0;
    bool _isMax = false;
    Platform::Ref<Platform::Image> _buttonImg;
    Platform::Ref<Helpers::UI::ButtonBase> _button;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Helpers::UI::ButtonLook> _cardLook;
    Helpers::User::UserDataManager* _udm = nullptr;
    Helpers::Ads::AdManager* _adManager = nullptr;
    float _clickButtonWaitTime = 1.1f;
    float _buttonClickTimer = 0.0f;
    bool _isRewarded = false;
    int32_t _currentMapID = 0;
    float _firstLoginRewardedTimer = 0.0f;

    // A tap that buys nothing: the card shakes.
    void RefuseTap();

private:
    // The price last written as text, and that text.
    std::optional<int64_t> _formattedPrice;
    std::string _formattedPriceText;

    void OnRewardedResult(Helpers::Ads::AdResult result);
    // Shows the chosen look on the card: a disabled button rests, is at its limit or waits.
    void ShowLook();
    void SetButtonsSwitchedOn(bool on);
    void SetLook(const std::string& iconBg, const std::string& buttonBg, const std::string& priceBg);

    Helpers::Analytics::AnalyticsManager* _analytics = nullptr;
    Platform::Ref<Helpers::Haptic::HapticManager> _haptics;
    Platform::Ref<Helpers::Notifications::InfoText> _infoText;
    Platform::Ref<Game::Map::MapManager> _maps;
    Platform::Ref<Game::Map::GameProgress> _progress;
    Look _look = Look::Active;
    bool _lookChosen = false;
};

}  // namespace Game::UI
