/*
 * Tests how a brain on the main camera's node picks one virtual camera and moves the real camera
 * to its view. The pick goes by priority, then by latest activation, then by scene order; a change
 * of pick either cuts or blends, depending on the custom blends and the default time. Tests set up
 * virtual cameras, run frames so that the brain can act, and read the main node's position and the
 * camera's size. Counts of frames matter, since 60 of them make a second and a blend starts at
 * zero in the frame that makes the new pick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Camera;
using Platform::CameraBrain;
using Platform::Node;
using Platform::Ref;
using Platform::VirtualCamera;

// Camera and brain share one node, and the members are initialized in the order written, so
// `mainNode` has to stay first.
class CameraBrainTest : public Testing::EngineFixture {
protected:
    Node& mainNode = engine.CreateNode("Main Camera");
    Camera& camera = mainNode.AddComponent<Camera>();
    CameraBrain& brain = mainNode.AddComponent<CameraBrain>();
    std::vector<std::string> finished;

    CameraBrainTest() {
        // The signal passes a Ref that may be empty, hence the "?" in place of a name.
        brain.blendFinished.Connect(
            [this](Ref<VirtualCamera> cam) { finished.push_back(cam ? cam->GetNode().Name() : "?"); });
    }

    // Sets everything before a frame runs, so the brain's first look at the camera already finds
    // its final position, size and priority.
    VirtualCamera& MakeCamera(const std::string& name, glm::vec3 position, float size, int priority) {
        Node& node = engine.CreateNode(name);
        node.SetPosition(position);
        auto& vcam = node.AddComponent<VirtualCamera>();
        vcam.SetOrthographicSize(size);
        vcam.SetPriority(priority);
        return vcam;
    }
};

TEST_F(CameraBrainTest, BlendsToAHigherPriorityCameraOnAnEaseAndLandsExactly) {
    VirtualCamera& mapCam = MakeCamera("MainCam", {0.0f, 0.0f, -10.0f}, 10.0f, 10);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &mapCam);
    EXPECT_FALSE(brain.IsBlending()) << "the first pick cuts";
    EXPECT_EQ(mainNode.Position(), glm::vec3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(camera.OrthographicSize(), 10.0f);
    EXPECT_TRUE(mapCam.IsLive());

    brain.SetDefaultBlendTime(1.0f);
    VirtualCamera& newPlace = MakeCamera("NewDestionationCam", {20.0f, 10.0f, -10.0f}, 6.0f, 20);
    // This frame only starts the blend; the 60 frames of its one second are counted from the next
    // one.
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &newPlace);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_TRUE(newPlace.IsLive());
    EXPECT_FALSE(mapCam.IsLive());

    Frames(30);  // half the blend: the ease in-out is symmetric, so the view is half way
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_NEAR(mainNode.Position().x, 10.0f, 1e-3f);
    // Half way between sizes 10 and 6.
    EXPECT_NEAR(camera.OrthographicSize(), 8.0f, 1e-3f);
    Frames(15);  // three quarters of the time is further than three quarters of the way
    EXPECT_GT(mainNode.Position().x, 15.0f);

    // 30 + 15 + 14 = 59 frames into the blend, one short of its end.
    Frames(14);
    EXPECT_TRUE(brain.IsBlending());
    // The only arrival so far is the first cut, which is announced as well.
    EXPECT_EQ(finished, (std::vector<std::string>{"MainCam"}));
    Frames(1);
    EXPECT_FALSE(brain.IsBlending());
    // Compared exactly, without a tolerance: at the end the view is the target's own and not a
    // rounded mix.
    EXPECT_EQ(mainNode.Position(), glm::vec3(20.0f, 10.0f, -10.0f));
    EXPECT_EQ(camera.OrthographicSize(), 6.0f);
    EXPECT_EQ(finished, (std::vector<std::string>{"MainCam", "NewDestionationCam"}));
    Frames(5);
    EXPECT_EQ(finished.size(), 2u) << "arrival is announced once";
}

TEST_F(CameraBrainTest, DeactivatingTheLiveCameraBlendsBackAndACutEndsABlendAtOnce) {
    VirtualCamera& mapCam = MakeCamera("MainCam", {0.0f, 0.0f, -10.0f}, 10.0f, 10);
    VirtualCamera& newPlace = MakeCamera("NewDestionationCam", {20.0f, 0.0f, -10.0f}, 10.0f, 10);
    // Switched off before the first frame, so MainCam is the only candidate and switching it on
    // later makes it the more recent of the two.
    newPlace.GetNode().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &mapCam);

    // Matches this pair in this direction only; the way back finds no entry.
    brain.CustomBlends().push_back({"MainCam", "NewDestionationCam", 0.5f});
    newPlace.GetNode().SetActive(true);  // equal priority: the most recently activated wins
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &newPlace);
    // 30 frames are the 0.5 s of the custom entry.
    Frames(30);
    EXPECT_FALSE(brain.IsBlending()) << "the custom blend of 0.5 s is over";
    EXPECT_EQ(mainNode.Position().x, 20.0f);

    newPlace.GetNode().SetActive(false);
    Frames(2);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &mapCam);
    EXPECT_TRUE(brain.IsBlending()) << "no custom entry back: the default blend";
    brain.CutBlend();
    EXPECT_FALSE(brain.IsBlending());
    // No frame has run since CutBlend, so the call itself moves the camera to its goal.
    EXPECT_EQ(mainNode.Position().x, 0.0f);

    brain.SetDefaultBlendTime(0.0f);
    newPlace.GetNode().SetActive(true);
    // The custom entry for this pair would still ask for 0.5 s, so it has to go for the zero
    // default to apply.
    brain.CustomBlends().clear();
    Frames(1);
    EXPECT_FALSE(brain.IsBlending()) << "a zero blend time cuts";
    EXPECT_EQ(mainNode.Position().x, 20.0f);
}

TEST_F(CameraBrainTest, AnEmptyNameInABlendIsAnyCameraAndACameraDestroyedStillNamesTheBlendBack) {
    brain.SetDefaultBlendTime(1.0f);
    MakeCamera("MainCam", {0.0f, 0.0f, -10.0f}, 10.0f, 10);
    Frames(1);
    // With a default of 1 s, a cut can come only from these two entries, one for arriving at Far
    // and one for leaving it.
    brain.CustomBlends() = {{"", "Far", 0.0f}, {"Far", "", 0.0f}};
    VirtualCamera& far = MakeCamera("Far", {500.0f, 0.0f, -10.0f}, 10.0f, 20);
    Frames(1);
    EXPECT_FALSE(brain.IsBlending()) << "any camera to Far cuts";
    EXPECT_EQ(mainNode.Position().x, 500.0f);

    // Its scene unloaded: the camera is gone, and the way back still cuts.
    far.GetNode().Destroy();
    Frames(2);
    EXPECT_FALSE(brain.IsBlending()) << "Far to any camera cuts";
    EXPECT_EQ(mainNode.Position().x, 0.0f);

    // Leaves from MainCam, so neither entry fits: one needs Far as the goal, the other as the
    // start.
    MakeCamera("Near", {5.0f, 0.0f, -10.0f}, 10.0f, 20);
    Frames(1);
    EXPECT_TRUE(brain.IsBlending()) << "other pairs keep the default";
}

TEST_F(CameraBrainTest, FollowLandsOnActivationThenLagsWithDamping) {
    Node& target = engine.CreateNode("PanTarget");
    VirtualCamera& vcam = MakeCamera("MainCam", {0.0f, 0.0f, 0.0f}, 10.0f, 10);
    vcam.SetFollow(target.Handle());
    vcam.SetPositionDamping({1.0f, 1.0f, 0.0f});
    target.SetPosition({5.0f, 5.0f, 0.0f});
    Frames(1);
    // Both target and virtual camera are at z 0, yet the view ends at z -10, so following keeps
    // the camera ten units in front of the plane.
    EXPECT_EQ(mainNode.Position(), glm::vec3(5.0f, 5.0f, -10.0f)) << "no lag on arrival";

    target.SetPosition({15.0f, 5.0f, 0.0f});
    Frames(1);
    EXPECT_GT(mainNode.Position().x, 5.0f);
    // One frame covers part of the ten units, but less than a tenth of them.
    EXPECT_LT(mainNode.Position().x, 6.0f);
    Frames(59);  // one damping time in all: 99 % of the way
    // With 1 % of the ten units left, x is 15 - 0.1 = 14.9.
    EXPECT_NEAR(mainNode.Position().x, 14.9f, 1e-2f);

    target.Destroy();
    Frames(2);
    EXPECT_NEAR(mainNode.Position().x, 14.9f, 1e-2f) << "a lost target leaves the camera standing";
}

// Equal priority and the same activation frame: the later in scene order wins, whatever the
// order in which the cameras were made.
TEST_F(CameraBrainTest, TiesGoToTheLaterCameraInSceneOrder) {
    Node& earlyRoot = engine.CreateNode("EarlyRoot");
    Node& lateRoot = engine.CreateNode("LateRoot");
    // Made before the camera under EarlyRoot, so a rule that favoured the newest camera would pick
    // the other one.
    auto& onLateRoot = lateRoot.AddComponent<VirtualCamera>();
    auto& underEarlyRoot = earlyRoot.CreateChild("Deep").AddComponent<VirtualCamera>();
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &onLateRoot) << "a later root beats an earlier root's child";

    onLateRoot.Destroy();
    // The child's camera is made before the parent's, again the reverse of what creation order
    // would need. Child also comes after its sibling Deep, so it is the last in scene order.
    auto& onChild = earlyRoot.CreateChild("Child").AddComponent<VirtualCamera>();
    auto& onParent = earlyRoot.AddComponent<VirtualCamera>();
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &onChild) << "a node's cameras come before its children's";
    EXPECT_FALSE(onParent.IsLive());

    // Leaves Deep and the parent's camera, which scene order would decide for the parent; the
    // raised priority overrules that.
    onChild.SetEnabled(false);
    underEarlyRoot.SetPriority(11);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &underEarlyRoot) << "priority comes first";
    // Takes the last candidates with it, since the parent's camera and both children hang under
    // this root.
    earlyRoot.Destroy();
    Frames(2);
    EXPECT_FALSE(brain.ActiveVirtualCamera()) << "destroyed cameras are no candidates";
}

// There is no virtual camera at all here, so the brain must not write a default view over the
// values set by hand.
TEST_F(CameraBrainTest, NoCandidateLeavesTheCameraWhereItIs) {
    mainNode.SetPosition({1.0f, 2.0f, -10.0f});
    camera.SetOrthographicSize(7.0f);
    Frames(2);
    EXPECT_FALSE(brain.ActiveVirtualCamera());
    EXPECT_EQ(mainNode.Position(), glm::vec3(1.0f, 2.0f, -10.0f));
    EXPECT_EQ(camera.OrthographicSize(), 7.0f);
}

}  // namespace
