#include "game/menu/map/restaurant_completion.h"

#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/guidance/hints/menu_hints.h"
#include "game/menu/feedback/rate_us_controller.h"
#include "game/menu/map/restaurant_collection.h"
#include "game/menu/zones/zones.h"
#include "game/wallet/reward_panel_controller.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

constexpr int kZoneRubies = 10;
constexpr int kRestaurantRubies = 40;
constexpr int kEnergyMinutes = 30;
// The advert placement that both completion rewards name; only the zone's reward can be doubled.
constexpr char kPlacement[] = "default";

constexpr float kPanelCloseSeconds = 0.2f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;

// What the reward pop-ups lead to, in the record from the save that owes the reward until it is shown. The record
// keeps no other names.
constexpr const char* kRateUs = kFollowUpRateUs;
constexpr const char* kSignpostHint = kFollowUpSignpostHint;

bool EndsZone(int chapter) {
  const auto zones = zones::All();
  return std::ranges::find(zones, chapter, &zones::Zone::lastRestaurant) != zones.end();
}

bool ShowSwitchZoneTutorial(RestaurantCollection& map) {
  const auto zone = static_cast<std::size_t>(map.Zone());
  if (zone >= hint_id::kSwitchZone.size() || !TakeHint(hint_id::kSwitchZone[zone])) return false;
  map.JumpTo(map.Signpost());
  SwitchZoneTutController::Spawn(map.Signpost());
  return true;
}

void FollowUpZone(RestaurantCollection& map) {
  DataController::Instance().TakeFollowUp(kSignpostHint);
  ShowSwitchZoneTutorial(map);
}

void FollowUpRestaurant() {
  DataController::Instance().TakeFollowUp(kRateUs);
  RateUsController::Spawn(true);
}

// What completing it pays: nothing for the last restaurant, nor for one that is not the last of its zone once the
// player has rated the game.
std::optional<Reward> CompletionReward(int chapter) {
  if (EndsZone(chapter)) {
    if (chapter == zones::LastRestaurant()) return std::nullopt;
    return Reward{.rubies = kZoneRubies, .energyMinutes = kEnergyMinutes};
  }
  if (RateUsController::HasRated()) return std::nullopt;
  return Reward{.rubies = kRestaurantRubies, .energyMinutes = kEnergyMinutes};
}

void RewardZone(RestaurantCollection& map, int owed, Reward reward) {
  map.GlideTo(map.Signpost());
  RewardPanelController::ShowOwed(owed, std::move(reward), true, kPlacement, map.Guard([&map] { FollowUpZone(map); }));
}

void RewardRestaurant(int owed, Reward reward) {
  RewardPanelController::ShowOwed(owed, std::move(reward), false, kPlacement, [] { FollowUpRestaurant(); });
}

}  // namespace

bool ShowWhatFollowedAStoppedReward(RestaurantCollection& map) {
  DataController& data = DataController::Instance();
  if (data.TakeFollowUp(kSignpostHint) && ShowSwitchZoneTutorial(map)) return true;
  if (!data.TakeFollowUp(kRateUs)) return false;
  RateUsController::Spawn(true);
  return true;
}

Routine CompleteRestaurant(RestaurantCollection& map) {
  DataController& data = DataController::Instance();
  const int chapter = data.currentChapter;
  const AnalyticsParameters completed{{data.CurrentRestaurant().restaurantName, chapter}};
  Analytics::Instance().LogEvent("unlock_restaurant", completed);

  // A tap that led away now would cost the reward.
  Veil& hold = ActiveScene().Add<Veil>();
  hold.SetDepth(theme::kPopupDepth - 1);
  co_await RealSeconds(kPanelCloseSeconds);
  // The mark and the reward it gives go into one save: a game that stops before the pop-up is claimed pays the
  // reward at its next start, and never offers it again.
  const std::optional<Reward> reward = CompletionReward(chapter);
  data.GetGameData().SetRestaurantRewarded(chapter);
  if (reward) data.AddFollowUp(EndsZone(chapter) ? kSignpostHint : kRateUs);
  const int owed = reward ? RewardPanelController::Owe(*reward, {}, true) : 0;
  if (!reward) data.SaveData(true);

  if (EndsZone(chapter)) {
    map.InitiateResBtns();
    if (reward) RewardZone(map, owed, *reward);
  } else {
    RestaurantButton* next = map.GetRestaurantById(chapter + 1);
    if (next != nullptr) map.GlideTo(*next);
    co_await RealSeconds(kGlideSeconds);
    if (next != nullptr) next->PlayUnlockEffect();
    map.InitiateResBtns();
    co_await RealSeconds(kAdmireSeconds);
    if (reward) RewardRestaurant(owed, *reward);
  }
  hold.Destroy();
}

}  // namespace dravola
