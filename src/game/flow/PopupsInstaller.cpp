/*
 * Builds the popups, registers their controller as a service and passes the rest of the setup to
 * the composition as a wiring callback. That callback gives the popups their services, initializes
 * them, and hooks the destination button's rating request to the controller.
 */
#include "game/flow/PopupsInstaller.h"

#include <memory>

#include "framework/haptics/HapticManager.h"
#include "framework/scenes/Composition.h"
#include "game/ui/incremental/Button_Destination.h"
#include "game/ui/popups/PopupsBuilder.h"
#include "game/ui/popups/rateus/RateUsPopup.h"
#include "game/ui/popups/settings/SettingsPopup.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/user/SettingsManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::Flow {

void InstallPopups(Helpers::OrvoScenes::Composition& composition) {
    const Game::UI::PopupsBuilder::Popups popups = Game::UI::PopupsBuilder::Build(composition.engine());
    composition.services().AddComponent(*popups.controller);
    // `popups` is captured by value because the local ends with this function; `services` is
    // captured by reference, so the composition's services must still exist when the callback
    // runs.
    composition.Wire([popups, &services = composition.services()] {
        auto* haptics = services.Find<Helpers::Haptic::HapticManager>();
        popups.settings->OnInject(haptics);
        popups.rateUs->OnInject(haptics);
        // Both injections into the settings popup come before its `Initialize`.
        popups.settings->OnInject(services.Find<Game::User::SettingsManager>());
        popups.settings->Initialize();
        popups.rateUs->Initialize();
        // The rating is asked for through the rate-us popup, whose rate button reaches the store.
        if (auto* destination = popups.root->GetEngine().FindComponent<Game::UI::Button_Destination>())
            destination->AskForRating = [controller =
                                             popups.controller->HandleAs<Game::PopupSystem::PopupController>()] {
                // The handle is looked up at each request, so a request made after the controller
                // is gone does nothing.
                if (auto* alive = controller.Get())
                    alive->Present(
                        std::make_shared<Game::PopupSystem::PopupRequest>(Game::PopupSystem::PopupType::RateUs), true);
            };
    });
}

}  // namespace Game::Flow
