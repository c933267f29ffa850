/*
 * Makes the play scene's flow objects at once and leaves their connections to one wiring step that
 * runs later. Plain services go straight into the registry, while components are made on their own
 * nodes and then added to it, except the low-memory handler, which stays unregistered. By the time
 * the step runs the whole scene is composed, so it can look up services without regard to the
 * order of the installers.
 */
#include "game/flow/FlowInstaller.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/scenes/Composition.h"
#include "framework/scenes/TransitionCanvas.h"
#include "game/config/GameConfigManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelDataManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LowMemoryHandler.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"

namespace Game::Flow {

void InstallFlow(Helpers::OrvoScenes::Composition& composition) {
    Platform::Engine& engine = composition.engine();
    Helpers::OrvoScenes::ServiceRegistry& services = composition.services();

    auto& gameStateManager = services.Emplace<GameStateManager>();
    auto& levelDataManager = services.Emplace<LevelDataManager>();
    auto& levelManager = services.AddComponent(engine.CreateNode("LevelManager").AddComponent<LevelManager>());

    Platform::Node& gameManagerNode = engine.CreateNode("GameManager");
    Platform::Node& trails = gameManagerNode.CreateChild("TrailEmptyPos");
    Platform::Node& prices = gameManagerNode.CreateChild("PriceEmptyPos");
    auto& gameManager = services.AddComponent(gameManagerNode.AddComponent<GameManager>(trails, prices));

    auto& lowMemoryHandler = engine.CreateNode("LowMemoryHandler").AddComponent<LowMemoryHandler>();

    // The captures bind to the objects themselves, not to this function's locals, so they stay
    // good after it returns.
    composition.Wire([&services, &states = gameStateManager, &levels = levelDataManager, &flow = levelManager,
                      &game = gameManager, &lowMemory = lowMemoryHandler] {
        // `Find` gives a pointer, and a null cover is accepted here.
        states.OnInject(services.Find<Helpers::OrvoScenes::TransitionCanvas>());
        levels.OnInject(services.Get<Game::Config::GameConfigManager>());
        // Comes after the level records have their configuration, so the level flow receives them
        // ready to use.
        flow.OnInject(states, levels, services.Get<Helpers::User::UserDataManager>(),
                      services.Find<Helpers::Analytics::AnalyticsManager>());
        game.OnInject();
        lowMemory.OnInject(services.Find<Helpers::Haptic::HapticManager>());
    });
}

}  // namespace Game::Flow
