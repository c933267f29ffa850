#pragma once

#include <functional>

#include "game/ui/incremental/IncrementalButtonBase.h"

namespace Game::UI {

// Buys the next destination of the current map, which raises the map's airplane limit. It stops at
// the destination count of the next locked zone ("Unlock New Zone") and at the map's last
// destination, and rests 5 seconds after every purchase while the camera shows the new place.
class Button_Destination : public IncrementalButtonBase {
public:
    // Asks the player for a rating (the rate-us popup); unset, the store is asked straight away.
    std::function<void()> AskForRating;

    // The destination button wired last, while it lives.
    static Button_Destination* Instance() { return _instance.Get(); }

    void OnInject(const Services& services);

    // The destination level at which the current map's next zone must be opened; kept by the map
    // as it lays out its zones.
    int32_t RequiredDestinationCount() const;
    int32_t MaxDestinationCount() const { return _maxDestinationCount; }

    void NewMapPriceControl() override;
    void ButtonClickEarn() override;
    void ButtonActiveInactiveControl() override;
    void MaxCapacityControl() override;
    void PriceBaseControl() override;
    void RewardCompleted() override;

    static constexpr float kPurchaseWaitSeconds = 5.0f;
    // The special-jet offer is proposed this long after the destination level that brings it.
    static constexpr float kSpecialJetPopupDelay = 5.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DestinationLevelControl();
    void ReadMaxDestinationCount();

    static Platform::Ref<Button_Destination> _instance;

    int32_t _maxDestinationCount = 0;
};

}  // namespace Game::UI
