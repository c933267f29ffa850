#pragma once

#include <functional>
#include <string_view>

#include "framework/pooling/PoolManagerObjects.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Helpers::Pooling {

// The one place that knows where the game's recurring objects are stored. Each operation makes a
// new instance of its resource under `parent` (at the top level of the active scene when null),
// keeping the resource's own local placement, and returns it; null when the resource is missing
// (the resources registry logs that).
class ResourcesManager {
public:
    static constexpr std::string_view airPlanePath = "Game/AirPlane/";
    static constexpr std::string_view mapPath = "Game/Map/";

    static constexpr std::string_view kAirPlane = "Game/AirPlane/AirPlane";
    static constexpr std::string_view kAirPlaneSpecial = "Game/AirPlane/AirPlaneSpecial";
    static constexpr std::string_view kAirPlaneMergeFX = "Game/AirPlane/AirPlaneMergeFX";
    static constexpr std::string_view kAirPlaneTrailDrawPath = "Game/AirPlane/AirPlaneTrailDrawPath";
    static constexpr std::string_view kAirPlaneTrailTargetPath = "Game/AirPlane/AirPlaneTrailTargetPath";
    static constexpr std::string_view kZoneLockButton = "Game/Map/ZoneLockButton";
    static constexpr std::string_view kPriceText = "Game/PriceText";

    // How long a merge effect made with `destroy` lives, in game seconds.
    static constexpr double kMergeFXLifetime = 3.0;

    static Platform::Node* GetAirPlane(Platform::Engine& engine, Platform::Node* parent);
    static Platform::Node* GetAirPlaneSpecial(Platform::Engine& engine, Platform::Node* parent);
    // With `destroy`, the effect removes itself kMergeFXLifetime seconds later.
    static Platform::Node* GetAirPlaneMergeFX(Platform::Engine& engine, Platform::Node* parent, bool destroy);
    static Platform::Node* GetAirPlaneTrailDrawPath(Platform::Engine& engine, Platform::Node* parent);
    static Platform::Node* GetAirPlaneTrailTargetPath(Platform::Engine& engine, Platform::Node* parent);
    static Platform::Node* GetPrice(Platform::Engine& engine, Platform::Node* parent);
    // The resource of a pool kind; null for a value outside the kinds.
    static Platform::Node* GetPoolObject(Platform::Engine& engine, PoolManagerObjects kind, Platform::Node* parent);
    // A zone lock button under `parent` at `target`'s local position (not its world position).
    // `initialize` wires the button's own component (map, zone, prices) before it is placed.
    static Platform::Node* GetZoneLockButton(Platform::Engine& engine, Platform::Node* parent,
                                             const Platform::Node& target,
                                             const std::function<void(Platform::Node& button)>& initialize);
};

}  // namespace Helpers::Pooling
