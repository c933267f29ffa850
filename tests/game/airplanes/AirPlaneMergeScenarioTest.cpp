// Merges on the map of the whole game booted headless, started by a tap on the merge button as a
// player would: which merges are shown in front of the camera, the timeline of a quick one, the
// survivor's held flight, and the map's airplanes matching the save once the merges are over.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <vector>

#include "framework/ads/ScriptedAdProvider.h"
#include "framework/ui/ButtonBase.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneMerge.h"
#include "game/camera/CameraManager.h"
#include "game/config/AirPlaneConstants.h"
#include "game/config/GameConstants.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/user/PrefsManager.h"
#include "platform/core/Node.h"
#include "scenarios/BootFixture.h"

namespace {

using Game::AirPlanes::AirPlane;
using Game::AirPlanes::AirPlaneMerge;
using Game::Config::GameConstants;
using Game::Map::GameProgress;

class AirPlaneMergeScenarioTest : public Testing::BootFixture {
protected:
    // The merge taken apart: its three airplanes as they were picked, and where the survivor stood.
    struct Merging {
        Platform::Ref<AirPlane> survivor;
        std::vector<Platform::Ref<AirPlane>> consumed;
        std::vector<glm::vec3> consumedStart;
        glm::vec3 survivorStart{0.0f};
        int32_t level = 0;
    };

    void BootToPlay() {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
        User().Progress.CoinAmount = 1'000'000'000;
        User().ChangedCoinAmount();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    Game::Map::MapManager& Maps() { return *Game::Map::MapManager::Instance(); }
    std::vector<AirPlane*> Planes() {
        std::vector<AirPlane*> planes;
        if (Platform::Node* parent = Maps().GetAirPlaneParent()) parent->GetComponentsInChildren(planes, true);
        return planes;
    }
    // `count` more airplanes of level 0 in the record, and on the map.
    void AddAirPlanes(int count) {
        for (int i = 0; i < count; ++i) User().Progress.CurrentMapData()->BuyAirPlane();
        Maps().SpawnAirPlane(0, false);
    }
    // Taps the merge button once it may be tapped, and says which airplanes the tap merged.
    Merging TapMerge() {
        Seconds(2.6);  // past the button's rest after the last merge
        Merging merging;
        const int32_t mergesBefore = User().Progress.MergeButtonLevel;
        // The finger goes down, then up: the merge starts on the frame it lifts, before anything
        // moves, so the places seen between the two frames are where the merge begins.
        Platform::Node* button = engine().FindComponent<Platform::EventSystem>()->FindElement("button.merge");
        EXPECT_NE(button, nullptr);
        if (!button) return merging;
        auto frames = Platform::EventSystem::TapTouches(*Platform::EventSystem::ScreenCentre(*button));
        EXPECT_EQ(frames.size(), 2u);
        backend->QueueFrameTouches(frames.front());
        Frames(1);
        const std::vector<AirPlane*> before = Planes();
        std::map<const AirPlane*, glm::vec3> places;
        for (const AirPlane* plane : before) places[plane] = plane->GetNode().Position();
        backend->QueueFrameTouches(frames.back());
        Frames(1);
        EXPECT_EQ(User().Progress.MergeButtonLevel, mergesBefore + 1) << "the tap bought a merge";
        for (AirPlane* plane : before) {
            if (plane->GetNode().Parent() != Maps().GetAirPlaneParent()) {
                merging.consumed.push_back(plane->HandleAs<AirPlane>());
                merging.consumedStart.push_back(places[plane]);
            } else if (plane->IsMerging()) {
                merging.survivor = plane->HandleAs<AirPlane>();
                merging.survivorStart = places[plane];
                merging.level = plane->Level;
            }
        }
        EXPECT_TRUE(merging.survivor) << "one airplane survives";
        EXPECT_EQ(merging.consumed.size(), 2u) << "two leave the map's airplanes";
        return merging;
    }
    // The map's airplane objects per level against the saved record of the current map.
    void ExpectMapMatchesSave() {
        const auto saved = Helpers::UserData::PrefsManager(engine().storage()).Load();
        ASSERT_TRUE(saved.has_value());
        const auto& record = saved->MapSaveDatas[static_cast<size_t>(saved->CurrentMapID)];
        std::map<int32_t, int32_t> expected, made;
        for (const auto& entry : record.AirPlanes)
            if (entry.AirPlaneCount > 0) expected[entry.AirPlaneLevel] += entry.AirPlaneCount;
        for (const AirPlane* plane : Planes()) ++made[plane->Level];
        EXPECT_EQ(made, expected);
        EXPECT_EQ(static_cast<int32_t>(Planes().size()),
                  GameProgress::GetMapAirPlaneAmount(*saved, saved->CurrentMapID));
    }
    // A merge bought with coins (shown or quick) and, while it plays, one more bought with an
    // advertisement; the map's airplanes per level once both are over.
    std::map<int32_t, int> MergeTwiceAtOnce(bool shown) {
        GameConstants::values.MergeCameraMaxChangedAmount = shown ? 3 : 0;
        User().Progress.IncrementalRewardedFirstLogin = true;
        auto& ads = Service<Helpers::Ads::ScriptedAdProvider>();
        ads.SetRewardedAvailable(true);
        ads.SetAnswer(Helpers::Ads::ScriptedAdProvider::Answer::Complete);
        const Merging first = TapMerge();
        // Short of coins at once: the resting button sells the next merge for an advertisement.
        User().Progress.CoinAmount = 0;
        User().ChangedCoinAmount();
        if (shown) {
            // A shown merge sends the play screen away behind the full-screen merge animation, out of
            // reach of taps; the advertisement's alternative is raised as its tap would.
            Element("button.merge.reward")->GetComponent<Helpers::UI::ButtonBase>()->Click();
            Frames(2);
        } else {
            Tap("button.merge.reward");
        }
        Frames(1);
        EXPECT_EQ(User().Progress.MergeButtonLevel, 2) << "a second merge while the first plays";
        EXPECT_TRUE(first.survivor);
        Seconds(2.5);
        ExpectMapMatchesSave();
        std::map<int32_t, int> levels;
        for (const AirPlane* plane : Planes()) ++levels[plane->Level];
        return levels;
    }
    static bool Gone(const std::vector<Platform::Ref<AirPlane>>& planes) {
        for (const auto& plane : planes)
            if (plane) return false;
        return true;
    }
};

TEST_F(AirPlaneMergeScenarioTest, TheFirstMergesOnTheFirstMapAreShownAndTheLaterOnesQuick) {
    BootToPlay();
    GameConstants::values.MergeCameraMaxChangedAmount = 2;
    AddAirPlanes(11);  // twelve of level 0: four merges
    const Platform::Node* centre = Game::Camera::CameraManager::Instance()->Target();
    ASSERT_NE(centre, nullptr);

    const bool shownExpected[] = {true, true, false, false};
    for (int merge = 0; merge < 4; ++merge) {
        SCOPED_TRACE(merge + 1);
        Merging merging = TapMerge();
        Seconds(0.55);
        if (!shownExpected[merge]) {
            EXPECT_TRUE(Gone(merging.consumed)) << "quick: over at 0.5 s";
            EXPECT_EQ(merging.survivor->Level, merging.level + 1);
            continue;
        }
        EXPECT_FALSE(Gone(merging.consumed)) << "shown: still flying to the centre of the view";
        EXPECT_EQ(merging.survivor->Level, merging.level);
        EXPECT_GT(merging.survivor->GetNode().LocalScale().x, 1.5f) << "growing towards 3x";
        Seconds(0.4);  // 0.95 s: at 3x, nearly at the centre
        EXPECT_FLOAT_EQ(merging.survivor->GetNode().LocalScale().x, AirPlaneMerge::kFirstMergeScale);
        for (const auto& plane : merging.consumed) {
            ASSERT_TRUE(plane);
            const glm::vec3 at = plane->GetNode().Position();
            EXPECT_LT(glm::distance(glm::vec2(at), glm::vec2(centre->Position())), 0.5f);
        }
        Seconds(0.1);
        EXPECT_TRUE(Gone(merging.consumed)) << "gone at 1 s";
        EXPECT_EQ(merging.survivor->Level, merging.level) << "the survivor flies back first";
        Seconds(0.95);
        int frames = 0;
        for (; merging.survivor->Level == merging.level && frames < 10; ++frames) Frames(1);
        EXPECT_EQ(merging.survivor->Level, merging.level + 1) << "about 2 s after the tap";
        EXPECT_FLOAT_EQ(merging.survivor->GetNode().LocalScale().x, 1.0f);
        // Back where it left its path; its flight may already have gone on for that frame.
        EXPECT_LT(glm::distance(merging.survivor->GetNode().Position(), merging.survivorStart), 0.1f)
            << "back where it left its path";
        EXPECT_TRUE(merging.survivor->DrawLine().HasTrail()) << "a new trail";
        EXPECT_FALSE(merging.survivor->IsMerging());
    }
    EXPECT_EQ(User().Progress.MergeCameraChangedAmount, 4);
    Seconds(1.0);
    ExpectMapMatchesSave();
}

TEST_F(AirPlaneMergeScenarioTest, AQuickMergeHoldsTheSurvivorAndBringsTheOthersToWhereItStoodInHalfASecond) {
    BootToPlay();
    GameConstants::values.MergeCameraMaxChangedAmount = 0;
    AddAirPlanes(2);
    Merging merging = TapMerge();
    AirPlane& survivor = *merging.survivor;
    Platform::TweenEngine& tweens = engine().tweens();
    EXPECT_FALSE(tweens.IsPlaying(survivor.TweenerMovement())) << "its flight is held";
    EXPECT_TRUE(tweens.IsActive(survivor.TweenerMovement())) << "not lost";
    for (const auto& plane : merging.consumed) {
        EXPECT_EQ(plane->GetNode().Parent(), nullptr) << "a top-level node, out of the map's airplanes";
        EXPECT_FALSE(plane->DrawLine().HasLine()) << "its route line went";
    }
    EXPECT_EQ(Maps().GetAirPlaneParent()->ChildCount(), 1u);

    // Follow the consumed airplanes frame by frame to where they end.
    std::vector<glm::vec3> last(merging.consumed.size());
    int frames = 1;
    for (; !Gone(merging.consumed) && frames < 60; ++frames) {
        for (size_t i = 0; i < merging.consumed.size(); ++i)
            if (merging.consumed[i]) last[i] = merging.consumed[i]->GetNode().Position();
        EXPECT_EQ(survivor.Level, merging.level) << "not before the end, frame " << frames;
        EXPECT_EQ(survivor.GetNode().Position(), merging.survivorStart) << "it stands still, frame " << frames;
        Frames(1);
    }
    EXPECT_NEAR(frames / 60.0, AirPlaneMerge::_mergeTime, 2.5 / 60.0) << "gone at 0.5 s";
    // Seen last on the frame before it arrived and went: one frame's travel short, on the line there.
    for (size_t i = 0; i < last.size(); ++i) {
        const glm::vec3 way = merging.survivorStart - merging.consumedStart[i];
        const glm::vec3 left = merging.survivorStart - last[i];
        EXPECT_NEAR(glm::length(left), glm::length(way) / 30.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(left), glm::normalize(way)), 1.0f, 1e-4f);
    }
    for (; survivor.Level == merging.level && frames < 60; ++frames) Frames(1);
    EXPECT_NEAR(frames / 60.0, AirPlaneMerge::_mergeTime, 2.5 / 60.0) << "the new level at 0.5 s";
    EXPECT_EQ(survivor.Level, merging.level + 1);
    EXPECT_TRUE(tweens.IsPlaying(survivor.TweenerMovement())) << "flies on";
    ExpectMapMatchesSave();

    // The merge effect plays on the survivor and removes itself 3 s later.
    Platform::Node* effect = survivor.GetNode().FindByName("AirPlaneMergeFX");
    ASSERT_NE(effect, nullptr);
    const Platform::Ref<Platform::Node> shown = effect->Handle();
    Seconds(2.9);
    EXPECT_TRUE(shown);
    Seconds(0.2);
    EXPECT_FALSE(shown);
}

TEST_F(AirPlaneMergeScenarioTest, AMergeOfTheSameLevelBoughtWhileAnotherPlaysLeavesItsSurvivorAlone) {
    BootToPlay();
    AddAirPlanes(5);
    EXPECT_EQ(MergeTwiceAtOnce(false), (std::map<int32_t, int>{{1, 2}}));
}

class AirPlaneMergeAtOnceTest : public AirPlaneMergeScenarioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AirPlaneMergeAtOnceTest, AMergeOfTheNextLevelBoughtWhileAnotherPlaysEndsThatMergeAndTakesItsSurvivor) {
    BootToPlay();
    AddAirPlanes(2);
    // Two of level 1 besides: an entry of their own, in level order.
    auto* record = User().Progress.CurrentMapData();
    record->AirPlanes.push_back({1, 2});
    record->MapTotalAirPlanesCount += 2;
    Maps().SpawnAirPlane(1, false);
    EXPECT_EQ(MergeTwiceAtOnce(GetParam()), (std::map<int32_t, int>{{2, 1}}));
    for (const AirPlane* plane : Planes()) {
        EXPECT_FLOAT_EQ(plane->GetNode().LocalScale().x, 1.0f);
        EXPECT_TRUE(engine().tweens().IsPlaying(plane->TweenerMovement())) << "it flies on";
    }
}

INSTANTIATE_TEST_SUITE_P(ShownAndQuick, AirPlaneMergeAtOnceTest, ::testing::Bool());

TEST_F(AirPlaneMergeScenarioTest, ATapWhileTheSurvivorWaitsRaisesThePaceItFliesOnAt) {
    BootToPlay();
    GameConstants::values.MergeCameraMaxChangedAmount = 0;
    AddAirPlanes(2);
    Seconds(1.0);  // the last tap-to-speed has long slowed down
    Merging merging = TapMerge();
    AirPlane& survivor = *merging.survivor;
    Platform::TweenEngine& tweens = engine().tweens();
    const float before = tweens.TimeScale(survivor.TweenerMovement());
    const glm::vec2 onMap = engine().input().ScreenSize() * glm::vec2(0.5f, 0.55f);
    for (auto& touches : Platform::EventSystem::TapTouches(onMap)) backend->QueueFrameTouches(touches);
    Frames(2);
    const float raised = tweens.TimeScale(survivor.TweenerMovement());
    EXPECT_GT(raised, before);
    EXPECT_FLOAT_EQ(raised, Game::Config::AirPlaneConstants::values.MaxSpeedAmount);
    EXPECT_FALSE(tweens.IsPlaying(survivor.TweenerMovement())) << "still held";
    Seconds(0.5);
    ASSERT_EQ(survivor.Level, merging.level + 1);
    EXPECT_TRUE(tweens.IsPlaying(survivor.TweenerMovement()));
    EXPECT_FLOAT_EQ(tweens.TimeScale(survivor.TweenerMovement()), raised) << "it flies on at the raised pace";
    ExpectMapMatchesSave();
}

TEST_F(AirPlaneMergeScenarioTest, EveryMergeOnTheSecondMapIsQuickAndARestartMidMergeMakesTheMergedAirplane) {
    BootToPlay();
    // The second map bought: its record made and current.
    auto& progress = User().Progress;
    progress.MapSaveDatas.push_back(progress.MapSaveDatas[0].Initialize(1));
    progress.CurrentMapID = 1;
    User().Save();
    BootToPlay();
    ASSERT_EQ(User().Progress.CurrentMapID, 1);
    ASSERT_EQ(User().Progress.MergeCameraChangedAmount, 0);
    GameConstants::values.MergeCameraMaxChangedAmount = 3;
    AddAirPlanes(5);
    ASSERT_EQ(Planes().size(), 6u);

    Merging merging = TapMerge();
    Seconds(0.55);
    EXPECT_TRUE(Gone(merging.consumed)) << "quick on the second map";
    EXPECT_EQ(merging.survivor->Level, 1);
    ExpectMapMatchesSave();

    // Closed in the middle of the next merge: the save already holds its result.
    TapMerge();
    Seconds(0.2);
    BootToPlay();
    ASSERT_EQ(User().Progress.CurrentMapID, 1);
    ExpectMapMatchesSave();
    std::map<int32_t, int> levels;
    for (const AirPlane* plane : Planes()) ++levels[plane->Level];
    EXPECT_EQ(levels, (std::map<int32_t, int>{{1, 2}}));
}

}  // namespace
