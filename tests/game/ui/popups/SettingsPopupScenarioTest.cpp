// The settings popup on the play screen, driven by taps as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/analytics/AnalyticsJournal.h"
#include "framework/ui/ToggleBase.h"
#include "game/config/GameConstants.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/ui/popups/rating/RatingHelper.h"
#include "game/ui/popups/rating/ReviewManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/user/SettingsManager.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/ui/UiRect.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::PopupSystem::PopupController;
using Game::PopupSystem::PopupType;
using Platform::AudioGroup;

// A switched-on group is expected at 0 and a switched-off one at -80, so zero here stands for full
// volume, not for silence.
constexpr float kFull = 0.0f;
constexpr float kSilent = -80.0f;

class SettingsPopupScenarioTest : public Testing::BootFixture {
protected:
    // Owned by the fixture and lent to the game by pointer, so one recorder serves both boots of a
    // test that restarts.
    Platform::RecordingAudio audio;

    // Ends on the play scene with two more frames run, which the taps in the tests rely on. It
    // returns void because ASSERT_TRUE leaves a function with a bare return. A test may call it a
    // second time to play a restart.
    void BootToPlay() {
        Boot(std::nullopt, [this](Game::Flow::GameOptions& options) { options.audioOutput = &audio; });
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
    }
    PopupController& Controller() { return *engine().FindComponent<PopupController>(); }
    // Needs the play screen to be up already. The 40 frames give the popup time to open before its
    // type is checked and before a test taps inside it.
    void OpenSettings() {
        Tap("button.settings");
        Frames(40);
        ASSERT_EQ(Controller().CurrentType(), PopupType::Settings);
    }
    // Reads what the switch on screen shows, while Stored reads the saved record. The tests check
    // both sides, since one can change without the other.
    bool SwitchOn(std::string_view name) { return Element(name)->GetComponent<Helpers::UI::ToggleBase>()->State(); }
    const Game::User::SettingsData& Stored() { return Service<Game::User::SettingsManager>().Settings(); }
};

// Follows each switch through three places: the effect in the audio or haptics, the stored record,
// and the switch drawn after a second boot.
TEST_F(SettingsPopupScenarioTest, EachSwitchOffTakesEffectAtOnceAndStaysOffAfterARestart) {
    BootToPlay();
    OpenSettings();
    // All four start on, so each tap below is known to switch off. A single tap only flips the
    // state, and from another start it would do the opposite.
    for (const auto name : {"toggle.music", "toggle.sound", "toggle.vibration", "toggle.notification"})
        EXPECT_TRUE(SwitchOn(name)) << name << " shows the stored record";

    // Music goes first while the effects are still on, which shows that the two groups are
    // silenced separately: after this tap music reads -80 and effects still 0.
    Tap("toggle.music");
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Music), kSilent);
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Effects), kFull);
    Tap("toggle.sound");
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Effects), kSilent);
    Tap("toggle.vibration");
    EXPECT_FALSE(haptics.HapticsEnabled()) << "the haptics stop at once";
    Tap("toggle.notification");
    EXPECT_FALSE(Stored().Music);
    EXPECT_FALSE(Stored().Effects);
    EXPECT_FALSE(Stored().Vibration);
    EXPECT_FALSE(Stored().Notification);

    Tap("popup.close");
    Frames(40);
    EXPECT_FALSE(Controller().IsPopupOpen());

    // The second boot stands for the restart. The volumes are read before the popup is opened
    // again, so opening it is not what silences the groups.
    BootToPlay();
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Music), kSilent);
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Effects), kSilent);
    OpenSettings();
    for (const auto name : {"toggle.music", "toggle.sound", "toggle.vibration", "toggle.notification"})
        EXPECT_FALSE(SwitchOn(name)) << name << " is still off after the restart";
    // The switch was just seen to be off, so this one tap turns it on and the group goes from -80
    // back to 0.
    Tap("toggle.music");
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Music), kFull) << "and comes back on";
}

TEST_F(SettingsPopupScenarioTest, RateAndLinkButtonsAskTheStoreAndOpenThePages) {
    BootToPlay();
    OpenSettings();
    // Two taps have to count as two requests: the popup does not swallow the second one, and
    // RequestsStarted ends at 2.
    Tap("button.rate");
    Tap("button.rate");
    Frames(3);
    EXPECT_EQ(Game::PopupSystem::RatingHelper::Instance(engine()).RequestsStarted(), 2)
        << "two requests, two review routines; the store decides what shows";
    EXPECT_TRUE(Journaled(Game::PopupSystem::ReviewManager::kPromptEvent));
    Tap("button.terms");
    Tap("button.privacy");
    const auto& opened = engine().device().OpenedUrls();
    // An ASSERT, because the next lines index both entries. The pages are listed in the order of
    // the taps, terms first and privacy second.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("terms"), std::string::npos);
    EXPECT_NE(opened[1].find("privacy"), std::string::npos);
    EXPECT_TRUE(Controller().IsPopupOpen()) << "the popup stays";
}

TEST_F(SettingsPopupScenarioTest, ThePopupTakesTheTapsAwayFromThePlayScreen) {
    BootToPlay();
    OpenSettings();
    const int32_t before = User().Progress.AirPlaneButtonLevel;
    // Coins are handed out after the popup is up, so that an unchanged level points to the popup
    // holding the tap and not to an empty purse.
    SetCoins(100000);
    // The airplane button lies under the dimmer, outside the card.
    Tap("button.airplane");
    EXPECT_EQ(User().Progress.AirPlaneButtonLevel, before);
}

}  // namespace

namespace {

// The destination purchases that reach the configured counts ask for a rating and make room for
// the leaderboard's button.
class DestinationMilestonesTest : public Testing::BootFixture {
protected:
    // Buys one level a round until the wanted level is reached, and does nothing if it already is.
    // From level 3 to 5 it makes two rounds, each with the coins filled up again. The ASSERT also
    // ends the loop: without it, a tap that buys nothing would repeat for good.
    void BuyDestinationsUpTo(int32_t level) {
        while (User().Progress.DestinationButtonLevel < level) {
            SetCoins(100'000'000);
            WaitForPlayScreen();
            Frames(330);  // the button rests after a purchase
            const int32_t before = User().Progress.DestinationButtonLevel;
            Tap("button.destination");
            ASSERT_EQ(User().Progress.DestinationButtonLevel, before + 1);
        }
    }
    // Counts the journal's lines that contain the prompt event, at most one per line. A file that
    // cannot be opened gives 0, the same as a journal without prompts.
    int Prompts() {
        int count = 0;
        std::ifstream in(temp.path() / "data" / Helpers::Analytics::AnalyticsJournal::kFileName);
        for (std::string line; std::getline(in, line);)
            count += line.find(Game::PopupSystem::ReviewManager::kPromptEvent) != std::string::npos;
        return count;
    }
};

TEST_F(DestinationMilestonesTest, TheConfiguredDestinationAsksForARatingOnceAndTheLeaderboardMovesTheCoins) {
    // The first zone's destinations run out before the rating's count: the next zone is open.
    BootWith([](Helpers::User::UserProgress& progress) { progress.MapSaveDatas[0].CurrentMapZoneID = 1; });
    // The special jet's offer at the fifth destination would stand over the buttons.
    if (auto* offers = engine().FindComponent<Game::UI::RewardedOfferPopup>()) offers->SetHeld(true);
    // The position is read before the first purchase, as the baseline for the shift to the left
    // that is checked below.
    const auto* coins = Element("hud.coins.panel")->GetComponent<Platform::UiRect>();
    const float centred = coins->AnchoredPosition().x;
    // Both counts come from the configuration, and the steps rely on the leaderboard's count being
    // the lower one: no prompt may be journaled yet when it is reached.
    BuyDestinationsUpTo(Game::Config::GameConstants::values.LeaderBoardShowDestinationCount);
    EXPECT_LT(coins->AnchoredPosition().x, centred) << "the coin display makes room for the leaderboard's button";
    EXPECT_EQ(Prompts(), 0);
    BuyDestinationsUpTo(Game::Config::GameConstants::values.RateUsShowPopupDestinationLevel);
    Frames(30);
    EXPECT_EQ(engine().FindComponent<PopupController>()->CurrentType(), PopupType::RateUs)
        << "the configured destination asks for a rating";
    // Reaching the destination only opens the popup; the prompt is journaled once the rate button
    // is tapped. The popup is then closed through its later button, which leaves the destination
    // button free for the next purchase.
    Tap("rateus.rate");
    Frames(3);
    EXPECT_EQ(Prompts(), 1) << "the rate button asks the store";
    Tap("rateus.later");
    Frames(40);
    EXPECT_FALSE(engine().FindComponent<PopupController>()->IsPopupOpen());
    // One purchase beyond the configured level, to see that the popup is tied to reaching that
    // level and does not return with the next one.
    BuyDestinationsUpTo(Game::Config::GameConstants::values.RateUsShowPopupDestinationLevel + 1);
    Frames(30);
    EXPECT_FALSE(engine().FindComponent<PopupController>()->IsPopupOpen()) << "once only";
}

}  // namespace
