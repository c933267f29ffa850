#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}

namespace Game::Flow {

// The play scene's flow: the state machine, the level records, the level flow, the game manager
// with its containers, and the low-memory handler.
void InstallFlow(Helpers::OrvoScenes::Composition& composition);

}  // namespace Game::Flow
