#pragma once

#include <glm/vec2.hpp>

#include "game/leaderboard/LeaderBoardServices.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class Node;
class UiRect;
}  // namespace Platform
namespace Helpers::UI {
class ButtonBase;
}

namespace Game::LeaderBoard {

class LeaderB_Popup;

// The play screen's way to the leaderboard. It shows once the player has bought enough
// destinations on the first map (always on later maps), and pulses with a pointer and a hint until
// it is first tapped.
class Button_LeaderBoard : public Platform::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kTextPulseScale = 1.05f;
    static constexpr float kPulseSeconds = 1.0f;

    static Button_LeaderBoard* Instance() { return _instance.Get(); }

    // --- scene wiring
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Helpers::UI::ButtonBase> _button;
    Platform::Ref<Platform::Node> _tutorialPanel;
    glm::vec2 _tutorialArrowTargetPos{0.0f};
    Platform::Ref<Platform::UiRect> _tutorialArrow;
    Platform::Ref<Platform::Node> _tutorialText;
    Platform::Ref<LeaderB_Popup> _popup;

    void OnInject(const LeaderBoardServices& services);
    // Shows or hides the button by the player's progress, then the hint.
    void ActiveControl();
    void TutorialControl();

    bool IsShown() const;
    bool TutorialShown() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    static Platform::Ref<Button_LeaderBoard> _instance;

    LeaderBoardServices _services;
};

}  // namespace Game::LeaderBoard
