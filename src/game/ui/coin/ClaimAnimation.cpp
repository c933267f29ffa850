/*
 * Times one showing of the money with two delayed calls started together in Play: one for the
 * second buzz, one for the end.
 */
#include "game/ui/coin/ClaimAnimation.h"

#include "framework/events/MonoExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "platform/core/Node.h"

namespace Game::UI {

using Helpers::OrvoEvents::MonoExtensions;

void ClaimAnimation::OnInject(Helpers::Haptic::HapticManager* hapticManager) {
    _hapticManager = hapticManager ? hapticManager->HandleAs<Helpers::Haptic::HapticManager>()
                                   : Platform::Ref<Helpers::Haptic::HapticManager>{};
}

void ClaimAnimation::Play(std::function<void()> callback) {
    // Comes before the delays are started, because they end with a hidden node.
    GetNode().SetActive(true);
    PlayHaptic(_moneyAppearDuration);
    // Both delays count from now, so the money's leaving does not drift with the appearing.
    MonoExtensions::InvokeWithDelay(*this, _moneyAppearDuration + _intermediateDuration,
                                    [this] { PlayHaptic(_moneyDisappearDuration); });
    MonoExtensions::InvokeWithDelay(*this, _totalDuration, [this, callback = std::move(callback)] {
        if (callback) callback();
        GetNode().SetActive(false);
    });
}

void ClaimAnimation::PlayHaptic(float duration) {
    // The ref is asked at each buzz, so an empty one just skips it.
    if (auto* haptics = _hapticManager.Get()) haptics->Play(Platform::HapticTypes::LightImpact, duration);
}

}  // namespace Game::UI
