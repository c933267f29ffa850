#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::UI {

// The play scene's offer popup, handed to the offers that propose through it (the merge button's
// offer of a new airplane). For now the popup is a stand-in that is always busy. Install after
// the HUD.
void InstallRewardedOfferPopup(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::UI
