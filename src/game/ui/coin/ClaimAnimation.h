#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Helpers::Haptic {
class HapticManager;
}

namespace Game::UI {

// The money that the success view hands out: it shows itself, buzzes as the money appears and
// again as it goes, then reports its end and hides. Its visuals play by themselves once shown.
class ClaimAnimation : public Platform::Component {
public:
    // --- scene wiring, seconds
    float _totalDuration = 0.0f;
    float _moneyAppearDuration = 0.0f;
    float _intermediateDuration = 0.0f;
    float _moneyDisappearDuration = 0.0f;

    // Without a manager the animation plays silently.
    void OnInject(Helpers::Haptic::HapticManager* hapticManager);

    // Shows the animation; `callback` comes `_totalDuration` seconds of game time later, just before
    // it hides. Its timers end with the animation's node, so a destroyed or hidden animation never
    // calls back.
    void Play(std::function<void()> callback);

private:
    void PlayHaptic(float duration);

    Platform::Ref<Helpers::Haptic::HapticManager> _hapticManager;
};

}  // namespace Game::UI
