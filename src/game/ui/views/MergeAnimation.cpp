/*
 * Runs the merge animation as one tween sequence. Awake records where each plane stands, and Play
 * puts the planes back there, so that every run starts alike although the one before moved, shrank
 * and hid them. Play cancels a sequence still in progress before it makes the new one, and
 * _playing holds from then until the sequence completes or Stop is called.
 */
#include "game/ui/views/MergeAnimation.h"

#include <glm/vec3.hpp>
#include <string_view>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Views {

namespace {

// The anchored position of a UI element, read and written through its rectangle.
Platform::UiRect* RectOf(Platform::Node& node) { return node.GetComponent<Platform::UiRect>(); }

}  // namespace

void MergeAnimation::Awake() {
    for (const auto& plane : _incoming) {
        Platform::Node* node = plane.Get();
        Platform::UiRect* rect = node ? RectOf(*node) : nullptr;
        // A missing plane still gets an entry, so that _starts[i] belongs to _incoming[i].
        _starts.emplace_back(rect ? glm::vec3(rect->AnchoredPosition(), 0.0f) : glm::vec3(0.0f));
    }
}

void MergeAnimation::Play(const char* name, int track) {
    if (std::string_view(name) != "animation" || track != 0) return;
    Stop();
    _playing = true;
    auto& tweens = GetEngine().tweens();
    Platform::Sequence sequence = tweens.CreateSequence();
    for (size_t i = 0; i < _incoming.size() && i < _starts.size(); ++i) {
        Platform::Node* node = _incoming[i].Get();
        Platform::UiRect* rect = node ? RectOf(*node) : nullptr;
        if (!rect) continue;
        node->SetActive(true);
        node->SetLocalScale(glm::vec3(1.0f));
        rect->SetAnchoredPosition(glm::vec2(_starts[i]));
        sequence.Insert(0.0f, tweens.MoveAnchored(rect->HandleAs<Platform::UiRect>(), glm::vec2(0.0f), kFlyInSeconds)
                                  .SetEase(Platform::Ease::InOutQuad));
        // The shrinking takes the last 0.4 s of the flight, from 0.6 s to 1.0 s, and ends as the
        // planes meet.
        sequence.Insert(kFlyInSeconds * 0.6f, tweens.Scale(*node, 0.4f, kFlyInSeconds * 0.4f));
    }
    if (Platform::Node* flash = _flash.Get()) {
        flash->SetActive(true);
        flash->SetLocalScale(glm::vec3(0.0f));
        sequence.Insert(kFlyInSeconds, tweens.Scale(*flash, 2.2f, kFlashSeconds).SetEase(Platform::Ease::OutQuad));
        sequence.Insert(kFlyInSeconds + kFlashSeconds, tweens.Scale(*flash, 0.0f, kRevealSeconds));
    }
    // The planes vanish at 1.0 s, the moment the flash begins to grow over the spot where they
    // met.
    sequence.InsertCallback(kFlyInSeconds, [this] {
        for (const auto& plane : _incoming)
            if (Platform::Node* node = plane.Get()) node->SetActive(false);
    });
    if (Platform::Node* merged = _merged.Get()) {
        merged->SetActive(true);
        merged->SetLocalScale(glm::vec3(0.0f));
        // Starts halfway through the flash, at 1.175 s, and lasts 0.675 s, so that it ends at 1.85
        // s together with the caption. OutBack overshoots full size a little before it settles.
        sequence.Insert(
            kFlyInSeconds + kFlashSeconds * 0.5f,
            tweens.Scale(*merged, 1.0f, kRevealSeconds + kFlashSeconds * 0.5f).SetEase(Platform::Ease::OutBack));
    }
    if (Platform::Text* caption = _caption.Get()) {
        glm::vec4 color = caption->Color();
        color.a = 0.0f;
        caption->SetColor(color);
        sequence.Insert(kFlyInSeconds + kFlashSeconds, tweens.Fade(_caption, 1.0f, kRevealSeconds));
    }
    sequence.SetLink(*this).OnComplete([this] { _playing = false; });
    _sequence = sequence;
}

void MergeAnimation::Stop() {
    GetEngine().tweens().Kill(_sequence);
    _sequence = {};
    _playing = false;
}

}  // namespace Game::Views
