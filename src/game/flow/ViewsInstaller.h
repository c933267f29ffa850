#pragma once

namespace Helpers::OrvoScenes {
class Composition;
}
namespace Game::UI {
struct Hud;
}

namespace Game::Flow {

// The views of the game states: the play screen's view on the HUD as built, and the title,
// success and fail views on canvases of their own; the light and dark mode of the scene. After the
// HUD and the popups.
void InstallViews(Helpers::OrvoScenes::Composition& composition, const Game::UI::Hud& hud);

}  // namespace Game::Flow
