#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/routines/Routine.h"

namespace Helpers::Ads {

// Watches the device's connectivity for the whole run: every `checkDuration` seconds of game time
// it reads the reachability again and, on a change, logs it and calls the matching callback.
// Its node is kept across scene loads once it starts.
class InternetConnection : public Platform::Component {
public:
    explicit InternetConnection(float checkDuration) : _checkDuration(checkDuration) {}

    // Called on a change (each only if set).
    std::function<void()> OnInternetConnectionLost;
    std::function<void()> OnInternetReconnected;

    // Whether the device reaches the internet right now.
    bool IsReachable() const;
    // The reachability as of the last check.
    bool CurrentInternetStatus() const { return _currentInternetStatus; }
    float CheckDuration() const { return _checkDuration; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ScheduleCheck();
    void Check();

    float _checkDuration;
    bool _currentInternetStatus = false;
    Platform::RoutineHandle _timer;
};

}  // namespace Helpers::Ads
