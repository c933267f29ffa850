/*
 * Builds the whole leaderboard screen in code: the HUD button with its hint, the flying star, and
 * the popup with its rows and name editor. Each builder creates nodes, adds components and stores
 * handles to them in the fields that the component later reads, so a field left out here is an
 * empty reference there. All of it hangs under one canvas root. The popup's panel is still active
 * when Build returns; LeaderB_Popup::OnInject hides it.
 */
#include "game/leaderboard/LeaderBoardBuilder.h"
#include "framework/ui/UiBuild.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "framework/logging/LogManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/leaderboard/Button_LeaderBoard.h"
#include "game/leaderboard/LeaderBFakeDataJson.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/leaderboard/LeaderB_RankButton.h"
#include "game/leaderboard/LeaderBoardEarnStarAnimation.h"
#include "game/ui/hud/HudColors.h"
#include "game/ui/popups/PopupLook.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"

namespace Game::LeaderBoard {

namespace {

using Game::UI::PopupLook;
using Platform::Node;
using namespace Helpers::UI::UiBuild;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kButtonColor{0.10f, 0.40f, 0.75f, 1.0f};
constexpr glm::vec4 kHintColor{1.0f, 0.80f, 0.15f, 1.0f};
constexpr glm::vec4 kDimmer{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kRowColor{0.88f, 0.90f, 0.93f, 1.0f};
constexpr glm::vec4 kYouRowColor{1.0f, 0.86f, 0.45f, 1.0f};
// Indexed like the row's _cups: first, second and third place.
constexpr glm::vec4 kCupColors[3] = {
    {0.95f, 0.74f, 0.10f, 1.0f}, {0.70f, 0.72f, 0.76f, 1.0f}, {0.80f, 0.50f, 0.25f, 1.0f}};

// Where the button stands: top left, below the airplane counter, with room above it for the pointer.
constexpr glm::vec2 kButtonPosition{-380.0f, -480.0f};
constexpr glm::vec2 kButtonSize{200.0f, 150.0f};
// The same place measured from the canvas centre (1920 high), for the star's flight.
constexpr glm::vec2 kButtonFromCentre{kButtonPosition.x, 960.0f + kButtonPosition.y};

constexpr glm::vec2 kCardSize{980.0f, 1600.0f};
// Distance from the card's top to the list. With nine rows of 130 the list ends at 300 + 1170 =
// 1470, inside the 1600 high card.
constexpr float kListTop = 300.0f;
// Lower than kRowHeight, which leaves a gap of 130 - 116 = 14 units between neighbouring rows.
constexpr glm::vec2 kRowSize{880.0f, 116.0f};
// Step from one row to the next. The popup gets the same value for its scrolling and clipping, so
// layout and visibility agree.
constexpr float kRowHeight = 130.0f;
constexpr float kVisibleRows = 9.0f;

// Gives an empty table when the resource is missing or does not parse, so the screen is still
// built. Only a parse failure is logged, with the reader's message.
LeaderB_FakeRankCreator LoadTable(Platform::Engine& engine) {
    const auto text = engine.resources().LoadText(LeaderBFakeDataJson::kResourcePath);
    if (!text) return {};
    std::string problem;
    auto table = LeaderBFakeDataJson::FromText(*text, &problem);
    if (!table) {
        Helpers::Logging::LogManager::Error("The leaderboard table does not read: " + problem);
        return {};
    }
    return std::move(*table);
}

Button_LeaderBoard& BuildButton(Node& root) {
    Node& node = root.CreateChild("button.leaderboard");
    Place(node, kTop, kButtonPosition, kButtonSize);
    AddImage(node, kButtonColor, "hud/button_active").SetCornerRadius(24.0f);
    auto& group = node.AddComponent<Platform::CanvasGroup>();
    auto& click = node.AddComponent<Helpers::UI::ButtonBase>();
    click.SetPressPunch(0.1f, 0.2f);
    Node& icon = node.CreateChild("Icon");
    Place(icon, kCentre, {0.0f, 22.0f}, {80.0f, 80.0f});
    // The picture takes no raycasts, so it does not catch taps meant for the button beneath it.
    // The hint's arrow and text are set up the same way.
    AddImage(icon, kHintColor, "icons/leaderboard").SetRaycastTarget(false);
    AddText(node, "Title", "Ranks", kCentre, {0.0f, -45.0f}, {190.0f, 50.0f}, 38.0f, kWhite);

    auto& button = node.AddComponent<Button_LeaderBoard>();
    button._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
    button._button = click.HandleAs<Helpers::UI::ButtonBase>();

    // The hint stands beside the button, so the button's pulse does not move it.
    Node& hint = root.CreateChild("button.leaderboard.hint");
    // Stretched over the root, so the kTop anchor inside it means the same point as it does for
    // the button, and both can share kButtonPosition.
    hint.AddComponent<Platform::UiRect>().Stretch();
    Node& arrow = hint.CreateChild("Arrow");
    const glm::vec2 arrowAt{kButtonPosition.x, kButtonPosition.y + 125.0f};
    auto& arrowRect = Place(arrow, kTop, arrowAt, {80.0f, 80.0f});
    AddImage(arrow, kHintColor, "icons/tutorial-arrow").SetRaycastTarget(false);
    Platform::Text& text =
        AddText(hint, "Text", "See how you rank!", kTop, {kButtonPosition.x + 80.0f, kButtonPosition.y - 125.0f},
                {440.0f, 60.0f}, 40.0f, kWhite);
    text.SetFitToBox(true);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    text.SetMaterial(Game::UI::HudColors::OverMapMaterial());
    // Hidden until something activates it through the _tutorialPanel handle set below.
    hint.SetActive(false);
    button._tutorialPanel = hint.Handle();
    button._tutorialArrow = arrowRect.HandleAs<Platform::UiRect>();
    // The arrow stands at y -480 + 125 = -355 and its target is 25 units lower, at -380, towards
    // the button.
    button._tutorialArrowTargetPos = arrowAt - glm::vec2(0.0f, 25.0f);
    button._tutorialText = text.GetNode().Handle();
    return button;
}

LeaderBoardEarnStarAnimation& BuildStar(Node& root) {
    Node& parent = root.CreateChild("leaderboard.star");
    parent.AddComponent<Platform::UiRect>().Stretch();
    auto& start = Place(parent.CreateChild("From"), kCentre, {0.0f, -300.0f}, {10.0f, 10.0f});
    // The button is placed from the top edge and this marker from the centre: 480 below the top of
    // a 1920 high canvas is 960 - 480 = 480 above the centre. Moving kButtonPosition moves the
    // star's goal with it.
    auto& target = Place(parent.CreateChild("To"), kCentre, kButtonFromCentre, {10.0f, 10.0f});
    Node& star = parent.CreateChild("Star");
    // Begins exactly on the "From" marker.
    auto& rect = Place(star, kCentre, start.AnchoredPosition(), {110.0f, 110.0f});
    AddImage(star, kHintColor, "icons/star").SetRaycastTarget(false);
    // Sits on the root, outside the "leaderboard.star" node it receives as _parent, so switching
    // that node off does not disable the animation component.
    auto& animation = root.AddComponent<LeaderBoardEarnStarAnimation>();
    animation._parent = parent.Handle();
    animation._currentPos = start.HandleAs<Platform::UiRect>();
    animation._targetPos = target.HandleAs<Platform::UiRect>();
    animation._rect = rect.HandleAs<Platform::UiRect>();
    return animation;
}

// Builds both looks in every row, since it is not known until the popup opens which row is the
// player's. LeaderB_RankButton::Initialize then picks one.
LeaderB_RankButton& BuildRow(Node& content, int index) {
    const int rank = index + 1;
    Node& row = content.CreateChild("Row " + std::to_string(rank));
    // The position is the row's centre, half a step below its upper edge: index 0 gives -65 and
    // index 2 gives -325. ClipRows relies on this when it adds and subtracts half a row height.
    Place(row, kTop, {0.0f, -(static_cast<float>(index) * kRowHeight + kRowHeight * 0.5f)}, kRowSize);
    // ClipRows hides rows through this group and passes over a row that has none.
    row.AddComponent<Platform::CanvasGroup>();
    auto& item = row.AddComponent<LeaderB_RankButton>();

    Node& cups = row.CreateChild("Cups");
    Place(cups, {0.0f, 0.5f}, {150.0f, 0.0f}, {70.0f, 70.0f});
    for (size_t i = 0; i < 3; ++i) {
        Node& cup = cups.CreateChild("Cup " + std::to_string(i + 1));
        // The three cups fill the same box on top of each other, which works because at most one
        // is active.
        cup.AddComponent<Platform::UiRect>().Stretch();
        AddImage(cup, kCupColors[i], "icons/cup").SetRaycastTarget(false);
        item._cups[i] = cup.Handle();
    }
    item._cupsParent = cups.Handle();

    // The two looks: a competitor with a visit button, the player with a name change.
    const auto look = [&](const std::string& name, const glm::vec4& color) -> Node& {
        Node& panel = row.CreateChild(name);
        panel.AddComponent<Platform::UiRect>().Stretch();
        AddImage(panel, color, "leaderboard/row");
        return panel;
    };
    Node& other = look("Competitor", kRowColor);
    Node& you = look("You", kYouRowColor);
    item._fakeUserPanel = other.Handle();
    item._userPanel = you.Handle();
    // The cups stand over either look.
    cups.SetSiblingIndex(row.ChildCount() - 1);

    const glm::vec4 dark = PopupLook::kTextColor;
    // Added after the two panels, so the number is drawn over either look. The text is a
    // placeholder until Initialize sets it.
    item._rankText =
        AddText(row, "Rank", std::to_string(rank), {0.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 80.0f}, 44.0f, dark)
            .HandleAs<Platform::Text>();
    item._rankText.Get()->SetBold(true);
    // Anchored to the right edge, so its centre is at 880 - 265 = 615 from the left and it spans
    // 560 to 670. The name, centred at 375 and 310 wide, ends at 530, which keeps the two apart.
    item._destinationtext =
        AddText(row, "Destinations", "0", {1.0f, 0.5f}, {-265.0f, 0.0f}, {110.0f, 80.0f}, 44.0f, dark)
            .HandleAs<Platform::Text>();
    // Each look has its own name label because the labels are children of the panels and vanish
    // with them; ShowName fills both.
    for (Node* panel : {&other, &you}) {
        Platform::Text& name = AddText(*panel, "Name", "", {0.0f, 0.5f}, {375.0f, 0.0f}, {310.0f, 80.0f}, 42.0f, dark);
        name.SetAlignment(Platform::TextAlignment::Left);
        name.SetFitToBox(true);
        (panel == &other ? item._fakeUserNameText : item._userNameText) = name.HandleAs<Platform::Text>();
    }
    // The loop further down takes child 0 of each button as its label, so the label has to stay
    // the button's first child.
    item._visitButton = PopupLook::Button(other, "leaderboard.row." + std::to_string(rank), "Visit", {345.0f, 0.0f},
                                          {170.0f, 90.0f}, PopupLook::ButtonStyle::Accent)
                            .HandleAs<Helpers::UI::ButtonBase>();
    // Each row has a button of this name, but it shows only where _userPanel is active.
    item._editNameButton = PopupLook::Button(you, "leaderboard.you", "Rename", {345.0f, 0.0f}, {170.0f, 90.0f},
                                             PopupLook::ButtonStyle::Primary)
                               .HandleAs<Helpers::UI::ButtonBase>();
    // A label that would wrap onto a second line in its button is drawn smaller instead.
    for (Helpers::UI::ButtonBase* button : {item._visitButton.Get(), item._editNameButton.Get()})
        if (auto* label = button->GetNode().Child(0).GetComponent<Platform::Text>()) label->SetFitToBox(true);
    return item;
}

// The editor hangs under the popup's panel, so hiding the panel hides it too. It fills in the
// panel object that the popup holds by value, which has to be done before OnInject calls
// Initialize on it.
void BuildNameEditor(Node& popupRoot, LeaderB_Popup& popup) {
    Node& editor = popupRoot.CreateChild("leaderboard.name");
    editor.AddComponent<Platform::UiRect>().Stretch();
    // Covers the list with a second dimmer while the editor is shown.
    AddImage(editor, kDimmer);
    auto& group = editor.AddComponent<Platform::CanvasGroup>();
    Node& card = PopupLook::Card(editor, "Card", {860.0f, 620.0f});
    PopupLook::Heading(card, "Your name");
    PopupLook::Line(card, "Hint", "A new name costs one advertisement", 190.0f, 36.0f);

    Node& field = card.CreateChild("leaderboard.name.input");
    Place(field, kTop, {0.0f, -320.0f}, {700.0f, 110.0f});
    AddImage(field, kWhite, "leaderboard/field");
    Platform::Text& shown =
        AddText(field, "Text", "", kCentre, {0.0f, 0.0f}, {660.0f, 90.0f}, 50.0f, PopupLook::kTextColor);
    auto& input = field.AddComponent<Platform::TextInput>();
    // The field has no text of its own; what is typed appears in this label.
    input.SetTextComponent(shown.HandleAs<Platform::Text>());

    LeaderB_EditNamePanel& panel = popup.leaderBEditNamePanel;
    panel._canvasGroup = group.HandleAs<Platform::CanvasGroup>();
    panel._inputNameField = input.HandleAs<Platform::TextInput>();
    panel._saveNameButton = PopupLook::Button(card, "leaderboard.name.save", "Save (AD)", {170.0f, -200.0f},
                                              {300.0f, 110.0f}, PopupLook::ButtonStyle::Primary)
                                .HandleAs<Helpers::UI::ButtonBase>();
    panel._cancelNameButton = PopupLook::Button(card, "leaderboard.name.cancel", "Cancel", {-170.0f, -200.0f},
                                                {300.0f, 110.0f}, PopupLook::ButtonStyle::Secondary)
                                  .HandleAs<Helpers::UI::ButtonBase>();
}

LeaderB_Popup& BuildPopup(Platform::Engine& engine, Node& root) {
    Node& node = root.CreateChild("popup.leaderboard");
    node.AddComponent<Platform::UiRect>().Stretch();
    // The component goes on the root and not on the panel node, because HidePopup deactivates that
    // node and the popup has to stay active to be opened again.
    auto& popup = root.AddComponent<LeaderB_Popup>();
    popup._leaderBoard = node.Handle();
    // Loaded once, at build time; each ShowPopup then works the player into this table.
    popup._LeaderBFakeRankCreator = LoadTable(engine);
    popup._rowHeight = kRowHeight;

    Node& dimmer = node.CreateChild("Dimmer");
    dimmer.AddComponent<Platform::UiRect>().Stretch();
    AddImage(dimmer, kDimmer);
    Node& card = PopupLook::Card(node, "Card", kCardSize);
    PopupLook::Heading(card, "Leaderboard");
    popup._closeButton = PopupLook::CloseButton(card, "popup.leaderboard.close").HandleAs<Helpers::UI::ButtonBase>();
    Platform::Text& hint =
        PopupLook::Line(card, "leaderboard.hint", "Visit other pilots' maps and climb the ranks!", 200.0f, 38.0f);
    popup._tutorialText = hint.GetNode().Handle();

    Node& viewport = card.CreateChild("List");
    // The centre lies at -300 - 585 = -885 and the height is 1170, so the window runs from -300 to
    // -1470 below the card's top.
    auto& viewportRect = Place(viewport, kTop, {0.0f, -kListTop - kVisibleRows * kRowHeight * 0.5f},
                               {kRowSize.x, kVisibleRows * kRowHeight});
    popup._viewport = viewportRect.HandleAs<Platform::UiRect>();
    Node& content = viewport.CreateChild("Content");
    auto& contentRect = content.AddComponent<Platform::UiRect>();
    // Anchored and pivoted at the window's top edge, so y 0 shows the first row at the top and a
    // larger y moves later rows up into view. The popup reads this y directly as its scroll
    // offset.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // Zero width here means as wide as the window, since the anchors span it. The height holds all
    // the rows, matching what MaxScroll works out from _contentItems and _rowHeight.
    contentRect.SetSizeDelta({0.0f, static_cast<float>(LeaderBoardBuilder::kRowCount) * kRowHeight});
    popup._content = contentRect.HandleAs<Platform::UiRect>();
    // Creation order becomes sibling order, from which each row derives its rank, so nothing else
    // may be added to the content ahead of the rows.
    for (int i = 0; i < LeaderBoardBuilder::kRowCount; ++i)
        popup._contentItems.push_back(BuildRow(content, i).HandleAs<LeaderB_RankButton>());

    // Built after the card, so the editor is drawn on top of it.
    BuildNameEditor(node, popup);
    return popup;
}

}  // namespace

LeaderBoardScreen LeaderBoardBuilder::Build(Platform::Engine& engine) {
    Node& root = engine.CreateNode("LeaderBoard");
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(kSortOrder);
    // Laid out with the HUD, in its centred safe area.
    canvas.SetKeepsReferenceArea(true);
    LeaderBoardScreen screen;
    // Later siblings are drawn over earlier ones, so the popup, built last, covers the button and
    // the star.
    screen.button = &BuildButton(root);
    screen.star = &BuildStar(root);
    screen.popup = &BuildPopup(engine, root);
    // Linked only now because the popup did not exist when the button was built. The pointers in
    // the result do not own anything; the components belong to the nodes under the root.
    screen.button->_popup = screen.popup->HandleAs<LeaderB_Popup>();
    return screen;
}

}  // namespace Game::LeaderBoard
