#include "game/flow/PopupsInstaller.h"

#include <memory>

#include "framework/haptics/HapticManager.h"
#include "framework/scenes/Composition.h"
#include "game/ui/popups/PopupsBuilder.h"
#include "game/ui/popups/rateus/RateUsPopup.h"
#include "game/ui/popups/settings/SettingsPopup.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/user/SettingsManager.h"

namespace Game::Flow {

void InstallPopups(Helpers::OrvoScenes::Composition& composition) {
    const Game::UI::PopupsBuilder::Popups popups = Game::UI::PopupsBuilder::Build(composition.engine());
    composition.services().AddComponent(*popups.controller);
    composition.Wire([popups, &services = composition.services()] {
        auto* haptics = services.Find<Helpers::Haptic::HapticManager>();
        popups.settings->OnInject(haptics);
        popups.rateUs->OnInject(haptics);
        popups.settings->OnInject(services.Find<Game::User::SettingsManager>());
        popups.settings->Initialize();
        popups.rateUs->Initialize();
    });
}

}  // namespace Game::Flow
