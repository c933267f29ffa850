#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::UI {

// The play screen's HUD, wired to the player's data, the maps, advertisements, analytics and
// feedback. After the maps, whose manager the buttons reach.
void InstallHud(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::UI
