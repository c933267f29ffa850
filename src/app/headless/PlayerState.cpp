/*
 * Writes the player's record into the state JSON, taking the map records from the text the save
 * code produces, parsed back into JSON.
 */
#include "app/headless/PlayerState.h"

#include "app/headless/GameSession.h"
#include "game/user/MoneyText.h"
#include "game/user/UserDataManager.h"
#include "game/user/UserProgressJson.h"

namespace App {

void PlayerState::Write(GameSession& session, StateJson& state) {
    const Helpers::User::UserDataManager* user = session.User();
    // Without a user none of these keys is written, so readers must expect them to be absent
    // rather than null.
    if (!user) return;
    const Helpers::User::UserProgress& progress = user->Progress;
    state["coins"] = progress.CoinAmount;
    state["coin_text"] = Game::MoneyText::Of(progress.CoinAmount);
    state["level"] = progress.Level;
    state["current_map"] = progress.CurrentMapID;
    // The records exactly as the save file writes them.
    const auto saved = StateJson::parse(Helpers::User::UserProgressJson::ToText(progress));
    // A save text without this key gives an empty list.
    state["maps"] = saved.value("mapDatabase", StateJson::array());
    state["flights_completed"] = session.FlightsCompleted();
}

}  // namespace App
