#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/MapNames.h"

namespace Platform {
class Resources;
}

namespace Game::Map {

// The destination name table of every map (assets/names/MapNames.json).
class MapDataNameCreator {
public:
    static constexpr std::string_view kResourcePath = "names/MapNames";

    std::vector<MapNames> _allMapNames;

    // The name from the first map entry with that MapID; empty when there is none.
    std::string GetName(int32_t mapID, int32_t destinationID) const;

    // Reads the table tolerantly (unknown members ignored, missing ones empty); nothing for a text
    // that is not a JSON object. Nothing here throws.
    [[nodiscard]] static std::optional<MapDataNameCreator> Parse(std::string_view text, std::string* problem = nullptr);
    // The shipped table; an empty one (every label empty) with the problem logged when it is unreadable.
    static MapDataNameCreator Load(const Platform::Resources& resources);
};

}  // namespace Game::Map
