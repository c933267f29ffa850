/*
 * Drives a progress bar through its caption, the top edge of its mask and its filling routine,
 * with a recording haptics library in place of a device. The fixture builds the bar under a view
 * node and injects the haptics, and the tests then set values directly or start Animate and step
 * frames. Caption and mask have to agree throughout: with a height of 300, each percent is worth 3
 * units. The tests reach into the display's own fields to shorten the duration, reset colours and
 * read the result.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "framework/haptics/HapticManager.h"
#include "game/flow/LevelData.h"
#include "game/ui/progress/ProgressDisplay.h"
#include "game/ui/progress/ProgressDisplayBuilder.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/RecordingHapticsLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

using Game::UI::ProgressDisplay;
using Game::UI::ProgressDisplayBuilder;
using Platform::HapticCall;

// The corners of a rectangle as offsets from their anchors.
glm::vec2 OffsetMin(const Platform::UiRect& rect) { return rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot(); }
// With position 10, height 40 and pivot 0.5 the bottom offset is 10 - 20 = -10 and the top offset
// 10 + 20 = 30. Working from the edges keeps the checks independent of where the pivot lies.
glm::vec2 OffsetMax(const Platform::UiRect& rect) {
    return rect.AnchoredPosition() + rect.SizeDelta() * (glm::vec2(1.0f) - rect.Pivot());
}

// The success view's progress bar as its builder makes it: 300 high, filled in one second.
class ProgressDisplayTest : public Testing::EngineFixture {
protected:
    // The order of these members matters, because they are initialised from top to bottom: the
    // haptics need the library, the display needs the view, and the mask is a reference into the
    // display.
    Platform::RecordingHapticsLibrary library{&engine.time()};
    Helpers::Haptic::HapticManager& haptics =
        engine.CreateNode("HapticManager").AddComponent<Helpers::Haptic::HapticManager>(library);
    Platform::Node& view = engine.CreateNode("SuccessView");
    ProgressDisplay& display = ProgressDisplayBuilder::Build(view);
    Platform::UiRect& mask = *display._maskRect;

    ProgressDisplayTest() {
        display.OnInject(&haptics);
        Frames(1);
    }

    std::string Caption() const { return display._progressText->String(); }
    // The top edge as an offset from its anchor, so it can be compared with 3 times the percentage
    // in the caption.
    float MaskTop() const { return OffsetMax(mask).y; }
    float SeparatorAlpha() const { return display._seperator->Color().a; }
};

TEST_F(ProgressDisplayTest, CaptionShowsTheWholePercentage) {
    EXPECT_EQ(Caption(), "0% Completed");
    const struct {
        int32_t progress;
        const char* caption;
    } cases[] = {{42, "42% Completed"}, {0, "0% Completed"}, {100, "100% Completed"}};
    // The values go down as well as up, since SetText writes what it is given and does not depend
    // on the caption before it.
    for (const auto& c : cases) {
        display.SetText(c.progress);
        EXPECT_EQ(Caption(), c.caption);
    }
}

TEST_F(ProgressDisplayTest, MaskMovesOnlyItsTopEdge) {
    // The expected tops below are shares of this height: 50 percent is 150 and 25 percent is 75.
    ASSERT_FLOAT_EQ(display._progressHeight, 300.0f);
    const struct {
        glm::vec2 pivot;
        int32_t progress;
        float top;
    } cases[] = {
        {{0.5f, 0.0f}, 50, 150.0f}, {{0.5f, 0.0f}, 100, 300.0f},
        {{0.5f, 0.0f}, 0, 0.0f},    {{0.2f, 0.5f}, 50, 150.0f},  // a centred pivot still leaves the bottom where it was
        {{1.0f, 1.0f}, 25, 75.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y << " progress " << c.progress);
        // Each case sets pivot, position and size anew before the edges are read, because all
        // three decide where the edges lie and the case before has moved the mask. For pivot y 0.5
        // the bottom starts at -10; at 50 percent the top must be at 150, which makes the mask 160
        // high with its bottom still at -10.
        mask.SetPivot(c.pivot);
        mask.SetAnchoredPosition({4.0f, 10.0f});
        mask.SetSizeDelta({-20.0f, 40.0f});
        const glm::vec2 bottomLeft = OffsetMin(mask);
        const float right = OffsetMax(mask).x;
        display.SetMask(c.progress);
        EXPECT_FLOAT_EQ(OffsetMax(mask).y, c.top);
        EXPECT_FLOAT_EQ(OffsetMax(mask).x, right);
        EXPECT_FLOAT_EQ(OffsetMin(mask).x, bottomLeft.x);
        EXPECT_FLOAT_EQ(OffsetMin(mask).y, bottomLeft.y);
    }
}

// Fills from 20 %, a step a frame, caption and mask together; once the last step is written the
// game's clock is stopped, so only a fade in real time can still move the separator.
TEST_F(ProgressDisplayTest, AnimateStepsUpAndFadesTheSeparatorOnlyWhenFull) {
    // 100 and 99 lie on both sides of the rule: only a full bar fades its separator, and one
    // percent less leaves it at alpha 1.
    const struct {
        int32_t final;
        float separatorAlpha;
    } cases[] = {{100, 0.0f}, {99, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.final);
        // Undoes what the previous round left behind: a stopped clock, a faded separator, an
        // active particle and recorded vibrations.
        engine.SetTimeScale(1.0f);
        display._seperator->SetColor(glm::vec4(1.0f));
        display._maskParticle->SetActive(false);
        library.ClearCalls();

        // The routine runs up to its first wait inside StartRoutine, so the particle and the
        // vibration can be checked before any frame has passed.
        display.StartRoutine(display.Animate(20, c.final));
        EXPECT_TRUE(display._maskParticle->ActiveSelf());
        const auto vibrations = library.CallsOf(HapticCall::Kind::Continuous);
        ASSERT_EQ(vibrations.size(), 1u);
        EXPECT_EQ(vibrations[0].type, Platform::HapticTypes::LightImpact);
        EXPECT_FLOAT_EQ(vibrations[0].duration, 1.0f);

        std::vector<int> shown;
        const std::string last = std::to_string(c.final) + "% Completed";
        // The caption is sampled before each frame, so shown[n] is the percentage after n frames.
        // The loop ends at the final caption, which is not added to the list, or after 120 frames
        // if the bar never gets there.
        for (int frame = 0; frame < 120 && !(shown.size() > 1 && Caption() == last); ++frame) {
            const int percent = std::stoi(Caption());
            EXPECT_FLOAT_EQ(MaskTop(), 3.0f * static_cast<float>(percent)) << "frame " << frame;
            if (!shown.empty()) {
                EXPECT_GE(percent, shown.back()) << "frame " << frame;
            }
            shown.push_back(percent);
            Frames(1);
        }
        ASSERT_EQ(Caption(), last);
        EXPECT_FLOAT_EQ(MaskTop(), 3.0f * static_cast<float>(c.final));
        // A one-second fill takes about 60 frames, so fewer samples would mean that it ran too
        // fast. At sample 30 the case ending at 100 should show about 60, and the one ending at 99
        // about 59.
        ASSERT_GE(shown.size(), 60u);
        EXPECT_EQ(shown.front(), 20);
        // Half a second in: halfway between 20 and the end, give or take a frame's step.
        EXPECT_NEAR(shown[30], 20 + (c.final - 20) / 2, 2);

        // With the scale at 0 the game's time stands still, yet the fade has to finish within its
        // own length plus a small margin.
        engine.SetTimeScale(0.0f);
        Seconds(ProgressDisplay::kSeparatorFadeSeconds + 0.05);
        EXPECT_FLOAT_EQ(SeparatorAlpha(), c.separatorAlpha);
        EXPECT_EQ(Caption(), last);
    }
}

TEST_F(ProgressDisplayTest, WithoutDurationTheBarIsFullAtOnce) {
    // With no duration there is nothing to spread over frames: caption and mask must be at the end
    // when StartRoutine returns. The null haptics manager shows that Animate also works without
    // one, and no vibration is recorded.
    display._duration = 0.0f;
    display.OnInject(nullptr);
    library.ClearCalls();
    display.StartRoutine(display.Animate(0, 100));
    EXPECT_EQ(Caption(), "100% Completed");
    EXPECT_FLOAT_EQ(MaskTop(), 300.0f);
    Frames(2);
    EXPECT_EQ(Caption(), "100% Completed");
    EXPECT_TRUE(library.CallsOf(HapticCall::Kind::Continuous).empty());
}

TEST_F(ProgressDisplayTest, ShowLeavesItAndHideStopsTheFilling) {
    display.SetText(30);
    // Show must not reset the bar: the caption keeps the 30 set before it.
    display.Show(Game::Flow::LevelData{});
    EXPECT_EQ(Caption(), "30% Completed");
    EXPECT_TRUE(display.GetNode().ActiveSelf());

    display.StartRoutine(display.Animate(0, 100));
    // About 30 percent of the one-second fill is done when Hide comes. The second that follows
    // would be enough to finish it, so an unchanged caption means the routine has stopped.
    Seconds(0.3);
    display.Hide();
    EXPECT_FALSE(display.GetNode().ActiveSelf());
    const std::string hidden = Caption();
    Seconds(1.0);
    EXPECT_EQ(Caption(), hidden);
    // Rules out that the bar was already full at the time of hiding, which would make the
    // comparison above say nothing.
    EXPECT_NE(hidden, "100% Completed");
}

}  // namespace
