/*
 * Reports what the player has on screen, together with the settings and the dark mode flag. View
 * and popup come from the components in the loaded scenes, the settings from the project's
 * services, and dark mode from the player data. Each of these keys is written on every call, with
 * null when its source is absent.
 */
#include "app/headless/ScreensState.h"

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "framework/scenes/ServiceContext.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/ui/views/ViewBase.h"
#include "game/user/SettingsManager.h"
#include "game/user/UserDataManager.h"

namespace App {

void ScreensState::Write(GameSession& session, StateJson& state) {
    const Platform::Engine& engine = session.engine();
    // Stays null when the loop finds no visible view.
    state["view"] = nullptr;
    // Only active views are searched, and the first visible one in scene order is reported.
    for (const Game::Views::ViewBase* view : SceneComponents::All<Game::Views::ViewBase>(engine, false))
        if (view->IsVisible()) {
            state["view"] = view->ViewName();
            break;
        }

    const auto controllers = SceneComponents::All<Game::PopupSystem::PopupController>(engine, true);
    if (controllers.empty()) {
        state["popup"] = nullptr;
    } else {
        const Game::PopupSystem::PopupController& controller = *controllers.front();
        StateJson popup = StateJson::object();
        // With a controller present, popup is an object whose open field is null while nothing is
        // shown. A null popup therefore means there is no controller, not that no popup is open.
        if (controller.IsPopupOpen())
            popup["open"] = Game::PopupSystem::PopupTypeName(controller.CurrentType());
        else
            popup["open"] = nullptr;
        popup["queue"] = controller.QueueLength();
        state["popup"] = popup;
    }

    const auto* project = Helpers::OrvoScenes::ServiceContext::FindProject(session.engine());
    // The settings service hangs on the project context, so a missing context and a missing
    // service end in the same null.
    const auto* settings = project ? project->Services().Find<Game::User::SettingsManager>() : nullptr;
    if (settings) {
        const Game::User::SettingsData& data = settings->Settings();
        state["settings"] = {{"music", data.Music},
                             {"sound", data.Effects},
                             {"vibration", data.Vibration},
                             {"notification", data.Notification}};
    } else {
        state["settings"] = nullptr;
    }
    if (const auto* user = session.User())
        state["dark_mode"] = user->Progress.IsDarkMode;
    else
        state["dark_mode"] = nullptr;
}

}  // namespace App
