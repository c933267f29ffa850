#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Game::UI {

// The countdown of a running boost on its offer button: the time left as minutes and seconds and
// a bar that empties with it. The offer button shows it (opacity 1) while its boost runs.
class RewardedOfferTimer : public Platform::Component {
public:
    // --- scene wiring
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::Image> _filled;
    Platform::Ref<Platform::Text> _timerText;

    // "MM:SS" of the whole minutes and seconds in `timer`; a time below zero reads 00:00.
    static std::string CountdownText(float timer);

    // Writes the time left and the bar's fill, timer / timerLimit.
    void TimerCounter(float timer, float timerLimit);
    // Shows or hides the display, its bar full.
    void SetShown(bool shown);
};

}  // namespace Game::UI
