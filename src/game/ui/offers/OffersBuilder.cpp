/*
 * Builds the nodes of the rewarded offers in code and hands each component the handles it works
 * with. Build makes two roots: one canvas for the five buttons and the special-jet panel, and a
 * second, higher one for the popup. AddOffer gives every button the same structure and varies it
 * by an OfferLook row and the offer's class. Services are not set here; the offers receive them
 * through OnInstaller.
 */
#include "game/ui/offers/OffersBuilder.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/ui/hud/HudColors.h"
#include "game/ui/offers/ButtonRewarded_AddMergeAfterNewPlane.h"
#include "game/ui/offers/ButtonRewarded_AutoClickSpeed.h"
#include "game/ui/offers/ButtonRewarded_IncomeOffer.h"
#include "game/ui/offers/ButtonRewarded_SpecialJetOffer.h"
#include "game/ui/offers/ButtonRewarded_SpeedOffer.h"
#include "game/ui/offers/RewardedOfferPopup.h"
#include "game/ui/offers/RewardedOfferTimer.h"
#include "game/ui/offers/SpecialJetOfferEarnedPanel.h"
#include "game/ui/popups/PopupLook.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

using Platform::Node;

const glm::vec4 kWhite{1.0f};
// The channels are bytes divided by 255, so 0x1E (30) becomes about 0.12; the last value is the
// opacity.
const glm::vec4 kPanelColor{0x1E / 255.0f, 0x27 / 255.0f, 0x33 / 255.0f, 0.94f};
const glm::vec4 kDimmerColor{0.0f, 0.0f, 0.0f, 0.6f};
const glm::vec4 kTimerFillColor{0.98f, 0.80f, 0.08f, 1.0f};

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kOfferSize{170.0f, 170.0f};
constexpr float kColumnInset = 110.0f;
// The columns stand below the leaderboard button and its hint and above the purchase row's arrows;
// a row leaves room for a countdown under its card.
constexpr float kTopRow = 215.0f;
// A card is 170 high, so 70 units remain between two cards of a column, enough for the 56-high
// countdown.
constexpr float kRowSpacing = 240.0f;
// Shared by the card and the fill laid over it, so that their corners match.
constexpr float kCardRadius = 26.0f;

// Makes a named child with its rectangle. The other helpers build on it, and the name is what a
// tap target or text is found by.
Node& Placed(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<Platform::UiRect>().Place(anchor, position, size);
    return node;
}

// Adds a coloured image to an existing node. It leaves the raycast setting alone, so callers
// switch it off where the plate must not catch taps.
Platform::Image& Plate(Node& node, const glm::vec4& color, std::string sprite = {}, float radius = 0.0f) {
    auto& image = node.AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    image.SetCornerRadius(radius);
    return image;
}

// A square picture at the parent's centre plus the offset. It takes no raycasts, so a tap on it
// reaches the button or card it decorates.
Platform::Image& Icon(Node& parent, std::string name, std::string_view icon, glm::vec2 position, float size,
                      const glm::vec4& color) {
    Node& node = Placed(parent, std::move(name), kCentre, position, {size, size});
    auto& image = Plate(node, color, HudColors::Icon(icon));
    image.SetRaycastTarget(false);
    return image;
}

// A text centred in the parent plus the offset. The text is fitted to its box, so the box size
// matters as well as the font size when a wording changes.
Platform::Text& Label(Node& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
                      float fontSize, const glm::vec4& color = kWhite) {
    Node& node = Placed(parent, std::move(name), kCentre, position, size);
    auto& label = node.AddComponent<Platform::Text>();
    label.SetString(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetFitToBox(true);
    return label;
}

struct OfferLook {
    const char* name;   // the tap target's node
    const char* icon;   // its picture
    const char* label;  // the word on its plate
    glm::vec4 color;    // the card while the offer can be had
    // An x of 0 puts the offer in the left column and 1 in the right; with a y of 0.5, the row
    // below counts from mid-height.
    glm::vec2 anchor;
    float y;
    // Decides whether a countdown is built, and through it whether the boost ends by time:
    // OnInstaller looks for that component.
    bool timed;
};

// The shared button look in the offer's own colour: greyed while dimmed, the dimmed navy with its
// fill while the boost runs.
Helpers::UI::ButtonLookPalette PaletteOf(const glm::vec4& color) {
    // Starts from the standard palette and replaces only the active colours. The plate is the
    // card's colour at 55 percent and fully opaque: a red of 0.76 becomes about 0.42.
    Helpers::UI::ButtonLookPalette palette = Helpers::UI::ButtonLookPalette::Standard();
    palette.active.background = color;
    palette.active.plate = glm::vec4(glm::vec3(color) * 0.55f, 1.0f);
    return palette;
}

// An offer: the holder (the offer's component and the group that dims it) and, below it, the tap
// target: a card with the boost's picture and, on its plate, the advertisement mark and a word; a
// timed boost's countdown hangs under the card while it runs.
template <class Offer>
Offer& AddOffer(Node& root, OfferType type, const OfferLook& look) {
    // The inset points inward from either edge: plus 110 from the left, minus 110 from the right.
    const float x = look.anchor.x < 0.5f ? kColumnInset : -kColumnInset;
    Node& holder = Placed(root, std::string(look.name) + ".holder", look.anchor, {x, look.y}, kOfferSize);
    // The group has to sit on the same node as the offer component, because OnInstaller reads it
    // from there. Without it SetDimmed has no effect.
    holder.AddComponent<Platform::CanvasGroup>();

    // The tap target is a node of its own because ShowRewardButtonObject deactivates it; the
    // holder, with the offer's timers and routines, stays active.
    Node& target = Placed(holder, look.name, kCentre, {0.0f, 0.0f}, kOfferSize);
    Plate(target, look.color, {}, kCardRadius);
    auto& button = target.AddComponent<Helpers::UI::ButtonBase>();
    auto& buttonLook = target.AddComponent<Helpers::UI::ButtonLook>();
    buttonLook.palette = PaletteOf(look.color);

    // Transparent and empty at first; the look receives its handle and uses it for the resting
    // state. It covers the whole card, so it must not take the card's taps.
    Node& rest = Placed(target, "RestFill", kCentre, {0.0f, 0.0f}, kOfferSize);
    Platform::Image& restFill = Plate(rest, glm::vec4(0.0f), {}, kCardRadius);
    restFill.SetRaycastTarget(false);
    restFill.SetFillAmount(0.0f);
    buttonLook.restFill = restFill.HandleAs<Platform::Image>();
    buttonLook.icon = Icon(target, "Icon", look.icon, {0.0f, 26.0f}, 92.0f, kWhite).HandleAs<Platform::Image>();

    Node& plateNode = Placed(target, "Plate", {0.5f, 0.0f}, {0.0f, 32.0f}, {154.0f, 48.0f});
    // Takes its colour from the palette rather than from the row, so the first frame already
    // matches the active state.
    Platform::Image& plate = Plate(plateNode, buttonLook.palette.active.plate, {}, 24.0f);
    plate.SetRaycastTarget(false);
    buttonLook.plate = plate.HandleAs<Platform::Image>();
    Icon(plateNode, "Ad", "ad", {-50.0f, 0.0f}, 34.0f, HudColors::kBadge);
    buttonLook.label =
        Label(plateNode, "Label", look.label, {16.0f, 0.0f}, {100.0f, 40.0f}, 30.0f).HandleAs<Platform::Text>();

    if (look.timed) {
        // A child of the target, so the countdown disappears together with a hidden button. Its
        // node name and that of its text derive from the offer's name, as in "offer.speed.timer".
        Node& display =
            Placed(target, std::string(look.name) + ".countdown", {0.5f, 0.0f}, {0.0f, -32.0f}, {150.0f, 56.0f});
        Plate(display, kPanelColor, {}, 16.0f).SetRaycastTarget(false);
        auto& group = display.AddComponent<Platform::CanvasGroup>();
        // Invisible until UsedOffer shows it. It is hidden by opacity, not by deactivating the
        // node, and never blocks taps.
        group.SetAlpha(0.0f);
        group.SetBlocksRaycasts(false);
        auto& timer = display.AddComponent<RewardedOfferTimer>();
        timer._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
        timer._timerText =
            Label(display, std::string(look.name) + ".timer", "00:00", {0.0f, 6.0f}, {140.0f, 40.0f}, 34.0f)
                .HandleAs<Platform::Text>();
        Node& fill = Placed(display, "Fill", {0.5f, 0.0f}, {0.0f, 8.0f}, {126.0f, 8.0f});
        auto& bar = Plate(fill, kTimerFillColor, {}, 4.0f);
        bar.SetRaycastTarget(false);
        // The fill runs sideways, so the fill amount alone changes the bar's visible length while
        // its rectangle stays as placed.
        bar.SetFillMethod(Platform::FillMethod::Horizontal);
        timer._filled = bar.HandleAs<Platform::Image>();
    }

    // Added to the holder once the group, the button and the countdown below it exist, since the
    // offer works through handles to them.
    auto& offer = holder.AddComponent<Offer>();
    // The type picks the case in ShowPopup and names the offer in advertisement requests and
    // analytics events, so it must agree with the class given as template argument.
    offer._offerType = type;
    offer._rewardButton = button.template HandleAs<Helpers::UI::ButtonBase>();
    offer._look = buttonLook.HandleAs<Helpers::UI::ButtonLook>();
    return offer;
}

// Builds the panel that sums the jet's earnings, hung from the top centre of the screen. Its
// background ignores raycasts, so taps there are not caught by the plate. The sum reads "$0" until
// SetPrice is called.
SpecialJetOfferEarnedPanel& AddSpecialJetPanel(Node& root) {
    Node& node = Placed(root, "offer.specialjet.panel", {0.5f, 1.0f}, {0.0f, -250.0f}, {420.0f, 110.0f});
    Plate(node, kPanelColor, {}, 22.0f).SetRaycastTarget(false);
    node.AddComponent<Platform::CanvasGroup>();
    Icon(node, "Icon", "boost-specialjet", {-170.0f, 0.0f}, 60.0f, HudColors::kCoin);
    Label(node, "Caption", "Star pilot earned", {30.0f, 28.0f}, {330.0f, 40.0f}, 30.0f).SetColor(HudColors::kCaption);
    auto& panel = node.AddComponent<SpecialJetOfferEarnedPanel>();
    panel._priceText = Label(node, "offer.specialjet.earned", "$0", {30.0f, -20.0f}, {330.0f, 56.0f}, 46.0f)
                           .HandleAs<Platform::Text>();
    return panel;
}

// One illustration of the popup: a plate in the offer's colour with its picture and a line that
// says what the boost does.
Node& AddIllustration(Node& card, const char* name, const glm::vec4& color, std::string_view icon, const char* line) {
    Node& node = Placed(card, name, kCentre, {0.0f, 110.0f}, {660.0f, 460.0f});
    Plate(node, color, {}, 36.0f).SetRaycastTarget(false);
    // Must remain the first child: AddPopup takes child 0 of the new-airplane illustration as the
    // airplane's picture.
    Icon(node, "Icon", icon, {0.0f, 50.0f}, 230.0f, kWhite);
    Label(node, "Line", line, {0.0f, -165.0f}, {620.0f, 60.0f}, 40.0f);
    // Each illustration starts hidden, so none shows before the popup picks one by index.
    node.SetActive(false);
    return node;
}

// The number of entries put into the popup's airplane picture list.
constexpr int32_t kPlaneLevels = 10;
// These colours serve both the button and its illustration in the popup, so an offer looks the
// same in both places. The new-airplane illustration borrows the special jet's blue.
const glm::vec4 kSpeedColor{0.76f, 0.25f, 0.05f, 1.0f};
const glm::vec4 kAutoClickColor{0.43f, 0.23f, 0.80f, 1.0f};
const glm::vec4 kIncomeColor{0.08f, 0.50f, 0.24f, 1.0f};
const glm::vec4 kSpecialJetColor{0.11f, 0.31f, 0.85f, 1.0f};
const glm::vec4 kAddMergeColor{0.72f, 0.11f, 0.11f, 1.0f};

// Builds the popup on its own canvas: a full-screen panel, on it a card with the title, five
// illustrations and two buttons. The popup component sits on the root and holds the panel by
// handle, so the panel can be switched off without switching off the component.
RewardedOfferPopup& AddPopup(Platform::Engine& engine) {
    Node& root = engine.CreateNode("RewardedOfferPopup");
    root.AddComponent<Platform::Canvas>().SetSortOrder(OffersBuilder::kPopupSortOrder);
    auto& popup = root.AddComponent<RewardedOfferPopup>();

    // The panel covers the screen and keeps taps from the map while open.
    Node& panel = root.CreateChild("popup.panel");
    panel.AddComponent<Platform::UiRect>().Stretch();
    popup._popupPanel = panel.Handle();
    PopupLook::Dimmer(panel).SetColor(kDimmerColor);

    Node& card = PopupLook::Card(panel, "popup.card", {860.0f, 1120.0f});
    Platform::Text& title = PopupLook::Heading(card, "");
    title.GetNode().SetName("popup.title");
    // The longest title, "UNLOCK NEW PLANE", stays on one line across the card.
    title.GetNode().GetComponent<Platform::UiRect>()->SetSizeDelta({800.0f, 100.0f});
    title.SetFontSize(62.0f);
    popup._titleText = title.HandleAs<Platform::Text>();

    // In the order of their indices: auto-click speed, special jet, double speed, double income,
    // a new airplane.
    popup._containers = {
        AddIllustration(card, "popup.autoclick", kAutoClickColor, "boost-autoclick", "Top speed without tapping")
            .Handle(),
        AddIllustration(card, "popup.specialjet", kSpecialJetColor, "boost-specialjet", "A jet tours all your airports")
            .Handle(),
        AddIllustration(card, "popup.speed", kSpeedColor, "boost-speed", "Airplanes fly twice as fast").Handle(),
        AddIllustration(card, "popup.income", kIncomeColor, "boost-income", "Every flight pays double").Handle(),
        AddIllustration(card, "popup.newplane", kSpecialJetColor, "airplane", "A free airplane for your next merge")
            .Handle(),
    };
    // Relies on the new airplane being last in the list above; an entry added after it would
    // receive the airplane's picture and caption instead.
    Node& newPlane = *popup._containers.back().Get();
    // Its picture (the first child) is the airplane shown.
    popup._planeImgMergeOffer = newPlane.Child(0).GetComponent<Platform::Image>()->HandleAs<Platform::Image>();
    popup._planeCaption =
        Label(newPlane, "popup.plane.level", "", {0.0f, -98.0f}, {400.0f, 52.0f}, 42.0f).HandleAs<Platform::Text>();
    popup._planeCaption->SetBold(true);
    // Gives indices 0 to 9 the same airplane icon.
    for (int32_t level = 0; level < kPlaneLevels; ++level) popup._planeList.push_back(HudColors::Icon("airplane"));

    auto& claim = PopupLook::Button(card, "popup.claim", "Claim", {40.0f, -300.0f}, {560.0f, 140.0f},
                                    PopupLook::ButtonStyle::Primary);
    Icon(claim.GetNode(), "Ad", "ad", {-190.0f, 0.0f}, 70.0f, HudColors::kBadge);
    // The two buttons carry the player's decision: this one leads to the claim advertisement, the
    // other declines.
    popup._rewardButton = claim.HandleAs<Helpers::UI::ButtonBase>();
    auto& noThanks = PopupLook::Button(card, "popup.nothanks", "No thanks", {0.0f, -470.0f}, {420.0f, 110.0f},
                                       PopupLook::ButtonStyle::Secondary);
    popup._noThanksButton = noThanks.HandleAs<Helpers::UI::ButtonBase>();
    return popup;
}

}  // namespace

// Creates everything anew at each call, so calling it twice would give two sets of offers. The
// returned pointers own nothing; the nodes belong to the engine.
Offers OffersBuilder::Build(Platform::Engine& engine) {
    Offers offers;
    Node& root = engine.CreateNode("Offers");
    root.AddComponent<Platform::Canvas>().SetSortOrder(kSortOrder);
    offers.root = &root;

    constexpr glm::vec2 kLeft{0.0f, 0.5f};
    constexpr glm::vec2 kRight{1.0f, 0.5f};
    // The left column's rows lie at 215, -25 and -265 from mid-height, each one spacing below the
    // last.
    offers.speed = &AddOffer<ButtonRewarded_SpeedOffer>(
        root, OfferType::X2SpeedOffer, {"offer.speed", "boost-speed", "x2", kSpeedColor, kLeft, kTopRow, true});
    offers.autoClick = &AddOffer<ButtonRewarded_AutoClickSpeed>(
        root, OfferType::AutoClickSpeedOffer,
        {"offer.autoclick", "boost-autoclick", "Auto", kAutoClickColor, kLeft, kTopRow - kRowSpacing, true});
    offers.income = &AddOffer<ButtonRewarded_IncomeOffer>(
        root, OfferType::X2IncomeOffer,
        {"offer.income", "boost-income", "x2", kIncomeColor, kLeft, kTopRow - 2.0f * kRowSpacing, true});
    // Not timed, because the jet's tour decides how long this boost lasts. The right column starts
    // again at the top row.
    offers.specialJet = &AddOffer<ButtonRewarded_SpecialJetOffer>(
        root, OfferType::SpecialJetOffer,
        {"offer.specialjet", "boost-specialjet", "Jet", kSpecialJetColor, kRight, kTopRow, false});
    offers.addMerge = &AddOffer<ButtonRewarded_AddMergeAfterNewPlane>(
        root, OfferType::AddMergeAfterNewPlane,
        {"offer.addmerge", "boost-addmerge", "+1", kAddMergeColor, kRight, kTopRow - kRowSpacing, false});
    offers.specialJetPanel = &AddSpecialJetPanel(root);
    // Not placed under the offers' root, because the popup needs a sort order of its own.
    offers.popup = &AddPopup(engine);
    return offers;
}

}  // namespace Game::UI
