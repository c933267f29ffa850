#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Drawable;
class Engine;
class Text;
}  // namespace Platform
namespace Helpers::UI {
class ButtonBase;
}

namespace Game::LeaderBoard {

// The race scene's header: the visited competitor's rank, name and destinations, and the way back.
class LeaderB_UI : public Platform::Component {
public:
    Platform::Ref<Platform::Drawable> _oceanImg;
    Platform::Color _nightOceanColor;
    Platform::Color sunOceanColor;
    Platform::Ref<Platform::Text> _rankText;
    Platform::Ref<Platform::Text> _nameText;
    Platform::Ref<Platform::Text> _destinationText;
    Platform::Ref<Helpers::UI::ButtonBase> _backButton;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BackClicked();
    // The scene goes once the frame that asked is over, never under the engine's walks of it.
    static Platform::Routine UnloadAfterFrame(Platform::Engine& engine);
};

}  // namespace Game::LeaderBoard
