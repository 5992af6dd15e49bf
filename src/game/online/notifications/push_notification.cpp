/*
 * Carries the plan of notices over to the platform's local notifications. The constructor declares
 * the channels, and Start connects the push-messaging logs and reports an opening.
 * SetUpNotification gathers the player's state from the settings and the player data, has
 * PlanNotices turn it into notices, and sends them one by one through SendNotification, which
 * upgrade notices use as well.
 */
#include "game/online/notifications/push_notification.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "platform/analytics.h"
#include "platform/notifications.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr const char* ChannelId = "game_channel0";
constexpr const char* ReminderChannelId = "reminder_channel1";
constexpr const char* NewsChannelId = "news_channel2";

constexpr float kOpeningReportDelay = 1;
constexpr int kStarterPackLevel = 7;
constexpr double kStarterPackSeconds = 3 * DateTime::kSecondsPerDay;

// The purchase stamp and the current stamp are both UTC, so the time left is worked out there and
// only then added to the local clock, the one that the plan uses. With a stamp from one day ago,
// the end is two days from now.
std::optional<DateTime> StarterPackEnd() {
  const Settings& settings = Settings::Instance();
  const double secondsLeft = settings.GetFloat(stored::kStarterPackStamp) + kStarterPackSeconds - UtcStamp();
  const bool isOnOffer = DataController::Instance().GetLevelState(1, kStarterPackLevel) > 0 && secondsLeft > 0 &&
                         settings.GetInt(stored::kHasBoughtStarterPack) == 0;
  if (!isOnOffer) return std::nullopt;
  return DeviceClock::Instance().LocalNow().AddSeconds(secondsLeft);
}

// Energy starts out equal to its cap, and the truck and the pack start out empty. A player who is
// not loaded therefore gets the plain reminders, and no energy notice as long as the cap is above
// the plan's low mark.
PlayerOutlook CurrentOutlook() {
  const int cap = DataController::MaxEnergy();
  PlayerOutlook outlook{.now = DeviceClock::Instance().LocalNow(), .energy = cap, .energyCap = cap};
  DataController& player = DataController::Instance();
  // A game that is closed on the title screen knows nothing of its player.
  if (!player.IsLoaded()) return outlook;
  outlook.energy = player.Energy();
  if (player.IsItemUnlocked(ItemType::IceCream)) outlook.iceCreamSeconds = player.IceCreamDuration();
  outlook.starterPackEnd = StarterPackEnd();
  return outlook;
}

}  // namespace

PushNotification::PushNotification() {
  // Each notice sent below names ChannelId, so that id has to be among those declared here.
  LocalNotifications::Instance().Initialise({{ChannelId, "Default Game Channel", "Generic notifications"},
                                             {NewsChannelId, "News Channel", "News feed notifications"},
                                             {ReminderChannelId, "Reminder Channel", "Reminder notifications"}});
}

void PushNotification::Start() {
  PushMessaging& messaging = PushMessaging::Instance();
  messaging.tokenReceived.Connect(*this, [] { log::Info("Received a push-messaging token"); });
  messaging.messageReceived.Connect(
      *this, [](const std::string& sender) { log::Info("Received a new Message from:{}", sender); });

  // Captures nothing, so it can run later without relying on this object. An opening that came
  // through no notification logs no event.
  const auto reportOpening = [] {
    if (const auto data = LocalNotifications::Instance().OpenedThrough()) {
      Analytics::Instance().LogEvent("track_push_local", {{"type_push", *data}});
    }
  };
  After(kOpeningReportDelay, reportOpening).Real();
}

void PushNotification::SetUpNotification() {
  // The flag is set by the same step that tests it, so a second call leaves the schedule alone.
  if (std::exchange(hasInit, true)) return;
  // Clears what earlier runs left behind before the new plan goes in. This takes an upgrade notice
  // with it, and PlanNotices never plans one, so an upgrade notice has to be sent after this call
  // to stay.
  LocalNotifications::Instance().CancelAll();
  for (const PlannedNotice& notice : PlanNotices(CurrentOutlook())) SendNotification(notice.type, notice.time);
}

void PushNotification::SendNotification(PushNotificationType type, DateTime deliveryTime) {
  // The weekday that picks a morning's text is that of the moment of scheduling, not of
  // `deliveryTime`.
  const std::string key = TextKeyOf(type, DeviceClock::Instance().LocalNow());
  // Title and body are resolved now, so the notice holds finished strings rather than text keys.
  // The id is the type's value, which is what lets CancelNotification find it.
  LocalNotifications::Instance().Schedule({.id = static_cast<int>(type),
                                           .channel = ChannelId,
                                           .deliveryTime = deliveryTime,
                                           .title = Tr(key + "_title").Resolve(),
                                           .body = Tr(key + "_des").Resolve(),
                                           .data = NameOf(type),
                                           .smallIcon = "icon_small",
                                           .largeIcon = "icon_big"});
}

void PushNotification::SendCompleteUpgradeNotification(double upgradeTime) {
  // Drops the notice of an earlier upgrade first, so that only the latest finishing time remains.
  CancelNotification(static_cast<int>(PushNotificationType::Upgrade));
  SendNotification(PushNotificationType::Upgrade, DeviceClock::Instance().LocalNow().AddSeconds(upgradeTime));
}

void PushNotification::CancelNotification(int notificationId) { LocalNotifications::Instance().Cancel(notificationId); }

}  // namespace dravola
