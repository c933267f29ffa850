/*
 * Ties one airplane's skin, route line and movement together and passes each request on to the
 * part concerned.
 */
#include "game/leaderboard/LeaderB_AirPlane.h"

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"

namespace Game::LeaderBoard {

void LeaderB_AirPlane::EnsureInitialized(Platform::Node* lineParent) {
    // Later calls change nothing, even with another `lineParent`.
    if (_isInitialize) return;
    _isInitialize = true;
    // The trail hangs on the second child if there is one, otherwise on the airplane's own node.
    Platform::Node* trailParent = GetNode().ChildCount() > 1 ? &GetNode().Child(1) : &GetNode();
    _drawLine.Configure(GetEngine(), true, lineParent, trailParent);
    _movement.Initialize(*this, _drawLine);
}

void LeaderB_AirPlane::SetLevel(int32_t level, bool isMerge) {
    // A merge ignores `level`: from level 3 it gives 4 whatever is passed.
    _level = isMerge ? _level + 1 : level;
    _skin.ActiveSkin(_level);
}

void LeaderB_AirPlane::SetTargetPath(const std::array<Platform::Node*, 2>& poses) { _movement.FirstMovement(poses); }

void LeaderB_AirPlane::Kill() {
    GetEngine().tweens().Kill(_tweenerMovement);
    _drawLine.Kill();
}

bool LeaderB_AirPlane::IsFlying() const { return GetEngine().tweens().IsActive(_tweenerMovement); }

void LeaderB_AirPlane::LateUpdate() { _skin.RotateControl(GetNode()); }

}  // namespace Game::LeaderBoard
