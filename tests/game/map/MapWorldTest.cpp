// The map world as the play scene builds it from the shipped maps, driven like a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MapWorldFixture.h"
#include "game/user/MoneyText.h"

namespace {

using Game::Map::Destination;
using Game::Map::Map;
using Game::Map::MapColors;
using Platform::Color;
using Testing::MapWorldFixture;

// White with alpha 0: comparing with it checks the colour channels as well as the transparency.
constexpr Color kOpenZone{1.0f, 1.0f, 1.0f, 0.0f};

class MapWorldTest : public MapWorldFixture {};

TEST_F(MapWorldTest, NewPlayerOwnsTheFirstTwoDestinationsOfTheFirstZoneWithOneAirplane) {
    BuildWorld();
    Seconds(0.6);  // the names' fade-in

    ASSERT_EQ(world.maps.size(), 2u);
    Map& first = MapOf(0);
    ASSERT_EQ(first.MapDestinations().size(), 40u);
    ASSERT_EQ(first.PurchasedMapDestinations().size(), 2u);
    const std::vector<std::string> names{"London", "Luton"};
    for (size_t i = 0; i < first.MapDestinations().size(); ++i) {
        SCOPED_TRACE("destination " + std::to_string(i));
        const Destination& destination = DestinationOf(0, i);
        // The number of a destination equals its child position, which is what lets these tests
        // use one index for both.
        EXPECT_EQ(destination.StateID(), static_cast<int32_t>(i));
        const bool bought = i < 2;
        EXPECT_EQ(destination.IsLocked(), !bought);
        EXPECT_EQ(Shown(destination._pinImg), bought);
        EXPECT_EQ(Shown(destination._lockImg), !bought);
        EXPECT_FALSE(Shown(destination._goldPin));
        // A locked destination does carry the text "Locked", but with alpha 0, so text and
        // visibility are checked separately.
        EXPECT_EQ(Label(destination), bought ? names[i] : "Locked");
        EXPECT_FLOAT_EQ(LabelAlpha(destination), bought ? 1.0f : 0.0f);
        EXPECT_EQ(AreaOf(0, i).color, bought ? Palette().DestinationUnlock.Sun : Palette().DestinationLock.Sun);
    }

    // Zone 0 open and see-through, the others under the lock colour, each with its lock at the anchor.
    EXPECT_EQ(ZoneSpriteOf(0, 0).color, kOpenZone);
    for (size_t z = 1; z < 3; ++z) EXPECT_EQ(ZoneSpriteOf(0, z).color, Palette().ZoneLock.Sun);
    for (size_t z = 0; z < 3; ++z) {
        Platform::Node& zone = ZoneOf(0, z);
        // Asserted rather than expected, because the lines below take child 1 without a check.
        ASSERT_EQ(zone.ChildCount(), 2u);
        EXPECT_EQ(zone.Child(1).LocalPosition(), zone.Child(0).LocalPosition());
        const auto* lock = zone.Child(1).GetComponent<Game::Map::ZoneLockButton>();
        ASSERT_NE(lock, nullptr);
        // The open zone 0 has a lock too; it is merely unlocked and inactive.
        EXPECT_EQ(lock->IsLock(), z > 0);
        EXPECT_EQ(zone.Child(1).ActiveSelf(), z > 0);
    }
    const auto& zone1 = *ZoneOf(0, 1).Child(1).GetComponent<Game::Map::ZoneLockButton>();
    EXPECT_EQ(zone1.ZonePrice(), 1200);
    EXPECT_EQ(zone1._priceText->text, Game::MoneyText::Of(1200));
    // The destination button stops at zone 1's required count.
    EXPECT_EQ(world.manager->DestinationCap(), 6);

    // The airplane of the record flies from one bought destination to the other.
    const auto planes = AirPlanesOf(0);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0]->Level, 0);
    EXPECT_EQ(planes[0]->MapID, 0);
    // A set, because either destination may be the start. It also rules out a flight from a place
    // to itself, which would leave a single element.
    const std::set<Platform::Node*> ends{planes[0]->Movement().StartPosition(), planes[0]->Movement().EndPosition()};
    EXPECT_EQ(ends, (std::set<Platform::Node*>{&DestinationOf(0, 0).GetNode(), &DestinationOf(0, 1).GetNode()}));

    // The second map is not owned: every zone locked, destinations as built, no airplane.
    Map& second = MapOf(1);
    // The list is empty although the destination nodes exist; DestinationOf still reaches them
    // below because it goes through the parent node and not through this list.
    EXPECT_TRUE(second.MapDestinations().empty());
    EXPECT_TRUE(AirPlanesOf(1).empty());
    for (size_t z = 0; z < 3; ++z) EXPECT_EQ(ZoneSpriteOf(1, z).color, Palette().ZoneLock.Sun);
    EXPECT_TRUE(Shown(DestinationOf(1, 0)._lockImg));
    EXPECT_FALSE(Shown(DestinationOf(1, 0)._pinImg));
    // Even the first zone of a map that is not owned keeps its lock. Buying the map removes it and
    // leaves one child.
    EXPECT_EQ(ZoneOf(1, 0).ChildCount(), 2u);
}

TEST_F(MapWorldTest, BoughtDestinationShowsItsNameAndColourOnceTheCameraHasArrived) {
    BuildWorld();
    Frames(1);
    bool rewarded = true;
    // The purchase is booked in the record first; PurchaseDestination then opens the destination
    // the raised count points to. In the other order there would be nothing new to open.
    udm.DestinationEarned(50, rewarded);
    world.manager->PurchaseDestination();

    // A new player owns positions 0 and 1, so the first purchase is position 2.
    const Destination& bought = DestinationOf(0, 2);
    auto* camera = Game::Camera::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    // The state changes at once: camera, lock, text and the list of purchases. Pin, name and area
    // colour wait until the camera has arrived.
    EXPECT_EQ(camera->CameraType(), Game::Camera::CameraTypes::NewDestionationCam);
    EXPECT_FALSE(bought.IsLocked());
    EXPECT_EQ(Label(bought), "Eastbourne");
    EXPECT_FALSE(Shown(bought._lockImg));
    ASSERT_EQ(world.manager->GetPurchasedDestinations().size(), 3u);
    EXPECT_EQ(world.manager->GetPurchasedDestinations().back(), &bought);

    // Still before the arrival, so the destination looks locked apart from its missing lock,
    // although the record and the list already count it.
    Seconds(1.4);
    EXPECT_FALSE(Shown(bought._pinImg));
    EXPECT_FLOAT_EQ(LabelAlpha(bought), 0.0f);
    EXPECT_EQ(AreaOf(0, 2).color, Palette().DestinationLock.Sun);

    Seconds(0.2);  // 1.6 s: the pin is there, the name and the area begin to change
    EXPECT_TRUE(Shown(bought._pinImg));
    Seconds(1.0);  // 2.6 s
    EXPECT_GT(LabelAlpha(bought), 0.0f);
    EXPECT_LT(LabelAlpha(bought), 1.0f);
    // The area has reached its final colour while the name is still fading in, so the two changes
    // do not take equally long.
    EXPECT_EQ(AreaOf(0, 2).color, Palette().DestinationUnlock.Sun);
    EXPECT_EQ(camera->CameraType(), Game::Camera::CameraTypes::NewDestionationCam);
    Seconds(1.0);  // 3.6 s: the view is back with the player
    EXPECT_EQ(camera->CameraType(), Game::Camera::CameraTypes::MainCam);
    EXPECT_FLOAT_EQ(LabelAlpha(bought), 1.0f);
    EXPECT_TRUE(DestinationOf(0, 3).IsLocked());

    // Airplanes now also fly to the new destination, never from a place to itself.
    Map& map = MapOf(0);
    std::set<Platform::Node*> targets;
    // The pick varies from call to call, so it is repeated often enough for each possible target
    // to turn up.
    for (int i = 0; i < 200; ++i) {
        Platform::Node* target = map.GetAirPlanePosition(bought.GetNode());
        ASSERT_NE(target, nullptr);
        EXPECT_NE(target, &bought.GetNode());
        targets.insert(target);
        // Without a starting place the map picks both ends itself and answers with an optional
        // pair, which is empty when it has none to offer.
        const auto pair = map.GetAirPlanePosition();
        ASSERT_TRUE(pair);
        EXPECT_NE((*pair)[0], (*pair)[1]);
    }
    // Three destinations are owned, and the one the airplane stands on is left out.
    EXPECT_EQ(targets.size(), 2u);
}

TEST_F(MapWorldTest, PurchaseBeyondTheLastDestinationChangesNothing) {
    // A count of 39 means 40 destinations owned, positions 0 to 39, which is the whole of map 0.
    BuildWorld([](auto& progress) { progress.MapSaveDatas[0].PurchasedDestinationCount = 39; });
    ASSERT_EQ(MapOf(0).PurchasedMapDestinations().size(), 40u);
    // A count of 40 would point to position 40, one past the end, so the purchase has to be
    // ignored.
    udm.Progress.MapSaveDatas[0].PurchasedDestinationCount = 40;
    world.manager->PurchaseDestination();
    EXPECT_EQ(MapOf(0).PurchasedMapDestinations().size(), 40u);
}

TEST_F(MapWorldTest, GoldPinsFollowTheDoubleIncomeOffer) {
    BuildWorld();
    Frames(1);
    bool offer = true;
    // The function reads the local flag at each call, so changing the flag later changes the
    // answer without setting the function again.
    udm.Income2X = [&offer] { return offer; };
    // Destinations that are already bought change their pins through this call. The third one is
    // bought while the offer runs and gets its gold pin without a second call.
    world.manager->DestinationChangePin(true);
    bool rewarded = true;
    udm.DestinationEarned(50, rewarded);
    world.manager->PurchaseDestination();
    // The pin of a new destination appears only when the camera arrives, shortly before 1.6
    // seconds.
    Seconds(1.6);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(DestinationOf(0, i)._goldPin)) << i;
        EXPECT_FALSE(Shown(DestinationOf(0, i)._pinImg)) << i;
    }
    offer = false;
    world.manager->DestinationChangePin(false);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(DestinationOf(0, i)._goldPin)) << i;
        EXPECT_TRUE(Shown(DestinationOf(0, i)._pinImg)) << i;
    }
    // Changing the pins must not give one to a destination that is still locked.
    EXPECT_FALSE(Shown(DestinationOf(0, 3)._pinImg));
}

TEST_F(MapWorldTest, AirplanesAreMadeOnlyForWhatTheSaveHolds) {
    BuildWorld();
    Frames(1);
    // A booking that did not raise the total makes nothing.
    world.manager->SpawnAirPlane(0, true);
    EXPECT_EQ(AirPlanesOf(0).size(), 1u);
    bool rewarded = true;
    // The booking raises the total in the record from one to two, which is what allows the next
    // call to make an airplane.
    udm.AirPlaneEarned(30, rewarded);
    world.manager->SpawnAirPlane(0, false);
    EXPECT_EQ(AirPlanesOf(0).size(), 2u);
    EXPECT_EQ(world.manager->GetAirPlaneParent(), MapOf(0).AirPlaneParent());
}

TEST_F(MapWorldTest, SavedAirplanesOfEveryLevelComeBack) {
    BuildWorld([](auto& progress) {
        auto& map = progress.MapSaveDatas[0];
        map.PurchasedDestinationCount = 5;
        // Each row is a level and a number of airplanes: two of level 0, one of level 3 and none
        // of level 1. The row with none must make nothing, so the levels found are 0, 0 and 3.
        map.AirPlanes = {{0, 2}, {3, 1}, {1, 0}};
        // Kept equal to the sum of the rows, 2 + 1 + 0.
        map.MapTotalAirPlanesCount = 3;
    });
    std::multiset<int32_t> levels;
    for (const auto* plane : AirPlanesOf(0)) {
        levels.insert(plane->Level);
        EXPECT_NE(plane->Movement().StartPosition(), plane->Movement().EndPosition());
    }
    EXPECT_EQ(levels, (std::multiset<int32_t>{0, 0, 3}));
}

TEST_F(MapWorldTest, BuyingTheSecondMapOpensItsFirstZone) {
    BuildWorld([](auto& progress) {
        // All 40 destinations are owned and zone 2, the last one, is open, so the first map has
        // nothing left to sell.
        progress.MapSaveDatas[0].PurchasedDestinationCount = 39;
        progress.MapSaveDatas[0].CurrentMapZoneID = 2;
    });
    Frames(1);
    EXPECT_EQ(world.manager->DestinationCap(), 0);  // the first map has no locked zone left to cap at
    // As with destinations, the purchase is booked in the record before the manager is told to
    // show it. The amount is the shipped price of map 1.
    udm.MapEarned(1, 25'000'000);
    world.manager->PurchasedMap(1);
    Frames(1);

    EXPECT_EQ(world.manager->CurrentMap(), &MapOf(1));
    EXPECT_EQ(ZoneSpriteOf(1, 0).color, kOpenZone);
    EXPECT_EQ(ZoneOf(1, 0).ChildCount(), 1u);  // its lock went with the purchase
    EXPECT_EQ(ZoneSpriteOf(1, 1).color, Palette().ZoneLock.Sun);
    EXPECT_EQ(world.manager->DestinationCap(), 15);
    EXPECT_EQ(Label(DestinationOf(1, 0)), "Berlin");
    // A newly bought map starts as the first one does: two destinations and one airplane between
    // them.
    EXPECT_FALSE(DestinationOf(1, 1).IsLocked());
    EXPECT_TRUE(DestinationOf(1, 2).IsLocked());
    EXPECT_EQ(world.manager->GetPurchasedDestinations().size(), 2u);
    ASSERT_EQ(AirPlanesOf(1).size(), 1u);
    EXPECT_EQ(AirPlanesOf(1)[0]->MapID, 1);
    EXPECT_EQ(AirPlanesOf(0).size(), 1u);
    EXPECT_EQ(world.manager->GetAirPlaneParent(), MapOf(1).AirPlaneParent());
    // The first map stays as it was.
    EXPECT_EQ(MapOf(0).PurchasedMapDestinations().size(), 40u);

    // The player's camera opens over the new map's first zone.
    Seconds(4.1);
    auto* camera = Game::Camera::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->CameraType(), Game::Camera::CameraTypes::MainCam);
    // The anchor is child 0 and stays when the lock is gone. Only x and y are compared, since
    // depth plays no part in where the view is centred.
    const glm::vec3 anchor = ZoneOf(1, 0).Child(0).Position();
    EXPECT_NEAR(camera->Target()->Position().x, anchor.x, 1e-3f);
    EXPECT_NEAR(camera->Target()->Position().y, anchor.y, 1e-3f);
}

TEST_F(MapWorldTest, MarkersKeepTheirSizeOnScreenUpToTheirLargest) {
    BuildWorld();
    Frames(1);
    auto* camera = Game::Camera::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    Destination& destination = DestinationOf(0, 0);
    const auto& lock = *ZoneOf(0, 1).Child(1).GetComponent<Game::Map::ZoneLockButton>();
    // The size grows in proportion to the orthographic size, with 5 as the unit: at 10 a marker
    // has twice its _scale, unless _maxScale is lower. Destination and lock each bring their own
    // two values. The camera's size is read back, so the check holds for whatever zoom it really
    // took.
    const auto expectSized = [&](const char* when) {
        const float size = camera->OrthographicSize;
        const float expected =
            std::min(destination.scaleConfig._scale * size / 5.0f, destination.scaleConfig._maxScale);
        EXPECT_FLOAT_EQ(destination.scaleConfig.node->LocalScale().x, expected) << when << " " << size;
        EXPECT_FLOAT_EQ(lock._scaleMode.node->LocalScale().x,
                        std::min(lock._scaleMode._scale * size / 5.0f, lock._scaleMode._maxScale))
            << when << " " << size;
    };
    for (const float zoom : {7.0f, 10.0f, 20.0f}) {
        // Zoom takes a difference that is subtracted from the current size, so passing the current
        // size minus the wanted one lands on the wanted one: going from 7 to 10 passes -3.
        camera->Zoom(camera->OrthographicSize - zoom);
        Frames(1);
        expectSized("zoomed");
    }
    // While the zoom rests the markers sleep; one hidden while the zoom moved has its new size
    // once it is shown again.
    Frames(1);
    EXPECT_TRUE(destination.LateUpdatePaused());
    EXPECT_TRUE(lock.LateUpdatePaused());
    // Only the destination is hidden. Its size is now that of zoom 20, so it has to catch up with
    // 12 when it is shown again and not wait for another zoom.
    destination.GetNode().SetActive(false);
    camera->Zoom(camera->OrthographicSize - 12.0f);
    Frames(2);
    destination.GetNode().SetActive(true);
    Frames(1);
    expectSized("shown again");
}

TEST_F(MapWorldTest, ColourModesRepaintEveryMap) {
    BuildWorld();
    Frames(1);
    const auto& palette = Palette();
    // Pairs each list of sprites with its palette entry. They are held by pointer, so each pass of
    // the loop reads the sprites' present colours.
    const std::vector<std::pair<const MapColors::Sprites*, const Game::Map::MapPalette::Pair*>> lists{
        {&world.colors->_ocean, &palette.Ocean},      {&world.colors->_landsGrey, &palette.LandsGrey},
        {&world.colors->_lakes, &palette.Lakes},      {&world.colors->_boarders, &palette.Borders},
        {&world.colors->_outlines, &palette.Outline},
    };
    // Dark comes first because the world starts in the light colours; that way both passes have to
    // change something.
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The repaint calls below take no argument, so the mode has to be set before them.
        udm.ActiveDarkMode(dark);
        MapColors::ChangeColor();
        world.manager->ChangeDestinationColor();
        for (const auto& [sprites, pair] : lists) {
            // Without this check an empty list would let the loop below pass without comparing
            // anything.
            EXPECT_FALSE(sprites->empty());
            for (const auto& sprite : *sprites) EXPECT_EQ(sprite->color, pair->For(dark));
        }
        EXPECT_EQ(world.colors->_ocean.size(), 2u);  // one sea per map
        EXPECT_EQ(AreaOf(0, 1).color, palette.DestinationUnlock.For(dark));
        EXPECT_EQ(AreaOf(0, 2).color, palette.DestinationLock.For(dark));
        EXPECT_EQ(AreaOf(1, 0).color, palette.DestinationLock.For(dark));
        // The open zone stays transparent in both modes; a repaint that treated all zones alike
        // would cover it again.
        EXPECT_EQ(ZoneSpriteOf(0, 0).color, kOpenZone);
        EXPECT_EQ(ZoneSpriteOf(0, 1).color, palette.ZoneLock.For(dark));
        EXPECT_EQ(ZoneSpriteOf(1, 0).color, palette.ZoneLock.For(dark));
        EXPECT_EQ(world.colors->TextColor(), palette.Text.For(dark));
    }
}

TEST_F(MapWorldTest, DarkPlayerStartsInTheDarkColours) {
    // The mode is set before the build and no repaint is asked for, so the colours must be right
    // from the first wake.
    BuildWorld([](auto& progress) { progress.IsDarkMode = true; });
    EXPECT_EQ(world.colors->_ocean.front()->color, Palette().Ocean.Night);
    EXPECT_EQ(AreaOf(0, 0).color, Palette().DestinationUnlock.Night);
    EXPECT_EQ(AreaOf(1, 0).color, Palette().DestinationLock.Night);
    EXPECT_EQ(ZoneSpriteOf(0, 2).color, Palette().ZoneLock.Night);
}

TEST_F(MapWorldTest, RecordWithoutTheCurrentMapShowsNothingBoughtAndNoAirplane) {
    // With no saved maps at all the world must still build; even zone 0 and the first two
    // destinations stay locked.
    BuildWorld([](auto& progress) { progress.MapSaveDatas.clear(); });
    Frames(1);
    EXPECT_TRUE(MapOf(0).PurchasedMapDestinations().empty());
    EXPECT_TRUE(DestinationOf(0, 0).IsLocked());
    EXPECT_TRUE(AirPlanesOf(0).empty());
    // The two ways of asking report "no place to fly" differently: an empty optional here, a null
    // pointer on the next line.
    EXPECT_FALSE(MapOf(0).GetAirPlanePosition());
    EXPECT_EQ(MapOf(0).GetAirPlanePosition(DestinationOf(0, 0).GetNode()), nullptr);
    EXPECT_EQ(ZoneSpriteOf(0, 0).color, Palette().ZoneLock.Sun);
    // Both calls have to cope with a missing map record and leave the world as it is.
    world.manager->PurchaseDestination();
    world.manager->SpawnAirPlane(0, false);
    EXPECT_TRUE(AirPlanesOf(0).empty());
}

}  // namespace
