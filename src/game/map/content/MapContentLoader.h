#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/map/content/MapContent.h"

namespace Platform {
class Resources;
}

namespace Game::Map {

// Reads a map asset. Map files are made by the content build and shipped with the game, so a
// file that breaks the format is refused whole, with one line saying where, rather than drawn
// half: every number must be finite, every ring hold three points, indices match positions and
// each destination belong to exactly the zone that lists it. Nothing here throws.
class MapContentLoader {
public:
    // The text asset path of a map ("maps/Map0").
    static std::string ResourcePath(int32_t mapID);

    [[nodiscard]] static std::optional<MapContent> Parse(std::string_view text, std::string* problem = nullptr);
    [[nodiscard]] static std::optional<MapContent> Load(const Platform::Resources& resources, int32_t mapID,
                                                        std::string* problem = nullptr);
};

}  // namespace Game::Map
