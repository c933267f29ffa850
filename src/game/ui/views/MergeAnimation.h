#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Node;
class Text;
}  // namespace Platform

namespace Game::Views {

// The full-screen merge animation: three airplanes fly in from the edges, meet in a flash and come
// out as one bigger airplane with its caption, in about three seconds. Plays on its own node, in
// game time, from the start each time.
class MergeAnimation : public Platform::Component {
public:
    static constexpr float kFlyInSeconds = 1.0f;
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr float kRevealSeconds = 0.5f;
    // How long the animation takes from Play to the merged airplane at rest.
    static constexpr float kSeconds = kFlyInSeconds + kFlashSeconds + kRevealSeconds;

    std::vector<Platform::Ref<Platform::Node>> _incoming;  // the three airplanes, each at its start
    Platform::Ref<Platform::Node> _flash;
    Platform::Ref<Platform::Node> _merged;
    Platform::Ref<Platform::Text> _caption;

    // The animation named `name` ("animation" is the only one), once, on `track` (0 is the only one).
    void Play(const char* name, int track);
    bool IsPlaying() const { return _playing; }

protected:
    void Awake() override;

private:
    void Stop();

    std::vector<glm::vec3> _starts;
    Platform::TweenHandle _sequence;
    bool _playing = false;
};

}  // namespace Game::Views
