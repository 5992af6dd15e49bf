// Stands in for a phone's notifications: the schedule is kept in a file, and nothing is ever delivered.
#pragma once

#include <map>
#include <set>

#include "engine/scene/node.h"
#include "platform/notifications.h"

namespace dravola {

class FileNotifications : public Node, public LocalNotifications, public PushMessaging {
 public:
  static constexpr const char* kFile = "standins/notifications.json";

  void Initialise(const std::vector<NotificationChannel>& wanted) override { channels = wanted; }
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override { changed |= pending.erase(id) > 0; }
  void CancelAll() override;
  std::optional<std::string> OpenedThrough() const override { return openedThrough; }

  // What this run has scheduled, by id.
  const std::map<int, Notification>& Pending() const { return pending; }

  // For tests, to pretend that a notification opened the game.
  std::optional<std::string> openedThrough;
  // For tests: the ids of the notifications that the device cannot create.
  std::set<int> cannotCreate;

 protected:
  void Update() override { Flush(); }
  void OnDestroy() override { Flush(); }

 private:
  void Flush();

  std::vector<NotificationChannel> channels;
  std::map<int, Notification> pending;
  bool changed = false;
};

}  // namespace dravola
