#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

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
    // the survivor's node.
    void Merge(bool isKill, Platform::Node* _target);
    void FirstMergeScale(bool isKill);
    void FirstMergeAfter();
    // The survivor's quick merge, for the routine host.
    Platform::Routine MergeAfter();
    void MergeDestroy();

    // From the start of its merge until it has taken its new level, or gone.
    bool IsMerging() const { return _isMerging; }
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
};

}  // namespace Game::AirPlanes
