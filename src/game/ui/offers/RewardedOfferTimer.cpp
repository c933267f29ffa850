/*
 * Turns the seconds left of a boost into the countdown's text and the fill of its bar.
 */
#include "game/ui/offers/RewardedOfferTimer.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::UI {

std::string RewardedOfferTimer::CountdownText(float timer) {
    // The last frame of a boost may overshoot; it never reads as a negative time.
    const float left = timer > 0.0f ? timer : 0.0f;
    // Both parts are rounded down: 125.7 seconds give 2 minutes and 5 seconds, shown as 02:05. Two
    // digits are a minimum, so 6000 seconds read 100:00.
    const auto minutes = static_cast<long long>(std::floor(left / 60.0f));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(left, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void RewardedOfferTimer::TimerCounter(float timer, float timerLimit) {
    if (auto* text = _timerText.Get()) text->SetString(CountdownText(timer));
    // Without a positive limit the bar is empty, which avoids dividing by zero.
    if (auto* filled = _filled.Get()) filled->SetFillAmount(timerLimit > 0.0f ? timer / timerLimit : 0.0f);
}

void RewardedOfferTimer::SetShown(bool shown) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(shown ? 1.0f : 0.0f);
    // The bar is refilled on hiding too.
    if (auto* filled = _filled.Get()) filled->SetFillAmount(1.0f);
}

}  // namespace Game::UI
