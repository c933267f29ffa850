/*
 * Shows and hides an arrow node and runs its endless bob as a tween. Follow can be called again
 * and again: it compares the wanted state with the node's own active flag and acts only on a
 * difference, so a running bob is not restarted.
 */
#include "game/ui/incremental/TutorialArrow.h"

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {
constexpr float kBobSeconds = 0.5f;
}

void TutorialArrow::Show(Platform::Engine& engine, Platform::Node& arrow, float bobY) {
    arrow.SetActive(true);
    auto& tweens = engine.tweens();
    // A bob left from an earlier showing would otherwise write the same position as the new one.
    tweens.KillTarget(arrow);
    // Under a canvas an element stands where its rectangle says, so the rectangle bobs.
    if (auto* rect = arrow.GetComponent<Platform::UiRect>()) {
        // Only y moves; x is the rectangle's present one. Yoyo takes half a second each way, one
        // second for a full bob.
        tweens.MoveAnchored(rect->HandleAs<Platform::UiRect>(), {rect->AnchoredPosition().x, bobY}, kBobSeconds)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetLink(arrow);
        return;
    }
    tweens.MoveAxis(arrow, Platform::Axis::Y, bobY, kBobSeconds, Platform::Space::Local)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Yoyo);
}

void TutorialArrow::Hide(Platform::Engine& engine, Platform::Node& arrow) {
    // The loop count of -1 never runs out, so the bob has to be stopped here.
    engine.tweens().KillTarget(arrow);
    arrow.SetActive(false);
}

void TutorialArrow::Follow(Platform::Engine& engine, const Platform::Ref<Platform::Node>& arrow, bool wanted,
                           float bobY) {
    Platform::Node* node = arrow.Get();
    if (!node) return;
    if (wanted && !node->ActiveSelf())
        Show(engine, *node, bobY);
    else if (!wanted && node->ActiveSelf())
        Hide(engine, *node);
}

}  // namespace Game::UI
