#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Helpers::Analytics {
class AnalyticsManager;
}
namespace Helpers::UI {
class ButtonBase;
}
namespace Helpers::User {
class UserDataManager;
}
namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game::UI {

// The play screen's switch between the light and the dark map. A tap turns the mode over in the
// player's record (saved with the next save), reports it and repaints the scene.
class Button_LightDarkMode : public Platform::Component {
public:
    Platform::Ref<Platform::Image> _lightModeImg;
    std::string _lightModeBg;  // shown while the light mode is on
    std::string _darkModeBg;   // shown while the dark mode is on
    Platform::Ref<Helpers::UI::ButtonBase> _lightModeButton;
    // The caption beside the picture, naming the mode a tap turns to.
    Platform::Ref<Platform::Text> _caption;

    void OnInject(Helpers::User::UserDataManager& udm, Helpers::Analytics::AnalyticsManager* analytics);

    // Shows the picture of the present mode; `isFade` has no effect.
    void LightModeControl(bool isFade);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSwitchClicked();

    Helpers::User::UserDataManager* _udm = nullptr;
    Helpers::Analytics::AnalyticsManager* _analytics = nullptr;
};

}  // namespace Game::UI
