#include "game/airplanes/AirPlaneDrawLine.h"

#include <algorithm>
#include <string_view>

#include "framework/pooling/ResourcesManager.h"
#include "game/config/GameConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace Game::AirPlanes {

namespace {

constexpr std::string_view kLeaderBoardTrailDrawPath = "LeaderBoard/AirPlaneTrailDrawPath";
constexpr std::string_view kLeaderBoardTrailTargetPath = "LeaderBoard/AirPlaneTrailTargetPath";

}  // namespace

void AirPlaneDrawLine::Configure(Platform::Engine& engine, bool isLeaderBoardDraw, Platform::Node* lineParent,
                                 Platform::Node& trailTargetPathParent) {
    _engine = &engine;
    _isLeaderBoardDraw = isLeaderBoardDraw;
    _lineParent = lineParent ? lineParent->Handle() : Platform::Ref<Platform::Node>();
    _trailTargetPathParent = trailTargetPathParent.Handle();
}

Platform::Node* AirPlaneDrawLine::MakeLine() {
    Platform::Node* parent = _lineParent.Get();
    if (_isLeaderBoardDraw) return _engine->resources().Instantiate(kLeaderBoardTrailDrawPath, parent);
    return Helpers::Pooling::ResourcesManager::GetAirPlaneTrailDrawPath(*_engine, parent);
}

void AirPlaneDrawLine::SetLine(const std::vector<glm::vec3>& pathList, MovementType _movementType, float timeScale) {
    if (!_engine) return;
    DestroyLine();
    Platform::Node* line = MakeLine();
    if (!line) return;
    _line = line->Handle();
    if (pathList.empty()) return;
    line->SetPosition(pathList.front());

    Platform::PathOptions options;
    options.closed = _movementType == MovementType::Loop;
    options.samplesPerSegment = Game::Config::GameConstants::PathResolution;
    options.orientation = Platform::PathOrientation::SideView2D;
    Platform::TweenEngine& tweens = _engine->tweens();
    Platform::Ref<Platform::Node> drawn = _line;
    _tweener = tweens.Path(*line, pathList, _airPlaneTrailDrawPathDuration, options)
                   .SetEase(Platform::Ease::Linear)
                   .OnComplete([&tweens, drawn] {
                       if (Platform::Node* node = drawn.Get()) tweens.KillTarget(*node);
                   });
    if (timeScale != 0.0f) tweens.SetTimeScale(_tweener, std::min(timeScale, kMaxDrawRate));
}

void AirPlaneDrawLine::DestroyLine() {
    Platform::Node* line = _line.Get();
    if (!line) return;
    if (_engine) _engine->tweens().KillTarget(*line);
    line->Destroy();
    _line = nullptr;
}

void AirPlaneDrawLine::DestroyTrailTargetPath() {
    Platform::Node* parent = _trailTargetPathParent.Get();
    if (!parent) return;
    // Destruction waits for the end of the frame: the first child not already on its way is the
    // one in use, so two flights started in one frame still leave a single trail.
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        Platform::Node& child = parent->Child(i);
        if (child.IsDestroyed()) continue;
        child.Destroy();
        return;
    }
}

void AirPlaneDrawLine::AddAirPlaneLine() {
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
    _engine->tweens().Kill(_tweener);
    if (Platform::Node* line = _line.Get()) _engine->tweens().KillTarget(*line);
}

}  // namespace Game::AirPlanes
