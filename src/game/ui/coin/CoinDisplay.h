#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Text;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::UI {

// The coin counter: shows the player's balance and follows each announced change, or counts up
// from one amount to another. It also owns the money text that every coin amount of the game is
// shown with.
class CoinDisplay : public Platform::Component {
public:
    // --- scene wiring
    bool _observeChanges = false;
    Platform::Ref<Platform::Text> _coinText;
    float _animDuration = 0.7f;

    // The coin display injected last, while it lives.
    static CoinDisplay* Instance() { return _instance.Get(); }

    void OnInject(Helpers::User::UserDataManager& userDataManager);

    void CoinAmountChanged(int64_t amount);
    void SetCoinText(int64_t coin);
    // Counts up from the amount shown by `increaseAmount` over `_animDuration`, after `delay`
    // seconds, then calls `callback`.
    void AnimateText(int64_t increaseAmount, std::function<void()> callback = {}, float delay = 0.0f);
    int64_t CurrentAmount() const { return _currentAmount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Ref<CoinDisplay> _instance;

    Platform::Routine Animate(int64_t start, int64_t end, std::function<void()> callback, float delay);
    void Show(int64_t amount);

    Helpers::User::UserDataManager* _userDataManager = nullptr;
    int64_t _currentAmount = 0;
    bool _subscribed = false;
};

}  // namespace Game::UI
