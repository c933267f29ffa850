#include "game/flow/GameScene.h"

#include "framework/logging/LogManager.h"
#include "framework/scenes/Composition.h"
#include "framework/scenes/ServiceContext.h"
#include "game/airplanes/AirPlanesInstaller.h"
#include "game/camera/CameraInstaller.h"
#include "game/flow/FlowInstaller.h"
#include "game/flow/LeaderBoardInstaller.h"
#include "game/flow/OffersInstaller.h"
#include "game/flow/PopupsInstaller.h"
#include "game/flow/TutorialInstaller.h"
#include "game/flow/ViewsInstaller.h"
#include "game/map/MapInstaller.h"
#include "game/ui/hud/HudInstaller.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

namespace Game::Flow {

using Helpers::OrvoScenes::Composition;
using Helpers::OrvoScenes::ServiceContext;

void GameScene::Build(Platform::Engine& engine, Platform::Scene& scene) {
    ServiceContext* project = ServiceContext::FindProject(engine);
    if (!project) {
        Helpers::Logging::LogManager::Error(
            "The play scene needs the services of the opening scene; load \"Opening\" first");
        return;
    }
    // The scene's context is its first root, so that its services outlive every component of the
    // scene when the scene goes (roots go newest first).
    auto& context = engine.CreateNode("SceneContext").AddComponent<ServiceContext>(&project->Services());
    Composition composition(engine, scene, context.Services());
    Compose(composition);
    composition.RunWiring();
}

void GameScene::Compose(Composition& composition) {
    InstallEventSystem(composition);
    InstallFlow(composition);
    // Before the maps, whose airplanes are made when they wake.
    Game::AirPlanes::InstallAirplanes(composition);
    Game::Map::InstallMaps(composition);
    Game::Camera::InstallCamera(composition);
    const Game::UI::Hud hud = Game::UI::InstallHud(composition);
    InstallLeaderBoard(composition);
    InstallPopups(composition);
    InstallViews(composition, hud);
    InstallOffers(composition);
    InstallTutorial(composition);
}

void GameScene::InstallEventSystem(Composition& composition) {
    // The scene's only event system: every UI of the scene gets its taps from this one.
    composition.engine().CreateNode("EventSystem").AddComponent<Platform::EventSystem>();
}

}  // namespace Game::Flow
