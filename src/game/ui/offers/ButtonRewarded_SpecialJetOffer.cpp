/*
 * Runs the special-jet boost from the claim to the end of the tour. UsedOffer dims the button,
 * fetches the airplane, connects its reports and sends it off; the airplane's own end report leads
 * back to DestroySpecialJet, which undoes all of it. No countdown is involved, so that report is
 * what ends the boost.
 */
#include "game/ui/offers/ButtonRewarded_SpecialJetOffer.h"

#include "framework/pooling/ResourcesManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/config/RewardedConstants.h"
#include "game/ui/offers/SpecialJetOfferEarnedPanel.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"

namespace Game::UI {

Platform::Ref<ButtonRewarded_SpecialJetOffer> ButtonRewarded_SpecialJetOffer::_instance;

namespace {

// The jet reports its earnings and its end through the airplanes' shared services.
void HookTour(Game::AirPlanes::AirPlaneServices& services) {
    // Both hooks capture nothing and look the panel or the offer up when called, so they stay
    // valid after either is gone.
    services.specialJetEarned = [](int32_t amount) {
        if (auto* panel = SpecialJetOfferEarnedPanel::Instance()) panel->SetPrice(amount);
    };
    services.destroySpecialJet = [](Game::AirPlanes::AirPlane& jet) {
        auto* offer = ButtonRewarded_SpecialJetOffer::Instance();
        // Only the jet this offer holds ends the boost; another one is just removed.
        if (offer && offer->SpecialJetAirPlane() == &jet.GetNode())
            ButtonRewarded_SpecialJetOffer::DestroySpecialJet();
        else
            jet.GetNode().Destroy();
    };
}

}  // namespace

void ButtonRewarded_SpecialJetOffer::Awake() {
    _instance = HandleAs<ButtonRewarded_SpecialJetOffer>();
    RewardedOfferButtonBase::Awake();
}

void ButtonRewarded_SpecialJetOffer::CreationValues() {
    _timerLimit = 1.0f;
    _timer = _timerLimit;
    _showPopupFirstLoginTimer = Game::Config::RewardedConstants::values.SpecialJetOfferFirstLoginTimerLimit;
    _showPopupRewardisFirstLogin = Udm() && Udm()->Progress.SpecialJetOfferFirstLoginShowPopup;
}

void ButtonRewarded_SpecialJetOffer::UsedOffer() {
    RewardedOfferButtonBase::UsedOffer();
    SetDimmed(true);
    Platform::Node* node = Helpers::Pooling::ResourcesManager::GetAirPlaneSpecial(GetEngine(), nullptr);
    auto* jet = node ? node->GetComponent<Game::AirPlanes::AirPlane>() : nullptr;
    if (jet) {
        // The handle and the hooks are set before the tour starts, because the end hook recognises
        // the jet by this handle.
        _specialJetAirPlane = node->Handle();
        HookTour(jet->Services());
        jet->SpecialJet();
    }
    if (auto* panel = SpecialJetOfferEarnedPanel::Instance()) panel->Active(true);
    // Without a jet there is no tour to wait for.
    if (!jet) DestroySpecialJet();
}

void ButtonRewarded_SpecialJetOffer::DestroySpecialJet() {
    ButtonRewarded_SpecialJetOffer* offer = Instance();
    if (!offer) return;
    if (Platform::Node* jet = offer->_specialJetAirPlane.Get()) jet->Destroy();
    // Cleared so that a second call finds no jet and merely repeats the reset.
    offer->_specialJetAirPlane = nullptr;
    offer->NotUsedOffer();
    if (auto* panel = SpecialJetOfferEarnedPanel::Instance()) panel->Active(false);
    offer->SetDimmed(false);
}

}  // namespace Game::UI
