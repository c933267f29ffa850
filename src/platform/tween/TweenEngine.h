#pragma once

namespace Platform {

// Steps every running tween once per frame. (Being written: see the tween engine's own files.)
class TweenEngine {
public:
    void Step(float deltaTime, float unscaledDeltaTime) {
        (void)deltaTime;
        (void)unscaledDeltaTime;
    }
};

}  // namespace Platform
