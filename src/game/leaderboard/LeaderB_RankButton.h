#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/leaderboard/LeaderBRankCreator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
class Text;
}  // namespace Platform
namespace Helpers::UI {
class ButtonBase;
}

namespace Game::LeaderBoard {

class LeaderB_Popup;

// One row of the leaderboard: rank, name and destination total; a cup for the first three; the
// player's own row pulses and offers a name change, every other row a visit of that competitor.
class LeaderB_RankButton : public Platform::Component {
public:
    Platform::Ref<Platform::Text> _rankText;
    Platform::Ref<Platform::Text> _destinationtext;
    Platform::Ref<Helpers::UI::ButtonBase> _visitButton;
    LeaderBRankCreator _fakeRankData;
    bool _isUser = false;
    int32_t _rank = 0;
    Platform::Ref<Platform::Node> _cupsParent;
    std::array<Platform::Ref<Platform::Node>, 3> _cups;
    Platform::Ref<Platform::Node> _fakeUserPanel;
    Platform::Ref<Platform::Node> _userPanel;
    Platform::Ref<Platform::Text> _fakeUserNameText;
    Platform::Ref<Platform::Text> _userNameText;
    Platform::Ref<Helpers::UI::ButtonBase> _editNameButton;

    void SetPopup(LeaderB_Popup& popup) { _popup = &popup; }

    // Fills the row from the rank list at its own place.
    void Active();
    void Initialize(int32_t rank, const std::string& name, int32_t destinationCount, bool isUser);
    void ShowName(const std::string& name);

    // Its place in the list: rank - 1.
    int32_t Index() const;

protected:
    void OnDisable() override;

private:
    void VisitClicked();
    void EditNameClicked();

    LeaderB_Popup* _popup = nullptr;
};

}  // namespace Game::LeaderBoard
