#pragma once

#include <functional>

namespace Helpers::Notifications {

// The service for the device's local notifications, which the boot and the notification switch
// call. This game schedules none, so every operation does nothing and a permission request is
// never answered; no device notification service is reached.
class NotificationManager {
public:
    // Called once at boot, once the configuration is loaded. Its notification records are not read.
    void Initialize();
    void EnableNotification();
    void DisableNotification();
    // `callback` is never called: there is no permission to ask for.
    void RequestPermissionForIos(std::function<void(bool granted)> callback);
    void SendLastClickedNotificationData();
    void ScheduleAutoNotifications();

    // For diagnostics: whether the boot has been through Initialize.
    bool WasInitialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Helpers::Notifications
