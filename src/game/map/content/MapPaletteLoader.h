#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/map/content/MapPalette.h"
#include "platform/render/Color.h"

namespace Platform {
class Resources;
}

namespace Game::Map {

// Reads the map colours. Each colour is written "#RRGGBB" or "#RRGGBBAA"; a palette that lacks a
// colour of either scheme, or writes one otherwise, is refused with one line naming it, since a
// map half in the editor's default white would be worse than a clear error. Unknown members are
// ignored. Nothing here throws.
class MapPaletteLoader {
public:
    static constexpr std::string_view kResourcePath = "palettes/MapColors";

    [[nodiscard]] static std::optional<MapPalette> Parse(std::string_view text, std::string* problem = nullptr);
    [[nodiscard]] static std::optional<MapPalette> Load(const Platform::Resources& resources,
                                                        std::string* problem = nullptr);

    // "#RRGGBB" (opaque) or "#RRGGBBAA", either case; nothing for anything else.
    [[nodiscard]] static std::optional<Platform::Color> ParseColor(std::string_view text);
};

}  // namespace Game::Map
