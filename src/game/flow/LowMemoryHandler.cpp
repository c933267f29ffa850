/*
 * Answers the platform's low-memory signal by turning haptics off through a handle, so a manager
 * that was never given or is already gone makes the signal a no-op.
 */
#include "game/flow/LowMemoryHandler.h"

#include "framework/haptics/HapticManager.h"
#include "platform/engine/Engine.h"

namespace Game::Flow {

void LowMemoryHandler::OnInject(Helpers::Haptic::HapticManager* hapticManager) {
    _hapticManager = hapticManager ? hapticManager->HandleAs<Helpers::Haptic::HapticManager>()
                                   : Platform::Ref<Helpers::Haptic::HapticManager>{};
}

void LowMemoryHandler::Awake() {
    _connection = GetEngine().application().lowMemory.Connect([this] { OnLowMemory(); });
}

// Pairs with Awake: the connected lambda holds `this` and must not outlive it.
void LowMemoryHandler::OnDestroy() { GetEngine().application().lowMemory.Disconnect(_connection); }

void LowMemoryHandler::OnLowMemory() {
    if (auto* haptics = _hapticManager.Get()) haptics->SetHapticsActive(false);
}

}  // namespace Game::Flow
