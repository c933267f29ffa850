#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Image;
class Node;
class Text;
}  // namespace Platform
namespace Helpers::UI {
class ButtonBase;
class ButtonLook;
}  // namespace Helpers::UI
namespace Helpers::User {
class UserDataManager;
}
namespace Game::Map {
class ZoneLockButton;
}

namespace Game::UI {

// The play screen's offer of the current map's next zone, in the destination button's stead while
// that button waits for the zone: the same purchase as a tap on the zone's lock, shown for the
// first two zones of a map.
class Button_UnlockZoneButton : public Platform::Component {
public:
    // --- scene wiring
    Platform::Ref<Platform::Text> _priceText;
    Platform::Ref<Platform::Node> _buttonParent;
    Platform::Ref<Helpers::UI::ButtonBase> _buttonBase;
    Platform::Ref<Platform::Image> _background;
    Platform::Ref<Platform::Image> _priceBG;
    Platform::Ref<Helpers::UI::ButtonLook> _look;

    // The button wired last, while it lives.
    static Button_UnlockZoneButton* Instance() { return _instance.Get(); }

    // Becomes the instance and starts hidden.
    void OnInject(Helpers::User::UserDataManager& udm);

    // Shows the button for the current map's next zone, unless it is already shown.
    void ActiveButton();
    void DeactiveButton();
    // The active look and taps when the player can pay, else the unaffordable look, and a tap shakes it.
    void UIControl();
    void ClickButton();
    void RefuseTap();

    int32_t Price() const { return _price; }

protected:
    void OnDestroy() override;

private:
    void FindZoneLockButtons();

    static Platform::Ref<Button_UnlockZoneButton> _instance;

    std::vector<Platform::Ref<Game::Map::ZoneLockButton>> _zoneLockButtons;
    Platform::Ref<Game::Map::ZoneLockButton> _currentZoneButton;
    int32_t _price = 0;
    Helpers::User::UserDataManager* _udm = nullptr;
};

}  // namespace Game::UI
