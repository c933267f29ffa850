#pragma once

#include "game/ui/popups/system/PopupBase.h"
#include "platform/core/Ref.h"

namespace Game::User {
class SettingsManager;
}
namespace Helpers::UI {
class ButtonBase;
class ToggleBase;
}  // namespace Helpers::UI

namespace Game::PopupSystem {

// The player's switches: music, sound, vibration and notifications, each stored and applied at
// once by the settings manager; a rate button, and the terms of use and privacy policy.
class SettingsPopup : public PopupBase {
public:
    Platform::Ref<Helpers::UI::ButtonBase> rateUsButton;
    Platform::Ref<Helpers::UI::ToggleBase> musicToggle;
    Platform::Ref<Helpers::UI::ToggleBase> soundToggle;
    Platform::Ref<Helpers::UI::ToggleBase> vibrationToggle;
    Platform::Ref<Helpers::UI::ToggleBase> notificationToggle;
    Platform::Ref<Helpers::UI::ButtonBase> termsOfUseButton;
    Platform::Ref<Helpers::UI::ButtonBase> privacyPolicyButton;

    // How long a notification switch that was refused permission takes to turn back off.
    static constexpr float kRefusedSwitchBackSeconds = 0.4f;

    using PopupBase::OnInject;
    void OnInject(Game::User::SettingsManager* settingsManager) { _settingsManager = settingsManager; }

    PopupType Type() const override { return PopupType::Settings; }
    void Initialize() override;
    void Present(std::shared_ptr<PopupRequest> request) override;

protected:
    void OnDestroy() override;

private:
    void OnMusicChanged(bool enabled);
    void OnSoundChanged(bool enabled);
    void OnVibrationChanged(bool enabled);
    void OnNotificationChanged(bool enabled);
    void OnRateClicked();
    void OnTermsOfUseClicked();
    void OnPrivacyPolicyClicked();
    void ShowSettings();

    Game::User::SettingsManager* _settingsManager = nullptr;
    bool _initialized = false;
};

}  // namespace Game::PopupSystem
