// Notifications: the local ones that the game schedules for later, and the messages pushed to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "platform/date_time.h"

namespace dravola {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool popsUp = true;
  bool showsBadge = true;
  bool showsLights = false;
  bool highPriority = false;
  bool publicOnLockScreen = true;
  std::vector<int> vibrationPattern{0, 100};  // milliseconds
};

struct Notification {
  int id = 0;
  std::string channel{};
  DateTime deliveryTime{};  // on the local clock
  std::string title{};
  std::string body{};
  std::string data{};
  std::string smallIcon{};
  std::string largeIcon{};
  std::optional<int> badgeNumber{};
  bool reschedule = false;
};

class LocalNotifications : public Singleton<LocalNotifications> {
 public:
  virtual ~LocalNotifications() = default;

  virtual void Initialise(const std::vector<NotificationChannel>& channels) = 0;
  // A time already past is dropped, and so is a notification that the device cannot create; the caller is not
  // told. An id that is pending is replaced.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // The data text of the notification through which the game was opened.
  virtual std::optional<std::string> OpenedThrough() const = 0;
};

class PushMessaging : public Singleton<PushMessaging> {
 public:
  Signal<> tokenReceived;
  Signal<const std::string& /*sender*/> messageReceived;
};

}  // namespace dravola
