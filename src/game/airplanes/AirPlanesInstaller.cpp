/*
 * Sets up the airplanes of a play scene around one shared AirPlaneServices, which the components,
 * the prefabs and the wiring callback all receive. The engine overload loads the looks, builds the
 * control node and registers the prefabs. The composition overload runs that first, then publishes
 * the control and leaves a callback that fills in what the scene's other services provide. Those
 * entries must not be relied on until the callback has run.
 */
#include "game/airplanes/AirPlanesInstaller.h"

#include "framework/haptics/HapticManager.h"
#include "framework/input/TouchHandler.h"
#include "framework/scenes/Composition.h"
#include "game/airplanes/AirPlanePrefabs.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/AirPlaneSkinLoader.h"
#include "game/airplanes/ControlManager.h"
#include "game/airplanes/FlightStepper.h"
#include "game/airplanes/FlightTrails.h"
#include "game/airplanes/PriceTextRuns.h"
#include "game/airplanes/RouteLineStrokes.h"
#include "game/flow/GameManager.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"

namespace Game::AirPlanes {

std::shared_ptr<AirPlaneServices> InstallAirplanes(Platform::Engine& engine) {
    auto services = std::make_shared<AirPlaneServices>(engine);
    AirPlaneSkinSet looks = AirPlaneSkinLoader::LoadOrFallback(engine.resources());
    // The looks go behind a shared pointer to const, the form AirPlaneSkin::Configure takes, so
    // many airplanes can show one set of polygons without a copy each.
    services->levelSkins = std::make_shared<const std::vector<AirPlaneSkinData>>(std::move(looks.Levels));
    // The one special look is wrapped in a list of one, so that it has the same type as the level
    // looks and can go through the same skin code.
    services->specialSkins =
        std::make_shared<const std::vector<AirPlaneSkinData>>(std::vector<AirPlaneSkinData>{std::move(looks.Special)});
    Platform::Node& controlNode = engine.CreateNode("ControlManager");
    auto& control = controlNode.AddComponent<ControlManager>();
    services->controlManager = control.HandleAs<ControlManager>();
    // The flights of the scene move and draw their trails, route lines and price texts from beside
    // the tap-to-speed control.
    controlNode.AddComponent<FlightStepper>(services);
    controlNode.AddComponent<RouteLineStrokes>(services).sorting = AirPlanePrefabs::kRouteLineSorting;
    controlNode.AddComponent<FlightTrails>(services).sorting = AirPlanePrefabs::kTrailSorting;
    controlNode.AddComponent<PriceTextRuns>(services).sorting = AirPlanePrefabs::kPriceTextSorting;
    // By now the services hold the looks and the control, so the registration can already read
    // them.
    AirPlanePrefabs::Register(engine, services);
    return services;
}

std::shared_ptr<AirPlaneServices> InstallAirplanes(Helpers::OrvoScenes::Composition& composition) {
    Platform::Engine& engine = composition.engine();
    std::shared_ptr<AirPlaneServices> services = InstallAirplanes(engine);
    ControlManager& control = *services->controlManager.Get();
    composition.services().AddComponent(control);

    // The callback shares ownership of `services`, but holds the engine, the registry and the
    // control by reference, so those three must still exist when it runs.
    composition.Wire([&engine, &registry = composition.services(), &control, services] {
        services->userDataManager = registry.Find<Helpers::User::UserDataManager>();
        // The containers, the haptics and the maps are optional: whatever is not found leaves its
        // entry as it was.
        if (auto* game = registry.Find<Game::Flow::GameManager>()) {
            if (Platform::Node* trails = game->TrailEmptyPos()) services->trailEmptyPos = trails->Handle();
            if (Platform::Node* prices = game->PriceEmptyPos()) services->priceEmptyPos = prices->Handle();
        }
        auto* haptics = registry.Find<Helpers::Haptic::HapticManager>();
        if (haptics) services->hapticManager = haptics->HandleAs<Helpers::Haptic::HapticManager>();
        if (auto* maps = registry.Find<Game::Map::MapManager>())
            services->mapManager = maps->HandleAs<Game::Map::MapManager>();
        // `haptics` may be null here, which OnInstaller accepts. No event system is passed, so the
        // control searches for one at the first touch.
        control.OnInstaller(Helpers::TouchSystem::TouchHandler::Instance(engine), haptics);
    });
    return services;
}

}  // namespace Game::AirPlanes
