// Schedules the game's local notifications, and reports which one opened the game.
#pragma once

#include "engine/scene/service.h"
#include "game/online/notifications/notification_plan.h"

namespace dravola {

class PushNotification : public Service<PushNotification> {
 public:
  PushNotification();

  // Replaces the whole schedule by one that suits the player as they are now. Only a run's first call counts.
  void SetUpNotification();
  // `deliveryTime` is on the local clock.
  void SendNotification(PushNotificationType type, DateTime deliveryTime);
  void SendCompleteUpgradeNotification(double upgradeTime);
  void CancelNotification(int notificationId);

 protected:
  void Start() override;

 private:
  bool hasInit = false;
};

}  // namespace dravola
