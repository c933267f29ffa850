/*
 * Reports the leaderboard as two separate values: `leaderboard`, from the popup and its button,
 * and `race`, from the race manager in the loaded scenes. The two are independent, so the race is
 * written even when the popup or button is missing. Values that need an optional object are left
 * out of their group when it is absent, while `leaderboard` as a whole becomes null.
 */
#include "app/headless/LeaderBoardState.h"

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/leaderboard/LeaderB_Manager.h"
#include "game/leaderboard/LeaderB_Map.h"
#include "game/leaderboard/LeaderB_MapColors.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/leaderboard/LeaderB_RankButton.h"
#include "game/leaderboard/LeaderBoardEarnStarAnimation.h"
#include "game/user/UserDataManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextInput.h"

namespace App {

namespace {

using namespace Game::LeaderBoard;

// Lists what a player could see, in the order the popup holds its items. Rows whose handle no
// longer leads to an object, or that are faded out, are skipped, so there may be fewer rows than
// items.
StateJson Rows(const LeaderB_Popup& popup) {
    StateJson rows = StateJson::array();
    for (const auto& handle : popup._contentItems) {
        const LeaderB_RankButton* row = handle.Get();
        if (!row || Platform::CanvasGroup::EffectiveAlpha(row->GetNode()) <= 0.0f) continue;
        rows.push_back({{"rank", row->_rank},
                        {"name", row->_fakeRankData.names},
                        {"total", row->_fakeRankData.totalDestinationCount},
                        {"is_you", row->_isUser}});
    }
    return rows;
}

StateJson Race(const Platform::Engine& engine) {
    const auto managers = SceneComponents::All<LeaderB_Manager>(engine, false);
    // With no active manager the race is just `open` false; a reader must check that before asking
    // for the other keys.
    if (managers.empty()) return {{"open", false}};
    const LeaderB_Manager& manager = *managers.front();
    StateJson race = {{"open", true}, {"dark", LeaderB_MapColors::IsDarkMode()}};
    // The competitor's name and the rank come from the popup, not the manager, so an open race can
    // lack both keys.
    if (const LeaderB_Popup* popup = LeaderB_Popup::Instance()) {
        race["competitor"] = popup->_names;
        race["rank"] = popup->_rank;
    }
    StateJson maps = StateJson::array();
    for (const LeaderB_Map* map : manager.Maps()) {
        const Platform::Node* airPlanes = map->AirPlaneParent();
        StateJson locked = StateJson::array();
        // One true or false per zone, in the map's own order, so the position in the array tells
        // which zone is meant.
        for (const bool zone : map->LockedZones()) locked.push_back(zone);
        maps.push_back({{"map", map->MapID},
                        {"destinations", map->PurchasedMapDestinations().size()},
                        {"locked_zones", locked},
                        {"airplanes", airPlanes ? airPlanes->ChildCount() : 0}});
    }
    race["maps"] = maps;
    race["airplanes_flying"] = manager.FlyingAirPlanes();
    return race;
}

}  // namespace

void LeaderBoardState::Write(GameSession& session, StateJson& state) {
    const Platform::Engine& engine = session.engine();
    const LeaderB_Popup* popup = LeaderB_Popup::Instance();
    const Button_LeaderBoard* button = Button_LeaderBoard::Instance();
    // Both are needed, since the fields below mix the two.
    if (!popup || !button) {
        state["leaderboard"] = nullptr;
    } else {
        // A closed popup reports an empty `rows` array without its items being looked at, so rows
        // it still holds do not appear as visible.
        StateJson board = {{"shown", button->IsShown()},
                           {"hint", button->TutorialShown()},
                           {"open", popup->IsOpen()},
                           {"first_visit_text", popup->TutorialTextShown()},
                           {"rows", popup->IsOpen() ? Rows(*popup) : StateJson::array()},
                           {"editing", popup->leaderBEditNamePanel.IsOpen()}};
        // Without user data `tutorial` is left out, not set to null; `name_field` below follows
        // the same rule.
        if (const auto* user = session.User()) board["tutorial"] = user->Progress.LeaderBoardTutorial;
        if (const Platform::TextInput* field = popup->leaderBEditNamePanel._inputNameField.Get())
            board["name_field"] = field->String();
        const auto stars = SceneComponents::All<LeaderBoardEarnStarAnimation>(engine, false);
        // Only the first active star animation is asked; none at all reads as not flying.
        board["star"] = !stars.empty() && stars.front()->IsFlying();
        state["leaderboard"] = board;
    }
    state["race"] = Race(engine);
}

}  // namespace App
