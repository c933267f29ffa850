#pragma once

#include "framework/input/ITouchProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Text;
}
namespace Helpers::TouchSystem {
class TouchHandler;
}

namespace Game::Tutorial {

// Reminds an idle player that tapping speeds the airplanes up: a pulsing hint shows 30 seconds
// after the last finished touch and goes at the next touch, on the map or on a button alike.
class TapToSpeedTutorial : public Platform::Component {
public:
    static constexpr float kIdleSeconds = 30.0f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 1.0f;

    Platform::Ref<Platform::Text> _tapToSpeedUpText;

    void ShowTapText(bool isShow);
    bool IsShowing() const;
    float Timer() const { return _tapToSpeedTextTimer; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SubscribeEvent();
    void UnSubscribeEvent();
    void OnTouchBegin(Helpers::TouchSystem::Touch touch);
    void OnTouchEnded(Helpers::TouchSystem::Touch touch);

    bool _isShowTapToSpeedText = false;
    float _tapToSpeedTextTimer = 0.0f;
    Platform::Ref<Helpers::TouchSystem::TouchHandler> _touchHandler;
};

}  // namespace Game::Tutorial
