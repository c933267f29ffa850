#pragma once

#include "game/ui/hud/Hud.h"

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::UI {

// The play screen's HUD, wired to the player's data, the maps, advertisements, analytics and
// feedback. After the maps, whose manager the buttons reach. The views take the HUD as built.
Hud InstallHud(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::UI
