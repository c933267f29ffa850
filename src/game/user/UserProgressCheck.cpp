/*
 * Tests a record against the rules and puts the first broken one into words, while Repair gives a
 * record without maps its first one. FindProblem takes the maps in list order, each with its own
 * airplane ceiling, then the current map, then the plain counters. A record without maps fails the
 * current-map rule, so Repair has to run first if such a record is to pass.
 */
#include "game/user/UserProgressCheck.h"

#include <algorithm>
#include <utility>

namespace Helpers::User {

namespace {

std::optional<std::string> FindMapProblem(const MapSaveData& map, size_t index, int64_t airPlaneCeiling) {
    const std::string where = "map entry " + std::to_string(index);
    if (map.MapID != static_cast<int64_t>(index))
        return where + " has MapID " + std::to_string(map.MapID) + ", expected " + std::to_string(index);
    if (map.CurrentMapZoneID < 0) return where + " has zone " + std::to_string(map.CurrentMapZoneID);
    if (map.PurchasedDestinationCount < 1)
        return where + " owns destinations up to " + std::to_string(map.PurchasedDestinationCount) + ", below 1";
    // Summed in 64 bits, so that large counts from a damaged file do not overflow a 32-bit total.
    int64_t sum = 0;
    for (const MapSavePlaneData& plane : map.AirPlanes) {
        if (plane.AirPlaneLevel < 0 || plane.AirPlaneLevel > MapSaveData::kTopAirPlaneLevel)
            return where + " has airplanes of level " + std::to_string(plane.AirPlaneLevel);
        if (plane.AirPlaneCount < 0)
            return where + " counts " + std::to_string(plane.AirPlaneCount) + " airplanes of level " +
                   std::to_string(plane.AirPlaneLevel);
        // Negative counts were refused just above, so one level cannot hide another: 5 and -2 do
        // not pass as a total of 3.
        sum += plane.AirPlaneCount;
    }
    if (sum != map.MapTotalAirPlanesCount)
        return where + " counts " + std::to_string(map.MapTotalAirPlanesCount) +
               " airplanes in all, but its levels hold " + std::to_string(sum);
    if (sum > airPlaneCeiling)
        return where + " holds " + std::to_string(sum) + " airplanes, more than play can bring (" +
               std::to_string(airPlaneCeiling) + ")";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UserProgressCheck::FindProblem(const UserProgress& progress,
                                                          int32_t airPlanesPerDestination) {
    const auto& maps = progress.MapSaveDatas;
    for (size_t i = 0; i < maps.size(); ++i) {
        // Widened before the 1 is added, so the largest count cannot overflow. For example, a
        // count of 4 gives 5 destinations; with a limit of 150 the ceiling is 5 * 150 * 2 = 1500,
        // while a limit of 50 gives 500 and the floor of 1000 applies. A negative limit counts as
        // 0 and also ends at 1000.
        const int64_t destinations = static_cast<int64_t>(maps[i].PurchasedDestinationCount) + 1;
        // Twice what the limit lets the player buy, for the free airplanes of the offers.
        const int64_t ceiling =
            std::max(kMaxAirPlanesPerMap, destinations * std::max<int64_t>(airPlanesPerDestination, 0) * 2);
        if (auto problem = FindMapProblem(maps[i], i, ceiling)) return problem;
    }
    // This also catches an empty list, where no index fits.
    if (!progress.CurrentMapData())
        return "currentMapID " + std::to_string(progress.CurrentMapID) + " is not one of the " +
               std::to_string(maps.size()) + " maps";
    // The names are those UserProgressJson writes, so a message points straight at the member in
    // the stored text.
    const std::pair<const char*, int32_t> counts[] = {
        {"airPlaneButtonLevel", progress.AirPlaneButtonLevel},
        {"destinationButtonLevel", progress.DestinationButtonLevel},
        {"incomeButtonLevel", progress.IncomeButtonLevel},
        {"mergeButtonLevel", progress.MergeButtonLevel},
        {"airPlaneOnlyLimit", progress.AirPlaneOnlyLimit},
        {"mergeCameraChangedAmount", progress.MergeCameraChangedAmount},
        {"level", progress.Level},
        {"leaderBoardTutorial", progress.LeaderBoardTutorial},
    };
    for (const auto& [name, value] : counts)
        if (value < 0) return std::string(name) + " is " + std::to_string(value) + ", below 0";
    return std::nullopt;
}

std::optional<std::string> UserProgressCheck::Repair(UserProgress& progress) {
    // With no maps and CurrentMapID 2, adding map 0 would still leave the current map missing.
    // Such a record is left alone for FindProblem to refuse.
    if (!progress.MapSaveDatas.empty() || progress.CurrentMapID != 0) return std::nullopt;
    progress.MapSaveDatas.push_back(MapSaveData{}.Initialize(0));
    return "the record had no map; the first map's new record was added";
}

}  // namespace Helpers::User
