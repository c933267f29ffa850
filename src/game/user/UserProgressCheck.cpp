#include "game/user/UserProgressCheck.h"

#include <cstdint>

namespace Helpers::User {

std::optional<std::string> UserProgressCheck::FindProblem(const UserProgress& progress) {
    const auto& maps = progress.MapSaveDatas;
    for (size_t i = 0; i < maps.size(); ++i) {
        const MapSaveData& map = maps[i];
        const std::string where = "map entry " + std::to_string(i);
        if (map.MapID != static_cast<int64_t>(i))
            return where + " has MapID " + std::to_string(map.MapID) + ", expected " + std::to_string(i);
        int64_t sum = 0;
        for (const MapSavePlaneData& plane : map.AirPlanes) sum += plane.AirPlaneCount;
        if (sum != map.MapTotalAirPlanesCount)
            return where + " counts " + std::to_string(map.MapTotalAirPlanesCount) + " airplanes in all, but its levels hold " +
                   std::to_string(sum);
    }
    if (!progress.CurrentMapData())
        return "currentMapID " + std::to_string(progress.CurrentMapID) + " is not one of the " +
               std::to_string(maps.size()) + " maps";
    return std::nullopt;
}

}  // namespace Helpers::User
