#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Platform {
class Engine;
class Node;
}  // namespace Platform
namespace Game::AirPlanes {
struct AirPlaneSkinData;
}

namespace Game::LeaderBoard {

class LeaderB_AirPlane;

// The race scene's objects under "LeaderBoard/": made anew at every call, never pooled.
class ResourcesLeaderBoard {
public:
    static constexpr std::string_view kLeaderZoneLock = "LeaderBoard/LeaderZoneLock";
    static constexpr std::string_view kAirPlane = "LeaderBoard/AirPlaneLeaderBoard";
    static constexpr std::string_view kAirPlaneTrailDrawPath = "LeaderBoard/AirPlaneTrailDrawPath";
    static constexpr std::string_view kAirPlaneTrailTargetPath = "LeaderBoard/AirPlaneTrailTargetPath";

    // Registers the four prefabs; the airplanes take their looks from `skins`.
    static void Register(Platform::Engine& engine,
                         std::shared_ptr<const std::vector<Game::AirPlanes::AirPlaneSkinData>> skins);

    // A zone lock under `pos`, standing where `targetPos` stands in it.
    static Platform::Node* GetLeaderZoneLock(Platform::Engine& engine, Platform::Node& pos,
                                             const Platform::Node& targetPos);
    static LeaderB_AirPlane* GetAirPlane(Platform::Engine& engine, Platform::Node& pos);
    static Platform::Node* GetAirPlaneTrailDrawPath(Platform::Engine& engine, Platform::Node& pos);
    static Platform::Node* GetAirPlaneTrailTargetPath(Platform::Engine& engine, Platform::Node& pos);
};

}  // namespace Game::LeaderBoard
