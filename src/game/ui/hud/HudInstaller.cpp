/*
 * Builds the HUD at once, then registers a callback with the composition that looks up the
 * services and passes them to HudBuilder::Wire.
 */
#include "game/ui/hud/HudInstaller.h"

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/scenes/Composition.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/hud/HudBuilder.h"
#include "game/user/UserDataManager.h"

namespace Game::UI {

Hud InstallHud(Helpers::OrvoScenes::Composition& composition) {
    const Hud hud = HudBuilder::Build(composition.engine());
    // The HUD is copied into the callback because the local one ends with this function; the copy
    // points to the same nodes. The services are held by reference and must outlive the callback.
    composition.Wire([hud, &services = composition.services()] {
        IncrementalButtonBase::Services reached;
        // If this is null, Wire skips the coin counter, the info, the zone offer and the light
        // switch.
        reached.udm = services.Find<Helpers::User::UserDataManager>();
        reached.adManager = services.Find<Helpers::Ads::AdManager>();
        reached.analytics = services.Find<Helpers::Analytics::AnalyticsManager>();
        reached.haptics = services.Find<Helpers::Haptic::HapticManager>();
        reached.infoText = services.Find<Helpers::Notifications::InfoText>();
        reached.maps = services.Find<Game::Map::MapManager>();
        reached.progress = services.Find<Game::Map::GameProgress>();
        HudBuilder::Wire(hud, reached);
    });
    return hud;
}

}  // namespace Game::UI
