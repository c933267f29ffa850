#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class CanvasGroup;
class Text;
class UiRect;
}  // namespace Platform
namespace Helpers::Haptic {
class HapticManager;
}

namespace Helpers::Notifications {

// A short message over the game: it slides up 100 units, stays a moment and fades out, then hides.
// Its node lives for the whole run and is hidden while no message shows. The animation runs on
// real time, so it goes on whatever the game's time scale.
class InfoText : public Platform::Component {
public:
    enum class Type : int32_t { NoRewarded = 0, CheckConnection = 1, InsufficientFunds = 2, SaveFailed = 3 };

    static constexpr float kStartY = -100.0f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;

    // The words a message shows; empty for a value that is no member.
    static std::string_view TextOf(Type type);

    // The message's text, the rectangle that slides, and the group that fades the whole message.
    InfoText(Platform::Text& text, Platform::UiRect& textRect, Platform::CanvasGroup& canvasGroup);
    // The info text wired last, while it lives.
    static InfoText* Instance() { return _instance.Get(); }

    // Becomes the instance, keeps its node across scene changes and hides it. The haptic manager,
    // if any, gives each message its warning vibration.
    void OnInject(Helpers::Haptic::HapticManager* hapticManager);

    // Shows a message from the bottom, unless the same one is showing already.
    void Show(Type type);

    bool IsShowing() const;
    Type PrevType() const { return _prevType; }

private:
    static Platform::Ref<InfoText> _instance;

    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::UiRect> _textRect;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::TweenHandle _anim;
    Type _prevType = Type::NoRewarded;

    Platform::Ref<Helpers::Haptic::HapticManager> _hapticManager;
};

}  // namespace Helpers::Notifications
