/*
 * Keeps the scheduled notifications in memory by id and writes them out as one JSON array when
 * they have changed. Changes only set a flag, and Flush, run by Update and once more on
 * destruction, does the writing, so many changes between two updates cost one write.
 */
#include "hosts/standins/file_notifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/device_clock.h"
#include "platform/files.h"

namespace dravola {

void FileNotifications::Schedule(const Notification& notification) {
  // Channels come from Initialise, so before that call every notification is refused.
  if (std::ranges::count(channels, notification.channel, &NotificationChannel::id) == 0) {
    log::Warning("Notification {} is for the unknown channel {}", notification.id, notification.channel);
    return;
  }
  // A time already past is dropped without a word. Like the other refusals, this leaves an earlier
  // notification with the same id in place.
  if (notification.deliveryTime < DeviceClock::Instance().LocalNow()) return;
  if (cannotCreate.contains(notification.id)) {
    log::Warning("The device could not create notification {}", notification.id);
    return;
  }
  // Scheduling an id again replaces its earlier entry.
  pending[notification.id] = notification;
  changed = true;
}

void FileNotifications::CancelAll() {
  pending.clear();
  changed = true;
}

void FileNotifications::Flush() {
  // The flag starts false, so a file from an earlier run stays until this run changes something.
  // An emptied schedule is still written, as an empty array.
  if (!std::exchange(changed, false)) return;
  Json schedule = Json::array();
  for (const auto& [id, notice] : pending) {
    schedule.push_back({{"id", id},
                        {"channel", notice.channel},
                        {"time", notice.deliveryTime.ToIso()},
                        {"title", notice.title},
                        {"body", notice.body},
                        {"data", notice.data}});
  }
  Files::Instance().Write(kFile, DumpJson(schedule));
}

}  // namespace dravola
