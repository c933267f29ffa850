/*
 * Builds the leaderboard's objects during composition and hands them their services in a wiring
 * step. Button and panel receive the same set of services, gathered once. Each is looked up with
 * `Find`, so the set carries pointers, and one that is not registered does not stop the wiring.
 */
#include "game/flow/LeaderBoardInstaller.h"

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/haptics/HapticManager.h"
#include "framework/notifications/InfoText.h"
#include "framework/scenes/Composition.h"
#include "game/camera/CameraManager.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/leaderboard/LeaderBoardBuilder.h"
#include "game/map/GameProgress.h"
#include "game/user/UserDataManager.h"

namespace Game::Flow {

void InstallLeaderBoard(Helpers::OrvoScenes::Composition& composition) {
    const Game::LeaderBoard::LeaderBoardScreen screen =
        Game::LeaderBoard::LeaderBoardBuilder::Build(composition.engine());
    // The screen record is copied into the step, since the local is gone when the step runs; the
    // registry belongs to the composition and is taken by reference.
    composition.Wire([screen, &services = composition.services()] {
        Game::LeaderBoard::LeaderBoardServices reached;
        reached.udm = services.Find<Helpers::User::UserDataManager>();
        reached.adManager = services.Find<Helpers::Ads::AdManager>();
        reached.analytics = services.Find<Helpers::Analytics::AnalyticsManager>();
        reached.haptics = services.Find<Helpers::Haptic::HapticManager>();
        reached.infoText = services.Find<Helpers::Notifications::InfoText>();
        reached.progress = services.Find<Game::Map::GameProgress>();
        reached.camera = services.Find<Game::Camera::CameraManager>();
        screen.popup->OnInject(reached);
        screen.button->OnInject(reached);
    });
}

}  // namespace Game::Flow
