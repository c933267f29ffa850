/*
 * Builds the node tree of the progress bar and hands its parts to the ProgressDisplay that
 * animates them. One root holds the bar and the caption. The bar holds the empty picture and,
 * created after it, a mask whose children are the fill, the shine, the separator and the glow. The
 * mask starts with no height, and ProgressDisplay::SetMask later raises its top edge, taking with
 * it the children anchored there.
 */
#include "game/ui/progress/ProgressDisplayBuilder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "framework/ui/UiBuild.h"
#include "game/ui/progress/ProgressDisplay.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

using Platform::Node;

const glm::vec4 kEmptyColor{0.22f, 0.25f, 0.32f, 1.0f};
const glm::vec4 kFilledColor{0.30f, 0.80f, 0.35f, 1.0f};
const glm::vec4 kShineColor{1.0f, 1.0f, 1.0f, 0.25f};
const glm::vec4 kWhite{1.0f};

constexpr float kSeparatorThickness = 6.0f;
constexpr float kCaptionHeight = 60.0f;
constexpr float kGap = 20.0f;

// Decoration: taps go through to the view's buttons.
Platform::Image& AddDecoration(Node& node, const glm::vec4& color, std::string_view sprite) {
    Platform::Image& image = Helpers::UI::UiBuild::AddImage(node, color, sprite);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

ProgressDisplay& ProgressDisplayBuilder::Build(Node& parent) {
    Node& node = parent.CreateChild("progressDisplay");
    // 300 + 20 + 60 = 380 units: the bar hangs from the top and the caption stands on the bottom,
    // which leaves the gap of 20 between them.
    const float height = kProgressHeight + kGap + kCaptionHeight;
    node.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {0.0f, 420.0f}, {kBarWidth + 160.0f, height});
    auto& display = node.AddComponent<ProgressDisplay>();
    display._duration = kDuration;
    // The same height as the bar's, so that 100 % brings the mask exactly to the bar's top.
    display._progressHeight = kProgressHeight;

    Node& bar = node.CreateChild("Bar");
    bar.AddComponent<Platform::UiRect>().Place({0.5f, 1.0f}, {0.0f, -kProgressHeight / 2.0f},
                                               {kBarWidth, kProgressHeight});
    display._parent = bar.Handle();
    Node& empty = bar.CreateChild("Empty");
    empty.AddComponent<Platform::UiRect>().Stretch();
    display._emptyImage = AddDecoration(empty, kEmptyColor, "success/progress_empty").HandleAs<Platform::Image>();

    // Along the bar's bottom edge, as wide as the bar and as high as the progress; empty at first.
    Node& mask = bar.CreateChild("Mask");
    auto& maskRect = mask.AddComponent<Platform::UiRect>();
    maskRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // With the pivot on the bottom edge, SetMask changes the height alone. At 50 % the top edge
    // moves from 0 to 300 × 50 / 100 = 150, the size grows by 150 and the position shifts by 150 ×
    // 0 = 0.
    maskRect.SetPivot({0.5f, 0.0f});
    maskRect.SetAnchoredPosition({0.0f, 0.0f});
    // The anchors span the bar's width, so a width delta of 0 means as wide as the bar, not
    // invisible.
    maskRect.SetSizeDelta({0.0f, 0.0f});
    display._maskRect = maskRect.HandleAs<Platform::UiRect>();
    display._spriteMask = mask.Handle();

    Node& filled = mask.CreateChild("Filled");
    filled.AddComponent<Platform::UiRect>().Stretch();
    display._filledImage = AddDecoration(filled, kFilledColor, "success/progress_filled").HandleAs<Platform::Image>();

    Node& shine = mask.CreateChild("Shine");
    shine.AddComponent<Platform::UiRect>().Stretch({kBarWidth * 0.6f, 0.0f}, {kBarWidth * 0.15f, 0.0f});
    AddDecoration(shine, kShineColor, "success/progress_shine");
    display._shine = shine.Handle();

    // Both ride the fill's top edge.
    Node& separator = mask.CreateChild("Separator");
    auto& separatorRect = separator.AddComponent<Platform::UiRect>();
    // Both anchors lie on the mask's top edge, so the line keeps its thickness of 6 whatever the
    // mask's height.
    separatorRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    separatorRect.SetSizeDelta({0.0f, kSeparatorThickness});
    display._seperator = AddDecoration(separator, kWhite, "success/progress_separator").HandleAs<Platform::Image>();

    Node& particle = mask.CreateChild("MaskParticle");
    particle.AddComponent<Platform::UiRect>().Place({0.5f, 1.0f}, {0.0f, 0.0f}, {kBarWidth + 40.0f, 80.0f});
    AddDecoration(particle, kWhite, "success/progress_glow");
    // Stays hidden until ProgressDisplay::Animate switches it on.
    particle.SetActive(false);
    display._maskParticle = particle.Handle();

    Node& caption = node.CreateChild("Caption");
    caption.AddComponent<Platform::UiRect>().Place({0.5f, 0.0f}, {0.0f, kCaptionHeight / 2.0f},
                                                   {kBarWidth + 160.0f, kCaptionHeight});
    auto& text = caption.AddComponent<Platform::Text>();
    text.SetFontSize(44.0f);
    text.SetColor(kWhite);
    display._progressText = text.HandleAs<Platform::Text>();
    // Has to follow the wiring of _progressText, as SetText does nothing without it.
    display.SetText(0);
    return display;
}

}  // namespace Game::UI
