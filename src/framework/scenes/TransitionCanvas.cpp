/*
 * Fades a cover image in and out with the engine's tweens and tells the caller when a fade has
 * ended. Show and Hide both stop the tween held in _anim before starting their own, so the cover
 * runs one fade at a time. OnInject has to run before them, since it finds the image; without an
 * image both finish at once and call back before they return.
 */
#include "framework/scenes/TransitionCanvas.h"

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace Helpers::OrvoScenes {

void TransitionCanvas::OnInject() {
    GetNode().KeepAcrossScenes();
    GetNode().SetActive(false);
    if (auto* image = GetNode().GetComponentInChildren<Platform::Image>(true))
        _image = image->HandleAs<Platform::Image>();
}

TransitionCanvas& TransitionCanvas::SetDuration(float seconds) {
    _animationDuration = seconds;
    return *this;
}

void TransitionCanvas::Show(std::function<void()> onComplete) {
    if (auto* image = _image.Get()) {
        glm::vec4 color = image->Color();
        // Cleared before the node turns active, so the cover does not appear at the opacity it had
        // last.
        color.a = 0.0f;
        image->SetColor(color);
    }
    GetNode().SetActive(true);
    StopFade();
    if (_image.expired()) {
        // Nothing to fade: the cover counts as shown at once.
        if (onComplete) onComplete();
        return;
    }
    _anim = GetEngine()
                .tweens()
                .Fade(_image, 1.0f, _animationDuration)
                .SetRealTime()
                .SetLink(*this)
                .OnComplete([onComplete = std::move(onComplete)] {
                    if (onComplete) onComplete();
                });
}

void TransitionCanvas::Hide(std::function<void()> onComplete) {
    StopFade();
    // Shared by the faded and the immediate path. Deactivation comes last, so onComplete and the
    // OnHideCompleted listeners run before the node is switched off.
    auto finish = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        OnHideCompleted.SafeInvoke();
        GetNode().SetActive(false);
    };
    if (_image.expired()) {
        finish();
        return;
    }
    _anim = GetEngine()
                .tweens()
                .Fade(_image, 0.0f, _animationDuration)
                .SetRealTime()
                .SetLink(*this)
                .OnComplete(std::move(finish));
}

bool TransitionCanvas::IsFading() const { return GetEngine().tweens().IsActive(_anim); }

float TransitionCanvas::Opacity() const {
    const Platform::Image* image = _image.Get();
    return image ? image->Color().a : 0.0f;
}

void TransitionCanvas::OnDestroy() { StopFade(); }

void TransitionCanvas::StopFade() {
    GetEngine().tweens().Kill(_anim);
    _anim = {};
}

}  // namespace Helpers::OrvoScenes
