/*
 * Shows who is being visited and leads back to the play scene. Awake reads the details that the
 * popup stored before loading this scene, and Start colours the ocean. The back button stops the
 * airplanes, then unloads the scene at the end of the frame and tells the popup to show its
 * screens again.
 */
#include "game/leaderboard/LeaderB_UI.h"

#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/leaderboard/LeaderB_Manager.h"
#include "game/leaderboard/LeaderB_MapColors.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "platform/engine/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

namespace Game::LeaderBoard {

void LeaderB_UI::Awake() {
    // Without a popup the labels keep their text. Otherwise rank 3 with a _price of 41 reads "#3"
    // and "41 destinations".
    if (const LeaderB_Popup* popup = LeaderB_Popup::Instance()) {
        if (auto* text = _rankText.Get()) text->SetString("#" + std::to_string(popup->_rank));
        if (auto* text = _nameText.Get()) text->SetString(popup->_names);
        if (auto* text = _destinationText.Get()) text->SetString(std::to_string(popup->_price) + " destinations");
    }
    if (auto* back = _backButton.Get()) back->OnClickEvent.SubscribeOnce += {this, &LeaderB_UI::BackClicked};
}

// Waits for Start because LeaderB_MapColors draws its mode in Awake.
void LeaderB_UI::Start() {
    if (auto* ocean = _oceanImg.Get())
        ocean->color = LeaderB_MapColors::IsDarkMode() ? _nightOceanColor : sunOceanColor;
}

void LeaderB_UI::OnDestroy() {
    if (auto* back = _backButton.Get()) back->OnClickEvent -= {this, &LeaderB_UI::BackClicked};
}

void LeaderB_UI::BackClicked() {
    // Switched off at once so that a second tap cannot start a second unload.
    if (auto* back = _backButton.Get()) back->SetEnabled(false);
    if (LeaderB_Manager* manager = LeaderB_Manager::Instance()) manager->Kill();
    GetEngine().routines().Start(UnloadAfterFrame(GetEngine()), nullptr);
}

// Static and started without an owner: it uses the engine and the popup, never this component,
// which goes away with the scene being unloaded.
Platform::Routine LeaderB_UI::UnloadAfterFrame(Platform::Engine& engine) {
    co_await Platform::EndOfFrame{};
    engine.scenes().Unload(LeaderB_Popup::kRaceSceneName);
    if (LeaderB_Popup* popup = LeaderB_Popup::Instance()) popup->ReturnFromVisit();
}

}  // namespace Game::LeaderBoard
