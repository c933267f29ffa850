// The settings popup on the play screen, driven by taps as a player would.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/ToggleBase.h"
#include "game/ui/popups/rating/RatingHelper.h"
#include "game/ui/popups/rating/ReviewManager.h"
#include "game/ui/popups/system/PopupController.h"
#include "game/user/SettingsManager.h"
#include "platform/audio/RecordingAudio.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::PopupSystem::PopupController;
using Game::PopupSystem::PopupType;
using Platform::AudioGroup;

constexpr float kFull = 0.0f;
constexpr float kSilent = -80.0f;

class SettingsPopupScenarioTest : public Testing::BootFixture {
protected:
    Platform::RecordingAudio audio;

    void BootToPlay() {
        Boot(std::nullopt, [this](Game::Flow::GameOptions& options) { options.audioOutput = &audio; });
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
    }
    PopupController& Controller() { return *engine().FindComponent<PopupController>(); }
    void OpenSettings() {
        Tap("button.settings");
        Frames(40);
        ASSERT_EQ(Controller().CurrentType(), PopupType::Settings);
    }
    bool SwitchOn(std::string_view name) { return Element(name)->GetComponent<Helpers::UI::ToggleBase>()->State(); }
    const Game::User::SettingsData& Stored() { return Service<Game::User::SettingsManager>().Settings(); }
};

TEST_F(SettingsPopupScenarioTest, EachSwitchOffTakesEffectAtOnceAndStaysOffAfterARestart) {
    BootToPlay();
    OpenSettings();
    for (const auto name : {"toggle.music", "toggle.sound", "toggle.vibration", "toggle.notification"})
        EXPECT_TRUE(SwitchOn(name)) << name << " shows the stored record";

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

    BootToPlay();
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Music), kSilent);
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Effects), kSilent);
    OpenSettings();
    for (const auto name : {"toggle.music", "toggle.sound", "toggle.vibration", "toggle.notification"})
        EXPECT_FALSE(SwitchOn(name)) << name << " is still off after the restart";
    Tap("toggle.music");
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Music), kFull) << "and comes back on";
}

TEST_F(SettingsPopupScenarioTest, RateAndLinkButtonsAskTheStoreAndOpenThePages) {
    BootToPlay();
    OpenSettings();
    Tap("button.rate");
    Tap("button.rate");
    Frames(3);
    EXPECT_EQ(Game::PopupSystem::RatingHelper::Instance(engine()).RequestsStarted(), 2)
        << "two requests, two review routines; the store decides what shows";
    EXPECT_TRUE(Journaled(Game::PopupSystem::ReviewManager::kPromptEvent));
    Tap("button.terms");
    Tap("button.privacy");
    const auto& opened = engine().device().OpenedUrls();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("terms"), std::string::npos);
    EXPECT_NE(opened[1].find("privacy"), std::string::npos);
    EXPECT_TRUE(Controller().IsPopupOpen()) << "the popup stays";
}

TEST_F(SettingsPopupScenarioTest, ThePopupTakesTheTapsAwayFromThePlayScreen) {
    BootToPlay();
    OpenSettings();
    const int32_t before = User().Progress.AirPlaneButtonLevel;
    SetCoins(100000);
    // The airplane button lies under the dimmer, outside the card.
    Tap("button.airplane");
    EXPECT_EQ(User().Progress.AirPlaneButtonLevel, before);
}

}  // namespace
