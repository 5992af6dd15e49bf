/*
 * Reads the booster list from JSON and answers questions about it by id, with a linear search over
 * the entries. Whether an item is unlocked is worked out at each call from the level states that
 * DataController holds, so nothing here has to be refreshed after a win. The getters that take an
 * id go through GetItemDataById and turn its null into a fallback of their own.
 */
#include "game/foundation/catalogue/items_data.h"

#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

ItemData ParseItem(const Field& json) {
  return {.id = json["id"].As<int>(),
          .itemName = json["itemName"].Or(""),
          .unlock = LevelId::Parse(json["unlock"]),
          .cost = json["cost"].Or(0),
          .unitPrice = json["unitPrice"].Or(0)};
}

}  // namespace

std::string ItemData::Unlock() const { return fmt::format("{}_{}", unlock.chapter, unlock.level); }

// An item of level 1 has no level before it, so it is open from the start. For "2_25" the state of
// level 24 in restaurant 2 must be above 0.
bool ItemData::IsUnlock() const {
  return unlock.level == 1 || DataController::Instance().GetLevelState(unlock.chapter, unlock.level - 1) > 0;
}

Text ItemData::GetItemUnlockMessage() const {
  return Tr("item_panel_message", unlock.level, Tr(fmt::format("res_name_{}", unlock.chapter)));
}

ItemsData ItemsData::Parse(const Field& json) {
  ItemsData catalogue{ReadList(json["items"], ParseItem)};
  if (catalogue.items.empty()) json["items"].Fail("expected at least one item");
  return catalogue;
}

const ItemData* ItemsData::GetItemDataById(int itemId) const {
  const auto found = std::ranges::find(items, itemId, &ItemData::id);
  // The pointer leads into `items`, so it holds only as long as that vector is not changed.
  return found == items.end() ? nullptr : &*found;
}

bool ItemsData::IsItemUnlock(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item != nullptr && item->IsUnlock();
}

std::string ItemsData::GetItemUnlockString(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item ? item->Unlock() : "";
}

std::string ItemsData::GetItemName(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item ? item->itemName : "";
}

Text ItemsData::GetItemUnlockMessage(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item ? item->GetItemUnlockMessage() : Text("");
}

int ItemsData::GetItemCost(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item ? item->cost : -1;
}

std::vector<int> ItemsData::GetAllItemIds() const {
  std::vector<int> ids;
  for (const ItemData& item : items) {
    // An id that is listed twice is returned once: the search finds its first entry, and a later
    // one has a different address.
    if (GetItemDataById(item.id) == &item) ids.push_back(item.id);
  }
  return ids;
}

int ItemsData::GetRandomItemId() const {
  std::vector<int> unlocked;
  for (const ItemData& item : items) {
    if (item.IsUnlock()) unlocked.push_back(item.id);
  }
  // Pick needs something to pick from, so the empty case is settled first.
  return unlocked.empty() ? 0 : Chance().Pick(unlocked);
}

}  // namespace dravola
