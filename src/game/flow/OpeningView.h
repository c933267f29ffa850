#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"

namespace Game::Config {
class GameConfigManager;
}
namespace Game::User {
class SettingsManager;
}
namespace Game::UI {
class UpdatePopup;
}
namespace Helpers::User {
class UserDataManager;
}
namespace Helpers::OrvoScenes {
class TransitionCanvas;
}
namespace Platform {
class Image;
class SceneLoad;
class Text;
}  // namespace Platform

namespace Game::Flow {

// The opening screen: loads the play scene in the background, brings the services up one after
// the other while the loading bar fills (0.3 once the configuration is loaded, 0.6 once the
// player's record is, 1.0 once the rest are), asks for an app update when the store has a newer
// version, and then lets the play scene take over.
class OpeningView : public Platform::Component {
public:
    static constexpr float kLoadingAnimationSeconds = 0.5f;

    // The screen's parts: the update notice, the bar (its fill is the value) and the build label.
    OpeningView(Game::UI::UpdatePopup& updatePopup, Platform::Image& loadingBar, Platform::Text& buildInfoText);

    struct Services {
        Helpers::User::UserDataManager& userDataManager;
        Game::Config::GameConfigManager& gameConfigManager;
        Game::User::SettingsManager& settingsManager;
        Helpers::OrvoScenes::TransitionCanvas* transitionCanvas = nullptr;
        // joins when AdManager, NotificationManager and AudioManager land
    };
    void OnInject(const Services& services);

    void LoadGameAsync();
    // The boot routine, one step per frame.
    Platform::Routine WaitForDependencies();
    // Moves the bar from where it stands to `percent` over half a second of game time.
    Platform::Routine AnimateLoading(float percent);
    // Shows the update notice when the store has a version the player must take, or one the player
    // has not been asked about yet. Returns whether it did.
    bool ShowUpdatePopupIfNecessary();
    // What the notice calls when the player dismisses it.
    void CheckPopups();
    // Lets the loaded play scene replace this one.
    void ActivateGame();

    float LoadingValue() const;
    bool GameActivationAllowed() const;

protected:
    void Start() override;

private:
    // Starts a routine on this screen and waits until it has ended.
    Platform::WaitUntil RunToEnd(Platform::Routine routine);
    void SetLoadingValue(float value);

    Helpers::User::UserDataManager* _userDataManager = nullptr;
    Game::Config::GameConfigManager* _gameConfigManager = nullptr;
    Game::User::SettingsManager* _settingsManager = nullptr;
    Platform::Ref<Helpers::OrvoScenes::TransitionCanvas> _transitionCanvas;

    Platform::Ref<Game::UI::UpdatePopup> updatePopup;
    Platform::Ref<Platform::Image> loadingBar;
    Platform::Ref<Platform::Text> buildInfoText;

    std::shared_ptr<Platform::SceneLoad> _loadGameOperation;
};

}  // namespace Game::Flow
