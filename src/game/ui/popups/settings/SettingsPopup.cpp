/*
 * Links the settings popup's controls to what they act on. Switch changes go to the injected
 * settings manager, the rate button to the rating helper, and the two legal buttons to the
 * device's URL opener. In the other direction, ShowSettings copies the stored record into the
 * switches, at wiring and again at each showing. The manager has to be injected before the popup
 * is shown; without it the switches neither load nor store anything.
 */
#include "game/ui/popups/settings/SettingsPopup.h"

#include <string>

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ToggleBase.h"
#include "game/flow/ProjectSettings.h"
#include "game/ui/popups/rating/RatingHelper.h"
#include "game/user/SettingsManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::PopupSystem {

namespace {

// An empty or expired ref gives null, which ElementAnimation skips, so the popup still opens when
// a control is missing.
Platform::Node* NodeOf(const Platform::Ref<Helpers::UI::ButtonBase>& button) {
    Helpers::UI::ButtonBase* alive = button.Get();
    return alive ? &alive->GetNode() : nullptr;
}

Platform::Node* NodeOf(const Platform::Ref<Helpers::UI::ToggleBase>& toggle) {
    Helpers::UI::ToggleBase* alive = toggle.Get();
    return alive ? &alive->GetNode() : nullptr;
}

}  // namespace

void SettingsPopup::Initialize() {
    if (_initialized) return;
    // Set before the refs are looked at, so a control assigned after the first call is never
    // subscribed. The switches are subscribed with a plain +=, and this flag is what keeps a
    // second call from storing each change twice.
    _initialized = true;
    if (auto* toggle = musicToggle.Get()) toggle->OnStateChanged += {this, &SettingsPopup::OnMusicChanged};
    if (auto* toggle = soundToggle.Get()) toggle->OnStateChanged += {this, &SettingsPopup::OnSoundChanged};
    if (auto* toggle = vibrationToggle.Get()) toggle->OnStateChanged += {this, &SettingsPopup::OnVibrationChanged};
    if (auto* toggle = notificationToggle.Get())
        toggle->OnStateChanged += {this, &SettingsPopup::OnNotificationChanged};
    ShowSettings();
    if (auto* button = rateUsButton.Get()) button->OnClickEvent.SubscribeOnce += {this, &SettingsPopup::OnRateClicked};
    if (auto* button = termsOfUseButton.Get())
        button->OnClickEvent.SubscribeOnce += {this, &SettingsPopup::OnTermsOfUseClicked};
    if (auto* button = privacyPolicyButton.Get())
        button->OnClickEvent.SubscribeOnce += {this, &SettingsPopup::OnPrivacyPolicyClicked};
}

// Mirrors Initialize: a handler added there needs its removal here, or the control's event could
// call into a destroyed popup. The controls may be gone first, so each ref is checked.
void SettingsPopup::OnDestroy() {
    PopupBase::OnDestroy();
    if (auto* toggle = musicToggle.Get()) toggle->OnStateChanged -= {this, &SettingsPopup::OnMusicChanged};
    if (auto* toggle = soundToggle.Get()) toggle->OnStateChanged -= {this, &SettingsPopup::OnSoundChanged};
    if (auto* toggle = vibrationToggle.Get()) toggle->OnStateChanged -= {this, &SettingsPopup::OnVibrationChanged};
    if (auto* toggle = notificationToggle.Get())
        toggle->OnStateChanged -= {this, &SettingsPopup::OnNotificationChanged};
    if (auto* button = rateUsButton.Get()) button->OnClickEvent -= {this, &SettingsPopup::OnRateClicked};
    if (auto* button = termsOfUseButton.Get()) button->OnClickEvent -= {this, &SettingsPopup::OnTermsOfUseClicked};
    if (auto* button = privacyPolicyButton.Get())
        button->OnClickEvent -= {this, &SettingsPopup::OnPrivacyPolicyClicked};
}

void SettingsPopup::ShowSettings() {
    if (!_settingsManager) return;
    const auto& settings = _settingsManager->Settings();
    // The sound switch shows the field called Effects; the other three fields carry the names of
    // their switches.
    const std::pair<Helpers::UI::ToggleBase*, bool> states[] = {
        {musicToggle.Get(), settings.Music},
        {soundToggle.Get(), settings.Effects},
        {vibrationToggle.Get(), settings.Vibration},
        {notificationToggle.Get(), settings.Notification},
    };
    // Zero seconds puts each switch in place at once, without a slide.
    for (const auto& [toggle, state] : states)
        if (toggle) toggle->SetState(state, 0.0f, false);
}

void SettingsPopup::Present(std::shared_ptr<PopupRequest> request) {
    Initialize();
    // The switches show the stored record, whatever changed it since the last showing.
    ShowSettings();
    // Delays are in seconds and controls with the same delay grow together. With 0.2 s of growth
    // the close button is done at 0.3 s and the last two buttons, starting at 0.6, at 0.8 s. The
    // card itself is open after 0.3 s, so the popup can already be closed while the lower controls
    // are still growing.
    ElementAnimation({{closeButton.Get() ? &closeButton.Get()->GetNode() : nullptr, 0.1f},
                      {NodeOf(rateUsButton), 0.2f},
                      {NodeOf(musicToggle), 0.3f},
                      {NodeOf(soundToggle), 0.3f},
                      {NodeOf(vibrationToggle), 0.4f},
                      {NodeOf(notificationToggle), 0.4f},
                      {NodeOf(termsOfUseButton), 0.6f},
                      {NodeOf(privacyPolicyButton), 0.6f}},
                     kElementSeconds);
    PopupBase::Present(std::move(request));
}

void SettingsPopup::OnMusicChanged(bool enabled) {
    if (_settingsManager) _settingsManager->MusicStateChanged(enabled);
}

void SettingsPopup::OnSoundChanged(bool enabled) {
    if (_settingsManager) _settingsManager->SoundStateChanged(enabled);
}

void SettingsPopup::OnVibrationChanged(bool enabled) {
    if (_settingsManager) _settingsManager->VibrationStateChanged(enabled);
}

void SettingsPopup::OnNotificationChanged(bool enabled) {
    if (!_settingsManager) return;
    // The callback holds a copy of the toggle's ref and not `this`, so an answer that comes after
    // the popup is destroyed finds a null toggle and does nothing. A granted permission leaves the
    // switch as the player set it.
    _settingsManager->NotificationStateChanged(enabled, [toggle = notificationToggle](bool granted) {
        // Only an iPhone asks; a refusal puts the switch back.
        if (Helpers::UI::ToggleBase* alive = toggle.Get(); alive && !granted)
            alive->SetState(false, kRefusedSwitchBackSeconds, false);
    });
}

// The review routine runs on the helper's own node, so it goes on even if this popup is closed or
// destroyed meanwhile.
void SettingsPopup::OnRateClicked() { RatingHelper::Instance(GetEngine()).OnRateClicked(); }

void SettingsPopup::OnTermsOfUseClicked() {
    GetEngine().device().OpenUrl(std::string(Game::Flow::ProjectSettings::TermsOfUseUrl));
}

// Like the terms button, this only opens the address; the popup stays showing.
void SettingsPopup::OnPrivacyPolicyClicked() {
    GetEngine().device().OpenUrl(std::string(Game::Flow::ProjectSettings::PrivacyPolicyUrl));
}

}  // namespace Game::PopupSystem
