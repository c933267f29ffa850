// The whole game booted headless: the second map bought with the play screen's new map offer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/camera/CameraManager.h"
#include "game/config/IncrementalPrice.h"
#include "game/map/GameProgress.h"
#include "game/ui/incremental/Button_Destination.h"
#include "game/ui/newmap/NewMapButton.h"
#include "game/user/MoneyText.h"
#include "platform/ui/CanvasGroup.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::Map::GameProgress;
using Game::UI::NewMapButton;
using Helpers::User::UserProgress;

// Map0 builds the record edit that BootWith applies. MapPrice and Map0Destinations read the live
// GameProgress, so the tests call MapPrice after the boot.
class NewMapScenarioTest : public Testing::BootFixture {
protected:
    // Map 0 with all its destinations bought but `missing`, and `airPlanes` airplanes bought
    // besides the first.
    static std::function<void(UserProgress&)> Map0(int32_t missing, int32_t airPlanes) {
        // The destination count is worked out when BootWith runs the lambda, not when Map0 is
        // called to make its argument.
        return [=](UserProgress& progress) {
            const int32_t destinations = Map0Destinations() - missing;
            // The button's level and the map's own count get the same number, so the record does
            // not contradict itself.
            progress.DestinationButtonLevel = destinations;
            progress.MapSaveDatas[0].PurchasedDestinationCount = destinations;
            progress.AirPlaneButtonLevel = airPlanes;
        };
    }
    static int32_t MapPrice() { return GameProgress::Instance()->ZonePricedata.GetMapPrice(1); }
    static int32_t Map0Destinations() { return GameProgress::Instance()->ZonePricedata.GetMaxDestinationCount(0); }
    // Shown means opaque, interactable and blocking raycasts together. A false result says that at
    // least one of the three is off, not which.
    bool Visible(const NewMapButton& button) {
        return button._canvasGroup->Alpha() == 1.0f && button._canvasGroup->Interactable() &&
               button._canvasGroup->BlocksRaycasts();
    }
};

TEST_F(NewMapScenarioTest, ACompleteFirstMapAndASecondBoughtAirplaneBuyTheNewMapWhichStartsOverAtTheFirstPrices) {
    BootWith(Map0(0, 1));
    NewMapButton* button = NewMapButton::Instance();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf("button.newmap/PriceBg/Price"), Game::MoneyText::Of(MapPrice()));
    // The price is widened to 64 bits before the addition. The million on top is what should
    // remain after the purchase, and the balance check further down relies on it.
    SetCoins(int64_t{MapPrice()} + 1'000'000);
    EXPECT_FALSE(Visible(*button)) << "one airplane bought: hidden, whatever the balance";
    // The balance would cover the price and the destinations are complete, so what stops this tap
    // is the missing second airplane.
    Tap("button.newmap");
    EXPECT_EQ(User().Progress.CurrentMapID, 0);

    User().Progress.AirPlaneButtonLevel = 2;
    SetCoins(int64_t{MapPrice()} + 1'000'000);
    EXPECT_TRUE(Visible(*button));
    EXPECT_FALSE(button->_lockIcon->ActiveSelf()) << "every destination of map 0 is bought";
    // Read before the tap, because the label is compared with itself after the purchase: the count
    // has to go up by exactly two.
    const std::string destinationsBefore = TextOf("hud.destinations");

    Tap("button.newmap");
    ASSERT_EQ(User().Progress.CurrentMapID, 1);
    EXPECT_LE(User().Progress.CoinAmount, 1'000'000 + 100) << "the map's price was paid (a flight aside)";
    EXPECT_TRUE(Journaled("UnlockCanada"));
    EXPECT_EQ(Element("button.newmap"), nullptr);
    EXPECT_NE(Element("button.nextmap"), nullptr);
    EXPECT_EQ(TextOf("button.nextmap/Label"), "Coming soon");
    EXPECT_EQ(std::stoi(TextOf("hud.destinations")), std::stoi(destinationsBefore) + 2) << "the new map's first two";
    Frames(1);
    // Airplanes are priced at index 0 and destinations at index 1, so the prices start over
    // instead of going on from two bought airplanes and a complete first map.
    EXPECT_EQ(TextOf("button.airplane/PriceBg/Price"),
              Game::MoneyText::Of(Game::Config::IncrementalPrice::AirPlane(0)));
    EXPECT_EQ(TextOf("button.destination/PriceBg/Price"),
              Game::MoneyText::Of(Game::Config::IncrementalPrice::Destination(1)));
    ASSERT_NE(Game::UI::Button_Destination::Instance(), nullptr);
    EXPECT_EQ(Game::UI::Button_Destination::Instance()->MaxDestinationCount(),
              GameProgress::Instance()->ZonePricedata.GetMaxDestinationCount(1))
        << "the destination button sells up to the new map's last destination, not the first map's";
    // The test makes no save of its own, so the purchase itself must have written the record.
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CurrentMapID, 1);
    ASSERT_EQ(saved->MapSaveDatas.size(), 2u);
    EXPECT_EQ(saved->MapSaveDatas[1].MapID, 1);

    // A restarted game shows what stands for the map after it in the offer's place.
    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(2);
    EXPECT_EQ(User().Progress.CurrentMapID, 1);
    EXPECT_EQ(Element("button.newmap"), nullptr);
    EXPECT_NE(Element("button.nextmap"), nullptr);
}

TEST_F(NewMapScenarioTest, ARestartAfterTheNewMapIsBoughtOpensOverTheNewMap) {
    BootWith(Map0(0, 2));
    SetCoins(int64_t{MapPrice()} + 1'000'000);
    auto* camera = Game::Camera::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    // A copy of the position, kept because the camera is about to move to the other map.
    const glm::vec3 firstMap = camera->Target()->Position();
    Tap("button.newmap");
    ASSERT_EQ(User().Progress.CurrentMapID, 1);
    // The camera shows the new map, then hands it to the player there.
    Frames(static_cast<int>((Game::Camera::CameraManager::kNewDestinationSeconds + 2.0f) * 60.0f));
    const glm::vec3 newMap = Game::Camera::CameraManager::Instance()->Target()->Position();
    // Without this distance the last check would prove nothing: a restart over the first map would
    // pass too if the maps lay close together.
    ASSERT_GT(glm::distance(newMap, firstMap), 20.0f) << "the maps lie apart";

    Boot();
    ASSERT_TRUE(RunUntilPlayScene());
    Frames(2);
    // The manager is asked for again after the restart; the pointer taken before the purchase
    // belongs to the earlier boot.
    const glm::vec3 reopened = Game::Camera::CameraManager::Instance()->Target()->Position();
    EXPECT_LT(glm::distance(reopened, newMap), 0.01f) << "the restart opens where the player was";
}

TEST_F(NewMapScenarioTest, TheOfferRefusesAnIncompleteFirstMapAndAnyMapBeyondTheSecond) {
    BootWith(Map0(1, 2));
    NewMapButton& button = *NewMapButton::Instance();
    SetCoins(int64_t{MapPrice()} + 1'000'000);
    // Two bought airplanes are enough to show the offer. The missing destination keeps it locked,
    // so it is visible and still refuses the tap.
    EXPECT_TRUE(Visible(button));
    Tap("button.newmap");
    EXPECT_EQ(User().Progress.CurrentMapID, 0) << "one destination short";
    EXPECT_TRUE(button._lockIcon->ActiveSelf());

    // Set up for map 2 with every condition it asks for met, it still sells nothing.
    button.MapID = 2;
    // Initialize has to follow the change of MapID, since the requirement and the price read below
    // must be those of map 2.
    button.Initialize();
    User().Progress.DestinationButtonLevel = button.RequiredMaxDestinationCount();
    // This is the button's own MapPrice; the fixture's MapPrice() asks for map 1.
    SetCoins(int64_t{button.MapPrice} + 1'000'000'000);
    Tap("button.newmap");
    EXPECT_EQ(User().Progress.CurrentMapID, 0);
    // Still one map record: the refused purchase left no half-made entry behind.
    EXPECT_EQ(User().Progress.MapSaveDatas.size(), 1u);
}

}  // namespace
