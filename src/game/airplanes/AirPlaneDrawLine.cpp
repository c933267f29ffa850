#include "game/airplanes/AirPlaneDrawLine.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <string_view>

#include "framework/pooling/ResourcesManager.h"
#include "game/config/GameConstants.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/render/Trail.h"

namespace Game::AirPlanes {

namespace {

constexpr std::string_view kLeaderBoardTrailDrawPath = "LeaderBoard/AirPlaneTrailDrawPath";
constexpr std::string_view kLeaderBoardTrailTargetPath = "LeaderBoard/AirPlaneTrailTargetPath";

}  // namespace

void AirPlaneDrawLine::Configure(Platform::Engine& engine, bool isLeaderBoardDraw, Platform::Node* lineParent,
                                 Platform::Node* trailTargetPathParent) {
    _engine = &engine;
    _isLeaderBoardDraw = isLeaderBoardDraw;
    _lineParent = lineParent ? lineParent->Handle() : Platform::Ref<Platform::Node>();
    _trailTargetPathParent = trailTargetPathParent ? trailTargetPathParent->Handle() : Platform::Ref<Platform::Node>();
}

void AirPlaneDrawLine::SetFlight(FlightSystem& flights, RouteLines& routes, FlightSystem::Slot slot,
                                 const Platform::Node& airPlane) {
    _flights = &flights;
    _routes = &routes;
    _flight = slot;
    _airPlane = airPlane.Handle();
}

Platform::Node* AirPlaneDrawLine::MakeLine() {
    Platform::Node* parent = _lineParent.Get();
    if (_isLeaderBoardDraw) return _engine->resources().Instantiate(kLeaderBoardTrailDrawPath, parent);
    return Helpers::Pooling::ResourcesManager::GetAirPlaneTrailDrawPath(*_engine, parent);
}

void AirPlaneDrawLine::SetLine(const std::vector<glm::vec3>& pathList, MovementType _movementType, float timeScale) {
    if (!_engine || pathList.empty()) return;
    const float rate = timeScale != 0.0f ? std::min(timeScale, kMaxDrawRate) : 1.0f;
    if (_routes) {
        // The flight's path is in the frame of the airplane's parent, as the flight flies it.
        const Platform::Node* airPlane = _airPlane.Get();
        const Platform::Node* parent = airPlane ? airPlane->Parent() : nullptr;
        _routes->Begin(_flight, pathList, _movementType == MovementType::Loop, rate, _engine->time().time,
                       parent ? parent->LocalToWorld() : glm::mat4(1.0f));
        return;
    }
    // The drawing object of the last flight starts over rather than going: making and destroying
    // one per flight would cost allocations and, with thousands of airplanes in one container,
    // a search of that container every time.
    Platform::Node* line = _line.Get();
    Platform::Trail* trail = line && !line->IsDestroyed() ? line->GetComponent<Platform::Trail>() : nullptr;
    if (trail) {
        _engine->tweens().Kill(_tweener);
        trail->Clear();
        trail->emitting = true;
    } else {
        DestroyLine();
        line = MakeLine();
        if (!line) return;
        _line = line->Handle();
    }
    line->SetPosition(pathList.front());

    Platform::PathOptions options;
    options.closed = _movementType == MovementType::Loop;
    options.samplesPerSegment = Game::Config::GameConstants::PathResolution;
    options.orientation = Platform::PathOrientation::SideView2D;
    Platform::TweenEngine& tweens = _engine->tweens();
    // The drawing object has no animation but this one. Once it is over the object stays, with what
    // it has drawn, until the next flight's line; a trail that no longer moves need not look for
    // new points every frame.
    // Drawn in its container's frame, as the airplane flies in its map's: the same curve, without an
    // inverse of the container's placement at every step.
    const std::vector<glm::vec3>* points = &pathList;
    if (Platform::Node* parent = line->Parent()) {
        const glm::mat4 toLocal = glm::inverse(parent->LocalToWorld());
        _localPath.clear();
        for (const glm::vec3& point : pathList) _localPath.push_back(glm::vec3(toLocal * glm::vec4(point, 1.0f)));
        options.space = Platform::Space::Local;
        points = &_localPath;
    }
    // The trail belongs to the tween's own target, so it is there whenever the tween completes.
    Platform::Trail* drawn = line->GetComponent<Platform::Trail>();
    _tweener = tweens.Path(*line, *points, _airPlaneTrailDrawPathDuration, options)
                   .SetEase(Platform::Ease::Linear)
                   .OnComplete([drawn] {
                       if (drawn) drawn->emitting = false;
                   });
    if (timeScale != 0.0f) tweens.SetTimeScale(_tweener, rate);
}

void AirPlaneDrawLine::DestroyLine() {
    if (_routes) _routes->End(_flight);
    Platform::Node* line = _line.Get();
    if (!line) return;
    // Its one animation is ours; stopping it by handle spares a search through every animation.
    if (_engine) _engine->tweens().Kill(_tweener);
    line->Destroy();
    _line = nullptr;
}

Platform::Node* AirPlaneDrawLine::CurrentTrailTarget() const {
    Platform::Node* parent = _trailTargetPathParent.Get();
    if (!parent) return nullptr;
    // Destruction waits for the end of the frame: the first child not already on its way is the
    // one in use, so two replacements in one frame still leave a single trail.
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node& child = parent->Child(i); !child.IsDestroyed()) return &child;
    return nullptr;
}

void AirPlaneDrawLine::DestroyTrailTargetPath() {
    if (_flights) return _flights->StopTrail(_flight);
    if (Platform::Node* target = CurrentTrailTarget()) target->Destroy();
}

void AirPlaneDrawLine::RestartTrailTarget() {
    if (_flights) return _flights->RestartTrail(_flight);
    Platform::Node* target = CurrentTrailTarget();
    if (auto* trail = target ? target->GetComponent<Platform::Trail>() : nullptr) {
        trail->Clear();
        trail->emitting = true;
        return;
    }
    AddAirPlaneLine();
}

void AirPlaneDrawLine::AddAirPlaneLine() {
    if (_flights) return _flights->NewTrail(_flight);
    DestroyTrailTargetPath();
    Platform::Node* parent = _trailTargetPathParent.Get();
    if (!_engine || !parent) return;
    if (_isLeaderBoardDraw) {
        _engine->resources().Instantiate(kLeaderBoardTrailTargetPath, parent);
        return;
    }
    Helpers::Pooling::ResourcesManager::GetAirPlaneTrailTargetPath(*_engine, parent);
}

void AirPlaneDrawLine::Kill() {
    if (!_engine) return;
    if (_routes) return _routes->Stop(_flight, _engine->time().time);
    _engine->tweens().Kill(_tweener);
}

bool AirPlaneDrawLine::HasLine() const {
    if (_routes) return _routes->Has(_flight);
    const Platform::Node* line = _line.Get();
    return line && !line->IsDestroyed();
}

float AirPlaneDrawLine::DrawRate() const {
    if (_routes) return _routes->Rate(_flight);
    return _engine && HasLine() ? _engine->tweens().TimeScale(_tweener) : 0.0f;
}

float AirPlaneDrawLine::DrawnFraction() const {
    return _routes && _engine ? _routes->DrawnFraction(_flight, _engine->time().time) : 0.0f;
}

}  // namespace Game::AirPlanes
