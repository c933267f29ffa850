#include "game/ui/offers/OffersBuilder.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/ui/offers/ButtonRewarded_AddMergeAfterNewPlane.h"
#include "game/ui/offers/ButtonRewarded_AutoClickSpeed.h"
#include "game/ui/offers/ButtonRewarded_IncomeOffer.h"
#include "game/ui/offers/ButtonRewarded_SpecialJetOffer.h"
#include "game/ui/offers/ButtonRewarded_SpeedOffer.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/ui/offers/RewardedOfferTimer.h"
#include "game/ui/offers/SpecialJetOfferEarnedPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

using Platform::Node;

// White text stays above 4.5:1 on every plate colour below, over either map palette.
const glm::vec4 kWhite{1.0f};
const glm::vec4 kCardColor{0.12f, 0.16f, 0.22f, 0.97f};
const glm::vec4 kDimmerColor{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 kTimerColor{0.07f, 0.09f, 0.15f, 0.92f};
const glm::vec4 kTimerFillColor{0.98f, 0.80f, 0.08f, 1.0f};
const glm::vec4 kBadgeColor{1.0f, 0.75f, 0.10f, 1.0f};
const glm::vec4 kBadgeTextColor{0.10f, 0.10f, 0.12f, 1.0f};
const glm::vec4 kClaimColor{0.08f, 0.50f, 0.24f, 1.0f};
const glm::vec4 kNoThanksColor{0.82f, 0.84f, 0.86f, 1.0f};

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kOfferSize{170.0f, 170.0f};
constexpr float kColumnInset = 110.0f;

Node& Placed(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<Platform::UiRect>().Place(anchor, position, size);
    return node;
}

Platform::Image& Plate(Node& node, const glm::vec4& color, std::string sprite = {}) {
    auto& image = node.AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

Platform::Text& Label(Node& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
                      float fontSize, const glm::vec4& color = kWhite) {
    Node& node = Placed(parent, std::move(name), kCentre, position, size);
    auto& label = node.AddComponent<Platform::Text>();
    label.SetString(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

struct OfferLook {
    const char* name;   // the tap target's node
    const char* big;    // the headline on the button
    const char* small;  // the line under it
    glm::vec4 color;
    glm::vec2 anchor;
    float y;
    bool timed;
};

// An offer: the holder (the offer's component and the group that dims it) and, below it, the tap
// target with its plate, words, advertisement badge and, for a timed boost, the countdown.
template <class Offer>
Offer& AddOffer(Node& root, OfferType type, const OfferLook& look) {
    const float x = look.anchor.x < 0.5f ? kColumnInset : -kColumnInset;
    Node& holder = Placed(root, std::string(look.name) + ".holder", look.anchor, {x, look.y}, kOfferSize);
    holder.AddComponent<Platform::CanvasGroup>();

    Node& target = Placed(holder, look.name, kCentre, {0.0f, 0.0f}, kOfferSize);
    Plate(target, look.color, std::string("offers/") + look.name);
    auto& button = target.AddComponent<Helpers::UI::ButtonBase>();
    button.SetPressPunch(0.1f, 0.2f);
    Label(target, "Headline", look.big, {0.0f, 22.0f}, {160.0f, 70.0f}, 56.0f);
    Label(target, "Caption", look.small, {0.0f, -34.0f}, {164.0f, 40.0f}, 26.0f);

    Node& badge = Placed(target, "AdBadge", {1.0f, 1.0f}, {-6.0f, -6.0f}, {58.0f, 40.0f});
    Plate(badge, kBadgeColor, "hud/rewarded_badge").SetRaycastTarget(false);
    Label(badge, "Label", "AD", {0.0f, 0.0f}, {56.0f, 38.0f}, 26.0f, kBadgeTextColor);

    if (look.timed) {
        Node& display = Placed(target, std::string(look.name) + ".countdown", {0.5f, 0.0f}, {0.0f, -30.0f},
                               {170.0f, 56.0f});
        Plate(display, kTimerColor).SetRaycastTarget(false);
        auto& group = display.AddComponent<Platform::CanvasGroup>();
        group.SetAlpha(0.0f);
        group.SetBlocksRaycasts(false);
        auto& timer = display.AddComponent<RewardedOfferTimer>();
        timer._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
        timer._timerText =
            Label(display, std::string(look.name) + ".timer", "00:00", {0.0f, 6.0f}, {160.0f, 40.0f}, 34.0f)
                .HandleAs<Platform::Text>();
        Node& fill = Placed(display, "Fill", {0.5f, 0.0f}, {0.0f, 7.0f}, {150.0f, 8.0f});
        auto& bar = Plate(fill, kTimerFillColor);
        bar.SetRaycastTarget(false);
        bar.SetFillMethod(Platform::FillMethod::Horizontal);
        timer._filled = bar.HandleAs<Platform::Image>();
    }

    auto& offer = holder.AddComponent<Offer>();
    offer._offerType = type;
    offer._rewardButton = button.template HandleAs<Helpers::UI::ButtonBase>();
    return offer;
}

SpecialJetOfferEarnedPanel& AddSpecialJetPanel(Node& root) {
    Node& node = Placed(root, "offer.specialjet.panel", {0.5f, 1.0f}, {0.0f, -250.0f}, {420.0f, 110.0f});
    Plate(node, kCardColor).SetRaycastTarget(false);
    node.AddComponent<Platform::CanvasGroup>();
    Label(node, "Caption", "Star pilot earned", {0.0f, 28.0f}, {400.0f, 40.0f}, 30.0f);
    auto& panel = node.AddComponent<SpecialJetOfferEarnedPanel>();
    panel._priceText =
        Label(node, "offer.specialjet.earned", "$0", {0.0f, -20.0f}, {400.0f, 56.0f}, 46.0f).HandleAs<Platform::Text>();
    return panel;
}

// One illustration of the popup: a plate with a headline and a line that says what the boost does.
Node& AddIllustration(Node& card, const char* name, const glm::vec4& color, const char* big, const char* line) {
    Node& node = Placed(card, name, kCentre, {0.0f, 90.0f}, {640.0f, 460.0f});
    Plate(node, color, std::string("offers/") + name).SetRaycastTarget(false);
    Label(node, "Headline", big, {0.0f, 60.0f}, {620.0f, 200.0f}, 150.0f);
    Label(node, "Line", line, {0.0f, -140.0f}, {620.0f, 60.0f}, 38.0f);
    node.SetActive(false);
    return node;
}

constexpr int32_t kPlaneLevels = 10;

RewardedOfferPopup& AddPopup(Platform::Engine& engine) {
    Node& root = engine.CreateNode("RewardedOfferPopup");
    root.AddComponent<Platform::Canvas>().SetSortOrder(OffersBuilder::kPopupSortOrder);
    auto& popup = root.AddComponent<RewardedOfferPopup>();

    // The dimmer is the panel: it covers the screen and keeps taps from the map while open.
    Node& panel = root.CreateChild("popup.panel");
    panel.AddComponent<Platform::UiRect>().Stretch();
    Plate(panel, kDimmerColor);
    popup._popupPanel = panel.Handle();

    Node& card = Placed(panel, "popup.card", kCentre, {0.0f, 0.0f}, {860.0f, 1140.0f});
    Plate(card, kCardColor, "offers/popup_card");
    popup._titleText = Label(card, "popup.title", "", {0.0f, 460.0f}, {820.0f, 110.0f}, 76.0f).HandleAs<Platform::Text>();

    // In the order of their indices: auto-click speed, special jet, double speed, double income,
    // a new airplane.
    popup._containers = {
        AddIllustration(card, "popup.autoclick", {0.43f, 0.23f, 0.80f, 1.0f}, "AUTO", "Top speed without tapping").Handle(),
        AddIllustration(card, "popup.specialjet", {0.11f, 0.31f, 0.85f, 1.0f}, "JET", "A jet tours all your airports").Handle(),
        AddIllustration(card, "popup.speed", {0.76f, 0.25f, 0.05f, 1.0f}, "x2", "Airplanes fly twice as fast").Handle(),
        AddIllustration(card, "popup.income", {0.08f, 0.50f, 0.24f, 1.0f}, "x2", "Every flight pays double").Handle(),
        AddIllustration(card, "popup.newplane", {0.16f, 0.45f, 0.75f, 1.0f}, "+1", "A free airplane of this level").Handle(),
    };
    Node& newPlane = *popup._containers.back().Get();
    Node& plane = Placed(newPlane, "popup.plane", kCentre, {220.0f, 60.0f}, {150.0f, 150.0f});
    popup._planeImgMergeOffer = Plate(plane, kWhite).HandleAs<Platform::Image>();
    popup._planeImgMergeOffer->SetRaycastTarget(false);
    popup._planeCaption =
        Label(newPlane, "popup.plane.level", "", {-200.0f, 60.0f}, {220.0f, 60.0f}, 40.0f).HandleAs<Platform::Text>();
    for (int32_t level = 0; level < kPlaneLevels; ++level)
        popup._planeList.push_back("airplanes/level" + std::to_string(level));

    Node& claim = Placed(card, "popup.claim", kCentre, {0.0f, -300.0f}, {560.0f, 140.0f});
    Plate(claim, kClaimColor, "offers/claim");
    auto& claimButton = claim.AddComponent<Helpers::UI::ButtonBase>();
    claimButton.SetPressPunch(0.08f, 0.2f);
    Label(claim, "Label", "CLAIM", {-30.0f, 0.0f}, {360.0f, 100.0f}, 64.0f);
    Node& badge = Placed(claim, "AdBadge", {1.0f, 0.5f}, {-70.0f, 0.0f}, {90.0f, 64.0f});
    Plate(badge, kBadgeColor, "hud/rewarded_badge").SetRaycastTarget(false);
    Label(badge, "Label", "AD", {0.0f, 0.0f}, {88.0f, 60.0f}, 38.0f, kBadgeTextColor);
    popup._rewardButton = claimButton.HandleAs<Helpers::UI::ButtonBase>();

    Node& noThanks = Placed(card, "popup.nothanks", kCentre, {0.0f, -460.0f}, {420.0f, 90.0f});
    // An invisible plate gives the words a generous tap target.
    Plate(noThanks, glm::vec4(0.0f));
    Label(noThanks, "Label", "No thanks", {0.0f, 0.0f}, {400.0f, 80.0f}, 46.0f, kNoThanksColor);
    popup._noThanksButton = noThanks.AddComponent<Helpers::UI::ButtonBase>().HandleAs<Helpers::UI::ButtonBase>();
    return popup;
}

}  // namespace

Offers OffersBuilder::Build(Platform::Engine& engine) {
    Offers offers;
    Node& root = engine.CreateNode("Offers");
    root.AddComponent<Platform::Canvas>().SetSortOrder(kSortOrder);
    offers.root = &root;

    constexpr glm::vec2 kLeft{0.0f, 0.5f};
    constexpr glm::vec2 kRight{1.0f, 0.5f};
    offers.speed = &AddOffer<ButtonRewarded_SpeedOffer>(
        root, OfferType::X2SpeedOffer, {"offer.speed", "x2", "SPEED", {0.76f, 0.25f, 0.05f, 1.0f}, kLeft, 320.0f, true});
    offers.autoClick = &AddOffer<ButtonRewarded_AutoClickSpeed>(
        root, OfferType::AutoClickSpeedOffer,
        {"offer.autoclick", "AUTO", "TAP SPEED", {0.43f, 0.23f, 0.80f, 1.0f}, kLeft, 80.0f, true});
    offers.income = &AddOffer<ButtonRewarded_IncomeOffer>(
        root, OfferType::X2IncomeOffer, {"offer.income", "x2", "INCOME", {0.08f, 0.50f, 0.24f, 1.0f}, kLeft, -160.0f, true});
    offers.specialJet = &AddOffer<ButtonRewarded_SpecialJetOffer>(
        root, OfferType::SpecialJetOffer,
        {"offer.specialjet", "JET", "STAR PILOT", {0.11f, 0.31f, 0.85f, 1.0f}, kRight, 320.0f, false});
    offers.addMerge = &AddOffer<ButtonRewarded_AddMergeAfterNewPlane>(
        root, OfferType::AddMergeAfterNewPlane,
        {"offer.addmerge", "+1", "PLANE", {0.72f, 0.11f, 0.11f, 1.0f}, kRight, 80.0f, false});
    offers.specialJetPanel = &AddSpecialJetPanel(root);
    offers.popup = &AddPopup(engine);
    return offers;
}

}  // namespace Game::UI
