/*
 * Checks how a scene of nodes becomes a DrawList. SceneDrawer walks the engine's tree, leaves out
 * what is hidden or off screen, sorts the rest and writes vertices, batches and text runs in
 * pixels, with static drawables kept in a separate still layer. The fixture holds one view, drawer
 * and list for the whole test; Drawn() rebuilds the list, and the checks then read the list or the
 * order of the drawables. After a change to the scene or the view, Drawn() must run again before
 * the list is looked at.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <ostream>
#include <vector>

#include "platform/render/Circle.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/Polyline.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/Trail.h"
#include "support/EngineFixture.h"

namespace {

using glm::vec2;
using Platform::Color;
using Platform::Drawable;
using Platform::DrawBatch;
using Platform::FilledPolygon;
using Platform::Node;

// A pixel rectangle that starts inside out, so the first vertex sets both corners. Without
// vertices it stays that way, with a negative size.
struct Box {
    vec2 min{1e9f};
    vec2 max{-1e9f};
    vec2 Size() const { return max - min; }
    vec2 Center() const { return (min + max) * 0.5f; }
    friend bool operator==(const Box&, const Box&) = default;
};

// GoogleTest finds this by its name and prints the corners when a comparison of boxes fails.
void PrintTo(const Box& box, std::ostream* out) {
    *out << "(" << box.min.x << ", " << box.min.y << ") - (" << box.max.x << ", " << box.max.y << ")";
}

class SceneDrawerTest : public Testing::EngineFixture {
protected:
    // 100 pixels per world unit, world origin in the middle of a 1000 x 1000 screen.
    Platform::View view{{0.0f, 0.0f}, 5.0f, {1000.0f, 1000.0f}};
    Platform::SceneDrawer drawer;
    Platform::DrawList list;

    // Adds a square of one unit, centred on the node, which covers 100 x 100 pixels under the
    // default view. The component is returned so that a test can compare its address or change it
    // later.
    FilledPolygon& Square(Node& node, Color color, Platform::SortingOrder sorting = {}) {
        auto& polygon = node.AddComponent<FilledPolygon>();
        polygon.SetContours({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        polygon.color = color;
        polygon.sorting = sorting;
        return polygon;
    }

    std::vector<const Drawable*> Drawn() {
        // The same list is passed each time, which lets the still layer carry over from one build
        // to the next.
        drawer.Build(engine, view, list);
        return drawer.LastDrawn();
    }

    // Covers the vertices of the moving layer; static shapes sit in list.still and are not
    // measured.
    Box Bounds() const {
        Box bounds;
        for (const auto& vertex : list.vertices) {
            bounds.min = glm::min(bounds.min, vertex.position);
            bounds.max = glm::max(bounds.max, vertex.position);
        }
        return bounds;
    }
};

// The squares are made in an order other than the expected one. Layer decides first, so layer -1
// comes before layer 1 despite its order of 100; then order, -3 before 5; two equal pairs fall
// back to their place in the tree.
TEST_F(SceneDrawerTest, DrawsByLayerThenOrderThenTreeOrder) {
    Node& root = engine.CreateNode("root");
    auto& top = Square(root.CreateChild("top"), {1, 0, 0, 1}, {2, 0});
    auto& treeFirst = Square(root.CreateChild("treeFirst"), {0, 1, 0, 1}, {1, 5});
    auto& treeSecond = Square(root.CreateChild("treeSecond"), {0, 0, 1, 1}, {1, 5});
    auto& lowOrder = Square(root.CreateChild("lowOrder"), {1, 1, 0, 1}, {1, -3});
    auto& bottom = Square(engine.CreateNode("other root"), {0, 1, 1, 1}, {-1, 100});

    EXPECT_EQ(Drawn(), (std::vector<const Drawable*>{&bottom, &lowOrder, &treeFirst, &treeSecond, &top}));
    EXPECT_EQ(list.batches.size(), 1u) << "plain shapes share one batch";
    // Five squares of two triangles each.
    EXPECT_EQ(list.TriangleCount(), 10u);
}

TEST_F(SceneDrawerTest, SkipsInactiveDisabledAndDestroyedParts) {
    Node& shown = engine.CreateNode("shown");
    auto& visible = Square(shown, {1, 1, 1, 1});
    Node& hiddenParent = engine.CreateNode("hidden");
    hiddenParent.SetActive(false);
    Square(hiddenParent.CreateChild("child"), {1, 0, 0, 1});
    Square(engine.CreateNode("disabled"), {0, 1, 0, 1}).SetEnabled(false);
    Node& doomed = engine.CreateNode("doomed");
    Square(doomed, {0, 0, 1, 1});
    Node& withDoomedComponent = engine.CreateNode("component goes");
    // Here just the component is destroyed and its node stays.
    Square(withDoomedComponent, {1, 0, 1, 1}).Destroy();

    doomed.Destroy();  // still in the tree until the end of the frame, but no longer drawn
    EXPECT_EQ(Drawn(), (std::vector<const Drawable*>{&visible}));
}

TEST_F(SceneDrawerTest, LeavesOutWhatLiesWhollyOffTheScreenAndKeepsTheStillLayerUntilItChanges) {
    // The screen shows x and y from -5 to 5.
    auto& edge = Square(engine.CreateNode("edge"), {1, 1, 1, 1});
    // The square spans x from 4.9 to 5.9, so a strip 0.1 wide is on the screen. The next one spans
    // y from -7.5 to -6.5, wholly below the edge at -5.
    edge.GetNode().SetLocalPosition({5.4f, 0.0f, 0.0f});
    Square(engine.CreateNode("away"), {1, 0, 0, 1}).GetNode().SetLocalPosition({0.0f, -7.0f, 0.0f});
    auto& land = Square(engine.CreateNode("land"), {0, 1, 0, 1}, {-1, 0});
    land.isStatic = true;
    EXPECT_EQ(Drawn(), (std::vector<const Drawable*>{&land, &edge})) << "half over the edge is still drawn";
    ASSERT_TRUE(list.still);
    EXPECT_EQ(list.still->TriangleCount(), 2u);
    EXPECT_EQ(list.TriangleCount(), 2u) << "the land is in the still layer only";
    // The address stands for the layer's identity: the same address after the next build means the
    // layer was kept.
    const auto* firstLayer = list.still.get();
    const uint64_t signature = list.stillSignature;

    Drawn();
    EXPECT_EQ(list.still.get(), firstLayer) << "an unchanged still layer is not made again";
    EXPECT_EQ(list.stillSignature, signature);
    land.color = {0, 0, 1, 1};
    Drawn();
    // The signature shows the change here, since a new layer might be given the address of the old
    // one.
    EXPECT_NE(list.stillSignature, signature);
    EXPECT_EQ(list.still->vertices.front().color, (Color{0, 0, 1, 1}));
}

TEST_F(SceneDrawerTest, PlacesShapesThroughTheViewAndTheNodeTransform) {
    Node& node = engine.CreateNode("square");
    node.SetLocalPosition({1.0f, 2.0f, 0.0f});
    node.SetLocalScale({2.0f, 1.0f, 1.0f});
    Square(node, {1, 0, 0, 1});
    Drawn();
    // Scaled to 2 x 1 units around (1, 2), the square covers x 0 to 2 and y 1.5 to 2.5; at 100
    // pixels a unit from the middle at 500 that gives these corners. Pixel y grows upwards, as in
    // the world.
    EXPECT_EQ(Bounds(), (Box{{500.0f, 650.0f}, {700.0f, 750.0f}}));

    // A quarter turn swaps the extents.
    node.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    Drawn();
    const Box turned = Bounds();
    EXPECT_NEAR(turned.Size().x, 100.0f, 1e-3f);
    EXPECT_NEAR(turned.Size().y, 200.0f, 1e-3f);

    // Moving the view moves the picture the other way; zooming out shrinks it.
    view.center = {1.0f, 2.0f};
    // Twenty units now fill 1000 pixels, so a unit is 50 pixels and the turned square, 2 units
    // high, measures 100.
    view.orthographicSize = 10.0f;
    Drawn();
    EXPECT_NEAR(Bounds().Center().x, 500.0f, 1e-3f);
    EXPECT_NEAR(Bounds().Size().y, 100.0f, 1e-3f);
}

// Bounds spans whatever is in the list, so each drawable is destroyed before the next kind is
// tried.
TEST_F(SceneDrawerTest, EachKindOfDrawableLandsWhereItsNodeIs) {
    Node& line = engine.CreateNode("line");
    auto& polyline = line.AddComponent<Platform::Polyline>();
    polyline.points = {{0, 0}, {2, 0}};
    polyline.width = 0.2f;
    Drawn();
    // The width of 0.2 is split evenly, 10 pixels to each side of the line, and the ends do not
    // reach past the outer points.
    EXPECT_EQ(Bounds(), (Box{{500.0f, 490.0f}, {700.0f, 510.0f}}));
    line.Destroy();
    Frames(1);

    Node& pin = engine.CreateNode("pin");
    pin.SetLocalPosition({-1.0f, 0.0f, 0.0f});
    auto& circle = pin.AddComponent<Platform::Circle>();
    circle.radius = 0.5f;
    Drawn();
    EXPECT_NEAR(Bounds().min.x, 350.0f, 1e-3f);
    EXPECT_NEAR(Bounds().max.y, 550.0f, 1e-3f);
    circle.outlineWidth = 0.1f;
    Drawn();
    // The node is at pixel 400 and the radius is 50 pixels. The outline grows inwards; centred on
    // the radius, it would reach 455.
    EXPECT_NEAR(Bounds().max.x, 450.0f, 1e-3f) << "a ring keeps its outer radius";
    pin.Destroy();
    Frames(1);

    Node& plane = engine.CreateNode("plane");
    auto& sprite = plane.AddComponent<Platform::SpriteRenderer>();
    sprite.sprite = "airplane";
    sprite.size = {1.0f, 0.5f};
    // A pivot of (0, 0) puts the sprite's lower left corner on the node, so the picture extends
    // right and up from 500.
    sprite.pivot = {0.0f, 0.0f};
    Drawn();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.TextureOf(list.batches[0]), "airplane");
    EXPECT_EQ(Bounds(), (Box{{500.0f, 500.0f}, {600.0f, 550.0f}}));
}

TEST_F(SceneDrawerTest, ShapePartsKeepTheirColoursUnderTheTint) {
    auto& shape = engine.CreateNode("skin").AddComponent<Platform::Shape>();
    shape.SetParts({{{{0, 0}, {1, 0}, {0, 1}}, {1.0f, 0.5f, 0.0f, 1.0f}},
                    {{{0, 0}, {1, 1}}, {0, 0, 1, 1}},  // no area: left out
                    {{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}, {0.0f, 1.0f, 0.0f, 1.0f}}});
    // The tint multiplies each part's colour: white leaves red, green and blue alone, and the
    // alpha goes from 1 to 0.5.
    shape.color = {1.0f, 1.0f, 1.0f, 0.5f};
    Drawn();
    // One from the triangle and two from the four-cornered part.
    EXPECT_EQ(list.TriangleCount(), 3u);
    EXPECT_EQ(list.vertices.front().color, (Color{1.0f, 0.5f, 0.0f, 0.5f}));
    EXPECT_EQ(list.vertices.back().color, (Color{0.0f, 1.0f, 0.0f, 0.5f}));
}

TEST_F(SceneDrawerTest, TextLabelsScaleWithZoomUnlessKeptConstant) {
    Node& node = engine.CreateNode("label");
    node.SetLocalPosition({1.0f, 1.0f, 0.0f});
    auto& label = node.AddComponent<Platform::TextLabel>();
    label.text = "Paris";
    label.size = 0.3f;
    Drawn();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].position, vec2(600.0f, 600.0f));
    // The size is in world units here: 0.3 * 100 pixels. Halving the scale to 50 pixels a unit
    // gives 15 below.
    EXPECT_NEAR(list.texts[0].pixelSize, 30.0f, 1e-4f);

    view.orthographicSize = 10.0f;
    Drawn();
    EXPECT_NEAR(list.texts[0].pixelSize, 15.0f, 1e-4f);

    label.constantScreenSize = true;
    // With a constant screen size the number is taken as pixels, so the zoom no longer matters.
    label.size = 40.0f;
    Drawn();
    EXPECT_NEAR(list.texts[0].pixelSize, 40.0f, 1e-4f);
    label.text.clear();
    Drawn();
    // A label without text adds no run at all.
    EXPECT_TRUE(list.texts.empty());
}

TEST(FilledPolygonTest, RejectsMeshesThatNameMissingVertices) {
    // Declared before the engine that is built on it, so it is destroyed after the engine.
    Platform::HeadlessBackend backend;
    Platform::Engine engine(backend);
    auto& polygon = engine.CreateNode("mesh").AddComponent<FilledPolygon>();
    // Three vertices allow indices 0 to 2, so 3 is one too far. The next mesh fails because two
    // indices do not make a whole triangle.
    EXPECT_THROW(polygon.SetMesh({{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 3}}), std::invalid_argument);
    EXPECT_THROW(polygon.SetMesh({{{0, 0}, {1, 0}, {0, 1}}, {0, 1}}), std::invalid_argument);
    EXPECT_NO_THROW(polygon.SetMesh({{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}}));
    EXPECT_EQ(polygon.Mesh().TriangleCount(), 1u);
}

}  // namespace
