/*
 * Builds draw lists from canvas elements and world shapes and compares them with positions worked
 * out by hand. The fixture's elements sit in the middle of the screen, at pixel (540, 960), so a
 * size gives the corners directly. The tests share one drawer and one list with their fixture and
 * call Build again after each change; a new build replaces what the list held before. World shapes
 * reach the list only through a camera, while UI elements need just an enabled canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/camera/Camera.h"
#include "platform/render/CameraBackground.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

using glm::vec2;
using Platform::Color;
using Platform::Node;

// The default screen is the 1080 x 1920 reference canvas, so canvas units are pixels.
class UiAndCameraDrawTest : public Testing::EngineFixture {
protected:
    Platform::SceneDrawer drawer;
    Platform::DrawList list;
    Node& canvas = engine.CreateNode("Canvas");

    void SetUp() override { canvas.AddComponent<Platform::Canvas>(); }

    // Every element made here hangs below the canvas node, so disabling the canvas takes it out of
    // the drawing.
    Node& Element(const char* name, vec2 size) {
        Node& node = canvas.CreateChild(name);
        node.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
        return node;
    }

    float Area() const {
        float total = 0.0f;
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            // Indices count from their batch's first vertex. The offset of the first batch is used
            // for all of them, so the sum is right only for a list with a single batch. An empty
            // list gives 0 without touching the batches.
            const auto& batch = list.batches.front();
            const vec2 a = list.vertices[batch.firstVertex + list.indices[i]].position;
            const vec2 b = list.vertices[batch.firstVertex + list.indices[i + 1]].position;
            const vec2 c = list.vertices[batch.firstVertex + list.indices[i + 2]].position;
            total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return total;
    }
};

TEST_F(UiAndCameraDrawTest, ImagesFillTheirRectanglesOverTheWorld) {
    Node& camera = engine.CreateNode("Main Camera");
    camera.AddComponent<Platform::Camera>();
    camera.AddComponent<Platform::CameraBackground>().color = {0.1f, 0.2f, 0.3f, 1.0f};
    auto& world = engine.CreateNode("map").AddComponent<Platform::FilledPolygon>();
    world.SetContours({{0, 0}, {1, 0}, {1, 1}});
    world.sorting = {1000, 1000};  // the UI is drawn over even the highest world layer

    auto& image = Element("Button", {200.0f, 100.0f}).AddComponent<Platform::Image>();
    image.SetSprite("button");
    image.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    drawer.Build(engine, list);

    EXPECT_EQ(list.background, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    // The world comes first and the UI second, in drawing order, despite the polygon's sorting of
    // 1000.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.TextureOf(list.batches[0]), "");
    const auto& button = list.batches[1];
    EXPECT_EQ(list.TextureOf(button), "button");
    const auto& first = list.vertices[button.firstVertex];
    // Half of 200 x 100 away from the centre: 540 - 100 and 960 - 50. The third vertex is the
    // opposite corner, 540 + 100 and 960 + 50.
    EXPECT_EQ(first.position, vec2(440.0f, 910.0f));
    EXPECT_EQ(first.uv, vec2(0.0f, 1.0f)) << "bottom left corner, bottom row of the texture";
    EXPECT_EQ(first.color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(list.vertices[button.firstVertex + 2].position, vec2(640.0f, 1010.0f));
}

TEST_F(UiAndCameraDrawTest, FillAmountCutsTheImage) {
    auto& image = Element("Timer", {200.0f, 100.0f}).AddComponent<Platform::Image>();
    image.SetFillAmount(0.25f);
    drawer.Build(engine, list);
    EXPECT_NEAR(Area(), 5000.0f, 1e-2f);
    // The upper right corner's u stops at 0.25: a partial fill cuts the texture off and doesn't
    // squeeze the whole of it into the smaller rectangle.
    EXPECT_EQ(list.vertices[list.batches[0].firstVertex + 2].uv, vec2(0.25f, 0.0f));

    image.SetFillMethod(Platform::FillMethod::Vertical);
    drawer.Build(engine, list);
    // The full width of 200 at a quarter of the height, 25, gives the same 5000.
    EXPECT_NEAR(Area(), 5000.0f, 1e-2f);

    // A radial fill sweeps its share of the full turn from twelve o'clock, clockwise. On a square
    // of side 100, 36 degrees from twelve cover a triangle of 50 x 50 tan 36.
    image.GetNode().GetComponent<Platform::UiRect>()->SetSizeDelta({100.0f, 100.0f});
    image.SetFillMethod(Platform::FillMethod::Radial360);
    const float wedge = 1250.0f * std::tan(glm::radians(36.0f));
    // 0.1 of a turn is the 36 degree wedge, about 908. 0.6 is 216 degrees: the right half, 5000,
    // and the same wedge again past six o'clock. 0.875 ends on a diagonal, leaving out one eighth
    // of the square, 1250.
    for (const auto& [fill, area] :
         {std::pair{0.1f, wedge}, {0.25f, 2500.0f}, {0.6f, 5000.0f + wedge}, {0.875f, 8750.0f}, {1.0f, 10000.0f}}) {
        image.SetFillAmount(fill);
        drawer.Build(engine, list);
        EXPECT_NEAR(Area(), area, 0.5f) << fill;
    }
    // The first wedge lies right of twelve o'clock.
    image.SetFillAmount(0.1f);
    drawer.Build(engine, list);
    // The area alone can't tell the direction, since an anticlockwise sweep would cover just as
    // much on the left.
    for (const auto& vertex : list.vertices) EXPECT_GE(vertex.position.x, 540.0f - 1e-3f);
    image.SetFillAmount(0.0f);
    drawer.Build(engine, list);
    // An empty fill leaves no batch at all, not one without triangles.
    EXPECT_TRUE(list.batches.empty());
}

TEST_F(UiAndCameraDrawTest, TextsGetTheirRectangleAlignmentAndColour) {
    auto& text = Element("Price", {300.0f, 80.0f}).AddComponent<Platform::Text>();
    text.SetString("$1.2K");
    text.SetFontSize(48.0f);
    text.SetAlignment(Platform::TextAlignment::TopRight);
    text.SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    auto material = std::make_shared<Platform::TextMaterial>();
    material->faceColor = {0.5f, 1.0f, 1.0f, 0.5f};
    text.SetMaterial(material);
    drawer.Build(engine, list);

    ASSERT_EQ(list.texts.size(), 1u);
    const auto& run = list.texts[0];
    EXPECT_EQ(list.TextOf(run), "$1.2K");
    EXPECT_EQ(run.anchor, Platform::TextAnchor::UpperRight);
    // 540 + 150 and 960 + 40. The position follows the alignment, while the box keeps the full
    // size of the rectangle.
    EXPECT_EQ(run.position, vec2(690.0f, 1000.0f)) << "the rectangle's upper right corner";
    EXPECT_EQ(run.box, vec2(300.0f, 80.0f));
    EXPECT_FLOAT_EQ(run.pixelSize, 48.0f);
    // The text's colour times the material's face colour, channel by channel: blue is 0 x 1 = 0
    // and alpha 1 x 0.5 = 0.5.
    EXPECT_EQ(run.color, (Color{0.5f, 1.0f, 0.0f, 0.5f}));

    canvas.GetComponent<Platform::Canvas>()->SetEnabled(false);
    drawer.Build(engine, list);
    EXPECT_TRUE(list.texts.empty()) << "a disabled canvas draws nothing";
}

TEST_F(UiAndCameraDrawTest, TextsShrinkWithTheScaleOfTheirParents) {
    // A popup growing in: the text's letters must shrink with its box, or they spill out of it.
    Node& popup = Element("Popup", {800.0f, 600.0f});
    Node& label = popup.CreateChild("Label");
    label.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {0.0f, 100.0f}, {600.0f, 100.0f});
    auto& text = label.AddComponent<Platform::Text>();
    text.SetString("Settings");
    text.SetFontSize(60.0f);

    const std::pair<float, float> cases[] = {{1.0f, 60.0f}, {0.5f, 30.0f}, {1.05f, 63.0f}};
    for (const auto& [scale, pixelSize] : cases) {
        // The scale is set on the popup, not on the label, so it has to reach the text through the
        // parent. At 0.5 the letters go from 60 to 30, the box from 600 to 300 and the offset from
        // 100 to 50, which puts the text at y = 1010.
        popup.SetLocalScale(glm::vec3(scale));
        drawer.Build(engine, list);
        ASSERT_EQ(list.texts.size(), 1u);
        EXPECT_FLOAT_EQ(list.texts[0].pixelSize, pixelSize) << "scale " << scale;
        EXPECT_FLOAT_EQ(list.texts[0].box.x, 600.0f * scale) << "scale " << scale;
        EXPECT_FLOAT_EQ(list.texts[0].position.y, 960.0f + 100.0f * scale) << "scale " << scale;
    }
    popup.SetLocalScale(glm::vec3(0.0f));
    drawer.Build(engine, list);
    EXPECT_TRUE(list.texts.empty()) << "a popup at scale 0 shows no text";
}

TEST_F(UiAndCameraDrawTest, WorldIsSeenThroughTheMainCamera) {
    auto& square = engine.CreateNode("square").AddComponent<Platform::FilledPolygon>();
    square.SetContours({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    drawer.Build(engine, list);
    EXPECT_TRUE(list.vertices.empty()) << "no camera, no world";

    Node& cameraNode = engine.CreateNode("Main Camera");
    cameraNode.SetLocalPosition({2.0f, 0.0f, -10.0f});
    // The size is half the visible height: 960 pixels over 9.6 units.
    cameraNode.AddComponent<Platform::Camera>().SetOrthographicSize(9.6f);  // 100 pixels per unit
    square.GetNode().SetLocalPosition({2.0f, 1.0f, 0.0f});
    drawer.Build(engine, list);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.background, Color::Black());
    // The square's centre is one unit above the camera, at pixel (540, 1060); its lower left
    // corner is half a unit, 50 pixels, less on both axes.
    EXPECT_NEAR(list.vertices[0].position.x, 490.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[0].position.y, 1010.0f, 1e-3f);

    // A camera turned a quarter to the left sees the square to its right.
    cameraNode.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    drawer.Build(engine, list);
    vec2 centre(0.0f);
    // The mean of four corners is the centre, whichever corner the list starts with.
    for (const auto& vertex : list.vertices) centre += vertex.position / 4.0f;
    const glm::vec3 expected = cameraNode.GetComponent<Platform::Camera>()->WorldToScreenPoint({2.0f, 1.0f, 0.0f});
    EXPECT_NEAR(centre.x, expected.x, 1e-2f);
    EXPECT_NEAR(centre.y, expected.y, 1e-2f);
    // The camera's own projection is compared above; this fixed value also catches both turning
    // the same wrong way. One unit to the right of the centre is 540 + 100.
    EXPECT_NEAR(centre.x, 640.0f, 1e-2f);
}

}  // namespace
