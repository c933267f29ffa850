/*
 * Drives the map camera with queued touches and purchase cuts, then checks where the pan target,
 * lens and saved place end up. The fixture puts a camera rig into the engine; its drag and pinch
 * helpers queue touches on the headless backend and run the frames that play them. Most distances
 * rest on one relation: the 1920-pixel-high screen shows twice the lens in world units, so at lens
 * 10 a unit is 96 pixels. Cuts are static calls on the manager, checked just before and just after
 * they are due to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/input/SwipeGesture.h"
#include "framework/input/TouchHandler.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraRig.h"
#include "game/map/ScaleConfig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Game::Camera::CameraManager;
using Game::Camera::CameraTypes;
using Platform::TouchPhase;
using Testing::CameraRig;
using Testing::Finger;
using Testing::QueueDrag;

// Middle of a screen 1080 pixels wide and 1920 high.
constexpr glm::vec2 kCentre{540.0f, 960.0f};

class CameraManagerTest : public Testing::EngineFixture {
protected:
    Helpers::User::UserDataManager udm{engine};
    // Its pointers are null until Build fills them, so Manager and Target must not be called
    // earlier.
    CameraRig rig;

    CameraRig& Build(CameraRig::Options options = {}) {
        rig = CameraRig::Build(engine, udm, options);
        Frames(1);  // the brain makes the player's camera live
        return rig;
    }
    CameraManager& Manager() { return *rig.manager; }
    glm::vec3 Target() const { return rig.target->Position(); }
    // Screen pixels per world unit at a zoom, on the 1920-pixel-high screen.
    static float PixelsPerUnit(float lens) { return 1920.0f / (2.0f * lens); }

    // Drags one finger so that, unclamped, the pan target would move by `world`.
    void DragBy(glm::vec2 world, float lens, int steps = 4) {
        // The map sticks to the finger, so the finger moves against the pan target: a move of 3
        // units right at lens 10 is a drag of 288 pixels left. `lens` has to match the zoom in
        // force, or the distance comes out wrong.
        const glm::vec2 pixels = -world * PixelsPerUnit(lens);
        // Half of the drag lies on each side of the centre, which keeps long ones on the screen: 9
        // units at lens 10 are 864 pixels, from x 972 to x 108.
        Frames(QueueDrag(backend, kCentre - pixels * 0.5f, kCentre + pixels * 0.5f, steps));
    }
    // Two fingers down, then one frame in which `moved` fingers move by their deltas, then both up.
    void Pinch(glm::vec2 first, glm::vec2 second, glm::vec2 firstDelta, glm::vec2 secondDelta) {
        backend.QueueFrameTouches({Finger(0, first, TouchPhase::Began), Finger(1, second, TouchPhase::Began)});
        // A finger that does not move is reported as Stationary, so a case can tell a pinch by one
        // moving finger from a pinch by two.
        auto phaseOf = [](glm::vec2 delta) {
            return delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        };
        backend.QueueFrameTouches({Finger(0, first + firstDelta, phaseOf(firstDelta), firstDelta),
                                   Finger(1, second + secondDelta, phaseOf(secondDelta), secondDelta)});
        backend.QueueFrameTouches(
            {Finger(0, first + firstDelta, TouchPhase::Ended), Finger(1, second + secondDelta, TouchPhase::Ended)});
        // One frame for each of the three sets of touches queued above, so nothing is left over
        // for the next gesture.
        Frames(3);
    }
};

TEST_F(CameraManagerTest, PanFollowsTheFingerAndStopsAtTheRectangleOnEachAxisAlone) {
    struct Case {
        glm::vec2 drag;      // where the finger would take the pan target, unclamped
        glm::vec2 expected;  // inside x -5..5, y -8..8
    };
    // The second case shows the axes apart: x wants 9 and stops at 5, while y still gets its full
    // 2. The fourth goes past the rectangle on both axes and ends in its corner.
    const std::vector<Case> cases{
        {{3.0f, 2.0f}, {3.0f, 2.0f}},    {{9.0f, 2.0f}, {5.0f, 2.0f}}, {{-2.0f, -12.0f}, {-2.0f, -8.0f}},
        {{-7.0f, 11.0f}, {-5.0f, 8.0f}}, {{0.5f, 0.0f}, {0.5f, 0.0f}},
    };
    Build({.lens = 10.0f});
    for (const Case& c : cases) {
        // Each case starts from the middle again. The frame after it lets the view follow the
        // target there before the finger goes down.
        rig.target->SetPosition({0.0f, 0.0f, 0.0f});
        Frames(1);
        DragBy(c.drag, 10.0f);
        const glm::vec3 at = Target();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << "drag " << c.drag.x << ", " << c.drag.y;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << "drag " << c.drag.x << ", " << c.drag.y;
        EXPECT_EQ(at.z, 0.0f);
    }
}

TEST_F(CameraManagerTest, TheWorldPointUnderTheFingerStaysUnderItWhileDragging) {
    Build({.lens = 10.0f});
    const glm::vec2 down{700.0f, 700.0f};
    // The world point is taken before any touch is played; after each move it has to project back
    // to the finger's new position, which shows that the view moves in the same frame as the
    // finger.
    const glm::vec3 grabbed = rig.camera->ScreenToWorldPoint({down, 0.0f});
    backend.QueueFrameTouches({Finger(0, down, TouchPhase::Began)});
    glm::vec2 at = down;
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 next = at + glm::vec2(-31.0f, 17.0f);
        backend.QueueFrameTouches({Finger(0, next, TouchPhase::Moved, next - at)});
        at = next;
        // The first round also has to play the queued touch down; later rounds have just their own
        // move to play.
        Frames(i == 0 ? 2 : 1);
        const glm::vec3 screen = rig.camera->WorldToScreenPoint(grabbed);
        EXPECT_NEAR(screen.x, at.x, 0.05f) << "move " << i;
        EXPECT_NEAR(screen.y, at.y, 0.05f) << "move " << i;
    }
}

TEST_F(CameraManagerTest, PinchZoomMovesTheLensByAHundredthPerPixelWithinTheLimits) {
    struct Case {
        const char* what;
        glm::vec2 firstDelta;
        glm::vec2 secondDelta;
        float expected;  // from 15, within 10..20
    };
    // The fingers start 400 pixels apart. Each moving finger applies the whole change in distance,
    // so two fingers spreading 100 each change it by 200 and count it twice: 15 - 2 * 2 = 11. In
    // the two-finger pinch the distance shrinks by 380, which gives 15 + 2 * 3.8 = 22.6, held at
    // 20; counted once it would stop at 18.8.
    const std::vector<Case> cases{
        {"spread by 200 pixels", {-200.0f, 0.0f}, {0.0f, 0.0f}, 13.0f},
        {"pinch by 300 pixels", {300.0f, 0.0f}, {0.0f, 0.0f}, 18.0f},
        {"spread past the closest zoom", {-800.0f, 0.0f}, {0.0f, 0.0f}, 10.0f},
        {"pinch past the farthest zoom with both fingers", {190.0f, 0.0f}, {-190.0f, 0.0f}, 20.0f},
        {"both fingers spread 100: the step counts for each", {-100.0f, 0.0f}, {100.0f, 0.0f}, 11.0f},
        {"one pixel", {0.0f, 0.0f}, {1.0f, 0.0f}, 14.99f},
    };
    Build();
    for (const Case& c : cases) {
        // Putting the lens back on the virtual camera is enough for the next pinch to start from
        // 15, so the cases do not add up.
        rig.mainCam->SetOrthographicSize(15.0f);
        const glm::vec3 before = Target();
        Pinch({440.0f, 960.0f}, {840.0f, 960.0f}, c.firstDelta, c.secondDelta);
        EXPECT_NEAR(Manager().OrthographicSize, c.expected, 1e-4f) << c.what;
        EXPECT_EQ(rig.mainCam->OrthographicSize(), Manager().OrthographicSize) << c.what;
        EXPECT_NEAR(rig.camera->OrthographicSize(), c.expected, 1e-4f) << c.what << ": the view shows the lens";
        EXPECT_EQ(Target(), before) << c.what << ": two fingers do not pan";
    }
}

TEST_F(CameraManagerTest, MovesBelowTheSwipeThresholdStillReachTheCamera) {
    auto& swipes = Helpers::TouchSystem::TouchHandler::Instance(engine).Register<Helpers::TouchSystem::SwipeGesture>();
    int swipeCount = 0;
    swipes.OnSwipe += [&](Helpers::TouchSystem::SwipeDirection) { ++swipeCount; };
    Build({.lens = 10.0f});
    struct Case {
        float pixels;
        int swipes;
    };
    // The swipe needs more than 49 pixels and is there at 60, but the pan has no such threshold:
    // even one pixel moves the target by 1/96 of a unit, to the left because the finger goes
    // right.
    for (const Case c : {Case{1.0f, 0}, Case{10.0f, 0}, Case{49.0f, 0}, Case{60.0f, 1}}) {
        rig.target->SetPosition({0.0f, 0.0f, 0.0f});
        Frames(1);
        swipeCount = 0;
        Frames(QueueDrag(backend, kCentre, kCentre + glm::vec2(c.pixels, 0.0f), 1));
        EXPECT_NEAR(Target().x, -c.pixels / PixelsPerUnit(10.0f), 1e-4f) << c.pixels << " pixels";
        EXPECT_EQ(swipeCount, c.swipes) << c.pixels << " pixels";
    }
}

TEST_F(CameraManagerTest, TouchesOverTheUiAndTouchesWhileTheLeaderboardIsOpenLeaveTheCameraAlone) {
    engine.CreateNode("EventSystem").AddComponent<Platform::EventSystem>();
    Platform::Node& canvas = engine.CreateNode("Hud");
    canvas.AddComponent<Platform::Canvas>();
    Platform::Node& bar = canvas.CreateChild("TopBar");
    auto& rect = bar.AddComponent<Platform::UiRect>();
    rect.SetPivot({0.0f, 0.0f});
    // The bar takes the top 220 pixels of the screen, from y 1700 to y 1920, so touches at 1750
    // and 1800 are on it.
    rect.Place({0.0f, 0.0f}, {0.0f, 1700.0f}, {1080.0f, 220.0f});
    bar.AddComponent<Platform::Image>();
    Build({.lens = 10.0f});

    Frames(QueueDrag(backend, {300.0f, 1800.0f}, {700.0f, 1750.0f}));
    EXPECT_EQ(Target(), glm::vec3(0.0f)) << "a drag along the bar";
    Pinch({300.0f, 1800.0f}, {700.0f, 1800.0f}, {-100.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(Manager().OrthographicSize, 10.0f) << "a pinch on the bar";

    // Down on the bar, then onto the map: the pan counts from where the finger went down.
    Frames(QueueDrag(backend, {540.0f, 1800.0f}, {540.0f, 1608.0f}, 2));
    // The finger goes from 1800 by way of 1704, still on the bar, to 1608 on the map. Counted from
    // the touch down that is 192 pixels, or 2 units; counted from the last point on the bar it
    // would be 1 unit.
    EXPECT_NEAR(Target().y, 2.0f, 1e-3f);

    Manager().SetStopCameraMovement(true);
    rig.target->SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    DragBy({2.0f, 2.0f}, 10.0f);
    // Set directly on the virtual camera, past the stop. A pinch that got through would spread the
    // fingers by 100 pixels and leave 14 instead of 15.
    rig.mainCam->SetOrthographicSize(15.0f);
    Pinch({440.0f, 960.0f}, {840.0f, 960.0f}, {-100.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(Target(), glm::vec3(0.0f));
    EXPECT_EQ(rig.mainCam->OrthographicSize(), 15.0f);

    Manager().SetStopCameraMovement(false);
    // The lens is still 15 from the step above, so the drag is worked out for 15 and not for the
    // 10 the rig was built with.
    DragBy({2.0f, 2.0f}, 15.0f);
    EXPECT_NEAR(Target().x, 2.0f, 1e-3f) << "closing the leaderboard gives the camera back";
}

TEST_F(CameraManagerTest, LiftingOneFingerOfAPinchPansFromWhereTheLastFingerWentDown) {
    // The rectangle is wide on purpose. The expected jump is 495 pixels across, about 5.16 units,
    // and the default limit of 5 would cut it short.
    Build({.lens = 10.0f, .panMin = {-50.0f, -50.0f}, .panMax = {50.0f, 50.0f}});
    const glm::vec2 first{300.0f, 900.0f};
    const glm::vec2 second{800.0f, 1100.0f};
    const glm::vec3 secondWorld = rig.camera->ScreenToWorldPoint({second, 0.0f});
    backend.QueueFrameTouches({Finger(0, first, TouchPhase::Began)});
    backend.QueueFrameTouches({Finger(0, first, TouchPhase::Stationary), Finger(1, second, TouchPhase::Began)});
    backend.QueueFrameTouches({Finger(0, first, TouchPhase::Stationary), Finger(1, second, TouchPhase::Ended)});
    const glm::vec2 moved = first + glm::vec2(5.0f, 0.0f);
    backend.QueueFrameTouches({Finger(0, moved, TouchPhase::Moved, {5.0f, 0.0f})});
    // Worked out before any frame runs, so both world points belong to the same view and their
    // difference is the move expected of the pan target, which starts at the origin.
    const glm::vec3 movedWorld = rig.camera->ScreenToWorldPoint({moved, 0.0f});
    Frames(4);
    const glm::vec3 expected = secondWorld - movedWorld;
    EXPECT_NEAR(Target().x, expected.x, 1e-3f);
    EXPECT_NEAR(Target().y, expected.y, 1e-3f);
}

TEST_F(CameraManagerTest, TheRecordTakesThePanTargetWhenTheFingerLifts) {
    Build({.targetStart = {1.0f, 2.0f, 0.0f}, .lens = 10.0f});
    EXPECT_EQ(udm.Progress.CameraPos, glm::vec3(1.0f, 2.0f, 0.0f)) << "a first start keeps the scene's place";
    const int frames = QueueDrag(backend, kCentre, kCentre - glm::vec2(96.0f, 0.0f));
    // Plays everything but the lift, so the target has already moved while the record must still
    // hold the old place. The drag of 96 pixels left is one unit, from x 1 to x 2.
    Frames(frames - 1);
    EXPECT_EQ(udm.Progress.CameraPos, glm::vec3(1.0f, 2.0f, 0.0f)) << "not while the finger is down";
    Frames(1);
    EXPECT_NEAR(Target().x, 2.0f, 1e-3f);
    EXPECT_EQ(udm.Progress.CameraPos, Target());
}

TEST(CameraManagerStartTest, AStartOpensAtTheSavedPlaceOrTheScenesWhenNoneIsSaved) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const glm::vec3 scene{1.0f, 2.0f, 0.0f};
    struct Case {
        const char* what;
        glm::vec3 saved;
        glm::vec3 opens;
    };
    // The record must end up with the place the camera opened at, so an unusable saved place is
    // replaced there too. The comparison would also catch a NaN left behind, since NaN is not
    // equal to itself.
    const std::vector<Case> cases{
        {"nothing saved", {0.0f, 0.0f, 0.0f}, scene},
        {"a saved place", {3.0f, -4.0f, 0.0f}, {3.0f, -4.0f, 0.0f}},
        {"a place outside the rectangle is not pulled in", {40.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}},
        {"a tiny place counts as none", {5e-6f, 0.0f, 0.0f}, scene},
        {"not a number", {nan, 1.0f, 0.0f}, scene},
        {"infinitely far", {inf, 1.0f, 0.0f}, scene},
    };
    for (const Case& c : cases) {
        // A new folder and engine for each case, so no case can find a place saved by the one
        // before.
        Testing::TempFolder folder;
        Platform::HeadlessBackend backend;
        Platform::Engine engine(backend, {.dataFolder = folder.path()});
        Helpers::User::UserDataManager udm(engine);
        // Has to be set before the rig is built: the target is checked right after Build, before
        // the first frame.
        udm.Progress.CameraPos = c.saved;
        const CameraRig rig = CameraRig::Build(engine, udm, {.targetStart = scene});
        EXPECT_EQ(rig.target->Position(), c.opens) << c.what;
        EXPECT_EQ(udm.Progress.CameraPos, c.opens) << c.what;
        engine.Step();
        EXPECT_NEAR(rig.camera->GetNode().Position().x, c.opens.x, 1e-4f) << c.what << ": the view opens there";
    }
}

TEST_F(CameraManagerTest, ADestinationPurchaseCutsToItAndTheDestinationsWaitBringsThePlayersCameraBack) {
    Build();
    Platform::Node& first = engine.CreateNode("Destination 2");
    first.SetPosition({3.0f, 4.0f, 0.0f});
    Platform::Node& second = engine.CreateNode("Destination 3");
    second.SetPosition({-3.0f, -4.0f, 0.0f});
    auto& firstOwner = first.AddComponent<Platform::Component>();
    const glm::vec3 playerView = rig.camera->GetNode().Position();

    // The cut switches the camera type and the active virtual camera at once; only the view itself
    // takes time, blending over the rig's 0.5 seconds.
    CameraManager::SelectChangedFollowCamera(first, true, false);
    EXPECT_EQ(Manager().CameraType(), CameraTypes::NewDestionationCam);
    EXPECT_TRUE(Manager().IsNewCam());
    EXPECT_TRUE(rig.newPlaceCam->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(rig.mainCam->GetNode().ActiveInHierarchy());
    EXPECT_EQ(rig.newPlaceCam->Follow().Get(), &first);
    EXPECT_EQ(rig.newPlaceCam->LookAt().Get(), &first);
    EXPECT_EQ(rig.newPlaceCam->FollowOffset(), glm::vec3(0.0f, 0.0f, -10.0f));

    Seconds(1.0);  // a second purchase while the view is on the first place is dropped
    EXPECT_EQ(rig.camera->GetNode().Position(), glm::vec3(3.0f, 4.0f, -10.0f)) << "the blend has arrived";
    CameraManager::SelectChangedFollowCamera(second, true, false);
    EXPECT_EQ(rig.newPlaceCam->Follow().Get(), &first);

    Seconds(0.5);  // 1.5 s: the destination's name fades in and it starts its wait
    // SelectCamWait gives back a routine that a component has to run; here the destination runs
    // it, as the owner of its own wait. Started at 1.5 seconds with a wait of 2, it ends at 3.5,
    // before the cut's own four seconds are up.
    firstOwner.StartRoutine(CameraManager::SelectCamWait(2.0f, CameraTypes::MainCam));
    Seconds(1.95);
    EXPECT_EQ(Manager().CameraType(), CameraTypes::NewDestionationCam);
    Seconds(0.05);  // 3.5 s
    EXPECT_EQ(Manager().CameraType(), CameraTypes::MainCam);
    EXPECT_FALSE(Manager().IsNewCam());
    EXPECT_TRUE(rig.mainCam->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(rig.newPlaceCam->GetNode().ActiveInHierarchy());
    // Long enough for the blend back, and it also passes the four-second mark of the purchase cut,
    // which must not disturb the player's camera any more.
    Seconds(1.0);
    EXPECT_EQ(rig.camera->GetNode().Position(), playerView) << "back over the player's place";
    EXPECT_EQ(Target(), glm::vec3(0.0f)) << "a destination does not move the player's camera";
}

TEST_F(CameraManagerTest, ADestinationsOwnFourSecondsEndTheCutWithoutLeavingItsView) {
    Build();
    Platform::Node& place = engine.CreateNode("Destination");
    CameraManager::SelectChangedFollowCamera(place, true, false);
    Seconds(3.95);
    EXPECT_TRUE(Manager().IsNewCam());
    Seconds(0.05);
    EXPECT_FALSE(Manager().IsNewCam());
    EXPECT_EQ(Manager().CameraType(), CameraTypes::NewDestionationCam) << "returning is the destination's business";
}

TEST_F(CameraManagerTest, ANewMapOrZoneOpensThePlayersCameraOverTheNewPlace) {
    struct Case {
        bool unlock;
        double seconds;
    };
    Build({.lens = 10.0f});
    // The flag decides how long the new place is shown: 4 seconds with an unlock, 2 without. Each
    // case looks 0.05 seconds before the end and again at the end.
    for (const Case c : {Case{true, 4.0}, Case{false, 2.0}}) {
        Platform::Node& anchor = engine.CreateNode("Zone anchor");
        anchor.SetPosition({30.0f, 1.0f, 0.0f});  // beyond the rectangle
        CameraManager::SelectChangedNewMapCamera(anchor, c.unlock);
        EXPECT_EQ(Manager().CameraType(), CameraTypes::NewDestionationCam);
        Seconds(c.seconds - 0.05);
        EXPECT_TRUE(Manager().IsNewCam()) << c.unlock;
        EXPECT_EQ(Target(), glm::vec3(0.0f));
        Seconds(0.05);
        EXPECT_FALSE(Manager().IsNewCam()) << c.unlock;
        EXPECT_EQ(Manager().CameraType(), CameraTypes::MainCam);
        EXPECT_EQ(Target(), glm::vec3(30.0f, 1.0f, 0.0f)) << "the pan target stands at the new place, unclamped";

        // The target stands at x 30, so the drag asks for 30.5 and the clamp to the rectangle
        // brings it to 5.
        DragBy({0.5f, 0.0f}, 10.0f);
        EXPECT_NEAR(Target().x, 5.0f, 1e-4f) << "the next pan brings it back inside";
        rig.target->SetPosition(glm::vec3(0.0f));
        anchor.Destroy();
        Frames(1);
    }
}

TEST_F(CameraManagerTest, AZoneWhoseCoinsDoNotSufficeShowsItselfForTwoSeconds) {
    Build();
    Platform::Node& zone = engine.CreateNode("Zone anchor");
    zone.SetPosition({2.0f, 2.0f, 0.0f});
    // With these flags the cut returns to the player's camera by itself after 2 seconds, whereas a
    // purchase cut leaves the return to the destination. The pan target stays where it was.
    CameraManager::SelectChangedFollowCamera(zone, false, true);
    Seconds(1.95);
    EXPECT_EQ(Manager().CameraType(), CameraTypes::NewDestionationCam);
    Seconds(0.05);
    EXPECT_EQ(Manager().CameraType(), CameraTypes::MainCam);
    EXPECT_FALSE(Manager().IsNewCam());
    EXPECT_EQ(Target(), glm::vec3(0.0f));
}

TEST_F(CameraManagerTest, TheNewPlaceCameraLooksFromBehindTheMapOnlyWhenItStandsAtExactlyTen) {
    Build();
    Platform::Node& place = engine.CreateNode("Place");
    // The sign of the follow offset hangs on an exact comparison with 10: 9.99 already gives the
    // usual -10.
    for (const auto& [z, offset] :
         std::vector<std::pair<float, float>>{{10.0f, 10.0f}, {9.99f, -10.0f}, {-10.0f, -10.0f}}) {
        // Wraps the rig's camera node in its own CameraData, so SetFollowTarget is tried alone,
        // without the manager starting a cut.
        Game::Camera::CameraData data{"New place", CameraTypes::NewDestionationCam,
                                      rig.newPlaceCam->GetNode().Handle()};
        rig.newPlaceCam->GetNode().SetPosition({0.0f, 0.0f, z});
        data.SetFollowTarget(&place);
        EXPECT_EQ(rig.newPlaceCam->FollowOffset(), glm::vec3(0.0f, 0.0f, offset)) << "at z " << z;
    }
}

TEST_F(CameraManagerTest, WithoutACameraManagerTheCutsDoNothing) {
    Platform::Node& place = engine.CreateNode("Place");
    auto& owner = place.AddComponent<Platform::Component>();
    CameraManager::SelectCamera(CameraTypes::NewDestionationCam);
    CameraManager::SelectChangedFollowCamera(place, true, true);
    CameraManager::SelectChangedNewMapCamera(place, true);
    owner.StartRoutine(CameraManager::SelectCamWait(0.1f, CameraTypes::MainCam));
    // Outlasts the 0.1-second wait, so the routine also reaches its switch of camera while there
    // is no manager.
    Seconds(0.5);
    EXPECT_EQ(CameraManager::Instance(), nullptr);

    Build();
    Manager().GetNode().Destroy();
    // The static instance must be null again after the manager's node is destroyed; otherwise the
    // cut below would reach a manager that is gone.
    Frames(1);
    EXPECT_EQ(CameraManager::Instance(), nullptr) << "the manager's scene is gone";
    CameraManager::SelectChangedFollowCamera(place, true, false);
}

// A map marker as the map has them: its scale follows the zoom after every frame's updates.
class Marker : public Platform::Component {
public:
    Game::Map::ScaleConfig scaleConfig;

protected:
    void Start() override { scaleConfig.Initialize(); }
    void LateUpdate() override {
        const CameraManager* manager = CameraManager::Instance();
        // Without a manager there is no zoom to follow, and the config gets an empty value instead
        // of a made-up lens.
        scaleConfig.LateUpdate(manager ? std::optional<float>(manager->OrthographicSize) : std::nullopt);
    }
};

TEST_F(CameraManagerTest, MarkersKeepTheirSizeOnScreenUpToTheirLargestScale) {
    // Made before the camera, so its Update runs before the camera's touch handling in a frame.
    Platform::Node& node = engine.CreateNode("Zone lock button");
    auto& marker = node.AddComponent<Marker>();
    marker.scaleConfig.node = node.Handle();
    marker.scaleConfig._scale = 0.2f;
    marker.scaleConfig._maxScale = 0.7f;
    Build({.lens = 5.0f, .zoomOutMin = 1.0f, .zoomOutMax = 30.0f});
    EXPECT_NEAR(node.LocalScale().x, 0.2f, 1e-6f) << "at the reference zoom";

    struct Case {
        float lens;
        float scale;
    };
    // The scale grows in proportion to the lens, from 0.2 at lens 5: 0.2 * 15 / 5 = 0.6. At lens
    // 20 it would be 0.8, so the largest scale of 0.7 holds it.
    for (const Case c : {Case{15.0f, 0.6f}, Case{2.5f, 0.1f}, Case{20.0f, 0.7f}, Case{5.0f, 0.2f}}) {
        // Zoom takes the amount to subtract from the lens, so going from 5 to 15 passes -10. The
        // wide limits of 1 to 30 keep the clamp out of every case.
        Manager().Zoom(Manager().OrthographicSize - c.lens);
        Frames(1);
        EXPECT_NEAR(node.LocalScale().x, c.scale, 1e-5f) << "at zoom " << c.lens;
        EXPECT_EQ(node.LocalScale(), glm::vec3(node.LocalScale().x)) << "uniform";
    }

    // A pinch lands on the marker in the frame it happens, after the updates.
    const float before = node.LocalScale().x;
    // The last case left the lens at 5. The fingers close by 100 pixels, which adds 1, hence the 6
    // / 5 in the expected scale.
    Pinch({440.0f, 960.0f}, {840.0f, 960.0f}, {100.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_NEAR(node.LocalScale().x, 0.2f * 6.0f / 5.0f, 1e-5f);
    EXPECT_NE(before, node.LocalScale().x);
}

}  // namespace
