/*
 * Finds a destination's name by its stored ID, not by its position, and can renumber the entries
 * to make the two agree.
 */
#include "game/map/MapNames.h"

namespace Game::Map {

std::string MapNames::GetName(int32_t stateID) const {
    for (const MapNamesData& entry : _mapNames)
        if (entry.DestinationID == stateID) return entry.StateName;
    return {};
}

void MapNames::GenerateDestinationID() {
    for (size_t i = 0; i < _mapNames.size(); ++i) _mapNames[i].DestinationID = static_cast<int32_t>(i);
}

}  // namespace Game::Map
