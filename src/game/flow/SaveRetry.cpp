/*
 * Adds up unscaled frame time while a save is pending and calls `Save` again each time the wait is
 * full.
 */
#include "game/flow/SaveRetry.h"

#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::Flow {

void SaveRetry::Start() { GetNode().KeepAcrossScenes(); }

void SaveRetry::Update() {
    if (!_user.SavePending()) {
        _waited = 0.0f;
        return;
    }
    _waited += GetEngine().time().unscaledDeltaTime;
    if (_waited < kRetrySeconds) return;
    // Cleared before the try, so another failure waits the full ten seconds again.
    _waited = 0.0f;
    _user.Save();
}

}  // namespace Game::Flow
