#pragma once

#include <string>

#include "game/leaderboard/LeaderBoardServices.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class TextInput;
}  // namespace Platform
namespace Helpers::Ads {
enum class AdResult : int32_t;
}
namespace Helpers::UI {
class ButtonBase;
}

namespace Game::LeaderBoard {

class LeaderB_Popup;

// The player's name editor over the leaderboard: a text field with the saved name, a save button
// that asks for one rewarded advertisement before the new name is kept, and a cancel button.
class LeaderB_EditNamePanel {
public:
    // Names longer than this do not fit the player's row.
    static constexpr size_t kNameCharacterLimit = 16;
    static constexpr const char* kRewardSource = "leaderBoard_changed_name";

    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::TextInput> _inputNameField;
    Platform::Ref<Helpers::UI::ButtonBase> _saveNameButton;
    Platform::Ref<Helpers::UI::ButtonBase> _cancelNameButton;

    void Initialize(const LeaderBoardServices& services, LeaderB_Popup& popup);
    // Opens (true) or closes (false) the editor.
    void ActiveControl(bool isOpen);
    bool IsOpen() const;

    // The name a field's text stands for: control characters dropped, spaces at the ends trimmed;
    // empty when nothing is left to show.
    static std::string CleanName(const std::string& text);

    // The answer to the advertisement asked for by the save button.
    void OnRewardedResult(Helpers::Ads::AdResult result);

private:
    void OnEndEdit(std::string text);
    void SaveClicked();
    void CancelClicked();
    void SetButtonsEnabled(bool enabled);
    void Event(std::string_view name) const;

    LeaderBoardServices _services;
    LeaderB_Popup* _popup = nullptr;
    bool _isFirstInit = false;
    bool _isOpen = false;
};

}  // namespace Game::LeaderBoard
