/*
 * Colours a button by its state and plays a sideways shake. Show remembers the state and rest
 * fraction it last applied, so repeating a call costs almost nothing; a new state goes through
 * Apply, which paints the parts that are set from the palette, while a new fraction alone touches
 * just the rest fill. The shake is independent of the state: Shake notes the resting position,
 * Update moves the node in unscaled time, and EndShake puts it back.
 */
#include "framework/ui/ButtonLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Helpers::UI {

namespace {

// Channels are given as 0 to 255 and scaled to 0 to 1, so 0x15 (21) becomes about 0.082; alpha is
// passed through unscaled.
constexpr glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

}  // namespace

std::string_view ButtonLookStateName(ButtonLookState state) {
    switch (state) {
        case ButtonLookState::Active: return "active";
        case ButtonLookState::Unaffordable: return "unaffordable";
        case ButtonLookState::Resting: return "resting";
        case ButtonLookState::Max: return "max";
        case ButtonLookState::Hidden: return "hidden";
    }
    // A value not listed above reads as active, matching the fallback in ButtonLookPalette::For.
    return "active";
}

const ButtonLookColors& ButtonLookPalette::For(ButtonLookState state) const {
    switch (state) {
        case ButtonLookState::Unaffordable: return unaffordable;
        case ButtonLookState::Resting: return resting;
        case ButtonLookState::Max: return max;
        // Hidden lands here too, but Apply returns before it asks for that state's colours.
        default: return active;
    }
}

const ButtonLookPalette& ButtonLookPalette::Standard() {
    // Every text on its part reads at 4.5:1 or better (the HUD's contrast test holds them to it).
    static const ButtonLookPalette palette{
        .active = {Rgb(0x15, 0x65, 0xC0), Rgb(0x0B, 0x3C, 0x7A), Rgb(0xFF, 0xFF, 0xFF), Rgb(0xFF, 0xFF, 0xFF),
                   Rgb(0xFF, 0xFF, 0xFF)},
        .unaffordable = {Rgb(0x5A, 0x64, 0x70), Rgb(0x37, 0x3E, 0x47), Rgb(0xC4, 0xCB, 0xD3), Rgb(0xF0, 0xF2, 0xF4),
                         Rgb(0xB8, 0xC0, 0xCA)},
        .resting = {Rgb(0x24, 0x30, 0x45), Rgb(0x16, 0x1E, 0x2C), Rgb(0xB3, 0xC3, 0xDA), Rgb(0xD5, 0xDE, 0xEA),
                    Rgb(0xA9, 0xB7, 0xCB)},
        .max = {Rgb(0xF2, 0xB0, 0x1E), Rgb(0x7A, 0x4A, 0x00), Rgb(0x3A, 0x27, 0x00), Rgb(0x2A, 0x1C, 0x00),
                Rgb(0xFF, 0xFF, 0xFF)},
        .restFill = Rgb(0x3D, 0x5A, 0x85),
    };
    return palette;
}

void ButtonLook::Awake() {
    // A background that is already set is kept; the node's own image is only the fallback.
    if (!background)
        if (auto* image = GetNode().GetComponent<Platform::Image>()) background = image->HandleAs<Platform::Image>();
    if (auto* group = GetNode().GetComponent<Platform::CanvasGroup>())
        group_ = group->HandleAs<Platform::CanvasGroup>();
}

void ButtonLook::Show(ButtonLookState state, float restLeft) {
    // The fraction counts only while resting: Resting with 1.4 becomes 1.0, and Active with 0.5
    // becomes 0, which empties the fill and lets repeated calls in that state match the early
    // return below.
    restLeft = state == ButtonLookState::Resting ? std::clamp(restLeft, 0.0f, 1.0f) : 0.0f;
    // Until the first Apply the stored state is only a default, so applied_ makes the first call
    // paint even when the state equals it.
    if (applied_ && state == state_ && restLeft == restLeft_) return;
    const bool stateChanged = !applied_ || state != state_;
    state_ = state;
    restLeft_ = restLeft;
    if (stateChanged) Apply();
    if (auto* fill = restFill.Get()) {
        fill->SetFillMethod(Platform::FillMethod::Vertical);
        fill->SetFillAmount(restLeft);
    }
}

void ButtonLook::Apply() {
    applied_ = true;
    if (auto* group = group_.Get()) group->SetAlpha(state_ == ButtonLookState::Hidden ? 0.0f : 1.0f);
    if (state_ == ButtonLookState::Hidden) return;
    const ButtonLookColors& colors = palette.For(state_);
    if (auto* image = background.Get()) image->SetColor(colors.background);
    if (auto* image = plate.Get()) image->SetColor(colors.plate);
    if (auto* image = icon.Get()) image->SetColor(colors.icon);
    if (auto* text = title.Get()) text->SetColor(colors.title);
    if (auto* text = label.Get()) text->SetColor(colors.label);
    if (auto* fill = restFill.Get()) fill->SetColor(palette.restFill);
}

void ButtonLook::Shake() {
    auto* rect = GetNode().GetComponent<Platform::UiRect>();
    if (!rect) return;
    // A shake asked for during another restarts the clock but keeps the noted position, because
    // the current one already includes an offset.
    if (!Shaking()) restPosition_ = rect->AnchoredPosition();
    shakeElapsed_ = 0.0f;
}

void ButtonLook::Update() {
    if (!Shaking()) return;
    shakeElapsed_ += GetEngine().time().unscaledDeltaTime;
    auto* rect = GetNode().GetComponent<Platform::UiRect>();
    if (!rect || shakeElapsed_ >= kShakeSeconds) {
        EndShake();
        return;
    }
    const float progress = shakeElapsed_ / kShakeSeconds;
    // A sine swing whose reach shrinks linearly: at half time it is limited to half of
    // kShakeDistance, and it reaches zero at the end, so EndShake causes no visible jump.
    const float offset =
        kShakeDistance * (1.0f - progress) * std::sin(progress * kShakeTurns * 2.0f * std::numbers::pi_v<float>);
    rect->SetAnchoredPosition(restPosition_ + glm::vec2(offset, 0.0f));
}

void ButtonLook::OnDisable() {
    // Ends the shake early so that the node is not left off its place while disabled.
    if (Shaking()) EndShake();
}

void ButtonLook::EndShake() {
    if (auto* rect = GetNode().GetComponent<Platform::UiRect>()) rect->SetAnchoredPosition(restPosition_);
    shakeElapsed_ = -1.0f;
}

}  // namespace Helpers::UI
