#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Flow {

// Puts the leaderboard's button, star and panel into the play scene and hands them their services.
void InstallLeaderBoard(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Flow
