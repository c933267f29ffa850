/*
 * Offers the current map's next zone for purchase and passes the tap on to that zone's lock.
 * OnInject must run first, since ActiveButton does nothing without the user data, and it leaves
 * the button hidden. ActiveButton picks the matching lock, takes its price and subscribes to taps
 * and coin changes; UIControl then redraws on a coin change. ClickButton ends through
 * DeactiveButton, which undoes the subscriptions and hides the node.
 */
#include "game/ui/zone/Button_UnlockZoneButton.h"

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/map/GameProgress.h"
#include "game/map/ZoneLockButton.h"
#include "game/user/MoneyText.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::UI {

Platform::Ref<Button_UnlockZoneButton> Button_UnlockZoneButton::_instance;

void Button_UnlockZoneButton::OnInject(Helpers::User::UserDataManager& udm) {
    _udm = &udm;
    _instance = HandleAs<Button_UnlockZoneButton>();
    DeactiveButton();
}

void Button_UnlockZoneButton::ActiveButton() {
    Platform::Node* parent = _buttonParent.Get();
    // An active parent node means the offer is already set up, so a second call changes nothing.
    // DeactiveButton hides the node and so lets the next call choose a lock anew.
    if (!_udm || !parent || parent->ActiveSelf()) return;
    parent->SetActive(true);
    if (_zoneLockButtons.empty()) FindZoneLockButtons();
    const int32_t mapID = _udm->Progress.CurrentMapID;
    // With a zone count of 1 the lock sought has zone id 2. The map must match as well, since the
    // list is gathered from all loaded scenes.
    const int32_t nextZone = Game::Map::GameProgress::GetMapZoneCount(_udm->Progress, mapID) + 1;
    _currentZoneButton = nullptr;
    _price = 0;
    for (const auto& handle : _zoneLockButtons) {
        const Game::Map::ZoneLockButton* lock = handle.Get();
        if (!lock || lock->ZoneID() != nextZone || lock->MapID() != mapID) continue;
        _currentZoneButton = handle;
        _price = lock->ZonePrice();
        break;
    }
    if (auto* text = _priceText.Get()) text->SetString(Game::MoneyText::Of(_price));
    // Has to follow the choice of the lock, because it compares the balance with the price set
    // above.
    UIControl();
    if (auto* button = _buttonBase.Get()) {
        button->SetEnabled(true);
        button->OnClickEvent.SubscribeOnce += {this, &Button_UnlockZoneButton::ClickButton};
        button->OnClickNotEnable.SubscribeOnce += {this, &Button_UnlockZoneButton::RefuseTap};
    }
    _udm->CoinChanged.SubscribeOnce += {this, &Button_UnlockZoneButton::UIControl};
}

void Button_UnlockZoneButton::FindZoneLockButtons() {
    std::vector<Game::Map::ZoneLockButton*> found;
    for (const auto& scene : GetEngine().LoadedScenes())
        for (const auto& root : scene->roots) root->GetComponentsInChildren(found, true);
    for (Game::Map::ZoneLockButton* lock : found)
        _zoneLockButtons.push_back(lock->HandleAs<Game::Map::ZoneLockButton>());
}

void Button_UnlockZoneButton::UIControl() {
    // The exact price is enough: at a price of 500, 500 coins give the active look and 499 the
    // unaffordable one.
    const bool affordable = _udm && _udm->Progress.CoinAmount >= _price;
    if (auto* look = _look.Get())
        look->Show(affordable ? Helpers::UI::ButtonLookState::Active : Helpers::UI::ButtonLookState::Unaffordable);
    if (auto* button = _buttonBase.Get()) button->isEnabled = affordable;
}

void Button_UnlockZoneButton::RefuseTap() {
    if (auto* look = _look.Get()) look->Shake();
}

void Button_UnlockZoneButton::ClickButton() {
    if (auto* lock = _currentZoneButton.Get()) lock->ClickEvent();
    DeactiveButton();
}

void Button_UnlockZoneButton::DeactiveButton() {
    if (auto* button = _buttonBase.Get()) {
        button->SetEnabled(false);
        button->OnClickEvent -= {this, &Button_UnlockZoneButton::ClickButton};
        button->OnClickNotEnable -= {this, &Button_UnlockZoneButton::RefuseTap};
    }
    if (_udm) _udm->CoinChanged -= {this, &Button_UnlockZoneButton::UIControl};
    if (Platform::Node* parent = _buttonParent.Get()) parent->SetActive(false);
}

void Button_UnlockZoneButton::OnDestroy() {
    if (_udm) _udm->CoinChanged -= {this, &Button_UnlockZoneButton::UIControl};
    if (auto* button = _buttonBase.Get()) {
        button->OnClickEvent -= {this, &Button_UnlockZoneButton::ClickButton};
        button->OnClickNotEnable -= {this, &Button_UnlockZoneButton::RefuseTap};
    }
    // A button injected later has taken over the static handle, and destroying this one must not
    // clear it.
    if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace Game::UI
