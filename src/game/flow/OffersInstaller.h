#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Flow {

// The play screen's rewarded offers: the five boost buttons, the special-jet panel and the offer
// popup, wired to the advertisements, the player's data and the map; the merge button's offer of
// a new airplane goes through the same popup. Install after the HUD, the camera and the popups.
void InstallOffers(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Flow
