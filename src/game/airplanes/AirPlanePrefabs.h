#pragma once

#include <memory>

#include "game/map/MapSortingLayers.h"
#include "platform/render/Color.h"
#include "platform/render/SortingOrder.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::AirPlanes {

class AirPlane;
class AirPlaneServices;

// The airplane objects of the play scene, as prefabs of the resources registry: the airplane, the
// special jet, the route line's drawing object, the trail target, and the price text when nobody
// has registered one. This is the one place their layout and look are set. (The drawing object and
// the trail target serve the leaderboard race's airplanes only: the play scene's airplanes have
// their route lines and trails drawn from their flights.)
//
// An airplane is laid out as
//   AirPlane                 the AirPlane component; moved and turned by its flight
//     Visual                 turned upright as the heading changes side, scaled with the zoom
//       Skin                 the drawing of the level shown
// Its trail is its flight's, kept and drawn by the scene's FlightSystem.
class AirPlanePrefabs {
public:
    // Above every marker of the map: the route under the trail under the airplane, prices on top.
    static constexpr Platform::SortingOrder kRouteLineSorting{Game::Map::MapSortingLayers::kAirPlanes, 0};
    static constexpr Platform::SortingOrder kTrailSorting{Game::Map::MapSortingLayers::kAirPlanes, 1};
    static constexpr Platform::SortingOrder kAirPlaneSorting{Game::Map::MapSortingLayers::kAirPlanes, 2};
    static constexpr Platform::SortingOrder kMergeFXSorting{Game::Map::MapSortingLayers::kAirPlanes, 3};
    static constexpr Platform::SortingOrder kPriceTextSorting{Game::Map::MapSortingLayers::kPriceTexts, 0};

    // A route line's width in world units, whatever the zoom.
    static constexpr float kRouteLineWidth = 0.08f;
    // Screen pixels a route line or a trail may stray from its points: where it runs straight at the
    // present zoom, it is drawn as a few long segments instead of one a point.
    static constexpr float kStrokeFlatness = 0.5f;

    // The merge effect: a flash and a ring that grows out of it, both fading, over this long.
    static constexpr float kMergeFXDuration = 0.6f;
    static constexpr float kMergeFXRingScale = 2.5f;

    // The visual's scale at the reference zoom and at most, whatever the zoom.
    static constexpr float kVisualScale = 0.5f;
    static constexpr float kVisualMaxScale = 1.6f;
    // The pictures are drawn nose up; the visual's own turn leaves them this far short of the heading.
    static constexpr float kSkinTurn = -0.17453292f;  // -10 degrees about z

    static void Register(Platform::Engine& engine, std::shared_ptr<AirPlaneServices> services);
    // Paints every route line and trail of the loaded scenes in the map's present mode; new ones
    // are made in it. (Those of the play scene's airplanes read the mode as they draw.)
    static void Repaint(Platform::Engine& engine);
    // A route line in the map's present mode.
    static Platform::Color RouteLineColor();
    // An airplane's trail at its head in the map's present mode; it fades out towards its tail.
    static Platform::Color TrailColor();

    static void BuildAirPlane(Platform::Node& root, const std::shared_ptr<AirPlaneServices>& services);
    static void BuildAirPlaneSpecial(Platform::Node& root, const std::shared_ptr<AirPlaneServices>& services);
    static void BuildMergeFX(Platform::Node& root);
    static void BuildTrailDrawPath(Platform::Node& root);
    static void BuildTrailTargetPath(Platform::Node& root);
    static void BuildPriceText(Platform::Node& root);

private:
    static AirPlane& BuildBody(Platform::Node& root, const std::shared_ptr<AirPlaneServices>& services, bool special);
};

}  // namespace Game::AirPlanes
