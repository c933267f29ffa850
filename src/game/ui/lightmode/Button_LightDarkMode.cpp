/*
 * Turns the dark mode flag in the player's progress over at each tap and makes the scene and the
 * button follow it. The flag is the only state: OnSwitchClicked changes it first, then has the
 * LightModeManager repaint, then redraws the button through LightModeControl. Start draws the
 * button once from the saved flag, before there is a tap.
 */
#include "game/ui/lightmode/Button_LightDarkMode.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/ui/lightmode/LightModeManager.h"
#include "game/user/UserDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::UI {

namespace {

// The icon's tint on the HUD's dark panel: a golden sun by day, a pale moon by night.
constexpr glm::vec4 kLightModeColor{0.98f, 0.80f, 0.25f, 1.0f};
constexpr glm::vec4 kDarkModeColor{0.86f, 0.89f, 0.94f, 1.0f};

}  // namespace

void Button_LightDarkMode::OnInject(Helpers::User::UserDataManager& udm,
                                    Helpers::Analytics::AnalyticsManager* analytics) {
    _udm = &udm;
    _analytics = analytics;
}

void Button_LightDarkMode::Start() {
    if (auto* button = _lightModeButton.Get())
        button->OnClickEvent.SubscribeOnce += {this, &Button_LightDarkMode::OnSwitchClicked};
    LightModeControl(false);
}

void Button_LightDarkMode::OnDestroy() {
    // The button may outlive this component, and a tap must not reach a destroyed listener.
    if (auto* button = _lightModeButton.Get()) button->OnClickEvent -= {this, &Button_LightDarkMode::OnSwitchClicked};
}

void Button_LightDarkMode::OnSwitchClicked() {
    if (!_udm) return;
    // The two branches report at different moments: the return to light before the flag changes,
    // the switch to dark after it.
    if (_udm->Progress.IsDarkMode) {
        if (_analytics) _analytics->LightModePurchased();
        _udm->ActiveDarkMode(false);
    } else {
        _udm->ActiveDarkMode(true);
        if (_analytics) _analytics->DarkModePurchased();
    }
    if (LightModeManager* manager = LightModeManager::Instance()) manager->ChangeColor();
    LightModeControl(false);
}

void Button_LightDarkMode::LightModeControl(bool) {
    // Without player data the button shows the light mode.
    const bool dark = _udm && _udm->Progress.IsDarkMode;
    if (auto* image = _lightModeImg.Get()) {
        image->SetSprite(dark ? _darkModeBg : _lightModeBg);
        image->SetColor(dark ? kDarkModeColor : kLightModeColor);
    }
    if (auto* caption = _caption.Get()) caption->SetString(dark ? "Night" : "Day");
}

}  // namespace Game::UI
