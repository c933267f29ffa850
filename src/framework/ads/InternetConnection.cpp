/*
 * Polls the device's reachability and reports only changes. Start takes the first reading without
 * calling back and arms a timer; a check compares the new reading with the stored one and arms the
 * next timer, until OnDestroy stops it.
 */
#include "framework/ads/InternetConnection.h"

#include <chrono>

#include "framework/events/OrvoCoroutine.h"
#include "framework/logging/LogManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Helpers::Ads {

using Helpers::Logging::LogManager;
using Helpers::OrvoEvents::OrvoCoroutine;

bool InternetConnection::IsReachable() const {
    return GetEngine().device().InternetReachability() != Platform::NetworkReachability::NotReachable;
}

void InternetConnection::Start() {
    GetNode().KeepAcrossScenes();
    _currentInternetStatus = IsReachable();
    ScheduleCheck();
}

void InternetConnection::OnDestroy() {
    // The timer was started on this engine's host, so it is stopped only if the current host
    // exists and belongs to the same engine.
    if (OrvoCoroutine* host = OrvoCoroutine::Current(); host && &host->GetEngine() == &GetEngine())
        host->StopTimer(_timer);
    _timer = {};
}

void InternetConnection::ScheduleCheck() {
    // The checks run on the routine host, which outlives this component; the handle tells the
    // callback whether there is still a watcher to run for.
    const auto span =
        std::chrono::duration_cast<Helpers::OrvoEvents::TimeSpan>(std::chrono::duration<double>(_checkDuration));
    _timer = OrvoCoroutine::Instance(GetEngine()).Timer(span, [watcher = HandleAs<InternetConnection>()] {
        if (InternetConnection* self = watcher.Get(); self && !self->IsDestroyed()) self->Check();
    });
}

void InternetConnection::Check() {
    const bool reachable = IsReachable();
    if (reachable != _currentInternetStatus) {
        // Stored before the callback, so that a callback asking for CurrentInternetStatus sees the
        // new value.
        _currentInternetStatus = reachable;
        if (reachable) {
            LogManager::Info("==> [INTERNET] Internet Reconnected!!");
            if (OnInternetReconnected) OnInternetReconnected();
        } else {
            LogManager::Info("==> [INTERNET] Internet Connection Lost!!");
            if (OnInternetConnectionLost) OnInternetConnectionLost();
        }
    }
    // Armed again whether or not anything changed; without this the watch would end after one
    // check.
    ScheduleCheck();
}

}  // namespace Helpers::Ads
