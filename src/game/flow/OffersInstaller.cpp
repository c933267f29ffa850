/*
 * Builds the offer widgets at once and leaves their connections to a later wiring step.
 * InstallOffers registers the popup as a service and queues a function that looks up the other
 * services, hands one shared set to the five offers, and gives the popup its own set together with
 * the gates from PopupGates. A lookup can come back empty, so the pointers used here are tested
 * first and the rest are passed on as found. The player's data and the merge button are connected
 * last, if they exist.
 */
#include "game/flow/OffersInstaller.h"

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/scenes/Composition.h"
#include "game/camera/CameraManager.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/offers/ButtonRewarded_AddMergeAfterNewPlane.h"
#include "game/ui/offers/ButtonRewarded_AutoClickSpeed.h"
#include "game/ui/offers/ButtonRewarded_IncomeOffer.h"
#include "game/ui/offers/ButtonRewarded_SpecialJetOffer.h"
#include "game/ui/offers/ButtonRewarded_SpeedOffer.h"
#include "game/ui/offers/OffersBuilder.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"

namespace Game::Flow {

namespace {

using Game::UI::RewardedOfferPopup;

// What keeps the offer popup closed besides itself.
RewardedOfferPopup::Gates PopupGates(Game::PopupSystem::PopupController* controller) {
    RewardedOfferPopup::Gates gates;
    // With no camera manager this answers false, so a missing camera does not hold the popup back.
    gates.cameraAway = [] {
        const auto* camera = Game::Camera::CameraManager::Instance();
        return camera && camera->CameraType() != Game::Camera::CameraTypes::MainCam;
    };
    // Without a controller this gate stays unset. With one, it asks through a handle, so a
    // controller destroyed later counts as no popup open.
    if (controller)
        gates.otherPopupOpen = [popups = controller->HandleAs<Game::PopupSystem::PopupController>()] {
            const auto* shown = popups.Get();
            return shown && shown->IsPopupOpen();
        };
    gates.leaderboardOpen = [] { return Game::LeaderBoard::LeaderB_Popup::IsActivePopup(); };
    return gates;
}

}  // namespace

void InstallOffers(Helpers::OrvoScenes::Composition& composition) {
    Platform::Engine& engine = composition.engine();
    const Game::UI::Offers offers = Game::UI::OffersBuilder::Build(engine);
    composition.services().AddComponent(*offers.popup);
    // `offers` is copied because the local ends with this call while the wiring runs later; the
    // engine and the services are held by reference and must still exist then.
    composition.Wire([&engine, offers, &services = composition.services()] {
        auto* udm = services.Find<Helpers::User::UserDataManager>();
        auto* infoText = services.Find<Helpers::Notifications::InfoText>();

        Game::UI::RewardedOfferButtonBase::Services reached;
        reached.adManager = services.Find<Helpers::Ads::AdManager>();
        reached.udm = udm;
        reached.analytics = services.Find<Helpers::Analytics::AnalyticsManager>();
        reached.haptics = services.Find<Helpers::Haptic::HapticManager>();
        reached.infoText = infoText;
        reached.maps = services.Find<Game::Map::MapManager>();
        reached.offerPopup = offers.popup;
        for (Game::UI::RewardedOfferButtonBase* offer : std::initializer_list<Game::UI::RewardedOfferButtonBase*>{
                 offers.speed, offers.autoClick, offers.income, offers.specialJet, offers.addMerge})
            offer->OnInstaller(reached);

        RewardedOfferPopup::Services popupServices;
        popupServices.adManager = reached.adManager;
        popupServices.udm = udm;
        popupServices.analytics = reached.analytics;
        popupServices.haptics = reached.haptics;
        popupServices.infoText = infoText;
        popupServices.gates = PopupGates(services.Find<Game::PopupSystem::PopupController>());
        offers.popup->OnInject(popupServices);

        // Flights ask the double-income offer of the scene that is playing; none once it is gone.
        if (udm)
            udm->Income2X = [income = offers.income->HandleAs<Game::UI::ButtonRewarded_IncomeOffer>()] {
                // The player's data may hold this function longer than the scene lives, hence the
                // handle instead of a plain pointer.
                const auto* offer = income.Get();
                return offer && offer->Income2X();
            };
        if (auto* merge = engine.FindComponent<Game::UI::Button_Merge>()) merge->SetOfferPopup(offers.popup);
    });
}

}  // namespace Game::Flow
