/*
 * Writes the purchase buttons into the state JSON by joining two sources: the level comes from the
 * player's saved progress, while price, text and look come from the button objects in the scene.
 * Write collects the buttons once, then picks one for each kind in a fixed order. The helpers turn
 * the game's enums into the words that readers of the JSON rely on.
 */
#include "app/headless/ButtonState.h"

#include <vector>

#include "app/headless/GameSession.h"
#include "app/headless/SceneComponents.h"
#include "game/ui/incremental/IncrementalButtonBase.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace App {

namespace {

using Game::UI::IncrementalButtonBase;
using Game::UI::IncrementalType;

// These strings are keys of the output, so changing one changes the format for whoever reads the
// state.
const char* KeyOf(IncrementalType type) {
    switch (type) {
        case IncrementalType::airPlane: return "airplane";
        case IncrementalType::destination: return "destination";
        case IncrementalType::income: return "income";
        case IncrementalType::merge: return "merge";
    }
    return nullptr;
}

int32_t SavedLevel(const Helpers::User::UserProgress& progress, IncrementalType type) {
    switch (type) {
        case IncrementalType::airPlane: return progress.AirPlaneButtonLevel;
        case IncrementalType::destination: return progress.DestinationButtonLevel;
        case IncrementalType::income: return progress.IncomeButtonLevel;
        case IncrementalType::merge: return progress.MergeButtonLevel;
    }
    return 0;
}

const char* LookName(const IncrementalButtonBase& button) {
    // A button whose node is switched off is as hidden as one faded to nothing.
    if (!button.GetNode().ActiveInHierarchy()) return "hidden";
    switch (button.CurrentLook()) {
        case IncrementalButtonBase::Look::Active: return "active";
        case IncrementalButtonBase::Look::Unaffordable: return "unaffordable";
        case IncrementalButtonBase::Look::Disabled: return "disabled";
        case IncrementalButtonBase::Look::Hidden: return "hidden";
    }
    return "hidden";
}

}  // namespace

// Without a user or without any button in the scene it returns early and `state` gets no `buttons`
// entry at all, rather than an empty one.
void ButtonState::Write(GameSession& session, StateJson& state) {
    const Helpers::User::UserDataManager* user = session.User();
    if (!user) return;
    const auto found = SceneComponents::All<IncrementalButtonBase>(session.engine(), true);
    if (found.empty()) return;
    StateJson buttons = StateJson::object();
    // In the order of the purchases, whatever order the HUD made them in.
    for (const IncrementalType type :
         {IncrementalType::airPlane, IncrementalType::destination, IncrementalType::income, IncrementalType::merge}) {
        // The first button of the kind is used and the break skips the others. A kind that has no
        // button gets no key, so a scene with only merge and income buttons gives `income`, then
        // `merge`.
        for (const IncrementalButtonBase* button : found) {
            if (button->_incrementalType != type) continue;
            const Platform::Text* text = button->_priceText.Get();
            buttons[KeyOf(type)] = {{"level", SavedLevel(user->Progress, type)},
                                    {"price", button->ButtonPrice()},
                                    {"text", text ? StateJson(text->String()) : StateJson(nullptr)},
                                    {"look", LookName(*button)}};
            break;
        }
    }
    state["buttons"] = std::move(buttons);
}

}  // namespace App
