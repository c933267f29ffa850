/*
 * Assembles the map world in two phases. Build loads the palette and the map files, builds the
 * maps under one root and adds the components that serve them; Wire later gives those components
 * the player's data. Unreadable content is logged and does not stop the build.
 */
#include "game/map/MapWorldBuilder.h"

#include <string>

#include "framework/logging/LogManager.h"
#include "game/map/GameProgress.h"
#include "game/map/Map.h"
#include "game/map/MapBuilder.h"
#include "game/map/MapColors.h"
#include "game/map/MapManager.h"
#include "game/map/MapMarkerBuilder.h"
#include "game/map/content/MapContentLoader.h"
#include "game/map/content/MapPaletteLoader.h"
#include "platform/engine/Engine.h"

namespace Game::Map {

using Helpers::Logging::LogManager;

MapWorldBuilder::World MapWorldBuilder::Build(Platform::Engine& engine, bool isDarkMode) {
    MapMarkerBuilder::RegisterPrefabs(engine.resources());

    std::string problem;
    std::optional<MapPalette> palette = MapPaletteLoader::Load(engine.resources(), &problem);
    if (!palette) {
        LogManager::Error("Map colours: " + problem);
        // A default palette takes its place, because the palette is dereferenced below without a
        // check.
        palette.emplace();
    }

    World world;
    world.root = &engine.CreateNode("Maps");
    for (int32_t mapID = 0;; ++mapID) {
        const std::string path = MapContentLoader::ResourcePath(mapID);
        std::optional<std::string> text = engine.resources().TryLoadText(path);
        if (!text) break;
        std::optional<MapContent> content = MapContentLoader::Parse(*text, &problem);
        if (!content) {
            LogManager::Error("Map " + path + " left out: " + problem);
            // Goes on with the next number: if Map1 is unreadable and Map3 is missing, Map0 and
            // Map2 are built.
            continue;
        }
        world.maps.push_back(&MapBuilder::Build(*world.root, *content, *palette, isDarkMode));
    }

    world.colors = &world.root->AddComponent<MapColors>(*palette);
    // Has to follow the map loop, since it sorts the drawables that exist below the root at this
    // moment.
    world.colors->CacheOtherColors();
    world.progress = &world.root->AddComponent<GameProgress>(MapDataNameCreator::Load(engine.resources()),
                                                             ZonePriceData::Load(engine.resources()));
    world.manager = &world.root->AddComponent<MapManager>(world.maps);
    return world;
}

void MapWorldBuilder::Wire(const World& world, Helpers::User::UserDataManager& udm) {
    // Expects a world made by Build; the three pointers are used unchecked.
    world.colors->OnInject(udm);
    world.progress->OnInject(udm);
    world.manager->OnInject(udm);
}

}  // namespace Game::Map
