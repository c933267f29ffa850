/*
 * Shows one fixed warning at a time on a node that is active only while its animation runs.
 * OnInject comes first: it publishes the instance and hides the node, whose active state is what
 * IsShowing reports. Show then resets the visuals, replaces the old sequence with a slide, a hold
 * and a fade, and activates the node until the sequence completes.
 */
#include "framework/notifications/InfoText.h"

#include "framework/haptics/HapticManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Helpers::Notifications {

Platform::Ref<InfoText> InfoText::_instance;

std::string_view InfoText::TextOf(Type type) {
    switch (type) {
        case Type::NoRewarded: return "Video can't be loaded at this time.";
        case Type::CheckConnection: return "Check your internet connection!";
        case Type::InsufficientFunds: return "You don't have enough coins!";
        case Type::SaveFailed: return "Progress not saved. Trying again.";
    }
    return {};
}

InfoText::InfoText(Platform::Text& text, Platform::UiRect& textRect, Platform::CanvasGroup& canvasGroup)
    : _text(text.HandleAs<Platform::Text>()),
      _textRect(textRect.HandleAs<Platform::UiRect>()),
      _canvasGroup(canvasGroup.HandleAs<Platform::CanvasGroup>()) {}

void InfoText::OnInject(Helpers::Haptic::HapticManager* hapticManager) {
    _instance = HandleAs<InfoText>();
    GetNode().KeepAcrossScenes();
    GetNode().SetActive(false);
    _hapticManager = hapticManager ? hapticManager->HandleAs<Helpers::Haptic::HapticManager>()
                                   : Platform::Ref<Helpers::Haptic::HapticManager>();
}

bool InfoText::IsShowing() const { return GetNode().ActiveSelf(); }

void InfoText::Show(Type type) {
    // A repeat of the visible message neither restarts the animation nor vibrates again. A
    // different type cuts in from the start, and the same type shows again once the node is
    // hidden.
    if (IsShowing() && type == _prevType) return;
    _prevType = type;
    if (auto* text = _text.Get()) text->SetString(std::string(TextOf(type)));

    auto& tweens = GetEngine().tweens();
    Platform::UiRect* rect = _textRect.Get();
    if (rect) rect->SetAnchoredPosition({0.0f, kStartY});
    // The previous run ended at alpha 0 or was cut off part way, so without this the new message
    // could stay invisible.
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    // Left running, the old sequence would move and fade the same objects and hide the node in the
    // middle of the new message.
    tweens.Kill(_anim);

    Platform::Sequence sequence = tweens.CreateSequence();
    if (rect) {
        sequence.Append(tweens.Float(
            _textRect.Life(), [rect] { return rect->AnchoredPosition().y; },
            [rect](float y) {
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
            },
            0.0f, kSlideSeconds));
    } else {
        // An equal interval stands in for a missing part, so the message lasts 0.4 + 0.5 + 0.4 =
        // 1.3 seconds either way.
        sequence.AppendInterval(kSlideSeconds);
    }
    sequence.AppendInterval(kHoldSeconds);
    if (_canvasGroup) {
        sequence.Append(tweens.Fade(_canvasGroup, 0.0f, kFadeSeconds));
    } else {
        sequence.AppendInterval(kFadeSeconds);
    }
    // The completion callback holds a weak handle, as it may outlive this component.
    const Platform::Ref<InfoText> self = HandleAs<InfoText>();
    sequence.SetRealTime().SetLink(*this).OnComplete([self] {
        if (auto* info = self.Get()) info->GetNode().SetActive(false);
    });
    _anim = sequence;

    GetNode().SetActive(true);
    if (auto* haptics = _hapticManager.Get()) haptics->Play(Platform::HapticTypes::Warning);
}

}  // namespace Helpers::Notifications
