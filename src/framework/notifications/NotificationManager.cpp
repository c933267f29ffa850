/*
 * Keeps one flag, set by Initialize and read by WasInitialized; the other operations have empty
 * effect, need no order of calls and leave their arguments unused.
 */
#include "framework/notifications/NotificationManager.h"

namespace Helpers::Notifications {

void NotificationManager::Initialize() { initialized_ = true; }

void NotificationManager::EnableNotification() {}

void NotificationManager::DisableNotification() {}

void NotificationManager::RequestPermissionForIos(std::function<void(bool granted)> callback) { (void)callback; }

void NotificationManager::SendLastClickedNotificationData() {}

void NotificationManager::ScheduleAutoNotifications() {}

}  // namespace Helpers::Notifications
