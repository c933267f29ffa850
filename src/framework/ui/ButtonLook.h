#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Helpers::UI {

// How a purchase or offer button looks: what a tap on it would do now, at a glance.
enum class ButtonLookState {
    Active,        // a tap buys it: full colour
    Unaffordable,  // short of coins: greyed, the price muted (an advertisement badge may stand in the card)
    Resting,       // waiting after a purchase: dimmed, a fill shows the time left
    Max,           // nothing left to buy: its own colour
    Hidden,        // not shown (the canvas group at zero opacity)
};

std::string_view ButtonLookStateName(ButtonLookState state);

// The colours of a button's parts in one state.
struct ButtonLookColors {
    glm::vec4 background;  // the card
    glm::vec4 plate;       // the plate under the price or label
    glm::vec4 icon;
    glm::vec4 title;
    glm::vec4 label;  // the price or the label on the plate
};

struct ButtonLookPalette {
    ButtonLookColors active, unaffordable, resting, max;
    glm::vec4 restFill;  // the rising fill of a resting button

    const ButtonLookColors& For(ButtonLookState state) const;
    // The play screen's cards: blue, slate, dimmed navy, gold.
    static const ButtonLookPalette& Standard();
};

// The one look of the game's buttons, shared by the purchase cards, the zone and map offers and the
// boost offers. It recolours the parts it is given (any may be absent) when the state changes, and
// nothing on frames where it stays, so a button may call `Show` every frame. A refused tap shakes
// the card sideways for a moment.
//
// Use: add it to the button's node (its UiRect and, for Hidden, its CanvasGroup are found there),
// wire the parts, and call `Show(state)` (with the time left of a rest) and `Shake()` on a refused tap.
class ButtonLook : public Platform::Component {
public:
    static constexpr float kShakeSeconds = 0.35f;
    static constexpr float kShakeDistance = 14.0f;  // canvas units
    static constexpr float kShakeTurns = 4.0f;

    // --- the parts; the card's own background is the node's Image when not set
    Platform::Ref<Platform::Image> background;
    Platform::Ref<Platform::Image> plate;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Image> restFill;  // over the card, filled from the bottom by the time left
    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Text> label;
    ButtonLookPalette palette = ButtonLookPalette::Standard();

    // `restLeft` (0..1) is the part of a rest still to wait; other states ignore it.
    void Show(ButtonLookState state, float restLeft = 0.0f);
    void Shake();

    ButtonLookState State() const { return state_; }
    bool Shaking() const { return shakeElapsed_ >= 0.0f; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply();
    void EndShake();

    ButtonLookState state_ = ButtonLookState::Active;
    bool applied_ = false;
    float restLeft_ = -1.0f;
    Platform::Ref<Platform::CanvasGroup> group_;
    float shakeElapsed_ = -1.0f;  // negative: not shaking
    glm::vec2 restPosition_{0.0f};
};

}  // namespace Helpers::UI
