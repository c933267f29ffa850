/*
 * Creates the view components and the light mode manager, links them to the HUD's parts, and then
 * injects their services in a wiring callback. Work that needs only the engine and the HUD happens
 * at once, while every service lookup waits for the callback. The level view and its panel
 * animation are added to the HUD's own root; the game, success and fail views come from
 * `ViewsBuilder`.
 */
#include "game/flow/ViewsInstaller.h"

#include "framework/ads/AdManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/scenes/Composition.h"
#include "framework/ui/ButtonBase.h"
#include "game/config/GameConfigManager.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/map/MapManager.h"
#include "game/ui/coin/ClaimAnimation.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/lightmode/LightModeManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/ui/progress/ProgressDisplay.h"
#include "game/ui/views/FailView.h"
#include "game/ui/views/GameView.h"
#include "game/ui/views/LevelView.h"
#include "game/ui/views/LevelViewUIAnimation.h"
#include "game/ui/views/MergeAnimation.h"
#include "game/ui/views/SuccessView.h"
#include "game/ui/views/ViewsBuilder.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiRect.h"

namespace Game::Flow {

namespace {

// A missing node and a node without a rect both give an empty reference, so callers can pass
// optional HUD parts without checking first.
Platform::Ref<Platform::UiRect> RectOf(Platform::Node* node) {
    Platform::UiRect* rect = node ? node->GetComponent<Platform::UiRect>() : nullptr;
    return rect ? rect->HandleAs<Platform::UiRect>() : Platform::Ref<Platform::UiRect>{};
}

// The play screen's panels and its merge animation.
Game::Views::LevelViewUIAnimation& AddLevelViewUIAnimation(const Game::UI::Hud& hud,
                                                           const Game::Views::ViewsBuilder::Views& views) {
    // `hud.root` must exist, as must the merge panel and merge animation in `views`. The coin
    // display may be absent, which leaves `_coinDisplayRect` empty.
    auto& animation = hud.root->AddComponent<Game::Views::LevelViewUIAnimation>();
    animation._topPanel = RectOf(hud.topPanel);
    animation._middlePanel = RectOf(hud.middlePanel);
    animation._bottomPanel = RectOf(hud.bottomPanel);
    animation._mergeAnimationPanel = views.mergePanel->Handle();
    animation._mergeAnimationSkeleton = views.mergeAnimation->HandleAs<Game::Views::MergeAnimation>();
    if (hud.coins) animation._coinDisplayRect = RectOf(&hud.coins->GetNode());
    return animation;
}

}  // namespace

void InstallViews(Helpers::OrvoScenes::Composition& composition, const Game::UI::Hud& hud) {
    Platform::Engine& engine = composition.engine();
    auto& lightMode = engine.CreateNode("LightModeManager").AddComponent<Game::UI::LightModeManager>();

    auto& levelView = hud.root->AddComponent<Game::Views::LevelView>();
    // Without a settings button in the HUD the view's reference keeps its default.
    if (hud.settings) levelView.settingsButton = hud.settings->HandleAs<Helpers::UI::ButtonBase>();
    // The views have to be built before the panel animation is added, because that takes its merge
    // panel and skeleton from them.
    const Game::Views::ViewsBuilder::Views views = Game::Views::ViewsBuilder::Build(engine);
    auto& uiAnimation = AddLevelViewUIAnimation(hud, views);
    // The function is stored on its own, without binding `uiAnimation` to it.
    if (hud.merge) hud.merge->MergePanelAnimation = &Game::Views::LevelViewUIAnimation::MergePanelAnimation;

    // The components are captured by reference and must outlive the callback; `views` is a local
    // and is copied.
    composition.Wire([&lightMode, &levelView, &uiAnimation, views, &services = composition.services()] {
        // The user data and the game states are fetched with `Get` and used as references, so they
        // are required. The services fetched with `Find` come as pointers and are handed on as
        // found, even when null.
        auto& udm = services.Get<Helpers::User::UserDataManager>();
        auto& states = services.Get<GameStateManager>();
        auto* levels = services.Find<LevelManager>();
        auto* ads = services.Find<Helpers::Ads::AdManager>();
        auto* popups = services.Find<Game::PopupSystem::PopupController>();
        auto* haptics = services.Find<Helpers::Haptic::HapticManager>();
        lightMode.OnInject(udm, services.Find<Game::Map::MapManager>());
        uiAnimation.OnInject(udm);
        levelView.OnInject(states, services.Find<Game::Config::GameConfigManager>(), ads, popups);
        // Set before the game view's `OnInject`, so the controller is already in place when that
        // runs. With no popup service the field is left alone.
        if (popups) views.game->popupController = popups->HandleAs<Game::PopupSystem::PopupController>();
        views.game->OnInject(states, levels);
        // The claim animation and the progress display are optional parts of the success view and
        // are injected before the view itself.
        if (auto* claim = views.success->claimAnimation.Get()) claim->OnInject(haptics);
        if (auto* progress = views.success->progressDisplay.Get()) progress->OnInject(haptics);
        views.success->OnInject(states, levels, ads, &udm);
        views.fail->OnInject(states);
    });
}

}  // namespace Game::Flow
