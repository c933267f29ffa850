/*
 * Runs the leaderboard panel from opening to closing, including the trip to a competitor's maps
 * and back. Opening rebuilds the rank table, has each row read its place from it, then scrolls to
 * the row that turned out to be the player's. While the panel is open and no visit is running,
 * wheel and touch input move the list, and rows are clipped after each move. A visit loads the
 * race scene additively and hides the play scene's canvases until ReturnFromVisit. OnInject must
 * come first, since it gives rows and name editor their popup.
 */
#include "game/leaderboard/LeaderB_Popup.h"

#include <algorithm>
#include <cmath>

#include "framework/analytics/AnalyticsEventNames.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/camera/CameraManager.h"
#include "game/leaderboard/LeaderB_RankButton.h"
#include "game/map/GameProgress.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace Game::LeaderBoard {

Platform::Ref<LeaderB_Popup> LeaderB_Popup::_instance;

void LeaderB_Popup::OnInject(const LeaderBoardServices& services) {
    _services = services;
    _instance = HandleAs<LeaderB_Popup>();
    if (auto* close = _closeButton.Get()) close->OnClickEvent.SubscribeOnce += {this, &LeaderB_Popup::HidePopup};
    // A row ignores Active until it has its popup, so this has to happen before the first
    // ShowPopup.
    for (const auto& row : _contentItems)
        if (auto* item = row.Get()) item->SetPopup(*this);
    leaderBEditNamePanel.Initialize(services, *this);
    if (auto* panel = _leaderBoard.Get()) panel->SetActive(false);
}

void LeaderB_Popup::OnDestroy() {
    if (auto* close = _closeButton.Get()) close->OnClickEvent -= {this, &LeaderB_Popup::HidePopup};
    // Clears the shared reference only if it still points here, so destroying an older popup
    // cannot drop a newer one.
    if (_instance.Get() == this) _instance = nullptr;
}

void LeaderB_Popup::ShowPopup() {
    _isActivePopup = true;
    if (_services.analytics)
        _services.analytics->Event(Helpers::Analytics::AnalyticsEventNames::LeaderBoardButtonClick);
    const int32_t destinations = _services.progress ? _services.progress->GetAllMapsDestinationAmount() : 0;
    // The table has to be ready before the loop below, because each row's Active reads its data
    // from it.
    if (_services.udm) _LeaderBFakeRankCreator.InitializeLeader(destinations, _services.udm->Progress);

    if (auto* panel = _leaderBoard.Get()) panel->SetActive(true);
    if (auto* content = _content.Get()) content->SetAnchoredPosition({0.0f, 0.0f});
    // The player may stand in another row this time, so the old target and any scroll routine
    // still waiting for it are dropped first.
    _targetMeRect = nullptr;
    StopRoutine(_scroll);
    for (const auto& row : _contentItems) {
        LeaderB_RankButton* item = row.Get();
        if (!item) continue;
        // Active sets _isUser, so the test below is valid only after this call. It also restores
        // the row's click handler, which OnDisable removes.
        item->Active();
        if (item->_isUser) {
            _targetMeRect = row;
            _scroll = StartRoutine(ScrollToPlayer());
        }
    }
    if (auto* close = _closeButton.Get()) close->SetEnabled(true);

    // The hint appears on an opening that finds the tutorial value at 1; with other values it is
    // switched off.
    if (_services.udm && _services.udm->Progress.LeaderBoardTutorial == 1) {
        if (auto* hint = _tutorialText.Get()) hint->SetActive(true);
        _services.udm->LeaderBoardTutorialEarned();
    } else if (auto* hint = _tutorialText.Get()) {
        hint->SetActive(false);
    }
    // The list has just been put back to the top, so visibility is brought up to date at once
    // instead of waiting for LateUpdate.
    ClipRows();
}

void LeaderB_Popup::HidePopup() {
    _isActivePopup = false;
    if (auto* close = _closeButton.Get()) close->SetEnabled(true);
    if (_services.camera) _services.camera->SetStopCameraMovement(false);
    leaderBEditNamePanel.ActiveControl(false);
    if (auto* panel = _leaderBoard.Get()) panel->SetActive(false);
}

void LeaderB_Popup::ShowEditNamePanel() { leaderBEditNamePanel.ActiveControl(true); }

// Changes the labels of the player's row and nothing else; the stored rank data is not touched.
// Does nothing if no opening has found such a row.
void LeaderB_Popup::ChangeName(const std::string& userName) {
    if (auto* row = _targetMeRect.Get()) row->ShowName(userName);
}

// Keeps copies for the race scene, whose header reads them from this popup when it awakes. Must
// therefore be called before VisitCompetitor.
void LeaderB_Popup::InitializeMapData(const std::vector<Helpers::User::MapSaveData>& mapSaveDatas, int32_t rank,
                                      const std::string& names, int64_t price) {
    _mapDatas = mapSaveDatas;
    _rank = rank;
    _names = names;
    _price = price;
}

void LeaderB_Popup::VisitCompetitor() {
    Platform::SceneManager& scenes = GetEngine().scenes();
    // Checked before anything is hidden: if the race scene could not be loaded, nothing would call
    // ReturnFromVisit to bring the screens back. The flag also ignores a second tap during a
    // visit.
    if (_isVisiting || !scenes.IsRegistered(kRaceSceneName)) return;
    _isVisiting = true;
    leaderBEditNamePanel.ActiveControl(false);
    SetPlayScreenShown(false);
    scenes.LoadAsync(kRaceSceneName, Platform::LoadSceneMode::Additive);
}

void LeaderB_Popup::ReturnFromVisit() {
    if (!_isVisiting) return;
    _isVisiting = false;
    SetPlayScreenShown(true);
}

void LeaderB_Popup::SetPlayScreenShown(bool shown) {
    if (shown) {
        // A canvas destroyed during the visit gives a null reference and is skipped.
        for (const auto& hidden : _hiddenCanvases)
            if (Platform::Canvas* canvas = hidden.Get()) canvas->SetEnabled(true);
        _hiddenCanvases.clear();
        return;
    }
    // Every screen of the play scene, this panel's own among them, makes way for the race's.
    const Platform::Scene* scene = GetNode().GetScene();
    if (!scene) return;
    for (const auto& root : scene->roots) {
        auto* canvas = root && !root->IsDestroyed() ? root->GetComponent<Platform::Canvas>() : nullptr;
        // Canvases that are already off are not recorded, so coming back does not switch them on.
        // World-space ones stay as they are.
        if (!canvas || !canvas->Enabled() || canvas->Mode() == Platform::CanvasMode::WorldSpace) continue;
        canvas->SetEnabled(false);
        _hiddenCanvases.push_back(canvas->HandleAs<Platform::Canvas>());
    }
}

bool LeaderB_Popup::TutorialTextShown() const {
    const auto* hint = _tutorialText.Get();
    return _isActivePopup && hint && hint->ActiveInHierarchy();
}

// A row's distance below the list top, less kScrollOffset, is the scroll target. A row at y -2665
// gives 2665 - 400 = 2265; the first row, at -65, gives -335 and is held at 0. The row is looked
// up after the wait because it may be gone by then.
Platform::Routine LeaderB_Popup::ScrollToPlayer() {
    co_await Platform::WaitSeconds{kScrollDelay};
    const LeaderB_RankButton* row = _targetMeRect.Get();
    const auto* rect = row ? row->GetNode().GetComponent<Platform::UiRect>() : nullptr;
    if (!rect || !_content.Get()) co_return;
    // The list cannot scroll past its end, so a player near the bottom comes to rest lower down.
    const float target = std::clamp(std::abs(rect->AnchoredPosition().y) - kScrollOffset, 0.0f, MaxScroll());
    GetEngine().tweens().MoveAnchored(_content, {0.0f, target}, kScrollDuration).SetEase(Platform::Ease::Linear);
}

// Content height less window height: 50 rows of 130 in a window of 1170 give 6500 - 1170 = 5330. A
// list shorter than its window gives 0, which keeps the upper bound of the clamps from falling
// below the lower one.
float LeaderB_Popup::MaxScroll() const {
    const auto* viewport = _viewport.Get();
    const float height = viewport ? viewport->SizeDelta().y : 0.0f;
    return std::max(0.0f, static_cast<float>(_contentItems.size()) * _rowHeight - height);
}

void LeaderB_Popup::ScrollBy(float amount) {
    auto* content = _content.Get();
    // Update calls this each frame even when the wheel is still. Leaving on zero before KillTarget
    // keeps the automatic scroll to the player running until there is real input.
    if (!content || amount == 0.0f) return;
    GetEngine().tweens().KillTarget(*content);
    const float y = std::clamp(content->AnchoredPosition().y + amount, 0.0f, MaxScroll());
    content->SetAnchoredPosition({0.0f, y});
}

void LeaderB_Popup::Update() {
    if (!_isActivePopup || _isVisiting) return;
    const Platform::Input& input = GetEngine().input();
    // The wheel turned away from the player moves the list back to the top.
    ScrollBy(-input.MouseWheel() * kWheelStep);
    const auto* viewport = _viewport.Get();
    const auto screen = viewport ? Platform::UiLayout::ScreenRectOf(viewport->GetNode()) : std::nullopt;
    const auto canvas = viewport ? Platform::UiLayout::CanvasRectOf(viewport->GetNode()) : std::nullopt;
    if (!screen || !canvas || screen->Size().y <= 0.0f) return;
    // Touches are in pixels but the list moves in canvas units. A window 1170 units high shown
    // over 585 pixels gives 2, so a 30 pixel drag scrolls 60 units.
    const float unitsPerPixel = canvas->Size().y / screen->Size().y;
    for (const Platform::Touch& touch : input.Touches()) {
        if (touch.phase != Platform::TouchPhase::Moved) continue;
        // The finger's place before this move decides, so a drag counts as long as each step
        // begins inside the window.
        const glm::vec2 from = touch.position - touch.deltaPosition;
        if (!screen->Contains(from)) continue;
        // Dragging up (screen y grows upward) brings later rows into view.
        ScrollBy(touch.deltaPosition.y * unitsPerPixel);
    }
}

// Runs after Update, so the rows are judged at the position that this frame's input left.
void LeaderB_Popup::LateUpdate() {
    if (_isActivePopup) ClipRows();
}

// Rows hang below the content's top at negative y, and the content's own y is the scroll offset.
// At offset 0 with a 1170 window, the ninth row spans 1040 to 1170 and shows, while the tenth,
// 1170 to 1300, does not. The half unit of slack absorbs rounding.
void LeaderB_Popup::ClipRows() {
    const auto* content = _content.Get();
    const auto* viewport = _viewport.Get();
    if (!content || !viewport) return;
    const float top = content->AnchoredPosition().y;
    const float bottom = top + viewport->SizeDelta().y;
    for (const auto& row : _contentItems) {
        LeaderB_RankButton* item = row.Get();
        auto* rect = item ? item->GetNode().GetComponent<Platform::UiRect>() : nullptr;
        auto* group = item ? item->GetNode().GetComponent<Platform::CanvasGroup>() : nullptr;
        if (!rect || !group) continue;
        const float centre = -rect->AnchoredPosition().y;
        // A row shows only when the whole of it lies inside the window.
        const bool inside = centre - _rowHeight * 0.5f >= top - 0.5f && centre + _rowHeight * 0.5f <= bottom + 0.5f;
        // Hidden through the group and not by deactivating the node: that would run the row's
        // OnDisable, which drops its click handler until the next Initialize.
        group->SetAlpha(inside ? 1.0f : 0.0f);
        group->SetInteractable(inside);
        group->SetBlocksRaycasts(inside);
    }
}

}  // namespace Game::LeaderBoard
