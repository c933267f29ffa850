#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"

namespace Helpers::Ads {
class AdManager;
class IAdProvider;
}  // namespace Helpers::Ads
namespace Helpers::Audio {
class AudioManager;
}
namespace Helpers::Notifications {
class NotificationManager;
}
namespace Game::Config {
class GameConfigManager;
struct ConfigData;
}  // namespace Game::Config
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

    // The screen's parts: the update notice, the bar (its fill is the value), the build label and the
    // message of a boot that cannot go on (its node hidden until then).
    OpeningView(Game::UI::UpdatePopup& updatePopup, Platform::Image& loadingBar, Platform::Text& buildInfoText,
                Platform::Text& problemText);

    struct Services {
        Services(Helpers::User::UserDataManager& user, Game::Config::GameConfigManager& config,
                 Game::User::SettingsManager& settings)
            : userDataManager(user), gameConfigManager(config), settingsManager(settings) {}

        Helpers::User::UserDataManager& userDataManager;
        Game::Config::GameConfigManager& gameConfigManager;
        Game::User::SettingsManager& settingsManager;
        Helpers::OrvoScenes::TransitionCanvas* transitionCanvas = nullptr;
        Helpers::Ads::AdManager* adManager = nullptr;
        // What shows the advertisements; with a lifeline when it may go before the manager.
        Helpers::Ads::IAdProvider* adProvider = nullptr;
        std::shared_ptr<Platform::Lifeline> adProviderLife;
        std::optional<std::string> adAppKey;
        Helpers::Notifications::NotificationManager* notificationManager = nullptr;
        Helpers::Audio::AudioManager* audioManager = nullptr;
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
    // The boot stopped because the player's progress cannot be read; the screen says why.
    bool Stopped() const { return _stopped; }

protected:
    void Start() override;

private:
    // Starts a routine on this screen and waits until it has ended.
    Platform::WaitUntil RunToEnd(Platform::Routine routine);
    void SetLoadingValue(float value);
    void InitializeAds(const Game::Config::ConfigData& configData);
    void Stop(const std::string& problem);

    Helpers::User::UserDataManager* _userDataManager = nullptr;
    Game::Config::GameConfigManager* _gameConfigManager = nullptr;
    Game::User::SettingsManager* _settingsManager = nullptr;
    Platform::Ref<Helpers::OrvoScenes::TransitionCanvas> _transitionCanvas;
    Helpers::Ads::AdManager* _adManager = nullptr;
    Helpers::Ads::IAdProvider* _adProvider = nullptr;
    std::shared_ptr<Platform::Lifeline> _adProviderLife;
    std::optional<std::string> _adAppKey;
    Helpers::Notifications::NotificationManager* _notificationManager = nullptr;
    Platform::Ref<Helpers::Audio::AudioManager> _audioManager;

    Platform::Ref<Game::UI::UpdatePopup> updatePopup;
    Platform::Ref<Platform::Image> loadingBar;
    Platform::Ref<Platform::Text> buildInfoText;
    Platform::Ref<Platform::Text> problemText;
    bool _stopped = false;

    std::shared_ptr<Platform::SceneLoad> _loadGameOperation;
};

}  // namespace Game::Flow
