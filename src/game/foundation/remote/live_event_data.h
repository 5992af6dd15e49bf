// The schedules and reward tables of the event pass and the orange harvest, and the services that hold them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/service.h"
#include "game/foundation/catalogue/level_id.h"

namespace dravola {

struct EventSchedule {
  std::string nameEvent{};
  bool active = false;
  LevelId level{};  // whose first win opens the event
  // Dates for ToolHelper::ToDateTime.
  std::string dayStart{};
  std::string dayEnd{};
};

// What the two events' holders have in common.
class ScheduledEvent {
 public:
  EventSchedule schedule;

  const std::string& GetNameEvent() const { return schedule.nameEvent; }
  bool GetActiveEvent() const { return schedule.active; }
  LevelId GetLevelOpenEvent() const { return schedule.level; }
  const std::string& GetDayStartEvent() const { return schedule.dayStart; }
  const std::string& GetDayEndEvent() const { return schedule.dayEnd; }
};

class EventPassDataController : public Service<EventPassDataController>, public ScheduledEvent {
 public:
  void LoadDefaultEventPassData();
  // The length of a season, in seconds.
  int GetTimeForLimitEvent() const;

 private:
  int time = 0;
};

// One reward of the pass: "Coin", "Gem", "Add Time" ... and how many.
struct Item {
  std::string typeReward;
  int number = 0;
};

// Never empty.
struct ItemRewards {
  std::vector<Item> items;
};
using ItemFreeDefaults = ItemRewards;
using ItemVipDefaults = ItemRewards;

// One tier of the pass.
struct ItemEventPassDataDefault {
  int ticketRequire = 0;
  ItemFreeDefaults itemFree;
  ItemVipDefaults itemVip;
};

class ItemEventPassDataController : public Service<ItemEventPassDataController> {
 public:
  static constexpr int kTiers = 30;

  // Once loaded: kTiers of them, each dearer than the one before. The first has three gold rewards.
  std::vector<ItemEventPassDataDefault> ItemEventPass;

  void LoadDefaultItemEventPassData();
  // Null outside the list.
  const ItemEventPassDataDefault* GetItemEventPassData(int itemID) const;
};

// One box of the harvest.
struct ItemOrangeHarvestDataDefault {
  int levelCount = 0;  // the wins that reach it
  int rubyMin = 0;
  int rubyMax = 0;
  int energyTime = 0;  // minutes of unlimited energy
  int itemId = 0;
  int itemQuantity = 0;
};

class OrangeHarvestDataController : public Service<OrangeHarvestDataController>, public ScheduledEvent {
 public:
  static constexpr int kBoxes = 3;
  static constexpr int kSteps = 16;

  // Once loaded: kBoxes of them, ascending, within kSteps wins.
  std::vector<ItemOrangeHarvestDataDefault> ItemOrangeHarvest;

  void LoadDefaultItemOrangeData();
  // Null outside the list.
  const ItemOrangeHarvestDataDefault* GetItemOrangeHarvestData(int itemID) const;
  int GetItemOrangeHarvestLength() const { return kBoxes; }
};

}  // namespace dravola
