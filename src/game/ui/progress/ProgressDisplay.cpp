#include "game/ui/progress/ProgressDisplay.h"

#include <fmt/format.h>
#include <algorithm>
#include <glm/vec2.hpp>

#include "framework/haptics/HapticManager.h"
#include "game/flow/LevelData.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Waits.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

void ProgressDisplay::OnInject(Helpers::Haptic::HapticManager* hapticManager) {
    _hapticManager = hapticManager ? hapticManager->HandleAs<Helpers::Haptic::HapticManager>()
                                   : Platform::Ref<Helpers::Haptic::HapticManager>{};
}

void ProgressDisplay::SetText(int32_t progress) {
    if (auto* text = _progressText.Get()) text->SetString(fmt::format("{0}% Completed", progress));
}

void ProgressDisplay::SetMask(int32_t progress) {
    auto* rect = _maskRect.Get();
    if (!rect) return;
    // The top right corner's offset from the top right anchor is position + size × (1 − pivot).
    // Moving it alone grows the size by the step and shifts the position by the pivot's share of
    // it, so the bottom left corner stays put.
    const glm::vec2 pivot = rect->Pivot();
    const glm::vec2 size = rect->SizeDelta();
    const glm::vec2 offsetMax = rect->AnchoredPosition() + size * (glm::vec2(1.0f) - pivot);
    const glm::vec2 target(offsetMax.x, _progressHeight * static_cast<float>(progress) / 100.0f);
    const glm::vec2 step = target - offsetMax;
    rect->SetSizeDelta(size + step);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + step * pivot);
}

Platform::Routine ProgressDisplay::Animate(int32_t initial, int32_t final) {
    if (auto* particle = _maskParticle.Get()) particle->SetActive(true);
    if (auto* haptics = _hapticManager.Get()) haptics->Play(Platform::HapticTypes::LightImpact, _duration);
    float elapsed = 0.0f;
    while (elapsed <= _duration) {
        // A zero duration would divide 0 by 0: the bar is then simply full at once.
        const float t = _duration > 0.0f ? std::clamp(elapsed / _duration, 0.0f, 1.0f) : 1.0f;
        const auto progress = static_cast<int32_t>(static_cast<float>(initial) +
                                                   (static_cast<float>(final) - static_cast<float>(initial)) * t);
        SetText(progress);
        SetMask(progress);
        elapsed += GetEngine().time().deltaTime;
        // Named: GCC 12 frees the captures of an awaited temporary twice.
        Platform::NextFrame next;
        co_await next;
    }
    SetText(final);
    SetMask(final);
    if (final == 100 && !_seperator.expired())
        GetEngine().tweens().Fade(_seperator, 0.0f, kSeparatorFadeSeconds).SetRealTime();
}

void ProgressDisplay::Show(const Game::Flow::LevelData&) {}

void ProgressDisplay::Hide() { GetNode().SetActive(false); }

}  // namespace Game::UI
