// The leaderboard of the whole game booted headless, played through its button, panel, race scene
// and name editor as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/ScriptedAdProvider.h"
#include "game/airplanes/AirPlane.h"
#include "game/camera/CameraManager.h"
#include "game/config/GameConstants.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/leaderboard/LeaderB_EditNamePanel.h"
#include "game/leaderboard/LeaderB_Manager.h"
#include "game/leaderboard/LeaderB_Map.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/leaderboard/LeaderB_RankButton.h"
#include "game/leaderboard/LeaderBoardEarnStarAnimation.h"
#include "game/map/MapManager.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextInput.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::LeaderBoard::Button_LeaderBoard;
using Game::LeaderBoard::LeaderB_EditNamePanel;
using Game::LeaderBoard::LeaderB_Manager;
using Game::LeaderBoard::LeaderB_Popup;
using Helpers::Ads::ScriptedAdProvider;

// Control characters go wherever they stand, as the tab inside "Ada" shows, while spaces are cut
// only at the ends. Letters outside ASCII must come through whole, and a name of nothing but
// spaces becomes empty.
TEST(LeaderB_EditNamePanelTest, ANameKeepsItsLettersLosesControlCharactersAndEndSpaces) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Ada", "Ada"}, {"  Ada  ", "Ada"}, {"   ", ""}, {"", ""}, {"A\tda\x7f", "Ada"}, {"Zoë Ünal", "Zoë Ünal"},
    };
    for (const auto& c : cases) EXPECT_EQ(LeaderB_EditNamePanel::CleanName(c.typed), c.kept) << '"' << c.typed << '"';
}

class LeaderBoardScenarioTest : public Testing::BootFixture {
protected:
    ScriptedAdProvider& Ads() { return Service<ScriptedAdProvider>(); }
    // Scenario time is counted at 60 frames a second. The half added before the cast rounds to the
    // nearest frame, so 2 seconds are 120 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The instance is asked for on every call instead of being stored, so the helper still reaches
    // the right popup after a second Boot. It is dereferenced at once, so the play scene must be
    // up first.
    LeaderB_Popup& Popup() { return *LeaderB_Popup::Instance(); }
    Button_LeaderBoard& Button() { return *Button_LeaderBoard::Instance(); }
    // An element counts as shown only if it exists, is drawn and has some opacity left after its
    // parents' canvas groups. A missing element is simply not shown, so the tests can ask about
    // screens that are gone.
    bool Shown(std::string_view name) {
        Platform::Node* node = Element(name);
        return node && Platform::Canvas::IsDrawn(*node) && Platform::CanvasGroup::EffectiveAlpha(*node) > 0.0f;
    }
    // A player one destination short of the leaderboard, with coins for the next one.
    void BootShortOfTheLeaderBoard() {
        BootWith([](Helpers::User::UserProgress& progress) {
            progress.DestinationButtonLevel = Game::Config::GameConstants::values.LeaderBoardShowDestinationCount - 1;
            // The button's level and the first map's count are set to the same number, so the two
            // parts of the record agree on what has been bought.
            progress.MapSaveDatas[0].PurchasedDestinationCount = progress.DestinationButtonLevel;
            progress.AirPlaneButtonLevel = 2;
        });
        SetCoins(1'000'000);
        // The destination card rests a while after the start.
        Seconds(6);
    }
    // Counts the airplanes under the play scene's own parent, not those of a visited competitor.
    size_t AirPlanesOnTheMap() {
        std::vector<Game::AirPlanes::AirPlane*> planes;
        Game::Map::MapManager::Instance()->GetAirPlaneParent()->GetComponentsInChildren(planes, true);
        return planes.size();
    }
    // Needs the leaderboard open with the player's row in reach, since tapping that row is what
    // opens the editor. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Rename(const std::string& name) {
        Tap("leaderboard.you");
        ASSERT_TRUE(Popup().leaderBEditNamePanel.IsOpen());
        Platform::TextInput* field = Popup().leaderBEditNamePanel._inputNameField.Get();
        ASSERT_TRUE(field && field->IsFocused());
        // The field starts with the saved name, so it is emptied first; otherwise the typed text
        // would join the old one.
        field->SetString("");
        field->Type(name);
        Tap("leaderboard.name.save");
        Frames(2);
    }
};

TEST_F(LeaderBoardScenarioTest, APlayerReachesVisitsAndRenamesOnTheLeaderBoard) {
    BootShortOfTheLeaderBoard();
    EXPECT_FALSE(Button().IsShown());

    // The destination that reaches the count shows the button, its pointer and a flying star.
    Tap("button.destination");
    EXPECT_TRUE(Button().IsShown());
    EXPECT_TRUE(Button().TutorialShown());
    EXPECT_TRUE(engine().FindComponent<Game::LeaderBoard::LeaderBoardEarnStarAnimation>()->IsFlying());
    Seconds(8);

    // The first opening: the hint once, the tutorial saved at 2, the camera still, the player's row
    // scrolled into view.
    Tap("button.leaderboard");
    EXPECT_TRUE(LeaderB_Popup::IsActivePopup());
    EXPECT_TRUE(Popup().TutorialTextShown());
    EXPECT_FALSE(Button().TutorialShown());
    EXPECT_EQ(User().Progress.LeaderBoardTutorial, 2);
    // The saved record is checked besides the live one, because the restart at the end of this
    // test has only the save to tell it that the hint was seen.
    EXPECT_EQ(Saved()->LeaderBoardTutorial, 2);
    EXPECT_TRUE(Game::Camera::CameraManager::Instance()->StopCameraMovement());
    EXPECT_TRUE(Journaled("leaderBoard_button_click"));
    Seconds(2);
    ASSERT_NE(Popup().PlayerRow(), nullptr);
    EXPECT_TRUE(Shown("leaderboard.you"));

    // A visit of the competitor just above the player.
    const int32_t rank = Popup().PlayerRow()->_rank - 1;
    const auto* competitor = Popup()._LeaderBFakeRankCreator.GetRankData(rank - 1);
    ASSERT_NE(competitor, nullptr);
    // The camera position and the airplane count are noted before the visit, to show afterwards
    // that the race left the play scene alone.
    const glm::vec3 cameraBefore = Game::Camera::CameraManager::Instance()->Target()->Position();
    const size_t airPlanesBefore = AirPlanesOnTheMap();
    Tap("leaderboard.row." + std::to_string(rank));
    Frames(3);
    const LeaderB_Manager* race = LeaderB_Manager::Instance();
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(Shown("button.airplane")) << "the play screen makes way";
    // Walks every map of the race, including those the competitor has no record for. These must
    // hold neither airplanes nor purchased destinations.
    for (size_t mapID = 0; mapID < race->Maps().size(); ++mapID) {
        const Game::LeaderBoard::LeaderB_Map& map = *race->Maps()[mapID];
        int32_t stored = 0;
        if (mapID < competitor->MapSaveDatas.size())
            for (const auto& group : competitor->MapSaveDatas[mapID].AirPlanes) stored += group.AirPlaneCount;
        EXPECT_EQ(static_cast<int32_t>(map.AirPlaneParent()->ChildCount()), stored) << "map " << mapID;
        // The stored count is the index of the last destination bought, and destination 0 is owned
        // as well, so one is added: a count of 39 means 40 destinations on the map.
        const int32_t bought =
            mapID < competitor->MapSaveDatas.size() ? competitor->MapSaveDatas[mapID].PurchasedDestinationCount + 1 : 0;
        EXPECT_EQ(static_cast<int32_t>(map.PurchasedMapDestinations().size()), bought) << "map " << mapID;
    }
    Seconds(5);
    EXPECT_GT(race->FlyingAirPlanes(), 0);

    // Back: the play scene is as it was, the panel still open.
    Tap("race.back");
    Frames(3);
    // The race manager is gone once the player is back, so the race pointer taken above must not
    // be used from here on.
    EXPECT_EQ(LeaderB_Manager::Instance(), nullptr);
    EXPECT_TRUE(Shown("button.airplane"));
    EXPECT_TRUE(LeaderB_Popup::IsActivePopup());
    // The position is compared exactly, so even a small drift of the camera during the visit would
    // fail.
    EXPECT_EQ(Game::Camera::CameraManager::Instance()->Target()->Position(), cameraBefore);
    EXPECT_EQ(AirPlanesOnTheMap(), airPlanesBefore);

    // A skipped advertisement keeps the old name; a completed one keeps the new, across a restart.
    Ads().SetRewardedAvailable(true);
    Ads().SetAnswer(ScriptedAdProvider::Answer::Skip);
    Rename("Zoë");
    // "YOU" is the name the record holds until a rename succeeds.
    EXPECT_EQ(User().Progress.UserName, "YOU");
    EXPECT_TRUE(Journaled("leaderBoard_changed_name_skipped"));
    // The editor is closed by hand here, because the next Rename opens it again from the player's
    // row.
    Tap("leaderboard.name.cancel");
    EXPECT_FALSE(Popup().leaderBEditNamePanel.IsOpen());

    Ads().SetAnswer(ScriptedAdProvider::Answer::Complete);
    Rename("Zoë");
    EXPECT_EQ(User().Progress.UserName, "Zoë");
    EXPECT_FALSE(Popup().leaderBEditNamePanel.IsOpen());
    // The row on screen must follow the rename at once, without the panel being opened again.
    EXPECT_EQ(Popup().PlayerRow()->_userNameText.Get()->String(), "Zoë");

    Tap("popup.leaderboard.close");
    EXPECT_FALSE(LeaderB_Popup::IsActivePopup());
    // Opening the panel stopped the camera, and closing it has to let the camera move again.
    EXPECT_FALSE(Game::Camera::CameraManager::Instance()->StopCameraMovement());

    // Starts the game again on the same save. Pointers taken before this belong to the earlier
    // run, so everything below is looked up afresh.
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(2);
    EXPECT_EQ(User().Progress.UserName, "Zoë");
    Tap("button.leaderboard");
    EXPECT_FALSE(Popup().TutorialTextShown()) << "the first-visit hint shows once";
}

TEST_F(LeaderBoardScenarioTest, AnEmptyNameGivesTheSavedOneBackAndNoAdvertisementMeansNoChange) {
    BootWith([](Helpers::User::UserProgress& progress) {
        progress.DestinationButtonLevel = Game::Config::GameConstants::values.LeaderBoardShowDestinationCount;
        // 2 is the value the first opening saves, so this player counts as having seen the
        // tutorial. With the destination count already reached, the button can be tapped straight
        // after the boot.
        progress.LeaderBoardTutorial = 2;
    });
    Tap("button.leaderboard");
    Seconds(2);
    Ads().SetRewardedAvailable(false);
    // Three spaces clean to an empty name, so the field falls back to the saved "YOU". With no
    // advertisement to show, the save goes no further and the editor stays open.
    Rename("   ");
    EXPECT_EQ(Popup().leaderBEditNamePanel._inputNameField.Get()->String(), "YOU");
    EXPECT_TRUE(Popup().leaderBEditNamePanel.IsOpen()) << "without an advertisement the editor stays open";
    EXPECT_EQ(User().Progress.UserName, "YOU");
}

}  // namespace
