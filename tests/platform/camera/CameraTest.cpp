/*
 * Checks how an orthographic camera maps between screen pixels and world points, and which camera
 * is chosen as the main one. Each camera is a component on a node of the fixture's engine: the
 * node gives position and rotation, the engine's input gives the screen size, and the camera adds
 * its orthographic size. Points go through ScreenToWorldPoint and WorldToScreenPoint, with the
 * third screen coordinate carrying the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Camera.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Camera;

class CameraTest : public Testing::EngineFixture {};

struct RoundTripCase {
    glm::vec2 screen;
    glm::vec3 cameraPosition;
    float orthographicSize;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAtTwoScreenSizes) {
    Camera& camera = engine.CreateNode("Main Camera").AddComponent<Camera>();
    const RoundTripCase cases[] = {
        {{1080.0f, 1920.0f}, {0.0f, 0.0f, -10.0f}, 5.0f},
        {{720.0f, 1280.0f}, {12.5f, -3.0f, -10.0f}, 15.0f},
        {{1536.0f, 2048.0f}, {-40.0f, 7.0f, -10.0f}, 10.0f},
    };
    for (const auto& c : cases) {
        engine.input().SetScreen(c.screen, 440.0f);
        camera.GetNode().SetPosition(c.cameraPosition);
        camera.SetOrthographicSize(c.orthographicSize);

        // The centre of the screen is straight ahead; the top edge is one orthographic size up.
        const glm::vec3 centre = camera.ScreenToWorldPoint({c.screen * 0.5f, 10.0f});
        EXPECT_NEAR(centre.x, c.cameraPosition.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.cameraPosition.y, 1e-4f);
        // Depth counts from the camera, which stands at z = -10 in these cases, so a depth of 10
        // lands on the plane z = 0.
        EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
        const glm::vec3 top = camera.ScreenToWorldPoint({c.screen.x * 0.5f, c.screen.y, 0.0f});
        EXPECT_NEAR(top.y, c.cameraPosition.y + c.orthographicSize, 1e-4f);
        const glm::vec3 right = camera.ScreenToWorldPoint({c.screen.x, c.screen.y * 0.5f, 0.0f});
        // Half the visible width is the half height times the aspect ratio: 5 * 1080 / 1920 =
        // 2.8125 units in the first case.
        EXPECT_NEAR(right.x - c.cameraPosition.x, c.orthographicSize * c.screen.x / c.screen.y, 1e-3f);

        for (const glm::vec2 pixel : {glm::vec2(0.0f), glm::vec2(123.0f, 456.0f), c.screen}) {
            const glm::vec3 world = camera.ScreenToWorldPoint({pixel, 10.0f});
            const glm::vec3 back = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, pixel.x, 1e-2f);
            EXPECT_NEAR(back.y, pixel.y, 1e-2f);
            EXPECT_NEAR(back.z, 10.0f, 1e-4f);
        }
    }
}

TEST_F(CameraTest, TurnedCameraStillRoundTrips) {
    Camera& camera = engine.CreateNode("Main Camera").AddComponent<Camera>();
    camera.GetNode().SetPosition({3.0f, 4.0f, -10.0f});
    camera.GetNode().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    const glm::vec3 world{7.0f, -2.0f, 0.0f};
    // The result's z holds the depth, which the way back needs to return to the plane z = 0.
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const glm::vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    EXPECT_NEAR(back.z, world.z, 1e-4f);
}

TEST_F(CameraTest, MainCameraIsTheFirstActiveEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::FindMain(engine), nullptr);
    Camera& overlay = engine.CreateNode("Overlay").AddComponent<Camera>();
    overlay.SetMain(false);
    Platform::Node& sleeping = engine.CreateNode("Sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<Camera>();
    Camera& main = engine.CreateNode("Main").AddComponent<Camera>();
    // A new camera counts as main without a call to SetMain. The two made earlier are passed over,
    // one for being unmarked, the other for its inactive node.
    EXPECT_EQ(Camera::FindMain(engine), &main);
    main.SetEnabled(false);
    // There is no fallback to the unmarked or the sleeping camera, so callers must expect null.
    EXPECT_EQ(Camera::FindMain(engine), nullptr);
}

TEST_F(CameraTest, DegenerateScreenAndLensStayFinite) {
    Camera& camera = engine.CreateNode("Main").AddComponent<Camera>();
    // Zero width, height and orthographic size would each be a zero divisor in the plain mapping,
    // giving infinity or NaN.
    engine.input().SetScreen({0.0f, 0.0f}, 0.0f);
    camera.SetOrthographicSize(0.0f);
    const glm::vec3 screen = camera.WorldToScreenPoint({1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    const glm::vec3 world = camera.ScreenToWorldPoint({5.0f, 5.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

}  // namespace
