/*
 * Describes the first new-map button found in the loaded scenes, reading its values straight from
 * the component and its linked nodes.
 */
#include "app/headless/NewMapState.h"

#include <vector>

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "game/ui/newmap/NewMapButton.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace App {

void NewMapState::Write(GameSession& session, StateJson& state) {
    // Found in the scenes, not through the button's instance, so a switched-off button shows too.
    const auto found = SceneComponents::All<Game::UI::NewMapButton>(session.engine(), true);
    // The key is left out here, not written as null, so a reader must test for its presence.
    if (found.empty()) return;
    const Game::UI::NewMapButton& button = *found.front();
    const Platform::CanvasGroup* group = button._canvasGroup.Get();
    const Platform::Node* lock = button._lockIcon.Get();
    // `shown` depends on the parents as well, while `lock` is the icon's own switch and can be
    // true on a hidden button. A missing group gives a null alpha, a missing icon a false lock.
    state["new_map"] = {{"map", button.MapID},
                        {"shown", button.GetNode().ActiveInHierarchy()},
                        {"alpha", group ? StateNumbers::Float(group->Alpha()) : StateJson(nullptr)},
                        {"price", button.MapPrice},
                        {"lock", lock && lock->ActiveSelf()}};
}

}  // namespace App
