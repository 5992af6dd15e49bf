// The store of the event restaurants: their catalogue, and a record of their own that starts over every week.
#pragma once

#include "engine/scene/service.h"
#include "game/foundation/player/progress_store.h"

namespace dravola {

class EventDataController : public Service<EventDataController>, public ProgressStore {
 public:
  static constexpr std::array kRestaurants{51, 52};
  // The stored settings that hold when this week began in each of the two (UTC stamps, as floats).
  static constexpr char EVENT_TIME_STAMP[] = "event_time_stamp";
  static constexpr char EVENT_TIME_STAMP_2[] = "event_time_stamp_2";
  static constexpr int kWeekSeconds = 604'800;

  // Starts the week over when that is due.
  EventDataController();

  void LoadData();
  void ResetData();
  void SaveData() { WriteRecord(); }

  // Both save at once.
  void SetLevelState(int chapter, int levelId, int value) override;
  void SetMachineLevel(int machineId, int level) override;

  // Whether the box at `progress` is the one last taken in that restaurant.
  bool HasRestaurantRewarded(int chapterId, int progress) const;
  void SetRestaurantRewarded(int chapterId, int progress);
  // The setting that SetRestaurantRewarded last wrote for the restaurant.
  StoredMark RewardedMark(int chapterId) const;

 private:
  void LoadRestaurants();
  void ForgetRewards();
  Catalogues EventCatalogues() const;
};

}  // namespace dravola
