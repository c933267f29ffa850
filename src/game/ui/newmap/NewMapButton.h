#pragma once

#include <cstdint>

#include "game/ui/incremental/IncrementalButtonBase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class Node;
class Text;
}  // namespace Platform
namespace Helpers::UI {
class ButtonBase;
class ButtonLook;
}  // namespace Helpers::UI

namespace Game::UI {

// Sells the next map once the previous one has all its destinations: it shows itself when the
// player has bought a second airplane, keeps a lock on it until the destinations are complete,
// and after the purchase gives way to the node that stands for the map after it.
class NewMapButton : public Platform::Component {
public:
    // The button made last, while it lives.
    static NewMapButton* Instance() { return _instance.Get(); }

    // --- scene wiring
    int32_t MapID = 1;
    Platform::Ref<Platform::Text> _mapPriceText;
    Platform::Ref<Platform::Node> _lockIcon;
    Platform::Ref<Helpers::UI::ButtonBase> _clickButton;
    Platform::Ref<Platform::Node> _europaButton;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Helpers::UI::ButtonLook> _look;
    // While set the lock icon stays shown.
    bool _isAnimation = false;

    int32_t MapPrice = 0;

    // Before the button wakes.
    void OnInject(const IncrementalButtonBase::Services& services);

    void Initialize();
    // Visible and tappable once a second airplane is bought; the lock goes once the previous
    // map's destinations are all bought.
    void ButtonControl();
    void ClickEvent();
    void BuyMap();

    int32_t RequiredMaxDestinationCount() const { return _requiredMaxDestinationCount; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsCurrentMap() const;
    // Enough coins, and every destination of the map before it bought.
    bool CanBuy() const;

    static Platform::Ref<NewMapButton> _instance;

    int32_t _requiredMaxDestinationCount = 0;
    Helpers::User::UserDataManager* _udm = nullptr;
    Helpers::Analytics::AnalyticsManager* _analytics = nullptr;
    Platform::Ref<Game::Map::MapManager> _maps;
    Platform::Ref<Game::Map::GameProgress> _progress;
};

}  // namespace Game::UI
