/*
 * Adds up frame times and turns the hint text on once they reach kIdleSeconds. Awake hooks the two
 * touch callbacks to the touch handler and OnDestroy takes them off again. The begin of a touch
 * hides the hint and its end restarts the count.
 */
#include "game/tutorial/TapToSpeedTutorial.h"

#include "framework/input/TouchHandler.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"

namespace Game::Tutorial {

void TapToSpeedTutorial::Awake() {
    SubscribeEvent();
    // The pulse loops from here on whether or not the hint is visible, since showing only switches
    // the text on and off.
    if (Platform::Text* text = _tapToSpeedUpText.Get())
        GetEngine()
            .tweens()
            .Scale(text->GetNode(), kPulseScale, kPulseSeconds)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetLink(*this);
}

void TapToSpeedTutorial::OnDestroy() { UnSubscribeEvent(); }

void TapToSpeedTutorial::SubscribeEvent() {
    _touchHandler = Helpers::TouchSystem::TouchHandler::Instance(GetEngine()).Handle();
    _touchHandler->OnTouchBeginEvent.SubscribeOnce += {this, &TapToSpeedTutorial::OnTouchBegin};
    _touchHandler->OnTouchEndedEvent.SubscribeOnce += {this, &TapToSpeedTutorial::OnTouchEnded};
}

void TapToSpeedTutorial::UnSubscribeEvent() {
    if (!_touchHandler) return;
    _touchHandler->OnTouchBeginEvent -= {this, &TapToSpeedTutorial::OnTouchBegin};
    _touchHandler->OnTouchEndedEvent -= {this, &TapToSpeedTutorial::OnTouchEnded};
    // With the handler cleared, a second call returns at the check above.
    _touchHandler = nullptr;
}

void TapToSpeedTutorial::OnTouchBegin(Helpers::TouchSystem::Touch /*touch*/) {
    // Hiding restarts the count as showing does: a hint left up for 30 s would otherwise come straight
    // back in this frame's LateUpdate, and the touch would not hide it at all.
    if (_isShowTapToSpeedText) _tapToSpeedTextTimer = 0.0f;
    ShowTapText(false);
    _isShowTapToSpeedText = false;
}

void TapToSpeedTutorial::OnTouchEnded(Helpers::TouchSystem::Touch /*touch*/) { _tapToSpeedTextTimer = 0.0f; }

void TapToSpeedTutorial::ShowTapText(bool isShow) {
    if (Platform::Text* text = _tapToSpeedUpText.Get()) text->SetEnabled(isShow);
}

// Asks the text rather than the flag, so a hint under an inactive node counts as not showing.
bool TapToSpeedTutorial::IsShowing() const {
    const Platform::Text* text = _tapToSpeedUpText.Get();
    return text && text->IsActiveAndEnabled();
}

void TapToSpeedTutorial::LateUpdate() {
    _tapToSpeedTextTimer += GetEngine().time().deltaTime;
    // The flag stops a hint that is already up from being shown again, while the timer runs on;
    // OnTouchBegin clears it and so arms the next one.
    if (_tapToSpeedTextTimer >= kIdleSeconds && !_isShowTapToSpeedText) {
        _isShowTapToSpeedText = true;
        ShowTapText(true);
        _tapToSpeedTextTimer = 0.0f;
    }
}

}  // namespace Game::Tutorial
