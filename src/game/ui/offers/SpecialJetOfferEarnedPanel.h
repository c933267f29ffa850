#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Game::UI {

// The small panel that adds up what the special jet earns on its tour. It never takes taps.
class SpecialJetOfferEarnedPanel : public Platform::Component {
public:
    static SpecialJetOfferEarnedPanel* Instance() { return _instance.Get(); }

    // --- scene wiring
    Platform::Ref<Platform::Text> _priceText;

    // Shows or hides the panel; either way the sum starts again at $0.
    void Active(bool isActive);
    // Adds a leg's earnings to the sum shown.
    void SetPrice(int32_t amount);

    int32_t PriceAmount() const { return _priceAmount; }
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    static Platform::Ref<SpecialJetOfferEarnedPanel> _instance;

    void ShowAmount();

    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    int32_t _priceAmount = 0;
};

}  // namespace Game::UI
