#include "game/ui/hud/HudBuilder.h"
#include "framework/ui/UiBuild.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ButtonLook.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/ui/hud/HudColors.h"
#include "game/ui/incremental/Button_AirPlane.h"
#include "game/ui/incremental/Button_Destination.h"
#include "game/ui/incremental/Button_Income.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/ui/lightmode/Button_LightDarkMode.h"
#include "game/ui/newmap/NewMapButton.h"
#include "game/ui/zone/Button_UnlockZoneButton.h"
#include "game/user/UserDataManager.h"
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
using namespace Helpers::UI::UiBuild;
using Helpers::UI::ButtonLook;

const glm::vec4 kWhite{1.0f};

constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kButtonSize{240.0f, 300.0f};
constexpr float kButtonY = 230.0f;
constexpr float kButtonSpacing = 260.0f;
constexpr float kCardRadius = 26.0f;
constexpr float kPlateRadius = 16.0f;

// An icon of the shipped set, tinted, taking no taps (the button under it does).
Platform::Image& AddIcon(Node& parent, std::string name, const std::string& icon, glm::vec2 anchor, glm::vec2 position,
                         float size, const glm::vec4& color) {
    Node& node = parent.CreateChild(std::move(name));
    Place(node, anchor, position, {size, size});
    Platform::Image& image = AddImage(node, color, HudColors::Icon(icon));
    image.SetRaycastTarget(false);
    return image;
}

// A card's white text, centred on its position and shrunk to fit its box.
Platform::Text& AddCardText(Node& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
                            float fontSize) {
    Platform::Text& label =
        AddText(parent, std::move(name), std::move(text), kCentre, position, size, fontSize, kWhite);
    label.SetFitToBox(true);
    return label;
}

// A plate for a price or a label, rounded, along the bottom of its card.
Platform::Image& AddPlate(Node& card, glm::vec2 bottomOffset, glm::vec2 size, const glm::vec4& color) {
    Node& plate = card.CreateChild("PriceBg");
    Place(plate, kBottom, bottomOffset, size);
    return AddImage(plate, color, {}, kPlateRadius);
}

// A purchase card, top to bottom: title, icon, the advertisement badge (the alternative's tap
// target, shown while the player is short of coins), price on its plate; the rest fill over the
// card and, where wanted, the tutorial arrow above it. Its look follows the shared button look.
template <class Button>
Button& AddPurchaseButton(Node& parent, const std::string& name, const std::string& title, const std::string& icon,
                          float x, IncrementalType type, bool withArrow) {
    const auto& colors = Helpers::UI::ButtonLookPalette::Standard().active;
    Node& node = parent.CreateChild(name);
    Place(node, kBottom, {x, kButtonY}, kButtonSize);
    AddImage(node, colors.background, {}, kCardRadius);
    node.AddComponent<Platform::CanvasGroup>();
    node.AddComponent<Helpers::UI::ButtonBase>();
    auto& look = node.AddComponent<ButtonLook>();
    auto& button = node.AddComponent<Button>();
    button._incrementalType = type;
    // The card and plates are drawn by the renderer; only the icon is a picture.
    button._activeIconBg = button._inactiveIconBg = HudColors::Icon(icon);

    Node& rest = node.CreateChild("RestFill");
    Place(rest, kCentre, {0.0f, 0.0f}, kButtonSize);
    Platform::Image& restFill = AddImage(rest, glm::vec4(0.0f), {}, kCardRadius);
    restFill.SetRaycastTarget(false);
    restFill.SetFillAmount(0.0f);
    look.restFill = restFill.HandleAs<Platform::Image>();

    Platform::Text& titleText = AddCardText(node, "Title", title, {0.0f, 116.0f}, {224.0f, 46.0f}, 32.0f);
    button._titleText = titleText.HandleAs<Platform::Text>();
    look.title = button._titleText;
    Platform::Image& iconImage =
        AddIcon(node, "Icon", button._activeIconBg, kCentre, {0.0f, 42.0f}, 96.0f, colors.icon);
    button._iconImg = iconImage.HandleAs<Platform::Image>();
    look.icon = button._iconImg;

    Platform::Image& plate = AddPlate(node, {0.0f, 42.0f}, {220.0f, 64.0f}, colors.plate);
    button._priceBgImg = plate.HandleAs<Platform::Image>();
    look.plate = button._priceBgImg;
    button._priceText =
        AddCardText(plate.GetNode(), "Price", "", {0.0f, 0.0f}, {206.0f, 56.0f}, 36.0f).HandleAs<Platform::Text>();
    look.label = button._priceText;

    // Inside the card, between the icon and the price, so it covers neither while it pulses.
    Node& badge = node.CreateChild(name + ".reward");
    Place(badge, kCentre, {0.0f, -38.0f}, {132.0f, 52.0f});
    AddImage(badge, HudColors::kBadge, {}, 26.0f);
    AddIcon(badge, "Icon", "ad", {0.0f, 0.5f}, {30.0f, 0.0f}, 36.0f, HudColors::kBadgeInk);
    Platform::Text& free = AddCardText(badge, "Label", "Free", {26.0f, 0.0f}, {72.0f, 44.0f}, 26.0f);
    free.SetColor(HudColors::kBadgeInk);
    button._rewardedObj = badge.Handle();
    button._rewardButton = badge.AddComponent<Helpers::UI::ButtonBase>().template HandleAs<Helpers::UI::ButtonBase>();
    badge.SetActive(false);

    if constexpr (requires { button._tutorialArrow; }) {
        if (withArrow) {
            // Above the card, clear of its title through the whole bob.
            Node& arrow = node.CreateChild(name + ".arrow");
            Place(arrow, kCentre, {0.0f, HudColors::kArrowRestY}, {90.0f, 90.0f});
            AddImage(arrow, HudColors::kArrow, HudColors::Icon("tutorial-arrow")).SetRaycastTarget(false);
            arrow.SetActive(false);
            button._tutorialArrow = arrow.Handle();
        }
    }
    return button;
}

// A counter in a panel near the top: a caption above the number.
Platform::Text& AddCounter(Node& parent, const std::string& name, const std::string& caption, float x) {
    Node& panel = parent.CreateChild(name + ".panel");
    Place(panel, kTop, {x, -260.0f}, {260.0f, 110.0f});
    AddImage(panel, HudColors::kPanel, {}, 22.0f).SetRaycastTarget(false);
    AddCardText(panel, "Caption", caption, {0.0f, 28.0f}, {240.0f, 40.0f}, 30.0f).SetColor(HudColors::kCaption);
    return AddCardText(panel, name, "0", {0.0f, -20.0f}, {240.0f, 56.0f}, 46.0f);
}

// The zone offer takes the destination card's slot, which that card leaves while the zone waits.
constexpr glm::vec2 kUnlockZonePosition{-0.5f * kButtonSpacing, kButtonY};
// The new map offer stands below the destination counter.
constexpr glm::vec2 kNewMapPosition{380.0f, -440.0f};
constexpr glm::vec2 kNewMapSize{260.0f, 170.0f};
constexpr int32_t kNewMapID = 1;

Button_UnlockZoneButton& AddUnlockZoneButton(Node& root) {
    const auto& colors = Helpers::UI::ButtonLookPalette::Standard().active;
    auto& offer = root.AddComponent<Button_UnlockZoneButton>();
    Node& node = root.CreateChild("button.unlockzone");
    Place(node, kBottom, kUnlockZonePosition, kButtonSize);
    offer._background = AddImage(node, colors.background, {}, kCardRadius).HandleAs<Platform::Image>();
    offer._buttonBase = node.AddComponent<Helpers::UI::ButtonBase>().HandleAs<Helpers::UI::ButtonBase>();
    offer._buttonParent = node.Handle();
    auto& look = node.AddComponent<ButtonLook>();
    offer._look = look.HandleAs<ButtonLook>();
    look.title =
        AddCardText(node, "Title", "Unlock Zone", {0.0f, 116.0f}, {224.0f, 46.0f}, 32.0f).HandleAs<Platform::Text>();
    look.icon =
        AddIcon(node, "Icon", "unlock-zone", kCentre, {0.0f, 30.0f}, 110.0f, colors.icon).HandleAs<Platform::Image>();
    Platform::Image& plate = AddPlate(node, {0.0f, 42.0f}, {220.0f, 64.0f}, colors.plate);
    offer._priceBG = plate.HandleAs<Platform::Image>();
    look.plate = offer._priceBG;
    offer._priceText =
        AddCardText(plate.GetNode(), "Price", "", {0.0f, 0.0f}, {206.0f, 56.0f}, 36.0f).HandleAs<Platform::Text>();
    look.label = offer._priceText;
    return offer;
}

NewMapButton& AddNewMapButton(Node& root) {
    const auto& colors = Helpers::UI::ButtonLookPalette::Standard().active;
    // What the map after the new one offers is not in the game yet.
    Node& next = root.CreateChild("button.nextmap");
    Place(next, kTop, kNewMapPosition, kNewMapSize);
    AddImage(next, HudColors::kPanel, {}, 22.0f).SetRaycastTarget(false);
    AddCardText(next, "Label", "Coming soon", {0.0f, 0.0f}, {240.0f, 60.0f}, 32.0f);
    next.SetActive(false);

    Node& node = root.CreateChild("button.newmap");
    Place(node, kTop, kNewMapPosition, kNewMapSize);
    AddImage(node, colors.background, {}, kCardRadius);
    auto& group = node.AddComponent<Platform::CanvasGroup>();
    auto& clickButton = node.AddComponent<Helpers::UI::ButtonBase>();
    auto& look = node.AddComponent<ButtonLook>();
    auto& button = node.AddComponent<NewMapButton>();
    button.MapID = kNewMapID;
    button._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
    button._clickButton = clickButton.HandleAs<Helpers::UI::ButtonBase>();
    button._europaButton = next.Handle();
    button._look = look.HandleAs<ButtonLook>();
    look.icon =
        AddIcon(node, "Icon", "new-map", kCentre, {-86.0f, 40.0f}, 60.0f, colors.icon).HandleAs<Platform::Image>();
    look.title =
        AddCardText(node, "Title", "New Map", {30.0f, 40.0f}, {170.0f, 50.0f}, 34.0f).HandleAs<Platform::Text>();
    Platform::Image& plate = AddPlate(node, {0.0f, 18.0f}, {236.0f, 62.0f}, colors.plate);
    look.plate = plate.HandleAs<Platform::Image>();
    // The lock stands at the plate's left, beside the price, while the current map is unfinished.
    button._mapPriceText =
        AddCardText(plate.GetNode(), "Price", "", {22.0f, 0.0f}, {180.0f, 54.0f}, 34.0f).HandleAs<Platform::Text>();
    look.label = button._mapPriceText;
    Platform::Image& lock =
        AddIcon(plate.GetNode(), "LockIcon", "lock", {0.0f, 0.5f}, {30.0f, 0.0f}, 38.0f, HudColors::kLock);
    button._lockIcon = lock.GetNode().Handle();
    return button;
}

// The settings button stands in the top left corner, clear of the coin counter.
constexpr glm::vec2 kSettingsPosition{100.0f, -110.0f};
constexpr glm::vec2 kSettingsSize{150.0f, 110.0f};

Helpers::UI::ButtonBase& AddSettingsButton(Node& root) {
    Node& node = root.CreateChild("button.settings");
    Place(node, {0.0f, 1.0f}, kSettingsPosition, kSettingsSize);
    AddImage(node, HudColors::kPanel, {}, 22.0f);
    AddIcon(node, "Icon", "settings", kCentre, {0.0f, 16.0f}, 56.0f, kWhite);
    AddCardText(node, "Label", "Settings", {0.0f, -34.0f}, {140.0f, 34.0f}, 26.0f).SetColor(HudColors::kCaption);
    auto& button = node.AddComponent<Helpers::UI::ButtonBase>();
    button.SetPressPunch(0.1f, 0.2f);
    return button;
}

// The light and dark switch stands in the top right corner.
constexpr glm::vec2 kLightDarkPosition{-100.0f, -110.0f};

Button_LightDarkMode& AddLightDarkButton(Node& root) {
    Node& node = root.CreateChild("button.lightdark");
    Place(node, {1.0f, 1.0f}, kLightDarkPosition, kSettingsSize);
    AddImage(node, HudColors::kPanel, {}, 22.0f);
    auto& clickButton = node.AddComponent<Helpers::UI::ButtonBase>();
    clickButton.SetPressPunch(0.1f, 0.2f);
    auto& button = node.AddComponent<Button_LightDarkMode>();
    // The picture of the present mode: a sun by day, a moon by night.
    button._lightModeImg =
        AddIcon(node, "Icon", "light", kCentre, {0.0f, 16.0f}, 56.0f, kWhite).HandleAs<Platform::Image>();
    button._lightModeBg = HudColors::Icon("light");
    button._darkModeBg = HudColors::Icon("dark");
    button._lightModeButton = clickButton.HandleAs<Helpers::UI::ButtonBase>();
    auto& caption = AddCardText(node, "Label", "Day", {0.0f, -34.0f}, {140.0f, 34.0f}, 26.0f);
    caption.SetColor(HudColors::kCaption);
    button._caption = caption.HandleAs<Platform::Text>();
    return button;
}

}  // namespace

Hud HudBuilder::Build(Platform::Engine& engine) {
    Hud hud;
    Node& root = engine.CreateNode("Hud");
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(kSortOrder);
    // On a screen of another shape the map fills it and the HUD keeps its reference layout.
    canvas.SetKeepsReferenceArea(true);
    hud.root = &root;

    // Three full-screen panels that slide away around the full-screen merge animation.
    root.AddComponent<Platform::CanvasGroup>();
    auto panel = [&root](const char* name) -> Node& {
        Node& node = root.CreateChild(name);
        node.AddComponent<Platform::UiRect>().Stretch();
        return node;
    };
    Node& top = panel("TopPanel");
    Node& middle = panel("MiddlePanel");
    Node& bottom = panel("BottomPanel");
    hud.topPanel = &top;
    hud.middlePanel = &middle;
    hud.bottomPanel = &bottom;

    Node& coinPanel = top.CreateChild("hud.coins.panel");
    Place(coinPanel, {0.0f, 1.0f}, {kCoinDisplayCentredX, -120.0f}, {420.0f, 110.0f});
    AddImage(coinPanel, HudColors::kPanel, {}, 30.0f).SetRaycastTarget(false);
    AddIcon(coinPanel, "Icon", "coin", {0.0f, 0.5f}, {56.0f, 0.0f}, 64.0f, HudColors::kCoin);
    hud.coins = &coinPanel.AddComponent<CoinDisplay>();
    hud.coins->_observeChanges = true;
    hud.coins->_coinText =
        AddCardText(coinPanel, "hud.coins", "$0", {40.0f, 0.0f}, {310.0f, 90.0f}, 64.0f).HandleAs<Platform::Text>();

    hud.info = &root.AddComponent<IncrementalInfo>();
    hud.info->_airPlaneAmountText = AddCounter(top, "hud.airplanes", "Airplanes", -380.0f).HandleAs<Platform::Text>();
    hud.info->_destinationAmountText =
        AddCounter(top, "hud.destinations", "Destinations", 380.0f).HandleAs<Platform::Text>();
    hud.settings = &AddSettingsButton(top);
    hud.lightDark = &AddLightDarkButton(top);

    const float left = -1.5f * kButtonSpacing;
    hud.airPlane = &AddPurchaseButton<Button_AirPlane>(bottom, "button.airplane", "New Plane", "airplane", left,
                                                       IncrementalType::airPlane, true);
    hud.destination =
        &AddPurchaseButton<Button_Destination>(bottom, "button.destination", "Destination", "destination",
                                               left + kButtonSpacing, IncrementalType::destination, false);
    hud.income = &AddPurchaseButton<Button_Income>(bottom, "button.income", "Income", "income",
                                                   left + 2.0f * kButtonSpacing, IncrementalType::income, false);
    // It rises over the map, so it carries a halo.
    Platform::Text& rising =
        AddCardText(hud.income->GetNode(), "button.income.rise", "+Income", {0.0f, 200.0f}, {230.0f, 60.0f}, 40.0f);
    rising.SetMaterial(HudColors::OverMapMaterial());
    hud.income->_animationText = rising.GetNode().Handle();
    hud.merge = &AddPurchaseButton<Button_Merge>(bottom, "button.merge", "Merge", "merge", left + 3.0f * kButtonSpacing,
                                                 IncrementalType::merge, true);
    hud.unlockZone = &AddUnlockZoneButton(middle);
    hud.newMap = &AddNewMapButton(middle);
    return hud;
}

void HudBuilder::Wire(const Hud& hud, const IncrementalButtonBase::Services& services) {
    if (services.udm) {
        hud.lightDark->OnInject(*services.udm, services.analytics);
        hud.coins->OnInject(*services.udm);
        hud.info->OnInject(*services.udm);
        hud.unlockZone->OnInject(*services.udm);
    }
    hud.airPlane->OnInject(services);
    hud.destination->OnInject(services);
    hud.income->OnInject(services);
    hud.merge->OnInject(services);
    hud.newMap->OnInject(services);
}

}  // namespace Game::UI
