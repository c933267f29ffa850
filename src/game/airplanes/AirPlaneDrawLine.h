#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/airplanes/FlightSystem.h"
#include "game/airplanes/MovementType.h"
#include "game/airplanes/RouteLines.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::AirPlanes {

// The two visuals that follow an airplane: the route line, which draws itself along each new
// flight's path in 1.5 seconds and stays, whole, until the next flight, and the airplane's trail,
// started afresh at every flight. Both are data of the scene's flights: the line a row of its
// RouteLines, the trail its flight's in the FlightSystem. A leaderboard race's airplane, which has no
// flight there, keeps the objects of old instead: a drawing object that races along the path,
// leaving a trail, and a trail target node.
class AirPlaneDrawLine {
public:
    static constexpr float _airPlaneTrailDrawPathDuration = RouteLines::kDrawDuration;
    // Faster flights draw faster, but the route never takes less than a third of its time.
    static constexpr float kMaxDrawRate = 3.0f;

    // Where this line takes its objects from, until it has a flight. A leaderboard airplane's line
    // uses the race's resources; `lineParent` holds the drawing objects (the race's manager), and may
    // be gone, which puts them at the top of the scene.
    // A leaderboard airplane's trail target goes under `trailTargetPathParent`.
    void Configure(Platform::Engine& engine, bool isLeaderBoardDraw, Platform::Node* lineParent,
                   Platform::Node* trailTargetPathParent = nullptr);
    // The flight whose route line and trail these are, of the airplane whose node is `airPlane`;
    // until then the trail calls do nothing.
    void SetFlight(FlightSystem& flights, RouteLines& routes, FlightSystem::Slot slot, const Platform::Node& airPlane);

    // Draws the route of a new flight through `pathList`, closed for a loop, at min(timeScale, 3)
    // times the usual pace (the usual pace when `timeScale` is 0). The last flight's route goes.
    void SetLine(const std::vector<glm::vec3>& pathList, MovementType _movementType, float timeScale);
    // The route line goes (the drawing object is stopped and destroyed), if there is one.
    void DestroyLine();
    // The airplane's trail goes.
    void DestroyTrailTargetPath();
    // A fresh trail in place of the old one.
    void AddAirPlaneLine();
    // The trail starts afresh from where the airplane is. What every flight does at its start.
    void RestartTrailTarget();
    // Stops the drawing without removing what is drawn.
    void Kill();

    // Whether a route line shows.
    bool HasLine() const;
    // The pace of its drawing (1 draws the whole route in 1.5 s); 0 without a line.
    float DrawRate() const;
    // How much of the route a play-scene airplane's line has drawn, 0 to 1.
    float DrawnFraction() const;
    // A leaderboard airplane's drawing object and its animation.
    Platform::Node* Line() const { return _line.Get(); }
    Platform::TweenHandle Tweener() const { return _tweener; }
    // Whether the airplane leaves a trail now.
    bool HasTrail() const { return _flights ? _flights->HasTrail(_flight) : CurrentTrailTarget() != nullptr; }

private:
    Platform::Node* MakeLine();
    Platform::Node* CurrentTrailTarget() const;

    bool _isLeaderBoardDraw = false;
    Platform::TweenHandle _tweener;
    Platform::Ref<Platform::Node> _line;
    Platform::Ref<Platform::Node> _trailTargetPathParent;
    FlightSystem* _flights = nullptr;
    RouteLines* _routes = nullptr;
    FlightSystem::Slot _flight = FlightSystem::kNoSlot;
    Platform::Ref<Platform::Node> _airPlane;

    Platform::Engine* _engine = nullptr;
    Platform::Ref<Platform::Node> _lineParent;
    std::vector<glm::vec3> _localPath;  // the route in the frame of the drawing object's container
};

}  // namespace Game::AirPlanes
