#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/leaderboard/LeaderB_EditNamePanel.h"
#include "game/leaderboard/LeaderB_FakeRankCreator.h"
#include "game/leaderboard/LeaderBoardServices.h"
#include "game/user/MapSaveData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Canvas;
class Node;
class UiRect;
}  // namespace Platform
namespace Helpers::UI {
class ButtonBase;
}

namespace Game::LeaderBoard {

class LeaderB_RankButton;

// The leaderboard panel of the play screen: a fixed number of rank rows filled from the rank
// table with the player inserted, scrolled to the player's row; visits of competitors in the race
// scene; the name editor. While it is open the map camera stands still and offers wait.
class LeaderB_Popup : public Platform::Component {
public:
    static constexpr const char* kRaceSceneName = "LeaderBoard";
    static constexpr float kScrollDelay = 0.5f;
    static constexpr float kScrollDuration = 1.0f;
    // The player's row comes to rest this far below the top of the list.
    static constexpr float kScrollOffset = 400.0f;
    // One step of a mouse wheel, in canvas units.
    static constexpr float kWheelStep = 130.0f;

    static LeaderB_Popup* Instance() { return _instance.Get(); }
    // True while the panel is open (a visit keeps it open beneath the race scene).
    static bool IsActivePopup() { return Instance() && Instance()->_isActivePopup; }

    // --- scene wiring
    Platform::Ref<Platform::Node> _leaderBoard;
    Platform::Ref<Platform::UiRect> _content;
    std::vector<Platform::Ref<LeaderB_RankButton>> _contentItems;
    LeaderB_FakeRankCreator _LeaderBFakeRankCreator;
    Platform::Ref<Helpers::UI::ButtonBase> _closeButton;
    Platform::Ref<Platform::Node> _tutorialText;
    LeaderB_EditNamePanel leaderBEditNamePanel;
    // The list's visible window, and the height of one row in it.
    Platform::Ref<Platform::UiRect> _viewport;
    float _rowHeight = 130.0f;

    // The competitor being visited, for the race scene.
    std::vector<Helpers::User::MapSaveData> _mapDatas;
    int32_t _rank = 0;
    std::string _names;
    int64_t _price = 0;

    void OnInject(const LeaderBoardServices& services);

    void ShowPopup();
    void HidePopup();
    void ShowEditNamePanel();
    void ChangeName(const std::string& userName);
    void InitializeMapData(const std::vector<Helpers::User::MapSaveData>& mapSaveDatas, int32_t rank,
                           const std::string& names, int64_t price);
    // Opens the race scene on top of the play scene for the competitor just given.
    void VisitCompetitor();
    // The race scene has gone: the play screen shows again.
    void ReturnFromVisit();

    bool IsOpen() const { return _isActivePopup; }
    bool IsVisiting() const { return _isVisiting; }
    bool TutorialTextShown() const;
    const LeaderB_RankButton* PlayerRow() const { return _targetMeRect.Get(); }
    const LeaderBoardServices& Services() const { return _services; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Routine ScrollToPlayer();
    void ScrollBy(float amount);
    float MaxScroll() const;
    // Rows outside the visible window neither show nor take taps.
    void ClipRows();
    void SetPlayScreenShown(bool shown);

    static Platform::Ref<LeaderB_Popup> _instance;

    LeaderBoardServices _services;
    bool _isActivePopup = false;
    bool _isVisiting = false;
    Platform::Ref<LeaderB_RankButton> _targetMeRect;
    Platform::RoutineHandle _scroll;
    // The play screen's canvases hidden while a competitor's maps are shown.
    std::vector<Platform::Ref<Platform::Canvas>> _hiddenCanvases;
};

}  // namespace Game::LeaderBoard
