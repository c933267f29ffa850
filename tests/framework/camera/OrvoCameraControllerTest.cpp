/*
 * Checks how a camera controller switches between named cameras, blends or cuts, and passes
 * follow, look-at and damping changes on to them. A change is requested at once but takes effect
 * in the next frame, and a callback then tells how it ended; the fixture records those callbacks
 * with their frame numbers and collects the log lines, so the tests compare both exactly. The
 * order of setup matters: the main camera and its blend time come before the controller, and a
 * virtual camera's own values come before the component that reads them as its defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/camera/OrvoCameraController.h"
#include "framework/camera/OrvoVirtualCam.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::OrvoCameraSystem::OrvoCameraController;
using Helpers::OrvoCameraSystem::OrvoVirtualCam;
using Helpers::OrvoCameraSystem::TransitionResult;
using Platform::Node;
using Platform::VirtualCamera;

// One call of a transition callback. The frame is kept so that a test can check when a change
// ended and not just how.
struct Outcome {
    std::string camera;
    TransitionResult result;
    int64_t frame;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Lets a failed comparison of outcomes print readable entries, the camera, the number of the
// result and the frame, as in name:number@frame.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.camera << ":" << static_cast<int>(o.result) << "@" << o.frame;
}

class OrvoCameraControllerTest : public Testing::EngineFixture {
protected:
    // Error lines go here and lines of every other level go into infos, so an empty infos also
    // means that no warning was logged.
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    std::vector<Outcome> outcomes;
    // The sink writes into the vectors above, so it is installed after they exist; members are
    // built in the order of their declaration.
    Platform::Log::Sink previousSink = Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
        (level == Platform::LogLevel::Error ? errors : infos).emplace_back(text);
    });

    // The old sink goes back before the vectors are destroyed, so lines logged while the base
    // fixture shuts the engine down do not reach them.
    ~OrvoCameraControllerTest() override { Platform::Log::SetSink(previousSink); }

    // Call this before building the controller: at its start the controller remembers the brain's
    // blend time and sets the brain to 0, and the first blended change puts the remembered time
    // back.
    Platform::CameraBrain& MainCamera(float blendSeconds) {
        Node& node = engine.CreateNode("Main Camera");
        node.AddComponent<Platform::Camera>();
        auto& brain = node.AddComponent<Platform::CameraBrain>();
        brain.SetDefaultBlendTime(blendSeconds);
        return brain;
    }
    // A camera node named like the camera, its virtual camera first so the component finds it.
    OrvoVirtualCam& Cam(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        Node& node = engine.CreateNode(name);
        node.SetPosition(position);
        node.AddComponent<VirtualCamera>();
        return node.AddComponent<OrvoVirtualCam>(Helpers::OrvoCameraSystem::OrvoVirtualCamData{name});
    }
    // The frame number is read when the callback runs, not when Record() is called.
    OrvoCameraController::TransitionCallback Record() {
        return [this](const std::string& name, TransitionResult result) {
            outcomes.push_back({name, result, engine.time().frameCount});
        };
    }
    int64_t Frame() const { return engine.time().frameCount; }
    bool Logged(const std::vector<std::string>& lines, const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

TEST_F(OrvoCameraControllerTest, WithoutAMainCameraItRefusesChangesUntilASceneWithOneLoads) {
    OrvoVirtualCam& a = Cam("A");
    OrvoCameraController controller(engine);
    EXPECT_FALSE(controller.IsInitialized());
    // The change by pointer and the change by name each log the same error, hence the count of 2,
    // and both drop their callback for good.
    controller.ChangeActiveCamera(&a, true, Record());
    controller.ChangeActiveCamera("A", true, Record());
    Frames(3);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Camera controller isn't initialized properly!"), 2);
    EXPECT_TRUE(outcomes.empty()) << "no callback";

    engine.scenes().Register("Menu", [](Platform::Engine&, Platform::Scene&) {});
    engine.scenes().Register("Map", [](Platform::Engine& e, Platform::Scene&) {
        // This main camera has no brain on purpose, so the controller has to add one itself.
        e.CreateNode("Main Camera").AddComponent<Platform::Camera>();
    });
    // Loading additively keeps the node of camera A alive, which the change at the end of the test
    // still uses.
    engine.scenes().Load("Menu", Platform::LoadSceneMode::Additive);
    EXPECT_FALSE(controller.IsInitialized()) << "a scene without a main camera";
    engine.scenes().Load("Map", Platform::LoadSceneMode::Additive);
    ASSERT_TRUE(controller.IsInitialized());
    ASSERT_NE(controller.Brain(), nullptr) << "a brain is added to the main camera";
    EXPECT_EQ(controller.Brain()->DefaultBlendTime(), 0.0f) << "nothing to blend from yet";

    controller.ChangeActiveCamera(&a, true, Record());
    EXPECT_EQ(controller.Brain()->DefaultBlendTime(), 2.0f) << "a blend takes the brain's own default back";
}

TEST_F(OrvoCameraControllerTest, TheRegistryRefusesACameraTwiceAndASecondCameraOfTheSameName) {
    MainCamera(1.0f);
    OrvoCameraController controller(engine);
    OrvoVirtualCam& a = Cam("A");
    // Switched on first, so that the check after registering shows that the registration switched
    // it off.
    a.SetCameraActive(true);
    OrvoVirtualCam& otherA = Cam("A");

    // A null camera is refused without a log line: the exact list of errors below holds the two
    // other refusals only.
    EXPECT_FALSE(controller.RegisterCamera(nullptr));
    EXPECT_TRUE(controller.RegisterCamera(&a));
    EXPECT_FALSE(a.VirtualCamera()->Enabled()) << "registered cameras start switched off";
    EXPECT_FALSE(controller.RegisterCamera(&a));
    EXPECT_FALSE(controller.RegisterCamera(&otherA));
    EXPECT_EQ(errors, (std::vector<std::string>{"Camera A already registered!", "A camera named A already exists!"}));
    EXPECT_EQ(controller.GetCamera("A"), &a);
    EXPECT_EQ(controller.GetCamera("B"), nullptr);
}

TEST_F(OrvoCameraControllerTest, ChangesBlendAndTellTheirCallbackHowTheyEnded) {
    Platform::CameraBrain& brain = MainCamera(0.5f);
    // Custom blends are matched by camera names, from B to C, and last 0.25 seconds in place of
    // the default 0.5.
    brain.CustomBlends().push_back({"B", "C", 0.25f});
    OrvoVirtualCam& a = Cam("A", {1.0f, 0.0f, -10.0f});
    OrvoVirtualCam& b = Cam("B", {2.0f, 0.0f, -10.0f});
    OrvoVirtualCam& c = Cam("C", {3.0f, 0.0f, -10.0f});
    OrvoCameraController controller(engine);
    ASSERT_TRUE(controller.IsInitialized());
    EXPECT_EQ(brain.DefaultBlendTime(), 0.0f);
    controller.RegisterCamera(&a);
    controller.RegisterCamera(&b);

    // The first change blends with the brain's blend time as found at the start.
    controller.ChangeActiveCamera(&a, true, Record());
    EXPECT_EQ(brain.DefaultBlendTime(), 0.5f);
    EXPECT_EQ(controller.ActiveCamera(), nullptr) << "nothing happens before the next frame";
    // The change takes effect in the next frame, and the blend is timed from there.
    const int64_t first = Frame() + 1;
    Frames(1);
    EXPECT_EQ(controller.ActiveCamera(), &a);
    EXPECT_EQ(controller.CurrentCamera(), &a);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), a.VirtualCamera());
    // The blend of 0.5 seconds ends 30 frames after it began, so a frame lasts 1/60 second here.
    // Running 40 leaves room for a late or repeated callback to show up.
    Frames(40);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{"A", TransitionResult::Complete, first + 30}}));
    EXPECT_TRUE(infos.empty()) << "no camera before the first one to have changed from";

    // Later changes find the earlier timer held: Overriden as they take effect, then Complete.
    outcomes.clear();
    // For a cut the brain's blend time is 0 and Complete follows one frame after the change.
    // Overriden comes first, and it goes to the callback of the new change with the name of the
    // new camera, not to the callback of the change that was replaced.
    controller.ChangeActiveCamera("B", false, Record());
    EXPECT_EQ(brain.DefaultBlendTime(), 0.0f) << "a cut";
    const int64_t second = Frame() + 1;
    Frames(3);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{"B", TransitionResult::Overriden, second},
                                              {"B", TransitionResult::Complete, second + 1}}));
    EXPECT_TRUE(Logged(infos, "Camera changed to B from A!"));
    EXPECT_FALSE(a.VirtualCamera()->Enabled());
    EXPECT_EQ(brain.Output().position, glm::vec3(2.0f, 0.0f, -10.0f)) << "the cut shows B at once";

    // A change to the camera in place does nothing.
    outcomes.clear();
    // The answer comes inside the call: no frame is run between the request and the check, and the
    // recorded frame is the current one.
    controller.ChangeActiveCamera("B", true, Record());
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{"B", TransitionResult::Incomplete, Frame()}}));

    // An unregistered camera is registered first; a custom blend between the two names wins.
    outcomes.clear();
    controller.ChangeActiveCamera(&c, true, Record());
    EXPECT_EQ(controller.GetCamera("C"), &c);
    const int64_t third = Frame() + 1;
    // The custom 0.25 seconds give 15 frames. With the default 0.5 seconds the blend would need
    // 30, and no Complete would arrive within these 20 frames.
    Frames(20);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{"C", TransitionResult::Overriden, third},
                                              {"C", TransitionResult::Complete, third + 15}}));

    // An unknown name does nothing at all.
    outcomes.clear();
    // Unlike a change to the camera already in place, an unknown name does not even report
    // Incomplete, so a caller waiting for the callback would wait forever.
    controller.ChangeActiveCamera("D", true, Record());
    Frames(3);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(controller.CurrentCamera(), &c);
}

TEST_F(OrvoCameraControllerTest, TwoChangesInOneFrameTakeEffectInTheirOrder) {
    MainCamera(0.5f);
    OrvoVirtualCam& a = Cam("A");
    OrvoVirtualCam& b = Cam("B");
    OrvoCameraController controller(engine);
    // Both requests are made before the first frame and both take effect in frame 1, A and then B.
    // B finds the timer A has just started, so it reports Overriden at 1 and, being a cut,
    // Complete at 2. The callback given with A is not called at all.
    controller.ChangeActiveCamera(&a, false, Record());
    controller.ChangeActiveCamera(&b, false, Record());
    Frames(3);
    EXPECT_EQ(controller.CurrentCamera(), &b);
    EXPECT_TRUE(b.VirtualCamera()->Enabled());
    EXPECT_FALSE(a.VirtualCamera()->Enabled());
    EXPECT_EQ(outcomes,
              (std::vector<Outcome>{{"B", TransitionResult::Overriden, 1}, {"B", TransitionResult::Complete, 2}}))
        << "the second change cancels the first one's timer before it fires";
}

TEST_F(OrvoCameraControllerTest, ACameraWithoutAVirtualCameraIsNeverUsable) {
    MainCamera(0.5f);
    OrvoCameraController controller(engine);
    // The component is added to a node that has no virtual camera, so its reference stays NotSet.
    auto& empty =
        engine.CreateNode("Empty").AddComponent<OrvoVirtualCam>(Helpers::OrvoCameraSystem::OrvoVirtualCamData{"Empty"});
    EXPECT_EQ(empty.ReferenceState(), Helpers::OrvoCameraSystem::ObjectReferenceState::NotSet);

    errors.clear();
    controller.ChangeActiveCamera(&empty, true, Record());
    // The refusal is immediate: the callback gets Incomplete in the current frame, without waiting
    // for the next one.
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{"Empty", TransitionResult::Incomplete, Frame()}}));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Camera Empty is not usable!");
    // Read from the back, the log ends with a line holding just the camera's name, followed by the
    // controller's message.
    EXPECT_EQ(errors[errors.size() - 2], "Empty");

    errors.clear();
    Node& somewhere = engine.CreateNode("Somewhere");
    // Each of these four calls logs the camera's name once and changes nothing: the camera stays
    // inactive and the recorded position damping stays 0 although 1 was asked for.
    empty.SetFollowTarget(somewhere.Handle(), true);
    empty.SetPositionDamping({1.0f, 1.0f, 1.0f}, false);
    empty.LookTowardsPosition({1.0f, 0.0f, 0.0f});
    empty.SetCameraActive(true);
    EXPECT_EQ(errors, (std::vector<std::string>(4, "Empty")));
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Current().positionDamping, glm::vec3(0.0f));
}

TEST_F(OrvoCameraControllerTest, AnotherLiveVirtualCameraIsSwitchedOffAfterAChange) {
    Platform::CameraBrain& brain = MainCamera(0.0f);
    OrvoVirtualCam& a = Cam("A");
    Node& strayNode = engine.CreateNode("Stray");
    auto& stray = strayNode.AddComponent<VirtualCamera>();
    // The priority lets the stray camera win the brain from A, although A is the one the
    // controller has just switched to.
    stray.SetPriority(20);
    OrvoCameraController controller(engine);
    controller.ChangeActiveCamera(&a, false, Record());
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &stray) << "the stray one outranks A";
    // The controller notices the stray camera some frames after the change and switches it off.
    // The count of 1 makes sure that this is logged once and not again in later frames.
    Frames(3);
    EXPECT_FALSE(stray.Enabled());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Disabled Stray"), 1);
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), a.VirtualCamera());
}

TEST_F(OrvoCameraControllerTest, DampingsAreKeptNonNegativeAndANumberGapKeepsTheAxis) {
    MainCamera(0.5f);
    Node& node = engine.CreateNode("A");
    VirtualCamera& body = node.AddComponent<VirtualCamera>();
    // These values are set before the component is added, because it takes its defaults from the
    // virtual camera as it finds it.
    body.SetPositionDamping({0.5f, 0.7f, 0.9f});
    body.SetLookDamping({0.3f, 0.4f});
    auto& cam = node.AddComponent<OrvoVirtualCam>(Helpers::OrvoCameraSystem::OrvoVirtualCamData{"A"});
    EXPECT_EQ(cam.Defaults().positionDamping, glm::vec3(0.5f, 0.7f, 0.9f));
    OrvoCameraController controller(engine);
    controller.RegisterCamera(&cam);
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case {
        glm::vec3 wanted;
        glm::vec3 applied;
    };
    // The cases build on each other. From (0.5, 0.7, 0.9) the first turns -1 into 1, keeps 0.7
    // where the number is missing, and sets 2. The second has no numbers and changes nothing. The
    // third shows that a negative value loses its sign and is not cut off at zero: -0.25 becomes
    // 0.25, while a plain 0 is accepted.
    for (const Case c : {Case{{-1.0f, nan, 2.0f}, {1.0f, 0.7f, 2.0f}}, Case{{nan, nan, nan}, {1.0f, 0.7f, 2.0f}},
                         Case{{0.0f, -0.25f, 3.0f}, {0.0f, 0.25f, 3.0f}}}) {
        controller.SetPositionDamping("A", c.wanted);
        EXPECT_EQ(body.PositionDamping(), c.applied);
        EXPECT_EQ(cam.Current().positionDamping, c.applied);
    }
    // The same rules hold for the two look axes: -2 becomes 2, and the missing number keeps the
    // 0.4 set at the start.
    controller.SetLookDamping("A", {-2.0f, nan});
    EXPECT_EQ(body.LookDamping(), glm::vec2(2.0f, 0.4f));

    // The last argument marks the damping as temporary: the virtual camera gets 4 on each axis,
    // while the recorded value stays at what the third case left.
    cam.SetPositionDamping({4.0f, 4.0f, 4.0f}, true);
    EXPECT_EQ(body.PositionDamping(), glm::vec3(4.0f));
    EXPECT_EQ(cam.Current().positionDamping, glm::vec3(0.0f, 0.25f, 3.0f)) << "a temporary damping is not recorded";

    controller.ResetPositionDamping("A");
    EXPECT_EQ(body.PositionDamping(), glm::vec3(0.5f, 0.7f, 0.9f));
    EXPECT_EQ(cam.Current().positionDamping, glm::vec3(0.5f, 0.7f, 0.9f));
    // The two resets differ: the one for position also rewrites the recorded value, while this one
    // brings the virtual camera back to (0.3, 0.4) and leaves (2, 0.4) on record.
    controller.ResetLookDamping("A");
    EXPECT_EQ(body.LookDamping(), glm::vec2(0.3f, 0.4f));
    EXPECT_EQ(cam.Current().lookDamping, glm::vec2(2.0f, 0.4f)) << "resetting the look damping leaves the current one";
}

TEST_F(OrvoCameraControllerTest, ACutSwitchesTheDampingOffForTwoFramesUnlessThereIsNone) {
    MainCamera(0.5f);
    OrvoVirtualCam& cam = Cam("A");
    VirtualCamera& body = *cam.VirtualCamera();
    OrvoCameraController controller(engine);
    controller.RegisterCamera(&cam);

    // The damping is brought back by a routine, so the count of running routines tells whether a
    // cut has planned a restore. This camera has no damping yet, so none may be started.
    const size_t routines = engine.routines().RunningCount();
    controller.SetFollowOffset("A", {0.0f, 1.0f, -10.0f}, false);
    EXPECT_EQ(engine.routines().RunningCount(), routines) << "no damping to switch off, nothing to restore";
    EXPECT_EQ(body.FollowOffset(), glm::vec3(0.0f, 1.0f, -10.0f));

    controller.SetPositionDamping("A", {1.0f, 1.0f, 1.0f});
    // The false asks for a cut: the damping drops to 0 inside the call, is still 0 after one frame
    // and returns to 1 in the second.
    controller.SetFollowOffset("A", {0.0f, 2.0f, -10.0f}, false);
    EXPECT_EQ(body.PositionDamping(), glm::vec3(0.0f));
    Frames(1);
    EXPECT_EQ(body.PositionDamping(), glm::vec3(0.0f));
    Frames(1);
    EXPECT_EQ(body.PositionDamping(), glm::vec3(1.0f));

    controller.SetFollowOffset("A", {0.0f, 3.0f, -10.0f}, true);
    EXPECT_EQ(body.PositionDamping(), glm::vec3(1.0f)) << "a blended change keeps the damping";

    // A cut of the look-at target does the same with the look damping, which is switched off and
    // restored apart from the position damping.
    controller.SetLookDamping("A", {0.5f, 0.5f});
    Node& look = engine.CreateNode("Look");
    controller.SetLookAtTarget("A", look.Handle(), false);
    EXPECT_EQ(body.LookDamping(), glm::vec2(0.0f));
    Frames(2);
    EXPECT_EQ(body.LookDamping(), glm::vec2(0.5f));
}

TEST_F(OrvoCameraControllerTest, TargetsMoveTheCameraAndTellWhetherTheyAreTheDefaultOnes) {
    MainCamera(0.5f);
    Node& home = engine.CreateNode("Home");
    Node& look = engine.CreateNode("Look");
    Node& camNode = engine.CreateNode("A");
    auto& vcam = camNode.AddComponent<VirtualCamera>();
    // The targets have to be in place before the component is added, since it remembers them as
    // the defaults that the resets return to.
    vcam.SetFollow(home.Handle());
    vcam.SetLookAt(look.Handle());
    vcam.SetFollowOffset({0.0f, 0.0f, -10.0f});
    auto& cam = camNode.AddComponent<OrvoVirtualCam>(Helpers::OrvoCameraSystem::OrvoVirtualCamData{"A"});
    EXPECT_EQ(cam.Defaults().followTarget.Get(), &home);
    EXPECT_EQ(cam.Defaults().lookAtTarget.Get(), &look);
    EXPECT_FALSE(vcam.Enabled()) << "a camera starts switched off";
    OrvoCameraController controller(engine);
    // No callback is given here, so it is optional. The frame that follows is needed because the
    // calls below name no camera and act on the active one, which is set as the change takes
    // effect.
    controller.ChangeActiveCamera(&cam, false);
    Frames(1);

    Node& elsewhere = engine.CreateNode("Elsewhere");
    elsewhere.SetPosition({4.0f, 5.0f, 0.0f});
    controller.SetFollowTarget(elsewhere.Handle(), true);
    // The target's (4, 5, 0) plus the follow offset (0, 0, -10) gives (4, 5, -10), with no frame
    // run in between.
    EXPECT_EQ(camNode.Position(), glm::vec3(4.0f, 5.0f, -10.0f)) << "moved there at once";
    EXPECT_TRUE(cam.IsFollowingCustomTarget());
    controller.ResetFollowTarget(true);
    EXPECT_EQ(vcam.Follow().Get(), &home);
    EXPECT_FALSE(cam.IsFollowingCustomTarget());

    controller.SetLookAtTarget(elsewhere.Handle(), true);
    EXPECT_TRUE(cam.IsLookingAtCustomTarget());
    // Moving the look-at position must not drag a custom target along: the camera returns to its
    // default look-at node, which goes to (1, 2, 3), while the custom one stays at (4, 5, 0).
    controller.UpdateLookAtPosition({1.0f, 2.0f, 3.0f}, true);
    EXPECT_FALSE(cam.IsLookingAtCustomTarget()) << "back to the default look-at node, which moves";
    EXPECT_EQ(vcam.LookAt().Get(), &look);
    EXPECT_EQ(look.Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(elsewhere.Position(), glm::vec3(4.0f, 5.0f, 0.0f));

    // Looking towards a point drops the look-at target and turns the node itself. The offset (3,
    // 0, 4) has length 5, so the forward axis, which is +z, must become (0.6, 0, 0.8).
    controller.LookTowardsPosition(camNode.Position() + glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(vcam.LookAt().Get(), nullptr);
    const glm::vec3 forward = camNode.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 0.6f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-5f);
    // Nothing is checked right after the null target; the reset that follows must still find the
    // default look-at node.
    controller.LookTowards(nullptr);
    controller.ResetLookAt(true);
    EXPECT_EQ(vcam.LookAt().Get(), &look);
}

}  // namespace
