#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Flow {

// The play scene's guidance overlays: the tutorial hand, ready for whoever shows it, and the
// tap-to-speed hint.
void InstallTutorial(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Flow
