#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Flow {

// The play scene's popups: the controller with the settings and rate-us popups, bound as a service
// so that anything else that must not open over a popup can ask it; the play screen's settings
// button presents the settings popup, and the destination purchase that asks for a rating the
// rate-us popup.
void InstallPopups(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Flow
