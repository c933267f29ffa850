#pragma once

#include <cstdint>
#include <string>

#include "framework/ads/AdResult.h"
#include "framework/ads/RewardedRequest.h"
#include "game/flow/LevelData.h"
#include "game/ui/views/ViewBase.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Game::Flow {
class LevelManager;
}
namespace Game::UI {
class ClaimAnimation;
class CoinDisplay;
class ProgressDisplay;
}  // namespace Game::UI
namespace Helpers::Ads {
class AdManager;
}
namespace Helpers::UI {
class ButtonBase;
}
namespace Helpers::User {
class UserDataManager;
}
namespace Platform {
class Node;
class Text;
}  // namespace Platform

namespace Game::Views {

// The success view: the level's earnings, taken as they are ("No thanks", offered after 3 s) or
// three times over for a rewarded advertisement, then counted up on its coin display while the
// claim animation plays; at its end the state machine moves on.
class SuccessView : public ViewBase {
public:
    static constexpr float kNoThanksDelay = 3.0f;
    static constexpr float kCountUpDelay = 1.2333333f;
    static constexpr int64_t kClaimMultiplier = 3;

    Platform::Ref<Game::UI::CoinDisplay> coinDisplay;
    Platform::Ref<Game::UI::ProgressDisplay> progressDisplay;
    Platform::Ref<Platform::Text> earningText;
    Platform::Ref<Helpers::UI::ButtonBase> claimButton;
    Platform::Ref<Helpers::UI::ButtonBase> noThanksButton;
    Platform::Ref<Platform::Node> confetti;
    Platform::Ref<Game::UI::ClaimAnimation> claimAnimation;

    void OnInject(Game::Flow::GameStateManager& gameStateManager, const Game::Flow::LevelManager* levelManager,
                  Helpers::Ads::AdManager* adManager, Helpers::User::UserDataManager* userDataManager);

    Game::Flow::GameState GameState() const override { return Game::Flow::GameState::SuccessView; }
    const char* ViewName() const override { return "SuccessView"; }

    // Thousands separated, no decimals: 12345 -> "12,345".
    static std::string EarningsText(int64_t amount);

protected:
    void Start() override;
    void OnObjectVisibilityChanged(bool isVisible) override;
    void OnDestroy() override;

private:
    void OnClaim();
    void OnNoThanks();
    void OnClaimResult(Helpers::Ads::AdResult result, Helpers::Ads::RewardedRequest request);
    void AnimateEarnings(int64_t amount);
    void SetButtonsEnabled(bool enabled);
    Platform::Routine ShowNoThanksLater();

    const Game::Flow::LevelManager* _levelManager = nullptr;
    Helpers::Ads::AdManager* _adManager = nullptr;
    Game::Flow::LevelData _levelData;
    Helpers::User::UserDataManager* _userDataManager = nullptr;
    Platform::RoutineHandle _noThanksRoutine;
};

}  // namespace Game::Views
