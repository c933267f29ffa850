#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Node;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::AirPlanes {

class AirPlane;
class AirPlaneDrawLine;

// An airplane's part in a merge of three airplanes into one of the next level. The survivor holds
// its flight where it is and takes the next level once the others have reached it; the two
// consumed airplanes leave their paths, fly into it and go. The player's first merges on the first
// map are shown large in front of the camera; later ones are quick.
//
// The saved progress already holds the merged airplane when this starts: all of it is looks.
class AirPlaneMerge {
public:
    // Quick merge: the flight of the consumed airplanes and the survivor's pause.
    static constexpr float _mergeTime = 0.5f;
    // Shown merge: the growth to kFirstMergeScale and the shrink back.
    static constexpr float _firstMergeScaleTime = 0.9f;
    // Shown merge: the flights to the centre of the view and back.
    static constexpr float _firstMergeTime = 1.0f;
    static constexpr float kFirstMergeScale = 3.0f;

    void Initialize(Helpers::User::UserDataManager* userDataManager, AirPlane& airPlane, AirPlaneDrawLine& drawLine);

    // The survivor: `isKill` clear, `_target` null. A consumed airplane: `isKill` set, `_target`
    // the survivor's node. A survivor still in its last merge ends that one at once first.
    void Merge(bool isKill, Platform::Node* _target);
    void FirstMergeScale(bool isKill);
    void FirstMergeAfter();
    // The survivor's quick merge, for the routine host.
    Platform::Routine MergeAfter();
    void MergeDestroy();

    // From the start of its merge until it has taken its new level, or gone.
    bool IsMerging() const { return _isMerging; }
    // A consumed airplane on its way out, as opposed to a survivor.
    bool IsConsumed() const { return _isMerging && _isKill; }
    // A survivor's merge jumps to its end: back in place at its usual size, flying on at the new
    // level. Nothing for an airplane that is not a survivor in a merge.
    void FinishNow();
    // Whether a merge starting now is shown in front of the camera rather than quick.
    bool IsShownMerge() const;

private:
    static Platform::Routine MergeAfterOf(Platform::Ref<AirPlane> airPlane);
    // The survivor's end of either merge: the flight goes on and the level rises.
    void FinishSurvivor();
    void MakeMergeFX();
    // The point the player's camera follows, or null without a map camera.
    static Platform::Node* CameraTarget();

    glm::vec3 _firstMergeTempPos{0.0f};
    Platform::Ref<Platform::Node> _airPlaneNode;
    AirPlane* _airPlane = nullptr;
    AirPlaneDrawLine* _drawLine = nullptr;
    Helpers::User::UserDataManager* _userDataManager = nullptr;

    bool _isMerging = false;
    bool _isKill = false;
    bool _isShown = false;
    // The survivor's own merge animations, so that FinishNow stops them and not its held flight.
    Platform::TweenHandle _scaleTweener;
    Platform::TweenHandle _moveTweener;
    Platform::RoutineHandle _mergeAfterRoutine;
};

}  // namespace Game::AirPlanes
