/*
 * Gathers the hints that steer a new player into one `guidance` object. Part of it is read from
 * what the scene shows (arrows, speed hint, hand overlay) and part is worked out from the saved
 * progress. It needs both the user data and a tutorial manager; without either, the whole object
 * is null rather than partly filled.
 */
#include "app/headless/GuidanceState.h"

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "game/config/GameConstants.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/tutorial/TapToSpeedTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/incremental/Button_AirPlane.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace App {

namespace {

// Looks at the first active button of the type only. No active button, or one without an arrow,
// reads as not shown.
template <class Button>
bool ArrowShown(const Platform::Engine& engine) {
    const auto buttons = SceneComponents::All<Button>(engine, false);
    if (buttons.empty()) return false;
    const Platform::Node* arrow = buttons.front()->_tutorialArrow.Get();
    // An arrow over a button faded out is not on screen.
    return arrow && arrow->ActiveInHierarchy() && Platform::CanvasGroup::EffectiveAlpha(*arrow) > 0.0f;
}

}  // namespace

void GuidanceState::Write(GameSession& session, StateJson& state) {
    const Platform::Engine& engine = session.engine();
    const auto* user = session.User();
    // Switched-off managers count too, so guidance is still reported while the manager's node is
    // off.
    const auto managers = SceneComponents::All<Game::Tutorial::TutorialManager>(engine, true);
    if (!user || managers.empty()) {
        state["guidance"] = nullptr;
        return;
    }
    const Helpers::User::UserProgress& progress = user->Progress;
    const auto hints = SceneComponents::All<Game::Tutorial::TapToSpeedTutorial>(engine, false);
    const auto* leaderBoard = Game::LeaderBoard::Button_LeaderBoard::Instance();
    const Game::Tutorial::TutorialManager& hand = *managers.front();

    StateJson guidance = StateJson::object();
    guidance["airplane_arrow"] = ArrowShown<Game::UI::Button_AirPlane>(engine);
    guidance["merge_arrow"] = ArrowShown<Game::UI::Button_Merge>(engine);
    // Two conditions from the record: the player is on map 0, and the amount changed so far is
    // strictly below the configured maximum. Reaching the maximum turns it false.
    guidance["merge_camera"] =
        progress.CurrentMapID == 0 &&
        progress.MergeCameraChangedAmount < Game::Config::GameConstants::values.MergeCameraMaxChangedAmount;
    // The record's flag is inverted here and in the four popup entries below: a flag that is set
    // in the save reads as false in the report.
    guidance["no_ad_alternative"] = !progress.IncrementalRewardedFirstLogin;
    guidance["boost_popups"] = {{"speed", !progress.SpeedOfferFirstLoginShowPopup},
                                {"specialjet", !progress.SpecialJetOfferFirstLoginShowPopup},
                                {"income", !progress.IncomeOfferFirstLoginShowPopup},
                                {"autoclick", !progress.AutoClickSpeedOfferFirstLoginShowPopup}};
    guidance["tap_to_speed_hint"] = !hints.empty() && hints.front()->IsShowing();
    // The button must be showing and the saved tutorial step must be 0 or 1; from step 2 on this
    // stays false even with the button on screen.
    guidance["leaderboard_hint"] = leaderBoard && leaderBoard->IsShown() && progress.LeaderBoardTutorial < 2;
    StateJson overlay = {{"shown", hand.IsShown()}, {"mirrored", hand.HandMirrored()}};
    // The type is optional: `type` is null when the hand has none, so the key is there in both
    // cases.
    if (hand.ShownType())
        overlay["type"] = Game::Tutorial::TutorialTypeName(*hand.ShownType());
    else
        overlay["type"] = nullptr;
    guidance["hand"] = overlay;
    state["guidance"] = guidance;
}

}  // namespace App
