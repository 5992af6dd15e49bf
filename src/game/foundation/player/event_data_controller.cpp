#include "game/foundation/player/event_data_controller.h"

#include <cmath>

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr int kNoBoxTaken = -1;

std::string RewardKey(int chapterId) { return "event_res_reward_progress_" + std::to_string(chapterId); }

// Moves a stored stamp by whole weeks towards today, and answers whether its week was over or has not begun.
bool TurnWeek(const char* key) {
  constexpr auto kWeek = static_cast<float>(EventDataController::kWeekSeconds);
  Settings& settings = Settings::Instance();
  // Rounded like the stamp, or one stored a moment ago could seem to lie ahead.
  const auto now = static_cast<float>(UtcStamp());
  const float stamp = settings.GetFloat(key, now);
  const float age = now - stamp;
  if (age >= 0 && age <= kWeek) return false;
  settings.SetFloat(key, stamp + std::trunc(age / kWeek) * kWeek);
  return true;
}

// A remote key stands for a restaurant when it holds that restaurant's key, with the id as its third part.
bool StandsFor(const std::string& key, int id) {
  if (key.find(remote_key::Restaurant(id)) == std::string::npos) return false;
  return ParseInt(Split(key, '_')[2]) == id;
}

}  // namespace

EventDataController::EventDataController() : ProgressStore("event_data.dat") {
  for (const char* key : {EVENT_TIME_STAMP, EVENT_TIME_STAMP_2}) {
    if (!TurnWeek(key)) continue;
    ForgetRewards();
    // With no file LoadData starts afresh, even if the player leaves before Play and it only runs next time.
    file.Remove();
  }
  Stage::Instance().quitting.Connect(*this, [this] { SaveData(); });
}

void EventDataController::LoadData() {
  LoadRestaurants();
  if (!LoadRecord(EventCatalogues())) ResetData();
}

void EventDataController::LoadRestaurants() {
  const auto& remote = FirebaseServiceController::Instance();
  restaurantDatas.clear();
  for (int id = kRestaurants.front(); const auto builtIn = remote.BuiltInRecord(remote_key::Restaurant(id)); ++id) {
    RestaurantData& restaurant = restaurantDatas.emplace_back(RestaurantData::Parse(*builtIn));
    if (!remote.hasCompleteInitFirebase) continue;
    for (const auto& [key, text] : remote.Values()) {
      if (StandsFor(key, id)) restaurant = RestaurantData::Load(id, key).value_or(restaurant);
    }
  }
}

Catalogues EventDataController::EventCatalogues() const {
  static const ItemsData kNoItems;
  return {kNoItems, restaurantDatas, LevelDataController::Instance().LoadAllEventsLevels(),
          DataController::Instance().defaultAchievements()};
}

void EventDataController::ResetData() {
  ForgetRewards();
  ReplaceRecord(GameData(EventCatalogues()));
  SaveData();
}

void EventDataController::ForgetRewards() {
  for (const int id : kRestaurants) SetRestaurantRewarded(id, kNoBoxTaken);
}

void EventDataController::SetLevelState(int chapter, int levelId, int value) {
  ProgressStore::SetLevelState(chapter, levelId, value);
  SaveData();
}

void EventDataController::SetMachineLevel(int machineId, int level) {
  ProgressStore::SetMachineLevel(machineId, level);
  SaveData();
}

bool EventDataController::HasRestaurantRewarded(int chapterId, int progress) const {
  return Settings::Instance().GetInt(RewardKey(chapterId), kNoBoxTaken) == progress;
}

void EventDataController::SetRestaurantRewarded(int chapterId, int progress) {
  Settings::Instance().SetInt(RewardKey(chapterId), progress);
}

StoredMark EventDataController::RewardedMark(int chapterId) const {
  return {RewardKey(chapterId), Settings::Instance().GetInt(RewardKey(chapterId), kNoBoxTaken)};
}

}  // namespace dravola
