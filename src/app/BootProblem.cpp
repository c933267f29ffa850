/*
 * Turns a failed load of the saved progress into one printable line, reached from the engine
 * through its project's services to the user data manager.
 */
#include "app/BootProblem.h"

#include "framework/scenes/ServiceContext.h"
#include "game/user/UserDataManager.h"

namespace App {

std::optional<std::string> BootProblem::Of(Platform::Engine& engine) {
    const auto* project = Helpers::OrvoScenes::ServiceContext::FindProject(engine);
    const auto* user = project ? project->Services().Find<Helpers::User::UserDataManager>() : nullptr;
    // A missing project or manager also counts as no problem.
    if (!user || !user->LoadFailure()) return std::nullopt;
    return "the saved progress cannot be read (" + *user->LoadFailure() + "); nothing was changed";
}

}  // namespace App
