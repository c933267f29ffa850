/*
 * Keeps one amount and writes it to a label as money text, whether it comes from a balance change,
 * a direct call or a frame-by-frame count-up. Each path goes through Show, so the stored amount
 * and the label move together, also in the middle of a count-up. OnInject has to come before
 * Start, which subscribes only when it finds a user data manager.
 */
#include "game/ui/coin/CoinDisplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/user/MoneyText.h"
#include "game/user/SaturatingMath.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Waits.h"
#include "platform/ui/Text.h"

namespace Game::UI {

namespace {

// A float beyond the 32-bit range stops at its end, as the counter's steps are 32-bit.
int32_t TruncateToInt32(float value) {
    // NaN is the one value unequal to itself, and casting it to an integer is undefined.
    if (!(value == value)) return 0;
    // As a float this limit rounds up to 2147483648, the first value that no longer fits, hence
    // `>=`.
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

Platform::Ref<CoinDisplay> CoinDisplay::_instance;

void CoinDisplay::OnInject(Helpers::User::UserDataManager& userDataManager) {
    _instance = HandleAs<CoinDisplay>();
    _userDataManager = &userDataManager;
}

void CoinDisplay::Start() {
    if (!_observeChanges || !_userDataManager) return;
    _userDataManager->CoinAmountChanged += {this, &CoinDisplay::CoinAmountChanged};
    _subscribed = true;
    // The event reports later changes, so the present balance is shown here once.
    CoinAmountChanged(_userDataManager->Progress.CoinAmount);
}

void CoinDisplay::OnDestroy() {
    if (_subscribed && _userDataManager) _userDataManager->CoinAmountChanged -= {this, &CoinDisplay::CoinAmountChanged};
    // A display injected later may have taken the slot; it must keep it.
    if (_instance.Get() == this) _instance = nullptr;
}

void CoinDisplay::CoinAmountChanged(int64_t amount) { Show(amount); }

void CoinDisplay::SetCoinText(int64_t coin) { Show(coin); }

void CoinDisplay::Show(int64_t amount) {
    _currentAmount = amount;
    if (auto* text = _coinText.Get()) text->SetString(MoneyText::Of(amount));
}

void CoinDisplay::AnimateText(int64_t increaseAmount, std::function<void()> callback, float delay) {
    // Start and end are fixed at the call, before the delay: with 100 shown and an increase of 50,
    // the count runs from 100 to 150.
    StartRoutine(Animate(_currentAmount, Helpers::User::AddSaturating(_currentAmount, increaseAmount),
                         std::move(callback), delay));
}

Platform::Routine CoinDisplay::Animate(int64_t start, int64_t end, std::function<void()> callback, float delay) {
    // Waits are named: GCC 12 frees the captures of an awaited temporary twice.
    // No delay counts from this very frame, not the next one.
    if (delay > 0.0f) {
        Platform::WaitSeconds wait{delay};
        co_await wait;
    }
    float elapsed = 0.0f;
    while (elapsed < _animDuration) {
        const float t = std::clamp(elapsed / _animDuration, 0.0f, 1.0f);
        const float from = static_cast<float>(start);
        // From 100 to 200 at 0.35 s of 0.7 s, t is 0.5 and 150 is shown; fractions are cut off.
        const int32_t value = TruncateToInt32(from + (static_cast<float>(end) - from) * t);
        Show(value);
        elapsed += GetEngine().time().deltaTime;
        Platform::NextFrame next;
        co_await next;
    }
    // The loop stops before t reaches 1 and works in floats, so the exact 64-bit end is set here.
    // A duration of zero comes straight to this line.
    Show(end);
    if (callback) callback();
}

}  // namespace Game::UI
