// The booster catalogue: what each booster costs, and from which level it may be used.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_id.h"

namespace dravola {

struct ItemData {
  int id = 0;
  std::string itemName{};
  LevelId unlock{};
  int cost = 0;       // rubies for three, in the shop
  int unitPrice = 0;  // rubies during a level: for one rescue item, or for three of any other booster

  // "2_25".
  std::string Unlock() const;
  LevelId GetUnlockCondition() const { return unlock; }
  // True once the level before its own has been won.
  bool IsUnlock() const;
  Text GetItemUnlockMessage() const;
};

// An id that is not listed is locked, has empty texts and costs -1.
struct ItemsData {
  std::vector<ItemData> items;

  static ItemsData Parse(const Field& json);

  const ItemData* GetItemDataById(int itemId) const;
  bool IsItemUnlock(int itemId) const;
  std::string GetItemUnlockString(int itemId) const;
  std::string GetItemName(int itemId) const;
  Text GetItemUnlockMessage(int itemId) const;
  int GetItemCost(int itemId) const;
  std::vector<int> GetAllItemIds() const;
  // One of the unlocked items; 0 when there is none.
  int GetRandomItemId() const;
};

}  // namespace dravola
