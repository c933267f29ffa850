/*
 * Runs the overlay's gestures as looping tween sequences. Showing a gesture stops the running one,
 * enables the canvas, places the hand or a still picture, and fades the group in. `_anim` holds
 * the gesture's loop and `_fade` the current fade, so that StopLoop can end both before something
 * new begins. `_shownType` is the gesture being mimed; Hide clears it at once, though the picture
 * is still fading. OnInject has to come first, as it finds the canvas that the other methods
 * switch and measure.
 */
#include "game/tutorial/TutorialManager.h"

#include <glm/vec3.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Tutorial {

namespace {

constexpr float kRippleSeconds = 0.4f;
constexpr float kRippleGrowth = 1.6f;

// A ref that yields nothing is skipped, so callers need not check which pictures are wired.
void SetShown(const Platform::Ref<Platform::Node>& node, bool shown) {
    if (Platform::Node* target = node.Get()) target->SetActive(shown);
}

template <class T>
void SetShown(const Platform::Ref<T>& component, bool shown) {
    if (T* target = component.Get()) target->GetNode().SetActive(shown);
}

}  // namespace

// The node is switched on and the canvas off, so from here on the canvas decides whether the
// overlay can be seen. Alpha starts at 0 for the first FadeIn to raise.
void TutorialManager::OnInject() {
    GetNode().SetActive(true);
    if (auto* canvas = GetNode().GetComponent<Platform::Canvas>()) {
        _canvas = canvas->HandleAs<Platform::Canvas>();
        canvas->SetEnabled(false);
    }
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    SetShown(_circleAnim, false);
    SetShown(_joystick, false);
    SetShown(_circleFingerAnim, false);
}

// Turns false as soon as Hide is called, although the canvas stays enabled until the fade-out
// ends.
bool TutorialManager::IsShown() const {
    const auto* canvas = _canvas.Get();
    return canvas && canvas->Enabled() && _shownType.has_value();
}

// The mirroring is stored nowhere but in the sign of the x scale that PlaceHand sets.
bool TutorialManager::HandMirrored() const {
    const auto* hand = _handPos.Get();
    return hand && hand->GetNode().LocalScale().x < 0.0f;
}

// The wired camera goes before the main one; with neither, the point is the bottom left corner.
glm::vec2 TutorialManager::ScreenPointOf(const Platform::Node& node) const {
    const Platform::Camera* camera = _camera.Get();
    if (!camera) camera = Platform::Camera::FindMain(GetEngine());
    if (!camera) return glm::vec2(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(node.Position());
    return {screen.x, screen.y};
}

void TutorialManager::Show(TutorialType type, const Platform::Node& initialPosition) {
    Show(type, ScreenPointOf(initialPosition), std::nullopt);
}

void TutorialManager::Show(TutorialType type, const Platform::Node& initialPosition,
                           const Platform::Node& finalPosition) {
    Show(type, ScreenPointOf(initialPosition), ScreenPointOf(finalPosition));
}

// Pixels, as fractions of the screen: at 1080 x 1920 a left swipe starts at (810, 640) and
// DefaultEnd puts its end at (270, 640).
glm::vec2 TutorialManager::DefaultStart(TutorialType type) const {
    const glm::vec2 size = GetEngine().input().ScreenSize();
    switch (type) {
        case TutorialType::SwipeLeft: return {0.75f * size.x, size.y / 3.0f};
        case TutorialType::SwipeRight: return {0.25f * size.x, size.y / 3.0f};
        case TutorialType::DragLeftRight: return {0.25f * size.x, 0.25f * size.y};
        default: return {0.5f * size.x, 0.25f * size.y};
    }
}

glm::vec2 TutorialManager::DefaultEnd(TutorialType type) const {
    const glm::vec2 size = GetEngine().input().ScreenSize();
    switch (type) {
        case TutorialType::HoldAndDrag:
        case TutorialType::SwipeUp: return {0.5f * size.x, 0.5f * size.y};
        case TutorialType::SwipeLeft: return {0.25f * size.x, size.y / 3.0f};
        case TutorialType::SwipeRight: return {0.75f * size.x, size.y / 3.0f};
        case TutorialType::DragLeftRight: return {0.75f * size.x, 0.25f * size.y};
        // The remaining gestures stand still, and Show never uses their end point.
        default: return glm::vec2(0.0f);
    }
}

void TutorialManager::Show(TutorialType type, std::optional<glm::vec2> initialScreenPosition,
                           std::optional<glm::vec2> finalScreenPosition) {
    // Must come before the canvas is enabled: a fade-out still running from Hide would otherwise
    // finish later and switch the canvas off under the new gesture.
    StopLoop();
    Platform::Canvas* canvas = _canvas.Get();
    if (canvas) canvas->SetEnabled(true);
    // Turns pixels into canvas units: at a factor of 2, pixel 800 becomes 400. The fallback of 1
    // avoids a division by zero.
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const glm::vec2 start = initialScreenPosition.value_or(DefaultStart(type)) / scale;
    const glm::vec2 end = finalScreenPosition.value_or(DefaultEnd(type)) / scale;
    // Catches a number cast to the enum from outside its range; no type is set, so IsShown answers
    // false.
    if (static_cast<int32_t>(type) < 0 || type > TutorialType::DragLeftRight) {
        _shownType.reset();
        return;
    }
    _shownType = type;
    // The left-right drag alone keeps the text that is already there.
    if (type != TutorialType::DragLeftRight)
        if (auto* text = _text.Get()) text->SetString("");
    SetShown(_joystick, false);
    SetShown(_circleFingerAnim, false);
    switch (type) {
        case TutorialType::Tap:
        case TutorialType::TapAndHold:
            PlaceHand(start);
            // The length of the hold also picks the ripple in TapLoop: 0.4 s spreads once, 2 s
            // pulses.
            TapLoop(type == TutorialType::Tap ? 0.4f : 2.0f);
            break;
        case TutorialType::HoldAndDrag:
        case TutorialType::SwipeLeft:
        case TutorialType::SwipeRight:
        case TutorialType::SwipeUp:
            PlaceHand(start);
            DragLoop(start, end);
            break;
        case TutorialType::InvisibleJoystick:
        case TutorialType::Circle: {
            // These two need no sequence: one picture is put at the start point and the hand and
            // its ripple are hidden. PlaceHand brings the hand back for a later gesture.
            const auto& picture = type == TutorialType::Circle ? _circleFingerAnim : _joystick;
            if (Platform::Node* node = picture.Get()) {
                node->SetActive(true);
                if (auto* rect = node->GetComponent<Platform::UiRect>()) rect->SetAnchoredPosition(start);
            }
            SetShown(_handPos, false);
            SetShown(_circleAnim, false);
            FadeIn();
            break;
        }
        case TutorialType::DragLeftRight:
            PlaceHand(start);
            LeftRightLoop(start, end);
            break;
    }
}

// Takes canvas units, so unlike Show it does no scaling.
void TutorialManager::ShowLeftAndRightDrag(glm::vec2 left, glm::vec2 right) {
    StopLoop();
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(true);
    _shownType = TutorialType::DragLeftRight;
    SetShown(_joystick, false);
    SetShown(_circleFingerAnim, false);
    PlaceHand(left);
    LeftRightLoop(left, right);
}

void TutorialManager::PlaceHand(glm::vec2 at) {
    Platform::UiRect* hand = _handPos.Get();
    if (!hand) return;
    const Platform::Canvas* canvas = _canvas.Get();
    const float width = canvas ? canvas->Size().x : Platform::Canvas::kReferenceResolution.x;
    // A hand that would reach past the right edge points the other way.
    const bool mirrored = hand->SizeDelta().x > width - at.x;
    // On a canvas 1080 wide, a hand 300 wide at x 800 has 280 left and is flipped; at 780 exactly
    // 300 remain and it is not.
    hand->GetNode().SetLocalScale(mirrored ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
    hand->SetAnchoredPosition(at);
    hand->GetNode().SetActive(true);
    if (Platform::UiRect* ripple = _circleAnim.Get()) ripple->SetAnchoredPosition(at);
}

// The press scale goes on the image's node and the flip on the hand's. On one shared node this
// call would overwrite the flip.
void TutorialManager::SetPressed(bool pressed) {
    _pressed = pressed;
    if (auto* image = _handImage.Get()) {
        image->SetSprite(pressed ? _handDown : _handUp);
        image->GetNode().SetLocalScale(glm::vec3(pressed ? kPressedScale : 1.0f));
    }
}

void TutorialManager::PlayRipple(bool idle) {
    Platform::UiRect* ripple = _circleAnim.Get();
    if (!ripple) return;
    Platform::Node& node = ripple->GetNode();
    node.SetActive(true);
    Platform::TweenEngine& tweens = GetEngine().tweens();
    // Each round of a loop calls this again, so the earlier tween is removed before the scale is
    // reset, or both would drive it.
    tweens.KillTarget(node);
    node.SetLocalScale(glm::vec3(0.5f));
    if (idle) {
        // This pulse has no end of its own; KillTarget, here or in StopLoop, removes it.
        tweens.Scale(node, 1.0f, kRippleSeconds).SetLoops(-1, Platform::LoopType::Yoyo).SetRealTime().SetLink(*this);
        return;
    }
    // Grows from 0.5 to 1.6 in 0.4 s, then hides. The callback asks its own copy of the ref again,
    // since the ripple may be gone by then.
    tweens.Scale(node, kRippleGrowth, kRippleSeconds)
        .SetEase(Platform::Ease::OutQuad)
        .SetRealTime()
        .SetLink(*this)
        .OnComplete([ripple = _circleAnim] {
            if (Platform::UiRect* shown = ripple.Get()) shown->GetNode().SetActive(false);
        });
}

void TutorialManager::StopLoop() {
    Platform::TweenEngine& tweens = GetEngine().tweens();
    tweens.Kill(_anim);
    tweens.Kill(_fade);
    // The ripple's tween is started from a callback and is not part of the sequence, so killing
    // `_anim` does not reach it.
    if (Platform::UiRect* ripple = _circleAnim.Get()) tweens.KillTarget(ripple->GetNode());
    _anim = {};
}

void TutorialManager::FadeIn() {
    if (!_canvasGroup.Get()) return;
    _fade = GetEngine().tweens().Fade(_canvasGroup, 1.0f, kFadeInSeconds).SetRealTime().SetLink(*this);
}

// One round waits 0.3 s, presses for `hold` and rests 0.5 s: 1.2 s for a tap, 2.8 s for a tap and
// hold.
void TutorialManager::TapLoop(float hold) {
    SetPressed(false);
    FadeIn();
    auto sequence = GetEngine().tweens().CreateSequence();
    sequence.AppendInterval(0.3f)
        .AppendCallback([this, hold] {
            SetPressed(true);
            PlayRipple(hold > 1.0f);
        })
        .AppendInterval(hold)
        .AppendCallback([this] { SetPressed(false); })
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetRealTime()
        .SetLink(*this);
    _anim = sequence.Handle();
}

void TutorialManager::DragLoop(glm::vec2 from, glm::vec2 to) {
    SetPressed(false);
    FadeIn();
    Platform::TweenEngine& tweens = GetEngine().tweens();
    auto sequence = tweens.CreateSequence();
    // The first callback takes the hand back to `from`, because the round before left it at `to`.
    // A round lasts 2.4 s, of which the move takes 1 s.
    sequence
        .AppendCallback([this, from] {
            if (Platform::UiRect* hand = _handPos.Get()) hand->SetAnchoredPosition(from);
            SetPressed(false);
        })
        .AppendInterval(0.3f)
        .AppendCallback([this] {
            SetPressed(true);
            PlayRipple(false);
        })
        .AppendInterval(0.3f)
        .Append(tweens.MoveAnchored(_handPos, to, 1.0f))
        .AppendInterval(0.3f)
        .AppendCallback([this] { SetPressed(false); })
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetRealTime()
        .SetLink(*this);
    _anim = sequence.Handle();
}

void TutorialManager::LeftRightLoop(glm::vec2 left, glm::vec2 right) {
    SetPressed(false);
    FadeIn();
    Platform::TweenEngine& tweens = GetEngine().tweens();
    auto sequence = tweens.CreateSequence();
    // Ends where it began, at `left`, so the loop repeats every 1.4 s without a jump and needs no
    // reset. The hand stays lifted.
    sequence.Append(tweens.MoveAnchored(_handPos, right, 0.7f).SetEase(Platform::Ease::Linear))
        .Append(tweens.MoveAnchored(_handPos, left, 0.7f).SetEase(Platform::Ease::Linear))
        .SetLoops(-1)
        .SetRealTime()
        .SetLink(*this);
    _anim = sequence.Handle();
}

void TutorialManager::Hide() {
    StopLoop();
    _shownType.reset();
    // The pictures are switched off only after the fade, so they stay visible while it runs. The
    // callback goes through a handle and stops if the manager no longer exists.
    const auto finish = [self = HandleAs<TutorialManager>()] {
        TutorialManager* manager = self.Get();
        if (!manager) return;
        if (auto* canvas = manager->_canvas.Get()) canvas->SetEnabled(false);
        SetShown(manager->_handPos, false);
        SetShown(manager->_circleAnim, false);
        SetShown(manager->_joystick, false);
        SetShown(manager->_circleFingerAnim, false);
    };
    // With no group there is nothing to fade, so the overlay is switched off at once.
    if (!_canvasGroup.Get()) return finish();
    _fade =
        GetEngine().tweens().Fade(_canvasGroup, 0.0f, kFadeOutSeconds).SetRealTime().SetLink(*this).OnComplete(finish);
}

}  // namespace Game::Tutorial
