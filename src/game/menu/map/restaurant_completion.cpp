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

constexpr float kPanelCloseSeconds = 0.2f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;

bool EndsZone(int chapter) {
  const auto zones = zones::All();
  return std::ranges::find(zones, chapter, &zones::Zone::lastRestaurant) != zones.end();
}

void ShowSwitchZoneTutorial(RestaurantCollection& map) {
  const auto zone = static_cast<std::size_t>(map.Zone());
  if (zone >= hint_id::kSwitchZone.size() || !TakeHint(hint_id::kSwitchZone[zone])) return;
  map.JumpTo(map.Signpost());
  SwitchZoneTutController::Spawn(map.Signpost());
}

void RewardZone(RestaurantCollection& map) {
  map.GlideTo(map.Signpost());
  RewardPanelController::InitWithDoubling({.rubies = kZoneRubies, .energyMinutes = kEnergyMinutes}, "default",
                                          map.Guard([&map] { ShowSwitchZoneTutorial(map); }));
}

void RewardRestaurant() {
  if (RateUsController::HasRated()) return;
  RewardPanelController::Init({.rubies = kRestaurantRubies, .energyMinutes = kEnergyMinutes},
                              [] { RateUsController::Spawn(true); });
}

}  // namespace

Routine CompleteRestaurant(RestaurantCollection& map) {
  DataController& data = DataController::Instance();
  const int chapter = data.currentChapter;
  const AnalyticsParameters completed{{data.CurrentRestaurant().restaurantName, chapter}};
  Analytics::Instance().LogEvent("unlock_restaurant", completed);

  // A tap that led away now would cost the reward.
  Veil& hold = ActiveScene().Add<Veil>();
  hold.SetDepth(theme::kPopupDepth - 1);
  co_await RealSeconds(kPanelCloseSeconds);
  data.SetRestaurantRewarded(chapter);

  if (EndsZone(chapter)) {
    map.InitiateResBtns();
    if (chapter != zones::LastRestaurant()) RewardZone(map);
  } else {
    RestaurantButton* next = map.GetRestaurantById(chapter + 1);
    if (next != nullptr) map.GlideTo(*next);
    co_await RealSeconds(kGlideSeconds);
    if (next != nullptr) next->PlayUnlockEffect();
    map.InitiateResBtns();
    co_await RealSeconds(kAdmireSeconds);
    RewardRestaurant();
  }
  hold.Destroy();
}

}  // namespace dravola
