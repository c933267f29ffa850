/*
 * Checks the pixel rectangles the layout gives for anchored, stretched, scaled and nested
 * elements. The tests build small trees under the fixture's canvas, change the screen size or a
 * node's scale, and ask for the rectangles again without running a frame. ExpectRect compares the
 * result within a hundredth of a pixel. Coordinates start at the bottom left.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace {

using Platform::Rect;
using Platform::UiLayout;
using Platform::UiRect;

class UiLayoutTest : public Testing::UiFixture {};

void ExpectRect(const std::optional<Rect>& actual, Rect expected, const std::string& what) {
    // Leaves only this helper when there is no rectangle, which protects the reads below; the
    // calling test goes on. The assertion returns without a value, so the helper has to be void.
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(actual->min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(actual->min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(actual->max.x, expected.max.x, 0.01f) << what;
    EXPECT_NEAR(actual->max.y, expected.max.y, 0.01f) << what;
}

struct ScreenCase {
    glm::vec2 screen;
    float scale;       // pixels per canvas unit
    glm::vec2 canvas;  // canvas size in units
};

// The tree is built once and only the screen changes. Expected values are written in canvas units
// and multiplied by the scale at the end. The third screen is relatively wider: 2048 / 1920 is
// smaller than 1536 / 1080 and sets the scale, leaving 1536 / 1.0667 = 1440 units of width.
TEST_F(UiLayoutTest, AnchorsPlaceElementsOnTheReferenceCanvasAtTwoScreenSizes) {
    // A top-right badge, a bottom bar stretched with margins, and a child centred in the bar.
    Platform::Node& badge = canvasNode.CreateChild("Badge");
    auto& badgeRect = badge.AddComponent<UiRect>();
    badgeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    badgeRect.SetPivot({1.0f, 1.0f});
    // Offsets run from the anchor to the pivot, here both the top right corner, so negative values
    // move the badge inwards. Its left edge is 20 + 200 = 220 units from the right side.
    badgeRect.SetAnchoredPosition({-20.0f, -30.0f});
    badgeRect.SetSizeDelta({200.0f, 100.0f});

    Platform::Node& bar = canvasNode.CreateChild("Bar");
    auto& barRect = bar.AddComponent<UiRect>();
    barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    barRect.SetPivot({0.5f, 0.0f});
    barRect.SetAnchoredPosition({0.0f, 40.0f});
    // On a stretched axis the size is added to the anchored span: 1080 - 80 gives a 1000 unit bar.
    barRect.SetSizeDelta({-80.0f, 300.0f});  // 40 units of margin on each side

    Platform::Node& label = bar.CreateChild("Label");
    label.AddComponent<UiRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});

    const ScreenCase cases[] = {
        {{1080.0f, 1920.0f}, 1.0f, {1080.0f, 1920.0f}},
        {{720.0f, 1280.0f}, 720.0f / 1080.0f, {1080.0f, 1920.0f}},
        {{1536.0f, 2048.0f}, 2048.0f / 1920.0f, {1440.0f, 1920.0f}},  // a wider screen shows more canvas
    };
    for (const auto& c : cases) {
        engine.input().SetScreen(c.screen, 300.0f);
        const std::string what = "screen " + std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << what;
        const float s = c.scale;
        const glm::vec2 w = c.canvas;
        ExpectRect(UiLayout::ScreenRectOf(badge),
                   {glm::vec2(w.x - 220.0f, w.y - 130.0f) * s, glm::vec2(w.x - 20.0f, w.y - 30.0f) * s},
                   what + " badge");
        ExpectRect(UiLayout::ScreenRectOf(bar), {glm::vec2(40.0f, 40.0f) * s, glm::vec2(w.x - 40.0f, 340.0f) * s},
                   what + " bar");
        // The bar runs from 40 to 340 in height, so its middle is 190 and the 100 unit label spans
        // 140 to 240.
        ExpectRect(UiLayout::ScreenRectOf(label),
                   {glm::vec2(w.x / 2 - 200.0f, 140.0f) * s, glm::vec2(w.x / 2 + 200.0f, 240.0f) * s}, what + " label");
    }
}

TEST_F(UiLayoutTest, NodeScaleAppliesAboutThePivotAndAMirroredElementKeepsItsRectangle) {
    Platform::Node& panel = canvasNode.CreateChild("Panel");
    panel.AddComponent<UiRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
    Platform::Node& inner = panel.CreateChild("Inner");
    inner.AddComponent<UiRect>().Place({1.0f, 0.5f}, {0.0f, 0.0f},
                                       {20.0f, 20.0f});  // centred on the panel's right edge
    ExpectRect(UiLayout::ScreenRectOf(panel), {{440.0f, 910.0f}, {640.0f, 1010.0f}}, "unscaled");

    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    ExpectRect(UiLayout::ScreenRectOf(panel), {{340.0f, 860.0f}, {740.0f, 1060.0f}}, "scaled about the centre");
    // The panel's right edge moves from 640 to 740, and the child's centre goes with it while its
    // side doubles to 40: 720 to 760.
    ExpectRect(UiLayout::ScreenRectOf(inner), {{720.0f, 940.0f}, {760.0f, 980.0f}}, "children scale with it");

    panel.SetLocalScale({-1.0f, 1.0f, 1.0f});
    // A negative scale swaps the left and right corners; the rectangle must still come out with
    // min below max. The child's anchor is now at 440, the panel's old left edge.
    ExpectRect(UiLayout::ScreenRectOf(panel), {{440.0f, 910.0f}, {640.0f, 1010.0f}}, "mirrored");
    ExpectRect(UiLayout::ScreenRectOf(inner), {{430.0f, 950.0f}, {450.0f, 970.0f}}, "mirrored child lands on the left");
}

TEST_F(UiLayoutTest, NodesOutsideACanvasHaveNoRectangleAndPlainNodesCoverTheirParent) {
    Platform::Node& loose = engine.CreateNode("Loose");
    loose.AddComponent<UiRect>();
    // Having a UiRect is not enough; without a canvas above it there is nothing to measure
    // against, and the result is empty.
    EXPECT_FALSE(UiLayout::ScreenRectOf(loose).has_value());

    Platform::Node& panel = Box(canvasNode, "Panel", {100.0f, 200.0f}, {300.0f, 400.0f});
    Platform::Node& plain = panel.CreateChild("Plain");
    ExpectRect(UiLayout::ScreenRectOf(plain), {{100.0f, 200.0f}, {400.0f, 600.0f}}, "no UiRect");
}

}  // namespace
