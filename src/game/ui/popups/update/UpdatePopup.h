#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Helpers::UI {
class ButtonBase;
}
namespace Platform {
class Image;
class Node;
}  // namespace Platform

namespace Game::UI {

// The opening screen's notice that a newer version is in the store. The update button opens the
// store page and leaves the notice up; the later button closes it and hands control back to the
// caller. A required update has no later button, so the store is the only way on. Going back
// (Escape, a phone's back button) is the later button.
class UpdatePopup : public Platform::Component {
public:
    // How far the update button moves down when it stands alone.
    static constexpr float kRequiredUpdateButtonDrop = 50.0f;

    // `dialog` is the part that grows and shrinks; `dimmer` darkens the screen behind it.
    UpdatePopup(Helpers::UI::ButtonBase& laterButton, Helpers::UI::ButtonBase& updateButton, Platform::Image& dimmer,
                Platform::Node& dialog);

    // Opens the notice. `dismissCallback` runs once the player has closed a notice that is not required.
    void Show(bool required, std::function<void()> dismissCallback);

    bool IsAnimating() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLaterClicked();
    void OnUpdateClicked();
    void PlayElementAnimation();
    void StopAnimation();

    Platform::Ref<Helpers::UI::ButtonBase> _laterButton;
    Platform::Ref<Helpers::UI::ButtonBase> _updateButton;
    Platform::Ref<Platform::Image> _dimmer;
    std::function<void()> _dismissCallback;
    Platform::Ref<Platform::Node> _dialog;
    // Where the update button stands beside the later button; a required notice shows it lower.
    glm::vec2 _updateButtonPosition{0.0f};
    Platform::TweenHandle _anim;
    // Shown with its later button and not yet closing.
    bool _closable = false;
};

}  // namespace Game::UI
