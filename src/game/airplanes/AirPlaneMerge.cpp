#include "game/airplanes/AirPlaneMerge.h"

#include "framework/events/OrvoCoroutine.h"
#include "framework/pooling/ResourcesManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneDrawLine.h"
#include "game/camera/CameraManager.h"
#include "game/config/GameConstants.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::AirPlanes {

void AirPlaneMerge::Initialize(Helpers::User::UserDataManager* userDataManager, AirPlane& airPlane,
                               AirPlaneDrawLine& drawLine) {
    _airPlaneNode = airPlane.GetNode().Handle();
    _airPlane = &airPlane;
    _drawLine = &drawLine;
    _userDataManager = userDataManager;
}

Platform::Node* AirPlaneMerge::CameraTarget() {
    const Game::Camera::CameraManager* camera = Game::Camera::CameraManager::Instance();
    return camera ? camera->Target() : nullptr;
}

bool AirPlaneMerge::IsShownMerge() const {
    if (!_userDataManager) return false;
    const Helpers::User::UserProgress& progress = _userDataManager->Progress;
    // Without a map camera there is no centre of the view to fly to: the merge is quick.
    return progress.MergeCameraChangedAmount < Game::Config::GameConstants::values.MergeCameraMaxChangedAmount &&
           progress.CurrentMapID == 0 && CameraTarget() != nullptr;
}

void AirPlaneMerge::Merge(bool isKill, Platform::Node* _target) {
    Platform::Node* node = _airPlaneNode.Get();
    if (!_airPlane || !_drawLine || !node) return;
    // Where its flight has it this frame, before anything reads its place.
    _airPlane->SettleFlight();
    // Its last merge's level is already in the record, so this one starts from there.
    FinishNow();
    Platform::Engine& engine = node->GetEngine();
    Platform::TweenEngine& tweens = engine.tweens();
    const Platform::TweenHandle movement = _airPlane->TweenerMovement();
    // Read before the purchase counts this merge, by all three airplanes alike.
    const bool shown = IsShownMerge();

    if (!isKill) {
        // Held, not stopped: tap-to-speed still sets its pace, which it keeps when it goes on.
        if (tweens.IsActive(movement)) tweens.Pause(movement);
        _drawLine->DestroyTrailTargetPath();
        _isMerging = true;
        _isKill = false;
        _isShown = shown;
        if (!shown) {
            _mergeAfterRoutine = Helpers::OrvoEvents::OrvoCoroutine::Instance(engine).Coroutine(MergeAfter());
            return;
        }
        _firstMergeTempPos = node->Position();
        FirstMergeScale(false);
        return;
    }

    // An airplane that is not flying has nothing to leave; it stays as it is.
    if (!_target || !tweens.IsActive(movement)) return;
    tweens.Kill(movement);
    // Out of the map's airplanes at once: the map counts its container's children as its airplanes.
    node->SetParent(nullptr, true);
    _drawLine->DestroyLine();
    _drawLine->DestroyTrailTargetPath();
    _isMerging = true;
    _isKill = true;
    if (shown) {
        FirstMergeScale(true);
        return;
    }
    // Where the survivor stands now, which is where it stays until the merge is over.
    Platform::Tween move = tweens.Move(*node, _target->Position(), _mergeTime)
                               .SetEase(Platform::Ease::Linear)
                               .SetLink(*_airPlane)
                               .OnComplete([this] { MergeDestroy(); });
    _airPlane->SetTweenerMovement(move.Handle());
}

void AirPlaneMerge::FirstMergeScale(bool isKill) {
    Platform::Node* node = _airPlaneNode.Get();
    if (!_airPlane || !node) return;
    Platform::TweenEngine& tweens = node->GetEngine().tweens();
    _scaleTweener = tweens.Scale(*node, glm::vec3(kFirstMergeScale), _firstMergeScaleTime).SetLink(*_airPlane).Handle();

    glm::vec3 to = node->Position();
    // The airplanes keep their own depth; only the view's centre on the map matters.
    if (const Platform::Node* target = CameraTarget()) {
        const glm::vec3 centre = target->Position();
        to = glm::vec3(centre.x, centre.y, to.z);
    }
    Platform::Tween move = tweens.Move(*node, to, _firstMergeTime).SetEase(Platform::Ease::Linear).SetLink(*_airPlane);
    if (isKill) {
        move.OnComplete([this] { MergeDestroy(); });
        _airPlane->SetTweenerMovement(move.Handle());
    } else {
        // The held flight stays the airplane's movement, so tap-to-speed keeps reaching it.
        move.OnComplete([this] { FirstMergeAfter(); });
        _moveTweener = move.Handle();
    }
}

void AirPlaneMerge::FirstMergeAfter() {
    Platform::Node* node = _airPlaneNode.Get();
    if (!_airPlane || !node) return;
    MakeMergeFX();
    Platform::TweenEngine& tweens = node->GetEngine().tweens();
    _scaleTweener = tweens.Scale(*node, glm::vec3(1.0f), _firstMergeScaleTime).SetLink(*_airPlane).Handle();
    _moveTweener = tweens.Move(*node, _firstMergeTempPos, _firstMergeTime)
                       .SetEase(Platform::Ease::Linear)
                       .SetLink(*_airPlane)
                       .OnComplete([this] {
                           _drawLine->AddAirPlaneLine();
                           FinishSurvivor();
                       })
                       .Handle();
}

void AirPlaneMerge::FinishNow() {
    Platform::Node* node = _airPlaneNode.Get();
    if (!_isMerging || _isKill || !_airPlane || !node) return;
    Platform::TweenEngine& tweens = node->GetEngine().tweens();
    tweens.Kill(_scaleTweener);
    tweens.Kill(_moveTweener);
    if (auto* host = Helpers::OrvoEvents::OrvoCoroutine::Current()) host->StopTimer(_mergeAfterRoutine);
    _mergeAfterRoutine = {};
    MakeMergeFX();
    if (_isShown) {
        node->SetLocalScale(glm::vec3(1.0f));
        node->SetPosition(_firstMergeTempPos);
        _drawLine->AddAirPlaneLine();
    }
    FinishSurvivor();
}

Platform::Routine AirPlaneMerge::MergeAfter() { return MergeAfterOf(_airPlane->HandleAs<AirPlane>()); }

Platform::Routine AirPlaneMerge::MergeAfterOf(Platform::Ref<AirPlane> airPlane) {
    co_await Platform::WaitSeconds{_mergeTime};
    // The host outlives every airplane: one that has gone meanwhile is left alone.
    AirPlane* survivor = airPlane.Get();
    if (!survivor || survivor->IsDestroyed() || survivor->GetNode().IsDestroyed()) co_return;
    AirPlaneMerge& merge = survivor->MergeBehaviour();
    merge.MakeMergeFX();
    merge.FinishSurvivor();
}

void AirPlaneMerge::FinishSurvivor() {
    if (!_airPlane) return;
    _airPlane->GetEngine().tweens().Play(_airPlane->TweenerMovement());
    _airPlane->SetLevel(0, true);
    _isMerging = false;
}

void AirPlaneMerge::MakeMergeFX() {
    if (Platform::Node* node = _airPlaneNode.Get())
        Helpers::Pooling::ResourcesManager::GetAirPlaneMergeFX(node->GetEngine(), node, true);
}

void AirPlaneMerge::MergeDestroy() {
    Platform::Node* node = _airPlaneNode.Get();
    if (!_airPlane || !node) return;
    Platform::TweenEngine& tweens = node->GetEngine().tweens();
    tweens.Kill(_airPlane->TweenerMovement());
    tweens.KillTarget(*node);
    // Its component leaves tap-to-speed as it goes.
    node->Destroy();
}

}  // namespace Game::AirPlanes
