// Which restaurants are open, and what can be bought in them.
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr int kTesterKeys = 385;
// Early versions kept the completion rewards in the settings.
constexpr char kOldRewardKeyPrefix[] = "res_reward";

// Ids keep the order of the catalogue. Each price is held against the full gold by itself, so the
// player may not have enough for two of them together. A price equal to the gold passes.
template <class Entry>
std::vector<int> Affordable(const std::vector<Entry>& entries, int gold) {
  std::vector<int> ids;
  for (const Entry& entry : entries) {
    if (entry.UpgradePrice() <= gold) ids.push_back(entry.id);
  }
  return ids;
}

}  // namespace

int DataController::Tier() const { return PlayerClassifyController::Instance().GetPlayerTier(); }

std::vector<int> DataController::GetAllUpgradeableMachines() const {
  return Affordable(CurrentRestaurant().machines, Gold());
}

std::vector<int> DataController::GetAllUpgradeableIngredients() const {
  return Affordable(CurrentRestaurant().ingredients, Gold());
}

// The qualified call goes straight to the base class's count; an unqualified one would call this
// override again without end.
int DataController::GetTotalKeyGranted() { return IsTestUser() ? kTesterKeys : ProgressStore::GetTotalKeyGranted(); }

bool DataController::IsRestaurantUnlocked(int id) {
  const RestaurantData* restaurant = GetRestaurantById(id);
  // A tester passes even for an id that is not listed. For others the null check has to come
  // before the keys are compared.
  return IsTestUser() || (restaurant != nullptr && GetTotalKeyGranted() >= restaurant->keyRequired);
}

int DataController::GetHighestRestaurant() {
  if (IsTestUser()) return MAX_RESTAURANT;
  const int keys = GetTotalKeyGranted();
  // This is a count, and equals the highest open id only while ids run from 1 without gaps and the
  // keys required do not fall along the way. With 0, 10 and 25 required, 12 keys give 2.
  return static_cast<int>(std::ranges::count_if(restaurantDatas, [keys](const RestaurantData& restaurant) {
    return restaurant.id <= MAX_RESTAURANT && keys >= restaurant.keyRequired;
  }));
}

bool DataController::HasRestaurantRewarded(int chapterId) {
  // A 1 in the old setting is copied into the record but not saved here. The setting stays, so the
  // next call sets the same mark again.
  if (Settings::Instance().GetInt(kOldRewardKeyPrefix + std::to_string(chapterId)) == 1) {
    gameData.SetRestaurantRewarded(chapterId);
  }
  return gameData.HasRestaurantRewarded(chapterId);
}

void DataController::SetRestaurantRewarded(int chapterId) {
  gameData.SetRestaurantRewarded(chapterId);
  SaveData(true);
}

}  // namespace dravola
