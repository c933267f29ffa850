#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "game/tutorial/TutorialType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Node;
class Text;
class UiRect;
}  // namespace Platform

namespace Game::Tutorial {

// The tutorial hand: a screen-space overlay that mimes a gesture at a place on the screen, in a
// loop, until it is hidden. It saves nothing; whatever shows it decides when it has done its work.
// Every animation of the overlay runs in real time.
class TutorialManager : public Platform::Component {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.2f;
    // The hand drawn pressing is a little smaller than the lifted one.
    static constexpr float kPressedScale = 0.88f;

    // --- scene wiring
    Platform::Ref<Platform::UiRect> _handPos;
    Platform::Ref<Platform::Image> _handImage;
    std::string _handUp;
    std::string _handDown;
    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::UiRect> _circleAnim;
    Platform::Ref<Platform::Node> _joystick;
    Platform::Ref<Platform::Node> _circleFingerAnim;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::Camera> _camera;

    void OnInject();

    void Show(TutorialType type, const Platform::Node& initialPosition);
    void Show(TutorialType type, const Platform::Node& initialPosition, const Platform::Node& finalPosition);
    // The general form: screen points in pixels (origin bottom left); a missing one takes the
    // type's default.
    void Show(TutorialType type, std::optional<glm::vec2> initialScreenPosition,
              std::optional<glm::vec2> finalScreenPosition = std::nullopt);
    // Canvas points.
    void ShowLeftAndRightDrag(glm::vec2 left, glm::vec2 right);
    void Hide();

    bool IsShown() const;
    std::optional<TutorialType> ShownType() const { return _shownType; }
    bool HandMirrored() const;
    bool HandPressed() const { return _pressed; }

private:
    glm::vec2 ScreenPointOf(const Platform::Node& node) const;
    glm::vec2 DefaultStart(TutorialType type) const;
    glm::vec2 DefaultEnd(TutorialType type) const;
    void PlaceHand(glm::vec2 at);
    void SetPressed(bool pressed);
    // The ripple under the finger: "one" spreads once, "idle" pulses while held.
    void PlayRipple(bool idle);
    void StopLoop();
    void FadeIn();
    void TapLoop(float hold);
    void DragLoop(glm::vec2 from, glm::vec2 to);
    void LeftRightLoop(glm::vec2 left, glm::vec2 right);

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::TweenHandle _anim;
    Platform::TweenHandle _fade;
    std::optional<TutorialType> _shownType;
    bool _pressed = false;
};

}  // namespace Game::Tutorial
