/*
 * Builds the claim animation as a small node tree: a root stretched over its parent, one money
 * picture and four coins, none of which take taps. The ClaimAnimation component goes on the root
 * and receives its phase lengths from the builder's constants.
 */
#include "game/ui/coin/ClaimAnimationBuilder.h"

#include <glm/vec2.hpp>
#include <string>

#include "game/ui/coin/ClaimAnimation.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

void AddPicture(Platform::Node& parent, std::string name, std::string sprite, glm::vec2 position, glm::vec2 size) {
    Platform::Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, position, size);
    auto& image = node.AddComponent<Platform::Image>();
    image.SetSprite(std::move(sprite));
    // Decoration: taps go through to the view's buttons.
    image.SetRaycastTarget(false);
}

}  // namespace

ClaimAnimation& ClaimAnimationBuilder::Build(Platform::Node& parent) {
    Platform::Node& node = parent.CreateChild("claimAnimation");
    node.AddComponent<Platform::UiRect>().Stretch();
    AddPicture(node, "Money", "success/claim_money", {0.0f, 0.0f}, {420.0f, 300.0f});
    // AddPicture anchors at {0.5, 0.5}, so these are offsets from the centre of the stretched
    // root.
    const glm::vec2 coins[] = {{-260.0f, 140.0f}, {250.0f, 190.0f}, {-200.0f, -190.0f}, {270.0f, -150.0f}};
    for (const glm::vec2& at : coins) AddPicture(node, "Coin", "success/claim_coin", at, {110.0f, 110.0f});

    auto& claim = node.AddComponent<ClaimAnimation>();
    // The three phases add up to 0.4 + 0.8333333 + 0.7 = 1.9333333 s, about 0.07 s short of this
    // total.
    claim._totalDuration = kTotalDuration;
    claim._moneyAppearDuration = kMoneyAppearDuration;
    claim._intermediateDuration = kIntermediateDuration;
    claim._moneyDisappearDuration = kMoneyDisappearDuration;
    node.SetActive(false);
    return claim;
}

}  // namespace Game::UI
