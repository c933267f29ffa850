/*
 * Builds the popup canvas and the two cards on it, and wires their references. Build makes the
 * root node with its canvas and controller, then the dimmer, then each card through its own
 * function. Those functions lay out the controls with PopupLook and store refs to them in the
 * popup component, which later subscribes to them in Initialize. Nothing is shown or subscribed
 * here; each card is handed over switched off.
 */
#include "game/ui/popups/PopupsBuilder.h"
#include "framework/ui/UiBuild.h"

#include "framework/ui/ButtonBase.h"
#include "framework/ui/ToggleBase.h"
#include "game/ui/popups/PopupLook.h"
#include "game/ui/popups/rateus/RateUsPopup.h"
#include "game/ui/popups/settings/SettingsPopup.h"
#include "game/ui/popups/system/PopupController.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Game::UI {

namespace {

using Helpers::UI::UiBuild::RefOf;
using Platform::Node;
using Style = PopupLook::ButtonStyle;

// The four switch rows stand 140 units apart, from 270 to 690 below the card's top. With switches
// 86 high that leaves 54 units between one and the next, so a fifth row at 830 would need the
// buttons below checked for room.
Game::PopupSystem::SettingsPopup& BuildSettings(Node& root) {
    Node& card = PopupLook::Card(root, "popup.settings", {900.0f, 1300.0f});
    PopupLook::Heading(card, "Settings");
    auto& popup = card.AddComponent<Game::PopupSystem::SettingsPopup>();
    popup.closeButton = RefOf(PopupLook::CloseButton(card, "popup.close"));
    popup.musicToggle = RefOf(PopupLook::SwitchRow(card, "toggle.music", "Music", 270.0f, "music"));
    popup.soundToggle = RefOf(PopupLook::SwitchRow(card, "toggle.sound", "Sound", 410.0f, "sound"));
    popup.vibrationToggle = RefOf(PopupLook::SwitchRow(card, "toggle.vibration", "Vibration", 550.0f, "vibration"));
    popup.notificationToggle =
        RefOf(PopupLook::SwitchRow(card, "toggle.notification", "Notifications", 690.0f, "notification"));
    popup.rateUsButton =
        RefOf(PopupLook::Button(card, "button.rate", "Rate us", {0.0f, -230.0f}, {620.0f, 140.0f}, Style::Primary));
    // This button and the next share a row: positions 400 apart and widths of 360 leave a gap of
    // 40 between them.
    popup.termsOfUseButton = RefOf(PopupLook::Button(card, "button.terms", "Terms of Use", {-200.0f, -480.0f},
                                                     {360.0f, 110.0f}, Style::Secondary));
    popup.privacyPolicyButton = RefOf(PopupLook::Button(card, "button.privacy", "Privacy Policy", {200.0f, -480.0f},
                                                        {360.0f, 110.0f}, Style::Secondary));
    // An inactive node is what PopupBase takes as hidden: IsShowing reads this flag, and Present
    // turns it on.
    card.SetActive(false);
    return popup;
}

Game::PopupSystem::RateUsPopup& BuildRateUs(Node& root) {
    Node& card = PopupLook::Card(root, "popup.rateus", {900.0f, 820.0f});
    PopupLook::Heading(card, "Enjoying Flyways?");
    PopupLook::Line(card, "Message", "A rating in the store helps other players find the game.", 280.0f, 46.0f);
    auto& popup = card.AddComponent<Game::PopupSystem::RateUsPopup>();
    // Both cards name their close button "popup.close", so a lookup by that name has to start from
    // the card, not from the root.
    popup.closeButton = RefOf(PopupLook::CloseButton(card, "popup.close"));
    popup.rateButton =
        RefOf(PopupLook::Button(card, "rateus.rate", "Rate", {0.0f, -130.0f}, {600.0f, 140.0f}, Style::Primary));
    popup.laterButton =
        RefOf(PopupLook::Button(card, "rateus.later", "Later", {0.0f, -300.0f}, {600.0f, 120.0f}, Style::Secondary));
    card.SetActive(false);
    return popup;
}

}  // namespace

// The returned pointers don't own anything: they point at nodes and components made through the
// engine and are good only while those live.
PopupsBuilder::Popups PopupsBuilder::Build(Platform::Engine& engine) {
    Popups popups;
    Node& root = engine.CreateNode("Popups");
    root.AddComponent<Platform::Canvas>().SetSortOrder(kSortOrder);
    popups.root = &root;
    popups.controller = &root.AddComponent<Game::PopupSystem::PopupController>();
    popups.controller->dimmer = RefOf(PopupLook::Dimmer(root));
    popups.settings = &BuildSettings(root);
    popups.rateUs = &BuildRateUs(root);
    // The controller knows the popups only as PopupBase, hence the explicit base type; a new popup
    // has to be added to this list as well as to Popups.
    popups.controller->allPopups = {RefOf<Game::PopupSystem::PopupBase>(*popups.settings),
                                    RefOf<Game::PopupSystem::PopupBase>(*popups.rateUs)};
    return popups;
}

}  // namespace Game::UI
