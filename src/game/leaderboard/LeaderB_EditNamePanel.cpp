/*
 * Runs the name editor from opening to a kept or dropped name. Opening loads the saved name into
 * the field and connects the handlers; saving asks for a rewarded advertisement, and only a
 * completed one writes the name and closes the editor. Cancelling closes it without touching the
 * saved name. ActiveControl is the one place that shows, hides, connects and disconnects, so both
 * ways out go through it.
 */
#include "game/leaderboard/LeaderB_EditNamePanel.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdResult.h"
#include "framework/ads/RewardedRequest.h"
#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/ui/ButtonBase.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextInput.h"

namespace Game::LeaderBoard {

using Helpers::Analytics::AnalyticsEventNames;

void LeaderB_EditNamePanel::Initialize(const LeaderBoardServices& services, LeaderB_Popup& popup) {
    _services = services;
    _popup = &popup;
    if (auto* input = _inputNameField.Get()) input->SetCharacterLimit(kNameCharacterLimit);
    // Set before the call below, which uses it up: this first close only hides the panel, as there
    // are no handlers to remove yet.
    _isFirstInit = true;
    ActiveControl(false);
}

bool LeaderB_EditNamePanel::IsOpen() const { return _isOpen; }

void LeaderB_EditNamePanel::ActiveControl(bool isOpen) {
    _isOpen = isOpen;
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(isOpen ? 1.0f : 0.0f);
        group->SetInteractable(isOpen);
        group->SetBlocksRaycasts(isOpen);
    }
    auto* input = _inputNameField.Get();
    auto* save = _saveNameButton.Get();
    auto* cancel = _cancelNameButton.Get();
    if (isOpen) {
        if (input && _services.udm) input->SetString(_services.udm->Progress.UserName);
        Event(AnalyticsEventNames::LeaderBoardEditNameClick);
        // Needed on each opening, because both a cancel and a completed save leave the buttons
        // disabled.
        SetButtonsEnabled(true);
        if (save) save->OnClickEvent.SubscribeOnce += {this, &LeaderB_EditNamePanel::SaveClicked};
        if (cancel) cancel->OnClickEvent.SubscribeOnce += {this, &LeaderB_EditNamePanel::CancelClicked};
        if (input) {
            // Old handlers are dropped before the new one is connected, so opening the editor
            // again does not stack a second OnEndEdit.
            input->onSelect = {};
            input->onEndEdit = {};
            input->onEndEdit.Connect([this](std::string text) { OnEndEdit(std::move(text)); });
            // The field takes the focus at once, so the keyboard comes up with the name to change.
            auto* events = input->GetEngine().FindComponent<Platform::EventSystem>();
            if (events)
                events->SetSelected(&input->GetNode());
            else
                input->Focus();
        }
        return;
    }
    if (_isFirstInit) {
        _isFirstInit = false;
        return;
    }
    if (save) save->OnClickEvent -= {this, &LeaderB_EditNamePanel::SaveClicked};
    if (cancel) cancel->OnClickEvent -= {this, &LeaderB_EditNamePanel::CancelClicked};
    if (input) {
        // Emptied before EndEdit, so that ending the edit here cannot reach OnEndEdit and rewrite
        // the text of a closing field.
        input->onSelect = {};
        input->onEndEdit = {};
        input->EndEdit();
    }
}

// Works byte by byte and keeps spaces inside the name. The text "  Ann\t B " first loses its tab
// and becomes "  Ann B "; the first other character is then at 2 and the last at 6, which leaves
// the five characters "Ann B".
std::string LeaderB_EditNamePanel::CleanName(const std::string& text) {
    std::string name;
    for (const char c : text) {
        // A plain char may be signed, and the bytes of a multi-byte UTF-8 letter would then be
        // negative and fall below 0x20. As unsigned values they are 0x80 or more and stay.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) continue;
        name.push_back(c);
    }
    const size_t first = name.find_first_not_of(' ');
    // Also covers a text of nothing but spaces or control characters; the substr below needs a
    // real position.
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void LeaderB_EditNamePanel::OnEndEdit(std::string text) {
    auto* input = _inputNameField.Get();
    if (!input) return;
    const std::string name = CleanName(text);
    // An empty name falls back to the saved one, and a field whose text needed no cleaning is left
    // as it is.
    if (name.empty()) {
        if (_services.udm) input->SetString(_services.udm->Progress.UserName);
    } else if (name != text) {
        input->SetString(name);
    }
}

void LeaderB_EditNamePanel::SaveClicked() {
    if (_services.haptics) _services.haptics->Play(Platform::HapticTypes::MediumImpact);
    // A field still being typed in ends its edit first, so an empty name is restored before it
    // could be kept.
    if (auto* input = _inputNameField.Get()) input->EndEdit();
    auto* ads = _services.adManager;
    // Tested before the buttons are disabled, so this way out leaves them as they were.
    if (!ads || !ads->HasProvider() || !ads->IsRewardedReady()) {
        if (_services.infoText) _services.infoText->Show(Helpers::Notifications::InfoText::Type::NoRewarded);
        return;
    }
    // Stays in force until the result arrives, so neither a second save nor a cancel can be
    // clicked while the advertisement is pending.
    SetButtonsEnabled(false);
    // The answer may come after the play scene is gone: the popup's handle tells.
    ads->OnRewardedResult.InvokeOnce +=
        [popup = _popup ? _popup->HandleAs<LeaderB_Popup>() : Platform::Ref<LeaderB_Popup>{}](
            Helpers::Ads::AdResult result, Helpers::Ads::RewardedRequest&) {
            if (auto* open = popup.Get()) open->leaderBEditNamePanel.OnRewardedResult(result);
        };
    // Called after the handler is added, so a result that comes at once still finds it.
    ads->ShowRewardedAd(Helpers::Ads::RewardedRequest(kRewardSource, kRewardSource));
}

void LeaderB_EditNamePanel::OnRewardedResult(Helpers::Ads::AdResult result) {
    // A result other than Completed leaves the editor open with the typed text in the field and
    // the saved name untouched.
    if (result != Helpers::Ads::AdResult::Completed) {
        SetButtonsEnabled(true);
        Event(AnalyticsEventNames::LeaderBoardChangedName(false));
        return;
    }
    auto* input = _inputNameField.Get();
    if (_services.udm && input) {
        // The name is read from the field only now, so it is cleaned once more. If nothing is left
        // the saved name stays, and the popup is given whatever is stored after this step.
        const std::string name = CleanName(input->String());
        if (!name.empty()) _services.udm->ChangeUserName(name);
        if (_popup) _popup->ChangeName(_services.udm->Progress.UserName);
    }
    ActiveControl(false);
    Event(AnalyticsEventNames::LeaderBoardChangedName(true));
}

// The typed text needs no undoing, since the next opening loads the saved name over it.
void LeaderB_EditNamePanel::CancelClicked() {
    if (_services.haptics) _services.haptics->Play(Platform::HapticTypes::MediumImpact);
    SetButtonsEnabled(false);
    ActiveControl(false);
    Event(AnalyticsEventNames::LeaderBoardEditNameCancel);
}

void LeaderB_EditNamePanel::SetButtonsEnabled(bool enabled) {
    if (auto* save = _saveNameButton.Get()) save->SetEnabled(enabled);
    if (auto* cancel = _cancelNameButton.Get()) cancel->SetEnabled(enabled);
}

void LeaderB_EditNamePanel::Event(std::string_view name) const {
    if (_services.analytics) _services.analytics->Event(name);
}

}  // namespace Game::LeaderBoard
