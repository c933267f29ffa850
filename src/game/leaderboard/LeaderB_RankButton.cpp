/*
 * Fills one leaderboard row and switches it between the player's look and a competitor's. The row
 * finds its place from its sibling index, copies that entry from the popup's table and shows it; a
 * click then goes back to the popup as a visit or a rename. SetPopup has to come before Active and
 * the clicks, which do nothing without it. The same row may change role between openings, so
 * Initialize undoes what the other role set up.
 */
#include "game/leaderboard/LeaderB_RankButton.h"

#include <string>

#include "framework/ui/ButtonBase.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"

namespace Game::LeaderBoard {

namespace {

// With the yoyo loop below the row takes one second to grow by a tenth and another to shrink back.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.0f;

}  // namespace

// Depends on the rows being the first children of the content, in rank order; any other child
// placed among them would shift the ranks.
int32_t LeaderB_RankButton::Index() const { return static_cast<int32_t>(GetNode().SiblingIndex()); }

void LeaderB_RankButton::Active() {
    if (!_popup) return;
    const LeaderBRankCreator* row = _popup->_LeaderBFakeRankCreator.GetRankData(Index());
    // The table holds a row for every place of the list; a shorter one leaves the rest empty.
    _fakeRankData = row ? *row : LeaderBRankCreator{};
    Initialize(Index() + 1, _fakeRankData.names, _fakeRankData.totalDestinationCount, _fakeRankData.isYou);
}

void LeaderB_RankButton::Initialize(int32_t rank, const std::string& name, int32_t destinationCount, bool isUser) {
    if (auto* text = _rankText.Get()) text->SetString(std::to_string(rank));
    ShowName(name);
    if (auto* text = _destinationtext.Get()) text->SetString(std::to_string(destinationCount));
    _rank = rank;
    _isUser = isUser;

    Platform::TweenEngine& tweens = GetEngine().tweens();
    // An endless pulse from an earlier opening must end before the scale is reset, or it would go
    // on changing the scale, even on a row that now shows a competitor.
    tweens.KillTarget(GetNode());
    GetNode().SetLocalScale(glm::vec3(1.0f));
    auto* visit = _visitButton.Get();
    auto* edit = _editNameButton.Get();
    if (isUser) {
        if (auto* look = _fakeUserPanel.Get()) look->SetActive(false);
        if (auto* look = _userPanel.Get()) look->SetActive(true);
        tweens.Scale(GetNode(), kPulseScale, kPulseSeconds)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Yoyo);
        if (visit) {
            visit->SetEnabled(false);
            // Removed in case this row was a competitor at the last opening; the other branch does
            // the same for the rename handler.
            visit->OnClickEvent -= {this, &LeaderB_RankButton::VisitClicked};
        }
        if (edit) edit->OnClickEvent.SubscribeOnce += {this, &LeaderB_RankButton::EditNameClicked};
    } else {
        if (auto* look = _fakeUserPanel.Get()) look->SetActive(true);
        if (auto* look = _userPanel.Get()) look->SetActive(false);
        if (visit) {
            visit->SetEnabled(true);
            visit->OnClickEvent.SubscribeOnce += {this, &LeaderB_RankButton::VisitClicked};
        }
        if (edit) edit->OnClickEvent -= {this, &LeaderB_RankButton::EditNameClicked};
    }

    // Ranks count from 1 and cups from 0, so rank 2 shows _cups[1] and hides the other two. From
    // rank 4 on the parent is hidden as well.
    const bool hasCup = rank >= 1 && rank <= 3;
    if (auto* cups = _cupsParent.Get()) cups->SetActive(hasCup);
    for (size_t i = 0; i < _cups.size(); ++i)
        if (auto* cup = _cups[i].Get()) cup->SetActive(hasCup && static_cast<int32_t>(i) == rank - 1);
}

// Writes to both looks, so the name is right whichever panel is active.
void LeaderB_RankButton::ShowName(const std::string& name) {
    if (auto* text = _fakeUserNameText.Get()) text->SetString(name);
    if (auto* text = _userNameText.Get()) text->SetString(name);
}

// Removes the one handler that Initialize added for the current role. After being disabled, the
// row reacts to clicks again only once Initialize has run.
void LeaderB_RankButton::OnDisable() {
    if (_isUser) {
        if (auto* edit = _editNameButton.Get()) edit->OnClickEvent -= {this, &LeaderB_RankButton::EditNameClicked};
    } else if (auto* visit = _visitButton.Get()) {
        visit->OnClickEvent -= {this, &LeaderB_RankButton::VisitClicked};
    }
}

void LeaderB_RankButton::VisitClicked() {
    if (!_popup) return;
    // The data goes in before the visit starts, because the race scene's header reads it from the
    // popup. The destination total travels as the price argument.
    _popup->InitializeMapData(_fakeRankData.MapSaveDatas, Index() + 1, _fakeRankData.names,
                              _fakeRankData.totalDestinationCount);
    _popup->VisitCompetitor();
}

void LeaderB_RankButton::EditNameClicked() {
    if (_popup) _popup->ShowEditNamePanel();
}

}  // namespace Game::LeaderBoard
