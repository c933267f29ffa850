/*
 * Writes the words of the message now showing to `info_text`, or null when there is no message
 * object or it is not showing.
 */
#include "app/InfoTextState.h"

#include <string>

#include "framework/notifications/InfoText.h"

namespace App {

void InfoTextState::Write(GameSession&, StateJson& state) {
    const auto* info = Helpers::Notifications::InfoText::Instance();
    if (info && info->IsShowing())
        state["info_text"] = std::string(Helpers::Notifications::InfoText::TextOf(info->PrevType()));
    else
        state["info_text"] = nullptr;
}

}  // namespace App
