/*
 * Boots the game behind a loading bar while the game scene loads in the background. Start begins
 * that load with activation held back and launches WaitForDependencies, which takes the
 * configuration, the player's data, then ads, settings, sound and notifications, moving the bar to
 * 0.3, 0.6 and 1.0 between them. The routine ends by either showing the update notice or letting
 * the scene in, and the notice's callback repeats that choice. OnInject must have run before
 * Start, since the routine uses the injected managers without testing the required ones.
 */
#include "game/flow/OpeningView.h"

#include <algorithm>

#include "framework/ads/AdManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/logging/LogManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/scenes/OrvoScene.h"
#include "framework/scenes/TransitionCanvas.h"
#include "game/config/GameConfigManager.h"
#include "game/flow/BuildInfo.h"
#include "game/ui/popups/update/UpdatePopup.h"
#include "game/user/SettingsManager.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::Flow {

using Helpers::OrvoScenes::OrvoScene;
using Helpers::OrvoScenes::OrvoSceneName;

// Keeps handles to the widgets, so each later use can find out that a widget is gone and skip it.
OpeningView::OpeningView(Game::UI::UpdatePopup& updatePopup, Platform::Image& loadingBar, Platform::Text& buildInfoText,
                         Platform::Text& problemText)
    : updatePopup(updatePopup.HandleAs<Game::UI::UpdatePopup>()),
      loadingBar(loadingBar.HandleAs<Platform::Image>()),
      buildInfoText(buildInfoText.HandleAs<Platform::Text>()),
      problemText(problemText.HandleAs<Platform::Text>()) {}

void OpeningView::OnInject(const Services& services) {
    _userDataManager = &services.userDataManager;
    _gameConfigManager = &services.gameConfigManager;
    _settingsManager = &services.settingsManager;
    if (services.transitionCanvas)
        _transitionCanvas = services.transitionCanvas->HandleAs<Helpers::OrvoScenes::TransitionCanvas>();
    _adManager = services.adManager;
    _adProvider = services.adProvider;
    _adProviderLife = services.adProviderLife;
    _adAppKey = services.adAppKey;
    _notificationManager = services.notificationManager;
    if (services.audioManager) _audioManager = services.audioManager->HandleAs<Helpers::Audio::AudioManager>();
}

void OpeningView::Start() {
    LoadGameAsync();
    StartRoutine(WaitForDependencies());
    if (auto* label = buildInfoText.Get()) label->SetString(BuildInfo::Current(GetEngine()).DisplayForm());
    SetLoadingValue(0.0f);
}

void OpeningView::LoadGameAsync() {
    _loadGameOperation =
        GetEngine().scenes().LoadAsync(std::string(OrvoSceneName(OrvoScene::Game)), Platform::LoadSceneMode::Single);
    // Holds the loaded scene back until ActivateGame; otherwise it could replace this one before
    // the player's data is ready.
    _loadGameOperation->allowSceneActivation = false;
}

// Every wait is made first and awaited by name: GCC 12 destroys the temporaries of a `co_await`
// expression twice when they own something.
Platform::Routine OpeningView::WaitForDependencies() {
    // Waiting hands control back to Start, so the label is written and the bar zeroed before the
    // boot moves on.
    co_await Platform::NextFrame{};
    co_await Platform::NextFrame{};

    _gameConfigManager->OnInitialize();
    while (!_gameConfigManager->IsInitialized()) co_await Platform::NextFrame{};
    {
        const Platform::WaitUntil animated = RunToEnd(AnimateLoading(0.3f));
        co_await animated;
    }

    // This reference is used again several frames later, so the configuration manager must keep
    // the object in place throughout the boot.
    const Game::Config::ConfigData& configData = _gameConfigManager->GetConfig();
    _userDataManager->Initialize(configData);
    if (const auto& failure = _userDataManager->LoadFailure()) {
        Stop(*failure);
        // Leaves the routine with activation still held back, so the game never opens on progress
        // that could not be read.
        co_return;
    }
    while (!_userDataManager->IsUserDataLoaded()) co_await Platform::NextFrame{};
    {
        const Platform::WaitUntil animated = RunToEnd(AnimateLoading(0.6f));
        co_await animated;
    }

    // Needs the loaded player's data for the user id, and the sound below needs the settings
    // initialized just before it.
    InitializeAds(configData);
    _settingsManager->Initialize();
    if (auto* audio = _audioManager.Get()) {
        const Game::User::SettingsData& settings = _settingsManager->Settings();
        audio->Initialize({settings.Music, settings.Effects});
    }
    // The configuration's notification records are not read: the game schedules none.
    if (_notificationManager) _notificationManager->Initialize();
    {
        const Platform::WaitUntil animated = RunToEnd(AnimateLoading(1.0f));
        co_await animated;
    }

    if (!ShowUpdatePopupIfNecessary()) ActivateGame();
}

// Moves the bar in a straight line from wherever it stands. Going from 0.3 to 0.6, halfway through
// the time gives 0.3 + 0.3 * 0.5 = 0.45.
Platform::Routine OpeningView::AnimateLoading(float percent) {
    const float start = LoadingValue();
    float elapsed = 0.0f;
    while (elapsed <= kLoadingAnimationSeconds) {
        const float t = std::clamp(elapsed / kLoadingAnimationSeconds, 0.0f, 1.0f);
        SetLoadingValue(start + (percent - start) * t);
        elapsed += GetEngine().time().deltaTime;
        co_await Platform::NextFrame{};
    }
    // The last step inside the loop usually falls short of the end, so the exact target is set
    // here.
    SetLoadingValue(percent);
}

void OpeningView::Stop(const std::string& problem) {
    _stopped = true;
    if (auto* text = problemText.Get()) {
        text->SetString("Your saved progress cannot be read:\n" + problem +
                        ".\n\nNothing was changed. Check the game's data folder and its permissions, then start "
                        "the game again.");
        // The text sits on a child of the hidden panel, so activating the parent shows both.
        text->GetNode().Parent()->SetActive(true);
    }
}

bool OpeningView::ShowUpdatePopupIfNecessary() {
    const Game::Config::UpdateAvailability update = _gameConfigManager->IsUpdateAvailable();
    if (!update.updateAvailable) return false;
    // An optional update is offered once per target version, a necessary one at every check. After
    // "Later" on an optional version the next check stops here, provided AskedToUpdate stored it,
    // and the game opens.
    if (_userDataManager->Progress.LastAskedAppVersion == update.targetVersion && !update.updateNecessary) return false;
    _userDataManager->AskedToUpdate(update.targetVersion);
    if (auto* popup = updatePopup.Get()) {
        popup->Show(update.updateNecessary, [this] { CheckPopups(); });
        return true;
    }
    Helpers::Logging::LogManager::Error("The opening screen has no update notice to show");
    return false;
}

void OpeningView::CheckPopups() {
    if (!ShowUpdatePopupIfNecessary()) ActivateGame();
}

void OpeningView::ActivateGame() {
    if (_loadGameOperation) _loadGameOperation->allowSceneActivation = true;
}

void OpeningView::InitializeAds(const Game::Config::ConfigData& configData) {
    if (!_adManager) return;
    Helpers::Ads::AdSettings settings;
    settings.InterTimer = static_cast<float>(configData.InterTimer);
    // Without constants in the configuration, the default in AdSettings stands.
    if (configData.ConstantsConfigData)
        settings.RewardedAfterInterTimeReset = configData.ConstantsConfigData->RewardedAfterInterTimeReset;
    settings.AppKey = _adAppKey;
    const auto environment =
        static_cast<Helpers::Analytics::ServiceEnvironment>(BuildInfo::Current(GetEngine()).BuildEnvironment);
    const std::string userId = _userDataManager->Progress.UserId.value_or("");
    if (_adProvider) {
        _adManager->Initialize(userId, settings, environment, *_adProvider, _adProviderLife);
    } else {
        _adManager->Initialize(userId, settings, environment, nullptr);
    }
}

float OpeningView::LoadingValue() const {
    const Platform::Image* bar = loadingBar.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

// False until a load has begun and ActivateGame has released it.
bool OpeningView::GameActivationAllowed() const {
    return _loadGameOperation && _loadGameOperation->allowSceneActivation;
}

void OpeningView::SetLoadingValue(float value) {
    if (auto* bar = loadingBar.Get()) bar->SetFillAmount(value);
}

// Starts the routine on its own and returns a condition that holds once it is no longer running.
// The handle is captured by value because the local ends with this call.
Platform::WaitUntil OpeningView::RunToEnd(Platform::Routine routine) {
    const Platform::RoutineHandle running = StartRoutine(std::move(routine));
    return Platform::WaitUntil{[this, running] { return !GetEngine().routines().IsRunning(running); }};
}

}  // namespace Game::Flow
