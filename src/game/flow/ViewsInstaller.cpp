#include "game/flow/ViewsInstaller.h"

#include "framework/ads/AdManager.h"
#include "framework/scenes/Composition.h"
#include "framework/ui/ButtonBase.h"
#include "game/config/GameConfigManager.h"
#include "game/flow/GameStateManager.h"
#include "game/map/MapManager.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/lightmode/LightModeManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/ui/views/LevelView.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace Game::Flow {

void InstallViews(Helpers::OrvoScenes::Composition& composition, const Game::UI::Hud& hud) {
    auto& lightMode = composition.engine().CreateNode("LightModeManager").AddComponent<Game::UI::LightModeManager>();
    composition.Wire([&lightMode, &services = composition.services()] {
        lightMode.OnInject(services.Get<Helpers::User::UserDataManager>(), services.Find<Game::Map::MapManager>());
    });

    auto& levelView = hud.root->AddComponent<Game::Views::LevelView>();
    if (hud.settings) levelView.settingsButton = hud.settings->HandleAs<Helpers::UI::ButtonBase>();
    composition.Wire([&levelView, &services = composition.services()] {
        levelView.OnInject(services.Get<GameStateManager>(), services.Find<Game::Config::GameConfigManager>(),
                           services.Find<Helpers::Ads::AdManager>(),
                           services.Find<Game::PopupSystem::PopupController>());
    });
}

}  // namespace Game::Flow
