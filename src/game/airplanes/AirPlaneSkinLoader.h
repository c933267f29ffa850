#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/airplanes/AirPlaneSkinData.h"

namespace Platform {
class Resources;
}

namespace Game::AirPlanes {

// Reads the airplane looks. The file ships with the game, so one that breaks the format is refused
// whole with one line saying where; the game then flies the plain looks of `Fallback` rather than
// invisible airplanes. Nothing here throws.
class AirPlaneSkinLoader {
public:
    static constexpr std::string_view kResourcePath = "airplanes/skins";
    static constexpr size_t kMaxParts = 32;
    static constexpr size_t kMaxPointsPerPart = 256;

    [[nodiscard]] static std::optional<AirPlaneSkinSet> Parse(std::string_view text, std::string* problem = nullptr);
    [[nodiscard]] static std::optional<AirPlaneSkinSet> Load(const Platform::Resources& resources,
                                                             std::string* problem = nullptr);
    // The asset, else (with an error logged) the plain looks.
    static AirPlaneSkinSet LoadOrFallback(const Platform::Resources& resources);

    // Ten arrowheads of ten colours and one for the special jet.
    static AirPlaneSkinSet Fallback();
};

}  // namespace Game::AirPlanes
