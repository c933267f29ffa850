#pragma once

#include <vector>

namespace Platform {
class Engine;
class Node;
}  // namespace Platform
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

class GameProgress;
class Map;
class MapColors;
class MapManager;

// Makes the play scene's map world from the shipped assets: every map file there is, in map order,
// with the map colours, the destination names and the zone prices, under one root "Maps".
class MapWorldBuilder {
public:
    struct World {
        Platform::Node* root = nullptr;
        MapManager* manager = nullptr;
        GameProgress* progress = nullptr;
        MapColors* colors = nullptr;
        std::vector<Map*> maps;
    };

    // Maps are read from "maps/Map0", "maps/Map1", ... up to the first that is missing; a map file
    // that does not read is left out with the reason logged, and a palette that does not read
    // leaves the colours white. Also registers the map's prefabs.
    static World Build(Platform::Engine& engine, bool isDarkMode);
    // Hands the world the player's data. Runs before the world's components wake: when the map
    // manager wakes it builds every map's state from the record.
    static void Wire(const World& world, Helpers::User::UserDataManager& udm);
};

}  // namespace Game::Map
