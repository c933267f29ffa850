// The whole game booted headless: zones bought by tapping their locks on the map and the play
// screen's zone offer, as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/camera/CameraManager.h"
#include "game/config/IncrementalPrice.h"
#include "game/map/GameProgress.h"
#include "game/map/Map.h"
#include "game/map/MapManager.h"
#include "game/map/ZoneLockButton.h"
#include "game/user/MoneyText.h"
#include "platform/camera/Camera.h"
#include "platform/render/Shape.h"
#include "platform/ui/CanvasGroup.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Map::GameProgress;
using Game::Map::MapManager;
using Game::Map::ZoneLockButton;
using Helpers::User::UserProgress;

// Map 0's zones open at 6 and 17 destinations; their prices are the configuration's.
constexpr int32_t kZone1Count = 6;
constexpr int32_t kZone2Count = 17;

// Asks the running game, so it can only be called after a boot.
int32_t PriceOf(int32_t mapID, int32_t zoneID) {
    return GameProgress::Instance()->ZonePricedata.GetPriceZone(mapID, zoneID);
}

class ZoneUnlockScenarioTest : public Testing::BootFixture {
protected:
    // The button's level and the number of purchases are set together so that the record agrees
    // with itself. The last argument is the highest open zone, not a number of zones.
    static void AtDestinationLevel(UserProgress& progress, int32_t level, int32_t zone = 0) {
        progress.DestinationButtonLevel = level;
        progress.MapSaveDatas[0].PurchasedDestinationCount = level;
        progress.MapSaveDatas[0].CurrentMapZoneID = zone;
    }
    // Counts 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame: 5.1
    // seconds are 306 frames even if the product comes out slightly below that.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Platform::Node& Zone(int32_t mapID, size_t zoneID) {
        return MapManager::Instance()->FindMap(mapID)->MapZoneLockLayerParent()->Child(zoneID);
    }
    // Child 0 of a zone is its anchor and child 1 its lock. The reference belongs to the current
    // boot and has to be fetched again after another one.
    ZoneLockButton& Lock(int32_t mapID, size_t zoneID) {
        return *Zone(mapID, zoneID).Child(1).GetComponent<ZoneLockButton>();
    }
    bool PriceShown(ZoneLockButton& lock) { return lock._pricePanel->ActiveInHierarchy(); }
    // All three switches must be on: the canvas group has to be interactable and block raycasts,
    // and the button itself has to be enabled.
    bool TakesTaps(ZoneLockButton& lock) {
        return lock._canvasGroup->Interactable() && lock._canvasGroup->BlocksRaycasts() && lock._clickButton->Enabled();
    }
    bool HintShown(ZoneLockButton& lock) { return lock._unlockNewMapText->ActiveSelf(); }
    // Despite the name, the value is the highest open zone: 0 when only the first is open, 1 after
    // zone 1 is bought, and -1 for a map the player does not own.
    int32_t OpenZones() { return GameProgress::GetMapZoneCount(User().Progress, 0); }

    // Taps the map where the lock stands, as the scenario runner's "zonelock.M.Z" does: the screen
    // point of the lock's world position through the main camera. The player pans there first.
    void TapLock(int32_t mapID, size_t zoneID) {
        auto* cameras = Game::Camera::CameraManager::Instance();
        ASSERT_NE(cameras, nullptr);
        // Moves what the camera follows to the lock; the 1.5 seconds after it let the view get
        // there before the screen point is worked out.
        cameras->Target()->SetPosition(Lock(mapID, zoneID).GetNode().Position());
        Seconds(1.5);
        const Platform::Camera* camera = Platform::Camera::FindMain(engine());
        ASSERT_NE(camera, nullptr);
        const glm::vec3 screen = camera->WorldToScreenPoint(Lock(mapID, zoneID).GetNode().Position());
        const glm::vec2 size = engine().input().ScreenSize();
        // Several tests expect a tap to do nothing. A tap that missed the screen would satisfy
        // them for the wrong reason, so the point is checked first.
        ASSERT_TRUE(screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y) << "the lock is off screen";
        // A tap is spread over frames: each element is queued as the touches of one frame, and the
        // frames run below play them.
        for (auto& touches : Platform::EventSystem::TapTouches({screen.x, screen.y}))
            backend->QueueFrameTouches(touches);
        Frames(2);
    }
};

TEST_F(ZoneUnlockScenarioTest, TheLockOpensAtItsDestinationCountTakesTapsWithTheCoinsAndBuysTheZone) {
    BootWith([](UserProgress& progress) { AtDestinationLevel(progress, kZone1Count - 1); });
    ZoneLockButton& lock = Lock(0, 1);
    const int32_t kZone1Price = PriceOf(0, 1);
    ASSERT_GT(kZone1Price, 1000);
    // Far more than the zone costs, so the missing destination is the only thing that keeps the
    // lock closed.
    SetCoins(1'000'000);
    EXPECT_FALSE(PriceShown(lock)) << "one destination short of the count";
    EXPECT_FALSE(TakesTaps(lock));
    TapLock(0, 1);
    EXPECT_EQ(OpenZones(), 0);
    EXPECT_FALSE(HintShown(lock));

    // The sixth destination, bought with the button.
    Seconds(5.1);
    Tap("button.destination");
    ASSERT_EQ(User().Progress.DestinationButtonLevel, kZone1Count);
    EXPECT_TRUE(PriceShown(lock));
    EXPECT_EQ(lock._priceText->text, Game::MoneyText::Of(kZone1Price));
    EXPECT_TRUE(TakesTaps(lock));
    EXPECT_EQ(lock._priceBg->color, lock._unlockPriceBg);
    EXPECT_TRUE(HintShown(lock)) << "the count was reached while playing";

    // A purchase elsewhere brings the balance below the price: the lock closes to taps at once.
    const int64_t airPlanePrice = Game::Config::IncrementalPrice::AirPlane(User().Progress.AirPlaneButtonLevel);
    ASSERT_GT(airPlanePrice, 20);
    // Enough for the zone now but not after the airplane: with a zone at 1200 and an airplane at
    // 30, the balance goes from 1215 to 1185. The check that the airplane costs more than 20 keeps
    // that gap from becoming too small.
    SetCoins(kZone1Price + airPlanePrice / 2);
    EXPECT_TRUE(TakesTaps(lock));
    Tap("button.airplane");
    ASSERT_LT(User().Progress.CoinAmount, kZone1Price) << "the airplane was bought";
    EXPECT_TRUE(PriceShown(lock));
    EXPECT_FALSE(TakesTaps(lock));
    // The price stays visible, since the count is still reached; only the background and the taps
    // show that the coins are missing.
    EXPECT_EQ(lock._priceBg->color, lock._lockPriceBg);
    TapLock(0, 1);
    EXPECT_EQ(OpenZones(), 0) << "the tap fell through to the map";

    SetCoins(kZone1Price + 5000);
    TapLock(0, 1);
    EXPECT_EQ(OpenZones(), 1);
    // The zone's price was added exactly, so 5000 should remain; the extra 50 leaves room for what
    // a landing airplane may earn meanwhile.
    EXPECT_LE(User().Progress.CoinAmount, 5000 + 50) << "the price was paid (a flight aside)";
    EXPECT_EQ(MapManager::Instance()->DestinationCap(), kZone2Count) << "the destinations go on to zone 2's count";
    EXPECT_FALSE(HintShown(lock));
    EXPECT_TRUE(Journaled("UnlockZone_Map0_Zone1"));
    // Reads the stored record and not the one in memory, so it shows that the purchase was saved
    // without waiting for the animation.
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->MapSaveDatas[0].CurrentMapZoneID, 1);

    // Two seconds later the lock and its price go and the zone's overlay fades away.
    auto* overlay = Zone(0, 1).GetComponent<Platform::FilledPolygon>();
    // Together with the 0.2 seconds below it brackets the two-second delay: everything is still
    // there just before it and gone just after.
    Seconds(1.9);
    EXPECT_TRUE(lock._clickButton->GetNode().ActiveInHierarchy());
    EXPECT_GT(overlay->color.a, 0.0f);
    Seconds(0.2);
    EXPECT_FALSE(lock._clickButton->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(PriceShown(lock));
    EXPECT_TRUE(lock._unlockAnim->ActiveSelf()) << "the unlock effect plays";
    Seconds(1.0);
    EXPECT_EQ(overlay->color.a, 0.0f);
    EXPECT_FALSE(lock._unlockAnim->ActiveSelf());

    // A restarted game keeps the zone open and its lock hidden.
    Boot();
    // The scene has been built anew, so the lock is fetched again below; the reference taken at
    // the start belongs to the earlier boot.
    ASSERT_TRUE(RunUntilPlayScene());
    EXPECT_EQ(OpenZones(), 1);
    EXPECT_FALSE(Lock(0, 1).GetNode().ActiveSelf());
    EXPECT_EQ(MapManager::Instance()->DestinationCap(), kZone2Count);
}

TEST_F(ZoneUnlockScenarioTest, TheUnlockHintShowsTheZoneFiveSecondsLaterAndGoesWithoutTheCoins) {
    struct Case {
        bool affordable;
        bool hintStaysShown;
    };
    // Both cases run the same timeline from a fresh boot and differ only in the balance after the
    // destination has been bought.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.affordable ? "with the coins" : "without the coins");
        BootWith([](UserProgress& progress) { AtDestinationLevel(progress, kZone1Count - 1); });
        ZoneLockButton& lock = Lock(0, 1);
        auto* camera = Game::Camera::CameraManager::Instance();
        ASSERT_NE(camera, nullptr);
        SetCoins(1'000'000);
        Seconds(5.1);
        Tap("button.destination");
        ASSERT_EQ(User().Progress.DestinationButtonLevel, kZone1Count);
        // Set after the purchase, because the destination itself has to be paid for. The hint is
        // shown in both cases at first; the balance decides only later whether it stays.
        SetCoins(c.affordable ? 1'000'000 : 0);
        ASSERT_TRUE(HintShown(lock));

        // The checks bracket both times: the view has not left for the zone at 5.0 seconds but has
        // at 5.15, and the hint is still shown at 8.05 and settled at 8.15. The view thus stays
        // about three seconds.
        Seconds(5.0);
        EXPECT_FALSE(camera->IsNewCam()) << "the view has left the new destination";
        Seconds(0.15);
        EXPECT_TRUE(camera->IsNewCam()) << "the view goes to the zone";
        EXPECT_EQ(camera->CameraType(), Game::Camera::CameraTypes::NewDestionationCam);
        Seconds(2.9);
        EXPECT_TRUE(HintShown(lock));
        Seconds(0.1);
        EXPECT_EQ(HintShown(lock), c.hintStaysShown);
        EXPECT_FALSE(camera->IsNewCam()) << "the player's camera is back";
        // Only with the coins is the player's camera expected over the zone's anchor; without them
        // the place where it returns is left open.
        if (c.affordable) {
            const glm::vec3 anchor = Zone(0, 1).Child(0).Position();
            EXPECT_NEAR(camera->Target()->Position().x, anchor.x, 1e-3f) << "it opens over the zone";
            EXPECT_NEAR(camera->Target()->Position().y, anchor.y, 1e-3f);
        }
    }
}

TEST_F(ZoneUnlockScenarioTest, ZonesOpenOnlyInOrderAndOnlyOnTheCurrentMap) {
    // Seventeen destinations satisfy the counts of zones 1 and 2 alike while only zone 0 is open,
    // so nothing but the order stands in the way of zone 2.
    BootWith([](UserProgress& progress) { AtDestinationLevel(progress, kZone2Count); });
    SetCoins(1'000'000);
    ZoneLockButton& zone2 = Lock(0, 2);
    EXPECT_TRUE(TakesTaps(zone2)) << "its count is reached, so it shows and takes taps";
    // Emptied so that the line looked for below can only come from this tap.
    logLines.clear();
    TapLock(0, 2);
    EXPECT_EQ(OpenZones(), 0) << "zone 1 is still locked";
    // Dividing by 1000 forgives up to 999 coins of flight income, while a balance even one coin
    // below the million would give 999 and fail.
    EXPECT_EQ(User().Progress.CoinAmount / 1000, 1'000) << "nothing was paid";
    EXPECT_TRUE(Logged("Locked Zone_0"));

    // Map 1 is not the player's yet: its locks take no taps and refuse.
    EXPECT_FALSE(TakesTaps(Lock(1, 1)));
    // The handler is called directly because the lock takes no taps; it has to refuse by itself
    // and not rely on the disabled button.
    Lock(1, 1).ClickEvent();
    EXPECT_TRUE(Logged("Lock Map"));
    EXPECT_EQ(GameProgress::GetMapZoneCount(User().Progress, 1), -1);
}

TEST_F(ZoneUnlockScenarioTest, TheZoneOfferOnThePlayScreenServesTheFirstTwoZonesOnly) {
    // The open zone is the highest one open before the purchase, and the last field is the zone
    // the offer should name; it is not read where no offer is expected.
    struct Case {
        const char* what;
        int32_t level;
        int32_t openZones;
        bool shown;
        int32_t zone;
    };
    for (const Case c :
         {Case{"below zone 1's count", kZone1Count - 1, 0, false, 0}, Case{"zone 1", kZone1Count, 0, true, 1},
          Case{"zone 2", kZone2Count, 1, true, 2}, Case{"beyond zone 2", 30, 2, false, 0}}) {
        SCOPED_TRACE(c.what);
        BootWith([&](UserProgress& progress) { AtDestinationLevel(progress, c.level, c.openZones); });
        // A map of more zones would cap the destinations at the next one; the offer still stays away.
        if (c.openZones == 2) MapManager::Instance()->SetDestinationCap(c.level);
        // Ten coins do not pay for a zone, yet the offer must appear: it depends on the count and
        // the open zones, not on the balance.
        SetCoins(10);
        Frames(2);
        ASSERT_EQ(Element("button.unlockzone") != nullptr, c.shown);
        if (!c.shown) continue;
        const int32_t price = PriceOf(0, c.zone);
        EXPECT_EQ(TextOf("button.unlockzone/PriceBg/Price"), Game::MoneyText::Of(price));
        Tap("button.unlockzone");
        EXPECT_EQ(OpenZones(), c.openZones) << "not affordable: the tap does nothing";

        // The small surplus makes sure of the price; the same button that did nothing a moment ago
        // now buys the zone.
        SetCoins(price + 100);
        Tap("button.unlockzone");
        EXPECT_EQ(OpenZones(), c.openZones + 1);
        EXPECT_TRUE(Journaled("UnlockZone_Map0_Zone" + std::to_string(c.openZones + 1)));
        // The offer is looked for one frame after the purchase, so it has that long to disappear.
        Frames(1);
        EXPECT_EQ(Element("button.unlockzone"), nullptr) << "the offer goes with the purchase";
    }
}

}  // namespace
