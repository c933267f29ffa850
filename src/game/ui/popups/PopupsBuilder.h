#pragma once

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::PopupSystem {
class PopupController;
class RateUsPopup;
class SettingsPopup;
}  // namespace Game::PopupSystem

namespace Game::UI {

// Makes the play scene's popup canvas: the dimmer, the settings popup and the rate-us popup, with
// the controller that shows them. Stable names: "popup.settings" and "popup.rateus" for the cards,
// "popup.close" for their close buttons, "toggle.music", "toggle.sound", "toggle.vibration",
// "toggle.notification", "button.rate", "button.terms", "button.privacy" in the settings popup,
// "rateus.rate" and "rateus.later" in the rate-us popup.
class PopupsBuilder {
public:
    // Above the HUD and the views, below the transition cover.
    static constexpr int kSortOrder = 500;

    struct Popups {
        Platform::Node* root = nullptr;
        Game::PopupSystem::PopupController* controller = nullptr;
        Game::PopupSystem::SettingsPopup* settings = nullptr;
        Game::PopupSystem::RateUsPopup* rateUs = nullptr;
    };

    static Popups Build(Platform::Engine& engine);
};

}  // namespace Game::UI
