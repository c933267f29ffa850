#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Image;
class Node;
class Text;
class UiRect;
}  // namespace Platform
namespace Helpers::Haptic {
class HapticManager;
}
namespace Game::Flow {
struct LevelData;
}

namespace Game::UI {

// The success view's progress bar: a filled image revealed from below by a mask up to the
// percentage, with a "{0}% Completed" caption. Progress is a whole percentage, 0 to 100.
class ProgressDisplay : public Platform::Component {
public:
    // --- scene wiring
    Platform::Ref<Platform::Node> _parent;
    Platform::Ref<Platform::Image> _emptyImage;
    Platform::Ref<Platform::Image> _filledImage;
    Platform::Ref<Platform::Text> _progressText;
    Platform::Ref<Platform::UiRect> _maskRect;
    Platform::Ref<Platform::Node> _spriteMask;
    Platform::Ref<Platform::Node> _maskParticle;
    Platform::Ref<Platform::Node> _shine;
    // The line on the fill's edge; it fades out once the bar is full. A field of record: its
    // spelling is the record's.
    Platform::Ref<Platform::Image> _seperator;
    float _duration = 1.0f;        // seconds of an Animate
    float _progressHeight = 0.0f;  // the mask's height at 100 %, canvas units

    static constexpr float kSeparatorFadeSeconds = 0.3f;

    // Without a manager the bar fills silently.
    void OnInject(Helpers::Haptic::HapticManager* hapticManager);

    void SetText(int32_t progress);
    // Moves the mask's top edge to the height of `progress`; its right edge stays where it is.
    void SetMask(int32_t progress);
    // Fills the bar from `initial` to `final` over `_duration`, a step each frame; start it on
    // this component (StartRoutine), so hiding the bar ends it.
    Platform::Routine Animate(int32_t initial, int32_t final);
    void Show(const Game::Flow::LevelData& levelData);
    void Hide();

private:
    Platform::Ref<Helpers::Haptic::HapticManager> _hapticManager;
};

}  // namespace Game::UI
