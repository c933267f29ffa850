#pragma once

#include <functional>

#include "framework/events/OrvoEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Image;
}

namespace Helpers::OrvoScenes {

// The full-screen cover that fades in over everything and out again, so that a change of screen
// or scene happens out of sight. Made with the first scene and kept for the whole run; active only
// while it is shown or fading. Its fades run on real time, so a paused game still sees them end.
class TransitionCanvas : public Platform::Component {
public:
    static constexpr float kDefaultAnimationDuration = 0.2f;

    // Called when the services are bound at boot: keeps the cover across scene loads, hides it and
    // takes the first image at or below its node as the cover image.
    void OnInject();

    TransitionCanvas& SetDuration(float seconds);
    float Duration() const { return _animationDuration; }

    // Fades the cover in from fully clear; `onComplete` runs once it covers the screen. A fade still
    // running is stopped first, and its callbacks never run.
    void Show(std::function<void()> onComplete = {});
    // Fades the cover out; once clear, runs `onComplete`, then OnHideCompleted, then deactivates.
    void Hide(std::function<void()> onComplete = {});

    bool IsFading() const;
    // The cover image's opacity (0 without an image).
    float Opacity() const;

    // Raised after every hide that ran to its end.
    Helpers::OrvoEvents::OrvoEvent<> OnHideCompleted;

protected:
    void OnDestroy() override;

private:
    void StopFade();

    float _animationDuration = kDefaultAnimationDuration;
    Platform::Ref<Platform::Image> _image;
    Platform::TweenHandle _anim;
};

}  // namespace Helpers::OrvoScenes
