#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/MapNamesData.h"

namespace Game::Map {

// The destination names of one map.
class MapNames {
public:
    int32_t MapID = 0;
    std::vector<MapNamesData> _mapNames;

    // The name of the first entry with that DestinationID; empty when there is none.
    std::string GetName(int32_t stateID) const;
    // An authoring aid: numbers every entry by its index.
    void GenerateDestinationID();
};

}  // namespace Game::Map
