/*
 * Exercises the on-screen advertisement simulation together with the facade that drives it. The
 * simulation is a component on its own node, and the facade is initialized with a reference to it
 * plus a lifetime handle. Tests show an advertisement, step frames so that its box is laid out,
 * and then tap screen points or named elements. Facade results and clicks on a game button land in
 * one journal, so its order tells who received a tap. Some tests call the component directly to
 * get past the facade's own checks.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "framework/ads/EditorAds.h"
#include "framework/ui/ButtonBase.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace {

using Helpers::Ads::AdManager;
using Helpers::Ads::AdResult;
using Helpers::Ads::EditorAds;
using Helpers::Ads::RewardedRequest;
using Platform::Node;
using Platform::Rect;
using Calls = std::vector<std::string>;

class EditorAdsTest : public Testing::UiFixture {
protected:
    Node& adsNode = engine.CreateNode("EditorAds");
    EditorAds& editorAds = adsNode.AddComponent<EditorAds>();
    // The provider belongs to its node and not to the facade, so it can disappear first; the
    // lifetime handle passed in the constructor is how the facade finds out.
    AdManager ads{engine, nullptr};
    // A game button where the simulation's "Complete" button will be.
    Node& gameButtonNode = Box(canvasNode, "Button_AirPlane", {270.0f, 100.0f}, {540.0f, 100.0f});
    Helpers::UI::ButtonBase& gameButton = gameButtonNode.AddComponent<Helpers::UI::ButtonBase>();

    EditorAdsTest() {
        ads.Initialize("player-1", {90.0f, false, std::string("1f6c3a9d2")},
                       Helpers::Analytics::ServiceEnvironment::Local, editorAds, editorAds.Lifetime());
        gameButton.OnClickEvent += [this] { journal.push_back("game button"); };
        ads.OnRewardedStarted += [this](RewardedRequest) { journal.push_back("rewarded started"); };
        ads.OnRewardedResult += [this](AdResult result, RewardedRequest) {
            journal.push_back("rewarded " + Helpers::Ads::AdResultName(result));
        };
        ads.OnInterstitialResult += [this](AdResult result, Helpers::Ads::InterstitialRequest) {
            journal.push_back("interstitial " + Helpers::Ads::AdResultName(result));
        };
    }

    // Taps what is drawn at the centre of a UI element, as a finger would; false when it is not drawn.
    bool TapElement(const char* name) {
        Node* element = events.FindElement(name);
        if (!element) return false;
        TapAt(*Platform::EventSystem::ScreenCentre(*element));
        return true;
    }
    void TapAt(glm::vec2 point) {
        for (auto& frame : Platform::EventSystem::TapTouches(point)) backend.QueueFrameTouches(std::move(frame));
        // The queued touches are consumed as frames run, so press and release have both been
        // handled when this returns.
        Frames(2);
    }
    // The "(none)" answer tells a missing box apart from a label whose text is empty.
    std::string Label() {
        Node* label = events.FindElement("EditorAds/AdCanvas/Box/Label");
        return label ? label->GetComponent<Platform::Text>()->String() : "(none)";
    }
    // The element must exist and be laid out, so a frame has to run between showing an
    // advertisement and asking for its rectangles.
    Rect ScreenRect(const char* name) { return *Platform::UiLayout::ScreenRectOf(*events.FindElement(name)); }
};

TEST_F(EditorAdsTest, TheSimulatedSdkIsReadyAFifthOfASecondLater) {
    // The two waits bracket the 0.2 second delay: 0.15 seconds is too early, and 0.25 in total is
    // enough.
    Seconds(0.15);
    EXPECT_FALSE(ads.SdkInitialized());
    Seconds(0.1);
    EXPECT_TRUE(ads.SdkInitialized());
}

TEST_F(EditorAdsTest, ARewardedAdvertisementCoversTheGameUntilThePlayerCompletesIt) {
    ASSERT_TRUE(ads.IsRewardedReady());
    ads.ShowRewardedAd({"offer_popup", "X2SpeedOffer"});
    Frames(1);
    EXPECT_EQ(Label(), "Rewarded");
    EXPECT_FALSE(ads.IsRewardedReady());
    ASSERT_TRUE(events.FindElement("Skip"));

    // The box takes the taps meant for the game beneath it.
    TapAt({540.0f, 150.0f});
    EXPECT_EQ(Take(), (Calls{"rewarded started", "rewarded Completed"}));
    EXPECT_EQ(Label(), "(none)");
    EXPECT_TRUE(ads.IsRewardedReady());
    TapAt({540.0f, 150.0f});
    EXPECT_EQ(Take(), (Calls{"game button"}));
}

TEST_F(EditorAdsTest, SkipEndsARewardedAdvertisementAndInterstitialsHaveNoSkip) {
    ads.ShowRewardedAd({"incremental_reward", "income"});
    Frames(1);
    ASSERT_TRUE(TapElement("Skip"));
    EXPECT_EQ(Take(), (Calls{"rewarded started", "rewarded Skipped"}));

    // Calling the component directly avoids the facade's interval check, which could refuse an
    // interstitial this early.
    editorAds.ShowInterstitialAd("level_view");
    Frames(1);
    EXPECT_EQ(Label(), "Interstitial");
    EXPECT_FALSE(TapElement("Skip"));
    ASSERT_TRUE(TapElement("Complete"));
    // Straight from the provider the facade had no request; the result still comes.
    EXPECT_EQ(Take(), (Calls{"interstitial Completed"}));
    EXPECT_FALSE(editorAds.IsShowingInterstitial());
}

TEST_F(EditorAdsTest, TheBoxIsLaidOutInScreenPixels) {
    struct Case {
        glm::vec2 screen;
        Rect label, complete, skip;
    };
    // The label's top edge is at three quarters of the screen height and it is 100 pixels tall:
    // for 1280 that gives 960, so 860 to 960. The buttons span the middle half of the width, 180
    // to 540 for 720, and keep the same distance from the bottom on each screen.
    const Case cases[] = {
        {{1080, 1920}, {{0, 1340}, {1080, 1440}}, {{270, 100}, {810, 200}}, {{270, 250}, {810, 350}}},
        {{720, 1280}, {{0, 860}, {720, 960}}, {{180, 100}, {540, 200}}, {{180, 250}, {540, 350}}},
        {{1920, 1080}, {{0, 710}, {1920, 810}}, {{480, 100}, {1440, 200}}, {{480, 250}, {1440, 350}}},
    };
    ads.ShowRewardedAd({"offer_popup", "X2SpeedOffer"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        engine.input().SetScreen(c.screen, 440.0f);
        Frames(1);
        // Layout goes through the canvas scale in floating point, so edges are compared within a
        // hundredth of a pixel.
        const auto near = [](const Rect& a, const Rect& b) {
            return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(0.01f))) &&
                   glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(0.01f)));
        };
        EXPECT_TRUE(near(ScreenRect("Label"), c.label));
        EXPECT_TRUE(near(ScreenRect("Complete"), c.complete));
        EXPECT_TRUE(near(ScreenRect("Skip"), c.skip));
        // Font sizes are pixels of the screen; the canvas draws them scaled by its factor.
        const float scale = canvas.ScaleFactor();
        const auto* label = events.FindElement("Label")->GetComponent<Platform::Text>();
        const auto* caption = events.FindElement("Complete/Text")->GetComponent<Platform::Text>();
        // Multiplying by the canvas factor gives the drawn size. On the 1280 high screen the label
        // is 82 * 1280 / 1920, about 54.7 pixels, and on the 1080 high one about 46.1.
        EXPECT_NEAR(label->FontSize() * scale, 82.0f * c.screen.y / 1920.0f, 1e-3f);
        EXPECT_NEAR(caption->FontSize() * scale, 64.0f * c.screen.y / 1920.0f, 1e-3f);
        EXPECT_EQ(caption->String(), "Complete");
    }
}

TEST_F(EditorAdsTest, WhileShownItKeepsTheUiFocus) {
    Node& field = Box(canvasNode, "NameField", {0.0f, 1600.0f}, {400.0f, 100.0f});
    events.SetSelected(&field);
    ads.ShowRewardedAd({"leaderBoard_changed_name", "leaderBoard_changed_name"});
    Frames(1);
    Node* box = events.FindElement("EditorAds/AdCanvas/Box");
    EXPECT_EQ(events.Selected(), box);
    // Selecting the field again stands for the game taking focus back; the box has to reclaim it
    // on the next frame, not just once on opening.
    events.SetSelected(&field);
    Frames(1);
    EXPECT_EQ(events.Selected(), box);
}

TEST_F(EditorAdsTest, OneAdvertisementAtATime) {
    ads.ShowRewardedAd({"success_view", "claim_x3"});
    std::vector<AdResult> closed;
    // Listens on the provider itself, so the list leaves out a refusal the facade makes on its
    // own: two requests are made below, but one close is recorded.
    editorAds.OnInterstitialClosed += [&](AdResult result) { closed.push_back(result); };
    // Not ready while one is shown, so the facade refuses; asked directly it fails at once.
    ads.ShowInterstitialAd(Helpers::Ads::InterstitialRequest{"level_view"});
    editorAds.ShowInterstitialAd("level_view");
    EXPECT_EQ(closed, (std::vector<AdResult>{AdResult::DisplayFailed}));
    Frames(1);
    EXPECT_EQ(Label(), "Rewarded");
    ASSERT_TRUE(TapElement("Complete"));
    // Both failed interstitials reach the facade's listeners while the rewarded one stays open and
    // can still be completed.
    EXPECT_EQ(Take(), (Calls{"rewarded started", "interstitial TimerFail", "interstitial DisplayFailed",
                             "rewarded Completed"}));
}

TEST_F(EditorAdsTest, TheBannerBoxStandsAtTheBottomUntilHidden) {
    editorAds.SetBannerShown(true);
    Frames(1);
    const Rect banner = ScreenRect("Banner");
    EXPECT_EQ(banner.min, glm::vec2(0.0f));
    // This gives 50 * 440 / 160 = 137.5 pixels, so the tap at y 150 falls just above the banner
    // and still inside the game button.
    EXPECT_NEAR(banner.max.y, 50.0f * 440.0f / 160.0f, 1e-3f);
    EXPECT_EQ(Label(), "(none)");
    TapAt({540.0f, 150.0f});  // the game's button above the banner still answers
    EXPECT_EQ(Take(), (Calls{"game button"}));
    ads.HideBanner();
    Frames(1);
    EXPECT_FALSE(events.FindElement("Banner"));
}

TEST_F(EditorAdsTest, AFacadeWhoseProviderIsGoneShowsNothing) {
    adsNode.Destroy();
    Frames(1);
    EXPECT_FALSE(ads.HasProvider());
    EXPECT_FALSE(ads.IsRewardedReady());
    ads.ShowRewardedAd({"offer_popup", "X2SpeedOffer"});
    // Without a provider the request is dropped quietly: neither a start nor a failed result is
    // raised.
    EXPECT_TRUE(Take().empty());
}

}  // namespace
