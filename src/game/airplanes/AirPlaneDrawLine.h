#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/airplanes/FlightSystem.h"
#include "game/airplanes/MovementType.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::AirPlanes {

// The two visuals that follow an airplane: the route line, drawn by an object that races along each
// new flight's path in 1.5 seconds and leaves the route behind it until the next flight, and the
// airplane's trail, kept by its flight in the FlightSystem and started afresh at every flight (a
// leaderboard race's airplane, which has no flight there, keeps a trail target node instead).
class AirPlaneDrawLine {
public:
    static constexpr float _airPlaneTrailDrawPathDuration = 1.5f;
    // Faster flights draw faster, but the route never takes less than a third of its time.
    static constexpr float kMaxDrawRate = 3.0f;

    // Where this line takes its objects from. A leaderboard airplane's line uses the race's
    // resources; `lineParent` holds the drawing objects (the game manager's trail container, or the
    // race's manager), and may be gone, which puts them at the top of the scene.
    // A leaderboard airplane's trail target goes under `trailTargetPathParent`.
    void Configure(Platform::Engine& engine, bool isLeaderBoardDraw, Platform::Node* lineParent,
                   Platform::Node* trailTargetPathParent = nullptr);
    // The flight whose trail this is; until then the trail calls do nothing.
    void SetFlight(FlightSystem& flights, FlightSystem::Slot slot) {
        _flights = &flights;
        _flight = slot;
    }

    // Draws the route of a new flight through `pathList`, closed for a loop, at min(timeScale, 3)
    // times the usual pace (the usual pace when `timeScale` is 0). The last flight's route goes.
    void SetLine(const std::vector<glm::vec3>& pathList, MovementType _movementType, float timeScale);
    // Stops and destroys the drawing object, if there is one.
    void DestroyLine();
    // The airplane's trail goes.
    void DestroyTrailTargetPath();
    // A fresh trail in place of the old one.
    void AddAirPlaneLine();
    // The trail starts afresh from where the airplane is. What every flight does at its start.
    void RestartTrailTarget();
    // Stops the drawing without removing what is drawn.
    void Kill();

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
    FlightSystem::Slot _flight = FlightSystem::kNoSlot;

    Platform::Engine* _engine = nullptr;
    Platform::Ref<Platform::Node> _lineParent;
    std::vector<glm::vec3> _localPath;  // the route in the frame of the drawing object's container
};

}  // namespace Game::AirPlanes
