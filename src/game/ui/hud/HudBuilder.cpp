#include "game/ui/hud/HudBuilder.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/ui/coin/CoinDisplay.h"
#include "game/ui/incremental/Button_AirPlane.h"
#include "game/ui/incremental/Button_Destination.h"
#include "game/ui/incremental/Button_Income.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/incremental/IncrementalInfo.h"
#include "game/ui/lightmode/Button_LightDarkMode.h"
#include "game/ui/newmap/NewMapButton.h"
#include "game/ui/zone/Button_UnlockZoneButton.h"
#include "game/user/UserDataManager.h"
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

const glm::vec4 kButtonColor{0.16f, 0.55f, 0.93f, 1.0f};
const glm::vec4 kPriceColor{0.10f, 0.30f, 0.60f, 1.0f};
const glm::vec4 kBadgeColor{1.0f, 0.75f, 0.10f, 1.0f};
const glm::vec4 kPanelColor{0.0f, 0.0f, 0.0f, 0.35f};
const glm::vec4 kWhite{1.0f};

constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kButtonSize{240.0f, 300.0f};
constexpr float kButtonY = 230.0f;
constexpr float kButtonSpacing = 260.0f;

Platform::UiRect& Place(Node& node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = node.AddComponent<Platform::UiRect>();
    rect.Place(anchor, position, size);
    return rect;
}

Platform::Image& AddImage(Node& node, const glm::vec4& color, std::string sprite = {}) {
    auto& image = node.AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

Platform::Text& AddText(Node& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
                        float fontSize) {
    Node& node = parent.CreateChild(std::move(name));
    Place(node, {0.5f, 0.5f}, position, size);
    auto& label = node.AddComponent<Platform::Text>();
    label.SetString(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(kWhite);
    return label;
}

// A purchase button: background, icon, title, price on its own background, the advertisement
// badge (the alternative's tap target) and, where wanted, the tutorial arrow.
template <class Button>
Button& AddPurchaseButton(Node& parent, const std::string& name, const std::string& title, float x,
                          IncrementalType type, bool withArrow) {
    Node& node = parent.CreateChild(name);
    Place(node, kBottom, {x, kButtonY}, kButtonSize);
    AddImage(node, kButtonColor, "hud/button_active");
    node.AddComponent<Platform::CanvasGroup>();
    node.AddComponent<Helpers::UI::ButtonBase>();
    auto& button = node.AddComponent<Button>();
    button._incrementalType = type;
    button._activeButtonBg = "hud/button_active";
    button._inactiveButtonBg = "hud/button_inactive";
    button._activeIconBg = "hud/icon_" + name + "_active";
    button._inactiveIconBg = "hud/icon_" + name + "_inactive";
    button._activePriceBg = "hud/price_active";
    button._inactivePriceBg = "hud/price_inactive";

    Node& icon = node.CreateChild("Icon");
    Place(icon, {0.5f, 0.5f}, {0.0f, 40.0f}, {120.0f, 120.0f});
    Platform::Image& iconImage = AddImage(icon, kWhite, button._activeIconBg);
    button._iconImg = iconImage.HandleAs<Platform::Image>();
    button._titleText = AddText(node, "Title", title, {0.0f, 120.0f}, {230.0f, 50.0f}, 36.0f).HandleAs<Platform::Text>();

    Node& priceBg = node.CreateChild("PriceBg");
    Place(priceBg, {0.5f, 0.0f}, {0.0f, 45.0f}, {220.0f, 70.0f});
    Platform::Image& priceImage = AddImage(priceBg, kPriceColor, button._activePriceBg);
    button._priceBgImg = priceImage.HandleAs<Platform::Image>();
    button._priceText = AddText(priceBg, "Price", "", {0.0f, 0.0f}, {210.0f, 60.0f}, 38.0f).HandleAs<Platform::Text>();

    Node& badge = node.CreateChild(name + ".reward");
    Place(badge, {1.0f, 1.0f}, {-10.0f, -10.0f}, {100.0f, 100.0f});
    AddImage(badge, kBadgeColor, "hud/rewarded_badge");
    AddText(badge, "Label", "AD", {0.0f, 0.0f}, {90.0f, 60.0f}, 34.0f);
    button._rewardedObj = badge.Handle();
    button._rewardButton = badge.AddComponent<Helpers::UI::ButtonBase>().template HandleAs<Helpers::UI::ButtonBase>();
    badge.SetActive(false);

    if constexpr (requires { button._tutorialArrow; }) {
        if (withArrow) {
            Node& arrow = node.CreateChild(name + ".arrow");
            Place(arrow, {0.5f, 0.5f}, {0.0f, 200.0f}, {90.0f, 110.0f});
            AddImage(arrow, kBadgeColor, "hud/tutorial_arrow").SetRaycastTarget(false);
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
    AddImage(panel, kPanelColor).SetRaycastTarget(false);
    AddText(panel, "Caption", caption, {0.0f, 28.0f}, {250.0f, 40.0f}, 30.0f);
    return AddText(panel, name, "0", {0.0f, -20.0f}, {250.0f, 56.0f}, 46.0f);
}

// The zone offer stands above the purchase row, clear of the tutorial arrows over the outer buttons.
constexpr glm::vec2 kUnlockZonePosition{-150.0f, 520.0f};
constexpr glm::vec2 kUnlockZoneSize{320.0f, 130.0f};
// The new map offer stands below the destination counter.
constexpr glm::vec2 kNewMapPosition{380.0f, -430.0f};
constexpr glm::vec2 kNewMapSize{260.0f, 150.0f};
constexpr int32_t kNewMapID = 1;

Button_UnlockZoneButton& AddUnlockZoneButton(Node& root) {
    auto& offer = root.AddComponent<Button_UnlockZoneButton>();
    offer._activeBackgroundBg = "hud/button_active";
    offer._deactiveBackgroundBg = "hud/button_inactive";
    offer._activePriceBg = "hud/price_active";
    offer._deactivePriceBg = "hud/price_inactive";

    Node& node = root.CreateChild("button.unlockzone");
    Place(node, kBottom, kUnlockZonePosition, kUnlockZoneSize);
    offer._background = AddImage(node, kButtonColor, offer._activeBackgroundBg).HandleAs<Platform::Image>();
    offer._buttonBase = node.AddComponent<Helpers::UI::ButtonBase>().HandleAs<Helpers::UI::ButtonBase>();
    offer._buttonParent = node.Handle();
    AddText(node, "Title", "Unlock Zone", {-60.0f, 0.0f}, {180.0f, 60.0f}, 34.0f);

    Node& priceBg = node.CreateChild("PriceBg");
    Place(priceBg, {1.0f, 0.5f}, {-75.0f, 0.0f}, {140.0f, 70.0f});
    offer._priceBG = AddImage(priceBg, kPriceColor, offer._activePriceBg).HandleAs<Platform::Image>();
    offer._priceText = AddText(priceBg, "Price", "", {0.0f, 0.0f}, {130.0f, 60.0f}, 32.0f).HandleAs<Platform::Text>();
    return offer;
}

NewMapButton& AddNewMapButton(Node& root) {
    // What the map after the new one offers is not in the game yet.
    Node& next = root.CreateChild("button.nextmap");
    Place(next, kTop, kNewMapPosition, kNewMapSize);
    AddImage(next, kPanelColor).SetRaycastTarget(false);
    AddText(next, "Label", "Coming soon", {0.0f, 0.0f}, {250.0f, 60.0f}, 34.0f);
    next.SetActive(false);

    Node& node = root.CreateChild("button.newmap");
    Place(node, kTop, kNewMapPosition, kNewMapSize);
    AddImage(node, kButtonColor, "hud/button_active");
    auto& group = node.AddComponent<Platform::CanvasGroup>();
    auto& clickButton = node.AddComponent<Helpers::UI::ButtonBase>();
    auto& button = node.AddComponent<NewMapButton>();
    button.MapID = kNewMapID;
    button._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
    button._clickButton = clickButton.HandleAs<Helpers::UI::ButtonBase>();
    button._europaButton = next.Handle();
    AddText(node, "Title", "New Map", {0.0f, 40.0f}, {250.0f, 50.0f}, 36.0f);
    Node& priceBg = node.CreateChild("PriceBg");
    Place(priceBg, {0.5f, 0.0f}, {0.0f, 40.0f}, {220.0f, 64.0f});
    AddImage(priceBg, kPriceColor, "hud/price_active");
    button._mapPriceText = AddText(priceBg, "Price", "", {0.0f, 0.0f}, {210.0f, 56.0f}, 34.0f).HandleAs<Platform::Text>();
    Node& lock = node.CreateChild("LockIcon");
    Place(lock, {1.0f, 1.0f}, {-10.0f, -10.0f}, {70.0f, 70.0f});
    AddImage(lock, kBadgeColor, "hud/lock").SetRaycastTarget(false);
    button._lockIcon = lock.Handle();
    return button;
}

// The settings button stands in the top left corner, clear of the coin counter.
constexpr glm::vec2 kSettingsPosition{100.0f, -110.0f};
constexpr glm::vec2 kSettingsSize{150.0f, 110.0f};

Helpers::UI::ButtonBase& AddSettingsButton(Node& root) {
    Node& node = root.CreateChild("button.settings");
    Place(node, {0.0f, 1.0f}, kSettingsPosition, kSettingsSize);
    AddImage(node, kButtonColor, "icons/settings");
    AddText(node, "Label", "Settings", {0.0f, 0.0f}, {140.0f, 60.0f}, 30.0f);
    auto& button = node.AddComponent<Helpers::UI::ButtonBase>();
    button.SetPressPunch(0.1f, 0.2f);
    return button;
}

// The light and dark switch stands in the top right corner.
constexpr glm::vec2 kLightDarkPosition{-100.0f, -110.0f};

Button_LightDarkMode& AddLightDarkButton(Node& root) {
    Node& node = root.CreateChild("button.lightdark");
    Place(node, {1.0f, 1.0f}, kLightDarkPosition, kSettingsSize);
    auto& image = AddImage(node, kWhite);
    auto& clickButton = node.AddComponent<Helpers::UI::ButtonBase>();
    clickButton.SetPressPunch(0.1f, 0.2f);
    auto& button = node.AddComponent<Button_LightDarkMode>();
    button._lightModeImg = image.HandleAs<Platform::Image>();
    button._lightModeBg = "icons/light_mode";
    button._darkModeBg = "icons/dark_mode";
    button._lightModeButton = clickButton.HandleAs<Helpers::UI::ButtonBase>();
    button._caption = AddText(node, "Label", "Day", {0.0f, 0.0f}, {140.0f, 60.0f}, 34.0f).HandleAs<Platform::Text>();
    return button;
}

}  // namespace

Hud HudBuilder::Build(Platform::Engine& engine) {
    Hud hud;
    Node& root = engine.CreateNode("Hud");
    root.AddComponent<Platform::Canvas>().SetSortOrder(kSortOrder);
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
    AddImage(coinPanel, kPanelColor).SetRaycastTarget(false);
    hud.coins = &coinPanel.AddComponent<CoinDisplay>();
    hud.coins->_observeChanges = true;
    hud.coins->_coinText = AddText(coinPanel, "hud.coins", "$0", {0.0f, 0.0f}, {400.0f, 90.0f}, 64.0f)
                               .HandleAs<Platform::Text>();

    hud.info = &root.AddComponent<IncrementalInfo>();
    hud.info->_airPlaneAmountText = AddCounter(top, "hud.airplanes", "Airplanes", -380.0f).HandleAs<Platform::Text>();
    hud.info->_destinationAmountText =
        AddCounter(top, "hud.destinations", "Destinations", 380.0f).HandleAs<Platform::Text>();
    hud.settings = &AddSettingsButton(top);
    hud.lightDark = &AddLightDarkButton(top);

    const float left = -1.5f * kButtonSpacing;
    hud.airPlane = &AddPurchaseButton<Button_AirPlane>(bottom, "button.airplane", "New Plane", left,
                                                       IncrementalType::airPlane, true);
    hud.destination = &AddPurchaseButton<Button_Destination>(bottom, "button.destination", "Destination",
                                                             left + kButtonSpacing, IncrementalType::destination, false);
    hud.income = &AddPurchaseButton<Button_Income>(bottom, "button.income", "Income", left + 2.0f * kButtonSpacing,
                                                   IncrementalType::income, false);
    Platform::Text& rising =
        AddText(hud.income->GetNode(), "button.income.rise", "+Income", {0.0f, 200.0f}, {230.0f, 60.0f}, 40.0f);
    hud.income->_animationText = rising.GetNode().Handle();
    hud.merge = &AddPurchaseButton<Button_Merge>(bottom, "button.merge", "Merge", left + 3.0f * kButtonSpacing,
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
