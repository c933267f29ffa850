// The merge button of the whole game booted headless: which merges lead to the offer of a free
// airplane of the new level, what the offer does when the popup is busy and when a player claims
// it, and the merge panel's first merges.
#include <gtest/gtest.h>

#include <vector>

#include "game/airplanes/AirPlane.h"
#include "game/config/GameConstants.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/offers/IRewardedOfferPopup.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/user/PrefsManager.h"
#include "platform/core/Node.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Map::GameProgress;
using Game::UI::OfferType;

// A popup that always opens and leaves the player's answer to the test.
class OpenOfferPopup : public Platform::Component, public Game::UI::IRewardedOfferPopup {
public:
    void ShowPlane(int32_t level) override { planeLevel = level; }
    void OnShow(bool isActive, OfferType offerType, bool&) override {
        if (isActive) shown.push_back(offerType);
    }
    Helpers::OrvoEvents::OrvoEvent<>& RewardButtonEvent() override { return reward; }
    Helpers::OrvoEvents::OrvoEvent<>& NoThanksButtonEvent() override { return noThanks; }

    Helpers::OrvoEvents::OrvoEvent<> reward, noThanks;
    std::vector<OfferType> shown;
    int32_t planeLevel = -1;
};

class MergeAfterOfferScenarioTest : public Testing::BootFixture {
protected:
    Game::UI::Button_Merge* merge = nullptr;

    void BootToPlay() {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
        User().Progress.CoinAmount = 1'000'000'000;
        User().ChangedCoinAmount();
        merge = engine().FindComponent<Game::UI::Button_Merge>();
        ASSERT_NE(merge, nullptr);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    Game::Map::MapManager& Maps() { return *Game::Map::MapManager::Instance(); }
    void AddAirPlanes(int level, int count) {
        for (int i = 0; i < count; ++i) User().Progress.CurrentMapData()->BuyCustomLevelAirPlane(level);
        Maps().SpawnAirPlane(level, false);
    }
    // A merge bought with a tap, once the button's rest is over.
    void TapMerge() {
        Seconds(2.6);
        const int32_t before = User().Progress.MergeButtonLevel;
        Tap("button.merge");
        ASSERT_EQ(User().Progress.MergeButtonLevel, before + 1);
    }
    size_t AirPlaneObjects() { return Maps().GetAirPlaneParent()->ChildCount(); }
    int32_t SavedAirPlanes() {
        const auto saved = Helpers::UserData::PrefsManager(engine().storage()).Load();
        return saved ? GameProgress::GetMapAirPlaneAmount(*saved, saved->CurrentMapID) : -1;
    }
};

TEST_F(MergeAfterOfferScenarioTest, OnlyALaterMergeToANewTopLevelOffersAndABusyPopupLosesTheOffer) {
    BootToPlay();
    auto* popup = Game::UI::RewardedOfferPopup::Instance();
    ASSERT_NE(popup, nullptr) << "the play scene's offer popup";
    ASSERT_EQ(Game::Config::GameConstants::values.MergeCameraMaxChangedAmount, 3)
        << "the shipped first three are shown";
    int panels = 0;
    merge->MergePanelAnimation = [&panels](bool isActive) { panels += isActive ? 1 : 0; };
    bool closing = false;

    const struct {
        const char* what;
        int add;  // airplanes of level 0 bought first
        int32_t offerLevel;
        bool offered;
        int panelsAfter;
    } merges[] = {
        {"the first merge of the game never offers", 2, 1, false, 1},
        {"a second airplane of level 1 is no new top level", 3, 1, false, 2},
        {"nor a third; the last shown merge plays no panel", 3, 1, false, 2},
        {"the first airplane of level 2 is", 0, 2, true, 2},
    };
    for (const auto& m : merges) {
        SCOPED_TRACE(m.what);
        AddAirPlanes(0, m.add);
        TapMerge();
        EXPECT_EQ(merge->MergeAfterOfferLevel(), m.offerLevel);
        EXPECT_EQ(panels, m.panelsAfter);
        Seconds(2.9);
        EXPECT_FALSE(popup->IsOpen()) << "not before 3 s";
        Seconds(0.2);
        EXPECT_EQ(popup->IsOpen(), m.offered);
    }
    EXPECT_EQ(popup->ShownOffer(), OfferType::UnlockNewPlaneOffer);
    EXPECT_EQ(TextOf("popup.title"), "UNLOCK NEW PLANE");
    EXPECT_EQ(TextOf("popup.plane.level"), "LEVEL 3") << "the plane of level 2, counted from 1";
    popup->OnShow(false, OfferType::UnlockNewPlaneOffer, closing);

    // Another offer holds the popup when the next new top level comes: the offer is dropped, not
    // queued, and gives nothing.
    AddAirPlanes(2, 2);
    TapMerge();
    EXPECT_EQ(merge->MergeAfterOfferLevel(), 3);
    popup->OnShow(true, OfferType::X2IncomeOffer, closing);
    ASSERT_FALSE(closing);
    Seconds(3.1);
    EXPECT_EQ(popup->ShownOffer(), OfferType::X2IncomeOffer);
    popup->OnShow(false, OfferType::X2IncomeOffer, closing);
    Seconds(20.0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 1);
    EXPECT_EQ(AirPlaneObjects(), 1u);
    EXPECT_EQ(SavedAirPlanes(), 1);
}

TEST_F(MergeAfterOfferScenarioTest, AClaimedOfferMakesOneAirplaneOfTheNewLevelAndSavesIt) {
    BootToPlay();
    auto& popup = engine().CreateNode("OpenOfferPopup").AddComponent<OpenOfferPopup>();
    merge->SetOfferPopup(&popup);
    User().Progress.MergeButtonLevel = 1;  // not the first merge of the game
    AddAirPlanes(0, 2);
    TapMerge();
    Seconds(3.1);
    ASSERT_EQ(popup.shown, std::vector<OfferType>{OfferType::UnlockNewPlaneOffer});
    EXPECT_EQ(popup.planeLevel, 1);

    popup.reward.SafeInvoke();
    Frames(1);
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 2);
    EXPECT_EQ(SavedAirPlanes(), 2) << "written at once";
    std::vector<Game::AirPlanes::AirPlane*> planes;
    Maps().GetAirPlaneParent()->GetComponentsInChildren(planes, true);
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[0]->Level + planes[1]->Level, 2) << "two of level 1";
    EXPECT_LT(merge->ButtonClickTimer(), 0.1f) << "the button rests again";

    popup.reward.SafeInvoke();
    EXPECT_EQ(GameProgress::GetMapAirPlaneAmount(User().Progress, 0), 2) << "one airplane per offer";
    // This popup leaves the other answer subscribed: it is the no-thanks of the same offer.
    popup.noThanks.SafeInvoke();
    EXPECT_TRUE(User().Progress.IsMergeAfterNoThanks);
}

}  // namespace
